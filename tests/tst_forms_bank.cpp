// The bank-transfer and EPC pages of the main window, driven as a user drives them: the
// bank fields' own rules, "Generieren" writing the text or code that both decoders read
// back element by element, the IBAN paste icon, and the EPC data file.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDomDocument>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "app/App.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/FormKit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

using namespace FormKit;

namespace {

// The two numbers are indexes into the window's page stack: tests hand them to showPage, and
// pasteIban compares kEpcPage with the selected index of PagePanel1. Reordering the pages means
// changing them here too.
constexpr int kBankPage = 10;
constexpr int kEpcPage = 11;

// Puts CR LF between the lines and none after the last, so five lines carry four line ends.
QString crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The EPC page's eight inputs as they stand.
struct EpcFields
{
    // The member order is a contract: the tests fill this struct by position, and EpcTextFields,
    // epcFields, setEpcFields and epcCode rely on the same order for the seven texts. EpcFields{}
    // means seven empty texts and row 0, which is the first purpose row and not "nothing selected"
    // (-1).
    QString holder, remittance, iban, bic, amount, reference, notice;
    int row = 0;
    // Compares all eight members, so one QCOMPARE covers the whole page. Null and empty QStrings
    // count as equal, so a default-built struct matches a page that was read back empty.
    bool operator==(const EpcFields&) const = default;
};

// Object names of the line edits in the order of the EpcFields texts. The code pairs the two by
// index, so a swapped entry would put a value into the wrong field without any compile error.
const char* const EpcTextFields[] = {"txtKtoInhaberGC", "txtVerwendungszweckGC", "txtIBANGC",   "txtBICGC",
                                     "txtIBANbetragGC", "txtKtoReferenzGC",      "txtHinweisGC"};

EpcFields epcFields()
{
    // Collects the texts in table order, then spreads them over the struct by position. The
    // purpose row comes from the combo box, where -1 means no selection.
    QStringList t;
    for (const char* name : EpcTextFields)
        t << find<QLineEdit>(name)->text();
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], find<QComboBox>("comZweckcodeGC")->currentIndex()};
}

// Fills the EPC page as the program does when it opens a file.
void setEpcFields(const EpcFields& f)
{
    // setText also reaches a disabled field, so this can fill remittance and reference together.
    // Typing cannot do that, because either one locks the other.
    const QStringList t{f.holder, f.remittance, f.iban, f.bic, f.amount, f.reference, f.notice};
    for (int i = 0; i < t.size(); ++i)
        find<QLineEdit>(EpcTextFields[i])->setText(t.at(i));
    find<QComboBox>("comZweckcodeGC")->setCurrentIndex(f.row);
}

void clearEpcPage()
{
    // Empties the texts and selects row 0, so tests start from the same state that EpcFields{}
    // describes.
    setEpcFields({});
}

void chooseFileMenu(int item)
{
    // Item 0 opens and item 1 saves. value() gives a null pointer for an index outside the menu,
    // which the check below turns into a test failure instead of a crash.
    QAction* action = find<CustomButton>("pbEPCDatei")->DropDownMenu()->actions().value(item);
    QVERIFY(action);
    action->trigger();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file. The round-trip
    // test notices this when it parses the bytes as XML.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY in a helper leaves just the helper: the test is marked as failed, but its
    // remaining lines still run. On success the QFile closes at the end of the function, so the
    // bytes are on disk before the program opens the path.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray b64(const QString& text)
{
    // Encodes as UTF-8 first, so umlauts and the euro sign survive. For example "Spende" becomes
    // "U3BlbmRl".
    return text.toUtf8().toBase64();
}

// An EPC data file as another program might write it, with the given purpose row text.
QByteArray epcFile(const QByteArray& iban, const QByteArray& purposeRow, const QByteArray& remittance = b64("Spende"),
                   const QByteArray& reference = QByteArray())
{
    // The arguments go in as they are, so callers pass text that is already Base64. That lets a
    // refusal test plant a broken value such as "@@not base64@@" in an otherwise well-formed file.
    // Holder, BIC and amount are fixed.
    return "<?xml version=\"1.0\"?>\n<VLNR><EPC><Kontoinhaber>" + b64("Verein") + "</Kontoinhaber><Verwendungszweck>"
           + remittance + "</Verwendungszweck><IBAN>" + iban + "</IBAN><BIC>" + b64("ABCDDEFF") + "</BIC><Betrag>"
           + b64("5") + "</Betrag><Referenz>" + reference + "</Referenz><Hinweis></Hinweis><Zweckcode>" + purposeRow
           + "</Zweckcode><Version>7.8.1.1</Version></EPC></VLNR>\n";
}

} // namespace

// Lets test data columns carry EpcFields through QVariant. It must stand outside the anonymous
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(EpcFields)

class TestFormsBank : public QObject
{
    Q_OBJECT

private:
    // Stands in for the platform: a test puts the file dialog's answer into fileAnswer and reads
    // back the messages, sounds and opened addresses that the program produced.
    TestPlatform fake;
    // Holds the data files the tests write. The directory is deleted together with the test
    // object.
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Installed before the window is shown, so what the program asks of the platform from here
        // on reaches the fake.
        Platform::setInstance(&fake);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    // The fake is a member of this object, so the global pointer is taken back before the fake is
    // destroyed.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // The paste icon gives the field the focus, which only an active window has.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // All tests share one window and one application, so whatever an earlier test changed has
        // to be put back here: language, menu row, recorded calls, toasts and the EPC page. The
        // bank page is not cleared; bankText types into all its fields itself.
        App::instance()->settScaleUeberschreiben = true;
        useLanguage(QStringLiteral("DE"));
        // Row 6 is a starting point that differs from row 4, where a successful generation leaves
        // the menu. A test can thus tell "generated" (4) from "refused" (still 6).
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(6);
        // An empty answer acts like a cancelled file dialog, so a test that opens or saves has to
        // set a path first.
        fake.fileAnswer.clear();
        fake.messages.clear();
        fake.sounds.clear();
        fake.opened.clear();
        clearToasts();
        clearEpcPage();
    }

    // --- bank-transfer text ---

    void bankText_data()
    {
        QTest::addColumn<QStringList>("typed"); // holder, IBAN, BIC, purpose, amount
        QTest::addColumn<int>("currency");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // The IBAN is typed without blanks and comes out in groups of four with a short last
        // group: 22 characters give five groups and "00". The BIC is typed in small letters and
        // comes out in capitals.
        QTest::newRow("example") << QStringList{"Verein e.V.", "DE89370400440532013000", "abcddeff", "Spende", "25,00"}
                                 << 0 << "DE"
                                 << crlf({"Inhaber: Verein e.V.", "IBAN: DE89 3704 0044 0532 0130 00", "BIC: ABCDDEFF",
                                          "Verwendungszweck: Spende", "Betrag: 25,00 EUR"});
        // The labels belong to the text's format, not to the interface language. The amount typed
        // with a point still comes out with a comma.
        QTest::newRow("German labels in English too")
            << QStringList{"Verein e.V.", "de89 3704 0044 0532 0130 00", "ABCDDEFF", "Spende", "25.00"} << 0 << "EN"
            << crlf({"Inhaber: Verein e.V.", "IBAN: DE89 3704 0044 0532 0130 00", "BIC: ABCDDEFF",
                     "Verwendungszweck: Spende", "Betrag: 25,00 EUR"});
        // Empty fields still give their lines. The last one has two blanks, one after the colon
        // and one before the currency, with the missing amount between them.
        QTest::newRow("empty form") << QStringList{"", "", "", "", ""} << 0 << "DE"
                                    << crlf({"Inhaber: ", "IBAN: ", "BIC: ", "Verwendungszweck: ", "Betrag:  EUR"});
        // Nothing is escaped or dropped: quotes, backslash, semicolon and colon appear as typed.
        // Currency row 17 is CHF. The amount 1.234,56 becomes 1,23, because its first separator is
        // taken as the decimal comma and the digits after the second decimal are refused.
        QTest::newRow("umlauts, sharp s, euro, separators, quotes")
            << QStringList{"Jörg Weiß; \"Café\" €", "AT611904300234573201", "bkauatww", "Miete: 5 € \\ März, Nr. 3",
                           "1.234,56"}
            << 17 << "DE"
            << crlf({"Inhaber: Jörg Weiß; \"Café\" €", "IBAN: AT61 1904 3002 3457 3201", "BIC: BKAUATWW",
                     "Verwendungszweck: Miete: 5 € \\ März, Nr. 3", "Betrag: 1,23 CHF"});
    }
    void bankText()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, currency);
        QFETCH(QString, language);
        QFETCH(QString, text);
        showPage(kBankPage);
        // This order follows the typed column (holder, IBAN, BIC, purpose, amount) and differs
        // from the order of the EPC table above.
        const char* const fields[] = {"txtKtoInhaber", "txtIBAN", "txtBIC", "txtVerwendungszweck", "txtIBANbetrag"};
        for (int i = 0; i < 5; ++i)
            typeInto(find<QLineEdit>(fields[i]), typed.at(i));
        find<QComboBox>("cbWaehrungIBAN")->setCurrentIndex(currency);
        // Switched after typing and before generating, so the text is made while the row's
        // language is active.
        useLanguage(language);
        press("pbPPSpendeGEN1");
        verifyPreviewReads(text);
        // init() left row 6, so row 4 shows that generating moved the menu.
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 4);
    }

    // Both pages' amount fields keep digits and one decimal comma with two decimals at most;
    // the EPC field refuses the other keys before they arrive.
    void amountFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each row is typed key by key, so a rule acts on the text typed so far and not on the
        // finished number.
        QTest::newRow("point becomes the comma") << "12.5"
                                                 << "12,5";
        // Rounding would give 12,57; the field just ignores the third decimal.
        QTest::newRow("third decimal refused, not rounded") << "12,567"
                                                            << "12,56";
        QTest::newRow("the often-typed three decimals") << "12,345"
                                                        << "12,34";
        QTest::newRow("letters refused") << "1a2b"
                                         << "12";
        // Traced: "1." becomes "1,", then 2 and 3 fill the two decimals, and 4, the second
        // separator, 5 and 6 are refused. Grouped thousands are therefore not understood here.
        QTest::newRow("first separator is the comma") << "1.234,56"
                                                      << "1,23";
        QTest::newRow("sign, blank and euro sign") << "- 5 €"
                                                   << "5";
        QTest::newRow("letters only") << "abc"
                                      << "";
        // An unfinished number must stay as it is, or the user could not go on to type the
        // decimals.
        QTest::newRow("trailing comma stays") << "12,"
                                              << "12,";
        QTest::newRow("leading comma stays") << ",5"
                                             << ",5";
    }
    void amountFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        for (const auto& [page, name] :
             {std::pair{kBankPage, "txtIBANbetrag"}, std::pair{kEpcPage, "txtIBANbetragGC"}}) {
            showPage(page);
            auto* field = find<QLineEdit>(name);
            typeInto(field, typed);
            QCOMPARE(field->text(), shown);
            // The cursor must end up behind the last character. Cleaning that rewrote the text and
            // moved the cursor would put the next key in the wrong place. The cast is there
            // because QCOMPARE wants both sides to have the same type.
            QCOMPARE(field->cursorPosition(), int(shown.size()));
        }
    }

    // Since this field filters keys before they arrive, the filter has to let editing keys and
    // shortcuts through. Each step below depends on the text and cursor left by the one before.
    void epcAmountEditingKeysWork()
    {
        showPage(kEpcPage);
        auto* field = find<QLineEdit>("txtIBANbetragGC");
        // The 9 would be a third decimal, so the field holds five characters: 12,50.
        typeInto(field, QStringLiteral("12,509"));
        QCOMPARE(field->text(), QStringLiteral("12,50"));
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 0);
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), 5);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("12,5"));
        // From the end of "12,5" (position 4) two steps left lead to position 2, just before the
        // comma. Delete then removes the comma, which joins the digits to 125.
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(field->cursorPosition(), 2);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("125"));
        QTest::keyClick(field, Qt::Key_Space);
        QCOMPARE(field->text(), QStringLiteral("125"));
        // Paste works, and what it brings is cleaned.
        QGuiApplication::clipboard()->setText(QStringLiteral("x7,777"));
        // With everything selected the paste replaces the old amount. The pasted text never passes
        // as single keys, so the field has to clean the text itself: the x goes and 7,777 is cut
        // to 7,77.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("7,77"));
    }

    void ibanAndBicInCapitals()
    {
        for (const auto& [page, iban, bic] :
             {std::tuple{kBankPage, "txtIBAN", "txtBIC"}, std::tuple{kEpcPage, "txtIBANGC", "txtBICGC"}}) {
            showPage(page);
            // Four characters form a single group, so this checks the capitals alone, whatever the
            // field does about blanks.
            typeInto(find<QLineEdit>(iban), QStringLiteral("de89"));
            QCOMPARE(find<QLineEdit>(iban)->text(), QStringLiteral("DE89"));
            typeInto(find<QLineEdit>(bic), QStringLiteral("abcddeff"));
            QCOMPARE(find<QLineEdit>(bic)->text(), QStringLiteral("ABCDDEFF"));
        }
    }

    // --- EPC payment code ---

    void epcCode_data()
    {
        QTest::addColumn<EpcFields>("typed");
        // Twelve elements: four fixed ones, then at index 4 BIC, 5 holder, 6 IBAN, 7 amount, 8
        // purpose, 9 reference, 10 remittance text, 11 notice. Later tests pick elements by these
        // indexes.
        QTest::addColumn<QStringList>("elements");
        // The amount 12,5 turns into EUR12.50, with a point and always two decimals. Purpose row
        // 27 stands for CHAR.
        QTest::newRow("example")
            << EpcFields{"Muster GmbH", "Spende 2024", "DE89370400440532013000", "ABCDDEFF", "12,5", "", "", 27}
            << QStringList{"BCD",      "002",  "1", "SCT",         "ABCDDEFF", "Muster GmbH", "DE89370400440532013000",
                           "EUR12.50", "CHAR", "",  "Spende 2024", ""};
        // Empty fields keep their place as empty elements, so the count stays at twelve. An empty
        // amount gives an empty element, without a bare currency, and row 0 gives no purpose code.
        QTest::newRow("all empty") << EpcFields{}
                                   << QStringList{"BCD", "002", "1", "SCT", "", "", "", "", "", "", "", ""};
        QTest::newRow("umlauts, sharp s, euro, separators, quotes") << EpcFields{"Jörg Weiß; \"Café\" € \\ x:y,z",
                                                                                 "Miete März: 5 €, \"Nr\" \\ 3;",
                                                                                 "AT611904300234573201",
                                                                                 "bkauatww",
                                                                                 "1234,56",
                                                                                 "",
                                                                                 "Danke schön! ß €",
                                                                                 55}
                                                                    << QStringList{"BCD",
                                                                                   "002",
                                                                                   "1",
                                                                                   "SCT",
                                                                                   "BKAUATWW",
                                                                                   "Jörg Weiß; \"Café\" € \\ x:y,z",
                                                                                   "AT611904300234573201",
                                                                                   "EUR1234.56",
                                                                                   "OTHR",
                                                                                   "",
                                                                                   "Miete März: 5 €, \"Nr\" \\ 3;",
                                                                                   "Danke schön! ß €"};
        // ",5" gains its leading zero and becomes EUR0.50. The reference is written in groups of
        // four, while the IBAN stays without blanks.
        QTest::newRow("reference") << EpcFields{"Verein",   "",   "DE89370400440532013000",
                                                "ABCDDEFF", ",5", "RF18539007547034",
                                                "",         0}
                                   << QStringList{"BCD",
                                                  "002",
                                                  "1",
                                                  "SCT",
                                                  "ABCDDEFF",
                                                  "Verein",
                                                  "DE89370400440532013000",
                                                  "EUR0.50",
                                                  "",
                                                  "RF18 5390 0754 7034",
                                                  "",
                                                  ""};
        // 75 and 150 characters go in, 70 and 140 come out. An amount of 0 counts as no amount.
        // Row 73 is the highest valid purpose row, since the data file tests see 74 refused.
        QTest::newRow("cut to the code's lengths")
            << EpcFields{QString(75, QLatin1Char('N')), QString(150, QLatin1Char('V')), "", "", "0", "", "", 73}
            << QStringList{"BCD",
                           "002",
                           "1",
                           "SCT",
                           "",
                           QString(70, QLatin1Char('N')),
                           "",
                           "",
                           "WHLD",
                           "",
                           QString(140, QLatin1Char('V')),
                           ""};
    }
    void epcCode()
    {
        QFETCH(EpcFields, typed);
        QFETCH(QStringList, elements);
        showPage(kEpcPage);
        const QStringList t{typed.holder, typed.remittance, typed.iban,  typed.bic,
                            typed.amount, typed.reference,  typed.notice};
        // The keys go in like a user's, so a row may fill remittance or reference but not both:
        // typing into one disables the other.
        for (int i = 0; i < t.size(); ++i)
            typeInto(find<QLineEdit>(EpcTextFields[i]), t.at(i));
        find<QComboBox>("comZweckcodeGC")->setCurrentIndex(typed.row);
        press("pbGiroCodeGEN");

        // The payload area joins the elements with plain line feeds, while the picture carries CR
        // LF, so the two are compared in different ways.
        const QString code = elements.join(QLatin1Char('\n'));
        QCOMPARE(payload(), code);
        settle();
        // Both decoders must read the same picture. Splitting has to give exactly twelve parts, so
        // a thirteenth, empty part from a line end after the last element would fail the test.
        const QImage picture = window()->PreviewSnapshot();
        // The code holds the elements on lines of their own, each ended by CR LF.
        for (const QString& read : {QrDecoder::decode(picture).text, ZBarDecoder::decode(picture).text})
            QCOMPARE(read.split(QStringLiteral("\r\n")), elements);
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 4);
    }

    void referenceAndRemittanceExcludeEachOther()
    {
        showPage(kEpcPage);
        auto* reference = find<QLineEdit>("txtKtoReferenzGC");
        auto* remittance = find<QLineEdit>("txtVerwendungszweckGC");
        // One character is enough to lock the other field, and removing it unlocks that field at
        // once.
        typeInto(reference, QStringLiteral("R"));
        QVERIFY(!remittance->isEnabled());
        QTest::keyClick(reference, Qt::Key_Backspace);
        QVERIFY(remittance->isEnabled());
        // Blanks alone do not count as remittance text, so the reference stays open to typing.
        typeInto(remittance, QStringLiteral("   "));
        QVERIFY(reference->isEnabled());
        typeInto(remittance, QStringLiteral("Spende"));
        QVERIFY(!reference->isEnabled());
        // Typing an empty text clears the field, which has to lift the lock again.
        typeInto(remittance, QString());
        QVERIFY(reference->isEnabled());
    }

    // A file may bring both: the code keeps the reference and says so, and neither field
    // is locked.
    void referenceAndRemittanceBothGiven()
    {
        showPage(kEpcPage);
        // The remittance text is set before the reference, yet both fields must end up enabled. If
        // both were locked, the user could not delete either one to settle the conflict.
        setEpcFields({"Verein", "Spende", "DE89370400440532013000", "ABCDDEFF", "5", "RF18539007547034", "", 0});
        QVERIFY(find<QLineEdit>("txtKtoReferenzGC")->isEnabled());
        QVERIFY(find<QLineEdit>("txtVerwendungszweckGC")->isEnabled());
        press("pbGiroCodeGEN");
        const QStringList elements = payload().split(QLatin1Char('\n'));
        QCOMPARE(elements.size(), 12);
        // Index 9 is the reference and index 10 the remittance text: the code carries the first
        // and leaves the second empty, although the field on the page is filled.
        QCOMPARE(elements.at(9), QStringLiteral("RF18 5390 0754 7034"));
        QCOMPARE(elements.at(10), QString());
        // The toasts are joined so that a part of a text can match. contains() on the list itself
        // would look for an entry that equals the word.
        QVERIFY(toastTexts().join(QLatin1Char(' ')).contains(QStringLiteral("Referenz")));
        verifyPreviewReads(payload());
        saveScreenshot(*window(), QStringLiteral("forms_epc_reference_kept"));
    }

    void refusedCodeKeepsThePayload()
    {
        showPage(kEpcPage);
        window()->textPage()->payloadArea()->setPlainText(QStringLiteral("vorher"));
        // 35 characters are one more than the longest possible IBAN. The refusal must leave the
        // earlier payload and menu row 6 alone and name the IBAN in a toast.
        setEpcFields({"Verein", "", QString(35, QLatin1Char('1')), "", "", "", "", 0});
        press("pbGiroCodeGEN");
        QCOMPARE(payload(), QStringLiteral("vorher"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
        QVERIFY(toastTexts().join(QLatin1Char(' ')).contains(QStringLiteral("IBAN")));
        settle();
    }

    // A code over the 331 bytes banking apps read is still made, with a warning. The fixed
    // elements, BIC, IBAN and the line ends take 62 bytes; name, remittance text and notice
    // the rest, counted in UTF-8.
    void epcCodeOverTheByteLimitWarns_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("remittance");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("warned");
        // Both texts have exactly the greatest length the code takes, so nothing is cut and the
        // notice alone sets the total.
        const QString name(70, QLatin1Char('N'));
        const QString text(140, QLatin1Char('V'));
        // The 62 bytes are 10 for the fixed elements, 8 for the BIC, 22 for the IBAN and 22 for
        // eleven line ends. With 70 + 140 + 59 that makes 331, the last size without a warning.
        QTest::newRow("331 bytes") << name << text << QString(59, QLatin1Char('H')) << false;
        QTest::newRow("332 bytes") << name << text << QString(60, QLatin1Char('H')) << true;
        // Each of the 70 capital umlauts takes two bytes in UTF-8: 140 + 140 + 62 = 342 bytes,
        // although there are just 272 characters.
        QTest::newRow("umlauts: characters fit, bytes do not") << QString(70, QChar(0xC4)) << text << QString() << true;
    }
    void epcCodeOverTheByteLimitWarns()
    {
        QFETCH(QString, holder);
        QFETCH(QString, remittance);
        QFETCH(QString, notice);
        QFETCH(bool, warned);
        showPage(kEpcPage);
        // Amount and reference are empty and row 0 adds no purpose code; any of them would add
        // bytes and upset the sums in the data rows.
        setEpcFields({holder, remittance, "DE89370400440532013000", "ABCDDEFF", "", "", notice, 0});
        // Drops whatever filling the fields may have raised, so the toasts read below come from
        // generating.
        clearToasts();
        press("pbGiroCodeGEN");
        const QStringList elements = payload().split(QLatin1Char('\n'));
        QCOMPARE(elements.size(), 12);
        // Going over the limit shortens nothing: the holder is in the code in full.
        QCOMPARE(elements.at(5), holder);
        const QString toasts = toastTexts().join(QLatin1Char('|'));
        QCOMPARE(toasts.contains(QStringLiteral("331 Bytes")), warned);
        settle();
    }

    void noticeWarnsAtSeventy_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("warned");
        // The warning comes on reaching 70 characters, not on going past them, so 69 is the last
        // quiet length.
        QTest::newRow("69") << 69 << false;
        QTest::newRow("70") << 70 << true;
    }
    void noticeWarnsAtSeventy()
    {
        QFETCH(int, length);
        QFETCH(bool, warned);
        showPage(kEpcPage);
        typeInto(find<QLineEdit>("txtHinweisGC"), QString(length, QLatin1Char('x')));
        // This looks for a toast entry that is exactly this word. The full sentence is an entry of
        // its own and is checked below.
        QCOMPARE(toastTexts().contains(QStringLiteral("Eingabelänge")), warned);
        if (warned) {
            QVERIFY(
                toastTexts().contains(QStringLiteral("Sie haben die maximale Eingabelänge von 70 Zeichen erreicht.")));
        }
    }

    void pasteIban_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("refused");
        // Blanks and the hyphen are removed, letters become capitals, and the rest is regrouped in
        // fours.
        QTest::newRow("lower case with a hyphen") << "de89 3704-0044 0532 0130 00"
                                                  << "DE89 3704 0044 0532 0130 00" << false;
        // Neither a minimum length nor a check sum is demanded when pasting.
        QTest::newRow("five characters") << "AB123"
                                         << "AB12 3" << false;
        // Text with no usable character still counts as text: it replaces the old IBAN with
        // nothing and raises no toast. A clipboard without text behaves differently, as
        // pasteIbanWithAPictureOnly shows.
        QTest::newRow("punctuation only empties the field") << " -./"
                                                            << "" << false;
        // Seven full groups and a last one of three make up the 31 characters.
        QTest::newRow("31 characters kept whole") << "MT84MALT011000012345MTLCAST001S"
                                                  << "MT84 MALT 0110 0001 2345 MTLC AST0 01S" << false;
        // The field keeps the AT61 it had before, so a half-usable IBAN never gets in.
        QTest::newRow("too long: refused, never cut") << QString(35, QLatin1Char('1')) << "AT61" << true;
    }
    void pasteIban()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        QFETCH(bool, refused);
        showPage(kEpcPage);
        auto* iban = find<QLineEdit>("txtIBANGC");
        // An old value makes both outcomes visible: it is replaced on success and kept on refusal.
        iban->setText(QStringLiteral("AT61"));
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::mouseClick(find<Canvas>("canEinfIBAN"), Qt::LeftButton);
        QCOMPARE(iban->text(), field);
        // The sound plays once for every click on the icon, for a refused paste as well.
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("vlnr_slowswoosh.mp3")});
        QCOMPARE(!toastTexts().isEmpty(), refused);
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->SelectedPanelIndex(), kEpcPage);
        if (!refused) {
            // After a good paste the user can go on typing: the field has the focus, the cursor is
            // behind the last character and nothing is selected, so the next key would not wipe
            // the IBAN.
            QVERIFY(iban->hasFocus());
            QCOMPARE(iban->cursorPosition(), int(field.size()));
            QVERIFY(!iban->hasSelectedText());
        }
    }

    void pasteIbanWithAPictureOnly()
    {
        showPage(kEpcPage);
        auto* iban = find<QLineEdit>("txtIBANGC");
        iban->setText(QStringLiteral("AT61"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // setImage replaces the clipboard's whole content, so text left by an earlier test is gone
        // too. Without text the field must stay as it was, though the sound still plays.
        QGuiApplication::clipboard()->setImage(picture);
        QTest::mouseClick(find<Canvas>("canEinfIBAN"), Qt::LeftButton);
        QCOMPARE(iban->text(), QStringLiteral("AT61"));
        QCOMPARE(fake.sounds.size(), 1);
    }

    void pasteIconHelpTag()
    {
        auto* icon = find<Canvas>("canEinfIBAN");
        useLanguage(QStringLiteral("EN"));
        // The help text is set when the pointer enters, so a language switch shows at the next
        // hover. sendEvent delivers at once and does not take the event over, which is why the
        // same object on the stack can serve twice.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), icon->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(icon, &enter);
        QCOMPARE(icon->toolTip(), QStringLiteral("Paste the IBAN from your clipboard and format it."));
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        useLanguage(QStringLiteral("DE"));
        QCoreApplication::sendEvent(icon, &enter);
        QCOMPARE(icon->toolTip(), QStringLiteral("IBAN aus der Zwischenablage einfügen und formatieren."));
    }

    // The EPC help icon: one tooltip item in the language of each hover; a press opens help.
    void epcHelpIcon()
    {
        auto* icon = find<Canvas>("canHelpEPC");
        RaziduzoTooltip* tooltips = window()->tooltipController;
        Enter(icon);
        RaziduzoTooltip::ItemPtr item = tooltips->Item(icon);
        QVERIFY(item);
        QCOMPARE(item->Text(), QStringLiteral("Hilfe zur Erstellung eines EPC-QR-Codes."));
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        Leave(icon);
        useLanguage(QStringLiteral("EN"));
        Enter(icon);
        // The second hover must find the same item with new text. A new item for each hover would
        // pile up in the controller.
        QCOMPARE(tooltips->Item(icon), item);
        QCOMPARE(item->Text(), QStringLiteral("Help creating an EPC QR code."));
        Leave(icon);
        Send(icon, QEvent::MouseButtonPress, QPoint(4, 4));
        Send(icon, QEvent::MouseButtonRelease, QPoint(4, 4));
        // A press with its release opens the help once, not twice. Just the path of the address is
        // compared.
        QCOMPARE(fake.opened.size(), 1);
        QCOMPARE(fake.opened.first().path(), QStringLiteral("/VLNR/b/8F5EBDBB-9C10-4646-A5E9-77BF4DD87799/EPC-Codes"));
    }

    // --- EPC data file ---

    void dataFileRoundTrip_data()
    {
        QTest::addColumn<EpcFields>("fields");
        // The IBAN and the reference carry blanks: the file must bring them back exactly as the
        // fields showed them.
        QTest::newRow("umlauts, euro, separators") << EpcFields{"Jörg Weiß; \"Café\" €",
                                                                QString(),
                                                                "DE89 3704 0044 0532 0130 00",
                                                                "ABCDDEFF",
                                                                "12,50",
                                                                "RF18 5390 0754 7034",
                                                                "Danke \\ schön: ß",
                                                                27};
        // 140 umlauts are 280 bytes in UTF-8 and 376 characters in Base64, too long for one line
        // of 76, so the value has to be written on at least five lines and joined again when read.
        // AT61 shows that an unfinished IBAN is saved without complaint.
        QTest::newRow("long remittance text on several lines")
            << EpcFields{"Verein", QString(140, QChar(0x00E4)), "AT61", "", "", "", "", 73};
        // Empty values have to be written as well, since a file that lacks one is refused when
        // opened.
        QTest::newRow("all empty") << EpcFields{};
    }
    void dataFileRoundTrip()
    {
        QFETCH(EpcFields, fields);
        showPage(kEpcPage);
        // A marker text, to prove at the end that neither saving nor opening made a new payload.
        window()->textPage()->payloadArea()->setPlainText(QStringLiteral("unverändert"));
        setEpcFields(fields);
        fake.fileAnswer = folder.filePath(QStringLiteral("epc.xml"));
        chooseFileMenu(1);
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(toastTexts().contains(QStringLiteral("Gespeichert")));

        const QByteArray bytes = fileBytes(fake.fileAnswer);
        // The file must be pure ASCII, because non-ASCII text is held in Base64. The cast matters
        // where char is signed: there a byte above 0x7F would be negative and pass the comparison.
        for (const char c : bytes)
            QVERIFY(uchar(c) < 0x80);
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        const QDomElement record = document.documentElement().firstChildElement(QStringLiteral("EPC"));
        // The purpose is stored as its row number in decimal digits, Base64 like the texts, and
        // not as its four-letter code. Reordering the combo box would change the meaning of saved
        // files.
        QCOMPARE(record.firstChildElement(QStringLiteral("Zweckcode")).text(),
                 QString::fromLatin1(QByteArray::number(fields.row).toBase64()));
        for (const QString& line :
             record.firstChildElement(QStringLiteral("Verwendungszweck")).text().split(QLatin1Char('\n')))
            QVERIFY(line.trimmed().size() <= 76);

        // Emptied first, so the values compared below can have come from the file alone.
        clearEpcPage();
        chooseFileMenu(0);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        QCOMPARE(epcFields(), fields);
        // Opening fills the page only.
        QCOMPARE(payload(), QStringLiteral("unverändert"));
        settle();
    }

    void dataFileCancelled()
    {
        showPage(kEpcPage);
        setEpcFields({"Verein", "", "", "", "", "", "", 1});
        // With an empty answer both menu items must end quietly: no message, no toast, and the
        // fields as they were.
        fake.fileAnswer.clear();
        chooseFileMenu(0);
        chooseFileMenu(1);
        QCOMPARE(epcFields().holder, QStringLiteral("Verein"));
        QVERIFY(fake.messages.isEmpty());
        QVERIFY(toastTexts().isEmpty());
    }

    // A file that cannot be taken whole is refused with a message before any field changes.
    void dataFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // a part of the message
        const QByteArray iban = b64("DE89370400440532013000");
        // A complete file as the base for the truncated row. The rows built with epcFile each
        // spoil one value, so the refusal can have no other cause.
        const QByteArray good = epcFile(iban, b64("27"));
        // Well-formed and with the right root, but without an EPC record inside. The message has
        // to name the record that was expected.
        QTest::newRow("contact data file") << QByteArray("<VLNR><vCard><Name>TQ==</Name></vCard></VLNR>") << "EPC";
        // For text that does not parse, the message must give the place of the error, which
        // "Offset:" stands for.
        QTest::newRow("truncated") << good.left(good.size() / 2) << "Offset:";
        QTest::newRow("malformed") << QByteArray("<VLNR><EPC><IBAN>x</BIC></EPC></VLNR>") << "Offset:";
        QTest::newRow("bad Base64") << epcFile("@@not base64@@", b64("27")) << "Base64";
        // One above the highest row, 73. With -1 allowed as "no selection", the valid range is -1
        // to 73, and the next row tests the lower end.
        QTest::newRow("row out of range") << epcFile(iban, b64("74")) << "74";
        QTest::newRow("row below -1") << epcFile(iban, b64("-2")) << "-2";
        QTest::newRow("row not a number") << epcFile(iban, b64("CHAR")) << "CHAR";
        // A missing element is an error, unlike one that is present but empty.
        QTest::newRow("value missing") << QByteArray("<VLNR><EPC><Kontoinhaber>TQ==</Kontoinhaber></EPC></VLNR>")
                                       << "fehlt";
        QTest::newRow("not XML at all") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "Offset:";
    }
    void dataFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        showPage(kEpcPage);
        // Values unlike those in the files, so a field taken over before the error was found would
        // show in the comparison.
        const EpcFields before{"Alt", "", "AT61", "", "1", "", "", 5};
        setEpcFields(before);
        fake.fileAnswer = folder.filePath(QStringLiteral("bad.xml"));
        writeFile(fake.fileAnswer, bytes);
        chooseFileMenu(0);
        // One refusal gives one message, even where a file could be faulted in several ways.
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages.first().contains(message), qPrintable(fake.messages.first()));
        QCOMPARE(epcFields(), before);
    }

    void dataFileOfAnotherProgramOpens()
    {
        showPage(kEpcPage);
        // Elements in another order, no version, line breaks inside the Base64 text.
        fake.fileAnswer = folder.filePath(QStringLiteral("other.xml"));
        // Row -1 selects no purpose. Empty elements, in the short form too, count as present, and
        // an unknown element is ignored. The remittance text is split after four characters,
        // "U3Bl" and "bmRl", and must decode as one value.
        writeFile(fake.fileAnswer, "<VLNR><EPC><Zweckcode>" + b64("-1")
                                       + "</Zweckcode><Hinweis/><Referenz></Referenz><Betrag>" + b64("7,5")
                                       + "</Betrag><BIC></BIC><IBAN>" + b64("AT61") + "</IBAN><Verwendungszweck>"
                                       + b64("Spende").insert(4, "\r\n") + "</Verwendungszweck><Kontoinhaber>"
                                       + b64("Ä") + "</Kontoinhaber><Extra>x</Extra></EPC></VLNR>");
        chooseFileMenu(0);
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(QLatin1Char('\n'))));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments. The amount stays 7,5 and is not filled up to two decimals.
        QCOMPARE(epcFields(), (EpcFields{"Ä", "Spende", "AT61", "", "7,5", "", "", -1}));
    }

    void failedSaveSaysSoAndNothingElse()
    {
        showPage(kEpcPage);
        setEpcFields({"Verein", "", "", "", "", "", "", 0});
        // The folder does not exist and saving must not create it. The user gets one message and
        // no toast claiming success.
        fake.fileAnswer = folder.filePath(QStringLiteral("missing-folder/epc.xml"));
        chooseFileMenu(1);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(toastTexts().isEmpty());
        QVERIFY(!QFile::exists(fake.fileAnswer));
    }

    void savingReplacesAnExistingFile()
    {
        showPage(kEpcPage);
        fake.fileAnswer = folder.filePath(QStringLiteral("replace.xml"));
        // Far longer than the record saved over it. If the old content were not removed, the
        // leftover x characters would follow the root element and the file could no longer be
        // opened.
        writeFile(fake.fileAnswer, QByteArray(5000, 'x'));
        setEpcFields({"Neu", "", "", "", "", "", "", 2});
        chooseFileMenu(1);
        QVERIFY(fake.messages.isEmpty());
        clearEpcPage();
        chooseFileMenu(0);
        // The page was cleared before, so this holder and row 2 can just have come from the new
        // file.
        QCOMPARE(epcFields().holder, QStringLiteral("Neu"));
        QCOMPARE(epcFields().row, 2);
    }

    void fileMenuItems()
    {
        // chooseFileMenu picks items by position, so this also guards the meaning of 0 and 1 in
        // the other tests. The labels are German because init() sets that language.
        const QList<QAction*> items = find<CustomButton>("pbEPCDatei")->DropDownMenu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), QStringLiteral("EPC-Daten öffnen"));
        QCOMPARE(items.at(1)->text(), QStringLiteral("EPC-Daten speichern unter..."));
    }
};

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included below it.
VELTRANO_TEST_MAIN(TestFormsBank)
#include "tst_forms_bank.moc"
