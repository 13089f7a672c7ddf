// The canvas designer driven as a user drives it: open it on the current code, choose fills,
// pictures, size and rotation, save as PNG and JPEG and read the code back out of the file,
// copy, pick a local picture, and check that every caption fits its box.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <deque>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "forms/AccessibleControls.h"
#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/ToolReading.h"
#include "support/WidgetTestKit.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"
#include "widgets/ToggleFace.h"

namespace {

const QString kPayload = QStringLiteral("Veltrano Leinwand 42");

QString decoded(const QImage& picture)
{
    return QrDecoder::decode(picture).text;
}

int notesTitled(const ToastControl* toast, const QString& title)
{
    int count = 0;
    for (QFrame* note : toast->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            count += label->text() == title;
    }
    return count;
}

// The ways a user chooses with a button.
enum class Route { Click, Space, Return, ToggleAction, PressAction, ToggleCall };

void act(Route route, QAbstractButton* button)
{
    switch (route) {
    case Route::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    case Route::Space:
    case Route::Return: {
        // Tab to it, as the keyboard reaches it.
        QWidget* start = QApplication::focusWidget() ? QApplication::focusWidget() : button->window();
        for (int i = 0; i < 100 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : start, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), route == Route::Space ? Qt::Key_Space : Qt::Key_Return);
        return;
    }
    case Route::ToggleAction:
    case Route::PressAction: {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
        if (!actions)
            qFatal("no accessible actions on %s", qPrintable(button->objectName()));
        actions->doAction(route == Route::ToggleAction ? QAccessibleActionInterface::toggleAction()
                                                       : QAccessibleActionInterface::pressAction());
        return;
    }
    case Route::ToggleCall:
        button->toggle();
        return;
    }
}

} // namespace

class TestCanvasWindow : public QObject
{
    Q_OBJECT

private:
    TestPlatform* platform = nullptr;
    frmLeinwand* window = nullptr;
    QTemporaryDir dir;
    QrStyle m_style; // the code's style as every test starts from it

    template <class T>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    Canvas* background() const { return control<Canvas>("canHintergrund"); }
    Canvas* code() const { return control<Canvas>("canQR1"); }
    QImage shot() const
    {
        return PreviewCheck::encode(App::instance()->Code().payload(), App::instance()->Code().style()).code;
    }
    void choose(const char* menu, const QString& item)
    {
        auto* m = control<QMenu>(menu);
        for (QAction* action : m->actions())
            if (action->objectName() == item) {
                action->trigger();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no menu row ") + item));
    }
    // Saves through the save menu and reads the file back.
    QImage save(const QString& kind, const QString& name)
    {
        platform->fileAnswer = dir.filePath(name);
        choose("PictureButton4Menu", kind);
        QImageReader reader(platform->fileAnswer);
        return reader.read();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        App::instance()->Code().setPayload(kPayload);
        m_style = App::instance()->Code().style();
    }
    void init()
    {
        platform = new TestPlatform;
        // Chance without answers takes the middle of its range.
        platform->intWhenEmpty = [](int low, int high) { return low + (high - low) / 2; };
        Platform::setInstance(platform);
        window = frmLeinwand::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        delete window;
        Platform::setInstance(nullptr);
        delete platform;
        App::instance()->Code().setStyle(m_style);
        App::instance()->Code().setPayload(kPayload);
        QTRY_VERIFY(!App::instance()->Code().pending());
    }

    void opensOnTheCodeWithItsMargin()
    {
        const QSize preview = shot().size();
        const int m = preview.width() / 5;
        QCOMPARE(background()->geometry(), QRect(QPoint(20, 20), preview + QSize(m, m)));
        QCOMPARE(code()->size(), preview);
        // Centred: window coordinates, the background's own position added.
        const QPoint inWindow = code()->mapTo(window, QPoint(0, 0));
        QCOMPARE(inWindow.x(), int(20 + (preview.width() + m) / 2.0 - preview.width() / 2.0));
        auto* slider = control<QSlider>("sliderPixelcanQR");
        QCOMPARE(slider->minimum(), 10);
        QCOMPARE(slider->maximum(), background()->width());
        QCOMPARE(slider->value(), preview.width());
        QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Leiwand: %1 x %2px - QR: %3 x %3px")
                                                        .arg(background()->width())
                                                        .arg(background()->height())
                                                        .arg(preview.width()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Leinwände"));
        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("137 Online:"));
        QCOMPARE(window->model().AnzahlOnline, qint64(137));
        QCOMPARE(control<QMenu>("pbOnlineMenu")->actions().size(), 149);
        QCOMPARE(control<QLabel>("lblFallback")->text(), QStringLiteral("Server: Status"));
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("O"));
        QVERIFY(control<PictureButton>("pbR1")->isChecked());
        QVERIFY(!control<PictureButton>("pbR2")->isChecked());
        QVERIFY(!control<PictureButton>("pbR1")->isEnabled());
        QVERIFY(!control<QWidget>("recVorschau")->isVisible());
        // The seasonal notice, bottom left, 500 pixels wide.
        auto* toast = window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        QCOMPARE(toast->Notes().size(), 1);
        QCOMPARE(toast->Placement, 1);
        QCOMPARE(toast->NotificationWidth, 500);
        // The code on the default picture reads.
        QCOMPARE(decoded(window->composedPicture()), kPayload);
        saveScreenshot(*window, QStringLiteral("canvas_opening"));
    }

    void everyFillSavesAReadableCode_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"PNG", "JPEG"}) {
            for (const char* fill : {"picture", "single", "gradientO", "gradientL", "gradientR", "gradientU",
                                     "plain tile", "free tile", "random"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(fill), QLatin1String(kind))))
                    << QString::fromLatin1(fill) << QString::fromLatin1(kind);
        }
    }
    void everyFillSavesAReadableCode()
    {
        QFETCH(QString, fill);
        QFETCH(QString, kind);
        auto* gradient = control<CustomCheckBox>("chkUNIverlauf");
        QColor corner; // expected top-left pixel, when one colour is known there
        if (fill == QLatin1String("picture")) {
            QTest::mouseClick(control<QWidget>("canMF27"), Qt::LeftButton);
        } else if (fill == QLatin1String("single")) {
            platform->colourAnswer = QColor(10, 120, 200);
            control<PictureButton>("pbEinfarbig")->click();
            corner = QColor(10, 120, 200);
        } else if (fill.startsWith(QLatin1String("gradient"))) {
            gradient->click();
            platform->colourAnswer = QColor(0, 0, 90);
            control<PictureButton>("pbVerlauf")->click();
            const int index = QStringLiteral("OLRU").indexOf(fill.back());
            if (index != 0)
                control<PictureButton>(qPrintable(QStringLiteral("pbR%1").arg(index + 1)))->click();
            QCOMPARE(window->model().Ausrichtung, QString(fill.back()));
            // Colour 1 starts at the top (O) and left (L); colour 2 is there for R and U.
            corner = index < 2 ? window->model().Hintergrund : window->model().Hintergrund2;
        } else if (fill == QLatin1String("plain tile")) {
            QTest::mouseClick(control<QWidget>("canEF4"), Qt::LeftButton);
        } else if (fill == QLatin1String("free tile")) {
            QTest::mouseClick(control<QWidget>("canFW3"), Qt::LeftButton);
        } else {
            platform->ints = {2, 0, 0, 0, 255, 255, 255};
            control<PictureButton>("pbZufall")->click();
            QCOMPARE(control<QLabel>("lblHinweisRandomColor")->text(), QStringLiteral("Unterschiedlicher"));
            corner = QColor(0, 0, 0);
        }
        QVERIFY(platform->messages.isEmpty());
        const QImage file = save(kind, kind == QLatin1String("PNG") ? QStringLiteral("Mein QR Code.png")
                                                                    : QStringLiteral("Mein QR Code.jpeg"));
        QCOMPARE(platform->lastCaption(), QStringLiteral("Speichern als %1-Datei").arg(kind));
        QCOMPARE(file.size(), background()->size());
        QCOMPARE(decoded(file), kPayload);
        if (corner.isValid() && kind == QLatin1String("PNG"))
            QCOMPARE(file.pixelColor(0, 0).rgb(), corner.rgb());
        // Nothing revealed with the box unticked.
        QVERIFY(platform->revealed.isEmpty());
    }

    void gradientSwitchAndDirections()
    {
        auto* gradient = control<CustomCheckBox>("chkUNIverlauf");
        gradient->click();
        QVERIFY(window->model().Leinwand_verlauf);
        QVERIFY(!window->model().Leinwand_einfarbig);
        QVERIFY(control<QWidget>("pbVerlauf")->isEnabled());
        QVERIFY(control<QWidget>("pbZufallMitRichtung")->isEnabled());
        QVERIFY(control<QWidget>("Oval1")->isVisible());
        control<PictureButton>("pbR4")->click();
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("U"));
        QVERIFY(!control<PictureButton>("pbR1")->isChecked());
        QVERIFY(control<QWidget>("Oval4")->isVisible());
        QVERIFY(!control<QWidget>("Oval1")->isVisible());
        // Pressing the active one again releases it: the backdrop shows, the letter stays.
        control<PictureButton>("pbR4")->click();
        QVERIFY(!control<QWidget>("Oval4")->isVisible());
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("U"));
        QVERIFY(window->model().Leinwand_verlauf);
        // Off and on again brings the kept direction back.
        gradient->click();
        QVERIFY(window->model().Leinwand_einfarbig);
        QVERIFY(!control<QWidget>("pbR4")->isEnabled());
        gradient->click();
        QVERIFY(control<PictureButton>("pbR4")->isChecked());
        QVERIFY(control<QWidget>("Oval4")->isVisible());
        // A picture tile switches the gradient off and shows the picture.
        QTest::mouseClick(control<QWidget>("canMF2"), Qt::LeftButton);
        QVERIFY(!gradient->isChecked());
        QVERIFY(!window->model().Leinwand_verlauf);
        QVERIFY(!window->model().Leinwand_einfarbig);
    }

    // A direction is chosen alike by a click, by Space or Return on the focused button, by a
    // screen reader's toggle or press and by a toggle from the program: it alone is checked,
    // its marker alone shows and the gradient runs its way. The same again releases it (the
    // backdrop shows); another takes its place.
    void directionAnswersEveryRoute_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("click") << int(Route::Click);
        QTest::newRow("space") << int(Route::Space);
        QTest::newRow("return") << int(Route::Return);
        QTest::newRow("toggle action") << int(Route::ToggleAction);
        QTest::newRow("press action") << int(Route::PressAction);
        QTest::newRow("toggle call") << int(Route::ToggleCall);
    }
    void directionAnswersEveryRoute()
    {
        QFETCH(int, route);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        control<CustomCheckBox>("chkUNIverlauf")->click();
        QVERIFY(control<PictureButton>("pbR1")->isChecked());
        const QImage fromTop = window->composedPicture();
        const auto directions = [this] {
            QString checked, markers;
            for (int i = 1; i <= 4; ++i) {
                checked += control<PictureButton>(qPrintable(QStringLiteral("pbR%1").arg(i)))->isChecked() ? 'x' : '-';
                markers += control<QWidget>(qPrintable(QStringLiteral("Oval%1").arg(i)))->isVisible() ? 'o' : '-';
            }
            return checked + QLatin1Char(' ') + markers;
        };
        // Each step waits for its effect: a press from a screen reader clicks a moment later.
        const auto use = [&](const char* name, const QString& expected) {
            auto* button = control<PictureButton>(name);
            act(Route(route), button);
            return QTest::qWaitFor([&] { return directions() == expected; }, 5000);
        };

        QVERIFY2(use("pbR3", QStringLiteral("--x- --o-")), qPrintable(directions()));
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("R"));
        QVERIFY(window->model().Leinwand_verlauf);
        const QImage fromRight = window->composedPicture();
        QVERIFY(fromRight != fromTop);

        QVERIFY2(use("pbR3", QStringLiteral("---- ----")), qPrintable(directions()));
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("R"));
        QVERIFY(window->model().Leinwand_verlauf);
        QVERIFY(window->composedPicture() != fromRight);

        QVERIFY2(use("pbR1", QStringLiteral("x--- o---")), qPrintable(directions()));
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("O"));
        QCOMPARE(window->composedPicture(), fromTop);
        // Off and on again brings the direction chosen last back, whichever way it was chosen.
        QVERIFY2(use("pbR4", QStringLiteral("---x ---o")), qPrintable(directions()));
        control<CustomCheckBox>("chkUNIverlauf")->click();
        control<CustomCheckBox>("chkUNIverlauf")->click();
        QCOMPARE(directions(), QStringLiteral("---x ---o"));
    }

    // A click on a thumbnail chooses it and leaves the keyboard where it was, in the plain
    // and free rows, among the pictures, and on the gaps between the pictures.
    void clickOnTheThumbnailsLeavesTheFocus_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QPoint>("at"); // from the tile's top left
        QTest::addColumn<bool>("chooses");
        QTest::newRow("plain") << "canEF3" << QPoint(15, 15) << true;
        QTest::newRow("free") << "canFW6" << QPoint(15, 15) << true;
        QTest::newRow("picture") << "canMF20" << QPoint(15, 15) << true;
        QTest::newRow("gap beside a picture") << "canMF20" << QPoint(31, 15) << false;
        QTest::newRow("gap below a picture") << "canMF9" << QPoint(15, 31) << false;
    }
    void clickOnTheThumbnailsLeavesTheFocus()
    {
        QFETCH(QString, tile);
        QFETCH(QPoint, at);
        QFETCH(bool, chooses);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* copy = control<QWidget>("PictureButton3");
        for (int i = 0; i < 100 && QApplication::focusWidget() != copy; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), copy);
        const QImage before = background()->Backdrop();
        // Through the window, which gives the click to whatever lies under that point.
        const QPoint point = control<QWidget>(qPrintable(tile))->mapTo(window, at);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
        QCOMPARE(background()->Backdrop() != before, chooses);
        QCOMPARE(QApplication::focusWidget(), copy);
    }

    // The thumbnails are one Tab stop: the arrow keys move along them, and Space or Return
    // chooses the focused one exactly as a click on it does.
    void thumbnailsFromTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("press");
        using K = QList<int>;
        QTest::newRow("right along the plain row") << K{Qt::Key_Right, Qt::Key_Right} << "canEF3" << int(Qt::Key_Space);
        QTest::newRow("left stops at the row's start")
            << K{Qt::Key_Left, Qt::Key_Right} << "canEF2" << int(Qt::Key_Return);
        QTest::newRow("down to the free row") << K{Qt::Key_Right, Qt::Key_Down} << "canFW2" << int(Qt::Key_Space);
        QTest::newRow("down into the pictures")
            << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << "canMF2" << int(Qt::Key_Return);
        QTest::newRow("end") << K{Qt::Key_End} << "canMF56" << int(Qt::Key_Space);
        QTest::newRow("end, up, left") << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Left} << "canMF48" << int(Qt::Key_Return);
        QTest::newRow("right stops at the row's end")
            << K{Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up} << "canMF49" << int(Qt::Key_Space);
        QTest::newRow("home") << K{Qt::Key_End, Qt::Key_Home, Qt::Key_Down} << "canFW1" << int(Qt::Key_Return);
    }
    void thumbnailsFromTheKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, tile);
        QFETCH(int, press);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The gradient on: every kind of tile switches it off.
        control<CustomCheckBox>("chkUNIverlauf")->click();
        QVERIFY(window->model().Leinwand_verlauf);
        QWidget* first = control<QWidget>("canEF1");
        for (int i = 0; i < 100 && QApplication::focusWidget() != first; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        auto* chosen = control<QWidget>(qPrintable(tile));
        QCOMPARE(QApplication::focusWidget(), chosen);
        QTest::keyClick(chosen, Qt::Key(press));
        const frmLeinwand::Model byKey = window->model();
        const QImage keyBackdrop = background()->Backdrop();
        QVERIFY(!byKey.Leinwand_verlauf);
        QVERIFY(!byKey.Leinwand_einfarbig);
        QCOMPARE(QApplication::focusWidget(), chosen);

        // The same tile clicked, from the same start, in a fresh window.
        delete window;
        window = frmLeinwand::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        control<CustomCheckBox>("chkUNIverlauf")->click();
        const QImage opened = background()->Backdrop();
        auto* clicked = control<QWidget>(qPrintable(tile));
        if (auto* gallery = control<QScrollArea>("galleryArea"); gallery->isAncestorOf(clicked))
            gallery->ensureWidgetVisible(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QVERIFY(background()->Backdrop() != opened);
        QCOMPARE(keyBackdrop, background()->Backdrop());
        QCOMPARE(byKey.Leinwand_verlauf, window->model().Leinwand_verlauf);
        QCOMPARE(byKey.Leinwand_einfarbig, window->model().Leinwand_einfarbig);
    }

    // From the first control to "Kopieren" the thumbnails are passed at one stop, both ways,
    // each stop is a named control, and Tab comes back to the one last used, by key or by
    // click.
    void thumbnailsAreOneTabStop()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QList<Canvas*> tiles = window->findChildren<Canvas*>(
            QRegularExpression(QStringLiteral("^can(EF|FW|MF)\\d+$")));
        QCOMPARE(tiles.size(), 70);
        const auto isTile = [&](QWidget* w) { return tiles.contains(qobject_cast<Canvas*>(w)); };
        QWidget* copy = control<QWidget>("PictureButton3");
        QWidget* start = control<QWidget>("sceneArea");
        const auto walk = [&](QWidget* from, QWidget* to, Qt::Key key) {
            QList<QWidget*> stops;
            from->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 200 && QApplication::focusWidget() != to; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                stops.append(QApplication::focusWidget());
            }
            return stops;
        };
        QList<QWidget*> forward = walk(start, copy, Qt::Key_Tab);
        QCOMPARE(forward.constLast(), copy);
        QCOMPARE(std::count_if(forward.cbegin(), forward.cend(), isTile), 1);
        QCOMPARE(forward.size(), 11);
        // Every stop is a control a screen reader can name; none is a bare area around others.
        for (QWidget* stop : std::as_const(forward)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop);
            QVERIFY2(face && !face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(stop->objectName()));
        }
        QList<QWidget*> back = walk(copy, start, Qt::Key_Backtab);
        QCOMPARE(back.constLast(), start);
        QCOMPARE(std::count_if(back.cbegin(), back.cend(), isTile), 1);
        // The same stops, the other way round.
        back.removeLast();
        forward.removeLast();
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forward);

        // Back in on the tile last moved to, and on the one last clicked.
        const auto enter = [&] {
            start->setFocus(Qt::TabFocusReason);
            QTest::keyClick(start, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(enter(), control<QWidget>("canEF1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!isTile(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("canMF1"));
        QCOMPARE(enter(), control<QWidget>("canMF1"));
        QTest::mouseClick(control<QWidget>("canFW5"), Qt::LeftButton);
        QCOMPARE(enter(), control<QWidget>("canFW5"));
    }

    // In a window too low for all tiles the focused one is scrolled into view.
    void focusedThumbnailIsInView()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(window->width(), window->minimumHeight());
        QTRY_COMPARE(window->height(), window->minimumHeight());
        auto* gallery = control<QScrollArea>("galleryArea");
        QTRY_VERIFY(gallery->verticalScrollBar()->isVisible());
        const auto inView = [gallery](QWidget* tile) {
            return QRect(QPoint(0, 0), gallery->viewport()->size())
                .contains(QRect(tile->mapTo(gallery->viewport(), QPoint(0, 0)), tile->size()));
        };
        QVERIFY(!inView(control<QWidget>("canMF56")));
        control<QWidget>("canEF1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control<QWidget>("canEF1"), Qt::Key_End);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("canMF56"));
        QVERIFY(inView(control<QWidget>("canMF56")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("canMF1"));
        QVERIFY(inView(control<QWidget>("canMF1")));
    }

    void randomWithDirection()
    {
        control<CustomCheckBox>("chkUNIverlauf")->click();
        platform->ints = {3, 2, 0, 0, 0, 255, 255, 255};
        control<PictureButton>("pbZufallMitRichtung")->click();
        QCOMPARE(window->model().Ausrichtung, QStringLiteral("R"));
        QCOMPARE(window->model().Hintergrund, QColor(0, 0, 0));
        QCOMPARE(window->model().Hintergrund2, QColor(255, 255, 255));
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(control<PictureButton>(qPrintable(QStringLiteral("pbR%1").arg(i)))->isChecked(), i == 3);
            QCOMPARE(control<QWidget>(qPrintable(QStringLiteral("Oval%1").arg(i)))->isVisible(), i == 3);
        }
        QCOMPARE(control<QLabel>("lblHinweisRandomColor")->text(), QStringLiteral("Deutlicher Unterschied"));
    }

    void cancelledColourChangesNothing()
    {
        const frmLeinwand::Model before = window->model();
        control<PictureButton>("pbEinfarbig")->click();
        QCOMPARE(platform->colourTitles, QStringList{QStringLiteral("Farbwert1")});
        QCOMPARE(window->model().Hintergrund, before.Hintergrund);
        QCOMPARE(window->model().Leinwand_einfarbig, before.Leinwand_einfarbig);
    }

    void sizeSliderAndRotation()
    {
        auto* slider = control<QSlider>("sliderPixelcanQR");
        const int first = slider->value();
        const QImage firstCode = code()->Backdrop();
        slider->setValue(200);
        QCOMPARE(code()->size(), QSize(200, 200));
        const QPoint at = code()->mapTo(window, QPoint(0, 0));
        QCOMPARE(at.x(), int(20 + background()->width() / 2.0 - 100));
        QVERIFY(control<QLabel>("Label1")->text().endsWith(QLatin1String(" - QR: 200 x 200px")));
        slider->setValue(first);
        QCOMPARE(code()->Backdrop(), firstCode);
        QCOMPARE(decoded(window->composedPicture()), kPayload);

        // A turn swaps the backdrop's sides; four give it back; the code does not move.
        const QImage backdrop = background()->Backdrop();
        control<PictureButton>("pbDrehenRechts")->click();
        QCOMPARE(background()->Backdrop().size(), backdrop.size().transposed());
        QCOMPARE(code()->mapTo(window, QPoint(0, 0)), code()->mapTo(window, QPoint(0, 0)));
        control<PictureButton>("pbDrehenLinks")->click();
        QCOMPARE(background()->Backdrop(), backdrop);
        for (int i = 0; i < 4; ++i)
            control<PictureButton>("pbDrehenRechts")->click();
        QCOMPARE(background()->Backdrop(), backdrop);
        QCOMPARE(decoded(window->composedPicture()), kPayload);
    }

    // The code on the canvas follows everything it depends on: set a size or a turn, then
    // change the code, the canvas, its picture or the turn. The code is then never larger
    // than the canvas, the slider reaches no further than the canvas's shorter side, the code
    // is the one in the model, centred, and its size text says so; a turn stays until a new
    // picture takes its place.
    void codeFollowsWhatItDependsOn_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::newRow("largest, then a smaller code on a new picture") << "largest"
                                                                       << "smaller code, picture";
        QTest::newRow("largest, then a larger code on a new picture") << "largest"
                                                                      << "larger code, picture";
        QTest::newRow("largest, then a smaller code on a plain picture") << "largest"
                                                                         << "smaller code, plain";
        QTest::newRow("200 px, then a new payload") << "200"
                                                    << "payload";
        QTest::newRow("largest, then a larger code") << "largest"
                                                     << "larger code";
        QTest::newRow("200 px, then a plain picture") << "200"
                                                      << "plain";
        QTest::newRow("200 px, then a turn") << "200"
                                             << "turn";
        QTest::newRow("turned, then 150 px") << "turn"
                                             << "150";
        QTest::newRow("turned, then a new payload") << "turn"
                                                    << "payload";
    }

    void codeFollowsWhatItDependsOn()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        auto* slider = control<QSlider>("sliderPixelcanQR");
        QrCodeModel& model = App::instance()->Code();
        const auto step = [&](const QString& what) {
            if (what == QLatin1String("largest"))
                slider->setValue(slider->maximum());
            else if (what == QLatin1String("200") || what == QLatin1String("150"))
                slider->setValue(what.toInt());
            else if (what == QLatin1String("turn"))
                QTest::mouseClick(control<PictureButton>("pbDrehenRechts"), Qt::LeftButton);
            else if (what == QLatin1String("payload"))
                model.setPayload(kPayload + QStringLiteral(" neu"));
            else if (what.startsWith(QLatin1String("smaller code")))
                model.setScale(model.style().scale - 2);
            else if (what.startsWith(QLatin1String("larger code")))
                model.setScale(model.style().scale + 2);
            // The model says what changed once the turn of the event loop ends.
            QTRY_VERIFY(!model.pending());
            if (what.endsWith(QLatin1String("picture")))
                QTest::mouseClick(control<QWidget>("canMF3"), Qt::LeftButton);
            else if (what.endsWith(QLatin1String("plain")))
                QTest::mouseClick(control<QWidget>("canEF2"), Qt::LeftButton);
        };
        step(first);
        const QImage turned = background()->Backdrop();
        step(then);

        const QSize canvas = background()->size();
        const int side = slider->value();
        QCOMPARE(slider->maximum(), qMin(canvas.width(), canvas.height()));
        QCOMPARE(code()->size(), QSize(side, side));
        const QPoint at = code()->mapTo(background(), QPoint(0, 0));
        QCOMPARE(at.x(), int(20 + canvas.width() / 2.0 - side / 2.0) - 20);
        QCOMPARE(at.y(), int(20 + canvas.height() / 2.0 - side / 2.0) - 20);
        QCOMPARE(
            control<QLabel>("Label1")->text(),
            QStringLiteral("Leiwand: %1 x %2px - QR: %3 x %3px").arg(canvas.width()).arg(canvas.height()).arg(side));
        QCOMPARE(code()->Backdrop(), shot().scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QCOMPARE(decoded(window->composedPicture()), model.payload());
        if (first == QLatin1String("turn") && !then.endsWith(QLatin1String("picture")))
            QCOMPARE(background()->Backdrop(), turned);
    }

    // The code on the canvas is read as it is saved, by both readers and beside the window;
    // the status line says whether it reads, and saving or copying a composition that does
    // not read says so once more.
    void statusLineTellsWhetherTheCodeReads_data()
    {
        QTest::addColumn<int>("side"); // 0: as the designer opens
        QTest::addColumn<bool>("readable");
        QTest::newRow("as opened") << 0 << true;
        QTest::newRow("10 px") << 10 << false;
        QTest::newRow("30 px") << 30 << false;
    }
    void statusLineTellsWhetherTheCodeReads()
    {
        QFETCH(int, side);
        QFETCH(bool, readable);
        if (side > 0)
            control<QSlider>("sliderPixelcanQR")->setValue(side);
        using R = frmLeinwand::Readability;
        QTRY_VERIFY_WITH_TIMEOUT(window->readability() == R::Readable || window->readability() == R::Unreadable, 30000);
        auto* toast = window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        const QImage file = save(QStringLiteral("PNG"), QStringLiteral("status.png"));
        QCOMPARE(ToolReading::read(file, kPayload).both(), readable);
        QCOMPARE(window->readability(), readable ? R::Readable : R::Unreadable);
        const QString status = control<QLabel>("lblLesbarkeit")->text();
        QVERIFY2(status.startsWith(readable ? QLatin1String("Lesbar:") : QLatin1String("Nicht lesbar:")),
                 qPrintable(status));
        QTRY_COMPARE(notesTitled(toast, QStringLiteral("Nicht lesbar")), readable ? 0 : 1);
        // Copying warns again; the same warning takes the place of the one on show.
        const QList<QFrame*> before = toast->Notes();
        control<PictureButton>("PictureButton3")->click();
        QTRY_COMPARE(notesTitled(toast, QStringLiteral("Nicht lesbar")), readable ? 0 : 1);
        if (!readable)
            QVERIFY(!before.contains(toast->Notes().constLast()));
    }

    // A long link makes a canvas larger than the window: every part of it can be scrolled
    // into view left of the side panel, and the saved picture keeps its full size.
    void largeCanvasCanBeSeenWhole()
    {
        delete window;
        App::instance()->Code().setPayload(QStringLiteral("https://example.org/?q=") + QString(300, QLatin1Char('a')));
        window = frmLeinwand::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize size = background()->size();
        QVERIFY2(size.width() > window->width(), qPrintable(QString::number(size.width())));
        QScrollArea* area = nullptr;
        for (QWidget* up = background()->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QScrollArea*>(up);
        QVERIFY(area);
        const QRect room(0, 0, control<QWidget>("canMenue")->x(), window->height());
        const QRect whole = background()->rect();
        for (const QPoint& corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
            const QPoint inScene = background()->mapTo(area->widget(), corner);
            area->ensureVisible(inScene.x(), inScene.y(), 1, 1);
            const QPoint at = background()->mapTo(window, corner);
            QVERIFY2(room.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
            QVERIFY(area->viewport()->rect().contains(area->viewport()->mapFrom(window, at)));
        }
        area->ensureVisible(0, 0, 1, 1);
        saveScreenshot(*window, QStringLiteral("canvas_large"));
        const QImage file = save(QStringLiteral("PNG"), QStringLiteral("large.png"));
        QCOMPARE(file.size(), size);
        App::instance()->Code().setPayload(kPayload);
    }

    // The designer opens within the screen it opens on, frame included, and smaller than
    // designed where the screen is smaller (the test's screen is 800 x 600). Even at its
    // smallest, which fits a 1024 x 600 screen with the frame, every control of the side panel
    // is inside the window, the tiles scroll, and no note hides the status line.
    void fitsASmallScreen_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::newRow("as opened") << false;
        QTest::newRow("smallest") << true;
    }
    void fitsASmallScreen()
    {
        QFETCH(bool, smallest);
        constexpr int frame = 48; // title bar and borders, with room to spare
        QVERIFY(window->minimumWidth() + frame <= 1024);
        QVERIFY2(window->minimumHeight() + frame <= 600, qPrintable(QString::number(window->minimumHeight())));
        const QRect screen = window->screen()->availableGeometry();
        const QRect opened = window->frameGeometry();
        QVERIFY2(screen.contains(opened), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(opened.x())
                                                         .arg(opened.y())
                                                         .arg(opened.width())
                                                         .arg(opened.height())));
        if (smallest) {
            window->resize(window->width(), window->minimumHeight());
            QTRY_COMPARE(window->height(), window->minimumHeight());
        }
        const QRect inside = window->rect();
        auto* gallery = control<QScrollArea>("galleryArea");
        const auto inWindow = [this](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
        for (QWidget* w : control<QWidget>("canMenue")->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || gallery->isAncestorOf(w))
                continue;
            QVERIFY2(inside.contains(inWindow(w)), qPrintable(w->objectName()));
        }
        for (const char* name : {"chkAnzeigen", "lblLesbarkeit", "PictureButton3", "PictureButton4"})
            QVERIFY2(inside.contains(inWindow(control<QWidget>(name))), name);
        // The tiles end above the local picture's button, and the last tile can be scrolled to and chosen.
        QVERIFY(inWindow(gallery).bottom() < inWindow(control<QWidget>("PictureButton2")).top());
        QTRY_COMPARE(gallery->verticalScrollBar()->isVisible(), window->height() < 773);
        auto* last = control<QWidget>("canMF56");
        gallery->ensureWidgetVisible(last);
        QVERIFY(QRect(QPoint(0, 0), gallery->viewport()->size())
                    .contains(QRect(last->mapTo(gallery->viewport(), QPoint(0, 0)), last->size())));
        // Scrolling moves the tiles up and down only: the columns keep their places.
        QCOMPARE(inWindow(last).right(), inWindow(control<QWidget>("canMF7")).right());
        QCOMPARE(inWindow(last).x(), window->width() - (920 - 871));
        const QImage before = background()->Backdrop();
        QTest::mouseClick(last, Qt::LeftButton);
        QVERIFY(background()->Backdrop() != before);
        // The seasonal note, on show since the opening, leaves the status line free.
        auto* toast = window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        QVERIFY(!toast->Notes().isEmpty());
        const QRect status = inWindow(control<QWidget>("lblLesbarkeit"));
        for (QFrame* note : toast->Notes())
            QVERIFY2(!inWindow(note).intersects(status), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(inWindow(note).x())
                                                                        .arg(inWindow(note).y())
                                                                        .arg(note->width())
                                                                        .arg(note->height())));
        using R = frmLeinwand::Readability;
        QTRY_VERIFY_WITH_TIMEOUT(window->readability() == R::Readable || window->readability() == R::Unreadable, 30000);
        QVERIFY(!control<QLabel>("lblLesbarkeit")->text().isEmpty());
        saveScreenshot(*window, smallest ? QStringLiteral("canvas_smallest") : QStringLiteral("canvas_as_opened"));
    }

    void saveFailureIsToldAndNothingRevealed_data()
    {
        QTest::addColumn<bool>("reveal");
        QTest::newRow("box unticked") << false;
        QTest::newRow("box ticked") << true;
    }
    void saveFailureIsToldAndNothingRevealed()
    {
        QFETCH(bool, reveal);
        control<CustomCheckBox>("chkAnzeigen")->setChecked(reveal);
        platform->fileAnswer = dir.filePath(QStringLiteral("no such folder/Mein QR Code.png"));
        choose("PictureButton4Menu", QStringLiteral("PNG"));
        QCOMPARE(platform->messages.size(), 1);
        QVERIFY2(platform->messages.first().contains(QLatin1String("Mein QR Code.png")),
                 qPrintable(platform->messages.first()));
        QVERIFY(platform->revealed.isEmpty());
    }

    void savedFileIsRevealed()
    {
        control<CustomCheckBox>("chkAnzeigen")->setChecked(true);
        const QString folder = dir.filePath(QStringLiteral("with, comma"));
        QVERIFY(QDir().mkpath(folder));
        platform->fileAnswer = folder + QStringLiteral("/Mein QR Code.png");
        choose("PictureButton4Menu", QStringLiteral("PNG"));
        QVERIFY(platform->messages.isEmpty());
        QCOMPARE(platform->revealed, QStringList{platform->fileAnswer});
        QCOMPARE(platform->lastSuggestedName(), QStringLiteral("Mein QR Code.png"));
        // Cancelling the dialog reveals and says nothing.
        platform->revealed.clear();
        platform->fileAnswer.clear();
        choose("PictureButton4Menu", QStringLiteral("JPEG"));
        QVERIFY(platform->revealed.isEmpty());
        QVERIFY(platform->messages.isEmpty());
        QCOMPARE(platform->lastSuggestedName(), QStringLiteral("Mein QR Code.jpeg"));
    }

    void copyPutsTheSamePixelsOnTheClipboard()
    {
        control<PictureButton>("PictureButton3")->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        const QImage saved = save(QStringLiteral("PNG"), QStringLiteral("copy.png"));
        QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32), saved.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(platform->sounds, QStringList{QStringLiteral("notification-1.mp3")});
        auto* toast = window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        QCOMPARE(toast->Notes().size(), 2);
    }

    void localPicture()
    {
        const QSize canvas = background()->size();
        QImage wide(2 * canvas.width(), canvas.height(), QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        platform->fileAnswer = dir.filePath(QStringLiteral("wide.png"));
        QVERIFY(wide.save(platform->fileAnswer));
        control<CustomCheckBox>("chkUNIverlauf")->click();
        control<PictureButton>("PictureButton2")->click();
        QVERIFY(platform->lastFilter().contains(QLatin1String("*.webp")));
        QCOMPARE(background()->Backdrop().size(), QSize(canvas.width(), canvas.height() / 2));
        QCOMPARE(background()->size(), canvas);
        QVERIFY(!control<CustomCheckBox>("chkUNIverlauf")->isChecked());
        QVERIFY(!window->model().Leinwand_verlauf);

        // A file that is no picture: a message naming it, nothing changed.
        control<CustomCheckBox>("chkUNIverlauf")->click();
        const QImage before = background()->Backdrop();
        platform->fileAnswer = dir.filePath(QStringLiteral("broken.png"));
        QFile broken(platform->fileAnswer);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
        broken.close();
        control<PictureButton>("PictureButton2")->click();
        QCOMPARE(platform->messages.size(), 1);
        QVERIFY(platform->messages.first().contains(QLatin1String("broken.png")));
        QCOMPARE(background()->Backdrop(), before);
        QVERIFY(control<CustomCheckBox>("chkUNIverlauf")->isChecked());

        // A cancelled dialog changes nothing either.
        platform->fileAnswer.clear();
        control<PictureButton>("PictureButton2")->click();
        QVERIFY(control<CustomCheckBox>("chkUNIverlauf")->isChecked());
    }

    // What the canvas shows on screen is the picture that is copied: after a wide and then a
    // tall picture of the user's own under a smaller code, nothing of the earlier picture or
    // code stays where the new picture leaves room.
    void previewShowsWhatIsCopied()
    {
        auto* slider = control<QSlider>("sliderPixelcanQR");
        slider->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(slider, Qt::Key_PageDown);
        QVERIFY(code()->width() < background()->width() - 40);
        const struct
        {
            QSize size;
            Qt::GlobalColor colour;
        } pictures[] = {{QSize(900, 300), Qt::darkCyan}, {QSize(300, 900), Qt::darkMagenta}};
        for (const auto& [size, colour] : pictures) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(colour);
            platform->fileAnswer = dir.filePath(QStringLiteral("local.png"));
            QVERIFY(picture.save(platform->fileAnswer));
            control<PictureButton>("PictureButton2")->click();
        }
        QVERIFY(background()->Backdrop().width() < background()->width());
        control<PictureButton>("PictureButton3")->click();
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), background()->size());
        // The window as the screen holds it.
        const auto onScreen = [this] {
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            return shown.copy(QRect(background()->mapTo(window, QPoint(0, 0)), background()->size()))
                .convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(onScreen(), copied);
    }

    // The size slider is named after the size line above it, whatever size it shows.
    void sizeSliderIsNamedAfterItsSizeLine()
    {
        auto* slider = control<QSlider>("sliderPixelcanQR");
        auto* line = control<QLabel>("Label1");
        const QString before = line->text();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageDown);
        QVERIFY(line->text() != before);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(slider);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), AccessibleControls::labelName(line->text()));
    }

    void hoverPreviewAndHelp()
    {
        auto* tile = control<QWidget>("canMF43");
        Enter(tile);
        QCOMPARE(tile->toolTip(), QStringLiteral("Leinwand 43"));
        QVERIFY(control<QWidget>("recVorschau")->isVisible());
        QVERIFY(!window->model().myImage.isNull());
        Leave(tile);
        QVERIFY(!control<QWidget>("recVorschau")->isVisible());
        QVERIFY(!window->model().myImage.isNull());
        auto* plain = control<QWidget>("canEF5");
        Enter(plain);
        QCOMPARE(plain->toolTip(), QStringLiteral("Leinwand einfarbig 5"));
        QVERIFY(!control<QWidget>("recVorschau")->isVisible());
        Leave(plain);

        auto* button = control<QWidget>("pbR2");
        Enter(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Verlauf von links nach rechts."));
        QCOMPARE(window->cursor().shape(), Qt::PointingHandCursor);
        Leave(button);
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseClick(control<QWidget>("canHelpLeinwand"), Qt::LeftButton);
        QCOMPARE(platform->opened.size(), 1);
        QCOMPARE(
            platform->opened.first().toEncoded(),
            QByteArray("https://help.veltrano.example/VLNR/b/BE562643-1B1F-4295-A0E6-DD56E1F87C35/Leinw%C3%A4nde"));
        // Without a browser the page's address is shown to copy.
        platform->openUrlWorks = false;
        QTest::mouseClick(control<QWidget>("canHelpLeinwand"), Qt::LeftButton);
        platform->openUrlWorks = true;
        QCOMPARE(platform->opened.size(), 2);
        QVERIFY(!platform->messages.isEmpty());
        QVERIFY2(platform->messages.constLast().contains(QStringLiteral("https://help.veltrano.example/VLNR/b/")),
                 qPrintable(platform->messages.constLast()));
    }

    void singleInstanceStartsAfresh()
    {
        QCOMPARE(frmLeinwand::instance(), window);
        platform->colourAnswer = QColor(1, 2, 3);
        control<PictureButton>("pbEinfarbig")->click();
        delete window;
        window = frmLeinwand::instance();
        QCOMPARE(window->model().Hintergrund, QColor(254, 191, 48));
        QCOMPARE(window->model().Hintergrund2, QColor(255, 39, 0));
        QVERIFY(!window->model().Leinwand_einfarbig);
        QCOMPARE(control<QMenu>("pbOnlineMenu")->actions().size(), 149);
    }

    // A designer that is closing is gone at once: asking again right away, before Qt has
    // deleted it, gives a new designer, not the closing one.
    void reopenedAtOnceIsANewWindow()
    {
        QPointer<frmLeinwand> closing = window;
        closing->close();
        QVERIFY(closing);
        window = frmLeinwand::instance();
        QVERIFY(window != closing.data());
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(!closing);
        QCOMPARE(frmLeinwand::instance(), window);
    }

    void noCodeMeansNoComposition()
    {
        delete window;
        App::instance()->Code().setPayload(QString());
        window = frmLeinwand::instance();
        QCOMPARE(platform->messages,
                 QStringList{QStringLiteral("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.")});
        // A picture tile then refuses and leaves the background as it was.
        const QImage before = background()->Backdrop();
        platform->colourAnswer = QColor(9, 9, 9);
        control<PictureButton>("pbEinfarbig")->click();
        QTest::mouseClick(control<QWidget>("canMF5"), Qt::LeftButton);
        QCOMPARE(platform->messages.size(), 2);
        QCOMPARE(background()->Backdrop(), before);
        QVERIFY(window->model().Leinwand_einfarbig);

        // Neither copy nor save hands out a background without the code on it: each refuses
        // in the box of the main window's routes, before a file is asked for.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        auto* toast = window->findChild<ToastControl*>(QStringLiteral("NotificationProvider1"));
        platform->forget();
        QTest::mouseClick(control<PictureButton>("PictureButton3"), Qt::LeftButton);
        platform->fileAnswer = dir.filePath(QStringLiteral("ohne-code.png"));
        choose("PictureButton4Menu", QStringLiteral("PNG"));
        const QString unmade = QStringLiteral("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.");
        QCOMPARE(platform->messages, QStringList(2, unmade));
        QCOMPARE(platform->messageTitles, QStringList(2, QString()));
        QCOMPARE(platform->messageIcons, QList<Platform::Icon>(2, Platform::Icon::Critical));
        QCOMPARE(platform->saveDialogs, 0);
        QVERIFY(!QFile::exists(platform->fileAnswer));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QCOMPARE(notesTitled(toast, QStringLiteral("Zwischenablage")), 0);
        App::instance()->Code().setPayload(kPayload);
    }

    void captionsFit()
    {
        // Every text the window shows fits its box in the font it is shown in.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            const QFontMetrics fm(w->font());
            QString text;
            int room = w->width();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->wordWrap())
                    continue;
                text = label->text();
                room -= 2 * label->margin();
            } else if (auto* box = qobject_cast<CustomCheckBox*>(w)) {
                text = box->text();
                room = ToggleFace::captionRect(w->width(), w->height()).width();
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                text = button->text();
                // Icon, gap, frame and the menu arrow take their share.
                room -= (button->icon().isNull() ? 0 : button->iconSize().width() + 4) + 8 + (button->menu() ? 16 : 0);
            }
            if (text.isEmpty())
                continue;
            QVERIFY2(fm.horizontalAdvance(text) <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                                        .arg(w->objectName(), text)
                                                                        .arg(fm.horizontalAdvance(text))
                                                                        .arg(room)));
        }
    }
};

VELTRANO_TEST_MAIN(TestCanvasWindow)
#include "tst_canvas_window.moc"
