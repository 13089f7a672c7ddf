#pragma once

#include <QImage>
#include <QPoint>

#include "widgets/Canvas.h"

class QMimeData;
class QPainter;

// The checker's check zone: a canvas that takes dropped pictures and PNG or JPEG files
// and lets its owner start a drag out of it.
class CheckZone : public Canvas
{
    Q_OBJECT

public:
    explicit CheckZone(QWidget* parent = nullptr);

    // Whether a drag carrying these data may be dropped here.
    static bool accepts(const QMimeData* data);

    // Paints the picture under test as the zone shows it: squeezed over the whole area on
    // white, and a frame of 5 pixels, white while a drag hovers. Nothing for a null picture.
    static void paintPicture(QPainter& painter, const QRect& area, const QImage& picture, bool dragInside);
    // What the zone of that size shows of the picture, frame included: the picture test 1
    // reads. Safe on any thread.
    static QImage drawing(const QImage& picture, const QSize& zone);

signals:
    void DragEnter();
    void DragExit();
    void DropObject(const QMimeData* data);
    void MouseDrag();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressedAt;
    bool m_pressed = false;
};
