// Building controls from a table: placement in window coordinates, edge locks, and the
// binding of every kind of event to its handler, on a small window of its own.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <stdexcept>

#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace ControlTable;

namespace {

// A canvas that notes whether a mouse press reached the control itself.
class PressCanvas : public Canvas
{
public:
    using Canvas::Canvas;
    // Stays 0 when the bound mouse-down handler takes the press, because the event then never gets
    // as far as the widget's own mousePressEvent.
    int pressesSeen = 0;

protected:
    // Counts and nothing more: the base class is not called, so Canvas's own reaction to a press
    // plays no part in the result.
    void mousePressEvent(QMouseEvent*) override { ++pressesSeen; }
};

// A field that notes the keys that reached it.
class KeyField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    QString keysSeen;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keysSeen += event->text();
        // The base class has to get the key as well, since it is what inserts the text that
        // keyDownResult compares.
        QLineEdit::keyPressEvent(event);
    }
};

// The fixture window: a content area at (0, 0) in a frame, a tab panel with a page panel,
// and handlers that write down what reached them.
class Fixture : public QWidget
{
public:
    QWidget* content = nullptr;
    // The table rows fill these pointers through member pointers such as &Fixture::Tabs, so they
    // are null until buildAll has run. The parent widgets own the controls, not these members.
    TabPanel* Tabs = nullptr;
    PagePanel* Pages = nullptr;
    QLabel* Caption = nullptr;
    PressCanvas* Icon = nullptr;
    KeyField* Field = nullptr;
    CustomCheckBox* Box = nullptr;
    QLabel* OnHiddenPage = nullptr;

    QStringList log;
    // The three switches below steer the handlers and are read at the moment an event arrives, so
    // a test must set them before it sends the event. With all of them false the handlers only log
    // and let the event through.
    bool takePress = false;
    bool swallowKeys = false;
    bool throwing = false;

    bool Icon_MouseDown(Canvas* sender, int x, int y)
    {
        // Throws before logging and without returning a value, so the binding has to supply the
        // answer itself.
        if (throwing)
            throw std::runtime_error("Icon kaputt");
        log << QStringLiteral("%1 down %2,%3").arg(sender->objectName()).arg(x).arg(y);
        return takePress;
    }
    void Icon_MouseMove(QWidget* sender, int x, int y)
    {
        log << QStringLiteral("%1 move %2,%3").arg(sender->objectName()).arg(x).arg(y);
    }
    void Icon_MouseEnter(QWidget* sender) { log << sender->objectName() + QStringLiteral(" enter"); }
    void Icon_MouseExit(QWidget* sender) { log << sender->objectName() + QStringLiteral(" exit"); }
    bool Field_KeyDown(QLineEdit* sender, QKeyEvent* key)
    {
        if (throwing)
            throw std::runtime_error("Taste kaputt");
        // Return is logged as CR because its text is a control character, which would be hard to
        // read in a failure message. The two-string form of arg replaces both places in one pass,
        // so a typed percent sign is not taken for a placeholder.
        log << QStringLiteral("%1 key %2")
                   .arg(sender->objectName(), key->key() == Qt::Key_Return ? QStringLiteral("CR") : key->text());
        return swallowKeys;
    }
    void Field_TextChanged(QLineEdit* sender)
    {
        if (throwing)
            throw std::runtime_error("Text kaputt");
        log << sender->objectName() + QStringLiteral(" text ") + sender->text();
    }
    void Box_ValueChanged(CustomCheckBox* sender, bool byUser)
    {
        // The bool is formatted as a number, so a box the user ticks gives "Box value 1 user".
        log << QStringLiteral("%1 value %2 %3")
                   .arg(sender->objectName())
                   .arg(sender->isChecked())
                   .arg(byUser ? "user" : "code");
    }
    bool Tabs_MouseDown(TabPanel* sender, int x, int y)
    {
        // The selected index is read during the press. It therefore shows whether the press
        // arrives before or after the tab changes: a press on the second tab while the first is
        // open must still log 0.
        log << QStringLiteral("%1 down %2,%3 on tab %4")
                   .arg(sender->objectName())
                   .arg(x)
                   .arg(y)
                   .arg(sender->SelectedPanelIndex());
        return false;
    }
    void Tabs_PanelChanged(TabPanel* sender)
    {
        log << QStringLiteral("%1 changed to %2").arg(sender->objectName()).arg(sender->SelectedPanelIndex());
    }
    void Any_Opening(QWidget* sender) { log << sender->objectName() + QStringLiteral(" opening"); }

    void buildAll()
    {
        content = new QWidget(this);
        // With this offset, measuring from the frame by mistake would shift every expected
        // rectangle by 7 and 9.
        content->move(7, 9); // the frame around the content area does not count
        setContentRoot(content, QSize(400, 300));
        // Each row is given in coordinates of the content area, however deeply its control is
        // nested. Rows that name a parent stand below the row that creates it. tab() and page()
        // count from 1, while SelectedPanelIndex counts from 0.
        build(
            *this, content,
            {
                ctl(&Fixture::Tabs, "Tabs", ControlTable::content, 10, 100, 380, 190, L | R | B)
                    .with([](TabPanel* t) {
                        // The tabs have to exist before the later rows can ask for tab 1 and tab 2
                        // as their parents.
                        t->setTabs({"Eins", "Zwei"});
                    })
                    .onOpening(&Fixture::Any_Opening)
                    .onMouseDown(&Fixture::Tabs_MouseDown)
                    .on(&TabPanel::PanelChanged, &Fixture::Tabs_PanelChanged),
                ctl(&Fixture::Pages, "Pages", tab(1, "Tabs"), 20, 130, 360, 150, L | T | R | B).with([](PagePanel* p) {
                    // Creates the two pages that the rows with page(1, "Pages") and page(2,
                    // "Pages") are placed on.
                    p->setPanelCount(2);
                }),
                ctl(&Fixture::Caption, "Caption", tab(2, "Tabs"), 30, 140, 100, 20, L | T | R).text("Titel"),
                ctl(&Fixture::Icon, "Icon", ControlTable::content, 300, 20, 16, 16, T | R)
                    .onMouseDown(&Fixture::Icon_MouseDown)
                    .onMouseMove(&Fixture::Icon_MouseMove)
                    .onMouseEnter(&Fixture::Icon_MouseEnter)
                    .onMouseExit(&Fixture::Icon_MouseExit)
                    .onOpening(&Fixture::Any_Opening),
                ctl(&Fixture::Field, "Field", page(1, "Pages"), 30, 150, 200, 22, L | T | R)
                    .onKeyDown(&Fixture::Field_KeyDown)
                    .on(&QLineEdit::textChanged, &Fixture::Field_TextChanged),
                ctl(&Fixture::Box, "Box", page(1, "Pages"), 30, 190, 100, 22, L | B)
                    .text("Haken")
                    .checked()
                    .on(&CustomCheckBox::ValueChanged, &Fixture::Box_ValueChanged),
                ctl(&Fixture::OnHiddenPage, "OnHiddenPage", page(2, "Pages"), 40, 200, 300, 20, L | T | R),
            });
        // The frame leaves the same margin on both sides of the content area: 7 + 400 + 7 = 414
        // and 9 + 300 + 9 = 318.
        resize(414, 318);
        // Brings the content area to the size the table was laid out for, so the edge locks have
        // nothing to shift and the rectangles from the rows hold exactly.
        content->resize(400, 300);
    }
};

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each starts
// with a fresh window, an empty log and all switches off.
class TestControlTable : public QObject
{
    Q_OBJECT

private:
    Fixture* fixture = nullptr;

private slots:
    void init()
    {
        fixture = new Fixture;
        fixture->buildAll();
        fixture->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture));
    }
    void cleanup()
    {
        // Deleting the frame also deletes the content area and the controls below it, through Qt's
        // parent ownership.
        delete fixture;
        fixture = nullptr;
    }

    void placesInWindowCoordinates()
    {
        QCOMPARE(windowGeometry(fixture->Tabs), QRect(10, 100, 380, 190));
        QCOMPARE(windowGeometry(fixture->Pages), QRect(20, 130, 360, 150));
        QCOMPARE(windowGeometry(fixture->Field), QRect(30, 150, 200, 22));
        QCOMPARE(windowGeometry(fixture->Caption), QRect(30, 140, 100, 20));
        // Relative to its own parent, a page of the page panel.
        QCOMPARE(fixture->Field->geometry(), QRect(10, 20, 200, 22));
        QCOMPARE(fixture->Caption->text(), QStringLiteral("Titel"));
    }

    void settingsComeBeforeTheHandlers()
    {
        // The box was ticked by its row before its handler was bound.
        QVERIFY(fixture->Box->isChecked());
        // If the handler had been bound first, ticking the box would have left "Box value 1 code"
        // here.
        QVERIFY(fixture->log.isEmpty());
    }

    void openingRunsOnceInCreationOrder()
    {
        runOpening(fixture->content);
        // The second call must add nothing, so the log below still holds one entry for each
        // control with an opening handler, Tabs before Icon as in the table.
        runOpening(fixture->content);
        QCOMPARE(fixture->log, QStringList({"Tabs opening", "Icon opening"}));
    }

    void mouseEventsReachTheirHandlers()
    {
        QTest::mouseMove(fixture->Icon, QPoint(3, 4));
        QTest::mousePress(fixture->Icon, Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseRelease(fixture->Icon, Qt::LeftButton, {}, QPoint(5, 6));
        // Enter and leave are sent directly, so the test does not depend on where the real mouse
        // pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(fixture->Icon, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(fixture->Icon, &leave);
        // Looks for single entries instead of comparing the whole log, because the simulated mouse
        // move may cause further enter or move events.
        QVERIFY(fixture->log.contains(QStringLiteral("Icon move 3,4")));
        QVERIFY(fixture->log.contains(QStringLiteral("Icon down 5,6")));
        QVERIFY(fixture->log.contains(QStringLiteral("Icon enter")));
        QVERIFY(fixture->log.contains(QStringLiteral("Icon exit")));
    }

    void pressOnATabIsAPressOnThePanel()
    {
        QTabBar* bar = fixture->Tabs->tabBar();
        const QPoint onSecondTab = bar->tabRect(1).center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, onSecondTab);
        // The click goes to the tab bar, a child of the panel, but the handler is expected to get
        // the position in the panel's own coordinates.
        const QPoint inPanel = bar->mapTo(fixture->Tabs, onSecondTab);
        // The press comes first, with the tab panel's coordinates; then the tab changes.
        QCOMPARE(fixture->log.filter(QStringLiteral("Tabs")),
                 QStringList({QStringLiteral("Tabs down %1,%2 on tab 0").arg(inPanel.x()).arg(inPanel.y()),
                              QStringLiteral("Tabs changed to 1")}));
    }

    void mouseDownResult_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("handled: the control never sees the press") << true;
        QTest::newRow("not handled: the control handles it") << false;
    }
    void mouseDownResult()
    {
        QFETCH(bool, taken);
        fixture->takePress = taken;
        QTest::mousePress(fixture->Icon, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(fixture->Icon->pressesSeen, taken ? 0 : 1);
    }

    void keyDownResult_data()
    {
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<QString>("text");
        QTest::newRow("swallowed") << true << QString();
        QTest::newRow("passed on") << false << QStringLiteral("a");
    }
    void keyDownResult()
    {
        QFETCH(bool, swallow);
        QFETCH(QString, text);
        fixture->swallowKeys = swallow;
        fixture->Field->setFocus();
        QTest::keyClick(fixture->Field, Qt::Key_A);
        QTest::keyClick(fixture->Field, Qt::Key_Return);
        // Return adds no text to a line edit, so the field holds just "a" when keys are passed on
        // and stays empty when they are swallowed.
        QCOMPARE(fixture->Field->text(), text);
        // The handler logs before it answers, so both keys appear in the log in either row.
        QVERIFY(fixture->log.contains(QStringLiteral("Field key a")));
        QVERIFY(fixture->log.contains(QStringLiteral("Field key CR")));
    }

    // A handler that throws is stopped at the binding: the user is told, the event loop
    // never sees the exception, and the control acts as if the handler had not taken it.
    void failingHandlerIsShown_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        QTest::newRow("signal") << QStringLiteral("text") << QStringLiteral("Text kaputt");
        QTest::newRow("key") << QStringLiteral("key") << QStringLiteral("Taste kaputt");
        QTest::newRow("mouse down") << QStringLiteral("press") << QStringLiteral("Icon kaputt");
    }
    void failingHandlerIsShown()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        TestPlatform platform;
        Platform::setInstance(&platform);
        fixture->throwing = true;
        if (trigger == QLatin1String("text")) {
            fixture->Field->setText(QStringLiteral("x"));
        } else if (trigger == QLatin1String("key")) {
            fixture->Field->setFocus();
            QTest::keyClick(fixture->Field, Qt::Key_B);
            QCOMPARE(fixture->Field->text(), QStringLiteral("b")); // not swallowed
        } else {
            QTest::mousePress(fixture->Icon, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(fixture->Icon->pressesSeen, 1); // the control handled the press
        }
        fixture->throwing = false;
        Platform::setInstance(nullptr);
        QVERIFY(!platform.messages.isEmpty());
        // Only the first message is compared, as one trigger can cause a second failure. In the
        // key row the key handler throws, the field then inserts "b", and that change makes the
        // text handler throw too.
        QVERIFY2(platform.messages.first().contains(message), qPrintable(platform.messages.first()));
    }

    void signalsReachTheirHandlersWithTheSender()
    {
        fixture->Field->setText(QStringLiteral("x"));
        // The box starts ticked, so this is a real change and is reported as made by code. The
        // click that follows ticks it again and counts as made by the user.
        fixture->Box->setChecked(false);
        QTest::mouseClick(fixture->Box, Qt::LeftButton);
        // (Moving the mouse to the box may also pass over the icon; only these two count here.)
        const QStringList seen = fixture->log.filter(QRegularExpression(QStringLiteral("^(Field|Box) ")));
        QCOMPARE(seen, QStringList({"Field text x", "Box value 0 code", "Box value 1 user"}));
    }

    void locksFollowTheParent()
    {
        // Grows the content area by 100 each way. Tabs is locked left, right and bottom, so its
        // width goes from 380 to 480 and its top from 100 to 200, while its height stays 190.
        fixture->content->resize(500, 400);
        QCOMPARE(windowGeometry(fixture->Tabs), QRect(10, 200, 480, 190));  // L R B
        QCOMPARE(windowGeometry(fixture->Icon), QRect(400, 20, 16, 16));    // T R
        // Locks work against the direct parent. The tab panel grew wider but not higher, so Pages
        // gains 100 in width, keeps its height of 150 and moves down with the panel.
        QCOMPARE(windowGeometry(fixture->Pages), QRect(20, 230, 460, 150)); // all four, in the tab
        QCOMPARE(windowGeometry(fixture->Field), QRect(30, 250, 300, 22));  // L T R, on a page
        QCOMPARE(windowGeometry(fixture->Box), QRect(30, 290, 100, 22));    // L B
        // A control on a page that is not shown follows as well.
        QVERIFY(!fixture->OnHiddenPage->isVisible());
        QCOMPARE(windowGeometry(fixture->OnHiddenPage), QRect(40, 300, 400, 20));
        // Going back to the first size must restore the first rectangle, so repeated resizing may
        // not add up errors.
        fixture->content->resize(400, 300);
        QCOMPARE(windowGeometry(fixture->Field), QRect(30, 150, 200, 22));
    }

    void missingParentStopsTheBuild()
    {
        QLabel* first = nullptr;
        QLabel* second = nullptr;
        struct Owner : QObject
        {
            QLabel* A = nullptr;
            QLabel* B = nullptr;
        } owner;
        QWidget root;
        setContentRoot(&root, QSize(100, 100));
        bool thrown = false;
        try {
            // Row A is built before the lookup of "Nowhere" fails, so the exception leaves a
            // half-built window with A set and B still null.
            build(owner, &root,
                  {
                      ctl(&Owner::A, "A", ControlTable::content, 0, 0, 10, 10, L | T),
                      ctl(&Owner::B, "B", in("Nowhere"), 0, 0, 10, 10, L | T),
                  });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        first = owner.A;
        second = owner.B;
        QVERIFY(thrown);
        QVERIFY(first);   // made before the failure, and stays
        QVERIFY(!second); // never made
        // A hangs below root in spite of the failure, so it is deleted along with root; owner only
        // holds a plain pointer to it.
        QCOMPARE(first->parentWidget(), &root);
    }
};

VELTRANO_TEST_MAIN(TestControlTable)
#include "tst_mainwindow_controltable.moc"
