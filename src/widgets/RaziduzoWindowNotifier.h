#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "widgets/RaziduzoAnimatorControl.h"

class QProgressBar;
class QTimer;
class RaziduzoNote;

// Slides notification cards into a stack along the top or bottom edge of its window, shows
// a countdown bar under each card and slides a card out again when its time is up, when
// its close box is pressed or when it is removed. A non-visual member of its window.
class RaziduzoWindowNotifier : public QObject
{
    Q_OBJECT

public:
    enum Positions { TopLeft = 0, TopCenter = 1, TopRight = 2, BottomLeft = 3, BottomCenter = 4, BottomRight = 5 };

    // What the notifier keeps for one listed card.
    struct NoteRecord
    {
        QPointer<RaziduzoNote> n;
        // Hides the card when its display time is up.
        QPointer<QTimer> t;
        // Slides the card in and out.
        RaziduzoAnimatorControlPtr a;
        // Display time in ms; 0 or less: until closed.
        qint64 v = 0;
        // Where the card slides out to, in window coordinates.
        int startLeft = 0;
        int startTop = 0;
        // The countdown bar and its timer (display time above 0 only).
        QPointer<QProgressBar> p;
        QPointer<QTimer> pt;
        bool isAnimating = false;
        std::optional<double> progressStart;
    };
    using NoteRecordPtr = std::shared_ptr<NoteRecord>;

    // The window that shows the cards is the notifier's parent.
    explicit RaziduzoWindowNotifier(QWidget* window);
    ~RaziduzoWindowNotifier() override;

    int AnimationTime = 500;
    int Easing = RaziduzoAnimator::Linear;
    int Margin = 10;
    // When true, every added card counts in NotificationCount until it has slid out.
    bool ShowCountInDock = true;

    int Position() const { return mPosition; }
    // Moves the listed cards to the new place at once; a value outside Positions is refused.
    void setPosition(int position);
    // One count for the whole program; never below 0.
    static int NotificationCount();
    static void setNotificationCount(int count);

    // Shows the card on the window for the display time (ms); 0 or less: until closed.
    void Add(RaziduzoNote* card, int displayTime);
    // The index of the card's record, or -1 when it is not listed.
    int IndexOf(const RaziduzoNote* card) const;
    int LastIndex() const { return int(notes.size()) - 1; }
    RaziduzoNote* NoteAt(int index) const;
    // Slides a listed card out; its record goes when the slide has ended.
    void Remove(RaziduzoNote* card);
    void RemoveAll();
    void RemoveAt(int index);
    // Restacks the cards for the window's present size.
    void Resize();

    // The record of a listed card, for reading; none when it is not listed.
    NoteRecordPtr RecordOf(const RaziduzoNote* card) const { return findTarget(card); }

signals:
    void NoteButtonPressed(RaziduzoWindowNotifier* notifier, RaziduzoNote* card);
    void NoteHidden(RaziduzoWindowNotifier* notifier, RaziduzoNote* card);
    void NotePressed(RaziduzoWindowNotifier* notifier, RaziduzoNote* card);
    void NoteShown(RaziduzoWindowNotifier* notifier, RaziduzoNote* card);

private:
    QWidget* window() const;
    void destroyNote(const NoteRecordPtr& record);
    NoteRecordPtr findTarget(const RaziduzoNote* card) const;
    NoteRecordPtr findTargetByAnimator(const RaziduzoAnimatorControl* animator) const;
    NoteRecordPtr findTargetByProgressTimer(const QTimer* timer) const;
    NoteRecordPtr findTargetByTimer(const QTimer* timer) const;
    void hideComplete(RaziduzoAnimatorControl& animator);
    void onAnimationProgress(RaziduzoAnimatorControl& animator);
    void onButtonPress(RaziduzoNote* card);
    void onClick(RaziduzoNote* card, int x, int y);
    bool onCloseClick(RaziduzoNote* card);
    void onProgressTimer(QTimer* timer);
    void onTimer(QTimer* timer);
    void positionNotes();
    void showComplete(RaziduzoAnimatorControl& animator);
    // Keeps a card's countdown along the card's bottom, inside its border and colour bar.
    static void placeBar(const NoteRecord& record);
    // Where the count would be shown (the dock of other systems); nothing here.
    static void updateNotificationBadge(int count);
    // The slide callbacks, bound to this notifier for as long as it exists.
    RaziduzoAnimatorControl::AnimationProgress progressCallback();
    RaziduzoAnimatorControl::AnimationComplete completeCallback(
        void (RaziduzoWindowNotifier::*handler)(RaziduzoAnimatorControl&));

    int mPosition = TopLeft;
    QList<NoteRecordPtr> notes;
    static int mNotificationCount;
};
