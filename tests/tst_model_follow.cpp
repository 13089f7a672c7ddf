// Whichever way the code changes (set straight on the model, by a content page, by the code
// editor, the web tools, a document, a content template or the stored settings), the main
// window's controls show what the model holds afterwards.
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "export/VlnrDocument.h"
#include "generation/ColorText.h"
#include "generation/content/TextPageTools.h"
#include "mainwindow/panels/StylePanel.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "tools/editor/frmProgrammieren.h"
#include "tools/webtools/WebToolLinks.h"
#include "tools/webtools/frmFertigeTools.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"

using namespace FormKit;

namespace {

// The data table carries a route as an int, and the test casts it back for its switch. A new route
// needs an enumerator, a row with its scale and a case.
enum Route { Model, Page, Editor, WebTools, Document, Template, Settings };

QrCodeModel& code()
{
    // The model belongs to the application and is shared by all tests here, which is why init()
    // has to put it back before each row.
    return App::instance()->Code();
}

QComboBox* popup(const char* name)
{
    return windowControl<QComboBox>(name);
}

// The look a route gives the code where it sets one of its own.
QrStyle chosenLook()
{
    // Level 2, scale 3 and border 5 all lie inside the popups' ranges, so the model takes them
    // unchanged; styleBeyondTheChoices relies on that for its starting point.
    QrStyle look;
    look.background = QColor(10, 20, 30);
    look.foreground = QColor(250, 240, 230);
    look.level = 2;
    look.scale = 3;
    look.border = 5;
    return look;
}

} // namespace

// The tests drive one main window and one model through different entrances, then compare the
// controls with the model. The helpers named through... hold the routes that need several steps; a
// check that fails inside one returns from the helper only, so the caller has to ask whether the
// test has failed.
class TestModelFollow : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();
    // The folder and what was saved in it are removed when the test object is destroyed.
    QTemporaryDir folder;

    void throughDocument()
    {
        VlnrDocument d;
        d.Eingabe = QStringLiteral("Aus dem Dokument\r\nZeile 2");
        d.Fehlerkorrektur = 3;
        d.Rand = 7;
        // The table expects scale 11 from this document, so the number stored here lies one below
        // the model's.
        d.Scale = 10;
        d.QRhg = QColor(200, 220, 240);
        d.QRvg = QColor(20, 40, 60);
        // The document holds each colour twice, as a colour and as text. The text is made from the
        // colour so that the two agree.
        d.QRhgTxt = ColorText::format(d.QRhg);
        d.QRvgTxt = ColorText::format(d.QRvg);
        const QString path = folder.filePath(QStringLiteral("code.vlnr"));
        // save() returns a text that is empty on success. The file has to exist before the window
        // is told to open it.
        QVERIFY(d.save(path).isEmpty());
        // The path is queued before OpenDocument(), because the file question is answered from
        // this queue while that call runs.
        platform.fileAnswers.enqueue(path);
        window()->OpenDocument();
    }

    void throughWebTools()
    {
        QVERIFY(App::OpenWindow(QStringLiteral("frmFertigeTools")));
        // The tool window may close itself when its text is taken over, so a QPointer is used: it
        // turns null if the window is deleted, and the close further down is then skipped.
        QPointer<frmFertigeTools> tools = frmFertigeTools::instance();
        tools->popMenuTools->setCurrentIndex(int(WebToolLinks::LoremIpsum));
        press(tools->btnGO);
        // The answer is set before the next two clicks, so that a dialog raised by either of them
        // finds it.
        platform.dialogAnswer = Platform::Answer::Action;
        tools->findChild<CustomCheckBox*>(QStringLiteral("chkFreigabeLorem"))->click();
        press(tools->btnUebernehmen);
        if (tools)
            tools->close();
        // A deferred delete normally waits for the event loop. Carrying it out here keeps this
        // tool window from living on into the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void throughEditor()
    {
        QPointer<frmProgrammieren> editor = frmProgrammieren::instance(&App::instance()->Services());
        editor->show();
        // The text is put into the editor alone; it is the click on pbGenerieren that has to carry
        // it to the model.
        editor->txtProgrammierung->setPlainText(QStringLiteral("Aus dem Editor"));
        QTest::mouseClick(editor->pbGenerieren, Qt::LeftButton);
        // The editor is expected to close by itself after generating. Waiting for that keeps an
        // open editor out of the next row.
        QTRY_VERIFY(!frmProgrammieren::isOpen());
    }

    void throughSettings()
    {
        windowControl<CustomCheckBox>("chkFGsave")->setChecked(true);
        // The look is saved and the model then put back to a plain QrStyle, so the look found
        // after SettingsLaden() can only come from the stored settings.
        code().setStyle(chosenLook());
        window()->SettingsSpeichern();
        code().setStyle(QrStyle());
        window()->SettingsLaden();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // The platform is set before open(), so the main window finds the test's answers from the
        // start.
        Platform::setInstance(&platform);
        open();
    }

    void cleanupTestCase()
    {
        // Settling comes first, so that whatever is still waiting runs while the platform is set.
        settle();
        Platform::setInstance(nullptr);
    }

    void init()
    {
        // Each row starts from the same look, payload and logo, with queued answers forgotten, so
        // a value left by an earlier route cannot pass for the work of this one.
        platform.forget();
        App::instance()->settScaleUeberschreiben = true;
        code().setStyle(QrStyle());
        code().setPayload(QStringLiteral("Anfang"));
        // Logo and text line are copied, changed and handed back whole; changing the copy alone
        // does nothing to the model. The text line's wording and colour are not reset, only its
        // switch.
        QrCodeModel::Logo logo = code().logo();
        logo.enabled = false;
        logo.path.clear();
        logo.size = 100;
        code().setLogo(logo);
        QrCodeModel::TextLine line = code().textLine();
        line.enabled = false;
        code().setTextLine(line);
        settle();
    }

    void controlsShowTheModel_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("scale"); // the scale the route gives the code
        QTest::newRow("model set directly") << int(Model) << 3;
        QTest::newRow("content page") << int(Page) << 6;
        QTest::newRow("code editor") << int(Editor) << 3;
        QTest::newRow("web tools") << int(WebTools) << 5;
        QTest::newRow("document") << int(Document) << 11;
        QTest::newRow("content template") << int(Template) << 7;
        QTest::newRow("settings") << int(Settings) << 3;
    }
    void controlsShowTheModel()
    {
        QFETCH(int, route);
        QFETCH(int, scale);
        switch (Route(route)) {
        case Model: {
            code().setStyle(chosenLook());
            code().setPayload(QStringLiteral("Direkt\r\ngesetzt"));
            QrCodeModel::Logo logo = code().logo();
            logo.enabled = true;
            logo.size = 120;
            // No file is put at this path; the test needs only a path that the label can show.
            logo.path = folder.filePath(QStringLiteral("logo.png"));
            code().setLogo(logo);
            QrCodeModel::TextLine line = code().textLine();
            line.enabled = true;
            line.text = QStringLiteral("Zeile");
            line.colour = QColor(1, 2, 3);
            code().setTextLine(line);
            break;
        }
        case Page:
            showPage(9);
            typeInto(find<QLineEdit>("txtPPMEname"), QStringLiteral("shop"));
            press("pbPPMEGEN");
            break;
        case Editor:
            throughEditor();
            break;
        case WebTools:
            throughWebTools();
            break;
        case Document:
            throughDocument();
            break;
        case Template:
            window()->VorlageQR(QStringLiteral("Text"));
            break;
        case Settings:
            throughSettings();
            break;
        }
        // The controls are read only after settling, since they may follow the model with a delay.
        settle();
        if (QTest::currentTestFailed())
            return;

        const QrStyle& look = code().style();
        // The scale is compared with the table first. The checks below set control against model,
        // and those would also agree if the route had changed nothing.
        QCOMPARE(look.scale, scale);
        QCOMPARE(popup("PopupMenu1")->currentText(), QString::number(look.scale));
        QCOMPARE(popup("PopupMenu2")->currentText(), QString::number(look.border));
        // The level is compared by index because the popup's entries stand in level order from 0,
        // while scale and border are compared by the number shown.
        QCOMPARE(popup("puFehlerkorrektur")->currentIndex(), look.level);
        QCOMPARE(window()->stylePanel()->levelCaption(), popup("puFehlerkorrektur")->itemText(look.level));
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), ColorText::format(look.background));
        QCOMPARE(windowControl<QLabel>("lblFarbwert2")->text(), ColorText::format(look.foreground));
        QCOMPARE(windowControl<Oval>("ovalHG")->FillColor(), look.background);
        QCOMPARE(windowControl<Oval>("ovalVG")->FillColor(), look.foreground);
        QCOMPARE(window()->stylePanel()->background(), look.background);
        QCOMPARE(window()->stylePanel()->foreground(), look.foreground);

        const QrCodeModel::Logo& logo = code().logo();
        QCOMPARE(windowControl<CustomCheckBox>("CheckBox2")->isChecked(), logo.enabled);
        QCOMPARE(windowControl<QSlider>("sliderPixelCanvas2")->value(), logo.size);
        // An empty path is shown as the word "Pfad", not as an empty label.
        QCOMPARE(windowControl<QLabel>("lblPfad")->text(), logo.path.isEmpty() ? QStringLiteral("Pfad") : logo.path);
        const QrCodeModel::TextLine& line = code().textLine();
        QCOMPARE(windowControl<CustomCheckBox>("CheckBox1")->isChecked(), line.enabled);
        // The colour of the text line is compared only while the line is switched on; nothing is
        // asked of the label otherwise.
        if (line.enabled)
            QCOMPARE(windowControl<QLabel>("lblFarbwertText")->text(), ColorText::format(line.colour));

        // The payload may hold "\r\n" as its line break, so it goes through asTyped before it is
        // compared with the text in the field.
        QCOMPARE(payload(), TextPage::asTyped(code().payload()));
        QCOMPARE(find<QLabel>("txtZeichen")->text(),
                 QStringLiteral("%1 Zeichen").arg(TextPageTools::characterCount(code().payload())));
    }

    void styleBeyondTheChoices_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("shownLevel");
        QTest::addColumn<int>("shownScale");
        QTest::addColumn<int>("shownBorder");
        // The rows fix the ranges: level 0 to 3, scale 1 to 20, border 0 to 10. Level 9 becomes 3,
        // scale 25 becomes 20 and border 11 becomes 10; "far off" mixes both directions in one
        // style.
        QTest::newRow("above") << 9 << 25 << 11 << 3 << 20 << 10;
        QTest::newRow("below") << -2 << 0 << -1 << 0 << 1 << 0;
        QTest::newRow("far off") << 1000 << -1000 << 99999 << 3 << 1 << 10;
    }
    // A look within the popups' choices, then a change from elsewhere beyond them: the code
    // takes the nearest choice, whichever setter brings it, and the popups show it.
    void styleBeyondTheChoices()
    {
        QFETCH(int, level);
        QFETCH(int, scale);
        QFETCH(int, border);
        QFETCH(int, shownLevel);
        QFETCH(int, shownScale);
        QFETCH(int, shownBorder);
        for (const bool oneByOne : {false, true}) {
            // Both turns start from the look with level 2, scale 3 and border 5. Without this the
            // second turn would start at the limits the first one left, and setters that do
            // nothing would pass.
            code().setStyle(chosenLook());
            settle();
            if (oneByOne) {
                code().setLevel(level);
                code().setScale(scale);
                code().setBorder(border);
            } else {
                // A copy of the current style is changed, so the colours stay as they were and
                // only the three numbers go out of range.
                QrStyle wanted = code().style();
                wanted.level = level;
                wanted.scale = scale;
                wanted.border = border;
                code().setStyle(wanted);
            }
            settle();
            const QrStyle& look = code().style();
            QCOMPARE(look.level, shownLevel);
            QCOMPARE(look.scale, shownScale);
            QCOMPARE(look.border, shownBorder);
            QCOMPARE(popup("PopupMenu1")->currentText(), QString::number(shownScale));
            QCOMPARE(popup("PopupMenu2")->currentText(), QString::number(shownBorder));
            QCOMPARE(popup("puFehlerkorrektur")->currentIndex(), shownLevel);
        }
    }
};

VELTRANO_TEST_MAIN(TestModelFollow)
#include "tst_model_follow.moc"
