// Return does what the focus shows. Under the quit question the two answers are Tab stops:
// Tab, Shift+Tab and the arrow keys move the focus between them, and Return or the keypad's
// Enter presses the one that has it, in German and in English. The question opens with the
// focus on "Ja", so Return at once still quits. Keys are told by their key: Ctrl+C, Ctrl+M
// and Ctrl+[ carry the characters 3, 13 and 27 on some platforms, and none of them answers.
// Keys go in through the window as a user's keyboard sends them, after text was typed into
// the payload; a question answered with "Nein" leaves that text where it was. In the windows
// whose Return confirms them, Return on a button Tab reached presses that button.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "app/App.h"
#include "mainwindow/Window1.h"
#include "mainwindow/modalContainerExit.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/OverlayAnimation.h"
#include "support/QuietWindow.h"
#include "support/QuitTestPlatform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WindowsByName.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

using KeyList = QList<QKeyCombination>;

class TestReturnPressesFocus : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    Window1* m_window = nullptr;
    // What the question sent, and how often the program was asked to end.
    QStringList m_answers;
    int m_quitRequests = 0;
    const QString m_typed = QStringLiteral("Hallo Welt");
    QMetaObject::Connection m_heard;
    WindowsByName m_windows;

    RaziduzoModalInstance* overlay() const
    {
        return m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
    }
    modalContainerExit* question() const
    {
        return overlay() ? qobject_cast<modalContainerExit*>(overlay()->Container()) : nullptr;
    }
    QPlainTextEdit* payloadArea() const { return m_window->textPage()->payloadArea(); }
    QWindow* keyboard() const { return m_window->windowHandle(); }

    // Runs the keys from the program's own event loop, where quitting really asks the
    // application to end; the request is counted and kept from ending the run.
    void fromEventLoop(const std::function<void()>& keys)
    {
        App* app = App::instance();
        QTimer::singleShot(0, this, [app, keys] {
            keys();
            app->exit(0);
        });
        app->exec();
    }

    // The question is made by the first request to quit; what it sends is heard from then on.
    void hearAnswers()
    {
        if (!m_heard && overlay()) {
            m_heard = connect(overlay(), &RaziduzoModalInstance::DataAvailable, this, [this](QVariantMap& data) {
                m_answers << data.value(QStringLiteral("button")).toString();
            });
        }
    }

    // Types into the payload, asks to quit by Ctrl+Q and lets the question come in: its
    // first answer has the keyboard.
    void typeThenAsk()
    {
        QVERIFY(quietWindow(m_window));
        m_window->TabPanel1->setSelectedPanelIndex(0);
        QPlainTextEdit* area = payloadArea();
        QTest::mouseClick(keyboard(), Qt::LeftButton, Qt::NoModifier,
                          area->viewport()->mapTo(m_window, area->viewport()->rect().center()));
        QCOMPARE(QApplication::focusWidget(), area);
        QTest::keyClick(keyboard(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : m_typed)
            QTest::keyClick(keyboard(), c.toLatin1());
        QCOMPARE(area->toPlainText(), m_typed);
        // As for a user who has not pressed Tab yet: the window shows no focus rings.
        m_window->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QTest::keyClick(keyboard(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(overlay());
        hearAnswers();
        OverlayAnimation::run(overlay(), m_platform);
        QVERIFY(question()->isVisible());
        QCOMPARE(QApplication::focusWidget(), question()->buttonAction(0));
        QVERIFY2(showsFocusRing(question()->buttonAction(0)), "Return presses \"Ja\", but it shows no focus ring");
    }

    // The style draws a button's focus ring only in a window that shows keyboard focus.
    static bool showsFocusRing(QPushButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    }

    // The question has gone, the window is the user's again and the typed text is there.
    void verifyBackToTheText()
    {
        QTRY_VERIFY(!question()->isVisible());
        OverlayAnimation::run(overlay(), m_platform);
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->TabPanel1->isEnabled());
        QCOMPARE(payloadArea()->toPlainText(), m_typed);
        QCOMPARE(QApplication::focusWidget(), payloadArea());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++m_quitRequests;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        m_window->Timer1->stop();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        qApp->installEventFilter(this);
    }
    void cleanupTestCase()
    {
        qApp->removeEventFilter(this);
        Platform::setInstance(nullptr);
    }
    void init()
    {
        m_answers.clear();
        m_quitRequests = 0;
    }
    void cleanup()
    {
        // A row that failed leaves no question behind for the next one.
        if (overlay() && overlay()->isVisible()) {
            if (question()->isVisible())
                question()->buttonAction(1)->click();
            OverlayAnimation::run(overlay(), m_platform);
        }
        useLanguage(QStringLiteral("DE"));
    }

    void returnPressesTheFocusedAnswer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<KeyList>("moves");
        QTest::addColumn<QKeyCombination>("press");
        QTest::addColumn<int>("answer");
        const QKeyCombination tab(Qt::Key_Tab);
        const QKeyCombination backtab(Qt::ShiftModifier, Qt::Key_Backtab);
        const QKeyCombination right(Qt::Key_Right);
        const QKeyCombination left(Qt::Key_Left);
        const QKeyCombination down(Qt::Key_Down);
        const QKeyCombination up(Qt::Key_Up);
        const QKeyCombination ret(Qt::Key_Return);
        const QKeyCombination enter(Qt::KeypadModifier, Qt::Key_Enter);
        for (const QString& language : {QStringLiteral("DE"), QStringLiteral("EN")}) {
            const QByteArray in = language.toLatin1();
            QTest::addRow("%s, Return at once", in.data()) << language << KeyList{} << ret << 0;
            QTest::addRow("%s, Enter at once", in.data()) << language << KeyList{} << enter << 0;
            QTest::addRow("%s, Tab, Return", in.data()) << language << KeyList{tab} << ret << 1;
            QTest::addRow("%s, Tab, Enter", in.data()) << language << KeyList{tab} << enter << 1;
            QTest::addRow("%s, Right, Return", in.data()) << language << KeyList{right} << ret << 1;
            QTest::addRow("%s, Down, Enter", in.data()) << language << KeyList{down} << enter << 1;
            QTest::addRow("%s, Tab, Shift+Tab, Return", in.data()) << language << KeyList{tab, backtab} << ret << 0;
            QTest::addRow("%s, Right, Left, Enter", in.data()) << language << KeyList{right, left} << enter << 0;
            QTest::addRow("%s, Down, Up, Return", in.data()) << language << KeyList{down, up} << ret << 0;
        }
    }
    void returnPressesTheFocusedAnswer()
    {
        QFETCH(QString, language);
        QFETCH(KeyList, moves);
        QFETCH(QKeyCombination, press);
        QFETCH(int, answer);
        useLanguage(language);
        typeThenAsk();
        if (QTest::currentTestFailed())
            return;
        for (const QKeyCombination move : std::as_const(moves))
            QTest::keyClick(keyboard(), move.key(), move.keyboardModifiers());
        QPointer<QPushButton> focused = question()->buttonAction(answer);
        QCOMPARE(QApplication::focusWidget(), focused.data());
        QVERIFY(showsFocusRing(focused));
        saveScreenshot(*m_window,
                       QStringLiteral("quit-question-focus-%1")
                           .arg(QString::fromLatin1(QTest::currentDataTag()))
                           .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+]+")), QStringLiteral("-")));
        const QString caption = focused->text();
        fromEventLoop([this, press] { QTest::keyClick(keyboard(), press.key(), press.keyboardModifiers()); });

        QCOMPARE(m_answers, QStringList{caption});
        QCOMPARE(m_quitRequests, answer == 0 ? 1 : 0);
        verifyBackToTheText();
    }

    // The answer keys are told by their key, not by the character a platform puts with it.
    void controlCharactersAnswerNothing_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ctrl+C, character 3") << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << QString(QChar(3));
        QTest::newRow("Ctrl+M, character 13") << QKeyCombination(Qt::ControlModifier, Qt::Key_M) << QString(QChar(13));
        QTest::newRow("Ctrl+[, character 27")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_BracketLeft) << QString(QChar(27));
    }
    void controlCharactersAnswerNothing()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, text);
        typeThenAsk();
        if (QTest::currentTestFailed())
            return;
        fromEventLoop([this, key, text] {
            QTest::simulateEvent(keyboard(), true, key.key(), key.keyboardModifiers(), text, false);
            QTest::simulateEvent(keyboard(), false, key.key(), key.keyboardModifiers(), text, false);
        });
        QCOMPARE(m_answers, QStringList());
        QCOMPARE(m_quitRequests, 0);
        QVERIFY(question()->isVisible());
        QCOMPARE(QApplication::focusWidget(), question()->buttonAction(0));

        // Escape still answers "Nein".
        fromEventLoop([this] { QTest::keyClick(keyboard(), Qt::Key_Escape); });
        QCOMPARE(m_answers, QStringList{QStringLiteral("Nein")});
        QCOMPARE(m_quitRequests, 0);
        verifyBackToTheText();
    }

    // "Datei" ▸ "Beenden" chosen with Return: the question comes while Return is still down,
    // and letting go of it is no answer, whether the question is still coming in or stands.
    void returnThatChoseQuitIsNoAnswer_data()
    {
        QTest::addColumn<bool>("standing");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("let go while it comes in") << false << false;
        QTest::newRow("let go once it stands") << true << false;
        QTest::newRow("held until it repeats, let go once it stands") << true << true;
    }
    void returnThatChoseQuitIsNoAnswer()
    {
        QFETCH(bool, standing);
        QFETCH(bool, repeated);
        QVERIFY(quietWindow(m_window));
        QTest::keyClick(keyboard(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWindow* menu = QApplication::activePopupWidget()->windowHandle();
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::simulateEvent(menu, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(overlay() && overlay()->isVisible());
        hearAnswers();
        if (standing) {
            OverlayAnimation::run(overlay(), m_platform);
            QVERIFY(question()->isVisible());
        }
        fromEventLoop([this, repeated] {
            QWindow* focus = QGuiApplication::focusWindow();
            QWindow* keys = focus ? focus : keyboard();
            // The keyboard repeats a held key as a release and a press, both marked as repeats.
            if (repeated) {
                QTest::simulateEvent(keys, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                QTest::simulateEvent(keys, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            }
            QTest::simulateEvent(keys, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        });
        QCOMPARE(m_answers, QStringList());
        QCOMPARE(m_quitRequests, 0);
        if (!standing)
            OverlayAnimation::run(overlay(), m_platform);
        QVERIFY(question()->isVisible());
        // The question answers the next key as ever.
        fromEventLoop([this] { QTest::keyClick(keyboard(), Qt::Key_Escape); });
        QCOMPARE(m_answers, QStringList{QStringLiteral("Nein")});
        QTRY_VERIFY(!question()->isVisible());
        OverlayAnimation::run(overlay(), m_platform);
        QVERIFY(!overlay()->isVisible());
    }

    // The windows whose Return confirms them: Tab reaches each of their buttons, and Return
    // or Enter there presses that button, never the one that confirms. The buttons only say
    // that they were pressed, so no press closes the window or starts its work.
    void windowButtonsPressedByReturn_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"frmWord", "frmWordSettings", "frmPDF", "frmPDF2", "frmSVG2", "frmMD", "frmNeu",
                                 "frmSprache", "frmAbout"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void windowButtonsPressedByReturn()
    {
        QFETCH(QString, name);
        QVERIFY(quietWindow(m_window));
        QPointer<QWidget> window = m_windows.open(name, m_window, 30000);
        QVERIFY(window);
        const auto closeIt = qScopeGuard([this, window] { m_windows.close(window); });
        window->show();
        window->raise();
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window, 10000);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
        // Where the window puts the focus once it shows has been done before the walk starts.
        QCoreApplication::processEvents();

        QStringList pressed;
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
            disconnect(button, &QAbstractButton::released, nullptr, nullptr);
            connect(button, &QAbstractButton::clicked, this, [&pressed, button] { pressed << button->objectName(); });
        }

        QList<QWidget*> visited;
        QStringList reached;
        QWindow* keys = window->windowHandle();
        while (QWidget* focus = QApplication::focusWidget()) {
            if (visited.contains(focus) || focus->window() != window)
                break;
            visited << focus;
            auto* button = qobject_cast<QAbstractButton*>(focus);
            if (button && !button->isCheckable()) {
                reached << button->objectName();
                for (const QKeyCombination key :
                     {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}) {
                    pressed.clear();
                    QTest::keyClick(keys, key.key(), key.keyboardModifiers());
                    QCOMPARE(pressed, QStringList{button->objectName()});
                    QCOMPARE(QApplication::focusWidget(), button);
                }
            }
            QTest::keyClick(keys, Qt::Key_Tab);
        }
        // The walk went round the whole window, over its push buttons.
        QCOMPARE(QApplication::focusWidget(), visited.value(0));
        QVERIFY2(!reached.isEmpty(), qPrintable(name));
    }

    // Space on the focused answer presses it, as it did.
    void spacePressesTheFocusedAnswer()
    {
        typeThenAsk();
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(keyboard(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), question()->buttonAction(1));
        fromEventLoop([this] { QTest::keyClick(keyboard(), Qt::Key_Space); });
        QCOMPARE(m_answers, QStringList{QStringLiteral("Nein")});
        QCOMPARE(m_quitRequests, 0);
        verifyBackToTheText();
    }
};

VELTRANO_TEST_MAIN(TestReturnPressesFocus)
#include "tst_return_presses_focus.moc"
