#include "mainwindow/panels/PopupWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace PopupWidth {

namespace {

// The width a combo box needs to show `text` whole, as the style draws its box.
int boxWidthFor(const QComboBox* combo, int textWidth)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QSize contents(textWidth, combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

void fit(QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    int widestText = 0;
    for (int row = 0; row < combo->count(); ++row) {
        int text = combo->fontMetrics().horizontalAdvance(combo->itemText(row));
        if (!combo->itemIcon(row).isNull())
            text += combo->iconSize().width() + 4;
        widestText = std::max(widestText, text);
    }
    if (widestText == 0)
        return;
    int width = std::max(view->sizeHintForColumn(combo->modelColumn()) + 2 * view->frameWidth(),
                         boxWidthFor(combo, widestText));
    if (combo->count() > combo->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}

} // namespace

void follow(QComboBox* combo)
{
    // Rows often arrive one by one: the width is measured once they are all there.
    auto pending = std::make_shared<bool>(false);
    const QPointer<QComboBox> guard(combo);
    const auto schedule = [guard, pending] {
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, guard, [guard, pending] {
            *pending = false;
            if (guard)
                fit(guard);
        });
    };
    QAbstractItemModel* model = combo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo, schedule);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, combo, schedule);
    QObject::connect(model, &QAbstractItemModel::modelReset, combo, schedule);
    QObject::connect(model, &QAbstractItemModel::dataChanged, combo, schedule);
    fit(combo);
}

} // namespace PopupWidth
