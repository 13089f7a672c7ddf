/*
 * Checks the colour helpers: luminance and the text colour chosen from it, readable inks,
 * transparency, darkening and lightening, the system colours, and the tinting of masks. Functions
 * ending in _data fill a table, and Qt Test runs the function of the same name once for each row.
 * The remaining functions check fixed values directly. No state is kept between them, so rows can
 * be added or reordered freely.
 */
#include <QTest>

#include "support/TestMain.h"
#include "widgets/ColorHelpers.h"

class TestWidgetsColors : public QObject
{
    Q_OBJECT

private slots:
    void contrast_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<QColor>("text");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        // Luminance 128 is the lowest that gets black text. The weights show in the pure colours
        // below: 29.07 / 255 = 0.114 for blue, 0.299 for red and 0.587 for green.
        QTest::newRow("grey 128 is light") << QColor(128, 128, 128) << 128.0 << black;
        QTest::newRow("grey 127 is dark") << QColor(127, 127, 127) << 127.0 << white;
        // One step less red takes 0.299 off 128, giving 127.701. That is still dark, so the value
        // must not be rounded to 128 before the choice is made.
        QTest::newRow("just below") << QColor(127, 128, 128) << 127.701 << white;
        QTest::newRow("blue") << QColor(0, 0, 255) << 29.07 << white;
        QTest::newRow("red") << QColor(255, 0, 0) << 76.245 << white;
        QTest::newRow("green") << QColor(0, 255, 0) << 149.685 << black;
        QTest::newRow("yellow") << QColor(255, 255, 0) << 225.93 << black;
        QTest::newRow("white") << white << 255.0 << black;
        QTest::newRow("black") << black << 0.0 << white;
        // Alpha plays no part in luminance: a fully transparent white counts as 255 and gets black
        // text.
        QTest::newRow("transparent white") << QColor(255, 255, 255, 0) << 255.0 << black;
    }
    void contrast()
    {
        QFETCH(QColor, background);
        QFETCH(double, luminance);
        QFETCH(QColor, text);
        // QCOMPARE allows for tiny rounding differences between doubles, so weighted sums such as
        // 127.701 need not match bit for bit.
        QCOMPARE(ColorLuminance(background), luminance);
        QCOMPARE(ContrastColor(background), text);
        QCOMPARE(ContrastColor(background).alpha(), 255);
        // A colour against itself has the lowest possible ratio, 1, whatever its luminance.
        QCOMPARE(ContrastRatio(background, background), 1.0);
    }

    // Marks drawn in a card's colour are darkened (or lightened) until they can be seen.
    void readableOn_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << true;
        QTest::newRow("yellow on pale yellow") << QColor(0xFFEC3C) << QColor(0xFFFFC8) << false;
        QTest::newRow("white on white") << QColor(255, 255, 255) << QColor(255, 255, 255) << false;
        // Nothing is darker than a black background, so here the ink can only reach the ratio by
        // getting lighter. White on white above is the reverse case.
        QTest::newRow("navy on black") << QColor(0, 0, 80) << QColor(0, 0, 0) << false;
        QTest::newRow("half transparent red on white, made opaque")
            << QColor(200, 0, 0, 100) << QColor(255, 255, 255) << true;
    }
    void readableOn()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, unchanged);
        // The third argument is the lowest contrast ratio accepted. A colour that already reaches
        // it keeps its red, green and blue.
        const QColor ink = ReadableOn(colour, background, 3);
        QVERIFY(ContrastRatio(ink, background) >= 3);
        QCOMPARE(ink.alpha(), 255);
        // QColor's comparison includes alpha, so the input is rebuilt as opaque first. That is why
        // the half transparent red counts as unchanged although its alpha goes from 100 to 255.
        QCOMPARE(ink == QColor(colour.red(), colour.green(), colour.blue()), unchanged);
        QCOMPARE(ContrastRatio(ink, background), ContrastRatio(background, ink));
    }

    void alphaIsTransparency_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QColor>("result");
        // The number is a transparency, not an opacity: 255 - 25 leaves an alpha of 230.
        QTest::newRow("black, 25") << QColor(0, 0, 0) << 25 << QColor(0, 0, 0, 230);
        QTest::newRow("replaces the old alpha") << QColor(10, 20, 30, 40) << 0 << QColor(10, 20, 30, 255);
        QTest::newRow("fully transparent") << QColor(1, 2, 3) << 255 << QColor(1, 2, 3, 0);
        // 400 is held at 255, which gives alpha 0. Without the limit, 255 - 400 would be a
        // negative alpha.
        QTest::newRow("out of range is kept in range") << QColor(1, 2, 3) << 400 << QColor(1, 2, 3, 0);
    }
    void alphaIsTransparency()
    {
        QFETCH(QColor, colour);
        QFETCH(int, transparency);
        QFETCH(QColor, result);
        QCOMPARE(ColorWithAlpha(colour, transparency), result);
    }

    void darkenAndLightenStayInRange_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QColor>("darker");
        QTest::addColumn<QColor>("lighter");
        QTest::newRow("middle") << QColor(100, 120, 140) << 50 << QColor(50, 70, 90) << QColor(150, 170, 190);
        // Each channel stops at its own end: 30 - 50 stays at 0 and 250 + 50 at 255, while the
        // other channels still move by the full 50.
        QTest::newRow("near the ends") << QColor(30, 250, 20) << 50 << QColor(0, 200, 0) << QColor(80, 255, 70);
        QTest::newRow("alpha dropped") << QColor(100, 100, 100, 10) << 10 << QColor(90, 90, 90)
                                       << QColor(110, 110, 110);
    }
    void darkenAndLightenStayInRange()
    {
        QFETCH(QColor, colour);
        QFETCH(int, amount);
        QFETCH(QColor, darker);
        QFETCH(QColor, lighter);
        QCOMPARE(Darken(colour, amount), darker);
        QCOMPARE(Lighten(colour, amount), lighter);
    }

    // The theme queries answer with fixed light values, so these checks do not depend on the
    // desktop settings of the machine running them.
    void lightThemeAlways()
    {
        QVERIFY(!IsDarkTheme());
        QVERIFY(!SystemReducedTransparency());
        QVERIFY(!WinSupportsDarkMode());
        QVERIFY(!WinAppsUseDarkTheme());
        QCOMPARE(SystemWindowColor(), QColor(255, 255, 255));
        QCOMPARE(SystemTextColor(), QColor(0, 0, 0));
        // Light backgrounds call for dark text and the other way round.
        QCOMPARE(ContrastColor(SystemWindowColor()), SystemTextColor());
        QVERIFY(!IsDarkColor(WinImmersiveChromeColorLight()));
        QVERIFY(!IsDarkColor(WinMenuBackgroundColor()));
        // An unknown name gives a valid opaque black. An invalid QColor() would not compare equal
        // to it.
        QCOMPARE(WinImmersiveColor("NoSuchColourType"), QColor(0, 0, 0));
        QCOMPARE(WinSysColor(5), QColor(255, 255, 255));
    }

    void tintKeepsOnlyTheMaskCoverage()
    {
        // A white, a half-covered black and an empty pixel: the colour of the mask is lost,
        // its coverage becomes the tint's opacity.
        QImage mask(3, 1, QImage::Format_ARGB32);
        mask.setPixelColor(0, 0, QColor(255, 255, 255, 255));
        mask.setPixelColor(1, 0, QColor(0, 0, 0, 128));
        mask.setPixelColor(2, 0, QColor(0, 0, 0, 0));
        // Converted to plain ARGB32 so that the pixel checks do not depend on the format TintMask
        // returns.
        const QImage tinted = TintMask(mask, QColor(200, 40, 10)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tinted.size(), mask.size());
        QCOMPARE(tinted.pixelColor(0, 0), QColor(200, 40, 10));
        QCOMPARE(tinted.pixelColor(1, 0).alpha(), 128);
        // Storing colour multiplied by alpha loses a little: 200 * 128 / 255 is kept as 100, which
        // reads back as about 199. Hence the margin of 2.
        QVERIFY(qAbs(tinted.pixelColor(1, 0).red() - 200) <= 2);
        // Only alpha is checked, since an empty pixel has no visible colour to compare.
        QCOMPARE(tinted.pixelColor(2, 0).alpha(), 0);
    }
};

VELTRANO_TEST_MAIN(TestWidgetsColors)
#include "tst_widgets_colors.moc"
