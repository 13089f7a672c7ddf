#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Pressable tiles in rows that take one Tab stop together, as a desktop picture grid does:
// Tab enters on the tile last used (the first until one is), the arrow keys, Home and End
// move along the tiles, and Tab or Shift+Tab leave for the controls around them. Each tile
// keeps its own name and press.
class TileGrid : public QObject
{
    Q_OBJECT

public:
    explicit TileGrid(QWidget* window);

    // Rows from the top; each from the left.
    void addRow(const QList<QWidget*>& row);
    // The tile Tab enters on.
    QWidget* current() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* tileAt(int row, int column) const;
    void focusTile(QWidget* tile);
    bool moveKey(QWidget* tile, int key);
    // The control Tab (or Shift+Tab) reaches from the grid.
    QWidget* beyond(bool forward) const;
    // The tiles follow one another in the window's Tab chain, so the grid sits at one place.
    void keepTogether();
    QList<QWidget*> tiles() const;

    QWidget* m_window;
    QList<QList<QWidget*>> m_rows;
    QHash<const QObject*, QPoint> m_place; // x column, y row
    QPointer<QWidget> m_current;
};
