// The quit confirmation, driven the way a user drives it: the menu or Ctrl+Q, then a
// button, Return or Escape. The overlay's animations are stepped on a fake clock.
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/modalContainerExit.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/OverlayAnimation.h"
#include "support/QuitTestPlatform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "widgets/Canvas.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/RaziduzoTooltipWindow.h"

namespace {

// Puts one modal question through its whole life in a single window that all the cases share. The
// cases ask through askToQuit, step the fade with runAnimation and answer, leaving the overlay
// hidden for the next case, while DataAvailable fills m_answers. Qt Test runs the slots in the
// order they are declared, and that order counts: firstRequestMakesTheOverlay needs a run in which
// nothing was asked yet, and enterQuitsAndSaves ends the event loop. App's settToolTippQR is
// shared too: false while the question stands, the user's value again afterwards.
const QString kQuit = QStringLiteral("okcancel");

// Exactly one answer, a dictionary with the single key "button".
QList<QVariantMap> answer(const char* caption)
{
    // The cases compare the whole list, so a second answer or an extra key fails just as a wrong
    // caption does.
    return {QVariantMap{{QStringLiteral("button"), QString::fromUtf8(caption)}}};
}
} // namespace

class TestServicesQuit : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    // Set in initTestCase and not deleted here; the helpers below dereference it, so they work
    // only after that.
    Window1* m_window = nullptr;

    // What the confirmation sent, answer by answer.
    QList<QVariantMap> m_answers;

    // Looked up anew at each call, since it is null until the first request has made the overlay.
    RaziduzoModalInstance* overlay() const { return m_window->modalAppBeenden->ModalWithName(kQuit); }
    // Needs an overlay, so call it only after a request; a container of another type gives null.
    modalContainerExit* content() const { return qobject_cast<modalContainerExit*>(overlay()->Container()); }
    void runAnimation() { OverlayAnimation::run(overlay(), m_platform); }
    // Leaves the question fully faded in. A failing QVERIFY returns from this helper only, not
    // from the case that called it.
    void askToQuit()
    {
        QVERIFY(!App::instance()->DateiBeenden_Action()); // the command itself always says no
        QVERIFY(overlay());
        runAnimation();
        QVERIFY(content()->isVisible());
    }
    // The answer only starts the fade-out, so the overlay counts as hidden once the animation has
    // been run to its end.
    void answerAndWait(int key)
    {
        QTest::keyClick(overlay(), Qt::Key(key));
        runAnimation();
        QVERIFY(!overlay()->isVisible());
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(!overlay()); // nothing before the first request
        // Connected to the modal, which exists before any overlay does, so this one connection
        // hears the answers of every case.
        connect(m_window->modalAppBeenden, &RaziduzoModal::DataAvailable, this,
                [this](RaziduzoModalInstance*, QVariantMap& data) { m_answers << data; });
    }

    // The platform is a member of this object, so the global pointer must let go of it before the
    // object dies.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void firstRequestMakesTheOverlay()
    {
        // Called directly, not through askToQuit, because the checks below look at the overlay
        // before its fade has run.
        QVERIFY(!App::instance()->DateiBeenden_Action());
        RaziduzoModalInstance* made = overlay();
        QVERIFY(made);
        QCOMPARE(made->parentWidget(), m_window);
        QCOMPARE(made->AnimationStyle, int(RaziduzoModalInstance::FadeIn));
        QCOMPARE(made->AnimationEasing, int(RaziduzoAnimator::Linear));
        QCOMPARE(made->AnimationLength, 1050);
        QCOMPARE(made->BorderRadius, 10);
        QVERIFY(!made->DismissOnPress);
        QCOMPARE(made->BackgroundColor, QColor(255, 255, 0));
        QVERIFY(!App::instance()->settToolTippQR);
        QVERIFY(made->isVisible());
        QVERIFY(!m_window->TabPanel1->isEnabled()); // the window is out of reach
        runAnimation();
        QVERIFY(content()->isVisible());
        QCOMPARE(content()->Label2()->text(), QStringLiteral("Programm beenden"));
        QCOMPARE(content()->Label1()->text(), QStringLiteral("Wollen Sie das Programm komplett beenden?"));
        QCOMPARE(content()->buttonAction(0)->text(), QStringLiteral("Ja"));
        QCOMPARE(content()->buttonAction(1)->text(), QStringLiteral("Nein"));
        QCOMPARE(content()->size(), QSize(338, 133));
        // QRect::center() halves towards the top left: for 338 by 133 it lies 168 right of and 66
        // below the corner.
        QCOMPARE(content()->geometry().center(), made->rect().center());
        saveScreenshot(*m_window, QStringLiteral("quit_confirmation"));
        answerAndWait(Qt::Key_Escape);
    }

    void escapeKeepsTheProgram()
    {
        m_window->textPage()->payloadArea()->setPlainText(QStringLiteral("Mein Code bleibt"));
        // Earlier cases have answered too; without this the list would already hold the "Nein"
        // from firstRequestMakesTheOverlay.
        m_answers.clear();
        askToQuit();
        QVERIFY(!App::instance()->settToolTippQR);
        answerAndWait(Qt::Key_Escape);

        // Escape sends the same answer as the "Nein" button.
        QCOMPARE(m_answers, answer("Nein"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->textPage()->payloadArea()->toPlainText(), QStringLiteral("Mein Code bleibt"));
        QVERIFY(m_window->TabPanel1->isEnabled());
        QVERIFY(m_window->WindowSplitter1->isVisible());
        QVERIFY(App::instance()->settToolTippQR);
    }

    void laterRequestsReuseTheOverlay()
    {
        RaziduzoModalInstance* first = overlay();
        askToQuit();
        QCOMPARE(overlay(), first);
        // Searches the window's children by object name, so a second overlay shows up even if
        // ModalWithName returns the first.
        QCOMPARE(m_window->findChildren<RaziduzoModalInstance*>(kQuit).size(), 1);
        // Button 1 is "Nein"; this case answers with the mouse instead of a key.
        QTest::mouseClick(content()->buttonAction(1), Qt::LeftButton);
        runAnimation();
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
    }

    void answerGivesBackTheUsersTooltipChoice()
    {
        // A user who has switched the preview tooltip off keeps it off.
        App::instance()->settToolTippQR = false;
        askToQuit();
        answerAndWait(Qt::Key_Escape);
        // Fails if the answer simply switched the tooltip on instead of restoring the value found
        // when asking.
        QVERIFY(!App::instance()->settToolTippQR);
        // Later cases expect the setting to be on.
        App::instance()->settToolTippQR = true;
    }

    // Ctrl+Q with the pointer on the preview: its tooltip goes, so it covers no answer.
    void previewTooltipMakesWayForTheQuestion()
    {
        const RaziduzoTooltip::ItemPtr tooltip = m_window->tooltipController->Item(m_window->Canvas1);
        QVERIFY(tooltip);
        // Sent to the native window, so Qt finds the widget under the pointer as it does for a
        // real mouse.
        QTest::mouseMove(m_window->windowHandle(), m_window->Canvas1->mapTo(m_window, QPoint(60, 60)));
        QVERIFY(tooltip->IsShown);
        askToQuit();
        QVERIFY(!tooltip->IsShown);
        QVERIFY(!tooltip->Window()->isVisible());
        answerAndWait(Qt::Key_Escape);
        QTest::mouseMove(m_window->windowHandle(), QPoint(5, 5));
        // The test platform makes every window it shows the active one, tooltips too, and
        // keeps it so after the tooltip has gone.
        m_window->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_window->windowHandle());
    }

    void pressOutsideChangesNothing()
    {
        askToQuit();
        // The point (5, 5) is in the overlay's corner, well away from the centred content.
        QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // One tick, so that a closing begun by the press would get its first step before the
        // checks.
        overlay()->Animator()->animTimer_Action();
        QVERIFY(overlay()->isVisible());
        QVERIFY(content()->isVisible());
        answerAndWait(Qt::Key_Escape);
    }

    void hiddenLowerControlsStayHidden()
    {
        // The menu entry toggles: this call hides the lower controls, the one at the end shows
        // them again for the later cases.
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("AnsichtBedienelemneeunteneinausblenden")));
        askToQuit();
        answerAndWait(Qt::Key_Escape);
        // Closing the question must bring back the state from before it, not show every control.
        QVERIFY(!m_window->WindowSplitter1->isVisible());
        QVERIFY(!m_window->TabPanel1->isVisible());
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("AnsichtBedienelemneeunteneinausblenden")));
        QVERIFY(m_window->WindowSplitter1->isVisible());
    }

    void ctrlQAsks()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(overlay()->isVisible());
        runAnimation();
        QVERIFY(content()->isVisible());
        answerAndWait(Qt::Key_Escape);
    }

    // A second Ctrl+Q while the question stands leaves it standing, content and all.
    void askingAgainWhileShownKeepsTheQuestion()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        askToQuit();
        QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(content()->isVisible());
        // The fade must not start over: the value stays at its end, 100.
        QVERIFY(!overlay()->IsAnimating());
        QCOMPARE(overlay()->AnimationValue(), 100.0);
        answerAndWait(Qt::Key_Escape);
        QVERIFY(App::instance()->settToolTippQR);
    }

    // Asked again while the question fades out, it comes back and stays.
    void askingAgainWhileFadingOut()
    {
        askToQuit();
        QTest::keyClick(overlay(), Qt::Key_Escape);
        overlay()->Animator()->animTimer_Action();
        // The first tick runs at the unchanged clock; moving it on by 100,000 and ticking again
        // catches the fade-out part way.
        m_platform.micro += 100'000;
        overlay()->Animator()->animTimer_Action();
        QVERIFY(!App::instance()->DateiBeenden_Action());
        runAnimation();
        QVERIFY(overlay()->isVisible());
        QVERIFY(content()->isVisible());
        QVERIFY(!m_window->TabPanel1->isEnabled());
        QVERIFY(!App::instance()->settToolTippQR);
        answerAndWait(Qt::Key_Escape);
        // Asked twice, the question must still give back the user's own true, not the false that
        // it set itself.
        QVERIFY(App::instance()->settToolTippQR);
        QVERIFY(m_window->TabPanel1->isEnabled());
    }

    // Last: the program ends here.
    void enterQuitsAndSaves()
    {
        App* app = App::instance();
        app->settNotifiFull = true; // a setting that only the closing writes
        m_answers.clear();
        const int exitCode = runUntilQuit(this, [this] {
            askToQuit();
            // No runAnimation follows, because this answer ends the program and nothing waits for
            // the fade.
            QTest::keyClick(overlay(), Qt::Key_Return);
        });
        QCOMPARE(exitCode, 0);

        QCOMPARE(m_answers, answer("Ja"));
        QVERIFY(!m_window->isVisible());
        // A failed save would be reported here as a message.
        QVERIFY(m_platform.messages.isEmpty());
        // A new settings object, so the values come from what was stored and not from App's
        // fields.
        RaziduzoSettings saved;
        QVERIFY(RaziduzoSettings::BooleanValue(saved.GetValue(QStringLiteral("settNotifiFull"))));
        // Saved as the user had it, not as the confirmation left it.
        QVERIFY(RaziduzoSettings::BooleanValue(saved.GetValue(QStringLiteral("settToolTippQR"))));
    }
};

VELTRANO_TEST_MAIN(TestServicesQuit)
#include "tst_services_quit.moc"
