/*
 * Checks the title, text and size of the tooltip content widget without opening the preview
 * window. Each test picks a language, builds a fresh widget, feeds it through its setters and
 * compares the composed text with a complete expected string or its first line. The language is
 * always set before the widget is built, so switching it under a live widget is not covered.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

// The content of the preview's information tooltip on its own.
class TestPreviewTooltip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so the EN or FR chosen by
    // one test cannot leak into the next.
    void init() { useLanguage(QStringLiteral("DE")); }

    void emptyBeforeAnyValue()
    {
        tooltipContainerVC3 content;
        QCOMPARE(content.size(), QSize(212, 185));
        QCOMPARE(content.Label1()->text(), QStringLiteral("Ihr QR-Code"));
        // With no setter called, both numbers show as 0 and the strings stay empty, but every line
        // keeps its caption.
        QCOMPARE(content.Text(), QStringLiteral("Größe: \r\nScale-Faktor:  0\r\nRand: 0 px\r\nFehlerkorrektur: \r\n\r\n"
                                                "Farbe HG: \r\nFarbe VG: "));
    }

    void everyAssignmentRebuildsAllLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "DE"
                                << "Ihr QR-Code"
                                << "Größe: 406 x 406 px\r\nScale-Faktor:  7\r\nRand: 28 px\r\n"
                                   "Fehlerkorrektur: Hoch (H)\r\n\r\nFarbe HG: &h00FFFFFF\r\nFarbe VG: &h00000000";
        // Only the captions change with the language: "Hoch (H)" is a value handed in by the test
        // and must come through untranslated.
        QTest::newRow("English") << "EN"
                                 << "Your QR-Code"
                                 << "Size: 406 x 406 px\r\nScale factor:  7\r\nEdge: 28 px\r\n"
                                    "Error correction: Hoch (H)\r\n\r\nColor BG: &h00FFFFFF\r\nColor FG: &h00000000";
    }

    void everyAssignmentRebuildsAllLines()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        useLanguage(language);
        tooltipContainerVC3 content;
        content.setGroesse(QStringLiteral("406 x 406 px"));
        content.setScale(7);
        content.setPixelRand(28);
        content.setpuFehlerkorrektur(QStringLiteral("Hoch (H)"));
        content.setHGfarbe(QStringLiteral("&h00FFFFFF"));
        // The spy starts after five setters have run, so the count of 1 below belongs to the last
        // assignment alone.
        QSignalSpy told(&content, &tooltipContainerVC3::TextChanged);
        content.setVGfarbe(QStringLiteral("&h00000000"));
        QCOMPARE(content.Label1()->text(), title);
        QCOMPARE(content.Text(), text);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toString(), text);
        // The label breaks the same lines.
        QCOMPARE(content.Label2()->text(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void languageWithoutTextsSpeaksGerman()
    {
        // Like every other text of the program while the setting holds a code it has no
        // texts for.
        useLanguage(QStringLiteral("FR"));
        tooltipContainerVC3 content;
        content.setGroesse(QStringLiteral("99 x 99 px"));
        QCOMPARE(content.Label1()->text(), QStringLiteral("Ihr QR-Code"));
        QVERIFY(content.Text().startsWith(QStringLiteral("Größe: 99 x 99 px\r\n")));
    }
};

VELTRANO_TEST_MAIN(TestPreviewTooltip)
#include "tst_preview_tooltip.moc"
