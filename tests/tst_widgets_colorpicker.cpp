// The colour picker opens the desktop's colour dialog with the opacity on offer, and the
// colour chosen there arrives with its alpha byte.
#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "widgets/ColorPicker.h"

// Picks a colour in the real QColorDialog from inside its own modal loop, then checks what
// ColorSelected delivers. Rows differ in HasAlpha and in the alpha of the picked colour.
class TestWidgetsColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Platform::setInteractive(true); }

    void dialogOffersAlpha_data()
    {
        QTest::addColumn<bool>("hasAlpha");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<QColor>("arrives");
        QTest::newRow("half transparent") << true << QColor(10, 20, 30, 128) << QColor(10, 20, 30, 128);
        QTest::newRow("fully transparent") << true << QColor(255, 0, 0, 0) << QColor(255, 0, 0, 0);
        QTest::newRow("opaque") << true << QColor(1, 2, 3) << QColor(1, 2, 3);
        // Switched off, the picked alpha of 128 must not leak through: the three-argument QColor
        // expected here has alpha 255.
        QTest::newRow("switched off") << false << QColor(10, 20, 30, 128) << QColor(10, 20, 30);
    }
    void dialogOffersAlpha()
    {
        QFETCH(bool, hasAlpha);
        QFETCH(QColor, picked);
        QFETCH(QColor, arrives);
        QWidget window;
        window.show();
        ColorPicker picker;
        QVERIFY(picker.HasAlpha); // on unless a caller switches it off
        picker.HasAlpha = hasAlpha;
        picker.setParentWindow(&window);
        QSignalSpy selected(&picker, &ColorPicker::ColorSelected);

        // Starts as the opposite of the expected value, so the comparison below cannot pass unless
        // the callback really read the dialog's option.
        bool offered = !hasAlpha;
        bool seen = false;
        // Queued before Show, because the callback has to run while the modal dialog is open,
        // before Show returns. Queued afterwards, it would find no active modal widget to answer.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // Without a colour dialog the callback leaves seen false, and the check after Show
            // reports it.
            if (!dialog)
                return;
            seen = true;
            offered = dialog->testOption(QColorDialog::ShowAlphaChannel);
            dialog->setCurrentColor(picked);
            dialog->accept();
        });
        picker.Show(QColor(Qt::white), QStringLiteral("Farbe"));

        QVERIFY(seen);
        QCOMPARE(offered, hasAlpha);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().value<QColor>(), arrives);
    }
};

VELTRANO_PLAIN_TEST_MAIN(TestWidgetsColorPicker, QApplication)
#include "tst_widgets_colorpicker.moc"
