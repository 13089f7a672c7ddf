#include "widgets/PictureButton.h"

#include <QPixmap>

PictureButton::PictureButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setIconImage(const QImage& picture)
{
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize((QSizeF(picture.size()) / picture.devicePixelRatio()).toSize());
}
