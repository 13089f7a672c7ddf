// The settings window, driven the way a user drives it: opened from the settings menu,
// its two accordion pages, the scroll bar, the six switches (which reach the program and the
// settings file only when the window closes) and the settings-file page.
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "dialogs/settings/conEinstellungen1.h"
#include "dialogs/settings/conEinstellungen2.h"
#include "dialogs/settings/frmEinstellungen.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "support/CaptionFit.h"
#include "support/RevealTestPlatform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoAccordion.h"

namespace {

// Records what would leave the program, and a clock that moves only when the test says so.

// The settings in the file, by name, read by an independent XML reader.
QMap<QString, QString> fileEntries(const QString& path)
{
    // Gives an empty map when the file is missing, can't be opened or isn't well-formed XML, so a
    // test then fails on an absent key and not on a crash. If a name occurs twice, the later entry
    // wins, because insert replaces the value.
    QDomDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {};
    QMap<QString, QString> entries;
    // Goes through the root's child elements whatever their tag; only the two attributes are read,
    // and a missing one counts as an empty string.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        entries.insert(e.attribute("namestring"), e.attribute("valuestring"));
    return entries;
}

// Finds the window by type among the top-level widgets and skips hidden ones, so a window that is
// closed but not yet deleted isn't taken for an open one. Null when none is visible.
frmEinstellungen* openSettingsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<frmEinstellungen*>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The six switches: check box, program switch, settings key.
struct SwitchRow
{
    const char* box;
    // A pointer to member, so that one loop can read the six switches as app->*row.flag.
    bool App::*flag;
    const char* key;
};
// box is the object name findChild looks for, and key is the namestring in the settings file. The
// switches test keeps the earlier values in a list by row index, so its loops must go through this
// table in the same order.
const SwitchRow kSwitches[] = {
    {"chkBewertung", &App::settBewertungszufall, "settBewertung"},
    {"chkAutoUpdate", &App::settAutoUpdate, "settAutoUpdateCheck"},
    {"chkToolTippQR", &App::settToolTippQR, "settToolTippQR"},
    {"chkScaleUeberschreiben", &App::settScaleUeberschreiben, "settScaleUeberschreiben"},
    {"chkLetztePosition", &App::settLetztePosition, "settLetztePosition"},
    {"chkNotifiFull", &App::settNotifiFull, "settNotifiFull"},
};

// Dark (caption or arrow) pixels of a closed header in a column range.
int darkPixels(const QImage& picture, int top, int left, int right)
{
    // Looks at 30 of the header's 40 rows, leaving out 5 at the top and 5 at the bottom, and at
    // the columns from left up to but not including right. Columns are clipped to the picture,
    // rows are not: the header must lie wholly inside it. Black counts as 0 and the closed
    // background (148, 156, 171) as a gray of 155, well apart from the limit of 60. The background
    // under the pointer (40, 40, 56) comes to 42 and would be counted throughout, so the pointer
    // must not be over the header.
    int count = 0;
    for (int y = top + 5; y < top + 35; ++y) {
        for (int x = std::max(0, left); x < std::min(picture.width(), right); ++x) {
            if (qGray(picture.pixel(x, y)) < 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// Drives one settings window at a time through the real main window. The slots share m_platform,
// which stands in for the outside world, and m_window, the window now open. init and cleanup run
// around each test and each data row, so a test may leave switches, language and window changed.
// The helpers that reach into the window use m_window unchecked and need a successful open()
// first.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

    RevealTestPlatform m_platform = stillClock();
    // Takes just the clock value from the ready-made platform, because the members here need the
    // type that also records revealed files.
    static RevealTestPlatform stillClock()
    {
        RevealTestPlatform platform;
        platform.micro = TestPlatform::withStillClock().micro;
        return platform;
    }
    // Becomes null by itself when the window is deleted, which is how closeWindow() knows that the
    // closing is complete.
    QPointer<frmEinstellungen> m_window;

    // Opens the window through its menu command and lets the opening animation end.
    frmEinstellungen* open()
    {
        // Each failure on the way gives null, so tests wrap the call in QVERIFY and stop before
        // they touch a page.
        if (!MenuBar1::instance()->Choose(QStringLiteral("EinstellungenEinstellungen")))
            return nullptr;
        m_window = openSettingsWindow();
        // The null test must come first: no window may have been found, and settle() below uses
        // m_window without asking.
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        settle();
        return m_window;
    }

    // Runs every open or close animation of the accordion to its end.
    void settle()
    {
        // The clock stands still on its own, so it is moved before the animation step is called by
        // hand; the other way round, the step would still see the old time. Needs an open window.
        m_platform.micro += 1'000'000;
        m_window->RaziduzoAccordion1->animAction();
        // Lets events queued by the step be handled before the test looks at positions or
        // visibility.
        QCoreApplication::processEvents();
    }

    void closeWindow()
    {
        // Does nothing when the window has already gone, so cleanup() can call it after a test
        // that closed the window itself.
        if (m_window)
            m_window->close();
        // Deletion on close is deferred to the event loop. QTRY_VERIFY keeps that loop running
        // until the pointer is null, so whatever the window does while closing is done when the
        // caller goes on.
        QTRY_VERIFY(m_window.isNull());
    }

    // The page number is its place in the accordion. The cast gives null if another kind of page
    // stands there, which frameAndPagesAtOpening checks for both. Pages belong to the open window:
    // fetch them anew after closing and reopening.
    conEinstellungen1* general() const { return qobject_cast<conEinstellungen1*>(m_window->page(0)); }
    conEinstellungen2* filePage() const { return qobject_cast<conEinstellungen2*>(m_window->page(1)); }
    RaziduzoAccordion* accordion() const { return m_window->RaziduzoAccordion1; }

    // Moves the pointer over a header and clicks it.
    void clickHeader(int index)
    {
        // Scrolled so the header is in view: the first at the top, the second at the end.
        m_window->scroller->setValue(index == 0 ? 0 : m_window->scroller->maximum());
        // Paints the new scroll position before the header's Y is read, so that the click is aimed
        // at where the header now stands.
        accordion()->repaint();
        RaziduzoAccordionItem* item = accordion()->Item(index);
        // 20 below the header's top is the middle of its 40 rows.
        const QPointF where(100, item->Y + 20);
        const QPointF global = accordion()->mapToGlobal(where);
        // Over the header first (the accordion acts on the header under the pointer), then
        // press and release.
        QMouseEvent move(QEvent::MouseMove, where, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QMouseEvent press(QEvent::MouseButtonPress, where, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The last button argument names what is still held down: the left button during the
        // press, nothing once it is released.
        QMouseEvent release(QEvent::MouseButtonRelease, where, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and in this order, so the events can live on the stack.
        QApplication::sendEvent(accordion(), &move);
        QApplication::sendEvent(accordion(), &press);
        QApplication::sendEvent(accordion(), &release);
        // The page has finished opening or closing when clickHeader() returns, so a second click
        // on the same header starts from a settled state.
        settle();
    }

    // Asked from the store itself, so the tests read and remove the very file the program writes.
    QString settingsFile() const { return Window1::instance()->mySettings->FilePath(); }

private slots:
    void initTestCase()
    {
        m_platform.intWhenEmpty = TestPlatform::lowest;
        // Installed before this function asks for the main window, so that whatever the window
        // does from here on meets the test's platform.
        Platform::setInstance(&m_platform);
        Window1* main = Window1::instance();
        // Stopped before the window is shown, so that its ticks don't run in between the tests'
        // steps.
        main->Timer1->stop();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    // The installed platform is a member of this object, so the pointer to it must be withdrawn
    // before the object ends.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // A test that wants another language sets it before open(); the others can count on
        // German.
        useLanguage(QStringLiteral("DE"));
        m_platform.messages.clear();
        m_platform.opened.clear();
        m_platform.revealed.clear();
        // A row of the folder button test turns this off; without the reset, later rows would
        // start with a folder that doesn't open.
        m_platform.revealWorks = true;
    }

    void cleanup()
    {
        // Must come before the switches are reset: closing carries the boxes' states into App and
        // would overwrite the values set below.
        closeWindow();
        App* app = App::instance();
        // The six values with which the next test's window opens. They are set in App only; the
        // settings file keeps what the closing wrote.
        app->settBewertungszufall = false;
        app->settAutoUpdate = true;
        app->settToolTippQR = true;
        app->settScaleUeberschreiben = true;
        app->settLetztePosition = false;
        app->settNotifiFull = false;
        useLanguage(QStringLiteral("DE"));
    }

    void menuCommandOpensOneModalWindow()
    {
        QVERIFY(open());
        QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
        // m_window turning null after a close rests on this attribute.
        QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
        // A second request raises the same window.
        QVERIFY(MenuBar1::instance()->Choose(QStringLiteral("EinstellungenEinstellungen")));
        // The same object, not just another window of the same type.
        QCOMPARE(openSettingsWindow(), m_window.data());
        int windows = 0;
        // Counts hidden windows too, which openSettingsWindow() would pass over, so a second one
        // created but not shown is noticed as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<frmEinstellungen*>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
    }

    void frameAndPagesAtOpening()
    {
        QVERIFY(open());
        // The width of 690 is made up of the accordion's 672, a gap of 1 and the scroll bar's 17;
        // the bar therefore starts at 673.
        QCOMPARE(m_window->size(), QSize(690, 432));
        QCOMPARE(m_window->minimumSize(), QSize(690, 432));
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(accordion()->geometry(), QRect(0, 0, 672, 432));
        QCOMPARE(m_window->scroller->geometry(), QRect(673, 0, 17, 432));
        QCOMPARE(accordion()->ItemCount(), 2);
        QVERIFY(accordion()->Item(0)->Expanded());
        QVERIFY(!accordion()->Item(1)->Expanded());
        QVERIFY(general() && filePage());
        // The general page open under its header, the settings-file page closed.
        QVERIFY(general()->isVisible());
        // The page begins below its header of 40 and leaves 1 pixel free on both sides: 672 - 2 =
        // 670.
        QCOMPARE(general()->geometry(), QRect(1, 40, 670, 769));
        QVERIFY(!filePage()->isVisible());
        // Two headers of 40 and the general page, less the window's height.
        QCOMPARE(accordion()->ScrollMax(), 417);
        // 40 + 40 + 769 - 432 = 417; the bar must offer exactly the accordion's range, or the end
        // of the page could not be reached with it.
        QCOMPARE(m_window->scroller->minimum(), 0);
        QCOMPARE(m_window->scroller->maximum(), 417);
        QCOMPARE(m_window->scroller->value(), 0);
        QCOMPARE(m_window->scroller->singleStep(), 20);
        QCOMPARE(m_window->scroller->pageStep(), 50);
        const RaziduzoAccordionItem* item = accordion()->Item(1);
        // The second header is taken because it is closed and shows the item's colours for all
        // three states without being touched.
        QCOMPARE(item->BackgroundColor(), QColor(148, 156, 171));
        QCOMPARE(item->BackgroundColorExpanded(), QColor(55, 72, 104));
        QCOMPARE(item->BackgroundColorOver(), QColor(40, 40, 56));
        QCOMPARE(item->TextColor(), QColor(Qt::black));
        QCOMPARE(item->TextColorExpanded(), QColor(Qt::white));
        QCOMPARE(item->TextColorOver(), QColor(Qt::white));
        // Nothing is to be ticked yet on the settings-file page.
        QVERIFY(!filePage()->CheckBox1->isChecked());
        QVERIFY(!filePage()->BevelButton1->isEnabled());
        QVERIFY(filePage()->btnOrdner->isEnabled());
        saveScreenshot(*m_window, QStringLiteral("settings_window_de"));
    }

    void textsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("autoUpdate");
        QTest::addColumn<QString>("fileTitle");
        QTest::addColumn<QString>("helpTip");
        // The order of the values must match the columns above. Qt stores a plain literal as a
        // QString, which the QString columns need.
        QTest::newRow("DE") << "DE"
                            << "Einstellungen" << QStringList{"Allgemein", "Settings-Datei"}
                            << "Automatische Überprüfung beim Programmstart"
                            << "Ihre Settings-Datei"
                            << "Was bedeutet das? Hier klicken...";
        QTest::newRow("EN") << "EN"
                            << "Settings" << QStringList{"General", "Settings file"}
                            << "Automatic check at program start"
                            << "Your settings file"
                            << "What does that mean? Click here...";
        // Another code: the pages are built all the same, with the German texts.
        QTest::newRow("other code") << "FR"
                                    << "Einstellungen" << QStringList{"Allgemein", "Settings-Datei"}
                                    << "Automatische Überprüfung beim Programmstart"
                                    << "Ihre Settings-Datei"
                                    << "Was bedeutet das? Hier klicken...";
    }
    void textsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, autoUpdate);
        QFETCH(QString, fileTitle);
        QFETCH(QString, helpTip);
        // Set before the window opens, so the texts compared are those the pages were given while
        // opening.
        useLanguage(language);
        QVERIFY(open());
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(accordion()->ItemCount(), 2);
        // The outer parentheses are needed: without them the comma inside the braces would split
        // the macro's argument.
        QCOMPARE((QStringList{accordion()->Item(0)->Caption(), accordion()->Item(1)->Caption()}), captions);
        QCOMPARE(general()->chkAutoUpdate->text(), autoUpdate);
        QCOMPARE(general()->canHelpScaleUeberschr->toolTip(), helpTip);
        QCOMPARE(filePage()->Label1->text(), fileTitle);
        if (language == QLatin1String("EN")) {
            QCOMPARE(general()->chkBewertung->text(), QStringLiteral("Deactivate random query \"Rating\""));
            QCOMPARE(filePage()->btnOrdner->text(), QStringLiteral("Folder for the settings file"));
            QVERIFY(filePage()->Label2->text().startsWith(
                QStringLiteral("You can completely reset the software settings file here.\n\nTo back up")));
        } else {
            // Reached for DE and for FR, so the unknown code is held to the German text here too.
            QVERIFY(filePage()->Label2->text().contains(QStringLiteral("zu sichern – dort befinden")));
        }
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("DE") << "DE";
        QTest::newRow("EN") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        useLanguage(language);
        QVERIFY(open());
        // Both pages open and the red warning shown, so every text is measured.
        clickHeader(1);
        // Unticking shows the warning. Closing then writes the unticked state to App, and
        // cleanup() sets it back to true.
        general()->chkAutoUpdate->setChecked(false);
        // The result is a text, empty when nothing is amiss; comparing it, rather than testing for
        // emptiness, prints what didn't fit.
        QCOMPARE(CaptionFit::windowMisfits(general()), QString());
        QCOMPARE(CaptionFit::windowMisfits(filePage()), QString());
        m_window->show();
        saveScreenshot(*filePage(), QStringLiteral("settings_file_page_") + language);
    }

    void scrollBarAndAccordionMoveTogether()
    {
        QVERIFY(open());
        QScrollBar* bar = m_window->scroller;
        bar->setValue(bar->maximum());
        QCOMPARE(accordion()->ScrollPosition(), 417);
        // 40 - 417 = -377: the page moves up by the full scroll position, beginning from its place
        // under the header.
        QCOMPARE(general()->y(), 40 - 417);
        accordion()->repaint();
        // The settings-file header ends at the accordion's bottom edge.
        QCOMPARE(accordion()->Item(1)->Y + 40, 432);
        bar->setValue(0);
        QCOMPARE(general()->y(), 40);
        accordion()->repaint();
        QCOMPARE(accordion()->Item(0)->Y, 0);

        // A wheel step scrolls the accordion, and the bar follows.
        QWheelEvent wheel(QPointF(100, 100), accordion()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle of -120 is one notch downwards. From 0 it leads to 40, twice the bar's single
        // step of 20.
        QApplication::sendEvent(accordion(), &wheel);
        QCOMPARE(accordion()->ScrollPosition(), 40);
        QCOMPARE(bar->value(), 40);
    }

    void headersOpenAndCloseTheirPages()
    {
        QVERIFY(open());
        // Closing the general page: two headers fit, nothing to scroll.
        clickHeader(0);
        QVERIFY(!accordion()->Item(0)->Expanded());
        QVERIFY(!general()->isVisible());
        // Negative here, 80 - 432 = -352: the accordion reports the plain difference, while the
        // bar's maximum stays at 0.
        QCOMPARE(accordion()->ScrollMax(), 80 - 432);
        QCOMPARE(m_window->scroller->maximum(), 0);
        // The bar limits 30 to its range of 0 to 0, so the accordion must not move.
        m_window->scroller->setValue(30);
        QCOMPARE(accordion()->ScrollPosition(), 0);
        // Both pages open.
        clickHeader(0);
        clickHeader(1);
        QVERIFY(accordion()->Item(0)->Expanded());
        QVERIFY(accordion()->Item(1)->Expanded());
        QVERIFY(filePage()->isVisible());
        // Both headers and both pages, 769 and 434 high, less the window's 432: 851.
        QCOMPARE(accordion()->ScrollMax(), 40 + 769 + 40 + 434 - 432);
        QCOMPARE(m_window->scroller->maximum(), 40 + 769 + 40 + 434 - 432);
        // A click on a page's own control toggles that control, and no page.
        m_window->scroller->setValue(400);
        // Scrolled by 400, the page's top is at 40 - 400 = -360. The box, at 702 in its page, then
        // stands at 342 and so within the 432 visible rows.
        CustomCheckBox* box = general()->chkNotifiFull;
        const bool ticked = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 11));
        QCOMPARE(box->isChecked(), !ticked);
        QVERIFY(accordion()->Item(0)->Expanded());
        QVERIFY(accordion()->Item(1)->Expanded());
    }

    void arrowsStandAQuarterAcross()
    {
        QVERIFY(open());
        // For a width of 672 the arrow is looked for in columns 168 to 179, and columns 188 to 668
        // must hold nothing dark. The part left of the quarter isn't examined, since the caption's
        // dark pixels count as well. The last three columns are left out.
        const auto arrowAt = [this](int width) {
            // The closed settings-file header, scrolled into view at the bottom.
            m_window->scroller->setValue(m_window->scroller->maximum());
            // The grab paints the accordion, so Y is read after it and fits the picture.
            const QImage shot = accordion()->grab().toImage();
            const int header = accordion()->Item(1)->Y;
            // Dark pixels of the closed header's arrow just right of a quarter of the width,
            // and none in the same header further right.
            return darkPixels(shot, header, width / 4, width / 4 + 12) > 5
                   && darkPixels(shot, header, width / 4 + 20, width - 3) == 0;
        };
        QVERIFY(arrowAt(672));
        // A wider window moves the arrows with the accordion's width.
        m_window->resize(1000, 432);
        // The window's width less 18, for the gap and the bar. The arrow is then expected from
        // column 245, a quarter of 982 rounded down.
        QCOMPARE(accordion()->width(), 982);
        settle();
        QVERIFY(arrowAt(982));
    }

    void resizingFollowsTheEdges()
    {
        QVERIFY(open());
        conEinstellungen1* page = general();
        m_window->resize(890, 632);
        settle();
        // 890 - 18 = 872, and the height follows the window's 632.
        QCOMPARE(accordion()->geometry(), QRect(0, 0, 872, 632));
        QCOMPARE(m_window->scroller->geometry(), QRect(873, 0, 17, 632));
        // The title bars, the titles and the note widen; the boxes and the icon stay.
        QCOMPARE(page->width(), 870);
        QCOMPARE(page->Rectangle4->width(), 870);
        QCOMPARE(page->Label4->width(), 830);
        QCOMPARE(page->Label6->width(), 809);
        QCOMPARE(page->chkScaleUeberschreiben->geometry(), QRect(20, 432, 362, 22));
        QCOMPARE(page->canHelpScaleUeberschr->geometry(), QRect(394, 434, 16, 16));
        // The taller window leaves less to scroll, and the bar knows it at once.
        QCOMPARE(accordion()->ScrollMax(), 80 + 769 - 632);
        QCOMPARE(m_window->scroller->maximum(), 80 + 769 - 632);
        // A taller page lengthens only the note.
        page->resize(page->width(), 869);
        // The page was made 100 higher, 869 instead of 769, while the box checked next keeps its
        // place at 702.
        QCOMPARE(page->Label6->height(), 282);
        QCOMPARE(page->chkNotifiFull->geometry(), QRect(20, 702, 362, 22));
    }

    void switchesReachTheProgramWhenTheWindowCloses()
    {
        QVERIFY(open());
        conEinstellungen1* page = general();
        App* app = App::instance();
        // App's values before the clicks, in the order of kSwitches; the later loops compare by
        // the same index.
        QList<bool> before;
        for (const SwitchRow& row : kSwitches) {
            // Null if no check box has that object name; the check below then names the row,
            // before the pointer is used.
            auto* box = page->findChild<CustomCheckBox*>(QLatin1String(row.box));
            QVERIFY2(box, row.box);
            QCOMPARE(box->isChecked(), app->*row.flag);
            before << app->*row.flag;
        }
        // Each box clicked once; nothing reaches the program while the window is open.
        for (const SwitchRow& row : kSwitches) {
            auto* box = page->findChild<CustomCheckBox*>(QLatin1String(row.box));
            box->click();
        }
        // Checked after all the clicks, so a box that writes some other row's switch too early is
        // also caught.
        for (int i = 0; i < int(std::size(kSwitches)); ++i)
            QCOMPARE(app->*kSwitches[i].flag, before[i]);

        // Returns once the window is deleted, so the file can be read straight away. page points
        // into that window and must not be used from here on.
        closeWindow();
        const QMap<QString, QString> saved = fileEntries(settingsFile());
        for (int i = 0; i < int(std::size(kSwitches)); ++i) {
            const SwitchRow& row = kSwitches[i];
            QCOMPARE(app->*row.flag, !before[i]);
            // The file holds the words True and False with a capital letter. A switch that was on
            // has been clicked off and must read False.
            QCOMPARE(saved.value(QLatin1String(row.key)), before[i] ? QStringLiteral("False") : QStringLiteral("True"));
        }

        // A new window shows what was saved.
        QVERIFY(open());
        for (int i = 0; i < int(std::size(kSwitches)); ++i) {
            // Looked up in the new window's page; the boxes found earlier went with the old
            // window.
            auto* box = general()->findChild<CustomCheckBox*>(QLatin1String(kSwitches[i].box));
            QCOMPARE(box->isChecked(), !before[i]);
        }
    }

    void closingSavesEvenWithoutChanges()
    {
        QVERIFY(open());
        // Removed only when the window is already open, so the entries found afterwards can come
        // from the closing alone.
        QVERIFY(QFile::remove(settingsFile()));
        closeWindow();
        const QMap<QString, QString> saved = fileEntries(settingsFile());
        for (const SwitchRow& row : kSwitches)
            QVERIFY2(saved.contains(QLatin1String(row.key)), row.key);
        QVERIFY(!App::instance()->settLoeschen);
    }

    void updateWarningFollowsItsBox()
    {
        // Set before opening, because the box takes its state from App when the window is built.
        App::instance()->settAutoUpdate = false;
        QVERIFY(open());
        conEinstellungen1* page = general();
        QVERIFY(!page->chkAutoUpdate->isChecked());
        QVERIFY(page->lblAutoUpdateAchtung->isVisible());
        QCOMPARE(page->lblAutoUpdateAchtung->palette().color(QPalette::WindowText), QColor(255, 38, 0));
        page->chkAutoUpdate->click();
        QVERIFY(!page->lblAutoUpdateAchtung->isVisible());
        page->chkAutoUpdate->click();
        QVERIFY(page->lblAutoUpdateAchtung->isVisible());
        // Closed before App is changed below: the two clicks left the box unticked, and closing
        // would put false over the new value.
        closeWindow();

        App::instance()->settAutoUpdate = true;
        QVERIFY(open());
        QVERIFY(!general()->lblAutoUpdateAchtung->isVisible());
    }

    void helpIconOpensTheHelpPage()
    {
        QVERIFY(open());
        conEinstellungen1* page = general();
        const bool scale = page->chkScaleUeberschreiben->isChecked();
        // A press without a release: the help page must open on the press already. The platform
        // only records the address.
        QTest::mousePress(page->canHelpScaleUeberschr, Qt::LeftButton);
        QCOMPARE(m_platform.opened.size(), 1);
        QCOMPARE(m_platform.opened.first().scheme(), QStringLiteral("https"));
        QVERIFY(m_platform.opened.first().path().endsWith(QLatin1String("/Einstellungen")));
        // The icon stands just right of the box, so this makes sure the press on it doesn't toggle
        // the box.
        QCOMPARE(page->chkScaleUeberschreiben->isChecked(), scale);
    }

    void deleteButtonNeedsTheTick()
    {
        QVERIFY(open());
        // The settings-file page is closed at opening and must be unfolded before its controls are
        // used.
        clickHeader(1);
        conEinstellungen2* page = filePage();
        QVERIFY(!page->BevelButton1->isEnabled());
        page->CheckBox1->click();
        QVERIFY(page->BevelButton1->isEnabled());
        page->CheckBox1->click();
        QVERIFY(!page->BevelButton1->isEnabled());
        // Pressed while unticked (by code: the button is greyed), it does nothing.
        page->BevelButton1->click();
        // Neither the mark for deletion is set nor the window closed, as shown by the two checks.
        QVERIFY(!App::instance()->settLoeschen);
        QVERIFY(m_window->isVisible());
    }

    void folderButtonShowsTheStoresFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("folderOpens");
        QTest::addColumn<QString>("message");
        QTest::newRow("file there") << "DE" << true << true << "";
        // Nothing opened: the path to copy (%1) instead.
        QTest::newRow("folder does not open, German")
            << "DE" << true << false
            << "Der Ordner der Settings-Datei ließ sich nicht öffnen. Die Datei liegt hier, Sie können den Pfad "
               "kopieren:\n\n%1";
        QTest::newRow("folder does not open, English")
            << "EN" << true << false
            << "The folder of the settings file could not be opened. The file is here; you can copy its path:\n\n%1";
        QTest::newRow("file gone, German") << "DE" << false << true << "Datei wurde nicht gefunden.";
        QTest::newRow("file gone, English") << "EN" << false << true << "File not found.";
    }
    void folderButtonShowsTheStoresFile()
    {
        QFETCH(QString, language);
        QFETCH(bool, fileThere);
        QFETCH(bool, folderOpens);
        QFETCH(QString, message);
        // Must be set before the button is clicked; init() has just put it back to true for this
        // row.
        m_platform.revealWorks = folderOpens;
        useLanguage(language);
        // Writes the file first, so that its existence doesn't depend on which tests ran before.
        Window1::instance()->SettingsSpeichern();
        QVERIFY(open());
        clickHeader(1);
        // Removed only after the window is open and the page unfolded, just before the click that
        // has to notice it.
        if (!fileThere)
            QVERIFY(QFile::remove(settingsFile()));
        filePage()->btnOrdner->click();
        if (fileThere) {
            // The path of the file the store really writes, whole, as one argument.
            QCOMPARE(m_platform.revealed, QStringList{settingsFile()});
            if (folderOpens)
                QVERIFY(m_platform.messages.isEmpty());
            else
                QCOMPARE(m_platform.messages, QStringList{message.arg(QDir::toNativeSeparators(settingsFile()))});
        } else {
            // With the file gone, the folder must not even be asked for; the message alone tells
            // the user.
            QVERIFY(m_platform.revealed.isEmpty());
            QCOMPARE(m_platform.messages, QStringList{message});
        }
    }

    void escapeDoesNotClose()
    {
        QVERIFY(open());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Return);
        // Both parts are needed: a closed window may be deleted already, or be hidden and still
        // waiting for its deletion.
        QVERIFY(m_window && m_window->isVisible());
    }
};

// The class with Q_OBJECT stands in this .cpp, so the .moc file has to be included after it;
// without it the class's meta-object would be missing at linking.
VELTRANO_TEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
