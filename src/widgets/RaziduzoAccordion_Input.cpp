#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

#include "widgets/RaziduzoAccordion.h"

void RaziduzoAccordion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened)
        return;
    opened = true;
    emit Opening();
    PositionPanels();
}

void RaziduzoAccordion::PositionPanels()
{
    placeHeaders();
    if (!isDirty)
        return;
    const double sf = ScaleFactor();
    // Containers are children of the accordion, so the running top starts at its own top
    // edge, shifted by the scroll position (device pixels -> points).
    int top = int(std::trunc(-mScrollPosition / sf));
    int content = 0;
    for (const auto& item : Items) {
        QWidget* c = item ? item->ChildContainer() : nullptr;
        if (!c)
            continue;
        top += mHeaderHeight;
        content += mHeaderHeight;
        if (!item->Expanded()) {
            // In animated mode the collapse animation shrinks and hides the container.
            if (!mAnimated) {
                c->hide();
                c->resize(c->width(), 0);
            }
            continue;
        }
        if (c->x() != 1 || c->y() != top)
            c->move(1, top);
        if (c->width() != width() - 2)
            c->resize(width() - 2, c->height());
        if (!mAnimated && c->height() != item->ExpandedHeight && !isAnimating())
            c->resize(c->width(), item->ExpandedHeight);
        if (c->isHidden())
            c->show();
        c->update();
        top += c->height();
        content += c->height();
    }
    // In the same unit as ScrollPosition (device pixels), so the whole content can be
    // reached on high-density screens too.
    mScrollMax = int(std::trunc((content - height()) * sf));
}

RaziduzoAccordionItem* RaziduzoAccordion::GetItemFromY(int y) const
{
    const double sf = ScaleFactor();
    const double py = y * sf;
    for (const auto& item : Items) {
        if (item && item->Y <= py && py <= item->Y + mHeaderHeight * sf)
            return item.get();
    }
    return nullptr;
}

void RaziduzoAccordion::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A disabled widget gets no pointer events: the hover goes when it is disabled.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        hoverItem = nullptr;
        Refresh(false);
    }
}

void RaziduzoAccordion::mouseMoveEvent(QMouseEvent* event)
{
    if (!isEnabled()) {
        hoverItem = nullptr;
        Refresh(false);
        return;
    }
    RaziduzoAccordionItem* under = GetItemFromY(int(event->position().y()));
    if (under != hoverItem) {
        if (hoverItem)
            emit ItemMouseExit(hoverItem);
        hoverItem = under;
        if (hoverItem)
            emit ItemMouseEnter(hoverItem);
    }
    Refresh(false);
}

void RaziduzoAccordion::leaveEvent(QEvent*)
{
    if (hoverItem) {
        RaziduzoAccordionItem* left = hoverItem;
        hoverItem = nullptr;
        emit ItemMouseExit(left);
    }
    Refresh(false);
}

void RaziduzoAccordion::mousePressEvent(QMouseEvent* event)
{
    // Taking the press is what delivers the release.
    event->setAccepted(isEnabled());
}

void RaziduzoAccordion::mouseReleaseEvent(QMouseEvent* event)
{
    // The release acts on the header hovered before the press, wherever it happens.
    RaziduzoAccordionItem* item = hoverItem;
    if (!item)
        return;
    const double sf = ScaleFactor();
    pressHeader(item, int(event->position().x()), int(event->position().y() - item->Y / sf));
}

void RaziduzoAccordion::pressHeader(RaziduzoAccordionItem* item)
{
    // The middle of the header, where a click on it lands.
    pressHeader(item, width() / 2, mHeaderHeight / 2);
}

void RaziduzoAccordion::pressHeader(RaziduzoAccordionItem* item, int x, int y)
{
    if (!item || !Header(item))
        return;
    if (!emit ItemClick(item, x, y)) {
        item->setExpanded(!item->Expanded());
        if (!mAnimated) {
            isDirty = true;
            if (item->Expanded())
                emit ItemExpanded(item);
            else
                emit ItemCollapsed(item);
        }
    }
    if (!mAnimated)
        Refresh(false);
}

void RaziduzoAccordion::wheelEvent(QWheelEvent* event)
{
    const int oldPosition = mScrollPosition;
    const int oldMax = mScrollMax;
    // Positive deltas scroll towards the end of the content; one notch is 40 pixels.
    const QPoint pixels = event->pixelDelta();
    const int delta = !pixels.isNull() ? -pixels.y() : -event->angleDelta().y() / 3;
    setScrollPosition(mScrollPosition + delta);
    if (mScrollPosition != oldPosition || mScrollMax != oldMax)
        emit ScrollUpdate();
    event->ignore();
}
