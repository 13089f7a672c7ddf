// Logo templates laid over the middle of a QR code: round badges with a white glyph, "scan
// me" badges, and larger illustrated pictures. All keep transparent surroundings so the
// code shows around them.
#include "Draw.h"
#include "Recipes.h"

#include <QRandomGenerator>

namespace {

struct BadgeRow {
    const char* name;
    const char* glyph;
    QRgb colour;
};

const BadgeRow kBadges[] = {
    {"VLNR_Icon_Kalender3", "calendar-check-o", 0xff2e9e5b},
    {"VLNR_Icon_Tel", "phone", 0xff2e9e5b},
    {"VLNR_Icon_WiFi", "wifi", 0xff2f6fde},
    {"VLNR_Icon_Kalender", "calendar", 0xffe03131},
    {"VLNR_Icon_Kalender2", "calendar-o", 0xff2f6fde},
    {"VLNR_Icon_Share", "share-alt", 0xff0c9aa5},
    {"VLNR_Icon_Text", "font", 0xff4a5563},
    {"VLNR_Icon_Kontakt", "user", 0xff2f6fde},
    {"VLNR_Icon_Kontakt2", "address-book", 0xff7048e8},
    {"VLNR_Icon_Link", "link", 0xff2f6fde},
    {"VLNR_Icon_vCard", "address-card", 0xff0c9aa5},
    {"VLNR_Icon_vCard3", "id-card", 0xff1d3d8f},
    {"VLNR_Icon_vCard4", "id-badge", 0xff7048e8},
    {"VLNR_Icon_GPS", "map-marker", 0xffe03131},
    {"VLNR_Icon_Sprechblase", "comment", 0xff0c9aa5},
    {"VLNR_Icon_Sprechblase2", "comments", 0xff2f6fde},
    {"VLNR_Icon_Frage", "question", 0xff2f6fde},
    {"VLNR_Icon_Ausrufe", "exclamation", 0xfff08c00},
    {"VLNR_Icon_Zitat", "quote-left", 0xff4a5563},
    {"VLNR_Icon_Cloud", "cloud", 0xff4dabf7},
    {"VLNR_Icon_Herz", "heart", 0xffe03131},
    {"VLNR_Icon_Fahne", "flag", 0xffe8590c},
    {"VLNR_Icon_Zahnrad", "cog", 0xff4a5563},
    {"VLNR_Icon_Euro", "eur", 0xff1d3d8f},
    {"VLNR_Icon_Dollar", "usd", 0xff2e9e5b},
    {"VLNR_Icon_Mail", "envelope", 0xff2f6fde},
    {"VLNR_Icon_Idee", "lightbulb-o", 0xfff5a800},
    {"VLNR_Icon_Food", "cutlery", 0xffe8590c},
    {"VLNR_Icon_Trinken", "glass", 0xffd6336c},
    {"VLNR_Icon_Pfoten", "paw", 0xff8d6e63},
    {"VLNR_Icon_AvatarMale", "male", 0xff2f6fde},
    {"VLNR_Icon_AvatarFemale", "female", 0xffd6336c},
    {"VLNR_Icon_AvatarNeutral", "user", 0xff7048e8},
    {"VLNR_Icon_Uhr", "clock-o", 0xff4a5563},
    {"VLNR_Icon_Flugzeug", "plane", 0xff1d9bf0},
    {"VLNR_Icon_Lupe", "search", 0xff0c9aa5},
    {"VLNR_Icon_Kaffee", "coffee", 0xff8d6e63},
    {"VLNR_Icon_Download", "download", 0xff2e9e5b},
};

void roundBadge(QPainter& p, const QRectF& r, const QColor& colour)
{
    const QRectF disc = Draw::inset(r, 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(disc, colour.lighter(130), colour.darker(115)));
    p.drawEllipse(disc);
    // A thin white ring keeps the badge apart from the code's modules.
    p.setPen(QPen(QColor(255, 255, 255, 220), r.width() * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Draw::inset(r, 0.085));
    p.setPen(Qt::NoPen);
}

void drawBadge(QPainter& p, const QRectF& r, const BadgeRow& row)
{
    roundBadge(p, r, QColor::fromRgba(row.colour));
    Draw::glyph(p, row.glyph, Draw::inset(r, 0.27), Qt::white);
}

// The rainbow flag of six stripes in a round badge, with a white heart.
void drawRainbow(QPainter& p, const QRectF& r)
{
    const QColor stripes[] = {QColor(0xe4, 0x03, 0x03), QColor(0xff, 0x8c, 0x00), QColor(0xff, 0xed, 0x00),
                              QColor(0x00, 0x80, 0x26), QColor(0x24, 0x40, 0x8e), QColor(0x73, 0x29, 0x82)};
    QPainterPath disc;
    disc.addEllipse(Draw::inset(r, 0.03));
    p.save();
    p.setClipPath(disc);
    const qreal h = r.height() / 6;
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(r.x(), r.y() + i * h, r.width(), h + 0.5), stripes[i]);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 220), r.width() * 0.035));
    p.drawEllipse(Draw::inset(r, 0.085));
    p.setPen(Qt::NoPen);
    const QPainterPath heart = Draw::fit(Draw::glyph("heart"), Draw::inset(r, 0.3));
    Draw::shadow(p, heart, r.width() * 0.02, 70);
    p.fillPath(heart, Qt::white);
}

// A coffee cup on a rounded square, as the second coffee picture.
void drawCoffeeSquare(QPainter& p, const QRectF& r)
{
    const QRectF tile = Draw::inset(r, 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(tile, QColor(0xc6, 0x8b, 0x59), QColor(0x6f, 0x43, 0x2a)));
    p.drawRoundedRect(tile, r.width() * 0.22, r.width() * 0.22);
    Draw::glyph(p, "coffee", Draw::inset(r, 0.24), QColor(0xff, 0xf4, 0xe6));
    // Steam.
    QPen steam(QColor(255, 244, 230, 200), r.width() * 0.035, Qt::SolidLine, Qt::RoundCap);
    p.setPen(steam);
    for (int i = 0; i < 2; ++i) {
        const qreal x = r.x() + r.width() * (0.4 + i * 0.14);
        QPainterPath s;
        s.moveTo(x, r.y() + r.height() * 0.24);
        s.cubicTo(x + r.width() * 0.05, r.y() + r.height() * 0.19, x - r.width() * 0.05,
                  r.y() + r.height() * 0.15, x, r.y() + r.height() * 0.1);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
}

// "Scan me" badges: five layouts in two colour schemes.
void drawScanMe(QPainter& p, const QRectF& r, int number)
{
    using namespace Draw;
    const int layout = (number - 1) % 5;
    const bool second = number > 5;
    const QColor main = second ? QColor(0x1d, 0x3d, 0x8f) : QColor(0x11, 0x11, 0x11);
    const QColor accent = second ? QColor(0xf5, 0xa8, 0x00) : QColor(0xe0, 0x31, 0x31);
    const qreal w = r.width();
    p.setPen(Qt::NoPen);
    switch (layout) {
    case 0: { // phone over the words, on a rounded square
        const QRectF tile = inset(r, 0.04);
        p.setBrush(main);
        p.drawRoundedRect(tile, w * 0.18, w * 0.18);
        glyph(p, "mobile", QRectF(r.x() + w * 0.3, r.y() + w * 0.12, w * 0.4, w * 0.46), Qt::white);
        text(p, QStringLiteral("SCAN ME"), QRectF(r.x() + w * 0.12, r.y() + w * 0.66, w * 0.76, w * 0.18), accent);
        break;
    }
    case 1: { // round badge with two lines of text
        p.setBrush(accent);
        p.drawEllipse(inset(r, 0.03));
        p.setBrush(Qt::white);
        p.drawEllipse(inset(r, 0.1));
        text(p, QStringLiteral("SCAN"), QRectF(r.x() + w * 0.22, r.y() + w * 0.28, w * 0.56, w * 0.2), main);
        text(p, QStringLiteral("ME"), QRectF(r.x() + w * 0.3, r.y() + w * 0.53, w * 0.4, w * 0.2), accent);
        break;
    }
    case 2: { // a small code framed with a banner underneath
        const QRectF frame = QRectF(r.x() + w * 0.08, r.y() + w * 0.04, w * 0.84, w * 0.92);
        p.setBrush(main);
        p.drawRoundedRect(frame, w * 0.1, w * 0.1);
        const QRectF white(frame.x() + w * 0.08, frame.y() + w * 0.08, frame.width() - w * 0.16, w * 0.56);
        p.setBrush(Qt::white);
        p.drawRoundedRect(white, w * 0.05, w * 0.05);
        qrPattern(p, inset(white, 0.1), main, 11 + number, 15);
        text(p, QStringLiteral("SCAN ME"), QRectF(frame.x() + w * 0.1, r.y() + w * 0.72, frame.width() - w * 0.2, w * 0.15), Qt::white);
        break;
    }
    case 3: { // camera with a caption on a circle
        p.setBrush(diagonal(r, accent.lighter(120), accent.darker(110)));
        p.drawEllipse(inset(r, 0.03));
        glyph(p, "camera", QRectF(r.x() + w * 0.28, r.y() + w * 0.2, w * 0.44, w * 0.36), Qt::white);
        text(p, QStringLiteral("SCAN ME"), QRectF(r.x() + w * 0.18, r.y() + w * 0.62, w * 0.64, w * 0.15), Qt::white);
        break;
    }
    default: { // speech bubble
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(r.x() + w * 0.04, r.y() + w * 0.14, w * 0.92, w * 0.56), w * 0.14, w * 0.14);
        QPainterPath tail;
        tail.moveTo(r.x() + w * 0.36, r.y() + w * 0.68);
        tail.lineTo(r.x() + w * 0.5, r.y() + w * 0.88);
        tail.lineTo(r.x() + w * 0.6, r.y() + w * 0.68);
        tail.closeSubpath();
        bubble = bubble.united(tail);
        p.fillPath(bubble, main);
        text(p, QStringLiteral("SCAN ME!"), QRectF(r.x() + w * 0.12, r.y() + w * 0.32, w * 0.76, w * 0.2), accent);
        break;
    }
    }
}

// --- Larger pictures (single WebP files) -----------------------------------------------

void glossyDisc(QPainter& p, const QRectF& r, const QColor& a, const QColor& b)
{
    const QRectF disc = Draw::inset(r, 0.04);
    QRadialGradient g(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.25), disc.width() * 0.8);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(disc);
    // Highlight across the upper half.
    QLinearGradient shine(disc.topLeft(), QPointF(disc.x(), disc.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QRectF(disc.x() + disc.width() * 0.14, disc.y() + disc.height() * 0.04,
                         disc.width() * 0.72, disc.height() * 0.5));
}

void drawBread(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    QPainterPath loaf;
    loaf.moveTo(r.x() + w * 0.1, r.y() + w * 0.78);
    loaf.lineTo(r.x() + w * 0.1, r.y() + w * 0.5);
    loaf.cubicTo(r.x() + w * 0.1, r.y() + w * 0.18, r.x() + w * 0.9, r.y() + w * 0.18, r.x() + w * 0.9, r.y() + w * 0.5);
    loaf.lineTo(r.x() + w * 0.9, r.y() + w * 0.78);
    loaf.quadTo(r.x() + w * 0.9, r.y() + w * 0.84, r.x() + w * 0.84, r.y() + w * 0.84);
    loaf.lineTo(r.x() + w * 0.16, r.y() + w * 0.84);
    loaf.quadTo(r.x() + w * 0.1, r.y() + w * 0.84, r.x() + w * 0.1, r.y() + w * 0.78);
    Draw::shadow(p, loaf, w * 0.02, 50);
    QLinearGradient crust(r.topLeft() + QPointF(0, w * 0.2), r.topLeft() + QPointF(0, w * 0.85));
    crust.setColorAt(0, QColor(0xe0, 0x9b, 0x4f));
    crust.setColorAt(1, QColor(0x9c, 0x5a, 0x24));
    p.fillPath(loaf, crust);
    // Scores across the top.
    QPen cut(QColor(0xf7, 0xd9, 0xa6), w * 0.035, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cut);
    for (int i = 0; i < 3; ++i) {
        const qreal x = r.x() + w * (0.3 + i * 0.18);
        p.drawLine(QPointF(x - w * 0.05, r.y() + w * 0.44), QPointF(x + w * 0.05, r.y() + w * 0.3));
    }
    p.setPen(Qt::NoPen);
}

void drawKeycap(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QRectF base(r.x() + w * 0.08, r.y() + w * 0.14, w * 0.84, w * 0.76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x1b, 0x1b));
    p.drawRoundedRect(base, w * 0.12, w * 0.12);
    const QRectF top(base.x() + w * 0.06, base.y() + w * 0.03, base.width() - w * 0.12, base.height() - w * 0.16);
    p.setBrush(Draw::vertical(top, QColor(0xf0, 0x50, 0x50), QColor(0xc9, 0x2a, 0x2a)));
    p.drawRoundedRect(top, w * 0.09, w * 0.09);
    Draw::glyph(p, "file-pdf-o", QRectF(top.x() + w * 0.06, top.y() + w * 0.06, w * 0.16, w * 0.2), QColor(255, 255, 255, 200));
    Draw::text(p, QStringLiteral("PDF"), Draw::inset(top, 0.2).translated(0, w * 0.04), Qt::white);
}

void drawSun(QPainter& p, const QPointF& c, qreal radius)
{
    p.setPen(Qt::NoPen);
    QRadialGradient glow(c, radius * 1.6);
    glow.setColorAt(0, QColor(255, 214, 10, 120));
    glow.setColorAt(1, QColor(255, 214, 10, 0));
    p.setBrush(glow);
    p.drawEllipse(c, radius * 1.6, radius * 1.6);
    p.setBrush(QColor(0xff, 0xb7, 0x03));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        QPainterPath ray;
        ray.moveTo(-radius * 0.14, -radius * 1.05);
        ray.lineTo(0, -radius * 1.45);
        ray.lineTo(radius * 0.14, -radius * 1.05);
        ray.closeSubpath();
        p.fillPath(ray, QColor(0xff, 0xb7, 0x03));
        p.restore();
    }
    QRadialGradient disc(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0, QColor(0xff, 0xe0, 0x66));
    disc.setColorAt(1, QColor(0xfb, 0x85, 0x00));
    p.setBrush(disc);
    p.drawEllipse(c, radius, radius);
}

void drawCloud(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom)
{
    const QPainterPath cloud = Draw::fit(Draw::glyph("cloud"), box);
    Draw::shadow(p, cloud, box.width() * 0.03, 40);
    p.fillPath(cloud, Draw::vertical(box, top, bottom));
}

void drawWeather(QPainter& p, const QRectF& r, const QString& kind)
{
    const qreal w = r.width();
    if (kind == QLatin1String("Sonne")) {
        drawSun(p, r.center(), w * 0.26);
    } else if (kind == QLatin1String("Bewoelkt")) {
        drawSun(p, r.topLeft() + QPointF(w * 0.62, w * 0.36), w * 0.19);
        drawCloud(p, QRectF(r.x() + w * 0.06, r.y() + w * 0.36, w * 0.74, w * 0.5), Qt::white, QColor(0xc9, 0xd3, 0xde));
    } else if (kind == QLatin1String("Regen")) {
        drawCloud(p, QRectF(r.x() + w * 0.1, r.y() + w * 0.1, w * 0.8, w * 0.5), QColor(0xad, 0xb5, 0xbd), QColor(0x6c, 0x75, 0x7d));
        QPen drop(QColor(0x1c, 0x7e, 0xd6), w * 0.04, Qt::SolidLine, Qt::RoundCap);
        p.setPen(drop);
        for (int i = 0; i < 5; ++i) {
            const qreal x = r.x() + w * (0.24 + i * 0.13);
            const qreal y = r.y() + w * (0.66 + (i % 2) * 0.08);
            p.drawLine(QPointF(x, y), QPointF(x - w * 0.05, y + w * 0.13));
        }
        p.setPen(Qt::NoPen);
    } else if (kind == QLatin1String("Frost")) {
        glossyDisc(p, r, QColor(0xd0, 0xeb, 0xff), QColor(0x4d, 0xab, 0xf7));
        Draw::glyph(p, "snowflake-o", Draw::inset(r, 0.2), Qt::white);
    }
}

void drawTea(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    glossyDisc(p, r, QColor(0xb2, 0xf2, 0xbb), QColor(0x2b, 0x8a, 0x3e));
    Draw::glyph(p, "coffee", QRectF(r.x() + w * 0.2, r.y() + w * 0.3, w * 0.56, w * 0.46), Qt::white);
    // Tea bag string and tag hanging over the rim.
    p.setPen(QPen(QColor(0xff, 0xf9, 0xdb), w * 0.015));
    p.drawLine(QPointF(r.x() + w * 0.42, r.y() + w * 0.4), QPointF(r.x() + w * 0.3, r.y() + w * 0.56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd4, 0x3b));
    p.drawRect(QRectF(r.x() + w * 0.24, r.y() + w * 0.55, w * 0.1, w * 0.1));
    Draw::glyph(p, "leaf", QRectF(r.x() + w * 0.58, r.y() + w * 0.14, w * 0.2, w * 0.2), QColor(0xff, 0xf9, 0xdb));
}

void drawLinkTile(QPainter& p, const QRectF& r, int variant)
{
    const qreal w = r.width();
    const QRectF tile = Draw::inset(r, 0.06);
    p.setPen(Qt::NoPen);
    switch (variant) {
    case 2: // flat tile
        p.setBrush(Draw::diagonal(tile, QColor(0x4d, 0xab, 0xf7), QColor(0x1c, 0x5f, 0xc9)));
        p.drawRoundedRect(tile, w * 0.2, w * 0.2);
        Draw::glyph(p, "link", Draw::inset(r, 0.24), Qt::white);
        break;
    case 3: { // neon link on a dark disc
        p.setBrush(QColor(0x14, 0x16, 0x2b));
        p.drawEllipse(tile);
        const QPainterPath link = Draw::fit(Draw::glyph("link"), Draw::inset(r, 0.24));
        for (int i = 4; i >= 1; --i)
            p.strokePath(link, QPen(QColor(0x22, 0xd3, 0xee, 30), w * 0.025 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(link, QColor(0xa5, 0xf3, 0xfc));
        break;
    }
    case 4: { // glossy purple disc
        glossyDisc(p, r, QColor(0xd0, 0xbf, 0xff), QColor(0x59, 0x30, 0xc9));
        const QPainterPath link = Draw::fit(Draw::glyph("link"), Draw::inset(r, 0.24));
        Draw::shadow(p, link, w * 0.02, 70);
        p.fillPath(link, Qt::white);
        break;
    }
    default: { // globe with a link badge
        glossyDisc(p, r, QColor(0x96, 0xf2, 0xd7), QColor(0x0c, 0x8a, 0x7a));
        Draw::glyph(p, "globe", Draw::inset(r, 0.2), QColor(255, 255, 255, 235));
        Draw::badge(p, Draw::inset(r, 0.04), "link", QColor(0xf0, 0x8c, 0x00));
        break;
    }
    }
}

// Illustrated "scan me" pictures: a phone scanning a code, in eleven colour moods.
void drawScanMeIllustrated(QPainter& p, const QRectF& r, int number)
{
    struct Mood { QRgb a, b, accent; };
    const Mood moods[] = {
        {0xff7048e8, 0xff2f6fde, 0xfffcc419}, {0xffff6b6b, 0xfff06595, 0xffffffff},
        {0xff12b886, 0xff0c8599, 0xffffe066}, {0xff1d3d8f, 0xff14162b, 0xff22d3ee},
        {0xfff08c00, 0xffe8590c, 0xffffffff}, {0xff845ef7, 0xffd6336c, 0xffffd43b},
        {0xff343a40, 0xff111111, 0xff69db7c}, {0xff4dabf7, 0xff1c7ed6, 0xffffffff},
        {0xff94d82d, 0xff2b8a3e, 0xff1f2933}, {0xffe64980, 0xff862e9c, 0xff99e9f2},
        {0xff495057, 0xff1f2933, 0xffff922b},
    };
    const Mood& m = moods[(number - 11) % 11];
    const qreal w = r.width();
    const QRectF tile = Draw::inset(r, 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(tile, QColor::fromRgba(m.a), QColor::fromRgba(m.b)));
    if (number % 2)
        p.drawRoundedRect(tile, w * 0.2, w * 0.2);
    else
        p.drawEllipse(tile);
    // Soft light in the upper left.
    QRadialGradient light(tile.topLeft() + QPointF(w * 0.25, w * 0.2), w * 0.6);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    if (number % 2)
        p.drawRoundedRect(tile, w * 0.2, w * 0.2);
    else
        p.drawEllipse(tile);
    // Phone with a code on its screen.
    const QRectF phone(r.x() + w * 0.34, r.y() + w * 0.14, w * 0.32, w * 0.5);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawRoundedRect(phone, w * 0.05, w * 0.05);
    const QRectF screen = phone.adjusted(w * 0.025, w * 0.05, -w * 0.025, -w * 0.05);
    p.setBrush(Qt::white);
    p.drawRect(screen);
    Draw::qrPattern(p, Draw::inset(screen, 0.08), QColor(0x11, 0x11, 0x11), 100 + number, 13);
    // Scan line.
    p.setBrush(QColor::fromRgba(m.accent));
    p.drawRect(QRectF(phone.x() - w * 0.05, screen.center().y() - w * 0.008, phone.width() + w * 0.1, w * 0.016));
    const QColor accent = QColor::fromRgba(m.accent);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.22, w * 0.26), w * 0.06), accent);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.78, w * 0.34), w * 0.045), accent);
    Draw::text(p, QStringLiteral("SCAN ME"), QRectF(r.x() + w * 0.18, r.y() + w * 0.7, w * 0.64, w * 0.14), accent);
}

void drawHeart(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QPainterPath heart = Draw::fit(Draw::glyph("heart"), Draw::inset(r, 0.08));
    Draw::shadow(p, heart, w * 0.02, 50);
    QRadialGradient g(r.center() - QPointF(w * 0.15, w * 0.2), w * 0.7);
    g.setColorAt(0, QColor(0xff, 0x8f, 0xa3));
    g.setColorAt(0.55, QColor(0xe6, 0x31, 0x5a));
    g.setColorAt(1, QColor(0xa6, 0x1e, 0x4d));
    p.fillPath(heart, g);
    // Shine on the upper left lobe.
    p.save();
    p.setClipPath(heart);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(r.x() + w * 0.18, r.y() + w * 0.2, w * 0.22, w * 0.14));
    p.restore();
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.8, w * 0.2), w * 0.07), QColor(0xff, 0xd4, 0x3b));
}

} // namespace

void addLogoRecipes(Recipes& recipes)
{
    const QSize small(64, 64);
    for (const BadgeRow& row : kBadges)
        recipes.insert(QString::fromLatin1(row.name), {small, [row](QPainter& p, const QRectF& r) { drawBadge(p, r, row); }});
    recipes.insert(QStringLiteral("VLNR_Icon_LGBTQ"), {small, drawRainbow});
    recipes.insert(QStringLiteral("VLNR_Icon_Kaffee2"), {small, drawCoffeeSquare});
    for (int n = 1; n <= 10; ++n)
        recipes.insert(QStringLiteral("VLNR_Icon_ScanMe%1").arg(n),
                       {small, [n](QPainter& p, const QRectF& r) { drawScanMe(p, r, n); }});

    const QSize large(192, 192);
    recipes.insert(QStringLiteral("VLNR_Icon_Brot_3x"), {large, drawBread});
    recipes.insert(QStringLiteral("VLNR_Icon_Link2_3x"), {large, [](QPainter& p, const QRectF& r) { drawLinkTile(p, r, 2); }});
    recipes.insert(QStringLiteral("VLNR_Icon_PDFTASTE_3x"), {large, drawKeycap});
    recipes.insert(QStringLiteral("VLNR_Icon_Tee_3x"), {large, drawTea});
    for (const char* kind : {"Bewoelkt", "Frost", "Regen", "Sonne"}) {
        const QString k = QString::fromLatin1(kind);
        recipes.insert(QStringLiteral("VLNR_Icon_%1_3x").arg(k), {large, [k](QPainter& p, const QRectF& r) { drawWeather(p, r, k); }});
    }

    const QSize ai(256, 256);
    for (int v = 3; v <= 5; ++v)
        recipes.insert(QStringLiteral("VLNR_Icon_Link%1_ai").arg(v), {ai, [v](QPainter& p, const QRectF& r) { drawLinkTile(p, r, v); }});
    for (int n = 11; n <= 21; ++n)
        recipes.insert(QStringLiteral("VLNR_Icon_ScanMe%1_ai").arg(n),
                       {ai, [n](QPainter& p, const QRectF& r) { drawScanMeIllustrated(p, r, n); }});
    recipes.insert(QStringLiteral("herz_intro_2_ai"), {ai, drawHeart});
}
