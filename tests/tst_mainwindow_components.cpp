// The main window's services: the in-window notifier, the tooltip controller and the
// quit confirmation's controller, as the window sets them up and answers them.
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/KontaktPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "platform/Platform.h"
#include "support/OverlayAnimation.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/RaziduzoAnimatorControl.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalContainer.h"
#include "widgets/modal/RaziduzoModalInstance.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"

class TestMainWindowComponents : public QObject
{
    Q_OBJECT

    TestPlatform clock = TestPlatform::withStillClock();

    void finishAnimation(RaziduzoModalInstance* overlay) { OverlayAnimation::run(overlay, clock); }

private slots:
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void initTestCase()
    {
        Platform::setInstance(&clock);
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void notifierSettings()
    {
        const RaziduzoWindowNotifier* notifier = Window1::instance()->controller;
        QCOMPARE(notifier->Position(), int(RaziduzoWindowNotifier::TopLeft));
        QCOMPARE(notifier->Margin, 10);
        QCOMPARE(notifier->AnimationTime, 1000);
        QCOMPARE(notifier->Easing, int(RaziduzoAnimator::QuadIn));
        QVERIFY(notifier->ShowCountInDock);
    }

    void controllersStartEmpty()
    {
        Window1* w = Window1::instance();
        // The preview's information tooltip, made when the preview opens; the contact page's
        // notes on its name field and vCard 4 option come when that page is first shown.
        QCOMPARE(w->tooltipController->LastIndex(), 0);
        QVERIFY(w->tooltipController->Item(w->Canvas1));
        QVERIFY(!w->inputPanel()->madePage<KontaktPage>());
        w->inputPanel()->showPage(2);
        QCOMPARE(w->tooltipController->LastIndex(), 2);
        w->inputPanel()->showPage(0);
        QVERIFY(!w->modalAppBeenden->ModalWithName(QStringLiteral("okcancel")));
    }

    void quitConfirmationCoversTheWindow()
    {
        // The opening hands the window to the overlay controller.
        QCOMPARE(Window1::instance()->modalAppBeenden->Window.data(), static_cast<QWidget*>(Window1::instance()));
    }

    // An overlay that has delivered its answer is hidden when it is one of the window's
    // questions; hiding it shows the lower controls and the preview tooltip again.
    void answeredOverlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("quit confirmation") << "okcancel" << true;
        QTest::newRow("yes, no or cancel") << "yesnocancel" << true;
        QTest::newRow("another overlay") << "other" << false;
    }
    void answeredOverlay()
    {
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        Window1* w = Window1::instance();
        RaziduzoModal* modal = w->modalAppBeenden;
        auto* overlay = new RaziduzoModalInstance(name, new RaziduzoModalContainer, w);
        modal->Add(overlay);
        modal->Show(overlay);
        finishAnimation(overlay);
        w->WindowSplitter1->setVisible(false);
        App::instance()->settToolTippQR = false;
        QSignalSpy hiddenSpy(modal, &RaziduzoModal::Hidden);

        QVariantMap data{{QStringLiteral("Button"), 1}};
        emit modal->DataAvailable(overlay, data);
        finishAnimation(overlay);

        QCOMPARE(hiddenSpy.count(), hidden ? 1 : 0);
        QCOMPARE(!w->WindowSplitter1->isHidden(), hidden);
        QCOMPARE(App::instance()->settToolTippQR, hidden);

        modal->Remove(overlay);
        w->WindowSplitter1->setVisible(true);
        App::instance()->settToolTippQR = true;
    }

    // The hover help shown when the mouse enters a help icon goes again when it leaves.
    void hoverHelpHidesOnExit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("canvas") << "canHelpScale";
        QTest::newRow("canvas, other body") << "canZufallsfarbe";
        QTest::newRow("check box") << "chkFGsave";
    }
    void hoverHelpHidesOnExit()
    {
        QFETCH(QString, name);
        Window1* w = Window1::instance();
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        const QPointF inside(2, 2);
        QEnterEvent enter(inside, control->mapTo(w, inside), control->mapToGlobal(inside));
        QCoreApplication::sendEvent(control, &enter);
        const RaziduzoTooltip::ItemPtr item = w->tooltipController->Item(control);
        QVERIFY(item);
        QVERIFY(item->IsShown);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
        QVERIFY(!item->IsShown);
        // Only this control's help was touched.
        QVERIFY(!w->tooltipController->Item(w->Canvas1)->IsShown);
    }
};

VELTRANO_TEST_MAIN(TestMainWindowComponents)
#include "tst_mainwindow_components.moc"
