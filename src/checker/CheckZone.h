#pragma once

#include <QPoint>

#include "widgets/Canvas.h"

class QMimeData;

// The checker's check zone: a canvas that takes dropped pictures and PNG or JPEG files
// and lets its owner start a drag out of it.
class CheckZone : public Canvas
{
    Q_OBJECT

public:
    explicit CheckZone(QWidget* parent = nullptr);

    // Whether a drag carrying these data may be dropped here.
    static bool accepts(const QMimeData* data);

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
