#include "mainwindow/panels/PopupWidth.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QLayout>
#include <QPointer>
#include <QScreen>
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

// Measures the rows from now on, as they change.
void followRows(QComboBox* combo)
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

// The box makes its list on the first opening and places it before showing it: the list is
// measured as it shows, widened in place and kept on the screen, before it reaches the screen.
class FirstOpening : public QObject
{
public:
    explicit FirstOpening(QComboBox* combo)
        : QObject(combo)
        , m_combo(combo)
    {
        combo->installEventFilter(this);
        for (QObject* child : combo->children()) {
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_combo) {
            if (event->type() == QEvent::ChildAdded) {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (child->isWidgetType())
                    child->installEventFilter(this);
            }
            return false;
        }
        auto* list = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && list->isWindow() && list == m_combo->view()->window()) {
            followRows(m_combo);
            widenInPlace(list);
            m_combo->removeEventFilter(this);
            list->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void widenInPlace(QWidget* list) const
    {
        if (list->layout())
            list->layout()->activate(); // takes on the list's new minimum width
        QRect frame = list->geometry();
        frame.setWidth(std::max(frame.width(), list->minimumWidth()));
        const QRect screen = m_combo->screen()->availableGeometry();
        if (frame.right() > screen.right())
            frame.moveRight(screen.right());
        if (frame.left() < screen.left())
            frame.moveLeft(screen.left());
        list->setGeometry(frame);
    }

    QComboBox* m_combo;
};

} // namespace

void follow(QComboBox* combo)
{
    new FirstOpening(combo);
}

} // namespace PopupWidth
