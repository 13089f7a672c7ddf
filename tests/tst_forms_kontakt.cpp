// The contact page: the payload in each format from the real form, read back from the
// regenerated code and, for vCard, field by field by a real vCard reader; the buttons that
// follow the name and the format; the contact data file and the vCard export; the notes on
// the name field and the vCard 4 option.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "mainwindow/pages/KontaktPage.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "tools/editor/frmProgrammieren.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/tooltipContainerVC.h"
#include "widgets/tooltip/tooltipContainerVC2.h"
#include "widgets/tooltip/tooltipContainerVC2en.h"
#include "widgets/tooltip/tooltipContainerVCen.h"

using namespace FormKit;

Q_DECLARE_METATYPE(ContactForm)

namespace {

// Looks the page up by type on each call and returns null if the window has none; the callers use
// the result unchecked, so the window has to be open first.
KontaktPage* page()
{
    return window()->findChild<KontaktPage*>();
}

// The position in this array is the position in the "fields" lists of the test rows, so reordering
// it would put every row's values into the wrong fields.
const char* const FieldNames[] = {"txtName",    "txtStrasse", "txtPLZ",   "txtWohnort", "txtLand",
                                  "txtTelefon", "txtMobil",   "txtEMail", "txtHTTP"};

// Types the nine fields in the page's order.
void typeFields(const QStringList& values)
{
    // value(i) yields an empty string past the end of the list, so a short row such as {"Berg;
    // Anna"} still types nothing into the other eight fields instead of failing.
    for (int i = 0; i < 9; ++i)
        type(find<QLineEdit>(FieldNames[i]), values.value(i));
}

// The number is the one in the "format" columns: 0 is MECARD, 1 is vCard 3 and 2 is vCard 4. It
// indexes the array directly, so no other value may be passed.
CustomRadioButton* formatButton(int format)
{
    const char* const names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    return find<CustomRadioButton>(names[format]);
}

// Selects by a real click and confirms that it took effect. A failing QVERIFY returns from this
// helper only: the test is recorded as failed, but the caller carries on with its next line.
void chooseFormat(int format)
{
    // Without a position QTest clicks the middle of the widget; here the point is given in the
    // button's own coordinates.
    QTest::mouseClick(formatButton(format), Qt::LeftButton, Qt::NoModifier, QPoint(6, 11));
    QVERIFY(formatButton(format)->isChecked());
}

// Fires an entry of the file button's menu without popping the menu up. The action is found by
// object name, which is what the KontaktPage constants hold, so the test does not depend on the
// translated label.
void menu(const char* action)
{
    QMenu* m = find<CustomButton>("pbVCDatei")->menu();
    QAction* item = m->findChild<QAction*>(QLatin1String(action));
    QVERIFY(item);
    item->trigger();
}

// Puts CRLF between the lines and none after the last, so the expected vCards end directly after
// END:VCARD.
QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

// Reads a vCard with vobject and names each value; lists are joined by "|". "key@types"
// names each entry's types, joined by ",".
const QString VCardReader = QStringLiteral(R"PY(
import sys, json, vobject
card = vobject.readOne(sys.stdin.buffer.read().decode('utf-8'))
def text(v):
    if isinstance(v, (list, tuple)):
        return '|'.join(text(x) for x in v)
    return str(v)
out = {}
for key, entries in card.contents.items():
    out[key] = '|'.join(text(e.value) if key not in ('n', 'adr') else '' for e in entries)
    out[key + '@types'] = '|'.join(','.join(e.singletonparams + e.params.get('TYPE', [])) for e in entries)
if 'n' in card.contents:
    n = card.n.value
    out['n'] = '|'.join(text(x) for x in (n.family, n.given, n.additional, n.prefix, n.suffix))
if 'adr' in card.contents:
    a = card.adr.value
    out['adr'] = '|'.join(text(x) for x in (a.box, a.extended, a.street, a.city, a.region, a.code, a.country))
print(json.dumps(out))
)PY");

// The reader comes from Debian's python3-vobject; without it the read-back is skipped.
bool vobjectInstalled()
{
    // The static makes Python start once per run. execute() returns a negative number if the
    // program cannot be started, so a missing interpreter counts as not installed, just like a
    // failing import.
    static const bool installed = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                                    {QStringLiteral("-c"), QStringLiteral("import vobject")})
                                  == 0;
    return installed;
}

// Compares the reader's values with "key=value" pairs.
void compareRead(const QJsonObject& read, const QStringList& pairs)
{
    // Without this check an empty result would show up only as a mismatch of the first key, hiding
    // that the reader failed as a whole.
    QVERIFY2(!read.isEmpty(), "vobject read nothing");
    for (const QString& pair : pairs) {
        // Only the first "=" separates, so a value may contain further ones.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(eq);
        // Key and value are compared together so that a failure message names the key. A key the
        // reader did not find gives an empty value and fails against any non-empty one; keys that
        // the list does not mention are not checked.
        QCOMPARE(key + QLatin1Char('=') + read.value(key).toString(), pair);
    }
}

} // namespace

// Qt Test runs each private slot as a test and feeds it, row by row, the table filled by the slot
// of the same name with "_data" appended. init() runs before every row, not just once per test.
class TestFormsKontakt : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();
    // Lives as long as the test object, so files written by one row are still there for the next;
    // a test that has to see a fresh file must remove the old one itself.
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        Platform::setInstance(&platform);
        open();
        showPage(2);
        // The window's first language gives both controls their German notes.
        RaziduzoTooltip* tooltips = window()->tooltipController;
        // The class of the container identifies the note: VC belongs to the vCard 4 button, VC2 to
        // the name field, and the variants ending in "en" are the English ones. initTestCase()
        // runs before init() first sets a language, so this sees the state the window starts with.
        QVERIFY(qobject_cast<tooltipContainerVC*>(tooltips->Item(formatButton(2))->Container()));
        QVERIFY(qobject_cast<tooltipContainerVC2*>(tooltips->Item(find<QLineEdit>("txtName"))->Container()));
    }

    // The platform is a member of this object, so the global pointer is cleared before the object
    // goes away.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // Tests compare whole lists, such as suggestedNames with exactly one entry, so records of
        // the previous row would make them fail.
        platform.forget();
        clearToasts();
        useLanguage(QStringLiteral("DE"));
        // scalePresetOff() switches this off and does not restore it; the tests after it rely on
        // this line.
        App::instance()->settScaleUeberschreiben = true;
        // Empties the fields and the extras alike. The payload area keeps its text, as
        // dataFileRoundTrip() shows, so tests that need a certain payload set it themselves.
        page()->setContactData(ContactData());
    }

    void payloadFromTheForm_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<ContactForm>("extras");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("readBack"); // vobject key=value, for vCard

        // Shows the fixed skeleton: empty MECARD fields are still written. The address is street,
        // space, postal code, space, town, comma, country, which leaves two spaces and a comma
        // when all are empty; phone and mobile each have their own TEL.
        QTest::newRow("MECARD, all empty")
            << 0 << QStringList() << ContactForm() << QStringLiteral("MECARD:N:;ADR:  ,;TEL:;TEL:;EMAIL:;URL:;;")
            << QStringList();
        // Separators inside a value get a backslash, including the colons of the web address,
        // while the comma the page itself puts before the country stays bare.
        QTest::newRow("MECARD, separators escaped")
            << 0 << QStringList{"Mustermann,Max", "Hauptstraße 1; Hof", "50667",
                                "Köln",           "Deutschland",        "+49 221 1234",
                                "+49 170 5678",   "max@example.com",    "https://example.com/a:b"}
            << ContactForm()
            << QStringLiteral("MECARD:N:Mustermann\\,Max;ADR:Hauptstraße 1\\; Hof 50667 Köln,Deutschland;"
                              "TEL:+49 221 1234;TEL:+49 170 5678;EMAIL:max@example.com;"
                              "URL:https\\://example.com/a\\:b;;")
            << QStringList();
        // The semicolon between surname and first name becomes MECARD's comma and the space after
        // it goes: "Berg; Anna" gives "Berg,Anna". A comma typed by the user is escaped instead,
        // as in the row above.
        QTest::newRow("MECARD, name typed as the pattern shows it")
            << 0 << QStringList{"Berg; Anna", "", "", "", "", "", "", "anna@example.org"} << ContactForm()
            << QStringLiteral("MECARD:N:Berg,Anna;ADR:  ,;TEL:;TEL:;EMAIL:anna@example.org;URL:;;") << QStringList();
        // After C++ unescaping, the typed name holds one backslash and two quotes; the payload has
        // a backslash before each of the three. ß and € pass unchanged.
        QTest::newRow("MECARD, quote, backslash, euro")
            << 0 << QStringList{"Groß \"Maxi\" \\ 5 €"} << ContactForm()
            << QStringLiteral("MECARD:N:Groß \\\"Maxi\\\" \\\\ 5 €;ADR:  ,;TEL:;TEL:;EMAIL:;URL:;;") << QStringList();

        // These values have no field on the page itself, so the row hands them over as a
        // ContactForm and the test stores them with setContactData().
        ContactForm extras;
        extras.organisation = QStringLiteral("A; B & Co");
        extras.department = QStringLiteral("Einkauf");
        extras.title = QStringLiteral("Leiter \"Einkauf\"");
        extras.fax = QStringLiteral("06152 2");
        // Month without its leading zero on purpose: the vCard has to say 1980-05-17.
        extras.birthday = QStringLiteral("1980-5-17");
        // The note holds a backslash followed by "n", not a real line break. The vCard carries
        // these two characters on as its own line break code, and the reader returns a true
        // newline.
        extras.note = QStringLiteral("Zeile 1\\nZeile 2: 5 € ß");
        // The type value 1 stands for WORK in the address, fax and e-mail lines. phoneType keeps
        // its default, which gives HOME in the TEL line of the same card.
        extras.addressType = 1;
        extras.faxType = 1;
        extras.emailType = 1;
        // The spaces around the name are trimmed, FN turns "Müller;Jürgen" into "Jürgen Müller",
        // and the empty mobile number leaves no line. In ADR the town comes before the postal
        // code, the reverse of the page's order. REV is a fixed text in the expected cards, so the
        // platform's time has to stand still.
        QTest::newRow("vCard 3, extras and separators")
            << 1 << QStringList{" Müller;Jürgen ", "Weg 5, Hinterhaus",   "64521", "Groß-Gerau", "DE", "06152 1", "",
                                "j@x.de",          "https://example.com/"}
            << extras
            << lines({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "N:Müller;Jürgen",
                      "FN:Jürgen Müller", "ORG:A\\; B & Co;Einkauf", "TITLE:Leiter \"Einkauf\"",
                      "TEL;HOME;VOICE:06152 1", "TEL;WORK;FAX:06152 2",
                      "ADR;TYPE=WORK:;;Weg 5\\, Hinterhaus;Groß-Gerau;;64521;DE", "EMAIL;WORK;PREF;INTERNET:j@x.de",
                      "URL:https://example.com/", "BDAY:1980-05-17", "NOTE:Zeile 1\\nZeile 2: 5 € ß",
                      "REV:20250314T090507Z", "END:VCARD"})
            << QStringList{"n=Müller|Jürgen|||",    "fn=Jürgen Müller",
                           "org=A; B & Co|Einkauf", "title=Leiter \"Einkauf\"",
                           "tel=06152 1|06152 2",   "adr=||Weg 5, Hinterhaus|Groß-Gerau||64521|DE",
                           "email=j@x.de",          "url=https://example.com/",
                           "bday=1980-05-17",       "note=Zeile 1\nZeile 2: 5 € ß",
                           "rev=20250314T090507Z",  "version=3.0"};

        // Empty e-mail and web fields and unset extras leave no lines at all, unlike in MECARD.
        // The home address comes from the default address type.
        QTest::newRow("vCard 3, worked example")
            << 1 << QStringList{"Last;First", "Street 1", "12345", "Town", "Land A", "+00 11 1111", "+00 22 2222"} <<
            [] {
                // The lambda is called on the spot, which allows a form with a few members set to
                // be built inside the chain of << operators.
                ContactForm f;
                f.organisation = QStringLiteral("Org A");
                f.department = QStringLiteral("Dept B");
                // Changes only the landline, from HOME to WORK; the mobile number is marked CELL
                // whatever the type is.
                f.phoneType = 1;
                return f;
            }()
            << lines({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "N:Last;First", "FN:First Last",
                      "ORG:Org A;Dept B", "TEL;WORK;VOICE:+00 11 1111", "TEL;TYPE=CELL:+00 22 2222",
                      "ADR;TYPE=HOME:;;Street 1;Town;;12345;Land A", "REV:20250314T090507Z", "END:VCARD"})
            << QStringList{"n=Last|First|||", "fn=First Last", "org=Org A|Dept B", "tel=+00 11 1111|+00 22 2222",
                           "adr=||Street 1|Town||12345|Land A"};

        // The name fills four of its five parts, yet FN uses only first name and surname, so "Dr."
        // appears in N alone. A country by itself is enough for an ADR line, with the six parts
        // before it left empty.
        QTest::newRow("vCard 4, umlauts and note line breaks")
            << 2 << QStringList{"Doe;Jane;;Dr.;", "", "", "", "Österreich", "+1 555", "+1 556", "", ""} <<
            [] {
                ContactForm f;
                f.title = QStringLiteral("Ärztin, Süd");
                // Two backslashes with different fates: the one before "n" is part of a line break
                // and stays single, the one before "c" is an ordinary character and is doubled.
                f.note = QStringLiteral("a\\nb\\c");
                return f;
            }()
            << lines({"BEGIN:VCARD", "VERSION:4.0", "PRODID:-//Veltrano//V7.8.1.1//DE",
                      "N;CHARSET=UTF-8:Doe;Jane;;Dr.;", "FN;CHARSET=UTF-8:Jane Doe",
                      "TITLE;CHARSET=UTF-8:Ärztin\\, Süd", "TEL;HOME;VOICE;CHARSET=UTF-8:+1 555",
                      "TEL;CELL;CHARSET=UTF-8:+1 556", "ADR;HOME;CHARSET=UTF-8:;;;;;;Österreich",
                      "NOTE;CHARSET=UTF-8:a\\nb\\\\c", "REV:20250314T090507Z", "END:VCARD"})
            << QStringList{"n=Doe|Jane||Dr.|",     "fn=Jane Doe",  "title=Ärztin, Süd", "tel=+1 555|+1 556",
                           "adr=||||||Österreich", "note=a\nb\\c", "version=4.0"};

        // A web address is a value like any other: its "," and ";" stay inside it.
        for (const int version : {3, 4}) {
            // version - 2 turns 3 and 4 into the format numbers 1 and 2. Name lines carry CHARSET
            // in version 4 only, whereas the URL line is the same in both versions, even with an
            // umlaut in it.
            QTest::addRow("vCard %d, web address with a comma and a semicolon", version)
                << version - 2 << QStringList{"Berg;Anna", "", "", "", "", "", "", "", "https://bücher.example/a,b;c"}
                << ContactForm()
                << lines({"BEGIN:VCARD", version == 3 ? "VERSION:3.0" : "VERSION:4.0",
                          "PRODID:-//Veltrano//V7.8.1.1//DE",
                          version == 3 ? "N:Berg;Anna" : "N;CHARSET=UTF-8:Berg;Anna",
                          version == 3 ? "FN:Anna Berg" : "FN;CHARSET=UTF-8:Anna Berg",
                          "URL:https://bücher.example/a\\,b\\;c", "REV:20250314T090507Z", "END:VCARD"})
                << QStringList{"n=Berg|Anna|||", "url=https://bücher.example/a,b;c"};
        }
        // A ";" written "\;" by the name assistant stays inside its part.
        const QString escapedName = QStringLiteral("von Müller\\; Lüdenscheidt;Anna;;Dr.;jun.");
        // Only the first unescaped semicolon becomes a comma. The remaining parts follow with
        // single spaces and the empty middle name is dropped, giving "Anna Dr. jun.".
        QTest::newRow("MECARD, a name part holding a semicolon")
            << 0 << QStringList{escapedName} << ContactForm()
            << QStringLiteral("MECARD:N:von Müller\\; Lüdenscheidt,Anna Dr. jun.;ADR:  ,;TEL:;TEL:;EMAIL:;URL:;;")
            << QStringList();
        // N passes the five parts on as they are. FN is put together from parts that are still
        // escaped, so the backslash appears there too and the reader takes it off again.
        QTest::newRow("vCard 4, a name part holding a semicolon")
            << 2 << QStringList{escapedName} << ContactForm()
            << lines({"BEGIN:VCARD", "VERSION:4.0", "PRODID:-//Veltrano//V7.8.1.1//DE",
                      "N;CHARSET=UTF-8:von Müller\\; Lüdenscheidt;Anna;;Dr.;jun.",
                      "FN;CHARSET=UTF-8:Anna von Müller\\; Lüdenscheidt", "REV:20250314T090507Z", "END:VCARD"})
            << QStringList{"n=von Müller; Lüdenscheidt|Anna||Dr.|jun.", "fn=Anna von Müller; Lüdenscheidt"};
    }

    void payloadFromTheForm()
    {
        QFETCH(int, format);
        QFETCH(QStringList, fields);
        QFETCH(ContactForm, extras);
        QFETCH(QString, expected);
        QFETCH(QStringList, readBack);

        ContactData data;
        data.form = extras;
        // Comes before typing and choosing the format, because it sets the whole page and would
        // overwrite both.
        page()->setContactData(data);
        typeFields(fields);
        chooseFormat(format);
        // Starts the scale popup on a row other than 2, so that the later check for row 2 proves
        // that generating changed it.
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(7);
        CustomButton* generate = find<CustomButton>("pbKontaktGEN");
        if (!generate->isEnabled()) {
            // An empty name keeps the button off; the payload of empty fields is still tried.
            generate->setEnabled(true);
        }
        press(generate);
        QCOMPARE(payload(), asTyped(expected));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 2);
        verifyPreviewReads(expected);
        saveScreenshot(*window(), QStringLiteral("forms_kontakt_%1").arg(format));

        // MECARD rows leave the list empty, since the reader understands vCards only.
        if (readBack.isEmpty())
            return;
        // Comes last, so the payload and preview checks have already run on a machine without the
        // reader.
        if (!vobjectInstalled())
            QSKIP("python3-vobject is not installed");
        compareRead(python(VCardReader, payload()), readBack);
    }

    void extraFieldsReadBack_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("vCard 3") << 1;
        QTest::newRow("vCard 4") << 2;
    }

    // Every extra field typed into the extra fields window reaches the vCard: a real vCard
    // reader gets each back as typed, and the preview reads as the payload.
    void extraFieldsReadBack()
    {
        QFETCH(int, format);
        ContactData data;
        // The page is filled through the data object, format included, because this test is about
        // the extras window and not about the nine fields.
        data.format = format == 1 ? ContactFormat::VCard3 : ContactFormat::VCard4;
        data.form.name = QStringLiteral("Berg;Anna;Maria;Dr.;jun.");
        data.form.street = QStringLiteral("Weg 5, Hof");
        data.form.postalCode = QStringLiteral("64521");
        data.form.city = QStringLiteral("Groß-Gerau");
        data.form.country = QStringLiteral("Deutschland");
        data.form.phone = QStringLiteral("+49 6152 1");
        data.form.mobile = QStringLiteral("+49 170 2");
        data.form.email = QStringLiteral("anna@example.org");
        data.form.web = QStringLiteral("https://example.org/");
        page()->setContactData(data);
        // press() returns with the extras window open, so the test can work on it through
        // instance().
        press(find<CustomButton>("pbKontaktMehr"));
        frmMehrFelder* extras = frmMehrFelder::instance();
        QVERIFY(extras);
        auto field = [extras](const char* name) { return extras->findChild<QLineEdit*>(QLatin1String(name)); };
        type(field("txtFirma"), QStringLiteral("Berg & Söhne; GmbH"));
        type(field("txtBeruf"), QStringLiteral("Leiterin, Einkauf"));
        // One backslash before a capital N. vCard also takes "\N" for a line break, so an
        // unescaped backslash would come back as one and split the department.
        type(field("txtAbteilung"), QStringLiteral("Einkauf\\Nord"));
        type(field("txtFax"), QStringLiteral("+49 6152 3"));
        // 13 characters and 70 more make 83, above the 75 octets at which vCard lines are
        // customarily folded; the check for a line break followed by a space depends on this
        // length.
        const QString second = QStringLiteral("Zweite Zeile ") + QString(70, QLatin1Char('x'));
        // Holds both a typed backslash with "n" and a real line break. The reader has to return
        // them as two different things, so the window must not mistake the typed pair for a break.
        extras->findChild<QPlainTextEdit*>(QStringLiteral("txtNotiz"))
            ->setPlainText(QStringLiteral("Erste; mit Komma, und \\n Strich\n") + second);
        const char* const popups[] = {"popAdr", "popTel", "popFax", "popEmail"};
        // One row for each popup above: row 1 is WORK for address, phone and fax, row 0 is HOME
        // for e-mail. The "@types" values below check these choices.
        const int rows[] = {1, 1, 1, 0};
        for (int i = 0; i < 4; ++i)
            extras->findChild<QComboBox*>(QLatin1String(popups[i]))->setCurrentIndex(rows[i]);
        // Month and day have one digit each, which tests the padding: version 3 writes 1980-05-07,
        // version 4 writes 19800507.
        extras->findChild<DateControl*>(QStringLiteral("DateControl1"))->setDate(QDate(1980, 5, 7));
        press(extras->findChild<CustomButton*>(QStringLiteral("Button1")));
        // The window may go away only after control returns to the event loop, so this waits for
        // it instead of checking at once.
        QTRY_VERIFY(!frmMehrFelder::instance());

        press(find<CustomButton>("pbKontaktGEN"));
        const QString card = payload();
        QVERIFY(card.contains(QStringLiteral("\n "))); // the long note is folded
        verifyPreviewReads(card);
        if (!vobjectInstalled())
            QSKIP("python3-vobject is not installed");
        // The types column shows three numbers, WORK,VOICE and CELL and WORK,FAX, in the order
        // phone, mobile, fax. FN again leaves out middle name, title and suffix.
        compareRead(python(VCardReader, card),
                    {"n=Berg|Anna|Maria|Dr.|jun.", "fn=Anna Berg", "org=Berg & Söhne; GmbH|Einkauf\\Nord",
                     "title=Leiterin, Einkauf", "tel=+49 6152 1|+49 170 2|+49 6152 3",
                     "tel@types=WORK,VOICE|CELL|WORK,FAX", "adr=||Weg 5, Hof|Groß-Gerau||64521|Deutschland",
                     "adr@types=WORK", "email=anna@example.org", "email@types=HOME,PREF,INTERNET",
                     "url=https://example.org/", format == 1 ? "bday=1980-05-07" : "bday=19800507",
                     "note=Erste; mit Komma, und \\n Strich\n" + second});
    }

    // The counterpart of the popup check in payloadFromTheForm(): with the setting off, generating
    // leaves the chosen row 7 alone instead of moving it to 2.
    void scalePresetOff()
    {
        App::instance()->settScaleUeberschreiben = false;
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(7);
        // A name is needed, since the generate button is disabled without one.
        type(find<QLineEdit>("txtName"), QStringLiteral("Nur Name"));
        press(find<CustomButton>("pbKontaktGEN"));
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 7);
        settle();
    }

    void generateFollowsTheName()
    {
        QLineEdit* name = find<QLineEdit>("txtName");
        CustomButton* generate = find<CustomButton>("pbKontaktGEN");
        type(name, QStringLiteral("A"));
        QVERIFY(generate->isEnabled());
        QTest::keyClick(name, Qt::Key_Backspace);
        QVERIFY(!generate->isEnabled());
        // A single space is enough: the button goes by whether there is any text, not by what is
        // left after trimming.
        QTest::keyClick(name, Qt::Key_Space);
        QVERIFY(generate->isEnabled());
    }

    void moreFieldsFollowsTheFormat()
    {
        CustomButton* more = find<CustomButton>("pbKontaktMehr");
        chooseFormat(1);
        QVERIFY(more->isEnabled());
        chooseFormat(2);
        QVERIFY(more->isEnabled());
        // MECARD comes last, so the button has to change from enabled to disabled and cannot pass
        // by having been off all along.
        chooseFormat(0);
        QVERIFY(!more->isEnabled());
    }

    // Everything the page and its extras hold comes back from the data file unchanged.
    void dataFileRoundTrip()
    {
        ContactData data;
        data.format = ContactFormat::VCard4;
        // The values are assigned by position, so adding or moving a member of ContactForm shifts
        // them. They include markup characters, "&" in a web address and a postal code with a
        // leading zero, which all have to survive the XML.
        data.form = {QStringLiteral("Müller;Jürgen"),
                     QStringLiteral("A <b> & \"c\""),
                     QStringLiteral("01234"),
                     QStringLiteral("Köln"),
                     QStringLiteral("DE"),
                     QStringLiteral("1"),
                     QStringLiteral("2"),
                     QStringLiteral("m@x.de"),
                     QStringLiteral("https://x.de/?a=1&b=2"),
                     QStringLiteral("Firma €"),
                     QStringLiteral("Abt."),
                     QStringLiteral("Chef"),
                     QStringLiteral("3"),
                     QString(),
                     QStringLiteral("Zeile\\nzwei"),
                     1,
                     0,
                     1,
                     0};
        data.noBirthday = true;
        page()->setContactData(data);
        // A marker that is compared again at the end.
        payloadArea()->setPlainText(QStringLiteral("bleibt"));

        // Given without an extension; saving has to add ".xml" by itself, which the check for the
        // file confirms.
        const QString path = folder.filePath(QStringLiteral("kontakt"));
        platform.fileAnswers << path;
        menu(KontaktPage::SaveAction);
        QCOMPARE(platform.suggestedNames, QStringList{QStringLiteral("Meine vCard")});
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 1);
        QVERIFY(QFile::exists(path + QStringLiteral(".xml")));

        // Blanks the page first, so the equality below can only come from what the file gave back.
        page()->setContactData(ContactData());
        platform.fileAnswers << path + QStringLiteral(".xml");
        menu(KontaktPage::OpenAction);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(page()->contactData(), data);
        QVERIFY(formatButton(2)->isChecked());
        QCOMPARE(find<QLineEdit>("txtStrasse")->text(), QStringLiteral("A <b> & \"c\""));
        // Opening fills the page only.
        QCOMPARE(payload(), QStringLiteral("bleibt"));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not XML") << QByteArray("kein XML <");
        // Cut off after the format and part of the name have been read, so a reader that applied
        // values as it went would leave the page half changed.
        QTest::newRow("truncated") << QByteArray("<VLNR><vCard><MeCard>True</MeCard><Name>X");
        // Well-formed and with the same root element, but holding EPC data where vCard data is
        // expected.
        QTest::newRow("EPC data") << QByteArray("<VLNR><EPC><Name>X</Name></EPC></VLNR>");
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, contents);
        type(find<QLineEdit>("txtName"), QStringLiteral("Vorher"));
        const ContactData before = page()->contactData();
        const QString path = folder.filePath(QStringLiteral("kaputt.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing flushes the contents to disk before the page opens the same path.
        file.close();
        platform.fileAnswers << path;
        menu(KontaktPage::OpenAction);
        // Exactly one message: the refusal is reported, and reported once.
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(page()->contactData(), before);
    }

    // A write that fails says why and never claims success.
    void failedWritesSayWhy()
    {
        // The folder "fehlt" is never created, so opening a file in it for writing fails.
        const QString nowhere = folder.filePath(QStringLiteral("fehlt/kontakt.xml"));
        platform.fileAnswers << nowhere;
        menu(KontaktPage::SaveAction);
        QCOMPARE(platform.messages.size(), 1);
        platform.fileAnswers << folder.filePath(QStringLiteral("fehlt/karte.vcf"));
        menu(KontaktPage::ExportAction);
        // The count includes the message from the save above, as nothing clears the list in
        // between.
        QCOMPARE(platform.messages.size(), 2);
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 0);
    }

    void exportWritesThePayload_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::newRow("vCard") << lines({"BEGIN:VCARD", "VERSION:3.0", "N:Müller;Jürgen", "END:VCARD"});
        // The export writes whatever the payload area holds; it neither insists on a vCard nor
        // refuses an empty text.
        QTest::newRow("other page's payload") << QStringLiteral("WIFI:S:Netz;;");
        QTest::newRow("empty") << QString();
    }

    void exportWritesThePayload()
    {
        QFETCH(QString, payload);
        payloadArea()->setPlainText(payload);
        const QString path = folder.filePath(QStringLiteral("karte.vcf"));
        // The rows share one path, so without this a file left by the row before could hide an
        // export that wrote nothing.
        QFile::remove(path);
        platform.fileAnswers << path;
        menu(KontaktPage::ExportAction);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(platform.suggestedNames, QStringList{QStringLiteral("Meine vCard")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Line ends as every text file of the program has them.
        QCOMPARE(QString::fromUtf8(file.readAll()), asRead(payload));
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 1);
    }

    // Both save dialogs propose the same name in every language.
    void dialogsProposeTheSameName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void dialogsProposeTheSameName()
    {
        QFETCH(QString, language);
        useLanguage(language);
        // No answers are queued, so both dialogs end as cancelled; the name they proposed is
        // recorded all the same.
        for (const char* action : {KontaktPage::SaveAction, KontaktPage::ExportAction})
            menu(action);
        useLanguage(QStringLiteral("DE"));
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        QCOMPARE(platform.suggestedNames, (QStringList{QStringLiteral("Meine vCard"), QStringLiteral("Meine vCard")}));
    }

    // "vCard programmieren" hands the payload to the code editor, which opens over the window.
    void programmingOpensTheEditorWithThePayload()
    {
        const QString payload = lines({"BEGIN:VCARD", "VERSION:3.0", "N:Müller;Jürgen", "END:VCARD"});
        payloadArea()->setPlainText(payload);
        menu(KontaktPage::EditAction);
        // The menu action returns while the editor is open, so it can be picked up as the active
        // modal widget. QPointer turns null once the editor is deleted, which is what the wait at
        // the end looks for.
        QPointer<frmProgrammieren> editor = qobject_cast<frmProgrammieren*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        // Both sides go through asRead(), so that a difference in line ends alone does not fail
        // the test.
        QCOMPARE(asRead(editor->txtProgrammierung->toPlainText()), asRead(payload));
        editor->close();
        QTRY_VERIFY(!editor);
    }

    void cancelledDialogsDoNothing()
    {
        type(find<QLineEdit>("txtName"), QStringLiteral("Bleibt"));
        // With no file answers queued, each dialog behaves as if the user had cancelled it. That
        // is no error, so neither a message nor a success toast may appear.
        for (const char* action : {KontaktPage::OpenAction, KontaktPage::SaveAction, KontaktPage::ExportAction})
            menu(action);
        QCOMPARE(find<QLineEdit>("txtName")->text(), QStringLiteral("Bleibt"));
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(toastsTitled(QStringLiteral("Gespeichert")), 0);
    }

    // Each of the two controls carries one note, in the language applied last.
    void notesFollowTheLanguage()
    {
        RaziduzoTooltip* tooltips = window()->tooltipController;
        QWidget* vcard4 = formatButton(2);
        QWidget* name = find<QLineEdit>("txtName");
        useLanguage(QStringLiteral("EN"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the page has handled the change before the notes are
        // counted.
        QCoreApplication::sendEvent(page(), &change);
        for (QWidget* control : {vcard4, name}) {
            int items = 0;
            // LastIndex() is itself a valid index, hence "<=". Each match adds 1, so a language
            // change that added a note instead of replacing it would give 2.
            for (int i = 0; i <= tooltips->LastIndex(); ++i)
                items += tooltips->Item(i)->ParentControl() == control;
            QCOMPARE(items, 1);
        }
        QVERIFY(qobject_cast<tooltipContainerVCen*>(tooltips->Item(vcard4)->Container()));
        QVERIFY(qobject_cast<tooltipContainerVC2en*>(tooltips->Item(name)->Container()));
        // Typing into the name hides its note.
        Enter(name);
        type(static_cast<QLineEdit*>(name), QStringLiteral("x"));
        QVERIFY(!tooltips->Item(name)->IsShown);
        // The menu's labels have to follow the language as well. The language stays English here;
        // init() sets German again before another test.
        QCOMPARE(find<CustomButton>("pbVCDatei")
                     ->menu()
                     ->findChild<QAction*>(QLatin1String(KontaktPage::OpenAction))
                     ->text(),
                 QStringLiteral("vCard open"));
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same unit.
VELTRANO_TEST_MAIN(TestFormsKontakt)
#include "tst_forms_kontakt.moc"
