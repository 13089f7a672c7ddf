#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QFrame;
class QWidget;

// Timed notes ("toasts") over a window: a coloured card with a bold title and a message,
// shown in a corner of the window's content area for some seconds. Later notes stack on
// earlier ones; a click on a note closes it at once.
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

    // Shows a note for `seconds`. With allowVerticalGrow the note grows in height to fit
    // its whole message; without it, it keeps one standard height.
    void TimedNotify(NotifyType type, const QString& title, const QString& message,
                     bool allowVerticalGrow, int seconds);

    // The notes shown now, oldest first.
    QList<QFrame*> Notes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* host() const;
    void close(QFrame* note);
    void arrange();

    QList<QPointer<QFrame>> m_notes;
};
