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

QColor CrispFrameStyle::frameColour(const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const Look look{option->palette.cacheKey(),
                    int(option->state),
                    frame ? frame->lineWidth : -1,
                    frame ? frame->midLineWidth : -1,
                    frame ? int(frame->frameShape) : -1,
                    frame ? int(frame->features) : -1,
                    widget ? widget->metaObject() : nullptr};
    if (const auto known = m_colours.find(look); known != m_colours.end())
        return known->second;
    QImage sample(8, 8, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        // A whole copy of the option: a cut-down one would still claim to be a frame's.
        QPainter probe(&sample);
        QStyleOptionFrame small;
        if (frame)
            small = *frame;
        else
            static_cast<QStyleOption&>(small) = *option;
        small.rect = QRect(0, 0, 8, 8);
        QProxyStyle::drawPrimitive(PE_Frame, &small, &probe, widget);
    }
    // A changed palette is a new one; the old looks are not asked for again.
    if (m_colours.size() >= 256)
        m_colours.clear();
    const QColor colour = sample.pixelColor(0, 4);
    m_colours.emplace(look, colour);
    return colour;
}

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
    const QColor colour = frameColour(option, widget);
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
