#include "checker/CheckZone.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>

#include "app/FileTypes.h"
#include "checker/CheckerPicture.h"

CheckZone::CheckZone(QWidget* parent)
    : Canvas(parent)
{
    setAcceptDrops(true);
}

bool CheckZone::accepts(const QMimeData* data)
{
    if (!data)
        return false;
    if (CheckerPicture::carriesPicture(data))
        return true;
    if (!data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return false;
    const QString suffix = QLatin1Char('.') + QFileInfo(data->urls().first().toLocalFile()).suffix().toLower();
    for (const FileType* type : {FileTypes::ImagePng(), FileTypes::ImageJpeg()}) {
        if (type && type->extensionList().contains(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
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
    if ((event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressed = false;
    emit MouseDrag();
}
