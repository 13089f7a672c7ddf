// Backgrounds of the canvas designer: 56 pictures in fourteen styles, seven free
// pictures, seven single colours, and a 30 x 30 thumbnail of each.
#include "Draw.h"
#include "Recipes.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Paints the designer's backgrounds from code and registers each one, with its thumbnail, as a
// recipe under a name. A picture's number selects its style, its palette and the seed of its own
// random generator, so no picture depends on which others were drawn before it. Most styles paint
// shapes through the painter, while marble and wood compute each pixel from layered noise into an
// image first. The styles place their shapes from (0, 0) to the width and height of the rectangle,
// so they expect it to start at the origin. Thumbnails are made by running the full-size recipe
// and shrinking the result.
const QSize kFull(960, 640);
const QSize kPlain(480, 320);
const QSize kThumb(30, 30);

// The three colours have no fixed role: each style decides which is ground, middle or accent, so
// changing one entry shifts several quite different pictures.
struct Palette { QRgb a, b, c; };
const Palette kPalettes[] = {
    {0xffff7e5f, 0xfffeb47b, 0xff6a3093}, // sunset
    {0xff2193b0, 0xff6dd5ed, 0xff0b3d91}, // ocean
    {0xff134e5e, 0xff71b280, 0xffd4fc79}, // forest
    {0xff8e2de2, 0xff4a00e0, 0xffff6a88}, // berry
    {0xffffecd2, 0xfffcb69f, 0xffff8a80}, // peach
    {0xff0f2027, 0xff2c5364, 0xff66a6ff}, // night
    {0xff43e97b, 0xff38f9d7, 0xff0ba360}, // mint
    {0xfff093fb, 0xfff5576c, 0xffffd1ff}, // candy
    {0xfff7971e, 0xffffd200, 0xff8a4b08}, // gold
    {0xffe0eafc, 0xff6a85b6, 0xffcfdef3}, // ice
    {0xfff12711, 0xfff5af19, 0xff7a0e0e}, // fire
    {0xffa18cd1, 0xfffbc2eb, 0xff5b4b8a}, // lavender
};

QColor col(QRgb c) { return QColor::fromRgba(c); }

// Smooth value noise in [0, 1] and its fractal sum.
double hashNoise(int x, int y, unsigned seed)
{
    // Unsigned arithmetic wraps around on overflow, which the mixing depends on; it also gives
    // negative coordinates a defined result. The final division maps the 32-bit range onto 0 to 1,
    // both ends included.
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

double valueNoise(double x, double y, unsigned seed)
{
    // Rounding down instead of toward zero keeps the fractions fx and fy in 0 to 1 for negative
    // coordinates too: -0.25 lies in cell -1 at 0.75.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // The smoothing curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    // A fraction of 0.25 becomes 0.15625, while 0.5 stays 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(xi, yi, seed), b = hashNoise(xi + 1, yi, seed);
    const double c = hashNoise(xi, yi + 1, seed), d = hashNoise(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, unsigned seed, int octaves = 5)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the finer layers are not shrunken copies of the coarse
        // one.
        sum += amp * valueNoise(x, y, seed + unsigned(i) * 31u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed weights brings the result back to 0 to 1 for whatever number of
    // octaves; five of them sum to 0.96875. At least one octave is needed, or this becomes 0 / 0.
    return sum / norm;
}

QRgb lerp(QRgb a, QRgb b, double t)
{
    // Callers may pass a t outside 0 to 1; without the clamp a channel could leave 0 to 255 and
    // spill into its neighbour. The result is always opaque, whatever alpha a and b have.
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// --- styles ------------------------------------------------------------------------------

void gradientBokeh(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::diagonal(r, col(c.a), col(c.c)));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 38; ++i) {
        const QPointF centre(rng.bounded(r.width()), rng.bounded(r.height()));
        const qreal radius = 15 + rng.bounded(90.0);
        QRadialGradient g(centre, radius);
        QColor light = Draw::mix(col(c.b), Qt::white, 0.4);
        light.setAlpha(40 + rng.bounded(70));
        g.setColorAt(0, light);
        // The disc holds half of its alpha as far as 80% of the radius and loses the rest in the
        // last fifth, which gives a soft but recognisable rim.
        g.setColorAt(0.8, QColor(light.red(), light.green(), light.blue(), light.alpha() / 2));
        g.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    }
}

void waves(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::vertical(r, Draw::mix(col(c.b), Qt::white, 0.5), col(c.b)));
    p.setPen(Qt::NoPen);
    const int layers = 6;
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / (layers - 1);
        // Base lines run from 30% to 90% of the height, 192 to 576 on a 640 high picture. Drawing
        // them from top to bottom lets each wave cover the lower part of the one before.
        const qreal base = r.height() * (0.3 + 0.12 * i);
        const qreal amp = 18 + rng.bounded(30.0);
        const qreal freq = 0.004 + rng.bounded(0.006);
        const qreal phase = rng.bounded(6.28);
        QPainterPath wave;
        wave.moveTo(0, r.height());
        // The width should be a multiple of the step of 8, as 960 is, so that the last point falls
        // on the right edge; otherwise the wave would slope down to the corner from short of it.
        for (int x = 0; x <= r.width(); x += 8)
            wave.lineTo(x, base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.7 + phase));
        wave.lineTo(r.width(), r.height());
        wave.closeSubpath();
        p.fillPath(wave, Draw::mix(col(c.a), col(c.c), t));
    }
}

void lowPoly(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    const int cols = 12, rows = 8;
    const qreal cw = r.width() / cols, ch = r.height() / rows;
    QPointF pts[rows + 1][cols + 1];
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= cols; ++x) {
            // Points move by at most 0.4 of a cell, so neighbours on the grid cannot swap places.
            // Points on a border do not move across it, which keeps the mesh covering the whole
            // picture up to its edges.
            const qreal jx = (x == 0 || x == cols) ? 0 : (rng.bounded(1.0) - 0.5) * cw * 0.8;
            const qreal jy = (y == 0 || y == rows) ? 0 : (rng.bounded(1.0) - 0.5) * ch * 0.8;
            pts[y][x] = QPointF(x * cw + jx, y * ch + jy);
        }
    p.setPen(Qt::NoPen);
    auto shade = [&](const QPointF& a, const QPointF& b, const QPointF& d) {
        const QPointF m = (a + b + d) / 3;
        // The triangle's centre gives a position from 0 at the top left to 1 at the bottom right.
        // The first half blends a to b and the second b to c, so 0.75 is halfway between b and c.
        const double t = (m.x() / r.width() + m.y() / r.height()) / 2;
        QColor fill = t < 0.5 ? Draw::mix(col(c.a), col(c.b), t * 2) : Draw::mix(col(c.b), col(c.c), t * 2 - 1);
        // The factor runs from 90 to 114, and values under 100 darken, so equal neighbours still
        // differ as facets.
        fill = fill.lighter(90 + rng.bounded(25));
        QPolygonF tri;
        tri << a << b << d;
        p.setBrush(fill);
        // Outlining in the fill colour closes the hairline gaps that antialiasing leaves between
        // triangles sharing an edge.
        p.setPen(QPen(fill, 0.8));
        p.drawPolygon(tri);
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // The diagonal changes direction from cell to cell like a chessboard, so the splits do
            // not line up into long parallel lines.
            if ((x + y) % 2) {
                shade(pts[y][x], pts[y][x + 1], pts[y + 1][x]);
                shade(pts[y][x + 1], pts[y + 1][x + 1], pts[y + 1][x]);
            } else {
                shade(pts[y][x], pts[y][x + 1], pts[y + 1][x + 1]);
                shade(pts[y][x], pts[y + 1][x + 1], pts[y + 1][x]);
            }
        }
}

// Returns a closed silhouette reaching down to the bottom edge, its top a random walk around base.
// One step changes the height by at most half the roughness, and the clamp limits the drift to
// three times it: with 26, steps up to 13 within a band of 78 either way.
QPainterPath ridge(const QRectF& r, qreal base, qreal roughness, QRandomGenerator& rng)
{
    QPainterPath path;
    path.moveTo(0, r.height());
    qreal y = base;
    // The walk runs 20 pixels past the right edge, so the closing side of the shape falls outside
    // the picture.
    for (int x = 0; x <= r.width() + 20; x += 20) {
        y += (rng.bounded(1.0) - 0.5) * roughness;
        y = std::clamp(y, base - roughness * 3, base + roughness * 3);
        path.lineTo(x, y);
    }
    path.lineTo(r.width() + 20, r.height());
    path.closeSubpath();
    return path;
}

void landscape(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::vertical(r, col(c.c), col(c.a)));
    const QPointF sun(r.width() * (0.25 + rng.bounded(0.5)), r.height() * 0.38);
    QRadialGradient glow(sun, r.height() * 0.4);
    glow.setColorAt(0, QColor(255, 250, 220, 200));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, r.height() * 0.4, r.height() * 0.4);
    p.setBrush(QColor(255, 248, 225));
    p.drawEllipse(sun, r.height() * 0.07, r.height() * 0.07);
    const QColor far = Draw::mix(col(c.b), col(c.c), 0.3);
    const QColor nearColour = Draw::mix(col(c.c), Qt::black, 0.55);
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        // Four ridges go from far to near, each painted over the last. Their bases sink from 48%
        // to 84% of the height while the roughness falls from 26 to 14.
        p.fillPath(ridge(r, r.height() * (0.48 + 0.12 * i), 26 - i * 4, rng), Draw::mix(far, nearColour, t));
    }
}

void nightSky(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::vertical(r, QColor(0x0b, 0x10, 0x26), Draw::mix(col(c.c), QColor(0x0b, 0x10, 0x26), 0.4)));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const qreal s = 0.6 + rng.bounded(1.8);
        p.setBrush(QColor(255, 255, 255, 90 + rng.bounded(165)));
        // Stars stay in the upper three quarters, since the ridge painted last hides the ground
        // below.
        p.drawEllipse(QPointF(rng.bounded(r.width()), rng.bounded(r.height() * 0.75)), s, s);
    }
    const QPointF moon(r.width() * 0.75, r.height() * 0.22);
    QRadialGradient halo(moon, 120);
    halo.setColorAt(0, QColor(255, 255, 230, 90));
    halo.setColorAt(1, QColor(255, 255, 230, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 120, 120);
    QPainterPath disc, bite;
    disc.addEllipse(moon, 46, 46);
    bite.addEllipse(moon + QPointF(20, -12), 40, 40);
    // The second circle is smaller but shifted up and to the right by about 23 pixels, so it
    // breaks through the rim of the disc and leaves a crescent open on that side.
    p.fillPath(disc.subtracted(bite), QColor(0xff, 0xf3, 0xbf));
    p.fillPath(ridge(r, r.height() * 0.82, 14, rng), QColor(0x05, 0x08, 0x14));
}

void marble(QImage& img, const Palette& c, unsigned seed)
{
    const QRgb light = lerp(c.b, 0xffffffff, 0.75), vein = c.c, mid = lerp(c.a, 0xffffffff, 0.5);
    for (int y = 0; y < img.height(); ++y) {
        // Writing whole QRgb values needs an image with 32 bits per pixel; drawPicture supplies
        // Format_RGB32.
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double n = fbm(x / 180.0, y / 180.0, seed);
            // A slanted sine ramp, bent by up to 9 radians of noise, touches zero along wandering
            // lines, and those lines become the veins.
            const double v = std::abs(std::sin((x * 0.006 + y * 0.004) * 3.14159 + n * 9.0));
            // The fourth root lifts all but the smallest values toward 1, so the vein colour stays
            // a thin line: 0.0625 already becomes 0.5.
            const double veins = std::pow(v, 0.25);
            // The share of the light colour runs from 0.25 to 0.85, so even the middle of a vein
            // is softened.
            line[x] = lerp(lerp(vein, mid, veins), light, std::clamp(n * 1.2 - 0.1, 0.0, 1.0) * 0.6 + 0.25);
        }
    }
}

void stripes(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::diagonal(r, col(c.a), col(c.b)));
    // The turned coordinate system must be undone at the end, as the caller goes on using the same
    // painter.
    p.save();
    p.translate(r.center());
    p.rotate(-30 - rng.bounded(30));
    // The full diagonal in each direction from the centre is long enough to cover the corners at
    // whatever angle was drawn.
    const qreal span = std::hypot(r.width(), r.height());
    const qreal width = 40 + rng.bounded(40.0);
    QColor band = col(c.c);
    band.setAlpha(70);
    p.setPen(Qt::NoPen);
    // Bands start every 2.2 widths, leaving gaps of 1.2 widths: a 40 wide band is followed by 48
    // of plain ground.
    for (qreal x = -span; x < span; x += width * 2.2)
        p.fillRect(QRectF(x, -span, width, span * 2), band);
    p.restore();
}

void halftone(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, col(c.a));
    p.setPen(Qt::NoPen);
    const qreal step = 24;
    const QPointF focus(rng.bounded(r.width()), rng.bounded(r.height()));
    const qreal far = std::hypot(r.width(), r.height());
    for (qreal y = step / 2; y < r.height(); y += step)
        for (qreal x = step / 2 + (int(y / step) % 2) * step / 2; x < r.width(); x += step) {
            const double t = std::hypot(x - focus.x(), y - focus.y()) / far;
            // Dots shrink from 11.52 at the focus to 4.6 at half the diagonal. Beyond about 0.83
            // of it the formula turns negative, so the test below drops those dots along with the
            // ones too small to see.
            const qreal radius = step * 0.48 * (1 - t * 1.2);
            if (radius <= 0.5)
                continue;
            p.setBrush(Draw::mix(col(c.c), col(c.b), t));
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
}

void rings(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    const QPointF centre(rng.bounded(r.width()), rng.bounded(r.height()));
    const qreal far = std::hypot(r.width(), r.height());
    p.setPen(Qt::NoPen);
    int i = 0;
    // The discs go from large to small, so each leaves only a 38 pixel ring of the previous one
    // showing. The first is wider than the picture's diagonal and covers it from any centre
    // inside, which is why no ground is filled.
    for (qreal radius = far * 1.1; radius > 10; radius -= 38, ++i) {
        const double t = radius / (far * 1.1);
        p.setBrush(i % 2 ? Draw::mix(col(c.a), col(c.b), t) : Draw::mix(col(c.b), col(c.c), 1 - t).lighter(110));
        p.drawEllipse(centre, radius, radius);
    }
}

void honeycomb(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::mix(col(c.a), Qt::black, 0.5));
    const qreal s = 38;
    // Spacing for hexagons standing on a point: columns are about 65.8 apart and rows 57, with
    // every other row shifted by half a column.
    const qreal w = std::sqrt(3.0) * s, h = 1.5 * s;
    // Rows and columns start at -1 and run past the far edges, so cut-off cells fill the border.
    // Row -1 has a remainder of -1, which also counts as true and shifts it like the other odd
    // rows.
    for (int row = -1; row * h < r.height() + s; ++row)
        for (int k = -1; k * w < r.width() + w; ++k) {
            const QPointF centre(k * w + (row % 2 ? w / 2 : 0), row * h);
            QPolygonF hex;
            for (int i = 0; i < 6; ++i) {
                const double a = (60.0 * i - 30) * 3.14159 / 180;
                // Corners are pulled in by 2.5, so about 4.3 pixels of the dark ground show
                // between cells.
                hex << centre + QPointF(std::cos(a), std::sin(a)) * (s - 2.5);
            }
            const double t = (centre.x() / r.width() + centre.y() / r.height()) / 2;
            // Cells centred outside the picture give a position below 0 or above 1, hence the
            // clamp.
            QColor fill = Draw::mix(col(c.a), col(c.c), std::clamp(t, 0.0, 1.0));
            fill = fill.lighter(85 + rng.bounded(35));
            p.setBrush(fill);
            p.setPen(Qt::NoPen);
            p.drawPolygon(hex);
        }
}

void aurora(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::vertical(r, QColor(0x07, 0x0b, 0x1e), QColor(0x0d, 0x1b, 0x2a)));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor(255, 255, 255, 60 + rng.bounded(120)));
        const qreal s = 0.5 + rng.bounded(1.3);
        p.drawEllipse(QPointF(rng.bounded(r.width()), rng.bounded(r.height())), s, s);
    }
    const QColor colours[] = {col(c.a), col(c.b), col(c.c)};
    for (int band = 0; band < 3; ++band) {
        const qreal base = r.height() * (0.3 + 0.15 * band);
        const qreal phase = rng.bounded(6.28);
        // A curtain is built from columns 3 pixels apart, each with its own gradient so that it
        // can follow the wave. They are 3.5 wide so that no gaps open between them.
        for (int x = 0; x < r.width(); x += 3) {
            const qreal y = base + 60 * std::sin(x * 0.005 + phase) + 25 * std::sin(x * 0.013 + phase * 2);
            const qreal height = 120 + 60 * std::sin(x * 0.009 + phase);
            QLinearGradient g(QPointF(x, y - height), QPointF(x, y));
            QColor top = colours[band], bottom = colours[band];
            top.setAlpha(0);
            bottom.setAlpha(110);
            g.setColorAt(0, top);
            // The light is strongest near the foot of the column and fades out over the last 15%,
            // giving the curtain a soft lower edge.
            g.setColorAt(0.85, bottom);
            g.setColorAt(1, QColor(bottom.red(), bottom.green(), bottom.blue(), 0));
            p.fillRect(QRectF(x, y - height, 3.5, height), g);
        }
    }
    p.fillPath(ridge(r, r.height() * 0.86, 10, rng), QColor(0x03, 0x05, 0x0c));
}

void wood(QImage& img, const Palette& c, unsigned seed)
{
    // Oak, walnut, birch and cherry, tinted a little toward the palette.
    const QRgb woods[4][2] = {{0xff5a3a22, 0xffc89b6d}, {0xff3b2414, 0xff8a5a3b},
                              {0xffa07c55, 0xffecd9b8}, {0xff6b2f1d, 0xffc4704a}};
    const QRgb dark = lerp(woods[seed % 4][0], c.c, 0.1), light = lerp(woods[seed % 4][1], c.b, 0.1);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The noise is stretched far more across than down, 420 pixels against 90, so the
            // grain runs mainly sideways.
            const double n = fbm(x / 420.0, y / 90.0, seed, 4);
            const double grain = std::sin(y / 7.0 + n * 22.0);
            const double fine = valueNoise(x / 2.5, y / 30.0, seed + 9);
            // Grain and fine fibres together stay within 0.1 to 0.9, so neither pure end colour is
            // reached.
            line[x] = lerp(dark, light, 0.5 + 0.3 * grain + 0.2 * (fine - 0.5));
        }
    }
    // Board seams.
    for (int y = 0; y < img.height(); ++y)
        if (y % 160 < 2)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, lerp(dark, 0xff000000, 0.4));
}

void beach(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::vertical(r, QColor(0x8e, 0xc5, 0xfc), QColor(0xe0, 0xf2, 0xff)));
    const qreal horizon = r.height() * 0.45;
    // The sea ends at 80% of the height, just below the lowest point of the shoreline curve at
    // about 79%, so no strip of sky shows between water and sand.
    const QRectF sea(0, horizon, r.width(), r.height() * 0.35);
    p.fillRect(sea, Draw::vertical(sea, Draw::mix(col(c.c), QColor(0x0b, 0x4f, 0x8a), 0.6), QColor(0x4f, 0xc3, 0xc9)));
    QPen crest(QColor(255, 255, 255, 120), 2);
    p.setPen(crest);
    for (int i = 0; i < 40; ++i) {
        // Crests keep 10 pixels away from the horizon and from the lower end of the sea. Those
        // that fall on the beach are hidden by the sand painted afterwards.
        const qreal y = horizon + 10 + rng.bounded(sea.height() - 20);
        const qreal x = rng.bounded(r.width());
        p.drawLine(QPointF(x, y), QPointF(x + 20 + rng.bounded(60.0), y));
    }
    p.setPen(Qt::NoPen);
    QPainterPath sand;
    sand.moveTo(0, r.height() * 0.78);
    sand.cubicTo(r.width() * 0.3, r.height() * 0.74, r.width() * 0.6, r.height() * 0.84, r.width(), r.height() * 0.76);
    sand.lineTo(r.width(), r.height());
    sand.lineTo(0, r.height());
    sand.closeSubpath();
    p.fillPath(sand, Draw::vertical(QRectF(0, r.height() * 0.74, 1, r.height() * 0.26), QColor(0xf4, 0xe1, 0xb5), Draw::mix(QColor(0xe2, 0xc0, 0x87), col(c.a), 0.15)));
    const QPointF sun(r.width() * (0.15 + rng.bounded(0.7)), r.height() * 0.15);
    p.setBrush(QColor(255, 250, 220, 230));
    p.drawEllipse(sun, 34, 34);
}

void confetti(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::mix(col(c.b), Qt::white, 0.82));
    const QColor colours[] = {col(c.a), col(c.b), col(c.c), QColor(0xff, 0xd4, 0x3b)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // Each piece is drawn around its own origin; without save and restore the shifts and turns
        // would add up from piece to piece.
        p.save();
        p.translate(rng.bounded(r.width()), rng.bounded(r.height()));
        p.rotate(rng.bounded(360));
        p.setBrush(colours[rng.bounded(4)]);
        if (rng.bounded(3) == 0)
            p.drawEllipse(QPointF(0, 0), 10, 10);
        else
            p.drawRoundedRect(QRectF(-18, -7, 36, 14), 3, 3);
        p.restore();
    }
}

// --- free pictures ------------------------------------------------------------------------

void fluid(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, col(c.a));
    p.setPen(Qt::NoPen);
    const QColor colours[] = {col(c.b), col(c.c), Draw::mix(col(c.a), Qt::white, 0.4)};
    // Large translucent blobs take the three colours in turn, and their overlaps do the blending,
    // so the order of drawing affects the result.
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(rng.bounded(r.width()), rng.bounded(r.height()));
        const qreal radius = 150 + rng.bounded(260.0);
        QRadialGradient g(centre, radius);
        QColor k = colours[i % 3];
        k.setAlpha(170);
        g.setColorAt(0, k);
        g.setColorAt(1, QColor(k.red(), k.green(), k.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    }
}

void paperCut(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, Draw::mix(col(c.a), Qt::white, 0.6));
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        const qreal base = r.height() * (0.15 + 0.15 * i);
        QPainterPath layer;
        layer.moveTo(0, r.height());
        const qreal phase = rng.bounded(6.28);
        for (int x = 0; x <= r.width(); x += 10)
            layer.lineTo(x, base + 40 * std::sin(x * 0.008 + phase) + 20 * std::sin(x * 0.019 + phase));
        layer.lineTo(r.width(), r.height());
        layer.closeSubpath();
        // The shadow has to come before its own layer, which then covers the inner part and leaves
        // the rest lying on the sheets behind.
        Draw::shadow(p, layer, 6, 45);
        p.fillPath(layer, Draw::mix(Draw::mix(col(c.a), Qt::white, 0.4), col(c.c), t));
    }
}

void memphis(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, QColor(0xfd, 0xf6, 0xe3));
    const QColor colours[] = {col(c.a), col(c.b), col(c.c), QColor(0x1f, 0x29, 0x33)};
    for (int i = 0; i < 55; ++i) {
        const QColor k = colours[rng.bounded(4)];
        p.save();
        p.translate(rng.bounded(r.width()), rng.bounded(r.height()));
        p.rotate(rng.bounded(360));
        // Each shape sets both pen and brush itself, as restore() discards what the previous one
        // chose.
        switch (rng.bounded(4)) {
        case 0:
            p.setPen(Qt::NoPen);
            p.setBrush(k);
            p.drawEllipse(QPointF(0, 0), 26, 26);
            break;
        case 1: {
            p.setPen(Qt::NoPen);
            p.setBrush(k);
            QPolygonF tri;
            tri << QPointF(0, -34) << QPointF(30, 22) << QPointF(-30, 22);
            p.drawPolygon(tri);
            break;
        }
        case 2: {
            p.setPen(QPen(k, 8, Qt::SolidLine, Qt::RoundCap));
            QPainterPath zig;
            zig.moveTo(-54, 0);
            // Six strokes of 18 pixels lead from -54 to 54, alternating between -18 and 0, so the
            // zigzag is centred for the rotation.
            for (int z = 0; z < 6; ++z)
                zig.lineTo(-54 + (z + 1) * 18, (z % 2) ? 0 : -18);
            p.setBrush(Qt::NoBrush);
            p.drawPath(zig);
            break;
        }
        default:
            p.setPen(QPen(k, 8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 28, 28);
            break;
        }
        p.restore();
    }
}

void sunburst(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    const QPointF centre(r.width() * 0.5, r.height() * (0.4 + rng.bounded(0.3)));
    p.fillRect(r, col(c.a));
    p.setPen(Qt::NoPen);
    const qreal far = std::hypot(r.width(), r.height());
    // The circle is cut into 24 sectors of 15 degrees and every second one is painted, giving
    // twelve rays with the ground between them.
    for (int i = 0; i < 24; i += 2) {
        QPainterPath ray;
        ray.moveTo(centre);
        const double a0 = i * 15 * 3.14159 / 180, a1 = (i + 1) * 15 * 3.14159 / 180;
        ray.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * far);
        ray.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * far);
        ray.closeSubpath();
        p.fillPath(ray, col(c.b));
    }
    QRadialGradient glow(centre, far * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, far * 0.6, far * 0.6);
}

void retroGrid(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    // The parameter is there only to match the Style signature; this picture varies by palette
    // alone.
    Q_UNUSED(rng);
    const qreal horizon = r.height() * 0.55;
    p.fillRect(QRectF(0, 0, r.width(), horizon), Draw::vertical(QRectF(0, 0, 1, horizon), QColor(0x14, 0x0a, 0x33), col(c.a)));
    p.fillRect(QRectF(0, horizon, r.width(), r.height() - horizon), QColor(0x0d, 0x05, 0x22));
    // Striped sun.
    const QPointF sun(r.width() / 2, horizon - 10);
    QPainterPath disc;
    disc.addEllipse(sun, 150, 150);
    QPainterPath cut;
    // Six slits climb from just above the sun's centre, growing from 4 to 11.5 pixels thick. At
    // 320 wide they cross the whole 300 pixel disc.
    for (int i = 0; i < 6; ++i)
        cut.addRect(QRectF(sun.x() - 160, sun.y() - 10 - i * 22, 320, 4 + i * 1.5));
    // The sun's centre lies 10 pixels above the horizon, so its lower part has to be cut away to
    // make it appear to set behind the edge.
    QPainterPath below;
    below.addRect(QRectF(0, horizon, r.width(), r.height()));
    p.fillPath(disc.subtracted(cut).subtracted(below), Draw::vertical(QRectF(0, sun.y() - 150, 1, 150), col(c.b), col(c.c)));
    QPen line(col(c.c), 2);
    p.setPen(line);
    for (int i = -20; i <= 20; ++i)
        p.drawLine(QPointF(r.width() / 2 + i * 30, horizon), QPointF(r.width() / 2 + i * 160, r.height()));
    for (int i = 1; i < 12; ++i) {
        // The power crowds the lines toward the horizon: with 288 pixels of floor the first lies
        // about 4 below it, and the eleventh exactly on the bottom edge.
        const qreal y = horizon + (r.height() - horizon) * std::pow(i / 11.0, 1.8);
        p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    }
}

void watercolour(QPainter& p, const QRectF& r, const Palette& c, QRandomGenerator& rng)
{
    p.fillRect(r, QColor(0xfb, 0xfa, 0xf6));
    const QColor colours[] = {col(c.a), col(c.b), col(c.c)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        QColor k = colours[i % 3];
        // Each blob is almost transparent, so the colour builds up only where several overlap.
        k.setAlpha(28);
        p.setBrush(k);
        const QPointF centre(rng.bounded(r.width()), rng.bounded(r.height()));
        QPainterPath blob;
        const int n = 14;
        for (int j = 0; j <= n; ++j) {
            const double a = j * 2 * 3.14159 / n;
            const qreal radius = 80 + rng.bounded(120.0);
            const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * radius;
            if (j == 0)
                blob.moveTo(pt);
            else
                blob.lineTo(pt);
        }
        blob.closeSubpath();
        p.drawPath(blob);
    }
}

using Style = void (*)(QPainter&, const QRectF&, const Palette&, QRandomGenerator&);

void drawPicture(QPainter& p, const QRectF& r, int number)
{
    // Numbers start at 1, and 0 would give a negative index. Picture 20, for example, is style 5
    // in round 1.
    const int style = (number - 1) % 14;
    const int round = (number - 1) / 14;
    // Steps of 7 through twelve palettes give the four rounds of one style four different
    // palettes. Picture 20 gets 5 * 5 + 7 = 32, which is entry 8.
    const Palette& palette = kPalettes[(style * 5 + round * 7) % std::size(kPalettes)];
    QRandomGenerator rng(1000u + unsigned(number));
    const unsigned seed = 77u + unsigned(number);
    // These two styles work on pixels and have null entries in the table below, so they must
    // return before the call through it.
    if (style == 5 || style == 11) {
        QImage img(r.size().toSize(), QImage::Format_RGB32);
        if (style == 5)
            marble(img, palette, seed);
        else
            wood(img, palette, seed);
        p.drawImage(r, img);
        return;
    }
    static const Style styles[14] = {gradientBokeh, waves, lowPoly, landscape, nightSky, nullptr, stripes,
                                     halftone, rings, honeycomb, aurora, nullptr, beach, confetti};
    styles[style](p, r, palette, rng);
}

void drawFree(QPainter& p, const QRectF& r, int number)
{
    // The first style also serves as the seventh; the number still gives it another palette and
    // seed, so the two pictures differ.
    static const Style styles[7] = {fluid, paperCut, memphis, sunburst, retroGrid, watercolour, fluid};
    const Palette& palette = kPalettes[(number * 5 + 3) % std::size(kPalettes)];
    QRandomGenerator rng(5000u + unsigned(number));
    styles[number - 1](p, r, palette, rng);
}

const QRgb kPlainColours[7] = {0xffffffff, 0xffeef1f4, 0xfffff6e0, 0xffdcebff,
                               0xffdff5e8, 0xfffde2e4, 0xff1d2b53};

} // namespace

// Adds 140 recipes: a full picture and a thumbnail for each of 56 numbered, seven free and seven
// plain backgrounds. The names are the lookup keys, so their uneven spelling matters: lw1 pairs
// with lw01_klein, lw_free1 with lw_free1_klein, and lw_einf1 with lw_einf1_kl.
void addBackgroundRecipes(Recipes& recipes)
{
    // The thumbnails keep this pointer and look up their picture only when drawn, so the
    // collection must still exist at the same place by then.
    Recipes* all = &recipes;
    // A thumbnail is the middle square of its full-size picture, scaled down.
    auto thumbnail = [all](const QString& fullName) {
        return Recipe{kThumb, [all, fullName](QPainter& p, const QRectF& r) {
                          // One cache serves all thumbnails made here and lasts until the program
                          // ends. A picture is rendered at full size once, and replacing its
                          // recipe afterwards does not change the thumbnail.
                          static QHash<QString, QImage> rendered;
                          if (!rendered.contains(fullName)) {
                              const Recipe& full = all->value(fullName);
                              QImage img(full.size, QImage::Format_ARGB32_Premultiplied);
                              // A new QImage holds undefined pixels, so it needs a ground before
                              // anything translucent is painted.
                              img.fill(Qt::white);
                              QPainter fp(&img);
                              fp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                              full.draw(fp, QRectF(QPointF(0, 0), QSizeF(full.size)));
                              // Painting has to be finished before the image is copied into the
                              // cache.
                              fp.end();
                              rendered.insert(fullName, img);
                          }
                          const QImage& img = rendered[fullName];
                          const int side = std::min(img.width(), img.height());
                          // For a 960 x 640 picture this takes the 640 x 640 square starting at x
                          // = 160.
                          const QImage square = img.copy((img.width() - side) / 2, (img.height() - side) / 2, side, side);
                          // The size is counted in device pixels: a tile 30 wide on a painter
                          // scaled by 2 needs 60. Scaling straight to that size keeps the painter
                          // from enlarging a 30 pixel image.
                          const int pixels = qRound(r.width() * p.deviceTransform().m11());
                          const QImage small = square.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                          p.setPen(Qt::NoPen);
                          p.drawImage(r, small);
                      }};
    };

    for (int n = 1; n <= 56; ++n) {
        const QString full = QStringLiteral("lw%1").arg(n);
        // The number is captured by value because the recipe is drawn long after the loop variable
        // is gone.
        recipes.insert(full, {kFull, [n](QPainter& p, const QRectF& r) { drawPicture(p, r, n); }});
        recipes.insert(QStringLiteral("lw%1_klein").arg(n, 2, 10, QLatin1Char('0')), thumbnail(full));
    }
    for (int n = 1; n <= 7; ++n) {
        const QString free = QStringLiteral("lw_free%1").arg(n);
        recipes.insert(free, {kFull, [n](QPainter& p, const QRectF& r) { drawFree(p, r, n); }});
        recipes.insert(QStringLiteral("lw_free%1_klein").arg(n), thumbnail(free));

        const QString plain = QStringLiteral("lw_einf%1").arg(n);
        const QColor colour = QColor::fromRgba(kPlainColours[n - 1]);
        recipes.insert(plain, {kPlain, [colour](QPainter& p, const QRectF& r) { p.fillRect(r, colour); }});
        // The plain thumbnails get a thin frame so that white still reads as a tile.
        recipes.insert(QStringLiteral("lw_einf%1_kl").arg(n), {kThumb, [colour](QPainter& p, const QRectF& r) {
                           p.fillRect(r, colour);
                           p.setPen(QPen(QColor(0, 0, 0, 40), 1));
                           p.setBrush(Qt::NoBrush);
                           // The half pixel inset centres the 1 pixel line on the outermost
                           // pixels, so the frame stays sharp and is not cut off at the edge.
                           p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
                       }});
    }
}
