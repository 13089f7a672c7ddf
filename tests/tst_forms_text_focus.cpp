// Ticking "Eingabe als „Text im QR“ übernehmen" while typing the payload: the keys typed on
// go into the payload, where the user was, and none reaches the field of the hidden text-line
// tab.
#include <QApplication>
#include <QTest>

#include "support/FormKit.h"
#include "support/TestMain.h"
#include "widgets/CustomCheckBox.h"

using namespace FormKit;

class TestFormsTextFocus : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

    // A click through the window system at that point of `target`.
    static void clickAt(QWidget* target, const QPoint& at)
    {
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window(), at));
    }

    static void typeOnWindow(const char* keys)
    {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(window()->windowHandle(), *key);
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void typingGoesOnWhereTheUserWas()
    {
        showPage(0);
        auto* box = find<CustomCheckBox>("chkWerbetextUebernehmen");
        QVERIFY(!box->isChecked());
        payloadArea()->clear();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        clickAt(payloadArea()->viewport(), payloadArea()->viewport()->rect().center());
        QCOMPARE(QApplication::focusWidget(), payloadArea());
        typeOnWindow("Hallo");
        clickAt(box, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(QApplication::focusWidget(), payloadArea());
        typeOnWindow(" Welt");
        QCOMPARE(payload(), QStringLiteral("Hallo Welt"));
        // The line follows the payload, and only the payload.
        QCOMPARE(find<QLineEdit>("txtText")->text(), QStringLiteral("Hallo Welt"));
        QCOMPARE(window()->TabPanel1->SelectedPanelIndex(), 0);
    }
};

VELTRANO_TEST_MAIN(TestFormsTextFocus)
#include "tst_forms_text_focus.moc"
