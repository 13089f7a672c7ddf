/*
 * Tests drive a modal overlay through a controller in a real 600 by 400 window, and check signals,
 * geometry, enabled states and grabbed pixels. Data starts at the content's Action signal and
 * passes through the overlay to the controller, while show and hide requests go the other way.
 * Fades do not wait for real time: a test advances the shared clock and calls the animator's tick
 * by hand, so a Show or Hide needs ticks before its end state can be checked. The window and its
 * controls are built anew before each test and deleted after it.
 */
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/ColorHelpers.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalContainer.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// A small content: a question and an OK button that sends {"button": "OK"}.
class Question : public RaziduzoModalContainer
{
public:
    // An invalid colour, the default, leaves the content without a background of its own, and
    // panelColour() relies on that to see what the overlay paints behind it.
    explicit Question(QColor background = QColor())
    {
        resize(300, 140);
        auto* text = new QLabel(QStringLiteral("Really quit?"), this);
        text->setGeometry(20, 20, 260, 30);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(200, 100, 80, 28);
        // The answer is a named local because Action hands the map on by reference and listeners
        // may write into it. It lives until all directly connected listeners have returned.
        connect(ok, &QPushButton::clicked, this, [this] {
            QVariantMap answer{{QStringLiteral("button"), QStringLiteral("OK")}};
            emit Action(answer);
        });
        // A child widget does not paint its palette's window colour unless autoFillBackground is
        // on, so both are set together.
        if (background.isValid()) {
            QPalette p = palette();
            p.setColor(QPalette::Window, background);
            setPalette(p);
            setAutoFillBackground(true);
        }
    }
    QPushButton* ok = nullptr;
};

// The event goes straight to the given widget and is handled before the call returns, so no focus
// is needed and the result can be checked on the next line.
void sendKey(QWidget* widget, QEvent::Type type, int key, const QString& text)
{
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &event);
}

// The buttons argument tells what is held after the event: the left button for a press, none for a
// release. The global position is mapped from the widget so that both positions name the same
// point.
void mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// QTest runs the private slots as tests, apart from the reserved names: initTestCase and
// cleanupTestCase run once, init and cleanup around each test and each data row. A slot ending in
// _data supplies the rows for the test of the same name.
class TestOverlay : public QObject
{
    Q_OBJECT

private:
    // The time the animations see. Tests move it on with advance(), so the fade values do not
    // depend on how fast the machine is.
    TestPlatform clock = TestPlatform::withStillClock();
    QWidget* window = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
    QWidget* panel = nullptr;
    QCheckBox* box = nullptr;
    // Disabled before any overlay exists. It shows that an overlay gives back what it disabled
    // itself and does not simply enable everything.
    QPushButton* disabledBefore = nullptr;
    RaziduzoModal* controller = nullptr;

    // The default argument is evaluated anew at each call, so overlays never share a content. The
    // length of 400 is the base for the time steps in the tests below.
    RaziduzoModalInstance* addOverlay(const QString& name, Question* content = new Question)
    {
        auto* overlay = new RaziduzoModalInstance(name, content);
        overlay->AnimationLength = 400;
        controller->Add(overlay);
        return overlay;
    }
    // The first tick starts the animation; the second, its length later, ends it.
    void run(RaziduzoModalInstance* overlay)
    {
        overlay->Animator()->animTimer_Action();
        // One past the length, so 401 against 400, puts the second tick beyond the end. If a fade
        // is already under way, the first tick is just one more step and this one still finishes
        // it.
        clock.advance(overlay->AnimationLength + 1);
        overlay->Animator()->animTimer_Action();
    }
    // The box sits in a panel, not directly in the window, so checking it covers nested controls
    // too. The button that was disabled from the start is left out because it must never come back
    // enabled.
    QList<QWidget*> windowControls() const { return {button, edit, box}; }

private slots:
    // The instance is a plain pointer to a member of this object, so cleanupTestCase() takes it
    // back before the object goes away.
    void initTestCase() { Platform::setInstance(&clock); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }
    void init()
    {
        // The sizes here are the base for the pixel positions below. A content of 300 by 140
        // centred in 600 by 400 starts at (600 - 300) / 2 = 150 and (400 - 140) / 2 = 130.
        window = new QWidget;
        window->resize(600, 400);
        // A fixed colour keeps the pixel checks independent of the desktop's theme.
        QPalette p = window->palette();
        p.setColor(QPalette::Window, QColor(208, 215, 226));
        window->setPalette(p);
        window->setAutoFillBackground(true);
        button = new QPushButton(QStringLiteral("Generate"), window);
        button->setGeometry(20, 20, 120, 30);
        edit = new QLineEdit(window);
        edit->setGeometry(20, 60, 200, 26);
        panel = new QWidget(window);
        panel->setGeometry(300, 20, 250, 100);
        box = new QCheckBox(QStringLiteral("Centre"), panel);
        box->setGeometry(10, 10, 120, 24);
        disabledBefore = new QPushButton(QStringLiteral("Off"), window);
        disabledBefore->setGeometry(20, 100, 80, 28);
        disabledBefore->setEnabled(false);
        controller = new RaziduzoModal(window);
        // The controller needs its Window to find and show overlays; controllerFindsByName() shows
        // what happens without one.
        controller->Window = window;
        // A child's isVisible() is false while its window is hidden, so the window must be up
        // before any visibility check.
        window->show();
    }
    void cleanup()
    {
        // The window takes its child widgets with it, including overlays that were added to it.
        delete window;
        window = nullptr;
        // Objects given to deleteLater() are otherwise freed by a running event loop. Flushing
        // here keeps leftovers of one test out of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- the content ---

    // Keys are told by the key, not by the character a platform puts with it.
    void contentKeys_data()
    {
        // The last column is the one log entry expected: "enter", "escape", or "key:" followed by
        // the text of the event.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("event");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("return") << int(Qt::Key_Return) << none << QString(QChar(13)) << "enter";
        // The keypad modifier must not stop Enter from counting, unlike Ctrl in the last row.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QString(QChar(13)) << "enter";
        QTest::newRow("enter, no text") << int(Qt::Key_Enter) << none << QString() << "enter";
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << QString(QChar(27)) << "escape";
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a"
                                << "key:a";
        // Text of more than one character is passed on whole as one signal, not split up.
        QTest::newRow("several characters") << int(Qt::Key_unknown) << none << "ab"
                                            << "key:ab";
        // A key without text is still reported, with an empty string, so listeners must not expect
        // at least one character.
        QTest::newRow("no text") << int(Qt::Key_Shift) << none << ""
                                 << "key:";
        QTest::newRow("Ctrl+C, character 3")
            << int(Qt::Key_C) << ctrl << QString(QChar(3)) << "key:" + QString(QChar(3));
        // Return carries character 13 as well. Judged by text this row would give "enter"; judged
        // by the key, which is M, it gives "key:" and the character.
        QTest::newRow("Ctrl+M, character 13")
            << int(Qt::Key_M) << ctrl << QString(QChar(13)) << "key:" + QString(QChar(13));
        QTest::newRow("Ctrl+[, character 27")
            << int(Qt::Key_BracketLeft) << ctrl << QString(QChar(27)) << "key:" + QString(QChar(27));
        // Here the key really is Return, but with Ctrl held it counts as an ordinary key. The key
        // alone does not decide; the modifiers do too.
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << ctrl << QString(QChar(13))
                                     << "key:" + QString(QChar(13));
    }
    void contentKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, event);
        Question content;
        // The three signals write to one log, so comparing the whole list also catches a second
        // signal or the same one sent twice.
        QStringList log;
        connect(&content, &RaziduzoModalContainer::EnterKeyPressed, this, [&] { log << "enter"; });
        connect(&content, &RaziduzoModalContainer::EscapeKeyPressed, this, [&] { log << "escape"; });
        connect(&content, &RaziduzoModalContainer::KeyPressed, this, [&](const QString& k) { log << "key:" + k; });
        // Called directly, so this checks the sorting of keys alone; contentKeyEvents() covers the
        // way there through Qt's event delivery.
        content.onKeyUp(QKeyEvent(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text));
        QCOMPARE(log, QStringList{event});
    }

    void contentKeyEvents()
    {
        Question content;
        QSignalSpy enter(&content, &RaziduzoModalContainer::EnterKeyPressed);
        QSignalSpy escape(&content, &RaziduzoModalContainer::EscapeKeyPressed);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        // A new event starts out as accepted. Ignoring it first means that acceptance afterwards
        // can only come from the content, and an accepted press does not climb to the parent
        // widget.
        press.ignore();
        QCoreApplication::sendEvent(&content, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(escape.size(), 0); // only the release counts
        sendKey(&content, QEvent::KeyRelease, Qt::Key_Escape, QString(QChar(27)));
        QCOMPARE(escape.size(), 1);
        sendKey(&content, QEvent::KeyRelease, Qt::Key_Enter, QString());
        QCOMPARE(enter.size(), 1);
    }

    // With no one listening, the three channels fail quietly and leave everything as it was.
    void contentWithoutHandlers()
    {
        Question content;
        QVariantMap data{{QStringLiteral("button"), QStringLiteral("OK")}};
        // Action passes the map itself, so any change made along the way would show as a
        // difference from this copy.
        const QVariantMap sent = data;
        QVERIFY_THROWS_NO_EXCEPTION(emit content.Action(data));
        QCOMPARE(data, sent);
        // Together these keys reach all three key signals: X and Shift as ordinary keys, the other
        // two as enter and escape.
        for (const int key : {int(Qt::Key_X), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Shift)})
            QVERIFY_THROWS_NO_EXCEPTION(content.onKeyUp(QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier)));
        QVERIFY_THROWS_NO_EXCEPTION(content.RaiseShown());
        // Shown tells of a showing; it does not bring the content into view by itself.
        QVERIFY(!content.isVisible());
        QVERIFY(!content.parentWidget());
    }

    // --- data ---

    void theSameDictionaryAllTheWay()
    {
        auto* content = new Question;
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"), content);
        // Addresses are kept rather than values, because an equal copy made between content and
        // controller would pass a comparison by value.
        const QVariantMap* atOverlay = nullptr;
        const QVariantMap* atController = nullptr;
        RaziduzoModalInstance* from = nullptr;
        connect(overlay, &RaziduzoModalInstance::DataAvailable, this, [&](QVariantMap& d) { atOverlay = &d; });
        connect(controller, &RaziduzoModal::DataAvailable, this, [&](RaziduzoModalInstance* o, QVariantMap& d) {
            atController = &d;
            from = o;
            // Writing into the map at the far end must be visible to the sender. This is how a
            // listener can hand something back.
            d.insert(QStringLiteral("seen"), true);
        });
        // Also while the overlay is hidden.
        QVariantMap data{{QStringLiteral("button"), QStringLiteral("Cancel")}};
        emit content->Action(data);
        QCOMPARE(atOverlay, &data);
        QCOMPARE(atController, &data);
        QCOMPARE(from, overlay);
        QVERIFY(data.value(QStringLiteral("seen")).toBool());
        // An empty map is forwarded like any other; it does not count as nothing to send.
        QVariantMap empty;
        emit content->Action(empty);
        QCOMPARE(atController, &empty);
    }

    void overlayWithoutContent()
    {
        // An overlay may have no content. Show must then do nothing at all, as disabling the
        // window's controls would leave the user with nothing to answer.
        auto* overlay = new RaziduzoModalInstance(QStringLiteral("empty"), nullptr);
        controller->Add(overlay);
        QVERIFY(!overlay->Container());
        QSignalSpy shown(overlay, &RaziduzoModalInstance::Shown);
        controller->Show(overlay);
        QVERIFY(!overlay->Animator());
        QVERIFY(button->isEnabled());
        controller->Hide(overlay);
        // There is no content to pass the key to, so this checks that the overlay copes with its
        // absence.
        sendKey(overlay, QEvent::KeyRelease, Qt::Key_Escape, QString(QChar(27)));
        QCOMPARE(shown.size(), 0);
    }

    // --- showing and hiding ---

    void showAndHide()
    {
        auto* content = new Question;
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"), content);
        // Tag belongs to the caller; a full round of showing and hiding must leave it alone.
        overlay->Tag = 42;
        QStringList log;
        // Each handler also records whether the animation still counts as running at that moment,
        // which the checks after run() can no longer see.
        connect(overlay, &RaziduzoModalInstance::Shown, this,
                [&] { log << "overlay shown" << (overlay->IsAnimating() ? "animating" : "still"); });
        connect(controller, &RaziduzoModal::Shown, this,
                [&](RaziduzoModalInstance* o) { log << (o == overlay ? "controller shown" : "?"); });
        connect(content, &RaziduzoModalContainer::Shown, this, [&] { log << "content shown"; });
        connect(overlay, &RaziduzoModalInstance::Hidden, this,
                [&] { log << "overlay hidden" << (overlay->IsAnimating() ? "animating" : "still"); });
        connect(controller, &RaziduzoModal::Hidden, this, [&](RaziduzoModalInstance*) { log << "controller hidden"; });

        QVERIFY(!overlay->isVisible());
        controller->Show(overlay);
        QVERIFY(overlay->isVisible());
        // The overlay covers the whole window, so positions in it and in the window are the same.
        QCOMPARE(overlay->geometry(), window->rect());
        QVERIFY(overlay->IsAnimating());
        QVERIFY(!content->isVisible());
        // The content has its final place, (600 - 300) / 2 and (400 - 140) / 2, while it is still
        // hidden. It does not move when it appears.
        QCOMPARE(content->geometry(), QRect(150, 130, 300, 140));
        for (QWidget* control : windowControls())
            QVERIFY2(!control->isEnabled(), control->metaObject()->className());
        // Disabling stops at the window's own controls; the content inside the overlay must stay
        // usable.
        QVERIFY(content->ok->isEnabled());
        // Show only starts the fade. Shown is held back until the fade has ended.
        QVERIFY(log.isEmpty());

        run(overlay);
        QCOMPARE(overlay->AnimationValue(), 100.0);
        QVERIFY(content->isVisible());
        // The log below holds "animating" although this is already false: Shown goes out during
        // the last tick, before the animation is marked as over.
        QVERIFY(!overlay->IsAnimating());
        // The controller listens from the moment the overlay was added, so it hears first;
        // the content learns it has come in last.
        QCOMPARE(log, QStringList({"controller shown", "overlay shown", "animating", "content shown"}));

        log.clear();
        controller->Hide(overlay);
        // The content goes at once and the dimming fades afterwards, the reverse of showing. The
        // controls stay disabled until that fade is over.
        QVERIFY(!content->isVisible());
        QVERIFY(overlay->IsAnimating());
        QVERIFY(!button->isEnabled());
        run(overlay);
        QCOMPARE(overlay->AnimationValue(), 0.0);
        QVERIFY(!overlay->isVisible());
        QCOMPARE(log, QStringList({"controller hidden", "overlay hidden", "animating"}));
        for (QWidget* control : windowControls())
            QVERIFY(control->isEnabled());
        // Only what the overlay disabled comes back.
        QVERIFY(!disabledBefore->isEnabled());
        QCOMPARE(overlay->Tag.toInt(), 42);

        // Shown again, everything repeats.
        log.clear();
        controller->Show(overlay);
        run(overlay);
        QVERIFY(log.contains(QStringLiteral("overlay shown")));
    }

    void dimsTheWindow()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        // The point (580, 380) is clear of the controls and of the content, which ends at x 449
        // and y 269, so it shows plain window colour.
        const QRgb before = window->grab().toImage().pixel(580, 380);
        controller->Show(overlay);
        overlay->Animator()->animTimer_Action();
        const QImage frame = window->grab().toImage();
        const QColor dimmed = frame.pixel(580, 380);
        // Black at transparency 25 over the window: a tenth of its brightness is left.
        const QColor layer = ColorWithAlpha(Qt::black, 25);
        // What stays of the window is one minus the layer's opacity. With a tenth left, blue 226
        // falls to about 23; the tolerance of 3 below takes up rounding.
        const double keep = 1.0 - layer.alphaF();
        QVERIFY(qAbs(dimmed.red() - qRed(before) * keep) <= 3);
        QVERIFY(qAbs(dimmed.blue() - qBlue(before) * keep) <= 3);
        // The second layer comes a moment later.
        QVERIFY(fire(overlay->findChild<QTimer*>(QStringLiteral("drawOverlay"))));
        // The timer was fired by hand, so the test need not wait. Blue is compared because it is
        // the window's brightest channel and leaves the most room for a further drop.
        const QColor darker = window->grab().toImage().pixel(580, 380);
        QVERIFY(darker.blue() < dimmed.blue());
    }

    void overlayColour()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("tinted"));
        // Half-transparent red over the window's 208, 215, 226 gives red of about 128 + 104 = 232
        // and green of about 107. The bounds of 200 and 130 thus fail for both a bare window and a
        // black layer.
        overlay->OverlayColor = QColor(255, 0, 0, 128);
        controller->Show(overlay);
        overlay->Animator()->animTimer_Action();
        const QColor tinted = window->grab().toImage().pixel(580, 380);
        QVERIFY(tinted.red() > 200);
        QVERIFY(tinted.green() < 130);
    }

    void panelColour_data()
    {
        QTest::addColumn<QColor>("own");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("shown");
        // The rows give the order of precedence: the content's own background wins over the
        // overlay's BackgroundColor, and with neither set the system's window colour is used.
        QTest::newRow("content's own") << QColor(250, 240, 200) << QColor(0, 0, 255) << QColor(250, 240, 200);
        QTest::newRow("overlay's") << QColor() << QColor(255, 255, 0) << QColor(255, 255, 0);
        QTest::newRow("system window") << QColor() << QColor() << SystemWindowColor();
    }
    void panelColour()
    {
        QFETCH(QColor, own);
        QFETCH(QColor, background);
        QFETCH(QColor, shown);
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("panel"), new Question(own));
        overlay->BackgroundColor = background;
        overlay->BorderRadius = 10;
        controller->Show(overlay);
        run(overlay);
        // The row name becomes part of the file name, with anything but letters, digits and
        // underscores replaced: "content's own" turns into "content_s_own".
        saveScreenshot(*window,
                       QStringLiteral("overlay_shown_")
                           + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_"));
        const QImage shot = window->grab().toImage();
        // The content begins at (150, 130) and ends at y 269, so (160, 260) is inside its lower
        // left corner, away from the label and the button.
        QCOMPARE(QColor(shot.pixel(160, 260)), shown);
        // Without a background of its own the content lies on a rounded panel: the very
        // corner shows the dimmed window.
        if (!own.isValid())
            QVERIFY(QColor(shot.pixel(150, 130)) != shown);
        // The shadow darkens the dimmed window right next to the panel.
        QVERIFY(qBlue(shot.pixel(148, 200)) < qBlue(shot.pixel(60, 200)));
    }

    void hideDuringShowIsDropped()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        controller->Show(overlay);
        overlay->Animator()->animTimer_Action();
        // The request is dropped, not kept for later: after the fade-in ends at the next tick, the
        // overlay stands and does not start to leave.
        controller->Hide(overlay);
        clock.advance(500);
        overlay->Animator()->animTimer_Action();
        QVERIFY(overlay->Container()->isVisible());
        QVERIFY(overlay->isVisible());
        QVERIFY(!overlay->IsAnimating());
    }

    // Asked again while it fades in, the fade goes on undisturbed: one Shown, on time.
    void showDuringShow()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        QSignalSpy shown(overlay, &RaziduzoModalInstance::Shown);
        controller->Show(overlay);
        overlay->Animator()->animTimer_Action();
        // The ticks come at 0, 100, 200 and 450. Had the second Show restarted the fade at 100 or
        // later, at most 350 of 400 would have passed at the last tick and the content would still
        // be hidden.
        clock.advance(100);
        overlay->Animator()->animTimer_Action();
        const double before = overlay->AnimationValue();
        controller->Show(overlay);
        clock.advance(100);
        overlay->Animator()->animTimer_Action();
        QVERIFY(overlay->AnimationValue() > before);
        QVERIFY(!overlay->Container()->isVisible());
        clock.advance(250);
        overlay->Animator()->animTimer_Action();
        QVERIFY(overlay->Container()->isVisible());
        QCOMPARE(shown.size(), 1);
        QVERIFY(!overlay->IsAnimating());
    }

    // Asked again while it fades out, the overlay turns round and stays: one overlay, shown.
    void showDuringHide()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        controller->Show(overlay);
        run(overlay);
        // Connected after the first showing, so the log holds just what the turn and the later
        // hiding cause.
        QStringList log;
        connect(overlay, &RaziduzoModalInstance::Shown, this, [&] { log << "shown"; });
        connect(overlay, &RaziduzoModalInstance::Hidden, this, [&] { log << "hidden"; });
        controller->Hide(overlay);
        overlay->Animator()->animTimer_Action();
        clock.advance(50);
        overlay->Animator()->animTimer_Action();
        // The fade-out is 50 into its 400 here. The value is kept to tell a turn from this point
        // apart from a new fade that begins at zero.
        const double turnedAt = overlay->AnimationValue();
        QVERIFY(turnedAt < 100);
        controller->Show(overlay);
        clock.advance(10);
        overlay->Animator()->animTimer_Action();
        // It goes on from where it stood, not from the start.
        QVERIFY(overlay->AnimationValue() >= turnedAt);
        run(overlay);
        // No "hidden" may appear: the broken-off fade-out must not report an end it never reached,
        // while coming back does count as a new Shown.
        QCOMPARE(log, QStringList({"shown"}));
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->Container()->isVisible());
        QVERIFY(!overlay->IsAnimating());
        QVERIFY(!button->isEnabled());
        // Turning round must reuse the overlay and not put a second one into the window.
        QCOMPARE(window->findChildren<RaziduzoModalInstance*>().size(), 1);
        // And it still leaves when asked.
        controller->Hide(overlay);
        run(overlay);
        QCOMPARE(log, QStringList({"shown", "hidden"}));
        QVERIFY(!overlay->isVisible());
        QVERIFY(button->isEnabled());
    }

    // Asked again while it stands, the content stays where it is: no new fade.
    void showWhileShown()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        QSignalSpy shown(overlay, &RaziduzoModalInstance::Shown);
        controller->Show(overlay);
        run(overlay);
        controller->Show(overlay);
        QVERIFY(overlay->Container()->isVisible());
        QVERIFY(!overlay->IsAnimating());
        QCOMPARE(overlay->AnimationValue(), 100.0);
        // Further ticks on an overlay that already stands must not send Shown a second time.
        run(overlay);
        QCOMPARE(shown.size(), 1);
        QVERIFY(!button->isEnabled());
    }

    void followsItsWindow_data()
    {
        QTest::addColumn<bool>("whileEntering");
        QTest::newRow("shown") << false;
        QTest::newRow("entering") << true;
    }
    void followsItsWindow()
    {
        QFETCH(bool, whileEntering);
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        controller->Show(overlay);
        // The entering row stops after the first tick, so the window is resized while the content
        // is still hidden. Its place must follow all the same.
        if (whileEntering)
            overlay->Animator()->animTimer_Action();
        else
            run(overlay);
        window->resize(800, 500);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 800, 500));
        // Centred again in the new size: (800 - 300) / 2 = 250 and (500 - 140) / 2 = 180.
        QCOMPARE(overlay->Container()->geometry(), QRect(250, 180, 300, 140));
        run(overlay);
        QVERIFY(overlay->Container()->isVisible());
        // The new strip of the window is dimmed too, not left bare.
        QVERIFY(fire(overlay->findChild<QTimer*>(QStringLiteral("drawOverlay"))));
        const QImage shot = window->grab().toImage();
        // The point (790, 490) lies in the part added by the resize and (10, 390) in the old part.
        // Equal colours mean both carry the same layers, and blue below 60 rules out a bare 226.
        QCOMPARE(QColor(shot.pixel(790, 490)), QColor(shot.pixel(10, 390)));
        QVERIFY(qBlue(shot.pixel(790, 490)) < 60);
        // Once hidden it no longer follows.
        controller->Hide(overlay);
        run(overlay);
        window->resize(600, 400);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 800, 500));
    }

    void hideBeforeShowDoesNothing()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        QSignalSpy hidden(overlay, &RaziduzoModalInstance::Hidden);
        // Both ways in are tried, through the controller and on the overlay itself. With no Show
        // before it, Hide has nothing to give back and so must not touch any control's state.
        controller->Hide(overlay);
        overlay->Hide();
        QVERIFY(!overlay->IsAnimating());
        QCOMPARE(hidden.size(), 0);
        QVERIFY(button->isEnabled());
        QVERIFY(!disabledBefore->isEnabled());
    }

    // Without animation the content stands at the first tick, and leaves at the first tick.
    void noAnimationStyle()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        overlay->AnimationStyle = RaziduzoModalInstance::NoAnimation;
        QSignalSpy shown(overlay, &RaziduzoModalInstance::Shown);
        controller->Show(overlay);
        // Show has replaced the 400 set by addOverlay() with 0, so the caller's length is lost
        // once the overlay is shown in this style.
        QCOMPARE(overlay->AnimationLength, 0);
        overlay->Animator()->animTimer_Action();
        QCOMPARE(shown.size(), 1);
        QVERIFY(overlay->Container()->isVisible());
        // Switching the style back does not bring the length back: Hide still works with 0 and
        // ends at its first tick.
        overlay->AnimationStyle = RaziduzoModalInstance::FadeIn;
        controller->Hide(overlay);
        overlay->Animator()->animTimer_Action();
        QVERIFY(!overlay->isVisible());
        QCOMPARE(overlay->AnimationLength, 0);
    }

    void keys()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        QCOMPARE(overlay->focusPolicy(), Qt::NoFocus); // the filler is never a Tab stop
        // The events below go to the overlay, but the spies sit on the content, so they count what
        // the overlay passes on.
        QSignalSpy escape(overlay->Container(), &RaziduzoModalContainer::EscapeKeyPressed);
        QSignalSpy letter(overlay->Container(), &RaziduzoModalContainer::KeyPressed);
        controller->Show(overlay);
        // Released during the animation as well.
        sendKey(overlay, QEvent::KeyRelease, Qt::Key_X, QStringLiteral("x"));
        QCOMPARE(letter.size(), 1);
        run(overlay);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        // Ignored first, as in contentKeyEvents(), so that acceptance proves the overlay itself
        // stops the press from reaching the window.
        press.ignore();
        QCoreApplication::sendEvent(overlay, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(escape.size(), 0);
        sendKey(overlay, QEvent::KeyRelease, Qt::Key_Escape, QString(QChar(27)));
        QCOMPARE(escape.size(), 1);
        QVERIFY(overlay->isVisible()); // the overlay itself does nothing with it
    }

    void dismissOnPress_data()
    {
        QTest::addColumn<bool>("dismiss");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("whileAnimating");
        QTest::addColumn<bool>("hides");
        // The content covers x 150 to 449 and y 130 to 269 of the overlay, so (20, 20) is beside
        // it and (200, 200) on it.
        QTest::newRow("outside") << true << QPoint(20, 20) << false << true;
        QTest::newRow("inside") << true << QPoint(200, 200) << false << false;
        QTest::newRow("during the animation") << true << QPoint(20, 20) << true << false;
        QTest::newRow("not asked") << false << QPoint(20, 20) << false << false;
    }
    void dismissOnPress()
    {
        QFETCH(bool, dismiss);
        QFETCH(QPoint, at);
        QFETCH(bool, whileAnimating);
        QFETCH(bool, hides);
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("form"));
        overlay->DismissOnPress = dismiss;
        controller->Show(overlay);
        // Without run() the fade-in is still pending when the press arrives.
        if (!whileAnimating)
            run(overlay);
        // Sent to the overlay itself even for the point on the content, so the overlay has to tell
        // inside from outside by position.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), overlay->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        press.ignore();
        QCoreApplication::sendEvent(overlay, &press);
        // The press is swallowed in every row, whether it dismisses or not, and so does not get
        // through to the window.
        QVERIFY(press.isAccepted());
        mouse(overlay, QEvent::MouseButtonRelease, at);
        // A started hide shows as a running animation with the content gone. A fade-in looks just
        // the same, which is why the row pressed during the animation is excluded by its flag.
        QCOMPARE(overlay->IsAnimating() && !overlay->Container()->isVisible() && !whileAnimating, hides);
    }

    void sendsThroughTheContent()
    {
        auto* content = new Question;
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"), content);
        // The name given to the overlay is also its objectName, so one listener can tell several
        // overlays apart. This comparison minds upper and lower case, while ModalWithName() does
        // not.
        connect(controller, &RaziduzoModal::DataAvailable, this, [this](RaziduzoModalInstance* o, QVariantMap&) {
            if (o->objectName() == QLatin1String("okcancel"))
                controller->Hide(o);
        });
        controller->Show(overlay);
        run(overlay);
        // The click runs the whole chain before it returns: Action, the overlay, the controller's
        // DataAvailable and the listener's Hide. Hide must therefore work while the content is
        // still sending.
        content->ok->click();
        QVERIFY(overlay->IsAnimating());
        run(overlay);
        QVERIFY(!overlay->isVisible());
    }

    // --- the controller ---

    void controllerFindsByName()
    {
        // This controller has no Window. Adding is accepted, but the overlay is neither found nor
        // shown.
        RaziduzoModal lonely;
        auto* early = new RaziduzoModalInstance(QStringLiteral("early"), new Question, window);
        lonely.Add(early);
        QVERIFY(!lonely.ModalWithName(QStringLiteral("early")));
        lonely.Show(early);
        QVERIFY(!early->isVisible());

        RaziduzoModalInstance* first = addOverlay(QStringLiteral("okcancel"));
        // The two names differ only in case and so count as the same; the overlay added first is
        // found until it is removed.
        RaziduzoModalInstance* second = addOverlay(QStringLiteral("OKCancel"));
        QCOMPARE(controller->ModalWithName(QStringLiteral("OKCANCEL")), first);
        QCOMPARE(controller->ModalWithName(QStringLiteral("okcancel")), first);
        QVERIFY(!controller->ModalWithName(QStringLiteral("yesnocancel")));
        // No parent was given in addOverlay(), so it is Add that puts the overlay into the window.
        QCOMPARE(first->parentWidget(), window);
        controller->Remove(first);
        QCOMPARE(controller->ModalWithName(QStringLiteral("okcancel")), second);
        controller->Remove(nullptr);
    }

    void removedOverlayIsForgotten()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        // A QPointer turns null when its object is destroyed, which allows a check after the
        // deletion without touching freed memory.
        QPointer<RaziduzoModalInstance> watch(overlay);
        QSignalSpy data(controller, &RaziduzoModal::DataAvailable);
        controller->Remove(overlay);
        QVERIFY(!controller->ModalWithName(QStringLiteral("okcancel")));
        QVariantMap d;
        // Remove leaves the overlay alive until deferred deletions run, so it can still send. The
        // controller must have stopped listening by then.
        emit overlay->Container()->Action(d);
        QCOMPARE(data.size(), 0);
        controller->Show(overlay);
        QVERIFY(!overlay->isVisible());
        // No event loop runs here, so the pending deletion has to be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
    }

    void removingAShownOverlayGivesTheControlsBack()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        controller->Show(overlay);
        run(overlay);
        QVERIFY(!button->isEnabled());
        // Removed without a Hide, so no fade-out ever ends to give the controls back. They must
        // return by the time the overlay is gone.
        controller->Remove(overlay);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(button->isEnabled());
        QVERIFY(box->isEnabled());
        QVERIFY(!disabledBefore->isEnabled());
    }

    void addedTwice()
    {
        RaziduzoModalInstance* overlay = addOverlay(QStringLiteral("okcancel"));
        // A second Add must not connect the signals again; with two connections the one showing
        // would be reported twice.
        controller->Add(overlay);
        QSignalSpy shown(controller, &RaziduzoModal::Shown);
        controller->Show(overlay);
        run(overlay);
        QCOMPARE(shown.size(), 1);
    }

    void twoOverlays()
    {
        RaziduzoModalInstance* first = addOverlay(QStringLiteral("first"));
        RaziduzoModalInstance* second = addOverlay(QStringLiteral("second"));
        controller->Show(first);
        run(first);
        // The second overlay finds the button already disabled by the first, so its own leaving
        // must not enable it.
        controller->Show(second);
        run(second);
        QVERIFY(first->isVisible());
        QVERIFY(first->Container()->isVisible());
        QVERIFY(second->isVisible());
        controller->Hide(second);
        run(second);
        // The first still covers the window: its controls stay disabled.
        QVERIFY(!button->isEnabled());
        // Only when the first has faded out as well is the window free again.
        controller->Hide(first);
        run(first);
        QVERIFY(button->isEnabled());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included here,
// after the class it refers to.
VELTRANO_TEST_MAIN(TestOverlay)
#include "tst_overlay.moc"
