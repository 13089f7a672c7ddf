#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class RaziduzoTooltipItem;

// The borderless tool window in which one tooltip item shows its text or its content.
// Only its item creates and drives it. It draws nothing itself: a text tooltip is painted
// by the item through Paint, a content container draws itself.
class RaziduzoTooltipWindow : public QWidget
{
    Q_OBJECT

public:
    // control: the control the tooltip belongs to; its window is the parent for showing. container: the content of a container tooltip, or nullptr.
    RaziduzoTooltipWindow(QWidget* control, QWidget* container);

    // Places the window beside the pointer, inside the usable area of the display that
    // holds the pointer, and shows it if it is hidden. The flag (the item's IsStatic) changes nothing here.
    void ShowInPlace(bool isStatic);
    // Moves the top-left corner to a screen point (kept inside the usable area of the
    // display that holds the point) and shows it.
    void ShowAt(int x, int y);
    void Show(QWidget* parentWindow, bool isStatic);
    void Hide(bool isStatic);

    // The window's own record that it is showing. (QWidget::isVisible is the framework's.)
    bool IsShowing() const { return isShowing; }

    // The item that owns the window; told when a static tooltip loses activation.
    QPointer<RaziduzoTooltipItem> mParent;
    QPointer<QWidget> MyCaller;
    QPointer<QWidget> myContainer;

    // Where the window goes for a pointer position: 10 right and 5 below the pointer,
    // flipped to the left of or above it where it would run past the display's right or
    // bottom edge, and kept inside the display. An empty display means none is known.
    static QPoint PlaceBesidePointer(QPoint pointer, QSize size, const QRect& display);
    // The display that holds the centre, else the one whose bottom-right corner is nearest
    // (summed distance along the axes, the lower index on a tie); -1 for no display.
    static int DisplayFor(const QList<QRect>& displays, QPoint centre);

signals:
    // Raised from the window's paint, for the item to draw on.
    void Paint(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Event_Deactivated();
    // Usable area (task bars excluded) of the display that holds the point, or of the
    // nearest one.
    static QRect GetDisplay(QPoint at);

    bool isShowing = false;
};
