/*
 * Keeps a list of sections in step with the container and header control that belong to each.
 * Inserting a section hosts its container, makes its header, then renews the Tab order and the
 * header bands; removing one takes it out of the hover, animation and header records. A change in
 * a section comes back through UpdateProperty, which queues an animation or asks for a paint.
 * Scroll positions are in device pixels but widget geometry is in points, so ScaleFactor converts
 * between them.
 */
#include "widgets/RaziduzoAccordion.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

#include "widgets/RaziduzoAccordionHeader.h"

namespace {
// At this tick the default AnimationTime of 250 ms gives about 12 steps.
constexpr int AnimationTickMilliseconds = 20;
}

RaziduzoAccordion::RaziduzoAccordion(QWidget* parent)
    : QWidget(parent)
    , animTimer(new QTimer(this))
{
    // Made here rather than when the accordion is first shown, so that sections added
    // before that animate as well.
    animTimer->setInterval(AnimationTickMilliseconds);
    connect(animTimer, &QTimer::timeout, this, &RaziduzoAccordion::animAction);
    // Without tracking, moves would arrive only while a button is held, and hovering needs them at
    // other times too.
    setMouseTracking(true);
}

RaziduzoAccordion::~RaziduzoAccordion()
{
    animTimer->stop();
    // Sections are shared and may outlive the accordion, so their back pointer is cleared. One
    // that has since been given another observer keeps it.
    for (const auto& item : Items)
        if (item && item->mObserver == this)
            item->mObserver = nullptr;
}

// Each setter stores its value even while an animation runs, when Refresh asks for no paint. None
// of them marks the layout dirty.
#define VELTRANO_REPAINTING_SETTER(Setter, Type, Field) \
    void RaziduzoAccordion::Setter(Type value)          \
    {                                                   \
        Field = value;                                  \
        Refresh(false);                                 \
    }
VELTRANO_REPAINTING_SETTER(setBackColor, const QColor&, mBackColor)
VELTRANO_REPAINTING_SETTER(setBorderColor, const QColor&, mBorderColor)
VELTRANO_REPAINTING_SETTER(setBold, bool, mBold)
VELTRANO_REPAINTING_SETTER(setItalic, bool, mItalic)
VELTRANO_REPAINTING_SETTER(setUnderline, bool, mUnderline)
VELTRANO_REPAINTING_SETTER(setTextFont, const QString&, mFontName)
VELTRANO_REPAINTING_SETTER(setTextSize, int, mFontSize)
VELTRANO_REPAINTING_SETTER(setUseCustomColors, bool, mUseCustomColors)
VELTRANO_REPAINTING_SETTER(setItemBackColor, const QColor&, mItemBackColor)
VELTRANO_REPAINTING_SETTER(setItemBackColorOver, const QColor&, mItemBackColorOver)
VELTRANO_REPAINTING_SETTER(setItemBackColorExpanded, const QColor&, mItemBackColorExpanded)
VELTRANO_REPAINTING_SETTER(setTextColor, const QColor&, mTextColor)
VELTRANO_REPAINTING_SETTER(setTextColorOver, const QColor&, mTextColorOver)
VELTRANO_REPAINTING_SETTER(setTextColorExpanded, const QColor&, mTextColorExpanded)
#undef VELTRANO_REPAINTING_SETTER

void RaziduzoAccordion::setScrollPosition(int position)
{
    isDirty = true;
    mScrollPosition = position;
    // The upper limit comes first because mScrollMax is negative while everything fits: with -40,
    // a position of 10 becomes -40 and then 0. The other order would leave it at -40.
    if (mScrollMax < mScrollPosition)
        mScrollPosition = mScrollMax;
    if (mScrollPosition < 0)
        mScrollPosition = 0;
    for (const auto& item : Items)
        if (QWidget* c = item->ChildContainer())
            c->update();
    Refresh(true);
    PositionPanels();
}

double RaziduzoAccordion::ScaleFactor() const
{
    return devicePixelRatioF();
}

void RaziduzoAccordion::HostItem(const RaziduzoAccordionItemPtr& item)
{
    QWidget* container = item->ChildContainer();
    item->mObserver = this;
    // The container keeps its size; the placement moves it and shows it while its section
    // is open.
    container->setParent(this);
    container->move(0, 0);
    container->hide();
    // The lookup gives null both for a section without a header and for one whose header was
    // deleted, so either gets a new one. A section inserted again keeps the header it has.
    if (!headers.value(item.get())) {
        auto* header = new RaziduzoAccordionHeader(this, item.get());
        headers.insert(item.get(), header);
        header->follow(captionColor(item.get()));
        header->setGeometry(0, 0, width(), mHeaderHeight);
        header->show();
    }
    // Over every container, the new one included.
    for (const QPointer<RaziduzoAccordionHeader>& header : std::as_const(headers)) {
        if (header)
            header->raise();
    }
}

void RaziduzoAccordion::AddItem(const RaziduzoAccordionItemPtr& item)
{
    InsertItem(ItemCount(), item);
}

void RaziduzoAccordion::InsertItem(int index, const RaziduzoAccordionItemPtr& item)
{
    if (!item || !item->ChildContainer())
        return;
    // With 3 sections, 7 becomes 3 and -2 becomes 0, which keeps the insertion below within the
    // list's range.
    index = std::clamp(index, 0, ItemCount());
    HostItem(item);
    Items.insert(index, item);
    if (item->Expanded()) {
        QWidget* container = item->ChildContainer();
        container->resize(container->width(), item->ExpandedHeight);
    }
    // Lets the accordion place it (and, when animated, settle it) like any other change.
    item->setExpanded(item->Expanded());
    // Both calls walk Items and look up headers, so they come after the hosting and the insertion.
    orderHeaders();
    placeHeaders();
    Refresh(false);
}

RaziduzoAccordionItem* RaziduzoAccordion::Item(int index) const
{
    if (index < 0 || index >= Items.size())
        return nullptr;
    return Items[index].get();
}

// A section that has left the list no longer reaches the accordion: no hover, no click,
// no animation.
void RaziduzoAccordion::Forget(RaziduzoAccordionItem* item)
{
    if (!item)
        return;
    // Callers take the section out of Items first. If the same section was listed twice, the
    // remaining entry keeps its header, observer and animation.
    const bool stillListed = std::any_of(Items.cbegin(), Items.cend(),
                                         [item](const RaziduzoAccordionItemPtr& p) { return p.get() == item; });
    if (stillListed)
        return;
    if (hoverItem == item)
        hoverItem = nullptr;
    // A queue entry shares ownership, so leaving it would keep the removed section alive and
    // moving.
    animQueue.erase(std::remove_if(animQueue.begin(), animQueue.end(),
                                   [item](const std::shared_ptr<AnimEntry>& e) { return e->item.get() == item; }),
                    animQueue.end());
    if (animQueue.isEmpty())
        animTimer->stop();
    if (item->mObserver == this)
        item->mObserver = nullptr;
    // The map is keyed by address, so the entry must go before the section is freed; a later
    // section at the same address would otherwise find this header.
    if (QPointer<RaziduzoAccordionHeader> header = headers.take(item))
        delete header.data();
}

void RaziduzoAccordion::RemoveItem(int index)
{
    if (index < 0 || index >= Items.size())
        return;
    // This copy keeps the section alive until Forget has finished with its raw pointer.
    const RaziduzoAccordionItemPtr item = Items.takeAt(index);
    if (QWidget* c = item->ChildContainer())
        c->hide();
    Forget(item.get());
    isDirty = true;
    Refresh(false);
}

void RaziduzoAccordion::RemoveAll()
{
    while (!Items.isEmpty()) {
        const RaziduzoAccordionItemPtr item = Items.takeLast();
        if (QWidget* c = item->ChildContainer())
            c->hide();
        Forget(item.get());
    }
    isDirty = true;
    Refresh(false);
}

void RaziduzoAccordion::Refresh(bool immediately)
{
    if (isAnimating())
        return;
    if (immediately)
        repaint();
    else
        update();
}

void RaziduzoAccordion::UpdateProperty(RaziduzoAccordionItem* item, const QString& name)
{
    if (RaziduzoAccordionHeader* header = Header(item))
        header->follow(captionColor(item));
    // Only this name changes the layout; other names at most ask for a paint.
    if (name == QLatin1String("expand")) {
        isDirty = true;
        if (mAnimated)
            animQueue_Add(item);
        else
            update();
        return;
    }
    if (!isAnimating())
        update();
}

void RaziduzoAccordion::UpdatePropertyMultiple(const QString&, const QVariant&, const QVariant&) {}

RaziduzoAccordionHeader* RaziduzoAccordion::Header(const RaziduzoAccordionItem* item) const
{
    return headers.value(item);
}

void RaziduzoAccordion::orderHeaders()
{
    // Each header, then its section's controls in the order they had among themselves.
    QList<QWidget*> order;
    for (const auto& item : Items) {
        RaziduzoAccordionHeader* header = Header(item.get());
        QWidget* container = item->ChildContainer();
        if (!header || !container)
            continue;
        order << header;
        // The focus chain is a ring, so the walk ends on returning to the container. It only
        // collects, because setTabOrder relinks the very chain being walked.
        for (QWidget* next = container->nextInFocusChain(); next && next != container;
             next = next->nextInFocusChain()) {
            if (!container->isAncestorOf(next))
                continue;
            if (order.contains(next))
                break;
            if (next->focusPolicy() & Qt::TabFocus)
                order << next;
        }
    }
    // Pairs are linked front to back: a header H1 with controls a and b, then a header H2, gives
    // H1-a, a-b, b-H2.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void RaziduzoAccordion::placeHeaders()
{
    // Where the drawing puts each header band, in points.
    int top = int(std::trunc(-mScrollPosition / ScaleFactor()));
    for (const auto& item : Items) {
        QWidget* container = item ? item->ChildContainer() : nullptr;
        if (!container)
            continue;
        if (RaziduzoAccordionHeader* header = Header(item.get())) {
            const QRect band(0, top, width(), mHeaderHeight);
            if (header->geometry() != band)
                header->setGeometry(band);
        }
        // With 20-point headers, no scrolling and a first container 100 high, the second band
        // starts at 120.
        top += mHeaderHeight + container->height();
    }
}

void RaziduzoAccordion::ensureVisible(QWidget* control)
{
    if (!control || !isAncestorOf(control))
        return;
    const QRect area(control->mapTo(this, QPoint(0, 0)), control->size());
    int shift = 0;
    if (area.top() < 0)
        shift = area.top();
    else if (area.bottom() >= height())
        shift = std::min(area.bottom() + 1 - height(), area.top());
    // Zero also results when a control too tall for the view already has its top at the upper
    // edge.
    if (shift == 0)
        return;
    const int before = mScrollPosition;
    isDirty = true;
    // Brings mScrollMax up to date, since setScrollPosition clamps against it.
    PositionPanels();
    const double sf = ScaleFactor();
    // Rounds away from zero so that no part of a pixel stays cut off: at scale 1.5, a shift of 15
    // points becomes 23 and -15 becomes -23.
    setScrollPosition(mScrollPosition + int(shift < 0 ? std::floor(shift * sf) : std::ceil(shift * sf)));
    if (mScrollPosition != before)
        emit ScrollUpdate();
}
