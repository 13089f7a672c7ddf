#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QFrame;
class QWidget;

// Timed notes ("toasts") over a window: a coloured card with a bold title and a message,
// shown in a corner of the window's content area (or of the part of it the window gives
// them) for some seconds. Later notes stack on earlier ones; a note that says again what a
// note on show says takes its place. A click on a note closes it at once.
// A note lies over no button of the window and over nothing the window keeps clear: it
// moves away from its corner, and narrows to a free column beside them, where it must.
// Only where the room has no such place does it lie over them, and then lets every click
// through to what lies below.
class ToastControl : public QObject
{
    Q_OBJECT

public:
    enum NotifyType { Information = 0, Warning = 1, Error = 2, Success = 3 };

    // The notes appear over `parent` when it is a widget (for a main window: over its
    // central widget).
    explicit ToastControl(QObject* parent = nullptr);

    // Width of the next notes in pixels; 0 spans the width of the window.
    int NotificationWidth = 300;
    // 0 bottom right, 1 bottom left, 2 bottom middle, 3 top right, 4 top left, 5 top middle.
    int Placement = 0;
    QColor InformationColor{179, 230, 245};
    QColor WarningColor{248, 231, 198};
    QColor ErrorColor{255, 183, 182};
    QColor SuccessColor{183, 247, 196};
    // Light (white) text instead of dark on notes of that kind.
    bool InformationLightForeground = false;
    bool WarningLightForeground = false;
    bool ErrorLightForeground = false;
    bool SuccessLightForeground = false;

    // The part of the host the notes stack in, in the host's coordinates; all of the host
    // when unset or empty. A window keeps its notes off the controls the user needs next.
    std::function<QRect()> Area;
    // What the notes leave uncovered besides the buttons, in the host's coordinates: what
    // the user reads, scans or clicks while a note is on show.
    std::function<QList<QRect>()> KeepClear;
    // Lays the notes out again after the area or what it keeps clear has changed.
    void Rearrange();
    // Takes every note away at once: a later success makes earlier failures stale.
    void CloseAll();

    // Shows a note for `seconds`. With allowVerticalGrow the note grows in height to fit
    // its whole message; without it, it keeps one standard height.
    void TimedNotify(NotifyType type, const QString& title, const QString& message, bool allowVerticalGrow,
                     int seconds);

    // The notes shown now, oldest first.
    QList<QFrame*> Notes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* host() const;
    QRect area() const;
    void close(QFrame* note);
    // Takes a note off the list and away, without laying out the others.
    void discard(QFrame* note);
    void arrange();
    QList<QRect> buttonsIn(const QRect& room) const;
    // The height a note takes at a width.
    static int heightAt(QFrame* note, int width);
    // The free place nearest to the note's corner, at the wanted width or in a narrower
    // free column; an empty rectangle when there is none.
    QRect freePlace(QFrame* note, int wanted, const QRect& room, const QList<QRect>& blocked) const;
    QRect cornerPlace(int width, int height, const QRect& room) const;

    QList<QPointer<QFrame>> m_notes;
};
