#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Small drawing kit shared by the recipes.
namespace Draw {

// Loads the icon font and its table of glyph ids; false (with a message) on failure.
bool init(const QString& iconFont, const QString& iconTable, const QString& textFont);

// Outline of an icon-font glyph by its id ("phone", "calendar"), or of a text line in the
// bold text font; both unscaled.
QPainterPath glyph(const char* id);
QPainterPath text(const QString& line);

// The path scaled (aspect kept) and centred into the box.
QPainterPath fit(const QPainterPath& path, const QRectF& box);

// Draws a glyph or a text line fitted into the box.
void glyph(QPainter& p, const char* id, const QRectF& box, const QBrush& brush);
void text(QPainter& p, const QString& line, const QRectF& box, const QBrush& brush);

// A soft drop shadow under the path.
void shadow(QPainter& p, const QPainterPath& path, qreal offset, int alpha = 60);

QLinearGradient diagonal(const QRectF& r, const QColor& from, const QColor& to);
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);

// A small round badge in the lower right of the box holding a white glyph, with a ring of
// the given ring colour around it so it stands clear of the main glyph.
void badge(QPainter& p, const QRectF& box, const char* id, const QColor& colour,
           const QColor& ring = Qt::white);

// A pattern that reads as a QR code (finder squares and seeded modules) filling the box.
void qrPattern(QPainter& p, const QRectF& box, const QColor& dark, unsigned seed, int modules = 21);

// Four-pointed sparkle star.
QPainterPath sparkle(const QPointF& centre, qreal radius);

QRectF inset(const QRectF& r, qreal fraction);
QColor mix(const QColor& a, const QColor& b, qreal t);

} // namespace Draw
