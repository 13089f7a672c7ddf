#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A surface that paints itself: it shows its backdrop picture at its top left corner and
// then lets its owner draw over it (Paint). Transparent and never takes the focus, so a
// small canvas with an icon as its backdrop serves as an icon button.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    QImage Backdrop() const { return m_backdrop; }
    void setBackdrop(const QImage& picture);

signals:
    // Raised on every repaint, after the backdrop is drawn.
    void Paint(QPainter* g);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backdrop;
};
