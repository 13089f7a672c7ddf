#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

// A picture of the program's own stock: one image held at one or more resolutions (1x,
// 2x, 3x). The loader keeps one instance per asset and every user shares it; Qt's
// implicit sharing means the icons and pixmaps handed out are the loaded ones, not copies.
class Picture
{
public:
    Picture() = default;
    // The representations in rising resolution; each pixmap carries its device-pixel
    // ratio (1, 2, 3). A plain picture is one pixmap at ratio 1.
    explicit Picture(QList<QPixmap> representations);

    bool isNull() const { return m_representations.isEmpty(); }
    // Size in device-independent pixels, that of the 1x representation.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // All representations, for menus, toolbars and buttons that pick one by size.
    QIcon icon() const { return m_icon; }
    // The representation drawn best at the given device-pixel ratio: the smallest one at
    // least that fine, else the finest there is.
    QPixmap pixmap(qreal devicePixelRatio = 1.0) const;
    // The 1x representation as an image, for code that draws it into pictures of its own.
    QImage image() const;

    const QList<QPixmap>& representations() const { return m_representations; }

private:
    QList<QPixmap> m_representations;
    QIcon m_icon;
};
