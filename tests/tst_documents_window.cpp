// The documents from the real window: the File menu's save and open commands for the whole
// work (.vlnr) and for the payload alone (.vln), what they write, what they bring back, and
// what a broken or refused file leaves behind (nothing changed).
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/App.h"
#include "export/VlnrDocument.h"
#include "forms/ControlTable.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/TextLine.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "support/DocumentXml.h"
#include "support/FileSizeLimit.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

using namespace FormKit;

namespace {

// Hands out a reference to the running program's own model, so setTextLine() on it changes what
// the window shows and not a copy.
QrCodeModel& code()
{
    return App::instance()->Code();
}

// A missing or unreadable file gives the same empty array as an empty one, so a test for absence
// asks QFileInfo::exists() instead.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, so a document made shorter keeps no tail of its old
// text. The file is flushed and closed as the function returns, and the caller may open it at
// once. False when it cannot be opened or not every byte was taken.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a command of the File menu as a user's choice of the item does.
void choose(QAction* item)
{
    // QVERIFY returns from this helper alone: a null item marks the test as failed and is not
    // triggered, but the calling test goes on with its next line.
    QVERIFY(item);
    item->trigger();
}

// One look of the whole window: every value a document holds.
struct Look
{
    QString payload;
    // The row of puFehlerkorrektur, not the level's name. Row 3 is a valid one and row 4 is
    // refused in refusedDocumentChangesNothing().
    int level;
    int border;
    // The row of PopupMenu1, not the scale in pixels.
    int scaleRow;
    QColor back;
    QColor fore;
    bool logoOn;
    bool logoFile; // the test's own picture, or none
    int logoSize;
    bool lineOn;
    QString line;
    // The row of PopupMenu3, so the family behind it depends on the machine; initTestCase() checks
    // that the list reaches kSaved's row.
    int fontRow;
    bool spacing;
    int fontSize;
    QColor lineColour;
    bool bold;
    bool italic;
    bool underline;
    QPoint lineShift; // from where the line starts
};

// Differs from kOther in each field, so a value that a document fails to bring back shows up in
// the comparison. The payload has umlauts, the characters XML must escape, a line end and a
// no-break space, each of which has to survive the file. The values are given by position: a field
// added to Look has to be added here and in kOther at the same place.
const Look kSaved{QStringLiteral("Grüße aus Köln <&>\nZeile\u00A02"),
                  3,
                  3,
                  3,
                  QColor(255, 255, 200),
                  QColor(0, 0, 160),
                  true,
                  true,
                  60,
                  true,
                  QStringLiteral("Besuchen Sie uns"),
                  2,
                  true,
                  12,
                  QColor(200, 0, 100),
                  true,
                  true,
                  true,
                  QPoint(7, -9)};
// The look init() gives the window before each test, and what a refused document has to leave
// standing. popupWithNoRow() also relies on its level, border, scale and colours being those of a
// default QrStyle.
const Look kOther{QStringLiteral("Etwas ganz anderes"),
                  0,
                  2,
                  6,
                  QColor(Qt::white),
                  QColor(Qt::black),
                  false,
                  false,
                  100,
                  false,
                  QString(),
                  0,
                  false,
                  16,
                  QColor(Qt::black),
                  false,
                  false,
                  false,
                  QPoint(0, 0)};

// A picture the logo cannot be mistaken for: solid red.
QImage redPicture()
{
    // One colour throughout, so any pixel of the logo tells whether the picture is there, wherever
    // it is scaled or cut.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

// Each value of the window as the user sees it, with the model's part where it has one.
struct Element
{
    // The element's name in the document. It also names the test row in everyValueComesBack_data()
    // and starts the element's entry in state().
    const char* name;
    // Reads at the time of the call. Where control and model both hold the value, both are
    // returned with a bar between, as in "on|1|#ff0000" for the logo, so one of them left behind
    // changes the string.
    std::function<QString()> read;
};

QString flag(const char* name)
{
    return windowControl<CustomCheckBox>(name)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

// Gives "-1" when the popup shows no row, the same text a document has for it.
QString row(const char* name)
{
    return QString::number(windowControl<QComboBox>(name)->currentIndex());
}

// The code's top left in window coordinates, where documents count the line's place from.
QPoint codeCorner()
{
    // The model counts the line's place from the code's corner and the document from the window's;
    // this point is the difference between the two.
    return window()->previewCorner();
}

// The line's place as the document counts it, written "x,y". With the code's corner at 100,80 and
// a place of 7,-9 in the model this is "107,71"; TxtLinks takes the part before the comma and
// TxtOben the part after it.
QString textLineAt()
{
    return QString::number(codeCorner().x() + code().textLine().place.x()) + u','
           + QString::number(codeCorner().y() + code().textLine().place.y());
}

// The order is part of the contract: everyValueComesBack_data() pairs its expected texts with
// these entries by index, and unknownFontKeepsTheFont() takes the font from index 13. A new
// element needs its text at the same position there.
const QList<Element>& elements()
{
    // Built once, at the first call. The readers capture nothing and ask the window and the model
    // anew each time, so the list stays valid while both change.
    static const QList<Element> list = {
        {"Eingabe", [] { return payload() + u'|' + code().payload(); }},
        {"Fehlerkorrektur", [] { return row("puFehlerkorrektur") + u'|' + QString::number(code().style().level); }},
        {"Rand", [] { return row("PopupMenu2") + u'|' + QString::number(code().style().border); }},
        {"Scale", [] { return row("PopupMenu1") + u'|' + QString::number(code().style().scale); }},
        {"QRhg", [] { return window()->stylePanel()->background().name() + u'|' + code().style().background.name(); }},
        {"QRvg", [] { return window()->stylePanel()->foreground().name() + u'|' + code().style().foreground.name(); }},
        {"QRhgTxt", [] { return windowControl<QLabel>("lblFarbwert")->text(); }},
        {"QRvgTxt", [] { return windowControl<QLabel>("lblFarbwert2")->text(); }},
        {"Logo",
         [] {
             // The picture on show is the document's own: red in the middle.
             const QImage& picture = code().logo().picture;
             // Without a logo the picture is null and has no pixel to ask for; the last part is
             // then empty instead of a colour name.
             const QString middle = picture.isNull() ? QString() : picture.pixelColor(picture.rect().center()).name();
             return flag("CheckBox2") + u'|' + QString::number(code().logo().enabled) + u'|' + middle;
         }},
        {"Pfad", [] { return windowControl<QLabel>("lblPfad")->text() + u'|' + code().logo().path; }},
        {"LogoGr",
         [] {
             return QString::number(windowControl<QSlider>("sliderPixelCanvas2")->value()) + u'|'
                    + QString::number(code().logo().size);
         }},
        {"Werbetext",
         [] {
             // isVisibleTo() asks whether the label would show if Canvas1 did, so the answer does
             // not depend on the window being on the screen.
             return flag("CheckBox1") + u'|' + QString::number(code().textLine().enabled) + u'|'
                    + QString::number(window()->lblQRtext->isVisibleTo(window()->Canvas1));
         }},
        {"Textzeile", [] { return windowControl<QLineEdit>("txtText")->text() + u'|' + code().textLine().text; }},
        {"Schriftart", [] { return row("PopupMenu3") + u'|' + code().textLine().font.family(); }},
        {"Abstand", [] { return flag("chkAbstand"); }},
        {"Schriftgr",
         [] {
             return QString::number(windowControl<QSlider>("sliderSchriftgroesse")->value()) + u'|'
                    + QString::number(code().textLine().font.pointSize());
         }},
        {"Textfarbe",
         [] { return window()->textLinePanel()->textColour().name() + u'|' + code().textLine().colour.name(); }},
        {"TextfarbeTxt", [] { return windowControl<QLabel>("lblFarbwertText")->text(); }},
        {"Fett", [] { return flag("chkFett") + u'|' + QString::number(code().textLine().font.bold()); }},
        {"Kursiv", [] { return flag("chkKursiv") + u'|' + QString::number(code().textLine().font.italic()); }},
        {"Unterstrichen",
         [] { return flag("chkUnterstrichen") + u'|' + QString::number(code().textLine().font.underline()); }},
        {"TxtOben", [] { return textLineAt().section(u',', 1); }},
        {"TxtLinks", [] { return textLineAt().section(u',', 0, 0); }},
    };
    return list;
}

// The whole window as a list of "name=value" strings in the order of elements(). Two such lists
// compare in one step, and the first entry that differs names the element.
QStringList state()
{
    QStringList values;
    for (const Element& element : elements())
        values << QLatin1String(element.name) + u'=' + element.read();
    return values;
}

} // namespace

// One window serves all the tests, and init() brings it back to kOther before each. Most tests
// take the same path: set kSaved through the controls, save, change single elements in the written
// file, set kOther so that nothing of kSaved is left in the window, open the file and compare. The
// file dialogs are answered from a queue in the fake platform, which also records the messages,
// filters and names it is given.
class TestDocumentsWindow : public QObject
{
    Q_OBJECT

private:
    // Platform::setInstance() is given a pointer to this member, so it has to live for as long as
    // it is set; cleanupTestCase() takes it away before the object goes.
    TestPlatform fake = formPlatform();
    // Shared by the tests and removed with the object. Files of earlier tests are still in it, so
    // a test that watches for new files compares the listing before and after, or takes a folder
    // of its own.
    QTemporaryDir folder;
    QString logoPath;
    // Where the line stands in a fresh window. It is taken before any look is set, since
    // Look::lineShift counts from here.
    QPoint lineStart;

    QString path(const QString& name) const { return folder.filePath(name); }

    // Sets every value of a look as the user would, through the controls.
    void setLook(const Look& look)
    {
        payloadArea()->setPlainText(look.payload);
        windowControl<QComboBox>("puFehlerkorrektur")->setCurrentIndex(look.level);
        windowControl<QComboBox>("PopupMenu2")->setCurrentIndex(look.border);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(look.scaleRow);
        window()->stylePanel()->setCodeColours(look.back, look.fore);

        // Ticked whatever the look says, so that picture and size are set with the logo on; the
        // look's own state comes last. In Qt click() does nothing on a disabled button, so this
        // order counts for a button that follows the box.
        windowControl<CustomCheckBox>("CheckBox2")->setChecked(true);
        if (look.logoFile) {
            // The answer has to be waiting before the click, because the file dialog asks for it
            // while click() is still running.
            fake.fileAnswers << logoPath;
            windowControl<CustomButton>("pbBildauswaehlen")->click();
        } else if (windowControl<CustomButton>("pbBildloeschen")->isEnabled()) {
            // A look without a picture gets rid of the one from the look before, which would
            // otherwise stay in the window behind a box that is switched off.
            windowControl<CustomButton>("pbBildloeschen")->click();
        }
        windowControl<QSlider>("sliderPixelCanvas2")->setValue(look.logoSize);
        // Last of the logo's steps, so a look with the logo off still has its size set.
        windowControl<CustomCheckBox>("CheckBox2")->setChecked(look.logoOn);

        // The same order as for the logo: the line is on while its values are set, and the look's
        // own state follows at the end.
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        windowControl<QLineEdit>("txtText")->setText(look.line);
        windowControl<QComboBox>("PopupMenu3")->setCurrentIndex(look.fontRow);
        windowControl<CustomCheckBox>("chkAbstand")->setChecked(look.spacing);
        windowControl<QSlider>("sliderSchriftgroesse")->setValue(look.fontSize);
        window()->textLinePanel()->setTextColour(look.lineColour);
        windowControl<CustomCheckBox>("chkFett")->setChecked(look.bold);
        windowControl<CustomCheckBox>("chkKursiv")->setChecked(look.italic);
        windowControl<CustomCheckBox>("chkUnterstrichen")->setChecked(look.underline);
        // The place is the one value set in the model directly. This copy is taken after the
        // controls have done their work, so writing it back keeps the text, font and colour they
        // have just set.
        QrCodeModel::TextLine line = code().textLine();
        // Counted from the fixed start and not from the line's present place, so setting the same
        // look twice does not move the line twice: kSaved gives the start plus 7,-9 each time.
        line.place = lineStart + look.lineShift;
        code().setTextLine(line);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(look.lineOn);
        settle();
    }

    // Queues one name and runs the command that takes it. Nothing is checked here: the tests look
    // at the messages, the toast and the file themselves, since some of them expect a save to fail
    // or to go unnoticed.
    void saveDocumentAs(const QString& file)
    {
        fake.fileAnswers << file;
        choose(window()->BetaSpeichernunter());
    }

    // Settles before it returns, so the callers read the window, the messages and the toasts
    // directly after it.
    void openDocument(const QString& file)
    {
        fake.fileAnswers << file;
        choose(window()->BetaÖffnen());
        settle();
    }

private slots:
    void initTestCase()
    {
        // Set before the window is opened, so that whatever the window asks of the platform while
        // it is built already reaches the fake.
        Platform::setInstance(&fake);
        open();
        // Must come before init() sets the first look, which counts from this point. Qt Test runs
        // initTestCase() before the first init(), so it does.
        lineStart = code().textLine().place;
        logoPath = path(QStringLiteral("Logo rot.png"));
        // The format follows from the extension. PNG loses nothing, so the red read back from the
        // preview is exactly Qt::red.
        QVERIFY(redPicture().save(logoPath));
        // kSaved needs row 2, that is a list of three fonts or more. With a shorter one
        // setCurrentIndex() would leave the popup with no row, and the font tests would fail for a
        // reason that has nothing to do with documents.
        QVERIFY(windowControl<QComboBox>("PopupMenu3")->count() > kSaved.fontRow);
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Runs before each test and each of its data rows. The lists of the fake and the toasts are
    // emptied after the look is set, so what setting it brought up is not counted in the test.
    void init()
    {
        // The messages and toasts are compared with their German texts, so a test that changed the
        // language must not leave it to the next one.
        useLanguage(QStringLiteral("DE"));
        setLook(kOther);
        fake.messages.clear();
        fake.fileAnswers.clear();
        fake.fileAnswer.clear();
        fake.suggestedNames.clear();
        fake.fileFilters.clear();
        clearToasts();
    }

    // Every value set away from its default, saved from the window, the window changed,
    // the document opened again: each value is back, and the code reads as its payload.
    void everyValueComesBack_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fileText");
        // One text for each entry of elements(), in the same order, as it stands in the XML with
        // its escapes. A colour is written as red, green, blue and a closing 00: 255,255,200 is FF
        // FF C8 and becomes FFFFC800. Its caption has the 00 in front instead: h00FFFFC8.
        const QStringList texts = {
            QStringLiteral("Grüße aus Köln &lt;&amp;&gt;\nZeile\u00A02"),
            QStringLiteral("3"),
            QStringLiteral("3"),
            QStringLiteral("3"),
            QStringLiteral("FFFFC800"),
            QStringLiteral("0000A000"),
            QStringLiteral("h00FFFFC8"),
            QStringLiteral("h000000A0"),
            QStringLiteral("True"),
            logoPath,
            QStringLiteral("60"),
            QStringLiteral("True"),
            QStringLiteral("Besuchen Sie uns"),
            QStringLiteral("2"),
            QStringLiteral("True"),
            QStringLiteral("12"),
            QStringLiteral("C8006400"),
            QStringLiteral("h00C80064"),
            QStringLiteral("True"),
            QStringLiteral("True"),
            QStringLiteral("True"),
            QString(),
            QString(), // the place: compared with the window's own below
        };
        // The rows carry the elements' names, so a failure says which value was lost. at() stops
        // the program if the texts are fewer than the elements.
        for (int i = 0; i < elements().size(); ++i)
            QTest::newRow(elements().at(i).name) << i << texts.at(i);
    }

    // Makes the whole round trip once for each element and checks that element at three points:
    // its text in the file, that kOther really changes it, and its value after opening.
    void everyValueComesBack()
    {
        QFETCH(int, index);
        QFETCH(QString, fileText);
        const Element& element = elements().at(index);
        setLook(kSaved);
        // Read from the window before saving, so the value opened is measured against what was on
        // show and not against the constant that was asked for.
        const QString saved = element.read();
        const QString file = path(QStringLiteral("alles.vlnr"));
        saveDocumentAs(file);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        // The name offered in the dialog, not the one the file gets: that comes from the queued
        // answer.
        QCOMPARE(fake.lastSuggestedName(), QStringLiteral("Mein Code"));
        QVERIFY(fake.lastFilter().contains(QLatin1String("*.vlnr")));
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 1);

        const QByteArray xml = fileBytes(file);
        QString expected = fileText;
        // Where the code stands in the window is known only at run time, so the two place elements
        // have no fixed text. Their readers give the bare number, which is what the file has to
        // hold.
        if (qstrcmp(element.name, "TxtOben") == 0 || qstrcmp(element.name, "TxtLinks") == 0)
            expected = saved;
        // The file ends its lines with CR LF and the table above has plain line feeds; without
        // this the payload of two lines would not match.
        QCOMPARE(elementText(xml, QLatin1String(element.name)).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                 expected);

        setLook(kOther);
        // Without this a value that both looks share would pass the comparison below even if
        // opening did nothing.
        QVERIFY(element.read() != saved);
        openDocument(file);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        QCOMPARE(element.read(), saved);
        // The model holding the right payload is not enough: the picture on show has to decode to
        // it, with the logo on it and the colours changed.
        verifyPreviewReads(kSaved.payload);
    }

    // The whole window at once, and what is shown is what a second save writes: the
    // colours as opened, not the ones the window had before.
    void openedWindowSavesWhatItShows()
    {
        setLook(kSaved);
        const QStringList saved = state();
        const QString first = path(QStringLiteral("erst.vlnr"));
        saveDocumentAs(first);
        // Takes the window away from what was saved, so the equal state below can only come from
        // the file.
        setLook(kOther);
        openDocument(first);
        QCOMPARE(state(), saved);

        const QString second = path(QStringLiteral("wieder.vlnr"));
        saveDocumentAs(second);
        // The second file is compared as a whole below; the two colours come first so that a
        // failure in them is named and does not just show as different bytes.
        const QByteArray again = fileBytes(second);
        QCOMPARE(elementText(again, QStringLiteral("QRhg")), QStringLiteral("FFFFC800"));
        QCOMPARE(elementText(again, QStringLiteral("QRvg")), QStringLiteral("0000A000"));
        // Equal byte for byte, so nothing that changes from one save to the next may go into the
        // file, a time of writing for example.
        QCOMPARE(again, fileBytes(first));

        // The logo on the preview is the document's red picture.
        const QRect logo = ControlTable::windowGeometry(window()->Canvas2);
        // The snapshot counts its pixels from the top left of Canvas1 while both rectangles are in
        // window coordinates. With the canvas at 200,50 and the middle of the logo at 300,150 the
        // pixel asked for is 100,100.
        const QRect preview = ControlTable::windowGeometry(window()->Canvas1);
        const QImage shown = window()->PreviewSnapshot();
        QCOMPARE(shown.pixelColor(logo.center() - preview.topLeft()), QColor(Qt::red));
    }

    // The code shows the colours its captions name, even where a document's stored colour
    // says otherwise; the window's own colours follow, so a save right after writes what
    // is shown. A caption that names no colour leaves the stored colour.
    void captionsGiveTheCodeItsColours_data()
    {
        // QRhg, QRvg, QRhgTxt, QRvgTxt, Textfarbe, TextfarbeTxt in the file
        QTest::addColumn<QStringList>("texts");
        // The stored colour is white, FFFFFF, and the caption names 255,255,200; the caption has
        // to win. The next rows do the same with the foreground, with both at once and with the
        // text colour.
        QTest::newRow("background differs")
            << QStringList{"FFFFFF00", "0000A000", "h00FFFFC8", "h000000A0", "C8006400", "h00C80064"};
        QTest::newRow("foreground differs")
            << QStringList{"FFFFC800", "00000000", "h00FFFFC8", "h000000A0", "C8006400", "h00C80064"};
        QTest::newRow("both differ") << QStringList{"00000000",  "FFFFFF00", "h00FFFFC8",
                                                    "h000000A0", "C8006400", "h00C80064"};
        QTest::newRow("text colour differs")
            << QStringList{"FFFFC800", "0000A000", "h00FFFFC8", "h000000A0", "00000000", "h00C80064"};
        // Here the stored colours are kSaved's own and the captions are no help, so the outcome is
        // the same as in the other rows. That is why the test expects one set of values for all of
        // them.
        QTest::newRow("captions name no colour")
            << QStringList{"FFFFC800", "0000A000", "Hintergrund", "", "C8006400", "Text"};
    }

    void captionsGiveTheCodeItsColours()
    {
        QFETCH(QStringList, texts);
        setLook(kSaved);
        const QString file = path(QStringLiteral("farben.vlnr"));
        saveDocumentAs(file);
        QByteArray xml = fileBytes(file);
        // The same order as the texts in the data rows; each text replaces the element at its
        // index.
        const QStringList names = {"QRhg", "QRvg", "QRhgTxt", "QRvgTxt", "Textfarbe", "TextfarbeTxt"};
        for (int i = 0; i < names.size(); ++i)
            xml = withElement(xml, names.at(i), texts.at(i));
        QVERIFY(writeFile(file, xml));

        setLook(kOther);
        openDocument(file);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        // The label has an ampersand in front that the file leaves out: "&h00FFFFC8" on show,
        // "h00FFFFC8" in QRhgTxt. For the row whose captions name no colour this also shows that
        // the label is written anew from the stored colour.
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->text(), QStringLiteral("&h00FFFFC8"));
        QCOMPARE(windowControl<QLabel>("lblFarbwert2")->text(), QStringLiteral("&h000000A0"));
        QCOMPARE(windowControl<QLabel>("lblFarbwertText")->text(), QStringLiteral("&h00C80064"));
        QCOMPARE(code().style().background, kSaved.back);
        QCOMPARE(code().style().foreground, kSaved.fore);
        QCOMPARE(window()->stylePanel()->background(), kSaved.back);
        QCOMPARE(window()->stylePanel()->foreground(), kSaved.fore);
        QCOMPARE(window()->textLinePanel()->textColour(), kSaved.lineColour);
        // The corner of the preview is plain background, so this checks what is drawn and not just
        // what the model and the panel say.
        QCOMPARE(window()->PreviewSnapshot().pixelColor(0, 0), kSaved.back);

        const QString again = path(QStringLiteral("farben wieder.vlnr"));
        saveDocumentAs(again);
        // The file now has to agree with itself: colour and caption are written from the same
        // value, also where the opened document had them apart.
        const QByteArray written = fileBytes(again);
        QCOMPARE(elementText(written, QStringLiteral("QRhg")), QStringLiteral("FFFFC800"));
        QCOMPARE(elementText(written, QStringLiteral("QRvg")), QStringLiteral("0000A000"));
        QCOMPARE(elementText(written, QStringLiteral("QRhgTxt")), QStringLiteral("h00FFFFC8"));
        QCOMPARE(elementText(written, QStringLiteral("QRvgTxt")), QStringLiteral("h000000A0"));
        QCOMPARE(elementText(written, QStringLiteral("Textfarbe")), QStringLiteral("C8006400"));
        QCOMPARE(elementText(written, QStringLiteral("TextfarbeTxt")), QStringLiteral("h00C80064"));
    }

    // A document that cannot be taken whole changes nothing in the window.
    void refusedDocumentChangesNothing_data()
    {
        // Says how the saved file is broken. An empty "from" puts "to" in place of the whole file,
        // one that begins with "</" cuts the file off there and ends it with "to", and any other
        // is replaced by "to". "message" is a part of the one message expected, in most rows the
        // element's name in quotes.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("not XML") << QString() << QStringLiteral("Das ist kein Dokument.")
                                 << QStringLiteral(" - Offset:");
        // The file ends inside the closing tag of Eingabe, so the elements after it are gone as
        // well.
        QTest::newRow("cut short") << QStringLiteral("</Eingabe>") << QStringLiteral("</Eing")
                                   << QStringLiteral(" - Offset:");
        QTest::newRow("element missing") << QStringLiteral("<Fett>True</Fett>") << QString()
                                         << QStringLiteral("„Fett“");
        QTest::newRow("not a number") << QStringLiteral("<Rand>3</Rand>") << QStringLiteral("<Rand>drei</Rand>")
                                      << QStringLiteral("„Rand“");
        QTest::newRow("not a Boolean") << QStringLiteral("<Logo>True</Logo>") << QStringLiteral("<Logo>ja</Logo>")
                                       << QStringLiteral("„Logo“");
        // Rows 0 to 3 exist, which makes 4 the first one too many.
        QTest::newRow("level row") << QStringLiteral("<Fehlerkorrektur>3<") << QStringLiteral("<Fehlerkorrektur>4<")
                                   << QStringLiteral("„Fehlerkorrektur“");
        // -1 is a valid value and means that no row is chosen, see popupWithNoRow(); -2 is the
        // first value below it.
        QTest::newRow("font row below none")
            << QStringLiteral("<Schriftart>2<") << QStringLiteral("<Schriftart>-2<") << QStringLiteral("„Schriftart“");
        QTest::newRow("logo size") << QStringLiteral("<LogoGr>60<") << QStringLiteral("<LogoGr>5000<")
                                   << QStringLiteral("„LogoGr“");
        QTest::newRow("text size") << QStringLiteral("<Schriftgr>12<") << QStringLiteral("<Schriftgr>0<")
                                   << QStringLiteral("„Schriftgr“");
        // The line's field holds no more; the rest would be lost at the next save.
        QTest::newRow("text line longer than its field")
            << QStringLiteral("<Textzeile>") << QStringLiteral("<Textzeile>") + QString(32767, QLatin1Char('x'))
            << QStringLiteral("„Textzeile“");
        // The number is put in front of the one already there and joins its digits: a place of 107
        // becomes -2147483000107, which no 32-bit integer holds.
        QTest::newRow("place") << QStringLiteral("<TxtLinks>") << QStringLiteral("<TxtLinks>-2147483000")
                               << QStringLiteral("„TxtLinks“");
        // G is not a hexadecimal digit; the length stays right, so the digits themselves have to
        // be checked.
        QTest::newRow("colour") << QStringLiteral("<QRvg>0000A000<") << QStringLiteral("<QRvg>0000G000<")
                                << QStringLiteral("„QRvg“");
        // A reference to a character no XML file holds names its value.
        QTest::newRow("U+FFFE in the payload")
            << QStringLiteral("<Eingabe>") << QStringLiteral("<Eingabe>&#xFFFE;") << QStringLiteral("„Eingabe“");
        QTest::newRow("control character in the logo path")
            << QStringLiteral("<Pfad>") << QStringLiteral("<Pfad>&#1;") << QStringLiteral("„Pfad“");
        // The document type takes the place of the XML declaration. The entity is declared but not
        // used anywhere, so the refusal comes from the declaration alone and nothing has to be
        // resolved first.
        QTest::newRow("entity") << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                                << QStringLiteral("<!DOCTYPE VLNR [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>")
                                << QStringLiteral("Dokumenttyp");
    }

    void refusedDocumentChangesNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        setLook(kSaved);
        const QString file = path(QStringLiteral("kaputt.vlnr"));
        saveDocumentAs(file);
        QString xml = QString::fromUtf8(fileBytes(file));
        if (from.isEmpty()) {
            xml = to;
        } else {
            // If the program came to write the element differently, the replacement would find
            // nothing and the test would open an intact document. This stops it with the real
            // reason.
            QVERIFY(xml.contains(from));
            // True for the "cut short" row alone; the other rows begin with an opening tag or the
            // XML declaration.
            if (from.startsWith(QLatin1String("</")))
                xml = xml.left(xml.indexOf(from)) + to; // cut off there
            else
                xml.replace(from, to);
        }
        QVERIFY(writeFile(file, xml.toUtf8()));

        // The window has to differ from the document here, or a document taken in part could not
        // be told from one that was refused.
        setLook(kOther);
        const QStringList before = state();
        fake.messages.clear();
        openDocument(file);
        // Exactly one: a document with one fault does not set off a message for each element that
        // follows.
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(message), qPrintable(fake.messages.first()));
        QCOMPARE(state(), before);
        verifyPreviewReads(kOther.payload);
    }

    // A line placed far from the code, within the range a document may have, opens brought
    // within its bound around the code and says so once; everything else of the document
    // is opened. A line at the bound opens where it is, without a word.
    void farLineIsBroughtInside_data()
    {
        // Which of the two ways the place is counted is told by fromBound. The first three rows
        // are absolute places at the edge of what a document may name; the last two lie on the
        // bound and one pixel to the left of it.
        QTest::addColumn<QPoint>("place");   // in window coordinates, or from the bound's corner
        QTest::addColumn<bool>("fromBound"); // place counts from the bound's top left corner
        QTest::addColumn<bool>("brought");
        QTest::newRow("far right and below") << QPoint(32767, 32767) << false << true;
        QTest::newRow("far left and above") << QPoint(-32767, -32767) << false << true;
        QTest::newRow("far below only") << QPoint(0, 32767) << false << true;
        QTest::newRow("at the bound's corner") << QPoint() << true << false;
        QTest::newRow("one pixel beyond the bound") << QPoint(-1, 0) << true << true;
    }

    void farLineIsBroughtInside()
    {
        QFETCH(QPoint, place);
        QFETCH(bool, fromBound);
        QFETCH(bool, brought);
        setLook(kSaved);
        const QStringList saved = state();
        // Both looks and the document have to agree on this size for the bound to hold after
        // opening, so it is taken with kSaved in the window and compared again further down.
        const QSize codeSize = window()->Canvas1->Backdrop().size();
        const QRect reach = TextLine::reach(codeSize);
        // The row's point counts from the bound's corner, the bound counts from the code's corner
        // and the file from the window's, so both corners are added. With the code at 100,80 and
        // the bound starting at -50,-40, the row -1,0 is written as 49,40.
        if (fromBound)
            place += codeCorner() + reach.topLeft();
        const QString file = path(QStringLiteral("weit weg.vlnr"));
        saveDocumentAs(file);
        QByteArray xml = withElement(fileBytes(file), QStringLiteral("TxtLinks"), QString::number(place.x()));
        xml = withElement(xml, QStringLiteral("TxtOben"), QString::number(place.y()));
        QVERIFY(writeFile(file, xml));

        setLook(kOther);
        fake.messages.clear();
        openDocument(file);
        const QStringList said = brought ? QStringList{QStringLiteral(
                                     "Die Textzeile des Dokuments lag zu weit vom QR-Code entfernt; sie "
                                     "wurde näher an den QR-Code gerückt.")}
                                         : QStringList();
        QCOMPARE(fake.messages, said);
        // Everything but the place is the document's.
        QStringList expected = saved;
        QStringList now = state();
        // Takes out TxtOben and TxtLinks and nothing else: Textzeile, Textfarbe and TextfarbeTxt
        // begin with "Tex". The place is checked by itself below.
        expected.removeIf([](const QString& v) { return v.startsWith(QLatin1String("Txt")); });
        now.removeIf([](const QString& v) { return v.startsWith(QLatin1String("Txt")); });
        QCOMPARE(now, expected);
        // The line lies as near to the document's place as its bound allows.
        QCOMPARE(window()->Canvas1->Backdrop().size(), codeSize);
        // The size after opening, since the bound has to hold the whole line and its size comes
        // from the document's text and font.
        const QSize line = window()->lblQRtext->size();
        // The file's place is turned back into one counted from the code's corner, as
        // boundedPlace() takes it. For the row at the bound's corner this is the place unchanged.
        QCOMPARE(code().textLine().place, TextLine::boundedPlace(place - codeCorner(), line, codeSize));
        // The whole rectangle is tested and not just its corner, so a line that starts inside but
        // runs out on the right or below would fail.
        QVERIFY(reach.contains(QRect(code().textLine().place, line)));
        const QImage shown = window()->PreviewSnapshot();
        // The picture may grow to hold a line beside the code, but never past the bound, however
        // far away the document put the line.
        QVERIFY(shown.width() <= reach.width() && shown.height() <= reach.height());
        verifyPreviewReads(kSaved.payload);
    }

    // A line switched off is brought near the code without a word, as any change of the
    // code brings it: nothing on show moved.
    void farLineSwitchedOffOpensWithoutANote()
    {
        // Comes from kOther through init(). With the line on, the same document would bring up the
        // note.
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        const QString file = path(QStringLiteral("weit weg aus.vlnr"));
        saveDocumentAs(file);
        QByteArray xml = withElement(fileBytes(file), QStringLiteral("TxtOben"), QStringLiteral("-1120"));
        QVERIFY(writeFile(file, xml));
        fake.messages.clear();
        openDocument(file);
        QCOMPARE(fake.messages, QStringList());
        const QRect reach = TextLine::reach(window()->Canvas1->Backdrop().size());
        // Brought inside even though it is switched off, so switching it on later does not show it
        // far from the code.
        QVERIFY(reach.contains(QRect(code().textLine().place, window()->lblQRtext->size())));
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox1")->isChecked());
    }

    // A line that fits nowhere around the document's code is said as too large, once, and
    // by nothing else: it was not brought nearer, it cannot be made at all.
    void lineThatFitsNowhereIsSaidOnce()
    {
        setLook(kSaved);
        const QString file = path(QStringLiteral("zu groß.vlnr"));
        saveDocumentAs(file);
        // 100 is a size a document may have, so the file is taken. It is the size together with
        // sixty wide letters that makes the line too large for any place around the code.
        QByteArray xml = withElement(fileBytes(file), QStringLiteral("Schriftgr"), QStringLiteral("100"));
        xml = withElement(xml, QStringLiteral("Textzeile"), QString(60, QLatin1Char('W')));
        QVERIFY(writeFile(file, xml));

        setLook(kOther);
        fake.messages.clear();
        clearToasts();
        openDocument(file);
        // The remark comes as a toast and not as a message, and the note that a line was moved
        // must not appear beside it.
        QCOMPARE(fake.messages, QStringList());
        QCOMPARE(toastsTitled(QStringLiteral("Textzeile zu groß")), 1);
        QVERIFY(window()->LineFitsNowhere());
    }

    // The fonts differ between machines: a font this machine does not have (by the family
    // a document names, or an older document's row) opens the rest of the document, keeps
    // the font the line had and says so once, after opening.
    void unknownFontKeepsTheFont_data()
    {
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("family not on this machine") << false;
        QTest::newRow("older file, row beyond the list") << true;
    }

    void unknownFontKeepsTheFont()
    {
        QFETCH(bool, olderFile);
        setLook(kSaved);
        const QStringList saved = state();
        const QString file = path(QStringLiteral("fremde Schrift.vlnr"));
        saveDocumentAs(file);
        QByteArray xml = fileBytes(file);
        if (olderFile) {
            // The rows run from 0 to count() - 1, so the count itself is the first row this
            // machine lacks.
            const int fonts = windowControl<QComboBox>("PopupMenu3")->count();
            xml = withElement(xml, QStringLiteral("Schriftart"), QString::number(fonts));
            // While the family is in the file it decides and the row does not count. The pattern
            // takes the line end along, so the element's whole line goes.
            xml = QString::fromUtf8(xml)
                      .remove(QRegularExpression(QStringLiteral("<SchriftartName>[^<]*</SchriftartName>\\r\\n")))
                      .toUtf8();
            QVERIFY(!xml.contains("SchriftartName"));
        } else {
            // The row in the file is left at 2, which this machine has; the unknown family still
            // has to win over it.
            xml = withElement(xml, QStringLiteral("SchriftartName"), QStringLiteral("Nirgends Grotesk"));
        }
        QVERIFY(writeFile(file, xml));

        setLook(kOther);
        // Row and family together, as kOther left them. Both parts have to outlast the opening.
        const QString fontBefore = elements().at(13).read();
        QCOMPARE(QLatin1String(elements().at(13).name), QLatin1String("Schriftart"));
        fake.messages.clear();
        QString payloadAtMessage;
        // Called while the message is up, and notes which payload the window has at that moment.
        // It refers to a local variable and so is taken off again right after the document is
        // opened.
        fake.duringMessage = [&payloadAtMessage](QWidget*) { payloadAtMessage = payload(); };
        openDocument(file);
        fake.duringMessage = nullptr;
        QCOMPARE(fake.messages,
                 QStringList{QStringLiteral("Die Schriftart des Dokuments gibt es auf diesem Rechner nicht; "
                                            "die bisherige Schriftart bleibt.")});
        // The saved payload was already in place when the message came, so the remark about the
        // font follows the opening and does not hold it up.
        QCOMPARE(payloadAtMessage, kSaved.payload);
        QStringList expected = saved;
        // Everything of the document except the font, which is the one from before.
        expected[13] = QStringLiteral("Schriftart=") + fontBefore;
        QCOMPARE(state(), expected);
        verifyPreviewReads(kSaved.payload);
    }

    // A popup that shows no row, as the font popup of a new window does, is saved as -1.
    // Such a document opens with no row shown and the code at what it has while nothing is
    // chosen, and a save right after writes the same file again.
    void popupWithNoRow_data()
    {
        // The element's name in the file and the popup it belongs to, which the window knows by
        // another name.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QByteArray>("popup");
        QTest::newRow("Fehlerkorrektur") << QStringLiteral("Fehlerkorrektur") << QByteArray("puFehlerkorrektur");
        QTest::newRow("Rand") << QStringLiteral("Rand") << QByteArray("PopupMenu2");
        QTest::newRow("Scale") << QStringLiteral("Scale") << QByteArray("PopupMenu1");
        QTest::newRow("Schriftart") << QStringLiteral("Schriftart") << QByteArray("PopupMenu3");
    }

    void popupWithNoRow()
    {
        QFETCH(QString, element);
        QFETCH(QByteArray, popup);
        const QString file = path(QStringLiteral("keine Zeile.vlnr"));
        saveDocumentAs(file);
        // The window is at kOther and the file has just been written from it, so this one element
        // is all that differs when the document is opened.
        QByteArray xml = withElement(fileBytes(file), element, QStringLiteral("-1"));
        // Without a chosen font there is no family either, as the window writes it.
        if (element == QLatin1String("Schriftart"))
            xml = withElement(xml, QStringLiteral("SchriftartName"), QString());
        QVERIFY(writeFile(file, xml));
        const QString fontBefore = code().textLine().font.family();

        openDocument(file);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        QCOMPARE(windowControl<QComboBox>(popup.constData())->currentIndex(), -1);
        // Whichever popup is empty, the whole style has to be the default one. In the row for the
        // font no style popup is emptied at all, so that row passes because kOther's style values
        // are the defaults.
        QVERIFY(code().style() == QrStyle());
        QCOMPARE(code().textLine().font.family(), fontBefore);

        const QString again = path(QStringLiteral("keine Zeile wieder.vlnr"));
        saveDocumentAs(again);
        QCOMPARE(elementText(fileBytes(again), element), QStringLiteral("-1"));
        // Compared with the changed file and not the one saved first. This is why the family is
        // emptied together with the row: the window writes an empty family when no font is chosen.
        QCOMPARE(fileBytes(again), xml);
    }

    void missingOrOddFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QStringLiteral("gibt es nicht.vlnr")
                                 << QStringLiteral("Die Datei existiert nicht!");
        // An empty name stands for the folder itself; the message has to name its path as the
        // platform writes it.
        QTest::newRow("folder") << QString() << QDir::toNativeSeparators(folder.path());
    }

    void missingOrOddFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QStringList before = state();
        // path() with an empty name would not give the plain folder path that the message is
        // compared with, so the folder is passed directly.
        openDocument(name.isEmpty() ? folder.path() : path(name));
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(message), qPrintable(fake.messages.first()));
        QCOMPARE(state(), before);
    }

    // The logo path comes from a file anyone may have written: only a regular picture file
    // on this machine is read. Anything else opens the rest and leaves the logo off.
    void untrustedLogoPath_data()
    {
        QTest::addColumn<QString>("logo");
        // Reading this to its end would never finish, so the kind of file has to be checked before
        // its contents are read.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << QDir::toNativeSeparators(folder.path());
        // A mark, not a path: the test puts a real text file with a picture's extension in its
        // place.
        QTest::newRow("not a picture") << QStringLiteral("TEXT");
        // A picture of this name lies in the folder beside the document, and is still not taken
        // because the path is not absolute.
        QTest::newRow("relative") << QStringLiteral("Logo rot.png");
        QTest::newRow("missing") << QStringLiteral("/nirgends/logo.png");
    }

    void untrustedLogoPath()
    {
        QFETCH(QString, logo);
        if (logo == QLatin1String("TEXT")) {
            logo = path(QStringLiteral("kein Bild.png"));
            QVERIFY(writeFile(logo, "Nur Text, kein Bild."));
        }
        setLook(kSaved);
        const QString file = path(QStringLiteral("fremd.vlnr"));
        saveDocumentAs(file);
        QString xml = QString::fromUtf8(fileBytes(file));
        // If the path were not found the red logo would stay in the document and open without a
        // message, and the count of messages below would fail.
        xml.replace(QStringLiteral("<Pfad>%1</Pfad>").arg(logoPath), QStringLiteral("<Pfad>%1</Pfad>").arg(logo));
        QVERIFY(writeFile(file, xml.toUtf8()));

        setLook(kOther);
        fake.messages.clear();
        openDocument(file);
        // One message for the logo, and the checks after it show that the payload, the colour and
        // the text line were taken all the same.
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(!windowControl<CustomCheckBox>("CheckBox2")->isChecked());
        QVERIFY(!code().logo().enabled);
        QCOMPARE(payload(), kSaved.payload);
        QCOMPARE(window()->stylePanel()->foreground(), kSaved.fore);
        QVERIFY(windowControl<CustomCheckBox>("CheckBox1")->isChecked());
        verifyPreviewReads(kSaved.payload);
    }

    void cancelledDialogsDoNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("BetaSpeichernunter") << QStringLiteral("BetaSpeichernunter");
        QTest::newRow("BetaÖffnen") << QStringLiteral("BetaÖffnen");
        QTest::newRow("DateiSpeichernunter") << QStringLiteral("DateiSpeichernunter");
        QTest::newRow("DateiÖffnen") << QStringLiteral("DateiÖffnen");
    }

    // Nothing is queued here and init() has emptied the answers, which the fake treats as a
    // cancelled dialog.
    void cancelledDialogsDoNothing()
    {
        QFETCH(QString, item);
        const QStringList before = state();
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QVERIFY(App::instance()->HandleMenu(item));
        // One filter recorded means the dialog was really asked for. Without this a command that
        // did nothing at all would pass.
        QCOMPARE(fake.fileFilters.size(), 1);
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(toastCount(), 0);
        QCOMPARE(state(), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), files);
    }

    // A name typed without an extension gets the document's own.
    void extensionAdded_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("document") << QStringLiteral("BetaSpeichernunter") << QStringLiteral("ohne.vlnr");
        QTest::newRow("text") << QStringLiteral("DateiSpeichernunter") << QStringLiteral("ohne.vln");
    }

    void extensionAdded()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        fake.fileAnswers << path(QStringLiteral("ohne"));
        QVERIFY(App::instance()->HandleMenu(item));
        QVERIFY(QFileInfo::exists(path(file)));
        // The file exists under the completed name alone, and no second one is left under the name
        // as typed.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("ohne"))));
    }

    // A save that fails names the file and the reason, shows no "Gespeichert" and leaves an
    // earlier file whole.
    void failedSave_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("document, no folder") << QStringLiteral("BetaSpeichernunter") << false;
        QTest::newRow("document, disk full") << QStringLiteral("BetaSpeichernunter") << true;
        QTest::newRow("text, no folder") << QStringLiteral("DateiSpeichernunter") << false;
        QTest::newRow("text, disk full") << QStringLiteral("DateiSpeichernunter") << true;
    }

    void failedSave()
    {
        QFETCH(QString, item);
        QFETCH(bool, diskFull);
        // A folder of its own, so the listing at the end can name exactly what may be left.
        QTemporaryDir here;
        QString file;
        const QByteArray old("das frühere Dokument");
        if (diskFull) {
            file = QDir(here.path()).filePath(QStringLiteral("voll.vlnr"));
            QVERIFY(writeFile(file, old));
        } else {
            // A folder that cannot be made: the name runs through a plain file.
            QVERIFY(writeFile(QDir(here.path()).filePath(QStringLiteral("Datei")), old));
            // A plain file cannot have children, so making the folder fails whatever rights the
            // tests run with.
            file = QDir(here.path()).filePath(QStringLiteral("Datei/Mein Code.vlnr"));
        }
        // Far more than the limit of 64 below, so both kinds of document run into it while
        // writing.
        payloadArea()->setPlainText(QString(2000, u'x'));
        fake.fileAnswers << file;
        {
            // Holds only inside this block, so reading the results and further writing are not
            // limited. The rows without a folder pass RLIM_INFINITY, which sets no limit.
            FileSizeLimit limit(diskFull ? 64 : RLIM_INFINITY);
            QVERIFY(App::instance()->HandleMenu(item));
        }
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(QDir::toNativeSeparators(file)), qPrintable(fake.messages.first()));
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 0);
        // With a full disk the earlier document has to be there unchanged; without a folder there
        // was none, and none may have appeared.
        if (diskFull)
            QCOMPARE(fileBytes(file), old);
        else
            QVERIFY(!QFileInfo::exists(file));
        // Nothing half-written stays beside it.
        const QStringList left = {diskFull ? QStringLiteral("voll.vlnr") : QStringLiteral("Datei")};
        // Hidden files are listed too, since a temporary file may have a name that begins with a
        // dot.
        QCOMPARE(QDir(here.path()).entryList(QDir::Files | QDir::Hidden), left);
    }

    // The payload alone, as the earlier version kept it: UTF-8 with the program's line ends,
    // nothing else in the file, and back unchanged.
    void textDocumentRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The literal is broken off after \x9F because a hexadecimal escape in C++ runs on over
        // each digit that follows, and the next letter, "e", is one. Each line feed of the text is
        // CR LF in the bytes.
        QTest::newRow("umlauts and lines")
            << QStringLiteral("Grüße aus Köln\nÄÖÜ äöü ß\n10 €")
            << QByteArray("Gr\xC3\xBC\xC3\x9F"
                          "e aus K\xC3\xB6ln\r\n"
                          "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F\r\n"
                          "10 \xE2\x82\xAC");
        QTest::newRow("empty") << QString() << QByteArray();
        // U+2028 separates lines too, but it is a character of the payload: it stays as its three
        // bytes and does not become CR LF.
        QTest::newRow("no-break space, line separator") << QStringLiteral("a\u00A0b\u2028c")
                                                        << QByteArray("a\xC2\xA0"
                                                                      "b\xE2\x80\xA8"
                                                                      "c");
    }

    void textDocumentRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        payloadArea()->setPlainText(text);
        const QString file = path(QStringLiteral("alt.vln"));
        fake.fileAnswers << file;
        choose(window()->DateiSpeichernunter());
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        QCOMPARE(fake.lastSuggestedName(), QStringLiteral("Mein Code"));
        // The closing bracket belongs to the check: "*.vln" alone would also be found in "*.vlnr".
        QVERIFY(fake.lastFilter().contains(QLatin1String("*.vln)")));
        QCOMPARE(fileBytes(file), bytes);
        QCOMPARE(toastMessage(QStringLiteral("Gespeichert")),
                 QStringLiteral("Die von Ihnen angelegte Datei wurde gespeichert."));

        // Puts another payload in the window, so the one compared below has come from the file.
        payloadArea()->setPlainText(QStringLiteral("vorher"));
        settle();
        fake.fileAnswers << file;
        choose(window()->DateiÖffnen());
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        QCOMPARE(code().payload(), text);
        // An empty payload leaves no code to decode, so that row ends with the comparison above.
        if (!text.isEmpty())
            verifyPreviewReads(text);
    }

    // A file of an older version, written in the Windows code page, opens as it was meant.
    void textDocumentInWindowsCodePage()
    {
        const QString file = path(QStringLiteral("älter.vln"));
        // In Windows-1252 FC is ü, DF is ß, F6 is ö and 80 is the euro sign. The bytes are not
        // valid UTF-8, which is what tells such a file from a newer one; in Latin-1 80 would be a
        // control character.
        QVERIFY(writeFile(file, QByteArray("Gr\xFC\xDF"
                                           "e aus K\xF6ln\r\n10 \x80")));
        fake.fileAnswers << file;
        choose(window()->DateiÖffnen());
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
        QCOMPARE(payload(), QStringLiteral("Grüße aus Köln\n10 €"));
        verifyPreviewReads(QStringLiteral("Grüße aus Köln\n10 €"));
    }

    void textDocumentThatCannotBeRead()
    {
        const QString file = path(QStringLiteral("bild.vln"));
        // The length is given because the bytes contain zeros; taken as a C string the array would
        // end before the first of them.
        QVERIFY(writeFile(file, QByteArray("\x89PNG\r\n\x1A\n\0\0\0", 11)));
        payloadArea()->setPlainText(QStringLiteral("bleibt"));
        fake.fileAnswers << file;
        choose(window()->DateiÖffnen());
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.messages.first().startsWith(QStringLiteral("Die Datei konnte nicht geöffnet werden: ")));
        // The window keeps its payload, as with a refused .vlnr document.
        QCOMPARE(payload(), QStringLiteral("bleibt"));
    }

    // The toast and the format note speak the program's language; for a language the program
    // has no texts for, the save says nothing and the note is empty.
    void languages_data()
    {
        // An empty title means that no toast is expected, an empty noteStart that the note has no
        // text.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("noteStart");
        QTest::newRow("DE") << QStringLiteral("DE") << QStringLiteral("Gespeichert")
                            << QStringLiteral("Bitte beachten Sie, dass es sich bei den \"neuen\" Speicherformaten");
        QTest::newRow("EN") << QStringLiteral("EN") << QStringLiteral("Saved")
                            << QStringLiteral("Please note that the \"new\" storage formats are experimental");
        QTest::newRow("other") << QStringLiteral("FR") << QString() << QString();
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, noteStart);
        useLanguage(language);
        const QString file = path(QStringLiteral("sprache.vlnr"));
        fake.fileAnswers << file;
        QVERIFY(App::instance()->HandleMenu(QStringLiteral("BetaSpeichernunter")));
        QVERIFY(QFileInfo::exists(file));
        // Counts toasts of any title, so for a language without texts even an empty toast would be
        // noticed.
        QCOMPARE(toastCount(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty())
            QCOMPARE(toastsTitled(title), 1);

        QVERIFY(App::instance()->HandleMenu(QStringLiteral("BetaWarumBeta")));
        // One message in all, so the save before it brought up none. It is counted for each
        // language, because the note appears even where its text is empty.
        QCOMPARE(fake.messages.size(), 1);
        const QString note = fake.messages.first();
        QVERIFY2(note.startsWith(noteStart), qPrintable(note));
        if (!noteStart.isEmpty()) {
            const QStringList paragraphs = note.split(QStringLiteral("\n\n"));
            // The paragraphs are parted by an empty line; the check after this one makes sure that
            // the last is not followed by a stray line end.
            QCOMPARE(paragraphs.size(), 4);
            QVERIFY(!note.endsWith(u'\n'));
        } else {
            QCOMPARE(note, QString());
        }
        useLanguage(QStringLiteral("DE"));
    }

    // The preview's own menu copies through the same routine as the copy command: the
    // same picture, the same note and the same sound.
    void previewMenuCopiesAsTheCommandDoes()
    {
        payloadArea()->setPlainText(QStringLiteral("Kopie"));
        settle();
        QVERIFY(App::instance()->HandleMenu(QStringLiteral("QRVorlagenKopieren")));
        // The picture, the sounds and the note are kept as values, so emptying the clipboard and
        // the lists below does not touch them.
        const QImage byCommand = QGuiApplication::clipboard()->image();
        const QStringList soundsByCommand = fake.sounds;
        const QString noteByCommand = toastMessage(QStringLiteral("Zwischenablage"));
        // Whatever the command left behind is removed first; otherwise the second way could do
        // nothing and still pass.
        clearToasts();
        fake.sounds.clear();
        QGuiApplication::clipboard()->clear();

        // The item is chosen by its text, so this has to match the German label exactly. It is set
        // before the click because the menu is answered while the click is being handled.
        fake.menuChoice = QStringLiteral("QR-Code in die Zwischenablage kopieren");
        QWidget* top = window();
        // Sent to the window and not to the canvas itself, so Qt finds the widget under the point
        // as for a real click; the middle of the canvas is therefore given in the window's
        // coordinates.
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {},
                          window()->Canvas1->mapTo(top, window()->Canvas1->rect().center()));
        fake.menuChoice.clear();
        // Two empty pictures are equal, so the comparison below would prove nothing without this.
        QVERIFY(!byCommand.isNull());
        QCOMPARE(QGuiApplication::clipboard()->image(), byCommand);
        QCOMPARE(fake.sounds, soundsByCommand);
        QCOMPARE(toastMessage(QStringLiteral("Zwischenablage")), noteByCommand);
        // The picture on the clipboard has to be a readable code with the payload set above, not
        // just the same in both cases.
        QCOMPARE(QrDecoder::decode(byCommand).text, QStringLiteral("Kopie"));
    }
};

VELTRANO_TEST_MAIN(TestDocumentsWindow)
#include "tst_documents_window.moc"
