#include "widgets/tooltip/RaziduzoTooltipWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "widgets/tooltip/RaziduzoTooltipItem.h"

namespace {

// Keeps a span [start, start + length) inside [low, high): pushed back from the far edge,
// then from the near one, so that a window larger than its display starts at its edge.
int keepInside(int start, int length, int low, int high)
{
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

} // namespace

RaziduzoTooltipWindow::RaziduzoTooltipWindow(QWidget* control, QWidget* container)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , MyCaller(control)
    , myContainer(container)
{
    setObjectName(QStringLiteral("RaziduzoTooltipWindow"));
    setWindowTitle(QStringLiteral("RaziduzoMenuWindow"));
    // A tooltip never takes the focus from the window it explains.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(326, 400);
    if (container) {
        container->setParent(this);
        container->setGeometry(0, 0, container->width(), container->height());
        container->show();
    }
}

int RaziduzoTooltipWindow::DisplayFor(const QList<QRect>& displays, QPoint centre)
{
    int best = -1;
    int nearest = -1;
    for (int i = 0; i < displays.size(); ++i) {
        const QRect& d = displays[i];
        const int right = d.left() + d.width();
        const int bottom = d.top() + d.height();
        if (d.left() <= centre.x() && centre.x() <= right && d.top() <= centre.y() && centre.y() <= bottom)
            return i;
        const int dist = std::abs(centre.x() - right) + std::abs(centre.y() - bottom);
        if (best == -1 || dist < best) {
            best = dist;
            nearest = i;
        }
    }
    return nearest;
}

QRect RaziduzoTooltipWindow::GetDisplay(QPoint at)
{
    // The usable area of the display under the point: task bars and docks excluded, and
    // never the display of some window the user has moved elsewhere.
    QList<QRect> displays;
    for (const QScreen* screen : QGuiApplication::screens())
        displays.append(screen->availableGeometry());
    const int index = DisplayFor(displays, at);
    return index < 0 ? QRect() : displays[index];
}

QPoint RaziduzoTooltipWindow::PlaceBesidePointer(QPoint pointer, QSize size, const QRect& display)
{
    int x = pointer.x() + 10;
    int y = pointer.y() + 5;
    if (display.isEmpty())
        return {x, y};
    const int right = display.left() + display.width();
    const int bottom = display.top() + display.height();
    if (x + size.width() > right)
        x = pointer.x() - 5 - size.width();
    if (y + size.height() > bottom)
        y = pointer.y() - 5 - size.height();
    // A flipped tooltip wider or taller than the room before the pointer would run past
    // the display's left or top edge; it stays on the display instead.
    return {keepInside(x, size.width(), display.left(), right), keepInside(y, size.height(), display.top(), bottom)};
}

void RaziduzoTooltipWindow::ShowInPlace(bool isStatic)
{
    const QPoint pointer = QCursor::pos();
    move(PlaceBesidePointer(pointer, size(), GetDisplay(pointer)));
    if (!isShowing)
        Show(MyCaller ? MyCaller->window() : nullptr, isStatic);
}

void RaziduzoTooltipWindow::ShowAt(int x, int y)
{
    const QRect d = GetDisplay(QPoint(x, y));
    if (!d.isEmpty()) {
        x = keepInside(x, width(), d.left(), d.left() + d.width());
        y = keepInside(y, height(), d.top(), d.top() + d.height());
    }
    move(x, y);
    if (!isShowing)
        Show(MyCaller ? MyCaller->window() : nullptr, false);
}

void RaziduzoTooltipWindow::Show(QWidget* parentWindow, bool)
{
    // The tooltip belongs to its control's window: it stays above it and goes with it.
    if (parentWindow && parentWindow->windowHandle()) {
        winId();
        if (windowHandle())
            windowHandle()->setTransientParent(parentWindow->windowHandle());
    }
    show();
    isShowing = true;
}

void RaziduzoTooltipWindow::Hide(bool)
{
    if (!isShowing)
        return;
    isShowing = false;
    hide();
}

void RaziduzoTooltipWindow::Event_Deactivated()
{
    hide();
    if (mParent && isShowing && mParent->IsStatic)
        mParent->Hide();
    isShowing = false;
}

void RaziduzoTooltipWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    emit Paint(g);
}

bool RaziduzoTooltipWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Event_Deactivated();
    return QWidget::event(event);
}
