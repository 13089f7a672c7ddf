// What a screen reader hears: every field, combo box, picker, list and icon control of every
// page and window has a name after what the user sees (its label, cue text or tooltip), in
// the interface's language, and so has the control each window starts with; every box says
// its value; icon controls and the designer's thumbnails are buttons that a press action
// clicks; the quit question is a dialog that says its question and starts on its first
// answer.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "checker/frmChecker.h"
#include "export/word/frmWord.h"
#include "export/word/frmWordSettings.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/Window1.h"
#include "mainwindow/modalContainerExit.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/OverlayAnimation.h"
#include "support/QuitTestPlatform.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "support/WindowsByName.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "tools/contactfields/frmNameHilfe.h"
#include "widgets/Canvas.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace {

// Qt owns the returned interface and keeps it in its own cache, so callers must not delete it. The
// result is null for an object that Qt has no accessible interface for. nameOf and problemsOf
// handle that case, while the tests that chain a call onto the result need a widget that has one.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A missing interface comes back as an empty name, so an object that a screen reader cannot see at
// all fails the same comparisons as one that is merely unnamed.
QString nameOf(QObject* object)
{
    QAccessibleInterface* face = accessible(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Click handlers are looked up on the ControlTable::EventHub that hangs below the widget as a
// child object. The first hub found decides: an empty mouseDown gives false without looking
// further, and a widget with no hub gives false as well.
bool takesClicks(const QWidget* w)
{
    for (QObject* child : w->children()) {
        if (auto* hub = dynamic_cast<ControlTable::EventHub*>(child))
            return !hub->mouseDown.empty();
    }
    return false;
}

// A control that shows a picture and no caption, and does something when clicked (a canvas
// that Tab reaches serves as a button).
bool isIconControl(const QWidget* w)
{
    // A canvas is settled here and does not reach the button test below. The mask picks out the
    // Tab bit: Qt::StrongFocus (11) & Qt::TabFocus (1) is 1, so the canvas counts, while
    // Qt::ClickFocus (2) & 1 is 0, so a canvas with that policy counts only if it has a click
    // handler.
    if (qobject_cast<const Canvas*>(w))
        return takesClicks(w) || (w->focusPolicy() & Qt::TabFocus);
    // Only a button without text is an icon control. A captioned button can still be checked for a
    // name in walk, through its accessible role.
    auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->text().isEmpty();
}

// Tells the pieces of a compound control from controls in their own right. Only the direct parent
// is looked at, which is enough for the text field inside a combo box or a spin box. Scroll bars
// are listed by type because they are QAbstractSliders, and walk would otherwise demand a name
// from each one it met. A widget without a parent is fine, since qobject_cast of null gives null.
bool isInnerPart(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)
           || qobject_cast<const QScrollBar*>(w);
}

// Builds one line of the failure message, for example "QComboBox cbWaehrung (someWindow): no
// name".
QString describe(const QWidget* w, const QString& problem)
{
    // All four texts go into a single arg() call, which fills the places in one pass. With chained
    // calls, a "%1" inside an object name or a problem text would be taken for a place still to be
    // filled.
    return QStringLiteral("%1 %2 (%3): %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->window()->objectName(), problem);
}

// Collects findings over the whole recursion of walk. The problems are final when they are added,
// but the entries in namedAfterGroup can only be judged once the complete tree has been seen, so
// problemsOf turns them into problems afterwards.
struct Walk
{
    QStringList problems;
    // Controls that Qt named after their group box: a fault once two share the group.
    QMultiHash<const QGroupBox*, const QWidget*> namedAfterGroup;
};

// Climbs from the parent upwards, so a group box is not its own group, and with nested groups the
// innermost one wins. Returns null when no group box lies above the widget.
const QGroupBox* groupAbove(const QWidget* w)
{
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (auto* group = qobject_cast<const QGroupBox*>(up))
            return group;
    }
    return nullptr;
}

// A reader hears a box's value in its text and in the row its list has selected, whether or
// not the list was ever open.
QStringList valueProblems(QComboBox* box, QAccessibleInterface* face)
{
    // Two independent checks follow, one on the spoken text and one on the selected row of the
    // list, so a single box can contribute two problems.
    QStringList problems;
    const QString value = box->isEditable() ? box->lineEdit()->text() : box->currentText();
    QAccessibleTextInterface* text = face->textInterface();
    // The placeholder makes a box without a text interface fail the comparison below with a
    // readable message. It would go unnoticed only if the box's value were that very text.
    const QString said = text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
    if (said != value)
        problems << describe(box, QStringLiteral("says \"%1\" for its value \"%2\"").arg(said, value));
    // The check relies on the list being the first child of the box's interface. If that child is
    // missing or is no table, rows stays null and the fallback on the next lines reports it.
    QAccessibleInterface* list = face->child(0);
    QAccessibleTableInterface* rows = list ? list->tableInterface() : nullptr;
    // -2 is a row that no box can have as its current index, so a missing list cannot pass for a
    // correct selection. With the box on row 3 and no table interface, {-2} is compared with {3}
    // and the message says that the list selects rows -2.
    const QList<int> selected = rows ? rows->selectedRows() : QList<int>{-2};
    // An index of -1 means that the box has no current row, as when free text was typed into it,
    // and then there is nothing to select. Otherwise exactly one row must be selected: {} and {3,
    // 4} both fail for row 3. The message shows only the first selected row, or -1 if there is
    // none.
    if (box->currentIndex() >= 0 && selected != QList<int>{box->currentIndex()})
        problems << describe(box, QStringLiteral("its list selects rows %1, not its value's row %2")
                                      .arg(QString::number(selected.value(0, -1)))
                                      .arg(box->currentIndex()));
    return problems;
}

// Walks the accessible tree below `face` and names every control a screen reader cannot
// tell apart.
void walk(QAccessibleInterface* face, Walk& into)
{
    QStringList& problems = into.problems;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        // Children that are no widgets, such as entries without an object behind them, are passed
        // over together with everything below them.
        if (!child || !child->object() || !child->object()->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child->object());
        // A hidden widget is skipped with its whole subtree, so a page that is not in front is not
        // checked at all. That is why the tests bring each page and tab to the front before they
        // ask for problems.
        if (!w->isVisible() || isInnerPart(w))
            continue;
        const QString name = child->text(QAccessible::Name);
        // These are the controls whose content means little without a name. Labels, frames and
        // group boxes are left out here, but the walk still goes down into them.
        const bool field = (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
                            || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w)
                            || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)
                            || qobject_cast<QAbstractSlider*>(w));
        const bool icon = isIconControl(w);
        // Whatever a screen reader offers to press says what it is, whatever kind of control.
        const bool pressed = child->role() == QAccessible::Button || child->role() == QAccessible::Link;
        // The three tests overlap on purpose, since one widget can satisfy several of them. It
        // still gets at most one naming problem, because the branches below exclude each other.
        if (field || icon || pressed) {
            // The order of the branches matters. An empty name is reported first, so it cannot
            // match a group that has an empty title. A name equal to the group's title is only
            // noted for later. A combo box whose name is just its value, say "EUR" for the value
            // "EUR", is reported at once, because the name says nothing about what is being
            // chosen.
            const QGroupBox* group = groupAbove(w);
            if (name.trimmed().isEmpty())
                problems << describe(w, QStringLiteral("no name"));
            else if (group && name == group->title())
                into.namedAfterGroup.insert(group, w);
            else if (qobject_cast<QComboBox*>(w) && name == child->text(QAccessible::Value))
                problems << describe(w, QStringLiteral("named after its value \"%1\"").arg(name));
        }
        // The value check runs whatever the name check found, so an unnamed box with a wrong value
        // shows both faults in one run.
        if (auto* box = qobject_cast<QComboBox*>(w))
            problems << valueProblems(box, child);
        // Qt offers no press on a button that is switched off.
        if (icon && w->isEnabled()) {
            // The interface must exist and must list Qt's own press action by name. An icon that
            // offers only some other action, such as taking the focus, is reported.
            QAccessibleActionInterface* actions = child->actionInterface();
            if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
                problems << describe(w, QStringLiteral("no press action"));
            // A picture whose press opens its menu is a menu button.
            if (child->role() != QAccessible::Button && child->role() != QAccessible::PushButton
                && child->role() != QAccessible::ButtonMenu && child->role() != QAccessible::CheckBox
                && child->role() != QAccessible::RadioButton)
                problems << describe(w, QStringLiteral("role %1, not a button").arg(int(child->role())));
        }
        // Combo boxes, spin boxes and item views are treated as leaves: their inner fields and
        // rows belong to the control already checked. Every other visible widget is descended
        // into, even one that was itself checked.
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QAbstractItemView*>(w))
            walk(child, into);
    }
}

// Runs walk over one window and returns the findings as plain text, so the list stays usable after
// the window has been closed. An empty list means that nothing was found.
QStringList problemsOf(QWidget* window)
{
    QAccessibleInterface* face = accessible(window);
    // A window without an interface is itself a problem. Returning an empty list here would let it
    // pass unchecked.
    if (!face)
        return {QStringLiteral("no accessible interface for %1").arg(window->objectName())};
    Walk found;
    walk(face, found);
    // uniqueKeys gives each group once although the hash holds one entry per control. A single
    // control that carries its group's title is accepted, because the title then identifies it.
    // With two, both are reported, since a listener could not tell them apart.
    for (const QGroupBox* group : found.namedAfterGroup.uniqueKeys()) {
        const QList<const QWidget*> same = found.namedAfterGroup.values(group);
        if (same.size() > 1) {
            for (const QWidget* w : same)
                found.problems << describe(w, QStringLiteral("named after its group \"%1\"").arg(group->title()));
        }
    }
    // Controls of the same class with the same object name and fault give identical lines, for
    // instance several tool buttons without an object name. One line for all of them keeps the
    // message short.
    found.problems.removeDuplicates();
    return found.problems;
}

// The control a window gives the keyboard when it opens is the first a screen reader says.
QString startingFocusProblem(QWidget* window)
{
    // Qt reports a focus widget only for the active window, so the window has to be activated, and
    // the activation waited for, before the focus is read.
    window->activateWindow();
    // Failing to become active is returned as a problem of its own. Carrying on would read the
    // focus of another window, or none.
    if (!QTest::qWaitForWindowActive(window))
        return QStringLiteral("%1 never became active").arg(window->objectName());
    QWidget* focus = QApplication::focusWidget();
    // No focused widget, or the focus on the window itself, means that there is no starting
    // control to name, and this counts as no problem.
    if (!focus || focus == window)
        return {};
    // The field inside a box speaks as the box.
    if (focus->parentWidget()
        && (qobject_cast<QComboBox*>(focus->parentWidget()) || qobject_cast<QAbstractSpinBox*>(focus->parentWidget())))
        focus = focus->parentWidget();
    // The empty string stands for "all well" in this function, and both callers test for it with
    // isEmpty.
    return nameOf(focus).trimmed().isEmpty()
               ? describe(focus, QStringLiteral("has the focus at the start, without a name"))
               : QString();
}

} // namespace

// All tests work on the one main window that initTestCase shows, so whatever a test changes is
// still there for the next. The one thing a test may count on is German: cleanup switches back to
// it after every test, and many tests compare the German text first without choosing a language.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

    TestPlatform m_platform = quitTestPlatform();
    // Set once in initTestCase and not deleted here. It is also passed to m_windows when a window
    // is opened.
    Window1* m_window = nullptr;
    WindowsByName m_windows;

    // The result can be null, so most tests check it with QVERIFY before using it. They hold it in
    // a QPointer, which turns null by itself if the window is destroyed.
    QWidget* open(const QString& name) { return m_windows.open(name, m_window, 30000); }
    // QVERIFY returns only from this helper. A window that does not close marks the test as
    // failed, but the calling test carries on with its next line.
    void close(QWidget* window) { QVERIFY(m_windows.close(window)); }

    // Both indexes count from 0. The events are processed so that the change of page has taken
    // effect before walk asks which widgets are visible.
    void showPageAndTab(int page, int tab)
    {
        m_window->inputPanel()->showPage(page);
        m_window->findChild<TabPanel*>()->setSelectedPanelIndex(tab);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The test platform is installed before the main window is asked for, so that code run
        // while the window is being set up already finds it.
        Platform::setInstance(&m_platform);
        m_window = Window1::instance();
        // With the timer stopped, its ticks cannot change the window in the middle of a check.
        m_window->Timer1->stop();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // Runs after every test row, passed or failed, and brings back the two things the next row
    // depends on: no modal window in the way, and German texts.
    void cleanup()
    {
        // A check that failed leaves its window open; the next one starts without it.
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
            m_windows.close(QApplication::activeModalWidget());
        useLanguage(QStringLiteral("DE"));
    }

    // The platform object is a member of this test class, so the global pointer is cleared before
    // the object it points to is destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Each content page in front, then each styling tab, in both languages.
    void mainWindowControlsAreNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        // Pages and tabs are varied one at a time, not in every combination. Each language gets 14
        // page rows with tab 0 and 4 tab rows with page 0, which makes 36 rows. Tab 0 needs no row
        // of its own because every page row shows it.
        for (const char* language : {"DE", "EN"}) {
            // The row's title counts from 1 and its data from 0, so "DE page 1" brings page 0 to
            // the front.
            for (int page = 0; page < 14; ++page)
                QTest::addRow("%s page %d", language, page + 1) << QString::fromLatin1(language) << page << 0;
            for (int tab = 1; tab < 5; ++tab)
                QTest::addRow("%s tab %d", language, tab + 1) << QString::fromLatin1(language) << 0 << tab;
        }
    }
    void mainWindowControlsAreNamed()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(int, tab);
        // The language is set before the page is shown, so the walk sees the names as they stand
        // after the switch.
        QVERIFY(useLanguage(language));
        showPageAndTab(page, tab);
        const QStringList problems = problemsOf(m_window);
        // All findings are joined into one message, so a single run lists every fault of the page
        // and not just the first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every window the menus and the toolbar open by name, the export and checker windows.
    void windowControlsAreNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // The list grows with the application: a newly registered window is covered without a
        // change here. The five names added by hand are windows the test wants as well, and
        // another window outside the registry would have to be added in the same way.
        const QStringList names = App::RegisteredWindows()
                                  + QStringList{QStringLiteral("frmWord"), QStringLiteral("frmWordSettings"),
                                                QStringLiteral("frmChecker"), QStringLiteral("frmMehrFelder"),
                                                QStringLiteral("frmNameHilfe")};
        for (const char* language : {"DE", "EN"}) {
            for (const QString& name : names)
                QTest::addRow("%s %s", language, qPrintable(name)) << QString::fromLatin1(language) << name;
        }
    }
    void windowControlsAreNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QVERIFY(useLanguage(language));
        QPointer<QWidget> window = open(name);
        // Comparing with the main window makes sure that a separate window was really opened.
        // Otherwise the test would examine the main window under another name and then close it.
        QVERIFY(window && window != m_window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Both checks produce strings while the window is alive, and the verdict comes only after
        // it has been closed. A failing row therefore does not leave its window open for the next
        // one.
        QStringList problems = problemsOf(window);
        const QString focus = startingFocusProblem(window);
        if (!focus.isEmpty())
            problems << focus;
        close(window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Looks at whichever control holds the focus when the window is activated in each language.
    // Having no focused control is not a failure here, only a focused control without a name is.
    void mainWindowStartsOnANamedControl()
    {
        for (const char* language : {"DE", "EN"}) {
            QVERIFY(useLanguage(QString::fromLatin1(language)));
            const QString problem = startingFocusProblem(m_window);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // The designer's thumbnails and its help icon are called what the pointer shows over
    // them, in the language on show, and are buttons with a press action.
    void designerThumbnailsAreNamed_data()
    {
        // The rows take samples from each family of thumbnails, among them the first and the last
        // of the numbered pictures, plus the help icon.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("first picture") << "canMF1"
                                       << "Leinwand 1"
                                       << "Canvas 1";
        QTest::newRow("last picture") << "canMF56"
                                      << "Leinwand 56"
                                      << "Canvas 56";
        QTest::newRow("free") << "canFW3"
                              << "Leinwand Free 3"
                              << "Canvas free 3";
        QTest::newRow("plain") << "canEF5"
                               << "Leinwand einfarbig 5"
                               << "Canvas plain 5";
        QTest::newRow("help") << "canHelpLeinwand"
                              << "Hilfe zur Leinwand."
                              << "Help for Canvas.";
    }
    void designerThumbnailsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // The window opens in German, because cleanup left that language behind.
        QPointer<QWidget> window = open(QStringLiteral("frmLeinwand"));
        // The cast fails both for a null window and for one of another class, so the test stops
        // before it searches for the tile.
        QVERIFY(qobject_cast<frmLeinwand*>(window));
        auto* tile = window->findChild<Canvas*>(control);
        QVERIFY(tile);
        QCOMPARE(nameOf(tile), german);
        QCOMPARE(accessible(tile)->role(), QAccessible::Button);
        QVERIFY(accessible(tile)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The language changes while the window is open. The name must follow on the existing
        // tile, so a name set once at creation would fail the next comparison.
        QVERIFY(useLanguage(QStringLiteral("EN")));
        QCOMPARE(nameOf(tile), english);
        close(window);
    }

    // Controls of the other windows that no label names, or that a label beside them named
    // wrongly.
    void windowNamesFollowTheLanguage_data()
    {
        // Each row names a window, one control in it and the exact name expected in both
        // languages. The comments between the rows say which of several possible sources the name
        // has to come from.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("checker result") << "frmChecker"
                                        << "TextArea1"
                                        << "Ergebnistext"
                                        << "Result text";
        QTest::newRow("checker details") << "frmChecker"
                                         << "List"
                                         << "Details des Lesers"
                                         << "Reader details";
        // A list is called after its headings, not after the counter beside it.
        QTest::newRow("saved links") << "frmLinksverwaltung"
                                     << "ListBox1"
                                     << "URL, Bemerkung, Eingefügt am"
                                     << "URL, Note, Added on";
        QTest::newRow("PDF width") << "frmPDF"
                                   << "txtBreite"
                                   << "Breite in Pixel"
                                   << "Width in pixels";
        QTest::newRow("PDF height") << "frmPDF"
                                    << "txtHoehe"
                                    << "Höhe in Pixel"
                                    << "Height in pixels";
        // The canvas page's copy icon is called as the other pages' are.
        QTest::newRow("prompt canvas copy") << "frmPrompt"
                                            << "canLeinwandKopieren"
                                            << "Der generierte Prompt wird an die Zwischenablage übergeben."
                                            << "The generated prompt is transferred to the clipboard.";
        // Its label, not the hint below that.
        QTest::newRow("editor replacement") << "frmProgrammieren"
                                            << "txtErsetzung"
                                            << "Ersetzen durch..."
                                            << "Replace with...";
        // A link is called what it says, not what its tooltip (German in both languages) says.
        QTest::newRow("shortener terms") << "frmShorter"
                                         << "LinkLabel1"
                                         << "Nutzungsbedingung"
                                         << "Terms of use";
        QTest::newRow("about licences") << "frmAbout"
                                        << "TextArea1"
                                        << "Lizenzhinweise"
                                        << "Licence notices";
    }
    void windowNamesFollowTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QPointer<QWidget> opened = open(window);
        QVERIFY(opened);
        // Searching for a plain QWidget lets one test serve lists, text areas, links and icons
        // alike. Only the object name has to match.
        auto* w = opened->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(nameOf(w), german);
        // As with the thumbnails, the switch happens on the open window, so the name has to be
        // renewed and not merely right at opening. The return to German is left to cleanup.
        QVERIFY(useLanguage(QStringLiteral("EN")));
        QCOMPARE(nameOf(w), english);
        close(opened);
    }

    // The pages a window shows only after a press: each control on them is named, in both
    // languages.
    void windowPagesAreNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("press"); // a button clicked, or a menu command chosen
        QTest::addColumn<QString>("list");  // a drop-down whose row is chosen before the press
        QTest::addColumn<int>("row");
        struct Row
        {
            const char* window;
            const char* press;
            // An empty list name means that no drop-down has to be set before the press, and the
            // row of -1 then goes unused. Rows with only two entries take both defaults.
            const char* list = "";
            int row = -1;
        };
        // Fourteen presses in two languages make 28 test rows. The tools window appears once for
        // each of the rows 1 to 7 of its drop-down, because the same button leads to a different
        // page for each choice.
        const Row rows[] = {
            {"frmPrompt", "btnPGlogo"},
            {"frmPrompt", "btnPGtext"},
            {"frmPrompt", "btnPGleinwand"},
            {"frmAbout", "PictureButton1"},
            {"frmAbout", "PictureButton2"},
            {"frmAbout", "PictureButton3"},
            {"frmProgrammieren", "BearbeitenSuchenundersetzen"},
            {"frmFertigeTools", "btnGO", "popMenuTools", 1},
            {"frmFertigeTools", "btnGO", "popMenuTools", 2},
            {"frmFertigeTools", "btnGO", "popMenuTools", 3},
            {"frmFertigeTools", "btnGO", "popMenuTools", 4},
            {"frmFertigeTools", "btnGO", "popMenuTools", 5},
            {"frmFertigeTools", "btnGO", "popMenuTools", 6},
            {"frmFertigeTools", "btnGO", "popMenuTools", 7},
        };
        for (const char* language : {"DE", "EN"}) {
            // The drop-down row is part of the title because the seven btnGO entries would
            // otherwise share one. The titles read "DE frmFertigeTools btnGO 3", or "DE frmPrompt
            // btnPGlogo -1" where no drop-down is involved.
            for (const Row& row : rows)
                QTest::addRow("%s %s %s %d", language, row.window, row.press, row.row)
                    << QString::fromLatin1(language) << QString::fromLatin1(row.window)
                    << QString::fromLatin1(row.press) << QString::fromLatin1(row.list) << row.row;
        }
    }
    void windowPagesAreNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, press);
        QFETCH(QString, list);
        QFETCH(int, row);
        QVERIFY(useLanguage(language));
        QPointer<QWidget> opened = open(window);
        QVERIFY(opened);
        // The window must be on screen before the press: the button is required to be visible, and
        // walk skips whatever is hidden.
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        if (!list.isEmpty()) {
            auto* choice = opened->findChild<QComboBox*>(list);
            // setCurrentIndex accepts a row beyond the end without complaint and leaves the box
            // with no selection. Checking the count first makes a shortened list fail here, with
            // the list's name in the message.
            QVERIFY2(choice && row < choice->count(), qPrintable(list));
            choice->setCurrentIndex(row);
        }
        // A menu command is a QAction and no widget, so it is looked up first and triggered
        // directly, without opening its menu. Any other name must belong to a visible widget,
        // which gets a real mouse click.
        if (auto* command = opened->findChild<QAction*>(press)) {
            command->trigger();
        } else {
            auto* button = opened->findChild<QWidget*>(press);
            QVERIFY2(button && button->isVisible(), qPrintable(press));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Lets the page change caused by the press finish, so that the walk sees the new page and
        // not the old one.
        QCoreApplication::processEvents();
        const QStringList problems = problemsOf(opened);
        // The findings are already text, so the window can go before the verdict, and a failure
        // leaves nothing open.
        close(opened);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A description says more in the interface's language, even where the tooltip keeps its
    // German design text in both.
    void descriptionsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("window"); // empty: the main window
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("paste link") << ""
                                    << "canEinfLinks"
                                    << "URL/Link aus der Zwischenablage einfügen."
                                    << "Paste URL/link from the clipboard.";
        // The description expected here is not the icon's name, which namesFollowTheLabels checks
        // as "Linkliste speichern/öffnen.". The two texts are kept apart, and a change to one does
        // not cover the other.
        QTest::newRow("link list") << ""
                                   << "canLinkliste"
                                   << "URL/Link speichern"
                                   << "Save URL/link";
        QTest::newRow("vCard file") << ""
                                    << "pbVCDatei"
                                    << "Hier können Sie Ihre eingegebenen Daten einzeln speichern."
                                    << "Here you can save the data you entered one by one.";
        QTest::newRow("GiroCode file") << ""
                                       << "pbEPCDatei"
                                       << "Hier können Sie Ihre eingegebenen Daten einzeln speichern."
                                       << "Here you can save the data you entered one by one.";
        QTest::newRow("shortener terms") << "frmShorter"
                                         << "LinkLabel1"
                                         << "Öffnet die Online-Hilfe"
                                         << "Opens the online help";
        // Its cue text stays German in both languages.
        QTest::newRow("secret text password") << "frmFertigeTools"
                                              << "txtPasswort"
                                              << "Passwort zum Entschlüsseln"
                                              << "Password for decryption";
    }
    void descriptionsSpeakTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // An empty window name stands for the main window. opened then stays null, and the control
        // is fetched with windowControl, not searched for in a separate window.
        QPointer<QWidget> opened = window.isEmpty() ? nullptr : open(window);
        QVERIFY(window.isEmpty() || opened);
        auto* w = opened ? opened->findChild<QWidget*>(control)
                         : windowControl<QWidget>(control.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(accessible(w)->text(QAccessible::Description), german);
        // The tooltip is remembered in German and must be identical after the switch to English,
        // while the description must have changed. A description simply copied from the tooltip
        // would therefore fail. In frmShorter, "Öffnet die Online-Hilfe" becomes "Opens the online
        // help" and the tooltip stays as it was.
        const QString tooltip = w->toolTip();
        QVERIFY(useLanguage(QStringLiteral("EN")));
        QCOMPARE(accessible(w)->text(QAccessible::Description), english);
        QCOMPARE(w->toolTip(), tooltip);
        // Going back to German shows that the translation works in both directions and that the
        // German text was not lost in the switch.
        QVERIFY(useLanguage(QStringLiteral("DE")));
        QCOMPARE(accessible(w)->text(QAccessible::Description), german);
        if (opened)
            close(opened);
    }

    // The shortener's original link is called after its caption with the whole link,
    // however much of it the window shows, in both languages.
    void shortenerOriginalSaysTheWholeLink_data()
    {
        // The three rows cover an empty link, one that fits and one that is too long to be shown
        // whole. Without a link the name is the bare caption, with no colon after it.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << ""
                              << "Original";
        QTest::newRow("short") << "https://example.org/a"
                               << "Original: https://example.org/a";
        // The link is 20 characters of address plus 80 filler letters, 100 in all, which puts it
        // clearly above the limit of 60 that the test uses to expect an abbreviation.
        const QString longLink = QStringLiteral("https://example.org/") + QString(80, QLatin1Char('x'));
        QTest::newRow("abbreviated") << longLink << QStringLiteral("Original: ") + longLink;
    }
    void shortenerOriginalSaysTheWholeLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, name);
        auto* field = windowControl<QLineEdit>("txtLinks");
        // The link field belongs to the shared main window. The guard puts its old text back on
        // every way out, including the early return of a failed QVERIFY, and it holds its own copy
        // of that text.
        const auto restore = qScopeGuard([field, kept = field->text()] { field->setText(kept); });
        field->setText(link);
        for (const char* language : {"DE", "EN"}) {
            QVERIFY(useLanguage(QString::fromLatin1(language)));
            // The window is opened afresh for each language, after the link and the language have
            // been set, and is closed again before the next round.
            QPointer<QWidget> opened = open(QStringLiteral("frmShorter"));
            QVERIFY(opened);
            auto* original = opened->findChild<QLabel*>(QStringLiteral("lblOriginal1"));
            QVERIFY(original);
            // Makes sure that the long row really tests an abbreviated label. The 100-character
            // link must be displayed shorter than it is, while the 21-character one passes on the
            // first condition. Without this line the row would prove nothing if the label began to
            // show the whole link.
            QVERIFY(link.size() < 60 || original->text().size() < link.size());
            QCOMPARE(nameOf(original), name);
            close(opened);
        }
    }

    // A field is called what its label or cue says, in the language on show, and is renamed
    // when the language changes.
    void namesFollowTheLabels_data()
    {
        // The rows cover the different places a name can come from: labels, cue texts, tooltips of
        // icons and the scroll buttons of the tab bar. All are controls reached through
        // windowControl.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("Wi-Fi name") << "txtSSID"
                                    << "SSID (Name des Netzwerks)"
                                    << "SSID (Name of the network)";
        QTest::newRow("Wi-Fi encryption") << "cbVerschlWIFI"
                                          << "Verschlüsselung"
                                          << "Encryption";
        // Start and end each have a date picker and a time picker. The time pickers carry the
        // extra word for the time in their names, since "Beginn" alone would fit both.
        QTest::newRow("event start date") << "DateStart"
                                          << "Beginn"
                                          << "Start";
        QTest::newRow("event start time") << "TimeStart"
                                          << "Beginn Uhrzeit"
                                          << "Start Time";
        QTest::newRow("event end date") << "DateEnde"
                                        << "Ende"
                                        << "End";
        QTest::newRow("event end time") << "TimeEnde"
                                        << "Ende Uhrzeit"
                                        << "End Time";
        QTest::newRow("contact name") << "txtName"
                                      << "Vorname / Nachname"
                                      << "First name / Last name";
        QTest::newRow("bank account holder") << "txtKtoInhaber"
                                             << "Kontoinhaber"
                                             << "Account holder";
        QTest::newRow("bank currency") << "cbWaehrungIBAN"
                                       << "Währung"
                                       << "Currency";
        QTest::newRow("logo up") << "PushButton9"
                                 << "Hoch"
                                 << "Up";
        QTest::newRow("colour swap") << "canQRcolorSwitch"
                                     << "Tauscht die Farben (VG<->HG)"
                                     << "Switch the colors (FG<->BG)";
        QTest::newRow("shorten link") << "pbKuerzen"
                                      << "Link kürzen"
                                      << "Link shorten";
        QTest::newRow("link template") << "cmbLinks"
                                       << "Linkvorlage"
                                       << "Link template";
        QTest::newRow("paste link") << "canEinfLinks"
                                    << "Link aus der Zwischenablage einfügen."
                                    << "Paste link from the clipboard.";
        QTest::newRow("link list") << "canLinkliste"
                                   << "Linkliste speichern/öffnen."
                                   << "Save/open link list.";
        QTest::newRow("font size") << "sliderSchriftgroesse"
                                   << "Schriftgröße"
                                   << "Font size";
        // Two different icons are expected to have the same name, because both open the same
        // generator. Names need not be unique across the window.
        QTest::newRow("prompt for the text line") << "canPromptGen1"
                                                  << "KI-Prompt-Generator öffnen"
                                                  << "Open AI Prompt Generator";
        QTest::newRow("prompt for the logo") << "canPromptGen"
                                             << "KI-Prompt-Generator öffnen"
                                             << "Open AI Prompt Generator";
        QTest::newRow("tab bar scrolls left") << "ScrollLeftButton"
                                              << "Nach links scrollen"
                                              << "Scroll Left";
        QTest::newRow("tab bar scrolls right") << "ScrollRightButton"
                                               << "Nach rechts scrollen"
                                               << "Scroll Right";
    }
    void namesFollowTheLabels()
    {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        auto* w = windowControl<QWidget>(control.toLatin1().constData());
        QCOMPARE(nameOf(w), german);
        // Three comparisons in the order German, English, German show that a name is replaced at
        // each switch. A name that was right at first and then frozen fails at the second, and one
        // that cannot return fails at the third.
        QVERIFY(useLanguage(QStringLiteral("EN")));
        QCOMPARE(nameOf(w), english);
        QVERIFY(useLanguage(QStringLiteral("DE")));
        QCOMPARE(nameOf(w), german);
    }

    // A slider's name stays its caption's; the number beside it is the slider's value.
    void sliderValueIsNotItsName_data()
    {
        // Each of these sliders has a number beside it that changes with its value, which is the
        // text that must not slip into the name.
        QTest::addColumn<QString>("slider");
        QTest::newRow("font size") << "sliderSchriftgroesse";
        QTest::newRow("text line step") << "sliderPixelText";
        QTest::newRow("logo step") << "sliderPixel";
        QTest::newRow("logo size") << "sliderPixelCanvas2";
    }
    void sliderValueIsNotItsName()
    {
        QFETCH(QString, slider);
        auto* w = windowControl<QSlider>(slider.toLatin1().constData());
        // Some settings may have the slider switched off. The state is remembered before the loop
        // and put back after it, because the window is shared with the later tests.
        const bool enabled = w->isEnabled();
        for (const char* language : {"DE", "EN"}) {
            QVERIFY(useLanguage(QString::fromLatin1(language)));
            const QString name = nameOf(w);
            QVERIFY(!name.isEmpty());
            // A digit in the name would mean that the number beside the slider had been taken for
            // its caption, as in a name like "30".
            QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(name));
            w->setEnabled(true);
            // Picks a value that differs from the current one, 31 if the slider stands at 30 and
            // otherwise 30, so that the number beside it has a reason to change. If the slider's
            // range ends lower, Qt limits the value. The comparison below still holds, because it
            // reads the value back from the slider.
            w->setValue(w->value() == 30 ? 31 : 30);
            QCOMPARE(nameOf(w), name);
            QCOMPARE(accessible(w)->valueInterface()->currentValue().toInt(), w->value());
        }
        w->setEnabled(enabled);
    }

    // The text inside an editable combo box speaks as the box.
    void innerFieldSpeaksAsItsBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("link template") << "cmbLinks";
        QTest::newRow("Wi-Fi encryption") << "cbVerschlWIFI";
        QTest::newRow("bank currency") << "cbWaehrungIBAN";
        QTest::newRow("payment currency") << "cbWaehrung";
        QTest::newRow("donation currency") << "cbWaehrung2";
    }
    void innerFieldSpeaksAsItsBox()
    {
        QFETCH(QString, box);
        auto* combo = windowControl<QComboBox>(box.toLatin1().constData());
        // Only an editable box has a line edit. Without one there would be no inner field to
        // compare, and the calls below would work on null.
        QVERIFY(combo->lineEdit());
        for (const char* language : {"DE", "EN"}) {
            QVERIFY(useLanguage(QString::fromLatin1(language)));
            QVERIFY(!nameOf(combo).isEmpty());
            // The box's own name was found to be non-empty just before. Without that check, two
            // empty names would count as agreement.
            QCOMPARE(nameOf(combo->lineEdit()), nameOf(combo));
        }
        // As a screen reader reaches it: a child of the box.
        QAccessibleInterface* face = accessible(combo);
        // The comparison sits inside the loop and would never run if the line edit were not among
        // the children. The flag turns that case into a failure.
        bool found = false;
        for (int i = 0; i < face->childCount(); ++i) {
            if (face->child(i) && face->child(i)->object() == combo->lineEdit()) {
                QCOMPARE(face->child(i)->text(QAccessible::Name), nameOf(combo));
                found = true;
            }
        }
        QVERIFY(found);
    }

    // The four pickers of the event page are told apart, and each is a picker.
    void eventPickersAreDistinct()
    {
        // The names are compared with each other and not with fixed texts, which
        // namesFollowTheLabels already does. If two pickers shared a name, removeDuplicates would
        // leave 3 entries and the size check would fail.
        QStringList names;
        for (const char* picker : {"DateStart", "TimeStart", "DateEnde", "TimeEnde"}) {
            auto* w = windowControl<QAbstractSpinBox>(picker);
            QCOMPARE(accessible(w)->role(), QAccessible::SpinBox);
            names << nameOf(w);
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), 4);
    }

    // The press action does what a click on the icon does.
    void pressActionClicks_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("paste link") << "canEinfLinks";
        QTest::newRow("swap colours") << "canQRcolorSwitch";
    }
    void pressActionClicks()
    {
        QFETCH(QString, icon);
        auto* w = windowControl<Canvas>(icon.toLatin1().constData());
        auto* field = windowControl<QLineEdit>("txtLinks");
        QrCodeModel& code = App::instance()->Code();
        // Both rows prepare the same starting state, although each uses only part of it. Two
        // clearly different colours make a swap visible.
        code.setColours(QColor(10, 20, 30), QColor(200, 210, 220));
        QCoreApplication::processEvents(); // the styling tab follows the code
        // The clipboard and the field are given different links, so the field can only end up with
        // the pasted one if the press really pasted.
        QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/pasted"));
        field->setText(QStringLiteral("https://example.org/old"));

        QAccessibleActionInterface* actions = accessible(w)->actionInterface();
        QVERIFY(actions);
        // Calls the action as assistive software would, without any mouse event from the test. The
        // result must be the same as after a click.
        actions->doAction(QAccessibleActionInterface::pressAction());
        if (icon == QLatin1String("canEinfLinks")) {
            // The effect may arrive only after the event loop has run, so the check is repeated
            // until it holds or times out.
            QTRY_COMPARE(field->text(), QStringLiteral("https://example.org/pasted"));
        } else {
            // After the swap, the second colour passed to setColours must be the background and
            // the first the foreground. Once the background has changed, the foreground is
            // compared without further waiting.
            QTRY_COMPARE(code.style().background, QColor(200, 210, 220));
            QCOMPARE(code.style().foreground, QColor(10, 20, 30));
        }
    }

    // The checker's help icon (its tooltip comes only with the mouse) and its drop zone.
    void checkerIconsAreNamed()
    {
        QPointer<QWidget> window = open(QStringLiteral("frmChecker"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* help = window->findChild<Canvas*>(QStringLiteral("canHelpQRchecker"));
        auto* zone = window->findChild<Canvas*>(QStringLiteral("ImageCanvas"));
        QVERIFY(help && zone);
        QCOMPARE(nameOf(help), QStringLiteral("Hilfe zur Überprüfung."));
        QCOMPARE(nameOf(zone), QStringLiteral("Prüfzone"));
        // The drop zone is a canvas too, but it must be announced as a picture and not as a
        // button, unlike the help icon checked below.
        QCOMPARE(accessible(zone)->role(), QAccessible::Graphic);
        QVERIFY(useLanguage(QStringLiteral("EN")));
        QCOMPARE(nameOf(help), QStringLiteral("Help for checking."));
        QCOMPARE(nameOf(zone), QStringLiteral("Check zone"));

        QCOMPARE(accessible(help)->role(), QAccessible::Button);
        // The platform object records what it was asked to open over the whole run. Emptying the
        // list first means that the count of 1 below belongs to this press alone.
        m_platform.opened.clear();
        accessible(help)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_platform.opened.size(), 1); // the help page, as a click opens it
        close(window);
    }

    // The quit question starts on its first answer, "Ja", and Tab goes round its two answers
    // only, never to the filler over the window.
    void quitQuestionStartsOnYes()
    {
        // The window has to be active, since focus is followed from here to the end of the test.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        showPageAndTab(0, 0);
        QPlainTextEdit* payload = m_window->textPage()->payloadArea();
        // The click goes to the viewport because that is the widget that receives the mouse in a
        // scrolling text area, while the focus lands on the area itself. This sets the place the
        // keyboard must return to in the last line of the test.
        QTest::mouseClick(payload->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(QApplication::focusWidget(), payload);
        // Asking to quit returns false while the question is still open. The call does not wait
        // for an answer, so the test can go on and work with the overlay itself.
        QVERIFY(!App::instance()->DateiBeenden_Action());
        RaziduzoModalInstance* overlay = m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
        QVERIFY(overlay);
        // The overlay's animation has to be played through before the content and the focus are
        // examined. The same is needed after the answer, before the overlay can be expected to be
        // hidden.
        OverlayAnimation::run(overlay, m_platform);
        auto* content = qobject_cast<modalContainerExit*>(overlay->Container());
        QVERIFY(content && content->isVisible());
        QCOMPARE(QApplication::focusWidget(), content->buttonAction(0));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Ja"));
        QStringList visited;
        // Four presses are two full rounds, starting from "Ja": "Nein", "Ja", "Nein", "Ja". A
        // third stop anywhere in the ring would shift the sequence and show up in the comparison.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            visited << (focus ? nameOf(focus) : QStringLiteral("nothing"));
        }
        QCOMPARE(visited, QStringList({QStringLiteral("Nein"), QStringLiteral("Ja"), QStringLiteral("Nein"),
                                       QStringLiteral("Ja")}));
        // Escape still answers "Nein" from wherever the focus is in the question; the keyboard
        // then goes back where the user was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        OverlayAnimation::run(overlay, m_platform);
        QVERIFY(!overlay->isVisible());
        // The payload area had the focus before the question appeared, so it must have it again
        // and not merely some control of the window.
        QCOMPARE(QApplication::focusWidget(), payload);
    }

    // The quit question is announced as a dialog with its question.
    void quitQuestionIsADialog()
    {
        QVERIFY(!App::instance()->DateiBeenden_Action());
        RaziduzoModalInstance* overlay = m_window->modalAppBeenden->ModalWithName(QStringLiteral("okcancel"));
        QVERIFY(overlay);
        OverlayAnimation::run(overlay, m_platform);
        auto* content = qobject_cast<modalContainerExit*>(overlay->Container());
        QVERIFY(content && content->isVisible());
        // The language changes while the question is on screen, so the dialog's name and
        // description have to follow its labels at once and not only when it is next opened.
        for (const char* language : {"DE", "EN"}) {
            QVERIFY(useLanguage(QString::fromLatin1(language)));
            QAccessibleInterface* face = accessible(content);
            QCOMPARE(face->role(), QAccessible::Dialog);
            // The name comes from Label2 and the description from Label1. Comparing with the live
            // labels keeps what is spoken equal to what is shown.
            QCOMPARE(face->text(QAccessible::Name), content->Label2()->text());
            QCOMPARE(face->text(QAccessible::Description), content->Label1()->text());
        }
        // The loop ends in English, so the English sentence is expected here. The fixed text is
        // needed because the comparisons inside the loop would also pass if neither the label nor
        // the description had been translated.
        QCOMPARE(accessible(content)->text(QAccessible::Description),
                 QStringLiteral("Do you want to close the programme completely?"));
        // Answers the question with Escape and plays the closing animation, so that the overlay
        // does not stay over the main window that the other tests share.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        OverlayAnimation::run(overlay, m_platform);
        QVERIFY(!overlay->isVisible());
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header. Without it, the class's meta-object code would be missing when linking.
VELTRANO_TEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
