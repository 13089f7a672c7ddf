/*
 * Keeps a shared list of tooltip items and drives them from the mouse events of bound controls.
 * BindTo lists an item and installs this object as the control's event filter; enter, move and
 * leave then find the item by its control and show or hide it. The item reports back through
 * Execute, which raises the matching signal.
 */
#include "widgets/tooltip/RaziduzoTooltip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <stdexcept>

RaziduzoTooltip::RaziduzoTooltip(QObject* parent)
    : QObject(parent)
{
}

void RaziduzoTooltip::Add(const ItemPtr& item)
{
    if (!item)
        return;
    // The back pointer lets the item's Show and Hide reach Execute; Close clears it.
    item->mParent = this;
    items.append(item);
}

// The item must have been created for this same control: the mouse handlers find it through
// ParentControl, which is not set here.
void RaziduzoTooltip::BindTo(const ItemPtr& item, QWidget* control)
{
    if (!item || !control)
        return;
    // Checked before anything changes, so a throw leaves the list and the control as they were.
    if (Item(control))
        throw std::runtime_error(("A RaziduzoTooltipItem is already bound to " + control->objectName()).toStdString());
    Add(item);
    // Moves are reported without a pressed button only while the control tracks the mouse.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void RaziduzoTooltip::UnbindFrom(const ItemPtr& item, QWidget* control)
{
    if (!item || !control)
        return;
    if (!Item(control))
        throw std::runtime_error(("A RaziduzoTooltipItem is not bound to " + control->objectName()).toStdString());
    control->removeEventFilter(this);
    // An item that is not listed gives -1, which RemoveAt ignores.
    RemoveAt(Item(item));
}

void RaziduzoTooltip::Execute(const QString& action, RaziduzoTooltipItem* item)
{
    if (action == QLatin1String("hide"))
        emit ItemHidden(item);
    else if (action == QLatin1String("show"))
        emit ItemShown(item);
}

RaziduzoTooltip::ItemPtr RaziduzoTooltip::Item(QWidget* control) const
{
    if (!control)
        return nullptr;
    for (const ItemPtr& item : items) {
        if (item->ParentControl() == control)
            return item;
    }
    return nullptr;
}

int RaziduzoTooltip::Item(const ItemPtr& item) const
{
    return Item(item.get());
}

int RaziduzoTooltip::Item(const RaziduzoTooltipItem* item) const
{
    if (!item)
        return -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return i;
    }
    return -1;
}

RaziduzoTooltip::ItemPtr RaziduzoTooltip::Item(int index) const
{
    // With an empty list LastIndex is -1, so even index 0 is out of range.
    if (index < 0 || index > LastIndex())
        return nullptr;
    return items[index];
}

void RaziduzoTooltip::RemoveAt(int index)
{
    if (index < 0 || index > LastIndex())
        return;
    // Closing reports "hide" while the item is still listed.
    const ItemPtr item = items[index];
    item->Close();
    items.removeAt(index);
}

void RaziduzoTooltip::RemoveAll()
{
    while (!items.isEmpty())
        RemoveAt(0);
}

bool RaziduzoTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* control = qobject_cast<QWidget*>(watched)) {
        switch (event->type()) {
        case QEvent::Enter:
            onMouseEnter(control);
            break;
        case QEvent::Leave:
            onMouseExit(control);
            break;
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            onMouseMove(control, p.x(), p.y());
            break;
        }
        default:
            break;
        }
    }
    // The base filter returns false, so the control still gets the event.
    return QObject::eventFilter(watched, event);
}

void RaziduzoTooltip::onMouseEnter(QWidget* control)
{
    if (const ItemPtr item = Item(control))
        item->Show();
}

void RaziduzoTooltip::onMouseExit(QWidget* control)
{
    if (const ItemPtr item = Item(control))
        item->Hide();
}

// The position goes unused because Show reads the cursor itself. Moves report "show" again, so
// ItemShown can repeat during one hover.
void RaziduzoTooltip::onMouseMove(QWidget* control, int, int)
{
    // Showing again moves the tooltip to the pointer.
    if (const ItemPtr item = Item(control))
        item->Show();
}
