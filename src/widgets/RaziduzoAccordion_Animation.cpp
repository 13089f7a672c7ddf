/*
 * Opens and closes sections by changing container heights over time. animQueue_Add records where a
 * section's height starts and where it should end, and starts the timer; animAction then moves the
 * queued containers one step per tick and emits ItemExpanded or ItemCollapsed as each one arrives.
 * The timer stops once the queue is empty.
 */
#include <QTimer>

#include <cmath>

#include "platform/Platform.h"
#include "widgets/RaziduzoAccordion.h"

double RaziduzoAccordion::lerp(double a, double b, double t)
{
    return a * (1 - t) + b * t;
}

bool RaziduzoAccordion::isAnimating() const
{
    return animTimer && animTimer->isActive();
}

void RaziduzoAccordion::CollapseAll()
{
    for (const auto& item : Items)
        item->setExpanded(false);
}

void RaziduzoAccordion::ExpandAll()
{
    for (const auto& item : Items)
        item->setExpanded(true);
}

void RaziduzoAccordion::animQueue_Add(RaziduzoAccordionItem* item)
{
    if (!item || !item->ChildContainer())
        return;
    RaziduzoAccordionItemPtr shared;
    for (const auto& listed : Items)
        if (listed.get() == item)
            shared = listed;
    // Items owns the sections through shared pointers, so the entry takes a share and keeps its
    // section alive during the animation.
    if (!shared)
        return;

    auto entry = std::make_shared<AnimEntry>();
    entry->item = shared;
    entry->start = Platform::instance().microseconds();
    entry->length = mAnimationTime;
    entry->from = item->ChildContainer()->height();
    entry->to = item->Expanded() ? item->ExpandedHeight : 0;

    // One entry per section: a section turned back mid-way starts afresh from where it is.
    bool replaced = false;
    for (int i = int(animQueue.size()) - 1; i >= 0; --i) {
        if (animQueue[i]->item.get() == item) {
            animQueue[i] = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        animQueue.append(entry);
    if (!animTimer->isActive())
        animTimer->start();
}

void RaziduzoAccordion::animAction()
{
    // PositionPanels skips its layout unless this is set; the sections below have to move with the
    // changing height.
    isDirty = true;
    const double now = Platform::instance().microseconds();
    for (int i = int(animQueue.size()) - 1; i >= 0; --i) {
        if (i >= animQueue.size())
            continue;
        const std::shared_ptr<AnimEntry> entry = animQueue[i];
        RaziduzoAccordionItem* item = entry->item.get();
        QWidget* container = item->ChildContainer();
        // A length of 0 or less finishes on this tick instead of running away.
        const double p = entry->length > 0 ? (now - entry->start) / 1000.0 / entry->length : 1.0;
        // With from 0, to 200, length 250 and 100 ms gone, p is 0.4 and the height 80.
        double h = lerp(entry->from, entry->to, p);
        if (h < 0)
            h = 0;
        if (h == entry->to || p >= 1 || !container) {
            // The entry leaves before the signal, so a slot that queues the section again adds a
            // fresh entry instead of having it removed here.
            animQueue.removeOne(entry);
            if (item->Expanded()) {
                if (container)
                    container->resize(container->width(), item->ExpandedHeight);
                emit ItemExpanded(item);
            } else {
                if (container) {
                    container->resize(container->width(), 0);
                    container->hide();
                }
                emit ItemCollapsed(item);
            }
        } else {
            container->resize(container->width(), int(h));
            container->update();
        }
    }
    if (animQueue.isEmpty()) {
        animTimer->stop();
        emit ScrollUpdate();
    }
    update();
}
