// What the main window's gate lets out, and over which window it says no. SVG and EPS hold
// the payload's code alone, so a text line too large for the preview's picture does not
// stop them; only a fault of the file they write does. A refusal asked for by another
// window (the checker, the designer) lies over that window, which is held while it runs.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "checker/SplitButton.h"
#include "checker/frmChecker.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Toolbar_QR.h"
#include "platform/NestedLoopScope.h"
#include "support/DialogTestKit.h"
#include "support/ExportReaders.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

const QString Sample = QStringLiteral("Mein erster QR-Code!");

QString lineTooLarge(const QString& language)
{
    return language == QLatin1String("EN")
               ? QStringLiteral("The text line is larger than the QR code allows. Choose a smaller font or a larger "
                                "QR code.")
               : QStringLiteral("Die Textzeile ist größer, als der QR-Code es zulässt. Wählen Sie eine kleinere "
                                "Schrift oder einen größeren QR-Code.");
}

// The tab that holds the control comes to the front, as the user brings it there.
void showTabOf(QWidget* widget)
{
    for (int tab = 0; tab < window()->TabPanel1->count(); ++tab) {
        if (window()->TabPanel1->page(tab)->isAncestorOf(widget))
            window()->TabPanel1->setSelectedPanelIndex(tab);
    }
    QCoreApplication::processEvents();
}

// A slider moved with the arrow keys, a popup's row chosen with them.
void slideTo(QSlider* slider, int value)
{
    showTabOf(slider);
    slider->setFocus(Qt::TabFocusReason);
    while (slider->value() + slider->pageStep() <= value)
        QTest::keyClick(slider, Qt::Key_PageUp);
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), value);
}

void chooseRow(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    showTabOf(popup);
    popup->setFocus(Qt::TabFocusReason);
    while (popup->currentIndex() < row)
        QTest::keyClick(popup, Qt::Key_Down);
    while (popup->currentIndex() > row)
        QTest::keyClick(popup, Qt::Key_Up);
    QCOMPARE(popup->currentIndex(), row);
}

// A text line at 70 points over a code at scale 2: no picture around the code holds it.
void makeTheLineTooLarge()
{
    auto* line = find<CustomCheckBox>("CheckBox1");
    showTabOf(line);
    press(line);
    QVERIFY(line->isChecked());
    auto* text = find<QLineEdit>("txtText");
    showTabOf(text);
    type(text, QStringLiteral("Größe gqjp Ärger – Linux"));
    slideTo(find<QSlider>("sliderSchriftgroesse"), 70);
    chooseRow(find<QComboBox>("PopupMenu1"), QStringLiteral("2"));
    settle();
}

QAction* toolbarEntry(const QString& caption)
{
    const QList<QAction*> entries = window()->Toolbar_QR1->tbExport->menu()->findChildren<QAction*>();
    for (QAction* entry : entries) {
        if (QString(entry->text()).remove(QLatin1Char('&')) == caption && !entry->isSeparator())
            return entry;
    }
    return nullptr;
}

// The code as a reader sees the written document.
QString codeIn(const QByteArray& bytes, ExportKind kind)
{
    QImage drawn;
    if (kind == ExportKind::Svg) {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid())
            return QStringLiteral("(no SVG)");
        drawn = QImage(renderer.defaultSize(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
    } else {
        QColor background, foreground;
        drawn = ExportReaders::renderEps(bytes, background, foreground);
    }
    return QrDecoder::decode(drawn).text;
}

} // namespace

class TestHandOutRoutes : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        Platform::setInstance(&platform);
    }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        useLanguage(QStringLiteral("DE"));
        Window1::discard();
        open();
        window()->ResetToNewCode();
        settle();
        clearToasts();
        platform.forget();
        QCOMPARE(App::instance()->Code().payload(), Sample);
    }

    void cleanup()
    {
        platform.duringMessage = nullptr;
        QVERIFY(closeModalWindows());
        useLanguage(QStringLiteral("DE"));
    }

    // SVG and EPS, from the menu bar and the tool bar, in both languages, while the text line
    // is too large for the code: the picture routes refuse, the vector routes write the code
    // alone. A file they cannot write is said for that cause.
    void vectorDocumentsHoldTheCodeAloneWhateverTheLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("route"); // "menu": the menu bar's item; else the tool bar's entry
        QTest::addColumn<ExportKind>("kind");
        QTest::addColumn<QString>("file"); // in the test's folder
        QTest::addColumn<bool>("written");
        QTest::newRow("SVG, menu") << "DE"
                                   << "menu" << ExportKind::Svg << "code.svg" << true;
        QTest::newRow("EPS, menu") << "DE"
                                   << "menu" << ExportKind::Eps << "code.eps" << true;
        QTest::newRow("SVG, tool bar, English") << "EN"
                                                << "tool bar" << ExportKind::Svg << "code.svg" << true;
        QTest::newRow("EPS, tool bar, English") << "EN"
                                                << "tool bar" << ExportKind::Eps << "code.eps" << true;
        QTest::newRow("SVG into a folder that is not there")
            << "DE"
            << "menu" << ExportKind::Svg << "missing/code.svg" << false;
        QTest::newRow("EPS into a folder that is not there, English")
            << "EN"
            << "tool bar" << ExportKind::Eps << "missing/code.eps" << false;
    }
    void vectorDocumentsHoldTheCodeAloneWhateverTheLine()
    {
        QFETCH(QString, language);
        QFETCH(QString, route);
        QFETCH(ExportKind, kind);
        QFETCH(QString, file);
        QFETCH(bool, written);
        useLanguage(language);
        makeTheLineTooLarge();
        if (QTest::currentTestFailed())
            return;

        // A picture of the preview is refused for the line, before any dialog.
        const QString png = folder.filePath(QStringLiteral("picture.png"));
        platform.fileAnswer = png;
        window()->MenExport(QStringLiteral("PNG"));
        QCOMPARE(platform.messages, QStringList{lineTooLarge(language)});
        QCOMPARE(platform.saveDialogs, 0);
        platform.forget();

        const QString path = folder.filePath(file);
        QFile::remove(path);
        platform.fileAnswer = path;
        const ExportFormat& format = ExportFormat::of(kind);
        QAction* command = route == QLatin1String("menu")
                               ? MenuBar1::instance()->Item(kind == ExportKind::Svg ? QStringLiteral("ExportQRSVG")
                                                                                    : QStringLiteral("ExportQRCodeEPS"))
                               : toolbarEntry(QString::fromLatin1(format.name) + QStringLiteral(" (!)"));
        QVERIFY(command);
        command->trigger();
        QTRY_COMPARE(platform.saveDialogs, 1);
        if (written) {
            QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.messages.join(QLatin1Char('\n'))));
            QFile document(path);
            QVERIFY(document.open(QIODevice::ReadOnly));
            QCOMPARE(codeIn(document.readAll(), kind), QrEncoder::prepare(Sample));
        } else {
            const QString failed = language == QLatin1String("EN")
                                       ? QStringLiteral("The file “%1” could not be saved: ")
                                       : QStringLiteral("Die Datei „%1“ konnte nicht "
                                                        "gespeichert werden: ");
            QCOMPARE(platform.messages.size(), 1);
            QVERIFY2(platform.messages.first().startsWith(failed.arg(QDir::toNativeSeparators(path))),
                     qPrintable(platform.messages.first()));
            QVERIFY(!QFile::exists(path));
        }
    }

    // A command of the checker or the designer that the gate refuses: the box lies over the
    // window that asked, and that window is held while the box runs (a close that arrived
    // meanwhile would free it under its own handler). The box's cause is the empty input.
    void refusalLiesOverTheWindowThatAsked_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("checker, insert from the mask") << "checker insert";
        QTest::newRow("designer, copy") << "designer copy";
        QTest::newRow("designer, save") << "designer save";
    }
    void refusalLiesOverTheWindowThatAsked()
    {
        QFETCH(QString, command);
        QWidget* asker = nullptr;
        if (command.startsWith(QLatin1String("checker"))) {
            // The checker opens without the code; its insert asks the gate.
            QPlainTextEdit* area = payloadArea();
            area->setFocus();
            QTest::keyClick(area, Qt::Key_X);
            QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(area, Qt::Key_Delete);
            settle();
            QCOMPARE(App::instance()->Code().payload(), QString());
            window()->Toolbar_QR1->tbDropper->trigger();
            frmChecker* checker = nullptr;
            QTRY_VERIFY((checker = openedWindow<frmChecker>()));
            asker = checker;
        } else {
            // The designer opens only on a code; the input then empties behind it.
            QVERIFY(App::OpenWindow(QStringLiteral("frmLeinwand")));
            frmLeinwand* designer = nullptr;
            QTRY_VERIFY((designer = openedWindow<frmLeinwand>()));
            asker = designer;
            App::instance()->Code().setPayload(QString());
            settle();
        }
        platform.forget();

        QList<QWidget*> parents;
        QList<bool> held;
        platform.duringMessage = [&parents, &held, asker](QWidget* parent) {
            parents << parent;
            held << NestedLoopScope::holds(asker);
        };
        if (command == QLatin1String("checker insert")) {
            auto* checker = static_cast<frmChecker*>(asker);
            platform.menuChoice = QStringLiteral("AusMaskeEinfuegen");
            // A press on the arrow part opens the menu.
            QTest::mouseClick(checker->Button4, Qt::LeftButton, {}, QPoint(checker->Button4->width() - 6, 11));
        } else if (command == QLatin1String("designer copy")) {
            auto* copy = asker->findChild<PictureButton*>(QStringLiteral("PictureButton3"));
            QVERIFY(copy);
            QTest::mouseClick(copy, Qt::LeftButton);
        } else {
            auto* menu = asker->findChild<QMenu*>(QStringLiteral("PictureButton4Menu"));
            QVERIFY(menu);
            platform.fileAnswer = folder.filePath(QStringLiteral("designer.png"));
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("PNG"))
                    action->trigger();
            }
            QCOMPARE(platform.saveDialogs, 0);
        }
        QTRY_COMPARE(platform.messages,
                     QStringList{QStringLiteral("Es gibt keine Daten, die verarbeitet werden können.")});
        QCOMPARE(parents, QList<QWidget*>{asker});
        QCOMPARE(held, QList<bool>{true});
    }
};

VELTRANO_TEST_MAIN(TestHandOutRoutes)
#include "tst_hand_out_routes.moc"
