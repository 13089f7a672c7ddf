/*
 * Turns font glyphs and text lines into outline paths, scales them into a target box and fills
 * them, and adds shadows, badges, gradients and a QR-like pattern. init() has to succeed first,
 * because it fills the family names and the code table that the path-returning glyph() and text()
 * read. The overloads taking a painter pass those paths through fit(), and badge() uses the glyph
 * one for its symbol. badge() and qrPattern() leave their pen and brush set on the painter, while
 * shadow() restores its state.
 */
#include "Draw.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Draw {

namespace {
QString g_iconFamily;
QString g_textFamily;
QHash<QString, char32_t> g_codes;
} // namespace

bool init(const QString& iconFont, const QString& iconTable, const QString& textFont)
{
    const int iconId = QFontDatabase::addApplicationFont(iconFont);
    const int textId = QFontDatabase::addApplicationFont(textFont);
    if (iconId < 0 || textId < 0) {
        std::fprintf(stderr, "cannot load the fonts %s, %s\n", qPrintable(iconFont),
                     qPrintable(textFont));
        return false;
    }
    g_iconFamily = QFontDatabase::applicationFontFamilies(iconId).value(0);
    g_textFamily = QFontDatabase::applicationFontFamilies(textId).value(0);

    // The font's own table: "  - name: ...", "    id: phone", "    unicode: f095".
    QFile table(iconTable);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(iconTable));
        return false;
    }
    QTextStream in(&table);
    QString id;
    // An id is held until its unicode line arrives: "id: phone" then "unicode: f095" stores phone
    // as 0xf095. Lines with other prefixes are skipped, and a unicode line before the first id is
    // ignored.
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String("id:")))
            id = line.mid(3).trimmed();
        else if (line.startsWith(QLatin1String("unicode:")) && !id.isEmpty())
            g_codes.insert(id, line.mid(8).trimmed().toUInt(nullptr, 16));
    }
    // A table that opens but yields no pair also counts as failure.
    return !g_codes.isEmpty();
}

// An unknown id ends the process with status 2, so callers need no check for a missing glyph.
QPainterPath glyph(const char* id)
{
    const auto it = g_codes.constFind(QString::fromLatin1(id));
    if (it == g_codes.constEnd()) {
        std::fprintf(stderr, "no glyph named %s in the icon font\n", id);
        std::exit(2);
    }
    QFont font(g_iconFamily);
    font.setPixelSize(200);
    const char32_t code = it.value();
    QPainterPath path;
    path.addText(0, 0, font, QString::fromUcs4(&code, 1));
    return path;
}

QPainterPath text(const QString& line)
{
    QFont font(g_textFamily);
    font.setPixelSize(200);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, line);
    return path;
}

QPainterPath fit(const QPainterPath& path, const QRectF& box)
{
    const QRectF b = path.boundingRect();
    // A path without width or height comes back unchanged, which also keeps the divisions below
    // from dividing by zero.
    if (b.isEmpty())
        return path;
    // The smaller ratio wins: a 100x200 path in a 16x16 box gets min(0.16, 0.08) = 0.08 and
    // becomes 8x16.
    const qreal s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    // QTransform applies the last call first: the path's centre moves to the origin, is scaled
    // there, then moves to the box centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

void glyph(QPainter& p, const char* id, const QRectF& box, const QBrush& brush)
{
    p.fillPath(fit(glyph(id), box), brush);
}

void text(QPainter& p, const QString& line, const QRectF& box, const QBrush& brush)
{
    p.fillPath(fit(text(line), box), brush);
}

void shadow(QPainter& p, const QPainterPath& path, qreal offset, int alpha)
{
    // A few widening strokes at falling opacity read as a soft shadow.
    p.save();
    p.translate(offset * 0.4, offset);
    // Widest and faintest first: with alpha 60 the strokes get 15, 20 and 30, at widths of 1.8,
    // 1.2 and 0.6 times the offset.
    for (int i = 3; i >= 1; --i) {
        QPen pen(QColor(0, 0, 0, alpha / (i + 1)), offset * i * 0.6);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, QColor(0, 0, 0, alpha));
    p.restore();
}

QLinearGradient diagonal(const QRectF& r, const QColor& from, const QColor& to)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void badge(QPainter& p, const QRectF& box, const char* id, const QColor& colour, const QColor& ring)
{
    const qreal d = box.width() * 0.56;
    // In a 16-pixel box the circle is 8.96 across and starts at 7.04; the ring adds 1.12 all
    // round, so it reaches past the right and bottom edges.
    const QRectF circle(box.right() - d, box.bottom() - d, d, d);
    const qreal ringWidth = box.width() * 0.07;
    p.setPen(Qt::NoPen);
    if (ring.alpha() > 0) {
        p.setBrush(ring);
        p.drawEllipse(circle.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth));
    }
    p.setBrush(colour);
    p.drawEllipse(circle);
    glyph(p, id, inset(circle, 0.22), Qt::white);
}

void qrPattern(QPainter& p, const QRectF& box, const QColor& dark, unsigned seed, int modules)
{
    const qreal m = std::min(box.width(), box.height()) / modules;
    const QPointF o(box.center().x() - m * modules / 2, box.center().y() - m * modules / 2);
    QRandomGenerator rng(seed);
    auto inFinder = [modules](int x, int y) {
        // Eight cells cover the seven-module finder square plus its blank border; with 21 modules
        // the far blocks span 13 to 20.
        auto near = [](int v, int start) { return v >= start && v < start + 8; };
        return (near(x, 0) && near(y, 0)) || (near(x, modules - 8) && near(y, 0))
            || (near(x, 0) && near(y, modules - 8));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // The generator advances only for cells outside the finder blocks, so the same seed and module
    // count repeat the pattern. The 2% oversize makes neighbouring squares overlap and hides
    // seams.
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (!inFinder(x, y) && rng.bounded(100) < 48)
                p.drawRect(QRectF(o.x() + x * m, o.y() + y * m, m * 1.02, m * 1.02));
    const QPoint corners[] = {{0, 0}, {modules - 7, 0}, {0, modules - 7}};
    for (const QPoint& c : corners) {
        const QRectF outer(o.x() + c.x() * m, o.y() + c.y() * m, 7 * m, 7 * m);
        QPainterPath ring;
        ring.addRect(outer);
        ring.addRect(outer.adjusted(m, m, -m, -m));
        // Odd-even filling cuts the inner rectangle out, leaving a band one module wide.
        ring.setFillRule(Qt::OddEvenFill);
        p.fillPath(ring, dark);
        p.drawRect(outer.adjusted(2 * m, 2 * m, -2 * m, -2 * m));
    }
}

QPainterPath sparkle(const QPointF& c, qreal r)
{
    QPainterPath path;
    // Control points lie only 0.084 r from the centre on each axis, which bends the sides inwards
    // between the four tips.
    const qreal w = r * 0.28;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w * 0.3, c.y() - w * 0.3, c.x() + r, c.y());
    path.quadTo(c.x() + w * 0.3, c.y() + w * 0.3, c.x(), c.y() + r);
    path.quadTo(c.x() - w * 0.3, c.y() + w * 0.3, c.x() - r, c.y());
    path.quadTo(c.x() - w * 0.3, c.y() - w * 0.3, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

// The fraction comes off each side, so 0.05 of a 16-pixel box leaves 14.4; from 0.5 upwards
// nothing is left.
QRectF inset(const QRectF& r, qreal f)
{
    return r.adjusted(r.width() * f, r.height() * f, -r.width() * f, -r.height() * f);
}

// Alpha is blended too; t runs from 0 for a to 1 for b.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace Draw
