#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "widgets/tooltip/RaziduzoTooltipItem.h"

class QWidget;

// The tooltip controller of a window: lists the window's tooltip items, finds the item of a
// control, can hook a control's mouse so that its item follows the pointer, and turns the
// items' showing and hiding into ItemShown and ItemHidden.
class RaziduzoTooltip : public QObject
{
    Q_OBJECT

public:
    using ItemPtr = std::shared_ptr<RaziduzoTooltipItem>;

    explicit RaziduzoTooltip(QObject* parent = nullptr);

    // Lists the item (again, if it is listed already); reports go to this controller.
    void Add(const ItemPtr& item);
    // Lists the item and shows it while the pointer is over the control. Throws
    // std::runtime_error when the control already has a listed item.
    void BindTo(const ItemPtr& item, QWidget* control);
    // Unhooks the control, then closes the item and drops it. Throws std::runtime_error
    // when the control has no listed item.
    void UnbindFrom(const ItemPtr& item, QWidget* control);
    // The items' reports: "show" raises ItemShown, "hide" ItemHidden.
    void Execute(const QString& action, RaziduzoTooltipItem* item);

    // The first listed item whose control is this one, or none.
    ItemPtr Item(QWidget* control) const;
    // The index of the first entry that is this item, or -1.
    int Item(const ItemPtr& item) const;
    int Item(const RaziduzoTooltipItem* item) const;
    // The item at the index, or none outside 0 to LastIndex.
    ItemPtr Item(int index) const;
    int LastIndex() const { return int(items.size()) - 1; }
    // Closes the item at the index and drops it.
    void RemoveAt(int index);
    // Closes every item, in list order, and empties the list.
    void RemoveAll();

signals:
    void ItemHidden(RaziduzoTooltipItem* item);
    void ItemShown(RaziduzoTooltipItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMouseEnter(QWidget* control);
    void onMouseExit(QWidget* control);
    void onMouseMove(QWidget* control, int x, int y);

    QList<ItemPtr> items;
};
