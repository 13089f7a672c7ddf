#include "widgets/CrispFrameStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace {

bool fractional(qreal ratio)
{
    return std::abs(ratio - std::round(ratio)) > 0.01;
}

} // namespace

CrispFrameStyle::CrispFrameStyle() = default;

void CrispFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const QTransform toDevice = painter->deviceTransform();
    const bool plainScale = toDevice.type() <= QTransform::TxScale;
    if (element != PE_Frame || !plainScale || !fractional(toDevice.m11()) || option->rect.width() < 3
        || option->rect.height() < 3) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame's colour as the system draws it, read from a small frame at scale 1.
    QImage sample(8, 8, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter probe(&sample);
        QStyleOption small(*option);
        small.rect = QRect(0, 0, 8, 8);
        QProxyStyle::drawPrimitive(element, &small, &probe, widget);
    }
    const QColor colour = sample.pixelColor(0, 4);
    if (colour.alpha() == 0)
        return; // the system draws no frame here

    // The device pixels whose middles lie inside the control are the control's own.
    const QRectF area = toDevice.mapRect(QRectF(option->rect));
    const int left = int(std::ceil(area.left() - 0.5));
    const int top = int(std::ceil(area.top() - 0.5));
    const int right = int(std::ceil(area.right() - 0.5)) - 1;
    const int bottom = int(std::ceil(area.bottom() - 0.5)) - 1;
    // Each edge one device pixel wide, given back in the painter's own coordinates.
    const QTransform toLogical = toDevice.inverted();
    const auto edge = [&](int x, int y, int width, int height) {
        painter->fillRect(toLogical.mapRect(QRectF(x, y, width, height)), colour);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    edge(left, top, right - left + 1, 1);
    edge(left, bottom, right - left + 1, 1);
    edge(left, top, 1, bottom - top + 1);
    edge(right, top, 1, bottom - top + 1);
    painter->restore();
}
