#include "assets/Picture.h"

Picture::Picture(QList<QPixmap> representations)
    : m_representations(std::move(representations))
{
    for (const QPixmap& pixmap : std::as_const(m_representations))
        m_icon.addPixmap(pixmap);
}

QSize Picture::size() const
{
    return isNull() ? QSize() : m_representations.first().deviceIndependentSize().toSize();
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    for (const QPixmap& pixmap : m_representations) {
        if (pixmap.devicePixelRatio() >= devicePixelRatio)
            return pixmap;
    }
    return isNull() ? QPixmap() : m_representations.last();
}

QImage Picture::image() const
{
    return isNull() ? QImage() : m_representations.first().toImage();
}
