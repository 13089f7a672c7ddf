/*
 * Makes rows of widgets act as one keyboard stop by filtering the events of the window and of each
 * tile. Showing the window links the tiles in the Tab chain; focus and mouse presses on a tile
 * record it in m_current, where the next Tab entry lands. Key presses either move focus inside the
 * rows through moveKey or leave the grid through beyond. m_rows holds the order and m_place the
 * reverse lookup, so both must describe the same tiles.
 */
#include "widgets/TileGrid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TileGrid::TileGrid(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The window orders its Tab chain when it is first shown; the grid joins its tiles after.
    window->installEventFilter(this);
}

void TileGrid::addRow(const QList<QWidget*>& row)
{
    // Taken before the row is appended, so it is the index the new row will get.
    const int r = int(m_rows.size());
    for (int c = 0; c < row.size(); ++c) {
        m_place.insert(row.at(c), QPoint(c, r));
        row.at(c)->installEventFilter(this);
    }
    m_rows.append(row);
}

QWidget* TileGrid::current() const
{
    if (m_current)
        return m_current;
    return m_rows.isEmpty() || m_rows.constFirst().isEmpty() ? nullptr : m_rows.constFirst().constFirst();
}

QList<QWidget*> TileGrid::tiles() const
{
    QList<QWidget*> all;
    for (const QList<QWidget*>& row : m_rows)
        all.append(row);
    return all;
}

QWidget* TileGrid::tileAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).isEmpty())
        return nullptr;
    const QList<QWidget*>& tiles = m_rows.at(row);
    // The column is clamped to the row: Down from column 3 into a row of two tiles lands on column
    // 1, and Up from there goes to column 1, not back to 3.
    return tiles.at(qBound(0, column, int(tiles.size()) - 1));
}

void TileGrid::keepTogether()
{
    const QList<QWidget*> all = tiles();
    for (qsizetype i = 1; i < all.size(); ++i)
        QWidget::setTabOrder(all.at(i - 1), all.at(i));
}

void TileGrid::focusTile(QWidget* tile)
{
    if (!tile)
        return;
    m_current = tile;
    tile->setFocus(Qt::OtherFocusReason);
}

// Returns true for each key it knows, even at an edge where focus stays put, so the tile itself
// never sees that key. Left and Right stop at the row's ends rather than wrapping into the next
// row.
bool TileGrid::moveKey(QWidget* tile, int key)
{
    const QPoint at = m_place.value(tile);
    QWidget* to = nullptr;
    switch (key) {
    case Qt::Key_Left:
        to = at.x() > 0 ? tileAt(at.y(), at.x() - 1) : tile;
        break;
    case Qt::Key_Right:
        to = at.x() + 1 < m_rows.at(at.y()).size() ? tileAt(at.y(), at.x() + 1) : tile;
        break;
    case Qt::Key_Up:
        to = at.y() > 0 ? tileAt(at.y() - 1, at.x()) : tile;
        break;
    case Qt::Key_Down:
        to = at.y() + 1 < m_rows.size() ? tileAt(at.y() + 1, at.x()) : tile;
        break;
    case Qt::Key_Home:
        to = tileAt(0, 0);
        break;
    case Qt::Key_End:
        to = m_rows.isEmpty() ? nullptr : tileAt(int(m_rows.size()) - 1, int(m_rows.constLast().size()) - 1);
        break;
    default:
        return false;
    }
    if (to && to != tile)
        focusTile(to);
    return true;
}

QWidget* TileGrid::beyond(bool forward) const
{
    const QList<QWidget*> all = tiles();
    if (all.isEmpty())
        return nullptr;
    // Starts from the outermost tile in the direction of travel and walks the circular focus chain
    // until it comes round to that tile again. Null means no other control in the window can take
    // Tab.
    QWidget* from = forward ? all.constLast() : all.constFirst();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (m_place.contains(w) || w->window() != m_window || w == m_window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_window) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

bool TileGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            keepTogether();
        return false;
    }
    auto* tile = qobject_cast<QWidget*>(watched);
    if (!tile || !m_place.contains(tile))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click uses the tile as much as a key does.
        m_current = tile;
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* entry = current();
        // Tab reaches the grid at its first or last tile; it enters on the one last used.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && entry && entry != tile
            && entry->isVisibleTo(m_window) && entry->isEnabled()) {
            // This sets focus again from inside the first tile's FocusIn. The nested event carries
            // OtherFocusReason, so it skips this branch and cannot redirect once more.
            focusTile(entry);
            return false;
        }
        // FocusInView scrolls the tile into view, as it does every focused control.
        m_current = tile;
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys on the numeric keypad carry KeypadModifier; without masking it they would
        // fail the NoModifier test below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Tab with Ctrl, Alt or Meta is left to others; only plain Tab and Shift+Tab leave the
            // grid.
            if (modifiers & ~Qt::ShiftModifier)
                break;
            if (QWidget* next = beyond(key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier)))
                next->setFocus(key->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Consumed even when beyond finds nothing, otherwise Qt would move focus to the
            // neighbouring tile.
            return true;
        }
        if (modifiers == Qt::NoModifier && moveKey(tile, key->key()))
            return true;
        break;
    }
    default:
        break;
    }
    return false;
}
