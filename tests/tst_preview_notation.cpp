/*
 * Pins the exact text a colour produces under each notation key, along with the menu rows and the
 * messages that report a copy. Qt Test calls notations_data() first and then runs notations() once
 * for each row of its table, so a new colour or key needs only a new row. The other two slots
 * stand alone: one switches the process-wide default locale and puts it back, the other compares
 * fixed German and English wording.
 */
#include <QLocale>
#include <QTest>

#include "mainwindow/ColourNotation.h"
#include "support/TestMain.h"

// The six notations of the colour copy menu.
class TestPreviewNotation : public QObject
{
    Q_OBJECT

private slots:
    // Qt pairs this with notations() by the _data suffix. Columns come before rows, and each row
    // must stream its values in column order with matching types.
    void notations_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");

        const QColor orange(255, 128, 0);
        QTest::newRow("hex") << orange << "HEX"
                             << "#FF8000"
                             << "#FF8000";
        QTest::newRow("rgb") << orange << "RGB"
                             << "rgb(255, 128, 0)"
                             << "255, 128, 0";
        // This text comes from the caption that notations() passes in, not from orange, so the two
        // literals have to change together.
        QTest::newRow("literal") << orange << "LIT"
                                 << "&h00FF8000"
                                 << "&h00FF8000";
        // Alpha is opacity: an opaque colour is FF / 255 / 1.00, not 00.
        QTest::newRow("argb opaque") << orange << "ARGB"
                                     << "#FFFF8000\r\nargb(255, 255, 128, 0)"
                                     << "argb(255, 255, 128, 0)";
        // Alpha moves to the end here, in the hex form too. The clipboard gets both lines, joined
        // by CR LF, while the shown text is the second line alone.
        QTest::newRow("rgba opaque") << orange << "RGBA"
                                     << "#FF8000FF\r\nrgba(255, 128, 0, 1.00)"
                                     << "rgba(255, 128, 0, 1.00)";
        // Swift takes every component as a fraction of 1.
        QTest::newRow("swift") << orange << "SWIFT"
                               << "UIColor(red:1.000, green:0.502, blue:0.000, alpha:1.000)"
                               << "UIColor(red:1.000, green:0.502, blue:0.000, alpha:1.000)";

        // Alpha 128 is 128 / 255 = 0.50196, which reads 80 in hex, 0.50 with the two decimals of
        // RGBA and 0.502 with the three of SWIFT.
        const QColor half(255, 255, 255, 128);
        QTest::newRow("argb half") << half << "ARGB"
                                   << "#80FFFFFF\r\nargb(128, 255, 255, 255)"
                                   << "argb(128, 255, 255, 255)";
        QTest::newRow("rgba half") << half << "RGBA"
                                   << "#FFFFFF80\r\nrgba(255, 255, 255, 0.50)"
                                   << "rgba(255, 255, 255, 0.50)";
        QTest::newRow("swift half") << half << "SWIFT"
                                    << "UIColor(red:1.000, green:1.000, blue:1.000, alpha:0.502)"
                                    << "UIColor(red:1.000, green:1.000, blue:1.000, alpha:0.502)";

        // Each component is a single hex digit (A, B, C), so HEX must pad it to two, while the
        // decimal form stays unpadded.
        const QColor dark(10, 11, 12);
        QTest::newRow("leading zeros") << dark << "HEX"
                                       << "#0A0B0C"
                                       << "#0A0B0C";
        QTest::newRow("no leading zeros") << dark << "RGB"
                                          << "rgb(10, 11, 12)"
                                          << "10, 11, 12";
        QTest::newRow("black rgba") << QColor(Qt::black) << "RGBA"
                                    << "#000000FF\r\nrgba(0, 0, 0, 1.00)"
                                    << "rgba(0, 0, 0, 1.00)";
        // A null and an empty QString compare equal, so either result passes for a key outside the
        // table.
        QTest::newRow("unknown key") << dark << "CMYK" << QString() << QString();
    }

    void notations()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, key);
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        // The caption is copied as it reads, whatever the colour is.
        const ColourNotation::Copy copy = ColourNotation::of(key, colour, QStringLiteral("&h00FF8000"));
        QCOMPARE(copy.clipboard, clipboard);
        QCOMPARE(copy.shown, shown);
    }

    void decimalPointInEveryLocale()
    {
        // Holds the current default locale so that it can be restored.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // 51 / 255 is exactly 0.20, which German formatting would write as 0,20. The call has to
        // run while the German default is in force.
        const ColourNotation::Copy copy = ColourNotation::of(QStringLiteral("RGBA"), QColor(1, 2, 3, 51), QString());
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave later tests running in German.
        QLocale::setDefault(before);
        QCOMPARE(copy.shown, QStringLiteral("rgba(1, 2, 3, 0.20)"));
    }

    void menuRowsAndMessages()
    {
        const QList<ColourNotation::Row> rows = ColourNotation::rows();
        QStringList keys;
        for (const ColourNotation::Row& row : rows)
            keys << row.key;
        // Order counts as well as content. A mismatch, including an empty list, ends the test
        // here, so first() and last() below always have a row to read.
        QCOMPARE(keys, QStringList({"HEX", "RGB", "LIT", "ARGB", "RGBA", "SWIFT"}));
        QCOMPARE(rows.first().captionDe, QStringLiteral("HEX-Farbwert kopieren"));
        QCOMPARE(rows.last().captionEn, QStringLiteral("Copy Swift UI color values"));

        // The flag picks the language: true for German, false for English.
        QCOMPARE(ColourNotation::title(true), QStringLiteral("Farbwert kopiert"));
        QCOMPARE(ColourNotation::title(false), QStringLiteral("Colour value copied"));
        // The value in brackets is the shown form, without the rgb( ) wrapper that the clipboard
        // text carries.
        QCOMPARE(ColourNotation::message(QStringLiteral("RGB"), QStringLiteral("255, 128, 0"), true),
                 QStringLiteral("Der RGB-Wert (255, 128, 0) wurde in die Zwischenablage kopiert."));
        QCOMPARE(ColourNotation::message(QStringLiteral("ARGB"), QStringLiteral("argb(255, 255, 128, 0)"), false),
                 QStringLiteral("The ARGB color value (argb(255, 255, 128, 0)) has been copied to the clipboard."));
        QVERIFY(ColourNotation::message(QStringLiteral("CMYK"), QStringLiteral("x"), true).isEmpty());
    }
};

// The moc include has to follow the class, since Q_OBJECT is used in a source file and the
// generated code needs the full definition.
VELTRANO_TEST_MAIN(TestPreviewNotation)
#include "tst_preview_notation.moc"
