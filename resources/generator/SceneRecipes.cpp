// Dialog header pictures, window illustrations, the updater's pictures, the checker's
// pictures and the two language flags.
#include "Draw.h"
#include "Recipes.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// A rounded gradient tile with a white glyph and an optional badge: the dialog headers
// and the prompt builder's buttons.
void tile(QPainter& p, const QRectF& r, QRgb from, QRgb to, const char* glyph,
          const char* badge = nullptr, QRgb badgeColour = 0)
{
    const qreal w = r.width();
    const QRectF t = Draw::inset(r, 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(t, QColor::fromRgba(from), QColor::fromRgba(to)));
    p.drawRoundedRect(t, w * 0.2, w * 0.2);
    QRadialGradient light(t.topLeft() + QPointF(w * 0.2, w * 0.15), w * 0.7);
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawRoundedRect(t, w * 0.2, w * 0.2);
    const QPainterPath g = Draw::fit(Draw::glyph(glyph), badge ? QRectF(r.x() + w * 0.18, r.y() + w * 0.18, w * 0.5, w * 0.5)
                                                               : Draw::inset(r, 0.22));
    Draw::shadow(p, g, w * 0.02, 50);
    p.fillPath(g, Qt::white);
    if (badge)
        Draw::badge(p, Draw::inset(r, 0.12), badge, QColor::fromRgba(badgeColour), QColor(255, 255, 255, 0));
}

// A full picture for the about, web tools and PDF windows: a gradient with soft circles,
// a large glyph and a smaller one beside it.
void scene(QPainter& p, const QRectF& r, QRgb from, QRgb to, const char* big, const char* small,
           QRgb smallColour, unsigned seed)
{
    const qreal w = r.width();
    p.fillRect(r, Draw::diagonal(r, QColor::fromRgba(from), QColor::fromRgba(to)));
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(r.x() + rng.bounded(r.width()), r.y() + rng.bounded(r.height()));
        const qreal radius = w * (0.05 + rng.bounded(0.18));
        QRadialGradient g(c, radius);
        g.setColorAt(0, QColor(255, 255, 255, 55));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
    const QPainterPath main = Draw::fit(Draw::glyph(big), QRectF(r.x() + w * 0.18, r.y() + w * 0.2, w * 0.56, w * 0.56));
    Draw::shadow(p, main, w * 0.02, 70);
    p.fillPath(main, Qt::white);
    if (small) {
        const QRectF disc(r.x() + w * 0.6, r.y() + w * 0.58, w * 0.3, w * 0.3);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(disc.translated(w * 0.01, w * 0.015));
        p.setBrush(QColor::fromRgba(smallColour));
        p.drawEllipse(disc);
        Draw::glyph(p, small, Draw::inset(disc, 0.22), Qt::white);
    }
    const QColor star(255, 255, 255, 200);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.16, w * 0.16), w * 0.045), star);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.84, w * 0.24), w * 0.035), star);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.2, w * 0.84), w * 0.03), star);
}

// The updater's round pictures: a glossy disc with a large glyph.
void disc(QPainter& p, const QRectF& r, QRgb from, QRgb to, const char* glyph, bool sparkles)
{
    const qreal w = r.width();
    const QRectF d = Draw::inset(r, 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(d.translated(0, w * 0.015));
    QRadialGradient g(d.center() - QPointF(w * 0.15, w * 0.18), w * 0.7);
    g.setColorAt(0, QColor::fromRgba(from));
    g.setColorAt(1, QColor::fromRgba(to));
    p.setBrush(g);
    p.drawEllipse(d);
    const QPainterPath main = Draw::fit(Draw::glyph(glyph), Draw::inset(r, 0.25));
    Draw::shadow(p, main, w * 0.015, 60);
    p.fillPath(main, Qt::white);
    if (sparkles) {
        p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.8, w * 0.18), w * 0.07), QColor(0xff, 0xd4, 0x3b));
        p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.14, w * 0.3), w * 0.045), QColor(0xff, 0xd4, 0x3b));
    }
}

void drawGerman(QPainter& p, const QRectF& r)
{
    const qreal h = r.height() / 3;
    p.fillRect(QRectF(r.x(), r.y(), r.width(), h + 0.5), QColor(0, 0, 0));
    p.fillRect(QRectF(r.x(), r.y() + h, r.width(), h + 0.5), QColor(0xdd, 0x00, 0x00));
    p.fillRect(QRectF(r.x(), r.y() + 2 * h, r.width(), h), QColor(0xff, 0xce, 0x00));
}

void drawEnglish(QPainter& p, const QRectF& r)
{
    const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
    p.save();
    p.setClipRect(r);
    // Drawn on the flag's own 60 x 30 grid, stretched to the picture.
    p.translate(r.topLeft());
    p.scale(r.width() / 60.0, r.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), blue);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    // The red diagonals are counterchanged: each arm's stripe lies off the centre line,
    // turned the same way round the centre.
    const QPointF centre(30, 15);
    const QPointF corners[] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
    for (const QPointF& corner : corners) {
        const QPointF d = (corner - centre) / std::hypot(corner.x() - centre.x(), corner.y() - centre.y());
        const QPointF offset(d.y(), -d.x());
        p.save();
        p.setClipRect(QRectF(std::min(corner.x(), centre.x()), std::min(corner.y(), centre.y()), 30, 15), Qt::IntersectClip);
        p.setPen(QPen(red, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + offset - d * 5, corner + offset + d * 5);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
    p.restore();
}

void drawCheck(QPainter& p, const QRectF& r, bool ok)
{
    const QRectF d = Draw::inset(r, 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(ok ? Draw::diagonal(d, QColor(0x51, 0xcf, 0x66), QColor(0x2b, 0x8a, 0x3e))
                  : Draw::diagonal(d, QColor(0xff, 0x6b, 0x6b), QColor(0xc9, 0x2a, 0x2a)));
    p.drawEllipse(d);
    Draw::glyph(p, ok ? "check" : "times", Draw::inset(r, ok ? 0.24 : 0.27), Qt::white);
}

// The checker's empty drop zone: a dashed frame with a code and a drop arrow.
void drawDropZone(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    p.fillRect(r, QColor(0xf4, 0xf6, 0xf9));
    QPen dash(QColor(0x9a, 0xa5, 0xb1), w * 0.012, Qt::DashLine, Qt::RoundCap);
    dash.setDashPattern({4, 3});
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Draw::inset(r, 0.06), w * 0.06, w * 0.06);
    p.setPen(Qt::NoPen);
    Draw::glyph(p, "qrcode", QRectF(r.x() + w * 0.3, r.y() + w * 0.36, w * 0.4, w * 0.4), QColor(0xc3, 0xcb, 0xd5));
    Draw::glyph(p, "arrow-down", QRectF(r.x() + w * 0.42, r.y() + w * 0.12, w * 0.16, w * 0.2), QColor(0x2f, 0x6f, 0xde));
    p.setBrush(QColor(0x2f, 0x6f, 0xde));
    p.drawRoundedRect(QRectF(r.x() + w * 0.3, r.y() + w * 0.8, w * 0.4, w * 0.025), w * 0.01, w * 0.01);
}

// A new code: a code on a white card with a green plus badge.
void drawNewCode(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QRectF card(r.x() + w * 0.06, r.y() + w * 0.06, w * 0.76, w * 0.76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(card.translated(w * 0.01, w * 0.02), w * 0.08, w * 0.08);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, w * 0.08, w * 0.08);
    Draw::qrPattern(p, Draw::inset(card, 0.1), QColor(0x1f, 0x29, 0x33), 7, 21);
    const QRectF d(r.x() + w * 0.6, r.y() + w * 0.6, w * 0.36, w * 0.36);
    p.setBrush(Qt::white);
    p.drawEllipse(d.adjusted(-w * 0.02, -w * 0.02, w * 0.02, w * 0.02));
    p.setBrush(Draw::diagonal(d, QColor(0x51, 0xcf, 0x66), QColor(0x2b, 0x8a, 0x3e)));
    p.drawEllipse(d);
    Draw::glyph(p, "plus", Draw::inset(d, 0.25), Qt::white);
}

// The program's own logo: a code mark on a blue tile with the program name and a 7.
void drawProgramLogo(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QRectF t = Draw::inset(r, 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(t, QColor(0x3b, 0x82, 0xf6), QColor(0x1d, 0x3d, 0x8f)));
    p.drawRoundedRect(t, w * 0.18, w * 0.18);
    const QRectF card(r.x() + w * 0.22, r.y() + w * 0.14, w * 0.56, w * 0.56);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, w * 0.05, w * 0.05);
    Draw::qrPattern(p, Draw::inset(card, 0.08), QColor(0x1d, 0x3d, 0x8f), 77, 21);
    Draw::text(p, QStringLiteral("Veltrano"), QRectF(r.x() + w * 0.14, r.y() + w * 0.75, w * 0.56, w * 0.13), Qt::white);
    const QRectF seven(r.x() + w * 0.72, r.y() + w * 0.72, w * 0.18, w * 0.18);
    p.setBrush(QColor(0xf5, 0xa8, 0x00));
    p.drawEllipse(seven);
    Draw::text(p, QStringLiteral("7"), Draw::inset(seven, 0.24), Qt::white);
}

} // namespace

// The program's own icon for the window, the task bar and the desktop menu: the logo's tile
// and code card without the lettering, which no icon size could show. Small sizes get a
// coarser pattern so its modules stay whole pixels.
void drawProgramIcon(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QRectF t = Draw::inset(r, w < 24 ? 0.0 : 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(t, QColor(0x3b, 0x82, 0xf6), QColor(0x1d, 0x3d, 0x8f)));
    p.drawRoundedRect(t, w * 0.18, w * 0.18);
    const QRectF card = Draw::inset(r, 0.16);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, w * 0.06, w * 0.06);
    Draw::qrPattern(p, Draw::inset(card, 0.1), QColor(0x1d, 0x3d, 0x8f), 77, w < 48 ? 17 : 21);
}

namespace {

// The prompt builder's picture: a chat bubble with a magic wand and sparkles.
void drawPromptDialog(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const QRectF t = Draw::inset(r, 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(Draw::diagonal(t, QColor(0x84, 0x5e, 0xf7), QColor(0xd6, 0x33, 0x6c)));
    p.drawRoundedRect(t, w * 0.12, w * 0.12);
    const QPainterPath bubble = Draw::fit(Draw::glyph("comment"), QRectF(r.x() + w * 0.12, r.y() + w * 0.16, w * 0.62, w * 0.56));
    Draw::shadow(p, bubble, w * 0.015, 60);
    p.fillPath(bubble, Qt::white);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x84, 0x5e, 0xf7));
        p.drawEllipse(QPointF(r.x() + w * (0.29 + i * 0.14), r.y() + w * 0.42), w * 0.04, w * 0.04);
    }
    Draw::glyph(p, "magic", QRectF(r.x() + w * 0.56, r.y() + w * 0.56, w * 0.34, w * 0.34), QColor(0xff, 0xd4, 0x3b));
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.82, w * 0.2), w * 0.07), Qt::white);
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.18, w * 0.82), w * 0.05), Qt::white);
}

} // namespace

void addSceneRecipes(Recipes& recipes)
{
    auto add = [&recipes](const char* name, QSize size, std::function<void(QPainter&, const QRectF&)> draw) {
        recipes.insert(QString::fromLatin1(name), {size, std::move(draw)});
    };
    const QSize header(70, 70);
    add("linkliste_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff4dabf7, 0xff1c5fc9, "list-ul", "link", 0xfff08c00); });
    add("werbetxt_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xffffa94d, 0xffe8590c, "bullhorn"); });
    add("encoder_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff9775fa, 0xff5f3dc4, "link", "percent", 0xff12b886); });
    add("shorter_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff38d9a9, 0xff0c8599, "link", "scissors", 0xfff08c00); });
    add("rate_so_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xffffd43b, 0xfff08c00, "star"); });
    add("prompt_ki", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff845ef7, 0xffd6336c, "magic"); });
    add("webtools_header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff69db7c, 0xff2b8a3e, "globe", "wrench", 0xff1d3d8f); });
    add("PDFupload_Header", header, [](QPainter& p, const QRectF& r) { tile(p, r, 0xffff8787, 0xffc92a2a, "file-pdf-o", "cloud-upload", 0xff1c7ed6); });

    const QSize button(48, 48);
    add("prompt1_ai", button, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff4dabf7, 0xff1c5fc9, "qrcode", "star", 0xfff5a800); });
    add("prompt2_ai", button, [](QPainter& p, const QRectF& r) { tile(p, r, 0xffffa94d, 0xffe8590c, "font"); });
    add("prompt3_ai", button, [](QPainter& p, const QRectF& r) { tile(p, r, 0xff38d9a9, 0xff0c8599, "paint-brush"); });

    const QSize card(230, 230);
    add("KI_nutzung", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xff845ef7, 0xff1d3d8f, "microchip", "magic", 0xfff08c00, 1); });
    add("About_Lizenzen", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xff38d9a9, 0xff0b7285, "certificate", "balance-scale", 0xff1d3d8f, 2); });
    add("About_Sound", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xffff8787, 0xff862e9c, "headphones", "music", 0xff1c7ed6, 3); });
    add("webtools_ai", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xff69db7c, 0xff0b7285, "globe", "wrench", 0xfff08c00, 4); });
    add("webtools_pdf_ai", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xffff8787, 0xffa61e4d, "file-pdf-o", "cloud", 0xff1c7ed6, 5); });
    add("webtools_pdf_upload_ai", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xff74c0fc, 0xff1864ab, "file-pdf-o", "cloud-upload", 0xffe03131, 6); });
    add("webtools_pdf_komp_ai", card, [](QPainter& p, const QRectF& r) { scene(p, r, 0xffffc078, 0xffd9480f, "file-pdf-o", "compress", 0xff2b8a3e, 7); });
    add("pg_dialog_ai", QSize(200, 200), drawPromptDialog);
    add("QR_Neu", QSize(150, 150), drawNewCode);
    add("vlnr7_logo_b", card, drawProgramLogo);

    // Updater: "you are up to date" and "an update is waiting", five of each.
    const QSize upToDate(240, 240), waiting(180, 180);
    add("update_daumen_hoch", upToDate, [](QPainter& p, const QRectF& r) { disc(p, r, 0xff8ce99a, 0xff2b8a3e, "thumbs-up", true); });
    add("update0_2", upToDate, [](QPainter& p, const QRectF& r) { disc(p, r, 0xff96f2d7, 0xff0c8599, "check", false); });
    add("update0_3", upToDate, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffffe066, 0xfff08c00, "smile-o", true); });
    add("update0_4", upToDate, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffffd8a8, 0xffe8590c, "trophy", true); });
    add("update0_5", upToDate, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffa5d8ff, 0xff1c7ed6, "shield", false); });
    add("update_vorhanden", waiting, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffa5d8ff, 0xff1c5fc9, "download", true); });
    add("update_vorhanden_2", waiting, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffffc9c9, 0xffc92a2a, "gift", true); });
    add("update_vorhanden_3", waiting, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffd0bfff, 0xff5f3dc4, "rocket", true); });
    add("update_vorhanden_4", waiting, [](QPainter& p, const QRectF& r) { disc(p, r, 0xffffe066, 0xffe67700, "bell", false); });
    add("update_vorhanden_5", waiting, [](QPainter& p, const QRectF& r) { disc(p, r, 0xff96f2d7, 0xff087f5b, "arrow-circle-up", false); });

    add("qrdropper", QSize(200, 200), drawDropZone);
    add("CheckOK", QSize(55, 55), [](QPainter& p, const QRectF& r) { drawCheck(p, r, true); });
    add("CheckFehler", QSize(55, 55), [](QPainter& p, const QRectF& r) { drawCheck(p, r, false); });
    add("german", QSize(100, 59), drawGerman);
    add("english", QSize(100, 59), drawEnglish);
}
