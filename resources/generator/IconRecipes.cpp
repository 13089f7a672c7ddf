// Menu, toolbar and button icons: glyphs of the icon font in flat colours, some with a
// small round badge or a label that names a file type.
#include "Draw.h"
#include "Recipes.h"

namespace {

// Selects the branch in drawIcon() and with it how a row's glyph field is read: as an id in the
// icon font, or as literal text. The switch there has no default, so a new style without its own
// case would draw nothing.
enum class Style {
    Glyph,     // the glyph alone
    Badge,     // the glyph with a small round badge holding a second glyph
    FileLabel, // a sheet of paper with a coloured label naming the file type
    Tile,      // white letters on a coloured rounded square
    Letters,   // coloured letters alone
    Frame,     // the glyph inside a rounded square outline
    Inner,     // a white glyph inside the main glyph
};

// One table line, filled by position. Rows may stop after colour because the later fields have
// defaults, but a row that sets size must also spell out extra and extraColour, as the 32 and 48
// pixel rows do with nullptr and 0.
struct IconRow {
    const char* name;
    Style style;
    const char* glyph; // glyph id, or the letters of Tile/Letters/FileLabel
    // Laid out as 0xAARRGGBB and read with its alpha, so the leading ff is needed: 0x2f6fde alone
    // would be fully transparent.
    QRgb colour;
    // Required for Badge and Inner, since drawIcon() passes it straight on as a glyph id; the
    // other styles don't read it.
    const char* extra = nullptr; // badge or inner glyph
    // Read by Badge alone. Inner paints its second glyph white, which is why the ShieldCode row
    // can leave 0 here.
    QRgb extraColour = 0;
    // Side of the square icon in pixels.
    int size = 16;
};

constexpr QRgb Blue = 0xff2f6fde, Green = 0xff2e9e5b, Orange = 0xfff08c00, Red = 0xffe03131,
               Purple = 0xff7048e8, Teal = 0xff0c9aa5, Grey = 0xff4a5563, Pink = 0xffd6336c,
               Yellow = 0xfff5a800, Brown = 0xff8d6e63, Dark = 0xff1f2933, Navy = 0xff1d3d8f;

// The first field becomes the recipe's key in addIconRecipes(). Glyph ids must exist in the table
// loaded by Draw::init(), because a wrong one is not noticed here: it ends the process when that
// icon is drawn.
const IconRow kIcons[] = {
    // File, export and editor menus
    {"FileSpark", Style::Badge, "file-o", Grey, "star", Yellow},
    {"FolderOpen", Style::Glyph, "folder-open", Yellow},
    {"DeviceFloppy", Style::Glyph, "floppy-o", Blue},
    {"Number6Small", Style::Tile, "6", Grey},
    {"image2x", Style::Glyph, "picture-o", Teal},
    {"FileTypeJpg", Style::FileLabel, "JPG", Orange},
    {"FileTypePNG", Style::FileLabel, "PNG", Blue},
    {"File", Style::Glyph, "file-o", Grey},
    {"FileTypeBmp", Style::FileLabel, "BMP", Purple},
    {"GIF", Style::Tile, "GIF", Pink},
    {"Hdr", Style::Tile, "HDR", Orange},
    {"FileTypeSVG", Style::FileLabel, "SVG", Green},
    {"filecode", Style::Glyph, "file-code-o", Teal},
    {"Markdown", Style::Glyph, "markdown", Dark},
    {"FileTypeDocx", Style::FileLabel, "DOC", Navy},
    {"FileTypePDF", Style::Glyph, "file-pdf-o", Red},
    {"AdjustmentsCog", Style::Badge, "sliders", Grey, "cog", Blue},
    {"print2x", Style::Glyph, "print", Grey},
    {"clouddownload2x", Style::Glyph, "cloud-download", Blue},
    {"DoorExit", Style::Glyph, "sign-out", Red},
    {"FileTypeXml", Style::FileLabel, "XML", Teal},
    {"FilterSearch", Style::Badge, "filter", Grey, "search", Blue},
    // Content templates
    {"Abc", Style::Letters, "Abc", Dark},
    {"Link", Style::Glyph, "link", Blue},
    {"BrandTwitter", Style::Glyph, "twitter", 0xff1d9bf0},
    {"UserSquareRounded", Style::Frame, "user", Blue},
    {"Wifi2", Style::Glyph, "wifi", Blue},
    {"CalendarCheck", Style::Glyph, "calendar-check-o", Green},
    {"Map", Style::Glyph, "map-o", Teal},
    {"MapPinCheck", Style::Badge, "map-marker", Red, "check", Green},
    {"Navigation", Style::Glyph, "location-arrow", Blue},
    {"BrandPaypal", Style::Glyph, "paypal", 0xff003087},
    {"BuildingBank", Style::Glyph, "university", Navy},
    {"Barcode", Style::Glyph, "barcode", Dark},
    {"ShieldCode", Style::Inner, "shield", Blue, "code", 0},
    {"gpt_pdf_tool", Style::Badge, "file-pdf-o", Red, "wrench", Grey},
    {"gpt_webtools", Style::Badge, "globe", Blue, "wrench", Orange},
    {"code2x", Style::Glyph, "code", Purple},
    // Settings and help menus
    {"cog2x", Style::Glyph, "cog", Grey},
    {"Rocket", Style::Glyph, "rocket", 0xffe8590c},
    {"info2x", Style::Glyph, "info-circle", Blue},
    {"Beta", Style::Tile, "\u03b2", Purple},
    {"star2x", Style::Glyph, "star", Yellow},
    {"gpt_video_ai", Style::Glyph, "youtube-play", Red},
    {"News", Style::Glyph, "newspaper-o", Grey},
    {"BrandFacebook", Style::Glyph, "facebook-official", 0xff1877f2},
    {"heart2x", Style::Glyph, "heart", Red},
    // Toolbar
    {"reload_pic", Style::Glyph, "refresh", Green},
    {"Qrcode", Style::Glyph, "qrcode", Dark},
    {"qrdropper1", Style::Badge, "qrcode", Dark, "eyedropper", Blue},
    {"gpt_werkzeug", Style::Glyph, "wrench", Grey},
    {"globe2x", Style::Glyph, "globe", Blue},
    {"chat2x", Style::Glyph, "comments", Teal},
    // Tools and actions
    {"gpt_linkkurz", Style::Badge, "link", Blue, "scissors", Orange},
    {"gpt_linkliste", Style::Badge, "list-ul", Grey, "link", Blue},
    {"gpt_werbetext", Style::Glyph, "bullhorn", Orange},
    {"gpt_urlencoder", Style::Badge, "link", Blue, "percent", Purple},
    {"gpt_promptgenerator", Style::Badge, "terminal", Dark, "magic", Purple},
    {"gpt_pdfliste", Style::Badge, "file-pdf-o", Red, "cloud", Blue},
    {"gpt_matrix2textcolor", Style::Badge, "qrcode", Dark, "font", Orange},
    {"CloudSearch", Style::Badge, "cloud", Blue, "search", Dark},
    {"gpt_pdf_upload", Style::Badge, "file-pdf-o", Red, "upload", Blue},
    {"gpt_pdf_komp", Style::Badge, "file-pdf-o", Red, "compress", Green},
    // Shared actions
    {"questionmark2x", Style::Glyph, "question-circle", Blue},
    {"externallink2x", Style::Glyph, "external-link", Blue},
    {"ClipboardCheck", Style::Badge, "clipboard", Brown, "check", Green},
    {"clipboard2x", Style::Glyph, "clipboard", Brown},
    {"Copy", Style::Glyph, "clone", Grey},
    {"Edit", Style::Glyph, "pencil", Orange},
    {"ClearAll", Style::Glyph, "eraser", Pink},
    {"trash2x", Style::Glyph, "trash", Red},
    {"chevrontop2x", Style::Glyph, "chevron-up", Grey},
    {"chevronbottom2x", Style::Glyph, "chevron-down", Grey},
    {"chevronright2x", Style::Glyph, "chevron-right", Grey},
    {"chevronleft2x", Style::Glyph, "chevron-left", Grey},
    {"wtLinkMinus", Style::Badge, "link", Blue, "minus", Red},
    {"wtDownload", Style::Glyph, "download", Green},
    {"wtRocket", Style::Glyph, "rocket", Purple},
    {"FileCode2x", Style::Glyph, "file-code-o", Teal, nullptr, 0, 32},
    {"FileTypeHtml2x", Style::Glyph, "html5", 0xffe34f26, nullptr, 0, 32},
    {"FileTypeSVG3x", Style::FileLabel, "SVG", Green, nullptr, 0, 48},
    {"Markdown3x", Style::Glyph, "markdown", Dark, nullptr, 0, 48},
    // Canvas designer: rotate buttons sit on a dark blue button face
    {"gpt_turn_right", Style::Glyph, "repeat", 0xfff1f5fb},
    {"gpt_turn_left", Style::Glyph, "undo", 0xfff1f5fb},
};

// Sizes and offsets are fractions of r, so one branch serves 16, 32 and 48 pixel icons alike.
// Later calls paint over earlier ones, so the order within a branch matters.
void drawIcon(QPainter& p, const QRectF& r, const IconRow& row)
{
    using namespace Draw;
    const QColor colour = QColor::fromRgba(row.colour);
    // Without this the rounded rectangles below would also be outlined with whatever pen the
    // painter holds.
    p.setPen(Qt::NoPen);
    switch (row.style) {
    case Style::Glyph:
        glyph(p, row.glyph, inset(r, 0.05), colour);
        break;
    case Style::Badge:
        // The main glyph keeps to the upper left 84% while the badge circle starts at 44% of the
        // width, so the two overlap. The badge is drawn second, and its default white ring
        // separates them.
        glyph(p, row.glyph, QRectF(r.x(), r.y(), r.width() * 0.84, r.height() * 0.84), colour);
        badge(p, r, row.extra, QColor::fromRgba(row.extraColour));
        break;
    case Style::FileLabel: {
        // The sheet is the same for each file type; row.glyph holds the label's letters, not an
        // id.
        glyph(p, "file-o", inset(r, 0.03), QColor(0x5f, 0x6b, 0x7a));
        // The band spans the full width from 47% to 83% of the height: in a 48-pixel icon it
        // starts at 22.56 and is 17.28 high.
        const QRectF label(r.x(), r.y() + r.height() * 0.47, r.width(), r.height() * 0.36);
        p.setBrush(colour);
        p.drawRoundedRect(label, r.width() * 0.08, r.width() * 0.08);
        // The margins leave 84% of the width and 64% of the band's height; fit() then keeps the
        // letters' proportions, so whichever side is tighter sets their size.
        text(p, QString::fromUtf8(row.glyph), label.adjusted(r.width() * 0.08, label.height() * 0.18,
                                                            -r.width() * 0.08, -label.height() * 0.18),
             Qt::white);
        break;
    }
    case Style::Tile: {
        const QRectF tile = inset(r, 0.04);
        // The tile runs from a lighter shade at the top left to the row's colour at the bottom
        // right.
        p.setBrush(diagonal(tile, colour.lighter(125), colour));
        p.drawRoundedRect(tile, r.width() * 0.2, r.width() * 0.2);
        // Decoding as UTF-8 matters for the beta sign, which takes two bytes but must become a
        // single character, both to show correctly and to count as one below.
        const QString letters = QString::fromUtf8(row.glyph);
        // A single character would grow too large under the margin used for words, so it gets a
        // wider one: 0.24 leaves 52% of the tile, 0.14 leaves 72%.
        text(p, letters, inset(tile, letters.size() > 1 ? 0.14 : 0.24), Qt::white);
        break;
    }
    case Style::Letters:
        text(p, QString::fromUtf8(row.glyph), inset(r, 0.04), colour);
        break;
    case Style::Frame: {
        // A stroke is centred on its path, so insetting by the full pen width keeps it inside r:
        // at 16 pixels w is 1.6 and the outer edge lies 0.8 from the border.
        const qreal w = r.width() * 0.1;
        p.setPen(QPen(colour, w));
        // Clears any fill left on the painter, so that only the outline is drawn.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(w, w, -w, -w), r.width() * 0.22, r.width() * 0.22);
        p.setPen(Qt::NoPen);
        glyph(p, row.glyph, inset(r, 0.27), colour);
        break;
    }
    case Style::Inner: {
        glyph(p, row.glyph, inset(r, 0.04), colour);
        // The box covers 30% to 70% across and 28% to 64% down, which puts the white glyph
        // slightly above the middle of the main one.
        const QRectF inner(r.x() + r.width() * 0.3, r.y() + r.height() * 0.28, r.width() * 0.4,
                           r.height() * 0.36);
        glyph(p, row.extra, inner, Qt::white);
        break;
    }
    }
}

// Instagram's mark is a gradient rather than a flat colour.
void drawInstagram(QPainter& p, const QRectF& r)
{
    // The gradient is laid out over r, not over the glyph, and runs from the bottom left corner to
    // the top right.
    QLinearGradient g(r.bottomLeft(), r.topRight());
    g.setColorAt(0, QColor(0xfe, 0xda, 0x75));
    g.setColorAt(0.35, QColor(0xfa, 0x7e, 0x1e));
    g.setColorAt(0.6, QColor(0xd6, 0x29, 0x76));
    g.setColorAt(1, QColor(0x4f, 0x5b, 0xd5));
    Draw::glyph(p, "instagram", Draw::inset(r, 0.05), g);
}

void drawSparkles(QPainter& p, const QRectF& r)
{
    // Both axes are measured by the width, so r is expected to be square. The big star then spans
    // 2% to 82% across and 16% to 96% down, with the smaller ones to its right, above and below.
    const qreal w = r.width();
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.42, w * 0.56), w * 0.4), QColor(0xf5, 0xa8, 0x00));
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.78, w * 0.24), w * 0.2), QColor(0x70, 0x48, 0xe8));
    p.fillPath(Draw::sparkle(r.topLeft() + QPointF(w * 0.8, w * 0.8), w * 0.14), QColor(0xd6, 0x33, 0x6c));
}

// Random colours: four differently coloured tiles.
void drawRandomColours(QPainter& p, const QRectF& r)
{
    const QColor colours[] = {QColor(0xe0, 0x31, 0x31), QColor(0x2f, 0x6f, 0xde),
                              QColor(0x2e, 0x9e, 0x5b), QColor(0xf5, 0xa8, 0x00)};
    // Two tiles and the gap fill the width exactly, 0.45 + 0.1 + 0.45; at 16 pixels that is 7.2,
    // 1.6 and 7.2.
    const qreal h = r.width() * 0.45, gap = r.width() * 0.1;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // i % 2 gives the column and i / 2 the row, so i = 2 lands at the left of the second row.
        p.drawRoundedRect(QRectF(r.x() + (i % 2) * (h + gap), r.y() + (i / 2) * (h + gap), h, h),
                          h * 0.25, h * 0.25);
    }
}

// Paints a rounded tile blending a into b, from left to right or from corner to corner. Passing
// the same colour twice gives a flat tile, as gpt_unifarbe does. The brush stays set on the
// painter afterwards.
void gradientTile(QPainter& p, const QRectF& r, const QColor& a, const QColor& b, bool horizontal)
{
    const QRectF tile = Draw::inset(r, 0.06);
    QLinearGradient g(tile.topLeft(), horizontal ? tile.topRight() : tile.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, r.width() * 0.18, r.width() * 0.18);
}

void drawSwitchVertical(QPainter& p, const QRectF& r)
{
    const QColor c(0x2f, 0x6f, 0xde);
    // The arrows stand side by side, from 10% to 48% and from 52% to 90% of the width, which
    // leaves a 4% gap in the middle.
    Draw::glyph(p, "long-arrow-up", QRectF(r.x() + r.width() * 0.1, r.y(), r.width() * 0.38, r.height()), c);
    Draw::glyph(p, "long-arrow-down", QRectF(r.x() + r.width() * 0.52, r.y(), r.width() * 0.38, r.height()), c);
}

} // namespace

// Pairs each icon name with its size and a callable that paints it. The glyph lookups happen
// inside the callables, so Draw::init() must have filled its table before one of them runs.
void addIconRecipes(Recipes& recipes)
{
    // Each lambda keeps its own copy of the row, not a reference to the loop variable; the strings
    // inside it are literals and outlive the copy.
    for (const IconRow& row : kIcons)
        recipes.insert(QString::fromLatin1(row.name),
                       {QSize(row.size, row.size), [row](QPainter& p, const QRectF& r) { drawIcon(p, r, row); }});
    // Shared by the icons below, which need more than one table row can describe and so have their
    // own drawing code.
    const QSize s(16, 16);
    recipes.insert(QStringLiteral("BrandInstagram"), {s, drawInstagram});
    recipes.insert(QStringLiteral("Sparkles"), {s, drawSparkles});
    recipes.insert(QStringLiteral("gpt_randomicon"), {s, drawRandomColours});
    recipes.insert(QStringLiteral("gpt_farbverlauf"), {s, [](QPainter& p, const QRectF& r) {
                       gradientTile(p, r, QColor(0x2f, 0x6f, 0xde), QColor(0xf0, 0x65, 0x95), true);
                   }});
    recipes.insert(QStringLiteral("gpt_randomgradienticon"), {s, [](QPainter& p, const QRectF& r) {
                       gradientTile(p, r, QColor(0x12, 0xb8, 0x86), QColor(0x70, 0x48, 0xe8), false);
                       // Drawn after the tile so that it lies on top, at the lower right.
                       Draw::badge(p, r, "random", QColor(0xf0, 0x8c, 0x00));
                   }});
    recipes.insert(QStringLiteral("gpt_unifarbe"), {s, [](QPainter& p, const QRectF& r) {
                       gradientTile(p, r, QColor(0x2f, 0x6f, 0xde), QColor(0x2f, 0x6f, 0xde), true);
                       Draw::glyph(p, "tint", Draw::inset(r, 0.28), Qt::white);
                   }});
    recipes.insert(QStringLiteral("SwitchVertical"), {s, drawSwitchVertical});
}
