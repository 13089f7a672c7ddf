// The canvas designer's arithmetic and readers without a window: margin and centring, the
// fill painter's colours, quarter turns, proportional fitting, random colour pairs, the
// online catalogue and the decoding of outside pictures.
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

#include "canvas/BackgroundPicture.h"
#include "canvas/Composition.h"
#include "canvas/OnlineCatalogue.h"
#include "support/TestMain.h"

namespace {

// Encodes in memory, so the decoding tests need no picture files of their own. A format Qt cannot
// write leaves the returned array empty.
QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(picture);
    return bytes;
}

// Magenta is in none of the fills under test, so a pixel that is still magenta afterwards was left
// alone by paintFill. The fill area is the whole surface, which lets the tests read edge pixels
// directly.
QImage painted(const QSize& size, const Composition::Fill& fill, const QColor& backdrop = Qt::magenta)
{
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(backdrop);
    QPainter g(&surface);
    Composition::paintFill(g, QSizeF(size), fill);
    return surface;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The names and types in QFETCH must match those in
// addColumn, or the test aborts.
class TestCanvasComposition : public QObject
{
    Q_OBJECT

private slots:
    void margin_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<int>("expected");
        QTest::newRow("250") << 250 << qint64(20) << 50;
        // 333 × 20 / 100 = 66.6, and the fraction is dropped; rounding to nearest would give 67.
        QTest::newRow("333 cuts 66.6") << 333 << qint64(20) << 66;
        QTest::newRow("283 cuts 56.6") << 283 << qint64(20) << 56;
        // 333 × -5 / 100 = -16.65. Cutting toward zero gives -16, where rounding down or to
        // nearest would give -17.
        QTest::newRow("negative cuts toward zero") << 333 << qint64(-5) << -16;
        QTest::newRow("zero") << 300 << qint64(0) << 0;
    }
    void margin()
    {
        QFETCH(int, width);
        QFETCH(qint64, percent);
        QFETCH(int, expected);
        QCOMPARE(Composition::margin(width, percent), expected);
        // Added once to each side, the height taking the width's margin.
        QCOMPARE(Composition::backgroundSize(QSize(width, 200), expected), QSize(width + expected, 200 + expected));
    }

    // The expected value is start + (extent - code) / 2 with the fraction cut toward zero: 20 +
    // (500 - 283) / 2 = 128.5 gives 128.
    void centring_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        QTest::newRow("283 on 500") << 20 << 500 << 283 << 128;
        QTest::newRow("minimum 10") << 20 << 500 << 10 << 265;
        QTest::newRow("covers exactly") << 20 << 500 << 500 << 20;
        // The code is larger than the extent here, so it begins left of the start: 20 + (301 -
        // 406) / 2 = -32.5. Rounding down would give -33.
        QTest::newRow("-32.5 cuts to -32") << 20 << 301 << 406 << -32;
        // This row tells cutting apart from rounding halves to the even number. Both turn 128.5
        // into 128 and -32.5 into -32, but 119.5 would round to 120.
        QTest::newRow("119.5 cuts to 119") << 20 << 336 << 137 << 119;
        QTest::newRow("-2.5 cuts to -2") << 20 << 361 << 406 << -2;
        QTest::newRow("odd difference") << 20 << 399 << 300 << 69;
        QTest::newRow("250 preview") << 20 << 300 << 250 << 45;
    }
    void centring()
    {
        QFETCH(int, start);
        QFETCH(int, extent);
        QFETCH(int, code);
        QFETCH(int, expected);
        QCOMPARE(Composition::centred(start, extent, code), expected);
    }

    // Each channel moves from one colour to the other by row / height and is then cut to a whole
    // number. Since the last row is height - 1, the end colour is approached but not reached.
    void gradientRows_data()
    {
        QTest::addColumn<QColor>("colour1");
        QTest::addColumn<QColor>("colour2");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("expected");
        const QColor c1(254, 191, 48), c2(255, 39, 0);
        QTest::newRow("O row 0") << c1 << c2 << 0 << 100 << 0 << QColor(254, 191, 48);
        // Green is 191 - 152 / 100 = 189.48, cut to 189; blue is 48 - 0.48 = 47.52, cut to 47; red
        // is 254.01, cut to 254.
        QTest::newRow("O row 1") << c1 << c2 << 0 << 100 << 1 << QColor(254, 189, 47);
        QTest::newRow("O row 50") << c1 << c2 << 0 << 100 << 50 << QColor(254, 115, 24);
        // At 99 / 100 of the way green is 191 - 150.48 = 40.52 and blue 0.48, so the row shows
        // (254, 40, 0) and not colour 2 itself.
        QTest::newRow("O row 99") << c1 << c2 << 0 << 100 << 99 << QColor(254, 40, 0);
        // Direction 3 starts with colour 2 at the top and runs toward colour 1. Its rows are not
        // simply the O rows in reverse: U row 0 is the pure colour 2, which no O row shows.
        QTest::newRow("U row 0") << c1 << c2 << 3 << 100 << 0 << QColor(255, 39, 0);
        QTest::newRow("U row 1") << c1 << c2 << 3 << 100 << 1 << QColor(254, 40, 0);
        QTest::newRow("U row 99") << c1 << c2 << 3 << 100 << 99 << QColor(254, 189, 47);
        QTest::newRow("grey O row 1 of 3")
            << QColor(Qt::black) << QColor(Qt::white) << 0 << 3 << 1 << QColor(85, 85, 85);
        QTest::newRow("grey O row 2 of 3")
            << QColor(Qt::black) << QColor(Qt::white) << 0 << 3 << 2 << QColor(170, 170, 170);
        QTest::newRow("grey O row 1 of 5")
            << QColor(Qt::black) << QColor(Qt::white) << 0 << 5 << 1 << QColor(51, 51, 51);
        // Exact arithmetic gives 255 - 4 × 51 = 51, yet the row expects 50. It pins the painter's
        // actual result, so a change in how the steps are computed can show up here.
        QTest::newRow("grey U row 4 of 5")
            << QColor(Qt::black) << QColor(Qt::white) << 3 << 5 << 4 << QColor(50, 50, 50);
    }
    void gradientRows()
    {
        QFETCH(QColor, colour1);
        QFETCH(QColor, colour2);
        QFETCH(int, direction);
        QFETCH(int, height);
        QFETCH(int, row);
        QFETCH(QColor, expected);
        Composition::Fill fill;
        fill.verlauf = true;
        fill.colour1 = colour1;
        fill.colour2 = colour2;
        fill.directions = {false, false, false, false};
        // The indices stand for O, L, R and U in that order. The table may use just 0 and 3,
        // because the second half of the test maps only those two to a sideways direction.
        fill.directions[size_t(direction)] = true;
        const QImage surface = painted(QSize(7, height), fill);
        QCOMPARE(surface.pixelColor(3, row), expected);
        // The same colours run across the columns for L and R.
        fill.directions = {false, direction == 0, direction == 3, false};
        // Width and height are swapped, so the gradient has the same number of steps as before and
        // column row must match what row row showed.
        const QImage across = painted(QSize(height, 7), fill);
        QCOMPARE(across.pixelColor(row, 3), expected);
    }

    void fillModes_data()
    {
        QTest::addColumn<bool>("einfarbig");
        QTest::addColumn<bool>("verlauf");
        QTest::addColumn<QList<bool>>("directions");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        const QColor c1(254, 191, 48);
        // The single colour wins when both flags are set: the opposite corners are equal, although
        // direction O is down and would otherwise give a gradient.
        QTest::newRow("both flags: colour 1 only")
            << true << true << QList<bool>{true, false, false, false} << c1 << c1;
        QTest::newRow("picture mode paints nothing")
            << false << false << QList<bool>{true, false, false, false} << QColor(Qt::magenta) << QColor(Qt::magenta);
        QTest::newRow("gradient, no direction down")
            << false << true << QList<bool>{false, false, false, false} << QColor(Qt::magenta) << QColor(Qt::magenta);
        // O then R: the R pass runs last and shows, colour 2 at the left.
        QTest::newRow("O and R down: R shows")
            << false << true << QList<bool>{true, false, true, false} << QColor(255, 39, 0) << QColor(254, 189, 47);
    }
    void fillModes()
    {
        QFETCH(bool, einfarbig);
        QFETCH(bool, verlauf);
        QFETCH(QList<bool>, directions);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        // The colours are not set here, so the table relies on the defaults of Fill being (254,
        // 191, 48) and (255, 39, 0). Changing those defaults breaks these rows.
        Composition::Fill fill;
        fill.einfarbig = einfarbig;
        fill.verlauf = verlauf;
        for (int i = 0; i < 4; ++i)
            fill.directions[size_t(i)] = directions[i];
        const QImage surface = painted(QSize(100, 100), fill);
        QCOMPARE(surface.pixelColor(0, 0), topLeft);
        QCOMPARE(surface.pixelColor(99, 99), bottomRight);
    }

    void emptySurfaceIsHarmless()
    {
        Composition::Fill fill;
        fill.verlauf = true;
        // The surface has one real row while the area to fill is only half a pixel high, so a row
        // painted by mistake would replace the magenta.
        QImage surface(QSize(5, 1), QImage::Format_RGB32);
        surface.fill(Qt::magenta);
        QPainter g(&surface);
        // Zero height along the gradient: nothing to paint, no division by zero.
        Composition::paintFill(g, QSizeF(5, 0.5), fill);
        g.end();
        QCOMPARE(surface.pixelColor(0, 0), QColor(Qt::magenta));
    }

    void quarterTurns()
    {
        QImage two(2, 1, QImage::Format_ARGB32);
        two.setPixelColor(0, 0, QColor(255, 0, 0, 255)); // A
        two.setPixelColor(1, 0, QColor(0, 0, 255, 128)); // B, half transparent
        // Clockwise, the left pixel A ends up on top; anticlockwise, the right pixel B does. B's
        // alpha of 128 has to survive the turn as well.
        const QImage right = Composition::quarterTurn(two, true);
        QCOMPARE(right.size(), QSize(1, 2));
        QCOMPARE(right.pixelColor(0, 0), two.pixelColor(0, 0));
        QCOMPARE(right.pixelColor(0, 1), two.pixelColor(1, 0));
        const QImage left = Composition::quarterTurn(two, false);
        QCOMPARE(left.pixelColor(0, 0), two.pixelColor(1, 0));
        QCOMPARE(left.pixelColor(0, 1), two.pixelColor(0, 0));

        // Unequal odd sides expose swapped width and height, and the colour and alpha differ from
        // pixel to pixel, so a misplaced pixel cannot pass for its neighbour.
        QImage odd(5, 3, QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                odd.setPixelColor(x, y, QColor(x * 40, y * 80, 7, 50 + x * 30 + y));
        // Clockwise: pixel (x, y) lands in column h - 1 - y, row x.
        const QImage cw = Composition::quarterTurn(odd, true);
        // Pixel (4, 2) of the 5 × 3 picture lands in column 3 - 1 - 2 = 0, row 4 of the 3 × 5
        // result.
        QCOMPARE(cw.pixelColor(3 - 1 - 2, 4), odd.pixelColor(4, 2));
        QImage back = odd;
        for (int i = 0; i < 4; ++i)
            back = Composition::quarterTurn(back, true);
        // QImage's comparison takes the pixel format into account, so the result is brought back
        // to ARGB32 before it is compared with the original.
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), odd);
        QCOMPARE(Composition::quarterTurn(cw, false).convertToFormat(QImage::Format_ARGB32), odd);
        QImage one(1, 1, QImage::Format_ARGB32);
        // Nearly transparent on purpose: premultiplied 8-bit storage would turn 3 × 4 / 255 into 0
        // and lose the colour, so the turn must keep the unmultiplied values.
        one.fill(QColor(1, 2, 3, 4));
        QCOMPARE(Composition::quarterTurn(one, true).convertToFormat(QImage::Format_ARGB32), one);
    }

    void proportionalScale_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("reduced") << QSize(2000, 1000) << QSize(400, 400) << QSize(400, 200);
        QTest::newRow("enlarged") << QSize(100, 50) << QSize(400, 400) << QSize(400, 200);
        // By exact arithmetic a square would fill the 61 columns, but 60 is expected: the row pins
        // a computed side that is cut to a whole number. Reordering the ratio's arithmetic can
        // change it.
        QTest::newRow("cut, not rounded") << QSize(7, 7) << QSize(61, 100) << QSize(60, 60);
        // The width is the tighter side: 800 × 500 / 1200 = 333.33, cut to 333.
        QTest::newRow("landscape online") << QSize(1200, 800) << QSize(500, 500) << QSize(500, 333);
        // Scaling by 50 / 10000 leaves a height of 0.005, which is cut to 0, so a null picture is
        // expected.
        QTest::newRow("too thin to fit refused") << QSize(10000, 1) << QSize(50, 50) << QSize();
    }
    void proportionalScale()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QImage source(picture, QImage::Format_RGB32);
        source.fill(Qt::darkGreen);
        const QImage fitted = Composition::proportionalScale(source, room.width(), room.height());
        // A null QImage reports its size as 0 × 0 while a default QSize is -1 × -1, so the refused
        // case is mapped to the table's value by hand.
        QCOMPARE(fitted.isNull() ? QSize() : fitted.size(), expected);
    }

    void stretchedKeepsNoProportion()
    {
        QImage wide(1920, 1080, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        // Both sides are scaled independently, 1920 to 336 and 1080 to 336. The corner pixels show
        // that the picture reaches the edges without a border.
        const QImage square = Composition::stretched(wide, QSize(336, 336));
        QCOMPARE(square.size(), QSize(336, 336));
        QCOMPARE(square.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(square.pixelColor(335, 335), QColor(Qt::blue));
        QVERIFY(Composition::stretched(wide, QSize(0, 0)).isNull());
    }

    void contrastTests_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("candidate");
        QTest::addColumn<bool>("passes");
        QTest::newRow("mode 0 takes anything") << 0 << QColor(0, 0, 0) << true;
        // Against black, the luma difference is the candidate's own luma: 0.587 × 122 + 0.114 ×
        // 249 = 100.0. The limit itself fails, so mode 1 needs more than 100.
        QTest::newRow("luma exactly 100 fails") << 1 << QColor(0, 122, 249) << false;
        QTest::newRow("white passes mode 1") << 1 << QColor(255, 255, 255) << true;
        QTest::newRow("distance exactly 180 fails 2") << 2 << QColor(180, 0, 0) << false;
        QTest::newRow("distance exactly 180 fails 3") << 3 << QColor(180, 0, 0) << false;
        // Luma is 0.299 × 10 + 0.587 × 84 + 0.114 × 243 = 80.0, while the distance is well above
        // 180, so the luma limit alone refuses this colour.
        QTest::newRow("luma exactly 80 fails 3") << 3 << QColor(10, 84, 243) << false;
        // The reverse case: luma is 0.587 × 160 = 93.9, above 80, so only the distance of 160
        // fails. Mode 3 thus needs both conditions.
        QTest::newRow("distance 160 fails 3") << 3 << QColor(0, 160, 0) << false;
        QTest::newRow("white passes 3") << 3 << QColor(255, 255, 255) << true;
    }
    void contrastTests()
    {
        QFETCH(int, mode);
        QFETCH(QColor, candidate);
        QFETCH(bool, passes);
        QCOMPARE(Composition::pairPasses(mode, QColor(0, 0, 0), candidate), passes);
    }

    void randomPairDraws()
    {
        // Mode 1, direction 2, colour 1 black, a first candidate too dark, then white.
        std::deque<int> script{1, 2, 0, 0, 0, 10, 10, 10, 255, 255, 255};
        QList<QPair<int, int>> ranges;
        // Replays the script and notes the bounds asked for. The script must cover all draws, as
        // front() on an empty deque is undefined: mode, direction, and three channels for each of
        // three colours make 11.
        const auto random = [&](int low, int high) {
            ranges.append({low, high});
            const int value = script.front();
            script.pop_front();
            return value;
        };
        const Composition::RandomPair pair = Composition::drawPair(random, true);
        QCOMPARE(pair.mode, 1);
        QCOMPARE(pair.direction, 2);
        QCOMPARE(pair.colour1, QColor(0, 0, 0));
        QCOMPARE(pair.colour2, QColor(255, 255, 255));
        // An empty script shows that the dark candidate was really rejected and the white one
        // drawn; accepting (10, 10, 10) would leave three values over.
        QVERIFY(script.empty());
        // Both bounds are inclusive: 0 to 3 for mode and direction, 0 to 255 for a channel.
        QCOMPARE(ranges.first(), qMakePair(0, 3));
        QCOMPARE(ranges.at(1), qMakePair(0, 3));
        QCOMPARE(ranges.last(), qMakePair(0, 255));

        // Harmonious takes the first colour 2, even the same as colour 1; no direction drawn.
        std::deque<int> same{0, 9, 9, 9, 9, 9, 9};
        // Seven values suffice: the mode and two colours of three channels. Reading a direction as
        // well would run past the end of the script.
        const Composition::RandomPair harmonious = Composition::drawPair(
            [&same](int, int) {
                const int v = same.front();
                same.pop_front();
                return v;
            },
            false);
        QCOMPARE(harmonious.direction, -1);
        QCOMPARE(harmonious.colour1, harmonious.colour2);
        QVERIFY(same.empty());

        // A mid-grey colour 1 still ends every mode's loop with real chance.
        for (int mode = 0; mode < 4; ++mode) {
            // Only the mode and colour 1 are scripted; candidates are truly random after that.
            // Even in mode 1 there are colours that pass, since black and white differ from this
            // grey by 128 and 127 in luma, more than 100.
            std::deque<int> grey{mode, 128, 128, 128};
            int drawn = 0;
            const Composition::RandomPair p = Composition::drawPair(
                [&](int low, int high) {
                    if (!grey.empty()) {
                        const int v = grey.front();
                        grey.pop_front();
                        return v;
                    }
                    ++drawn;
                    // bounded() excludes its upper end, hence high + 1 to match the inclusive
                    // bounds of drawPair.
                    return QRandomGenerator::global()->bounded(low, high + 1);
                },
                false);
            QVERIFY(Composition::pairPasses(mode, p.colour1, p.colour2));
            // Candidates are drawn whole, three channels each, however many are rejected.
            QVERIFY(drawn % 3 == 0);
        }
    }

    void catalogueRows()
    {
        const QStringList rows = OnlineCatalogue::menuRows();
        QCOMPARE(rows.size(), 149);
        QCOMPARE(rows.size() - 1 - 11, 137);
        // These are row indices, so a caption added or removed shifts every separator after it.
        // The first one, 28, follows the captions at 0 to 27.
        const QList<int> separators{28, 41, 49, 53, 63, 72, 79, 86, 102, 109, 124, 137};
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i) == QLatin1String("-"), separators.contains(i));
        QCOMPARE(rows.first(), QStringLiteral("Leinwand 1"));
        QCOMPARE(rows.at(103), QStringLiteral("Leinwand 1 (MO)"));
        QCOMPARE(rows.last(), QStringLiteral("Weihnachten spezial 11"));
        QSet<QString> paths;
        for (const QString& row : rows) {
            if (row == QLatin1String("-"))
                continue;
            const QString path = OnlineCatalogue::relativePath(row);
            // A caption without a path yields an empty string, which fails here with the caption
            // in the message.
            QVERIFY2(path.endsWith(QLatin1String(".webp")), qPrintable(row));
            paths.insert(path);
        }
        // As many different paths as captions, so no two menu rows lead to the same picture.
        QCOMPARE(paths.size(), 137);
    }

    void cataloguePaths_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("path");
        QTest::newRow("L16") << "Leinwand 16"
                             << "qrweb_so_hg16.webp";
        // The Leinwand series changes folder and file prefix between 16 and 17, so both sides of
        // that boundary are checked.
        QTest::newRow("L17") << "Leinwand 17"
                             << "spezial/qrweb_ai_hg17.webp";
        QTest::newRow("L28") << "Leinwand 28"
                             << "spezial/qrweb_ai_hg28.webp";
        QTest::newRow("L1") << "Leinwand 1"
                            << "qrweb_so_hg1.webp";
        QTest::newRow("L1 MO") << "Leinwand 1 (MO)"
                               << "qrweb_mo_hg1.webp";
        QTest::newRow("Metall 1") << "Metall und Schiefer 1"
                                  << "spezial/metall/metallschiefer_ai_01.webp";
        // Numbering differs by series: Winter and Metall pad to two digits, while Herbst,
        // Farbexplosion and Fluid do not. A common number format would break one group or the
        // other.
        QTest::newRow("Winter 9") << "Winter 9"
                                  << "spezial/winter/winter_ai_09.webp";
        QTest::newRow("Xmas 10") << "Weihnachten spezial 10"
                                 << "spezial/xmas/xmas_ai_10.webp";
        QTest::newRow("Xmas 11") << "Weihnachten spezial 11"
                                 << "spezial/xmas/xmas_ai_11.webp";
        QTest::newRow("Herbst 9") << "Herbst 9"
                                  << "spezial/herbst/herbst_9.webp";
        QTest::newRow("Farbexplosion 3") << "Farbexplosion 3"
                                         << "spezial/colorful/colorful_3.webp";
        QTest::newRow("Fluid 8") << "Fluid Glassmorphismus 8"
                                 << "spezial/fluidglass/fluidglass_ai_8.webp";
        QTest::newRow("letter case ignored") << "herbst 1"
                                             << "spezial/herbst/herbst_1.webp";
        // The series ends at 28. An unknown caption gives an empty path instead of one built from
        // its number.
        QTest::newRow("not a caption") << "Leinwand 29"
                                       << "";
        QTest::newRow("separator") << "-"
                                   << "";
    }
    void cataloguePaths()
    {
        QFETCH(QString, caption);
        QFETCH(QString, path);
        QCOMPARE(OnlineCatalogue::relativePath(caption), path);
    }

    void fallbackAddress()
    {
        const QString base = QStringLiteral("https://a.example");
        const QString address = OnlineCatalogue::pictureAddress(base, QStringLiteral("spezial/herbst/herbst_1.webp"));
        QCOMPARE(address, QStringLiteral("https://a.example/sharing/qr_leinwand/spezial/herbst/herbst_1.webp"));
        // The fallback replaces the first server together with its "/sharing" part; the path from
        // "qr_leinwand" on is kept.
        QCOMPARE(OnlineCatalogue::fallbackAddress(address, base, QStringLiteral("https://b.example")),
                 QStringLiteral("https://b.example/qr_leinwand/spezial/herbst/herbst_1.webp"));
        const QString other = QStringLiteral("https://c.example/x.webp");
        // An address that does not begin with the first server comes back unchanged.
        QCOMPARE(OnlineCatalogue::fallbackAddress(other, base, QStringLiteral("https://b.example")), other);
    }

    void decodeOutsidePictures_data()
    {
        QImage sample(40, 30, QImage::Format_RGB32);
        sample.fill(QColor(10, 200, 30));
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("local");
        QTest::newRow("webp") << encoded(sample, "webp") << true << true;
        QTest::newRow("png") << encoded(sample, "png") << true << true;
        QTest::newRow("jpeg") << encoded(sample, "jpeg") << true << true;
        // The same bytes are refused with the online format list and accepted from disk, so the
        // two lists must not be merged.
        QTest::newRow("bmp only locally") << encoded(sample, "bmp") << false << true;
        QTest::newRow("gif nowhere") << encoded(sample, "gif") << false << false;
        QTest::newRow("garbage") << QByteArray("<html>500 Internal Server Error</html>") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QByteArray truncated = encoded(sample, "png");
        // The PNG signature and header chunk take 33 bytes, so the size is still readable at 60;
        // the refusal has to come from the incomplete rest.
        truncated.truncate(60);
        QTest::newRow("truncated png") << truncated << false << false;
    }
    void decodeOutsidePictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, online);
        QFETCH(bool, local);
        const BackgroundPicture::Result fromServer = BackgroundPicture::decode(bytes,
                                                                               BackgroundPicture::onlineFormats());
        QCOMPARE(fromServer.ok(), online);
        // Success and message exclude each other: the error text is empty exactly when the picture
        // was read.
        QCOMPARE(fromServer.error.isEmpty(), online);
        if (online)
            QCOMPARE(fromServer.picture.size(), QSize(40, 30));
        QTemporaryDir dir;
        // The neutral suffix gives no hint of the format, so fromFile has to recognise it from the
        // content.
        const QString path = dir.filePath(QStringLiteral("picture.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so fromFile finds the complete file.
        file.close();
        const BackgroundPicture::Result fromDisk = BackgroundPicture::fromFile(path);
        QCOMPARE(fromDisk.ok(), local);
        if (!local)
            QVERIFY2(fromDisk.error.contains(path), qPrintable(fromDisk.error));
    }

    void oversizedPictureRefusedBeforeDecoding()
    {
        // A PNG header that claims 100000 x 100000 pixels.
        QImage small(1, 1, QImage::Format_RGB32);
        QByteArray bytes = encoded(small, "png");
        // Big-endian 0x000186A0 is 65536 + 34304 + 160 = 100000. The casts are needed because 0x86
        // and 0xA0 do not fit a signed char, and the explicit length of 4 below because the first
        // byte is zero.
        const char wide[] = {0, 1, char(0x86), char(0xA0)};
        // In a PNG the width follows the 8-byte signature, the chunk length and the chunk type, at
        // offset 16; the height follows at 20.
        bytes.replace(16, 4, QByteArray(wide, 4));
        bytes.replace(20, 4, QByteArray(wide, 4));
        const BackgroundPicture::Result read = BackgroundPicture::decode(bytes, BackgroundPicture::onlineFormats());
        QVERIFY(!read.ok());
        QVERIFY(!read.error.isEmpty());
    }

    void addressesAllowed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://media.example/x.webp" << true;
        QTest::newRow("http outside") << "http://media.example/x.webp" << false;
        // Plain http passes only with a loopback host; the row above shows the same scheme refused
        // for an outside one.
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x.webp" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // With three slashes the host is empty, so the right scheme alone is not enough.
        QTest::newRow("no host") << "https:///x" << false;
    }
    void addressesAllowed()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(BackgroundPicture::addressAllowed(QUrl(address)), allowed);
    }
};

// The .moc include below belongs after the class: a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same file.
VELTRANO_TEST_MAIN(TestCanvasComposition)
#include "tst_canvas_composition.moc"
