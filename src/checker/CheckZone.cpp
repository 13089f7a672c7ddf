/*
 * Takes pictures dragged onto the canvas and reports when the user starts to drag out of it.
 * Incoming data are tested once, on entry, and the drop is passed on to the owner through a
 * signal. For dragging out, a left press is remembered and the first move far enough from it emits
 * MouseDrag.
 */
#include "checker/CheckZone.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "app/FileTypes.h"
#include "checker/CheckerPicture.h"

CheckZone::CheckZone(QWidget* parent)
    : Canvas(parent)
{
    // Without this Qt sends the widget no drag or drop events.
    setAcceptDrops(true);
}

bool CheckZone::accepts(const QMimeData* data)
{
    if (!data)
        return false;
    if (CheckerPicture::carriesPicture(data))
        return true;
    // Only the first address counts, and it must be a local file.
    if (!data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return false;
    // "Photo.JPG" gives ".jpg". The name alone decides here; the content is not opened.
    const QString suffix = QLatin1Char('.') + QFileInfo(data->urls().first().toLocalFile()).suffix().toLower();
    for (const FileType* type : {FileTypes::ImagePng(), FileTypes::ImageJpeg()}) {
        if (type && type->extensionList().contains(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void CheckZone::paintPicture(QPainter& painter, const QRect& area, const QImage& picture, bool dragInside)
{
    if (picture.isNull())
        return;
    // A picture with a transparent background is checked on white, as it is printed and
    // shown everywhere, never over the placeholder behind it.
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture);
    // The pen is centred on the outline, so where the area fills the whole surface about half of
    // the frame's width is cut off.
    painter.setPen(QPen(dragInside ? QColor(255, 255, 255) : QColor(0, 0, 0), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

QImage CheckZone::drawing(const QImage& picture, const QSize& zone)
{
    QImage snapshot(zone, QImage::Format_ARGB32_Premultiplied);
    // An empty zone size gives a null image, which cannot be painted on.
    if (snapshot.isNull())
        return snapshot;
    // A new QImage holds undefined pixels; a null picture leaves the result fully transparent.
    snapshot.fill(Qt::transparent);
    QPainter painter(&snapshot);
    paintPicture(painter, QRect(QPoint(0, 0), zone), picture, false);
    return snapshot;
}

void CheckZone::dragEnterEvent(QDragEnterEvent* event)
{
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit DragEnter();
}

void CheckZone::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    emit DragExit();
}

void CheckZone::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // The data belong to the drag, so a receiver has to read them during the signal.
    emit DropObject(event->mimeData());
}

void CheckZone::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressedAt = event->position().toPoint();
}

void CheckZone::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // The distance is the sum of both axes: with a limit of 10, a move by 6 and 3 is still a
    // click, 6 and 4 starts the drag.
    if ((event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared first, so one press starts one drag at most.
    m_pressed = false;
    emit MouseDrag();
}
