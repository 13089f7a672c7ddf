// The drop-downs whose chosen row writes into a field: the link templates into the link
// field, the emoji of the text line into its field and the emoji of the prompt builder into
// the prompt. Browsing such a box, closed, by the keys or the wheel writes nothing; the keys
// open its list, where a row taken with Return or a click writes once, as one step of the
// field's undo of its own.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "generation/content/LinkTemplates.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "tools/prompt/PromptIconPage.h"
#include "tools/prompt/frmPrompt.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

constexpr int kLinkPage = 1;
constexpr int kTextLineTab = 3;
const QString kTypedLink = QStringLiteral("https://example.org/my/long/path?id=42");

// What a box writes into its field when its row is taken.
enum class Writes { Template, FirstSymbol, WholeRow };

struct Target
{
    QWidget* window = nullptr;
    QComboBox* box = nullptr;
    QWidget* field = nullptr;
    Writes writes = Writes::Template;
};

QString textOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

// The field's text once the box's row `row` has been taken with the caret at the end.
QString afterTaking(const Target& t, const QString& before, int row)
{
    const QString text = t.box->itemText(row);
    switch (t.writes) {
    case Writes::Template:
        return LinkTemplates::find(text)->link;
    case Writes::FirstSymbol:
        return before + text.left(text.at(0).isHighSurrogate() ? 2 : 1);
    case Writes::WholeRow:
        return before + text;
    }
    return {};
}

// Types the text into the focused field as the keyboard does.
void typeKeys(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// A notch of the mouse's wheel with the pointer over the middle of the box; negative turns
// down. It comes as the windowing system sends it: to the window, which hands it to the
// control under the pointer, and Qt gives the focus on the way to a control that takes it
// from the wheel.
void wheel(QComboBox* box, int notches)
{
    QWidget* top = box->window();
    const QPointF at = box->mapTo(top, box->rect().center());
    QWheelEvent notch(at, top->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, QPointingDevice::primaryPointingDevice());
    QSpontaneKeyEvent::setSpontaneous(&notch);
    QApplication::instance()->notify(top->windowHandle(), &notch);
}

void focusOn(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

} // namespace

class TestActionBoxes : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = formPlatform();
    QPointer<frmPrompt> m_prompt;

    // Opens the window of the box named `which` with the field holding what the user typed
    // and the box showing a row in the middle of its list, its list closed.
    Target prepare(const QString& which)
    {
        Target t;
        if (which == QLatin1String("prompt")) {
            m_prompt = frmPrompt::openOnIcons(nullptr);
            m_prompt->activateWindow();
            if (!QTest::qWaitForWindowActive(m_prompt))
                return {};
            PromptIconPage* icon = m_prompt->iconPage();
            icon->chkEmoji->click();
            if (!icon->popSmiley->isEnabled())
                return {};
            icon->popSmiley->setCurrentIndex(5);
            t = {m_prompt, icon->popSmiley, icon->txtPrompt, Writes::WholeRow};
            focusOn(t.field);
            typeKeys(t.window, QStringLiteral("Mein Prompt"));
        } else if (which == QLatin1String("text line")) {
            window()->TabPanel1->setSelectedPanelIndex(kTextLineTab);
            find<CustomCheckBox>("CheckBox1")->setChecked(true);
            t = {window(), find<QComboBox>("popTXTEmojis"), find<QLineEdit>("txtText"), Writes::FirstSymbol};
            if (!t.box->isEnabled())
                return {};
            t.box->setCurrentIndex(5);
            qobject_cast<QLineEdit*>(t.field)->clear();
            focusOn(t.field);
            typeKeys(t.window, QStringLiteral("Beispieltext"));
        } else {
            showPage(kLinkPage);
            t = {window(), find<QComboBox>("cmbLinks"), find<QLineEdit>("txtLinks"), Writes::Template};
            t.box->setCurrentIndex(t.box->findText(QStringLiteral("Internet")));
            qobject_cast<QLineEdit*>(t.field)->clear();
            focusOn(t.field);
            typeKeys(t.window, kTypedLink);
        }
        return t;
    }

    // Puts the focus on the box as the user does: Shift+Tab from the link field, Tab from
    // elsewhere.
    static void focusBox(const Target& t)
    {
        if (t.writes == Writes::Template)
            QTest::keyClick(t.window->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        else
            t.box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), t.box);
    }

    // Waits for the box's list to be open and to take the keys.
    static void listTakesKeys(QComboBox* box)
    {
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        QTRY_VERIFY(box->view()->hasFocus());
        QTRY_VERIFY(!box->view()->visualRect(box->view()->currentIndex()).isEmpty());
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&m_platform);
        open();
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        QVERIFY(useLanguage(QStringLiteral("DE")));
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        window()->TabPanel1->setSelectedPanelIndex(0);
    }

    void cleanup()
    {
        for (QComboBox* box : window()->findChildren<QComboBox*>())
            box->hidePopup();
        if (m_prompt) {
            m_prompt->iconPage()->popSmiley->hidePopup();
            m_prompt->close();
            QTRY_VERIFY(!m_prompt || !m_prompt->isVisible());
        }
        find<CustomCheckBox>("CheckBox1")->setChecked(false);
        window()->TabPanel1->setSelectedPanelIndex(0);
        settle();
    }

    // Keys on the closed box and wheel notches over it leave the field, the box's row and
    // the focus as they were. A key opens the list (on the box's row, as Alt+Down does; Home
    // and End go on to the list), whose rows the Down keys after it walk; Escape closes it,
    // writing nothing.
    void browsingWritesNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");     // none: the wheel
        QTest::addColumn<int>("times");   // of the key or of wheel notches (negative: down)
        QTest::addColumn<int>("listRow"); // where the list opens: -1 the box's row, -2 its last
        for (const char* which : {"link", "text line", "prompt"}) {
            const QByteArray w(which);
            QTest::addRow("%s, Down", which) << QString(w) << int(Qt::Key_Down) << 1 << -1;
            QTest::addRow("%s, Down three times", which) << QString(w) << int(Qt::Key_Down) << 3 << -1;
            QTest::addRow("%s, Up", which) << QString(w) << int(Qt::Key_Up) << 1 << -1;
            QTest::addRow("%s, Page Down", which) << QString(w) << int(Qt::Key_PageDown) << 1 << -1;
            QTest::addRow("%s, Page Up", which) << QString(w) << int(Qt::Key_PageUp) << 1 << -1;
            QTest::addRow("%s, wheel down", which) << QString(w) << 0 << -1 << 0;
            QTest::addRow("%s, wheel down three notches", which) << QString(w) << 0 << -3 << 0;
            QTest::addRow("%s, wheel up", which) << QString(w) << 0 << 1 << 0;
            // In the link box's text field they move the caret.
            if (w != "link") {
                QTest::addRow("%s, Home", which) << QString(w) << int(Qt::Key_Home) << 1 << 0;
                QTest::addRow("%s, End", which) << QString(w) << int(Qt::Key_End) << 1 << -2;
            }
        }
    }
    void browsingWritesNothing()
    {
        QFETCH(QString, which);
        QFETCH(int, key);
        QFETCH(int, times);
        QFETCH(int, listRow);
        const Target t = prepare(which);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(t.box);
        QString typed = textOf(t.field);
        const int row = t.box->currentIndex();
        const QString boxText = t.box->currentText();

        if (key == 0) {
            // The pointer passes over the box while the user types in the field, and the keys
            // after the notch go on into the field.
            QTRY_COMPARE(QApplication::focusWidget(), t.field);
            for (int i = 0; i < qAbs(times); ++i)
                wheel(t.box, times < 0 ? -1 : 1);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), t.field);
            QVERIFY(!t.box->view()->isVisible());
            typeKeys(t.window, QStringLiteral("op/item42"));
            typed += QStringLiteral("op/item42");
            QCOMPARE(t.box->currentText(), boxText);
        } else {
            focusBox(t);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(t.window->windowHandle(), Qt::Key(key));
            listTakesKeys(t.box);
            if (QTest::currentTestFailed())
                return;
            QAbstractItemView* list = t.box->view();
            QTRY_COMPARE(list->currentIndex().row(), listRow == -1   ? row
                                                     : listRow == -2 ? t.box->count() - 1
                                                                     : listRow);
            for (int i = 1; i < times; ++i) {
                const int at = list->currentIndex().row();
                QTest::keyClick(t.window->windowHandle(), Qt::Key(key));
                QTRY_COMPARE(list->currentIndex().row(), at + 1);
            }
            QCOMPARE(textOf(t.field), typed);
            // The keyboard sends it to the list's own window, which holds the keyboard.
            QTest::keyClick(list->window()->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!list->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), t.box);
        }
        QCOMPARE(textOf(t.field), typed);
        QCOMPARE(t.box->currentIndex(), row);
        if (t.writes == Writes::Template)
            QCOMPARE(payload(), typed);
    }

    // Down opens the list at the box's row, Down moves in it, and the row taken with Return
    // or a click writes into the field once.
    void rowTakenFromTheListWritesOnce_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("click");
        for (const char* which : {"link", "text line", "prompt"}) {
            QTest::addRow("%s, Return", which) << QString::fromLatin1(which) << false;
            QTest::addRow("%s, click", which) << QString::fromLatin1(which) << true;
        }
    }
    void rowTakenFromTheListWritesOnce()
    {
        QFETCH(QString, which);
        QFETCH(bool, click);
        const Target t = prepare(which);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(t.box);
        const QString typed = textOf(t.field);
        const int row = t.box->currentIndex();
        focusBox(t);
        if (QTest::currentTestFailed())
            return;

        QTest::keyClick(t.window->windowHandle(), Qt::Key_Down);
        listTakesKeys(t.box);
        if (QTest::currentTestFailed())
            return;
        QAbstractItemView* list = t.box->view();
        QCOMPARE(list->currentIndex().row(), row);
        QTest::keyClick(t.window->windowHandle(), Qt::Key_Down);
        QTRY_COMPARE(list->currentIndex().row(), row + 1);
        QCOMPARE(textOf(t.field), typed);
        // The open list over its window, as the screen shows it.
        if (!shotFolder().isEmpty() && !click)
            saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                     QStringLiteral("action_box_list_") + QString(which).replace(QLatin1Char(' '), QLatin1Char('_')));

        if (click) {
            const QPoint at = list->visualRect(list->currentIndex()).center();
            // The list takes a release only after the pointer has moved over it.
            QTest::mouseMove(list->viewport(), at);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::keyClick(t.window->windowHandle(), Qt::Key_Return);
        }
        QTRY_VERIFY(!list->isVisible());
        const QString written = afterTaking(t, typed, row + 1);
        QTRY_COMPARE(textOf(t.field), written);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(t.field), written);
        QCOMPARE(t.box->currentIndex(), row + 1);
        if (t.writes == Writes::Template) {
            QCOMPARE(payload(), written);
            // The template is there to be completed.
            QTRY_COMPARE(QApplication::focusWidget(), t.field);
        }
    }

    // A row taken from the list is one step of the field's undo of its own, apart from what
    // was typed before and after it: back in the field after its text, where the caret stays
    // where the row left it, the user types on; Ctrl+Z takes back what was typed after, then
    // only what the row wrote (the typed link comes back where a template replaced it), and
    // redo puts them back one by one. The code follows.
    void undoTakesBackOnlyTheRow_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"link", "text line", "prompt"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }
    void undoTakesBackOnlyTheRow()
    {
        QFETCH(QString, which);
        const Target t = prepare(which);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(t.box);
        const QString typed = textOf(t.field);
        const int row = t.box->currentIndex();
        focusBox(t);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(t.window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        listTakesKeys(t.box);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(t.window->windowHandle(), Qt::Key_Down);
        QTest::keyClick(t.window->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!t.box->view()->isVisible());
        const QString written = afterTaking(t, typed, row + 1);
        QTRY_COMPARE(textOf(t.field), written);

        // Back into the field with a click after its text (a template sends the focus there
        // itself).
        auto* area = qobject_cast<QPlainTextEdit*>(t.field);
        QWidget* clicked = area ? area->viewport() : t.field;
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier,
                          QPoint(clicked->width() - 4, area ? clicked->height() - 4 : clicked->height() / 2));
        QTRY_COMPARE(QApplication::focusWidget(), t.field);
        typeKeys(t.window, QStringLiteral("op/item42"));
        const QString completed = written + QStringLiteral("op/item42");
        QTRY_COMPARE(textOf(t.field), completed);

        const QStringList steps = {completed, written, typed};
        const auto codeIs = [&](const QString& text) {
            if (t.writes == Writes::Template)
                QCOMPARE(payload(), text);
        };
        for (int i = 1; i < steps.size(); ++i) {
            QTest::keyClick(t.window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QTRY_COMPARE(textOf(t.field), steps.at(i));
            codeIs(steps.at(i));
        }
        for (int i = steps.size() - 2; i >= 0; --i) {
            QTest::keySequence(t.window->windowHandle(), QKeySequence(QKeySequence::Redo));
            QTRY_COMPARE(textOf(t.field), steps.at(i));
            codeIs(steps.at(i));
        }
    }

    // The wheel passes over the boxes, the mouse's click does not: a click on the closed box
    // takes the focus and opens its list, writing nothing yet.
    void clickOpensTheBox_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"link", "text line", "prompt"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }
    void clickOpensTheBox()
    {
        QFETCH(QString, which);
        const Target t = prepare(which);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(t.box);
        const QString typed = textOf(t.field);
        // The link box's arrow: its text field takes a click as text fields do.
        const QPoint at = t.box->isEditable() ? QPoint(t.box->width() - 6, t.box->height() / 2)
                                              : t.box->rect().center();
        QTest::mouseClick(t.box, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(t.box->view()->isVisible());
        // The open list holds the keyboard; the box is what has the focus in its window.
        QTRY_COMPARE(t.window->focusWidget(), t.box);
        QCOMPARE(textOf(t.field), typed);
    }
};

VELTRANO_TEST_MAIN(TestActionBoxes)
#include "tst_action_boxes.moc"
