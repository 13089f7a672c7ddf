#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A surface that paints itself: it shows its backdrop picture at its top left corner (or
// where the owner places it) and then lets its owner draw over it (Paint). Transparent and
// without the focus, unless it serves as an icon button (setPressable): then Tab reaches
// it, a ring shows the focus, and Space or Return press it as a click in its middle does.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    QImage Backdrop() const { return m_backdrop; }
    void setBackdrop(const QImage& picture);
    // Where the backdrop's top left lies on the canvas; (0, 0) unless set.
    QPoint BackdropPlace() const { return m_backdropPlace; }
    void setBackdropPlace(const QPoint& place);
    // A canvas that answers a click (an icon button): pressable as the press rule makes
    // every such control (Tab reaches it, a click never focuses it).
    void setPressable();

signals:
    // Raised on every repaint, after the backdrop is drawn.
    void Paint(QPainter* g);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backdrop;
    QPoint m_backdropPlace;
};
