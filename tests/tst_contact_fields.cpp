// The extra contact fields window and the name-format assistant, driven from the real
// contact page: what the opening shows, Esc and Close, Apply back into the page, the
// birthday with its date text and sign, the city and country type-ahead, the web icon, the
// example contact, the assistant, and the captions and layout in both languages.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "generation/content/ContactExtras.h"
#include "mainwindow/pages/KontaktPage.h"
#include "support/CaptionFit.h"
#include "support/FormKit.h"
#include "support/PickerClicks.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "tools/contactfields/frmNameHilfe.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"
#include "widgets/PickerReading.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoNote.h"

using namespace FormKit;

namespace {

// Looked up anew on each call, so no test holds a stale pointer. Callers use the result without a
// null test, so open() must have built the main window first, which initTestCase does.
KontaktPage* page()
{
    return window()->findChild<KontaktPage*>();
}

// txtName exists on the contact page as well as in the extras window; this helper reads the page's
// field, inExtras the window's. Tests compare the two to tell edits that were applied from edits
// that were not. The result is null when the page has no line edit of that name.
QLineEdit* pageField(const char* name)
{
    return page()->findChild<QLineEdit*>(QLatin1String(name));
}

// Null while the window is closed, so the tests also use it to ask whether the window is still
// there. A pointer taken from it must not be used after a close; fetch it again.
frmMehrFelder* extras()
{
    return frmMehrFelder::instance();
}

// Finds a control by object name and class; QLineEdit is the default because most lookups here are
// text fields. The template argument has to fit the control's class, or the lookup fails even
// though the name is right.
template <typename T = QLineEdit>
T* at(QWidget* window, const char* name)
{
    T* control = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    // A closed window and a misspelt name both end here. qFatal ends the whole test program with
    // the name in the message, where a returned null would crash later without saying which
    // control was meant.
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// The window is fetched on each call, so this works across closing and opening again. Called while
// the window is closed it stops the program through at().
template <typename T = QLineEdit>
T* inExtras(const char* name)
{
    return at<T>(extras(), name);
}

// Opens the window the way a user does, through the page's button, which must be enabled; init()
// sees to that with its vCard 3 contact. A failing QVERIFY here returns from this helper alone:
// the calling test runs on, and its next inExtras stops the program if the window is missing.
void openExtras()
{
    press(find<CustomButton>("pbKontaktMehr"));
    QVERIFY(extras());
    QVERIFY(extras()->isVisible());
    // The window blocks the rest of the program's windows, yet press() has already returned:
    // opening does not wait for the window to close, so a test can go on and drive it.
    QCOMPARE(extras()->windowModality(), Qt::ApplicationModal);
}

// The assistant is opened from the extras window and lies modal above it, so it goes first. Each
// window is asked for before it is closed, which makes the helper fit for tests that leave both,
// one or none of them open.
void closeWindows()
{
    if (frmNameHilfe::instance())
        frmNameHilfe::instance()->close();
    if (extras())
        extras()->close();
    // instance() need not turn null within close() itself, so the check runs the event loop and
    // tries again until both are gone or the wait runs out. Without it the next test could meet a
    // window of the last one.
    QTRY_VERIFY(!frmNameHilfe::instance() && !extras());
}

// A contact with every field set; the format vCard 3 keeps the more-fields button on.
ContactData fullContact()
{
    ContactData data;
    data.format = ContactFormat::VCard3;
    // The values go in by position, so a member added to or moved within ContactForm shifts those
    // behind it. Three are special: the birthday has no leading zeros, the note holds a backslash
    // and an "n" where a line ends, and the 7 is a fax type outside the list, used to see how an
    // unknown type is shown, kept and applied.
    data.form = {QStringLiteral("Berg;Anna"),
                 QStringLiteral("Weg 5"),
                 QStringLiteral("64521"),
                 QStringLiteral("Groß-Gerau"),
                 QStringLiteral("DE"),
                 QStringLiteral("06152 1"),
                 QStringLiteral("0170 2"),
                 QStringLiteral("anna@example.org"),
                 QStringLiteral("www.example.org"),
                 QStringLiteral("Firma"),
                 QStringLiteral("Einkauf"),
                 QStringLiteral("Leitung"),
                 QStringLiteral("06152 3"),
                 QStringLiteral("1980-5-7"),
                 QStringLiteral("Zeile 1\\nZeile 2"),
                 1,
                 0,
                 7,
                 1};
    return data;
}

void pressKey(QWidget* control, Qt::Key key)
{
    QTest::keyClick(control, key);
}

// Holds only where the contact has no usable birthday; otherwise the picker shows the kept date.
// As in openExtras, a failed comparison leaves this helper and not the test.
void showsToday(const QDate& today)
{
    QCOMPARE(inExtras<DateControl>("DateControl1")->date(), today);
    QCOMPARE(inExtras<QLabel>("Label1")->text(), ContactExtras::birthdayText(today));
}

} // namespace

// One main window serves all tests, opened once by initTestCase. init() puts language, recorded
// platform calls and contact back before each test and cleanup() closes what it left open, so no
// test may count on what another one did. A slot ending in _data fills the table for the slot of
// the same name without it, which then runs once per row.
class TestContactFields : public QObject
{
    Q_OBJECT

    TestPlatform platform = formPlatform();

private slots:
    // The test platform is installed before the main window is built, so nothing in the opening
    // can reach the real one.
    void initTestCase()
    {
        Platform::setInstance(&platform);
        open();
        showPage(2);
    }

    // The platform is a member of this object, so the pointer to it is withdrawn before the object
    // goes away.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // Runs before each row, not just before each test. German is set again because many rows
    // switch the language, and the contact is emptied because applied values stay on the page.
    // webIcon counts opened addresses and messages from zero and so depends on forget().
    void init()
    {
        platform.forget();
        useLanguage(QStringLiteral("DE"));
        ContactData empty;
        empty.format = ContactFormat::VCard3;
        page()->setContactData(empty);
    }

    // Qt Test calls this after a failed test too, so a test may return early with windows open.
    // The list folder is put back here because a test may have pointed it at a temporary folder
    // that is deleted when the test returns.
    void cleanup()
    {
        closeWindows();
        Assets::setFolderForTesting(QString());
    }

    // The window shows the page's contact, the kept note as lines and the kept birthday.
    void openingShowsTheContact()
    {
        const ContactData data = fullContact();
        page()->setContactData(data);
        openExtras();
        // The names and the values below are paired by position, and the loop takes its length
        // from the values. Extend both together: a name without a value would go unchecked, and a
        // value without a name would read past the array.
        const char* const names[] = {"txtName",      "txtStrasse", "txtPLZ",   "txtWohnort", "txtLand",
                                     "txtTelefon",   "txtMobil",   "txtEMail", "txtHTTP",    "txtFirma",
                                     "txtAbteilung", "txtBeruf",   "txtFax"};
        const QStringList values{data.form.name,    data.form.street,       data.form.postalCode, data.form.city,
                                 data.form.country, data.form.phone,        data.form.mobile,     data.form.email,
                                 data.form.web,     data.form.organisation, data.form.department, data.form.title,
                                 data.form.fax};
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(inExtras(names[i])->text(), values[i]);
        // A type the program never writes (7) shows as the builder reads it: WORK.
        QCOMPARE(inExtras<QComboBox>("popAdr")->currentText(), QStringLiteral("WORK"));
        // The phone type of the test contact is 0, the first entry of the list; the entries at 1
        // read WORK.
        QCOMPARE(inExtras<QComboBox>("popTel")->currentText(), QStringLiteral("HOME"));
        QCOMPARE(inExtras<QComboBox>("popFax")->currentText(), QStringLiteral("WORK"));
        QCOMPARE(inExtras<QComboBox>("popEmail")->currentText(), QStringLiteral("WORK"));
        // The two characters backslash and "n" of the kept note have become a real line end in the
        // editor.
        QCOMPARE(inExtras<QPlainTextEdit>("txtNotiz")->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(inExtras<DateControl>("DateControl1")->date(), QDate(1980, 5, 7));
        // The label gives the date in both orders at once, whatever the language: 1980-5-7 reads
        // 7.5.1980 for German and 5-7-1980 for English, without leading zeros.
        QCOMPARE(inExtras<QLabel>("Label1")->text(), QStringLiteral("DE: 7.5.1980  /  EN: 5-7-1980"));
        QCOMPARE(inExtras<QLabel>("lblTierkreiszeichen")->text(), QStringLiteral("Stier"));
        // The box means "no birthday", so it is clear for a contact that has one.
        QVERIFY(!inExtras<CustomCheckBox>("chkGeburtstag")->isChecked());
        // The icon shows because the contact brings a web address; webIcon covers the empty field.
        QVERIFY(inExtras<Canvas>("canCheckURL")->isVisible());
        QVERIFY(inExtras<CustomButton>("btnKOVvorlage")->isVisible());
        QCOMPARE(extras()->windowTitle(), QStringLiteral("vCard"));
        // Nothing reached the page by opening.
        QCOMPARE(page()->contactData(), data);
    }

    // Each row lists its values in the order of the columns above it. Besides the two languages
    // with texts of their own, two rows hold codes that must fall back to German.
    void openingTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("nameCue");
        QTest::addColumn<QString>("noteCaption");
        QTest::addColumn<QString>("example");
        QTest::newRow("DE") << "DE"
                            << "Schließen"
                            << "Nachname; Vorname; zus. Vorname; Titel"
                            << "Notiz (z. B. LinkedIn-Profil)"
                            << "Allgemeine KOV Vorlage";
        QTest::newRow("EN") << "EN"
                            << "Close"
                            << "Last name; First name; additional first name; Title"
                            << "Note (e.g. LinkedIn profile)"
                            << "General KOV template";
        // A code the program has no texts for (a small "en" among them) shows the German ones.
        QTest::newRow("en in small letters") << "en"
                                             << "Schließen"
                                             << "Nachname; Vorname; zus. Vorname; Titel"
                                             << "Notiz (z. B. LinkedIn-Profil)"
                                             << "Allgemeine KOV Vorlage";
        QTest::newRow("other code") << "FR"
                                    << "Schließen"
                                    << "Nachname; Vorname; zus. Vorname; Titel"
                                    << "Notiz (z. B. LinkedIn-Profil)"
                                    << "Allgemeine KOV Vorlage";
    }

    // The language is chosen before the window opens, since what the opening shows is being
    // checked. The cue of the name field is expected twice, as placeholder and as tooltip, because
    // the placeholder is gone once something is typed.
    void openingTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, close);
        QFETCH(QString, nameCue);
        QFETCH(QString, noteCaption);
        QFETCH(QString, example);
        useLanguage(language);
        openExtras();
        QCOMPARE(inExtras<CustomButton>("Button2")->text(), close);
        QCOMPARE(inExtras("txtName")->placeholderText(), nameCue);
        QCOMPARE(inExtras("txtName")->toolTip(), nameCue);
        QCOMPARE(inExtras<QLabel>("Label3")->text(), noteCaption);
        QCOMPARE(inExtras<CustomButton>("btnKOVvorlage")->text(), example);
        QVERIFY(inExtras<CustomButton>("btnKOVvorlage")->isVisible());
        const QString card = inExtras<RaziduzoNote>("RaziduzoNote1")->Content();
        // Exactly "EN" counts as English here, in line with the table, where "en" expects the
        // German texts. Only the beginning of the card is compared, so its further wording may
        // change freely; on a failure the whole text is printed.
        QVERIFY2(card.startsWith(language == QLatin1String("EN") ? QStringLiteral("Please fill in all fields")
                                                                 : QStringLiteral("Füllen Sie hier alle Felder")),
                 qPrintable(card));
        // The e-mail field keeps its design text in every language.
        QCOMPARE(inExtras("txtEMail")->placeholderText(), QStringLiteral("E-Mail"));
    }

    // Opening shows a date without choosing it: the contact's birthday stays as it was.
    void openingNeverWritesTheBirthday_data()
    {
        // "kept" is what the contact holds before the window opens, "applied" what it holds after
        // an Apply with no date chosen. The last row has the form of a stored birthday but names a
        // day that does not exist.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("applied");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("not a date") << "gestern"
                                    << "";
        QTest::newRow("30 February") << "2024-2-30"
                                     << "";
    }

    // Opens twice, leaving once with Close and once with Apply. For "2024-2-30" the picker shows
    // today both times; after Close the contact still holds "2024-2-30", after Apply it holds no
    // birthday. That today is shown must not turn it into a chosen birthday.
    void openingNeverWritesTheBirthday()
    {
        QFETCH(QString, kept);
        QFETCH(QString, applied);
        ContactData data = page()->contactData();
        data.form.birthday = kept;
        page()->setContactData(data);
        openExtras();
        // Today comes from the test platform's clock and not from the computer's, so the expected
        // date and sign do not depend on the day the test runs.
        const QDate today = platform.clock.toLocalTime().date();
        showsToday(today);
        QCOMPARE(inExtras<QLabel>("lblTierkreiszeichen")->text(), ContactExtras::zodiacSign(today).de);
        QCOMPARE(page()->contactData().form.birthday, kept);
        // The rest of the opening ran: texts and lists.
        QCOMPARE(inExtras<CustomButton>("Button2")->text(), QStringLiteral("Schließen"));
        press(inExtras<CustomButton>("Button2"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.birthday, kept);

        // A kept text that is no date counts as no birthday when applied.
        openExtras();
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.birthday, applied);
    }

    // A missing list file leaves the type-ahead without names; the window opens as usual.
    void missingListsStillOpen()
    {
        // This folder exists but holds no list files. It is removed when the test returns, and
        // cleanup() takes the setting back after that.
        QTemporaryDir empty;
        Assets::setFolderForTesting(empty.path());
        openExtras();
        QCOMPARE(inExtras<CustomButton>("Button1")->text(), QStringLiteral("Übernehmen"));
        QLineEdit* city = inExtras("txtWohnort");
        // With the lists of useTestLists the same two letters would become "Berlin". Here they
        // stay as typed, which shows that typing goes on working without names to complete.
        typeKeys(city, QStringLiteral("Be"));
        QCOMPARE(city->text(), QStringLiteral("Be"));
    }

    // 12 November has two digits in day and month, the other dates one, so a swapped order or a
    // leading zero would show. "XX" checks the sign's own fallback: an unknown code gets the
    // German name, as with the captions.
    void dateChangeWritesAtOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sign");
        QTest::newRow("DE") << "DE" << QDate(2024, 3, 5) << "DE: 5.3.2024  /  EN: 3-5-2024"
                            << "Fische";
        QTest::newRow("EN") << "EN" << QDate(2024, 11, 12) << "DE: 12.11.2024  /  EN: 11-12-2024"
                            << "Scorpio";
        QTest::newRow("other code names the sign in German")
            << "XX" << QDate(2024, 7, 1) << "DE: 1.7.2024  /  EN: 7-1-2024"
            << "Krebs";
    }

    // The birthday is the exception among the fields: a changed date goes to the page at once,
    // while the others wait for Apply. That is why Esc does not take it back here but does take
    // back the edits in escapeClosesUnapplied.
    void dateChangeWritesAtOnce()
    {
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QFETCH(QString, sign);
        useLanguage(language);
        openExtras();
        // A date set by code counts as a change like a picked one; applyTransfers and the
        // typed-birthday tests rely on this too.
        inExtras<DateControl>("DateControl1")->setDate(date);
        QCOMPARE(inExtras<QLabel>("Label1")->text(), text);
        QCOMPARE(inExtras<QLabel>("lblTierkreiszeichen")->text(), sign);
        // The expected value comes from the program's own conversion, so this compares what is
        // written and when, not the text form. The form itself, "1980-5-7", is spelled out in
        // applyTransfers.
        const QString value = ContactExtras::birthdayValue(date);
        QCOMPARE(page()->contactData().form.birthday, value);
        // Closed unapplied, the picked birthday stays.
        pressKey(extras(), Qt::Key_Escape);
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.birthday, value);
    }

    // The contact has a birthday and the "no birthday" mark together. Ticked, the box turns the
    // picker off and hides the date text, while the picker keeps its date so that clearing the box
    // brings it back.
    void birthdaySwitch()
    {
        ContactData data = fullContact();
        data.noBirthday = true;
        page()->setContactData(data);
        openExtras();
        auto* box = inExtras<CustomCheckBox>("chkGeburtstag");
        auto* picker = inExtras<DateControl>("DateControl1");
        auto* text = inExtras<QLabel>("Label1");
        QVERIFY(box->isChecked());
        QVERIFY(!picker->isEnabled());
        QVERIFY(!text->isVisible());
        QCOMPARE(picker->date(), QDate(1980, 5, 7));
        // The sign is not part of what the box hides.
        QVERIFY(inExtras<QLabel>("lblTierkreiszeichen")->isVisible());

        // With the birthday in use again the date text reads as any label does.
        text->setText(QStringLiteral("anders"));
        // The date text was just overwritten with "anders". Clearing the box has to write it anew
        // from the picker's date, so finding the old date text again below proves it was rebuilt
        // and not merely shown.
        press(box);
        QVERIFY(picker->isEnabled());
        QVERIFY(text->isVisible());
        QVERIFY(text->isEnabled());
        QCOMPARE(text->text(), QStringLiteral("DE: 7.5.1980  /  EN: 5-7-1980"));
        press(box);
        QVERIFY(!picker->isEnabled());
        QVERIFY(!text->isVisible());

        // Ticked at Apply: no birthday, whatever the picker shows.
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.birthday, QString());
        // The page keeps the mark itself too, so opening again would show the box ticked.
        QVERIFY(page()->contactData().noBirthday);
    }

    // One row per place the key can go to: text fields with and without type-ahead, the note,
    // which is a multi-line editor, two lists, the picker, and the window. Several of these
    // controls handle keys of their own and could swallow Esc.
    void escapeClosesUnapplied_data()
    {
        QTest::addColumn<QString>("control"); // empty: the window itself
        for (const char* name : {"txtName", "txtWohnort", "txtLand", "txtHTTP", "txtAbteilung", "txtNotiz", "popTel",
                                 "popAdr", "DateControl1", ""})
            QTest::newRow(*name ? name : "window") << QString::fromLatin1(name);
    }

    // Two edits are made first, a text and a list entry, so there is something to lose. The phone
    // list goes from 0 to 1; if anything had been applied, the comparison with the untouched
    // contact would fail.
    void escapeClosesUnapplied()
    {
        QFETCH(QString, control);
        page()->setContactData(fullContact());
        openExtras();
        type(inExtras("txtName"), QStringLiteral("Geändert"));
        inExtras<QComboBox>("popTel")->setCurrentIndex(1);
        // Looked up as a plain QWidget because the rows name controls of different classes. Unlike
        // inExtras this gives null for an unknown name, hence the check that follows.
        QWidget* target = control.isEmpty() ? extras() : extras()->findChild<QWidget*>(control);
        QVERIFY(target);
        pressKey(target, Qt::Key_Escape);
        QTRY_VERIFY(!extras());
        // Comparing the whole contact also shows that the fax type is still 7. An Apply would have
        // turned it into 1, as openingDoesNotComplete shows.
        QCOMPARE(page()->contactData(), fullContact());
    }

    // Return neither applies nor closes.
    void returnKeepsTheWindow()
    {
        // Both keys are tried, the main Return and the Enter of the number pad, which Qt reports
        // as different keys. The open window shows that nothing closed, and the page's empty name
        // field that nothing was applied.
        openExtras();
        type(inExtras("txtName"), QStringLiteral("Neu"));
        pressKey(inExtras("txtName"), Qt::Key_Return);
        pressKey(inExtras("txtPLZ"), Qt::Key_Enter);
        QVERIFY(extras());
        QCOMPARE(pageField("txtName")->text(), QString());
    }

    // Opens the window a second time after Close: its fields must be filled from the page again
    // and not keep what was typed before.
    void closeDiscardsEdits()
    {
        page()->setContactData(fullContact());
        openExtras();
        type(inExtras("txtFirma"), QStringLiteral("Andere"));
        inExtras<QPlainTextEdit>("txtNotiz")->setPlainText(QStringLiteral("weg"));
        press(inExtras<CustomButton>("Button2"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData(), fullContact());
        openExtras();
        QCOMPARE(inExtras("txtFirma")->text(), QStringLiteral("Firma"));
        QCOMPARE(inExtras<QPlainTextEdit>("txtNotiz")->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    }

    // Apply hands every field back; the payload waits for the generate button.
    void applyTransfers()
    {
        // A mark in the payload area. If Apply generated a code, "bleibt" would be overwritten;
        // the comparison near the end of the test finds it unchanged.
        payloadArea()->setPlainText(QStringLiteral("bleibt"));
        openExtras();
        // Paired by position with the values below, as in openingShowsTheContact. City and country
        // are not typed, so they stay empty in the expected contact.
        const char* const names[] = {"txtName", "txtStrasse", "txtPLZ",   "txtTelefon",   "txtMobil", "txtEMail",
                                     "txtHTTP", "txtFirma",   "txtBeruf", "txtAbteilung", "txtFax"};
        const QStringList values{"Berg;Anna",   "Weg 5", "64521", "1",       "2", "a@example.org",
                                 "example.org", "Firma", "Chef",  "Einkauf", "3"};
        for (int i = 0; i < values.size(); ++i)
            type(inExtras(names[i]), values[i]);
        // The text mixes a plain line feed, a carriage return with line feed, and a typed
        // backslash followed by "n". The first two are both line ends and must come back alike;
        // the third must not become one.
        inExtras<QPlainTextEdit>("txtNotiz")->setPlainText(QStringLiteral("a\nb\r\nc\\n"));
        inExtras<QComboBox>("popAdr")->setCurrentIndex(1);
        inExtras<QComboBox>("popFax")->setCurrentIndex(1);
        // Needed for a birthday to be applied at all: the window opened with none, and the date it
        // then shows does not count as chosen.
        inExtras<DateControl>("DateControl1")->setDate(QDate(1980, 5, 7));
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());

        const ContactData got = page()->contactData();
        // The window has no field for the format, so Apply must leave the page's own in place.
        QCOMPARE(got.format, ContactFormat::VCard3);
        ContactForm expected;
        expected.name = QStringLiteral("Berg;Anna");
        expected.street = QStringLiteral("Weg 5");
        expected.postalCode = QStringLiteral("64521");
        expected.phone = QStringLiteral("1");
        expected.mobile = QStringLiteral("2");
        expected.email = QStringLiteral("a@example.org");
        expected.web = QStringLiteral("example.org");
        expected.organisation = QStringLiteral("Firma");
        expected.title = QStringLiteral("Chef");
        expected.department = QStringLiteral("Einkauf");
        expected.fax = QStringLiteral("3");
        expected.birthday = QStringLiteral("1980-5-7");
        // The typed "\n" is kept apart from the line ends.
        expected.note = QStringLiteral("a\\nb\\nc\\\\n");
        // Phone and e-mail type are not touched and so keep their default. As the whole form is
        // compared, a change in any member not set here would show as well.
        expected.addressType = 1;
        expected.faxType = 1;
        QCOMPARE(got.form, expected);
        QVERIFY(!got.noBirthday);
        QCOMPARE(pageField("txtName")->text(), QStringLiteral("Berg;Anna"));
        // Applied data enables the generate button as if it had been typed on the page, though
        // nothing has been generated yet.
        QVERIFY(find<CustomButton>("pbKontaktGEN")->isEnabled());
        QCOMPARE(payload(), QStringLiteral("bleibt"));

        // Opening again shows the note as it was typed.
        openExtras();
        // The way back: "\n" in the kept note becomes a line end and "\\n" the typed backslash and
        // "n". The carriage return is gone, since both kinds of line end are stored alike.
        QCOMPARE(inExtras<QPlainTextEdit>("txtNotiz")->toPlainText(), QStringLiteral("a\nb\nc\\n"));
    }

    // A birthday typed with its dots stays in the picker; the name beside it keeps its text.
    void birthdayTypedWithDots()
    {
        // The risk is the dot: if it moved the focus on, as Tab does, the rest of the date would
        // land in a neighbouring field. The name is filled beforehand so that stray characters
        // there would be noticed.
        openExtras();
        type(inExtras("txtName"), QStringLiteral("Berg;Anna"));
        auto* picker = inExtras<DateControl>("DateControl1");
        // Qt has a focus widget only in an active window. Without this wait focusWidget() could be
        // null or belong to another window when the keys are sent.
        QApplication::setActiveWindow(extras());
        QVERIFY(QTest::qWaitForWindowActive(extras()));
        picker->setFocus(Qt::TabFocusReason); // reached with Tab: the day is chosen
        // Each character goes to whichever control has the focus at that moment, asked for again
        // per key. Sent to the picker directly, the keys would reach it even after the focus had
        // moved, and the test could not fail.
        for (const QChar c : QStringLiteral("21.03.1990"))
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), picker);
        QCOMPARE(picker->date(), QDate(1990, 3, 21));
        QCOMPARE(inExtras("txtName")->text(), QStringLiteral("Berg;Anna"));
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.name, QStringLiteral("Berg;Anna"));
        QCOMPARE(page()->contactData().form.birthday, ContactExtras::birthdayValue(QDate(1990, 3, 21)));
    }

    // A click into the day, the month or the year of the birthday, then the whole date
    // typed: the picker, the contact and its code hold the date as typed.
    void birthdayClickedThenTyped_data()
    {
        // The places count characters before the caret: 1 stands inside "05", 4 inside "03" and 8
        // in the middle of "2024".
        QTest::addColumn<int>("place"); // caret place of the click in "05.03.2024"
        QTest::newRow("day") << 1;
        QTest::newRow("month") << 4;
        QTest::newRow("year") << 8;
    }

    // After a click into any section, typing a whole date has to start over at the day. For the
    // "year" row the caret stands in 2024, and "21.03.1990" must still be read as 21 March and not
    // as input for the year.
    void birthdayClickedThenTyped()
    {
        QFETCH(int, place);
        openExtras();
        type(inExtras("txtName"), QStringLiteral("Berg;Anna"));
        auto* picker = inExtras<DateControl>("DateControl1");
        // Gives the picker the text for which the caret places were counted.
        picker->setDate(QDate(2024, 3, 5));
        QApplication::setActiveWindow(extras());
        QVERIFY(QTest::qWaitForWindowActive(extras()));
        // The focus is put elsewhere first, so the click is what brings it into the picker and
        // chooses the section.
        inExtras("txtName")->setFocus();
        QVERIFY(clickIntoPicker(picker, place));
        QCOMPARE(QApplication::focusWidget(), picker);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("21.03.1990"));
        QCOMPARE(picker->text(), QStringLiteral("21.03.1990"));
        QCOMPARE(picker->date(), QDate(1990, 3, 21));
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        QCOMPARE(page()->contactData().form.birthday, ContactExtras::birthdayValue(QDate(1990, 3, 21)));
        press(find<CustomButton>("pbKontaktGEN"));
        // The code holds the date with leading zeros, 1990-03-21, unlike the contact's own
        // 1990-3-21. The line ends on both sides make this a check of the whole line.
        QVERIFY2(payload().contains(QStringLiteral("\nBDAY:1990-03-21\n")), qPrintable(payload()));
        settle();
    }

    // A birthday typed in part after a click into the day, the month or the year, then
    // "Übernehmen" clicked: the contact's code holds what the picker showed. A day that
    // does not exist is refused in a note and the picker shows its last valid date: refused
    // as it is typed, that date is applied; refused only when the button reads it, the
    // window stays open with the note.
    void birthdayPartlyTyped_data()
    {
        // The rows are the product of five typed texts and three click places, fifteen in all; the
        // outcome depends on the text alone and must be the same for each place.
        QTest::addColumn<int>("place"); // caret place of the click in "05.03.2024"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refusedAsTyped");
        QTest::addColumn<QString>("line"); // of the code; empty: the window stays open
        // Two-digit years wait for the button: "21.03.90" becomes 1990-03-21 there, while
        // "31.02.90" is refused there and the window stays open. "31.02.1990" is complete with its
        // last digit and is refused while typing, so Apply then takes the 2024-03-05 the picker
        // went back to. "21.3.199" has three digits of a year and is refused at the button.
        struct Case
        {
            const char* typed;
            bool refusedAsTyped;
            const char* line;
        };
        // The test clock says 2025.
        const Case cases[] = {
            {"21.03.90", false, "BDAY:1990-03-21"},
            {"1.3.90", false, "BDAY:1990-03-01"},
            {"21.3.199", false, ""},
            {"31.02.90", false, ""},
            {"31.02.1990", true, "BDAY:2024-03-05"},
        };
        const QList<QPair<const char*, int>> places = {{"day", 1}, {"month", 4}, {"year", 8}};
        for (const Case& c : cases) {
            for (const auto& [section, place] : places)
                QTest::addRow("%s, %s", c.typed, section)
                    << place << QString::fromLatin1(c.typed) << c.refusedAsTyped << QString::fromLatin1(c.line);
        }
    }

    // One flow for all outcomes: type, look for the note, press Apply, then either the window is
    // still open with the old date or the code holds the expected line.
    void birthdayPartlyTyped()
    {
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(bool, refusedAsTyped);
        QFETCH(QString, line);
        openExtras();
        type(inExtras("txtName"), QStringLiteral("Berg;Anna"));
        auto* picker = inExtras<DateControl>("DateControl1");
        // The last valid date, to which the picker returns after a refusal. The note names it, and
        // the rows that end in a refusal expect it.
        picker->setDate(QDate(2024, 3, 5));
        QApplication::setActiveWindow(extras());
        QVERIFY(QTest::qWaitForWindowActive(extras()));
        inExtras("txtName")->setFocus();
        QVERIFY(clickIntoPicker(picker, place));
        QCOMPARE(QApplication::focusWidget(), picker);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Asks for the note on each call, since there may be none before the first refusal. It
        // counts as shown only when it is visible and names 05.03.2024, the date the picker
        // returned to.
        const auto noteShown = [picker] {
            QLabel* note = PickerReading::note(picker);
            return note && note->isVisible() && note->text().contains(QStringLiteral("05.03.2024"));
        };
        QCOMPARE(noteShown(), refusedAsTyped);
        if (refusedAsTyped) {
            // The note lies over none of the window's controls.
            QLabel* note = PickerReading::note(picker);
            // The note, the controls and the window have different parents, so positions are
            // brought into the window's coordinates before rectangles are compared.
            const QRect shown(note->mapTo(extras(), QPoint(0, 0)), note->size());
            QVERIFY(extras()->rect().contains(shown));
            // Only direct children are taken, as parts inside a control lie within its own
            // rectangle. The note itself, hidden controls and separate windows are left out; the
            // first would overlap itself.
            for (QWidget* control : picker->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control != note && control->isVisible() && !control->isWindow())
                    QVERIFY2(!shown.intersects(QRect(control->mapTo(extras(), QPoint(0, 0)), control->size())),
                             qPrintable(control->objectName()));
            }
            saveScreenshot(*extras(), QStringLiteral("contact_birthday_note"));
        }
        press(inExtras<CustomButton>("Button1"));
        // Refused at the button: the window stays, with the old date and the note in place. The
        // test ends here, as nothing was applied and there is no code to look at; cleanup() closes
        // the window.
        if (line.isEmpty()) {
            QVERIFY(extras());
            QCOMPARE(picker->text(), QStringLiteral("05.03.2024"));
            QCOMPARE(picker->date(), QDate(2024, 3, 5));
            QVERIFY(noteShown());
            return;
        }
        QTRY_VERIFY(!extras());
        press(find<CustomButton>("pbKontaktGEN"));
        // The page writes the code only when its own button is pressed, after the window is gone.
        // What is read here is therefore the applied birthday and not the picker's text.
        QVERIFY2(payload().contains(QLatin1Char('\n') + line + QLatin1Char('\n')), qPrintable(payload()));
        settle();
    }

    // An empty window applied empties the page and turns its generate button off.
    void applyEmpty()
    {
        page()->setContactData(fullContact());
        openExtras();
        // findChildren also goes into nested controls. The parent test keeps to the window's own
        // fields, so a line edit that is part of another control is not cleared.
        for (QLineEdit* field : extras()->findChildren<QLineEdit*>()) {
            if (field->parent() == extras())
                field->clear();
        }
        inExtras<QPlainTextEdit>("txtNotiz")->clear();
        // 0 is the default of the four types, so the lists match the fresh form expected below.
        for (QComboBox* popup : extras()->findChildren<QComboBox*>())
            popup->setCurrentIndex(0);
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        // Clearing fields and lists does not touch the picker, so the birthday 1980-5-7 is applied
        // again and is the one value left. It alone is not enough to keep the generate button on,
        // as the last check shows.
        ContactForm expected;
        expected.birthday = fullContact().form.birthday;
        QCOMPARE(page()->contactData().form, expected);
        QVERIFY(!find<CustomButton>("pbKontaktGEN")->isEnabled());
    }

    // Typing into the city and the country field with the lists of a test folder.
    void typeAhead_data()
    {
        // "text" is the field after the last key and "selected" the marked rest that the next key
        // would replace. An empty "selected" means nothing was completed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys"); // \b Backspace, \x7f Delete
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("first letter only arms") << "txtWohnort"
                                                << "B"
                                                << "B"
                                                << "";
        // "Be" fits Berlin and Berlingen; the first in the list is taken. Typed "Be" plus the
        // marked "rlin" gives "Berlin".
        QTest::newRow("second letter completes") << "txtWohnort"
                                                 << "Be"
                                                 << "Berlin"
                                                 << "rlin";
        // The "r" replaces the marked "rlin", leaving "Ber", which is completed again with "lin".
        QTest::newRow("typing over the rest") << "txtWohnort"
                                              << "Ber"
                                              << "Berlin"
                                              << "lin";
        // The Backspace removes only the marked "lin". If the field completed after it, the rest
        // would return at once and could not be deleted.
        QTest::newRow("Backspace takes it back") << "txtWohnort"
                                                 << "Ber\b"
                                                 << "Ber"
                                                 << "";
        QTest::newRow("further Backspaces") << "txtWohnort"
                                            << "Ber\b\b"
                                            << "Be"
                                            << "";
        // Backspace holds completion back for itself only: after "Be", the next letter completes
        // again.
        QTest::newRow("a letter after Backspace") << "txtWohnort"
                                                  << "Ber\b\br"
                                                  << "Berlin"
                                                  << "lin";
        // Delete removes the marked rest too, but is followed by a new completion, so the field
        // ends as it began. This is the difference from Backspace.
        QTest::newRow("Delete completes again") << "txtWohnort"
                                                << "Ber\x7f"
                                                << "Berlin"
                                                << "lin";
        // Up to "Berlin" the shorter name wins because it stands first. Only the "g" rules it out,
        // and Berlingen follows with "en" marked.
        QTest::newRow("list order counts") << "txtWohnort"
                                           << "Berling"
                                           << "Berlingen"
                                           << "en";
        // After "Bad" the field shows "Bad Homburg". The blank replaces the marked " Homburg" and
        // completes nothing, so a user can go on to another second word.
        QTest::newRow("space pauses") << "txtWohnort"
                                      << "Bad "
                                      << "Bad "
                                      << "";
        QTest::newRow("next word completes") << "txtWohnort"
                                             << "Bad H"
                                             << "Bad Homburg"
                                             << "omburg";
        // A blank typed after a Backspace costs one letter: the "H" stays alone and only the "o"
        // of the next row completes.
        QTest::newRow("Backspace, space, a letter") << "txtWohnort"
                                                    << "Bad\b H"
                                                    << "Bad H"
                                                    << "";
        QTest::newRow("Backspace, space, two letters") << "txtWohnort"
                                                       << "Bad\b Ho"
                                                       << "Bad Homburg"
                                                       << "mburg";
        QTest::newRow("nothing matches") << "txtWohnort"
                                         << "Xyz"
                                         << "Xyz"
                                         << "";
        // Small letters find the name, and the list's spelling replaces the typed one. The key
        // beyond ASCII also takes the other branch of typeKeys.
        QTest::newRow("country") << "txtLand"
                                 << "dä"
                                 << "Dänemark"
                                 << "nemark";
        QTest::newRow("capital letters from the list") << "txtLand"
                                                       << "deu"
                                                       << "Deutschland"
                                                       << "tschland";
    }

    // The test lists are put in place before the window opens, the order all type-ahead tests
    // keep.
    void typeAhead()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        useTestLists();
        openExtras();
        QLineEdit* target = inExtras(field.toLatin1().constData());
        typeKeys(target, keys);
        QCOMPARE(target->text(), text);
        QCOMPARE(target->selectedText(), selected);
        // Without a selection selectionStart() is -1, so the position is compared only when
        // something is marked. The mark must be the tail: "Berlin" with "rlin" marked starts at 6
        // - 4 = 2.
        if (!selected.isEmpty())
            QCOMPARE(target->selectionStart(), int(text.size() - selected.size()));
    }

    // insert() puts the whole text in with one change, as pasting does, instead of letter by
    // letter.
    void typeAheadOfPastedText()
    {
        useTestLists();
        openExtras();
        QLineEdit* city = inExtras("txtWohnort");
        typeKeys(city, QStringLiteral("X")); // arms
        city->selectAll();
        city->insert(QStringLiteral("berlin"));
        // The pasted word is a full name from the list, so nothing is left to add and its small
        // letters stay. Berlingen would fit as well but stands behind Berlin.
        QCOMPARE(city->text(), QStringLiteral("berlin"));
        city->selectAll();
        city->insert(QStringLiteral("  ber"));
        // The leading blanks are dropped for the search and in the result: "  ber" becomes
        // "Berlin" with the mark after three letters.
        QCOMPARE(city->text(), QStringLiteral("Berlin"));
        QCOMPARE(city->selectionStart(), 3);
        QCOMPARE(city->selectedText(), QStringLiteral("lin"));
        // The marks are the window's: the country completes at its first letter now.
        typeKeys(inExtras("txtLand"), QStringLiteral("De"));
        // The "D" already completes to Dänemark, the first in the list; the "e" replaces its
        // marked rest, and "De" then fits Deutschland alone.
        QCOMPARE(inExtras("txtLand")->text(), QStringLiteral("Deutschland"));
        pressKey(city, Qt::Key_Escape);
        QTRY_VERIFY(!extras());
    }

    // What the page hands over is never completed, so a country "DE" stays "DE".
    void openingDoesNotComplete()
    {
        // The lists are needed for this test to mean anything: typed, "DE" would become
        // "Deutschland", since the search ignores case.
        useTestLists();
        page()->setContactData(fullContact());
        openExtras();
        QCOMPARE(inExtras("txtWohnort")->text(), QStringLiteral("Groß-Gerau"));
        QCOMPARE(inExtras("txtLand")->text(), QStringLiteral("DE"));
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        ContactData expected = fullContact();
        expected.form.faxType = 1; // kept as 7, shown and applied as WORK
        QCOMPARE(page()->contactData(), expected);
    }

    // The icon follows the field's text with each key and shows as soon as it is not empty; a
    // single blank is enough.
    void webIcon()
    {
        openExtras();
        QLineEdit* web = inExtras("txtHTTP");
        auto* icon = inExtras<Canvas>("canCheckURL");
        QVERIFY(!icon->isVisible());
        QTest::keyClick(web, 'w');
        QVERIFY(icon->isVisible());
        QTest::keyClick(web, Qt::Key_Backspace);
        QVERIFY(!icon->isVisible());
        QTest::keyClick(web, Qt::Key_Space);
        QVERIFY(icon->isVisible());

        type(web, QStringLiteral("www.example.org/a b"));
        QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        // An address without a scheme is opened with https in front and its blank encoded as %20.
        // Nothing is opened for real, as the test platform records the address.
        QCOMPARE(platform.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/a%20b"))});
        QVERIFY(platform.messages.isEmpty());
        // For these two schemes the click opens nothing and gives a message instead. The counts
        // below hold for the whole test: one address from the first click, two messages from the
        // refused ones.
        for (const QString& refused : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd")}) {
            type(web, refused);
            QTest::mouseClick(icon, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        }
        QCOMPARE(platform.opened.size(), 1);
        QCOMPARE(platform.messages.size(), 2);
        // The icon opens; it changes nothing in the window.
        QCOMPARE(web->text(), QStringLiteral("file:///etc/passwd"));
    }

    // The two languages differ in the contact itself and not just in its captions, down to the
    // street's spelling and the city's name.
    void exampleContact_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("mobileCue");
        QTest::addColumn<QString>("noteCaption");
        QTest::newRow("DE") << "DE"
                            << "Nachname; Vorname; zus. Vorname; Titel"
                            << "Bärengasse 12"
                            << "Köln"
                            << "Deutschland"
                            << "+49 Mobilnr."
                            << "Notiz (z. B. LinkedIn-Profil)";
        QTest::newRow("EN") << "EN"
                            << "Last name; First name; additional first name; Title"
                            << "Baerengasse 12"
                            << "Cologne"
                            << "Germany"
                            << "+49 Mobile no."
                            << "Note (e.g. LinkedIn profile)";
    }

    // Fields are filled before the button is pressed to part two cases: the name is overwritten by
    // the example, while mobile number, department and note, for which it has no value, must
    // survive.
    void exampleContact()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(QString, mobileCue);
        QFETCH(QString, noteCaption);
        useLanguage(language);
        openExtras();
        type(inExtras("txtMobil"), QStringLiteral("0170 1"));
        type(inExtras("txtAbteilung"), QStringLiteral("Einkauf"));
        type(inExtras("txtName"), QStringLiteral("wird ersetzt"));
        inExtras<QPlainTextEdit>("txtNotiz")->setPlainText(QStringLiteral("bleibt"));
        // Pressed twice with the same expectations, so a second press must neither add to the
        // values nor toggle the birthday box back.
        for (int press2 = 0; press2 < 2; ++press2) {
            press(inExtras<CustomButton>("btnKOVvorlage"));
            QCOMPARE(inExtras("txtName")->text(), name);
            QCOMPARE(inExtras("txtStrasse")->text(), street);
            QCOMPARE(inExtras("txtPLZ")->text(), QStringLiteral("50667"));
            QCOMPARE(inExtras("txtWohnort")->text(), city);
            QCOMPARE(inExtras("txtLand")->text(), country);
            QCOMPARE(inExtras("txtTelefon")->text(), QStringLiteral("+49 221 4711xxxx"));
            // Some values are compared only by their fixed beginning or end, which leaves the rest
            // of them free to differ.
            QVERIFY(inExtras("txtEMail")->text().endsWith(QStringLiteral("@kov.example")));
            QCOMPARE(inExtras("txtHTTP")->text(), QStringLiteral("https://www.kov.example"));
            QVERIFY(inExtras("txtFirma")->text().startsWith(QStringLiteral("KOV - ")));
            QCOMPARE(inExtras("txtMobil")->placeholderText(), mobileCue);
            QCOMPARE(inExtras<QLabel>("Label3")->text(), noteCaption);
            for (const char* popup : {"popAdr", "popEmail", "popTel", "popFax"})
                QCOMPARE(inExtras<QComboBox>(popup)->currentIndex(), 1);
            // The example sets "no birthday", which turns the picker off. At Apply below this
            // gives an empty birthday together with the mark.
            QVERIFY(inExtras<CustomCheckBox>("chkGeburtstag")->isChecked());
            QVERIFY(!inExtras<DateControl>("DateControl1")->isEnabled());
            QVERIFY(inExtras<Canvas>("canCheckURL")->isVisible());
            // What the example has no value for stays as typed.
            QCOMPARE(inExtras("txtMobil")->text(), QStringLiteral("0170 1"));
            QCOMPARE(inExtras("txtAbteilung")->text(), QStringLiteral("Einkauf"));
            QCOMPARE(inExtras<QPlainTextEdit>("txtNotiz")->toPlainText(), QStringLiteral("bleibt"));
        }
        saveScreenshot(*extras(), QStringLiteral("contact_example_%1").arg(language));
        // Nothing reached the page until Apply.
        QCOMPARE(pageField("txtName")->text(), QString());
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        const ContactData got = page()->contactData();
        QCOMPARE(got.form.country, country);
        // The lists' entry 1 reaches the contact as the number 1, so index and stored type are the
        // same.
        QCOMPARE(got.form.phoneType, 1);
        QVERIFY(got.noBirthday);
        QCOMPARE(got.form.birthday, QString());
    }

    // Without a language of the program the texts are German, and so is the example.
    void exampleContactWithoutLanguageIsGerman()
    {
        useLanguage(QString());
        openExtras();
        // Text is put in first so that the German example has something to replace; without a
        // press that works, "wird ersetzt" would remain.
        type(inExtras("txtName"), QStringLiteral("wird ersetzt"));
        press(inExtras<CustomButton>("btnKOVvorlage"));
        QCOMPARE(inExtras("txtName")->text(), QStringLiteral("Nachname; Vorname; zus. Vorname; Titel"));
        QCOMPARE(inExtras("txtWohnort")->text(), QStringLiteral("Köln"));
    }

    // The parts are listed in the order of the assistant's fields, but the name puts the last name
    // first: "Dr.", "Anna", "", "Berg", "jun." becomes "Berg;Anna;;Dr.;jun.". Four semicolons
    // stand even where parts are empty, so a part keeps its place; a semicolon typed within a part
    // gets a backslash so that it does not split the name.
    void nameAssistant_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("parts"); // prefix, first, additional, last, suffix
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("DE") << "DE" << QStringList{"Dr.", "Anna", "", "Berg", "jun."} << "Berg;Anna;;Dr.;jun."
                            << "vCard - Hilfe bei der Namenseingabe";
        QTest::newRow("EN, blanks kept") << "EN" << QStringList{"Prof. Dr.", "Anna", "Maria Luise", " Berg", ""}
                                         << " Berg;Anna;Maria Luise;Prof. Dr.;"
                                         << "vCard - Help with entering names";
        QTest::newRow("all empty") << "DE" << QStringList{"", "", "", "", ""} << ";;;;"
                                   << "vCard - Hilfe bei der Namenseingabe";
        QTest::newRow("a semicolon in a field")
            << "DE" << QStringList{"Dr.", "Anna", "", "von Müller; Lüdenscheidt", "jun."}
            << "von Müller\\; Lüdenscheidt;Anna;;Dr.;jun."
            << "vCard - Hilfe bei der Namenseingabe";
    }

    // Follows the name through two steps: the assistant's button writes it into the extras window,
    // and that window's own Apply passes it to the page. In between the page still holds the old
    // name.
    void nameAssistant()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, parts);
        QFETCH(QString, name);
        QFETCH(QString, title);
        useLanguage(language);
        page()->setContactData(fullContact());
        openExtras();
        press(inExtras<PictureButton>("btnMoreName"));
        frmNameHilfe* assistant = frmNameHilfe::instance();
        QVERIFY(assistant);
        QVERIFY(assistant->isVisible());
        QCOMPARE(assistant->windowModality(), Qt::ApplicationModal);
        QCOMPARE(assistant->windowTitle(), title);
        QCOMPARE(assistant->size(), QSize(716, 296));
        // Equal minimum and maximum mean the assistant has a fixed size, unlike the extras window.
        QCOMPARE(assistant->minimumSize(), assistant->maximumSize());
        const char* const fields[] = {"txtPraefix", "txtVorname", "txtVorname2", "txtNachname", "txtSuffix"};
        for (int i = 0; i < 5; ++i) {
            // The contact already has the name "Berg;Anna", yet the fields start empty: the
            // assistant builds a new name and does not take the present one apart.
            QVERIFY(at(assistant, fields[i])->text().isEmpty());
            type(at(assistant, fields[i]), parts[i]);
        }
        press(at<CustomButton>(assistant, "Button1"));
        QTRY_VERIFY(!frmNameHilfe::instance());
        QVERIFY(extras());
        QCOMPARE(inExtras("txtName")->text(), name);
        // The page learns the name only with the window's Apply.
        QCOMPARE(pageField("txtName")->text(), QStringLiteral("Berg;Anna"));
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        QCOMPARE(pageField("txtName")->text(), name);
    }

    // The format travels through the table as an int and is cast back in the test.
    void nameAssistantPartsReachTheCard_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("vCard 3") << int(ContactFormat::VCard3);
        QTest::newRow("vCard 4") << int(ContactFormat::VCard4);
    }

    // Each field of the assistant is one part of the name in the contact code: a standard
    // vCard reader gets every part back as typed, a ";" inside the last name and the suffix
    // after it included.
    void nameAssistantPartsReachTheCard()
    {
        QFETCH(int, format);
        ContactData data;
        data.format = ContactFormat(format);
        page()->setContactData(data);
        openExtras();
        press(inExtras<PictureButton>("btnMoreName"));
        frmNameHilfe* assistant = frmNameHilfe::instance();
        QVERIFY(assistant);
        type(at(assistant, "txtPraefix"), QStringLiteral("Dr."));
        type(at(assistant, "txtVorname"), QStringLiteral("Anna"));
        type(at(assistant, "txtNachname"), QStringLiteral("von Müller; Lüdenscheidt"));
        type(at(assistant, "txtSuffix"), QStringLiteral("jun."));
        press(at<CustomButton>(assistant, "Button1"));
        QTRY_VERIFY(!frmNameHilfe::instance());
        press(inExtras<CustomButton>("Button1"));
        QTRY_VERIFY(!extras());
        press(find<CustomButton>("pbKontaktGEN"));
        // The script gets the payload on standard input and needs Python with the vobject module.
        // Joining the five parts with "|" makes an empty one visible as "||" and would show a part
        // that slid into its neighbour's place.
        const QJsonObject card = python(QStringLiteral(R"PY(
import sys, json, vobject
card = vobject.readOne(sys.stdin.buffer.read().decode('utf-8'))
n = card.n.value
print(json.dumps({'n': '|'.join((n.family, n.given, n.additional, n.prefix, n.suffix)), 'fn': card.fn.value}))
)PY"),
                                        payload());
        QCOMPARE(card.value("n").toString(), QStringLiteral("von Müller; Lüdenscheidt|Anna||Dr.|jun."));
        // The display name is made of first and last name, without prefix and suffix, and its
        // semicolon reads as plain text.
        QCOMPARE(card.value("fn").toString(), QStringLiteral("Anna von Müller; Lüdenscheidt"));
    }

    void nameAssistantClosesUnapplied_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc in a field") << "field";
        QTest::newRow("Esc to the window") << "window";
        QTest::newRow("Close") << "button";
    }

    // A last name is typed first, so an assistant that applied on closing would change the
    // "Berg;Anna" in the window below. The extras window must also outlive the assistant: one Esc
    // closes one window.
    void nameAssistantClosesUnapplied()
    {
        QFETCH(QString, way);
        page()->setContactData(fullContact());
        openExtras();
        press(inExtras<PictureButton>("btnMoreName"));
        frmNameHilfe* assistant = frmNameHilfe::instance();
        QVERIFY(assistant);
        type(at(assistant, "txtNachname"), QStringLiteral("Anders"));
        if (way == QLatin1String("field"))
            pressKey(at(assistant, "txtNachname"), Qt::Key_Escape);
        else if (way == QLatin1String("window"))
            pressKey(assistant, Qt::Key_Escape);
        else
            press(at<CustomButton>(assistant, "Button2"));
        QTRY_VERIFY(!frmNameHilfe::instance());
        QVERIFY(extras());
        QCOMPARE(inExtras("txtName")->text(), QStringLiteral("Berg;Anna"));
        // Opened again it starts empty.
        press(inExtras<PictureButton>("btnMoreName"));
        // The typed "Anders" must be gone. Both windows are still open at this point and are
        // closed by cleanup().
        QVERIFY(at(frmNameHilfe::instance(), "txtNachname")->text().isEmpty());
    }

    // Keyboard order as the fields stand, not as they were made.
    void tabOrder()
    {
        // The fax field comes right after the telephone and the occupation before the department,
        // as they stand on the form. A new field has to be put into this list at its place in the
        // keyboard order.
        openExtras();
        const QStringList expected{"txtName",    "txtStrasse", "txtPLZ",       "txtWohnort", "txtLand",
                                   "txtTelefon", "txtFax",     "txtMobil",     "txtEMail",   "txtHTTP",
                                   "txtFirma",   "txtBeruf",   "txtAbteilung", "txtNotiz"};
        QCOMPARE(focusOrder(inExtras("txtName"), int(expected.size())), expected);
        press(inExtras<PictureButton>("btnMoreName"));
        const QStringList assistant{"txtPraefix", "txtVorname", "txtVorname2", "txtNachname", "txtSuffix"};
        QCOMPARE(focusOrder(at(frmNameHilfe::instance(), "txtPraefix"), int(assistant.size())), assistant);
    }

    // Narrower and lower, the right column shrinks and the buttons follow their edges.
    void resizing()
    {
        // The window shrinks from 716 x 546 to its minimum of 646 x 496, that is by 70 and by 50.
        openExtras();
        QCOMPARE(extras()->size(), QSize(716, 546));
        QCOMPARE(extras()->minimumSize(), QSize(646, 496));
        extras()->resize(646, 496);
        // Lets the pending resize reach the controls before their places are read.
        QCoreApplication::processEvents();
        // The right column now ends at 410 + 216 = 626 and the Apply button at 496 + 130 = 626,
        // both 20 from the new edge of 646. The buttons end at 454 + 22 = 476, again 20 above the
        // edge. The left column starts at 20 and runs to 306.
        QCOMPARE(ControlTable::windowGeometry(inExtras("txtFirma")), QRect(410, 97, 216, 22));
        QCOMPARE(ControlTable::windowGeometry(inExtras<CustomButton>("Button1")), QRect(496, 454, 130, 22));
        QCOMPARE(ControlTable::windowGeometry(inExtras<CustomButton>("Button2")), QRect(20, 454, 107, 22));
        QCOMPARE(ControlTable::windowGeometry(inExtras<Canvas>("canCheckURL")).topLeft(), QPoint(248, 411));
        QCOMPARE(ControlTable::windowGeometry(inExtras("txtName")), QRect(20, 97, 286, 22));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("DE") << "DE";
        QTest::newRow("EN") << "EN";
    }

    // The check runs in both languages, because their captions differ in length. The full contact
    // also brings the web icon into view for the pictures.
    void captionsFit()
    {
        QFETCH(QString, language);
        useLanguage(language);
        page()->setContactData(fullContact());
        openExtras();
        saveScreenshot(*extras(), QStringLiteral("contact_fields_%1").arg(language));
        press(inExtras<PictureButton>("btnMoreName"));
        frmNameHilfe* assistant = frmNameHilfe::instance();
        saveScreenshot(*assistant, QStringLiteral("contact_name_%1").arg(language));
        // The result is a text that names what does not fit, so the comparison with an empty one
        // prints the captions concerned when it fails.
        QCOMPARE(CaptionFit::windowMisfits(assistant), QString());
        // Closed before the extras window is measured, so each window is checked without the
        // other.
        assistant->close();
        QTRY_VERIFY(!frmNameHilfe::instance());
        QCOMPARE(CaptionFit::windowMisfits(extras()), QString());
    }

private:
    // Belongs to the test object and not to one test, so the lists still exist while an open
    // window may use them. The folder is deleted with the object.
    QTemporaryDir m_lists;

    // City and country lists of the test's own: two Berlins in a known order.
    void useTestLists()
    {
        QVERIFY(m_lists.isValid());
        // Opening for writing empties an existing file, so repeated calls leave the same lists.
        // The file is closed when `out` goes out of scope, before the next one is written. A
        // failed open returns from the lambda alone.
        const auto write = [this](const char* file, const QString& text) {
            QFile out(m_lists.filePath(QLatin1String(file)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        };
        // Lines end with carriage return and line feed, and the tests expect names without them.
        // The order is part of the data: with Berlingen before Berlin the rows of typeAhead would
        // no longer hold.
        write("de_stadt.txt", QStringLiteral("Bad Homburg\r\nBerlin\r\nBerlingen\r\nBonn\r\n"));
        write("de_laender.txt", QStringLiteral("Dänemark\r\nDeutschland\r\n"));
        // Done last, so that the folder already holds both files when it comes into use.
        Assets::setFolderForTesting(m_lists.path());
    }

    // The names of the first stops of the keyboard order from `first` on.
    static QStringList focusOrder(QWidget* first, int stops)
    {
        // The starting control is taken as it is and counts as the first stop; the conditions in
        // the loop are for those after it.
        QStringList names{first->objectName()};
        // The focus chain is a ring, so the walk ends on coming back to the start or once enough
        // names are found. A result shorter than `stops` means the ring ran out, and the
        // comparison in tabOrder then fails.
        for (QWidget* w = first->nextInFocusChain(); w != first && names.size() < stops; w = w->nextInFocusChain()) {
            // The chain also holds labels, containers and inner parts of controls. Left out are
            // those that Tab does not reach, those without a name, and Qt's own parts, whose names
            // begin with "qt_".
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
                && !w->objectName().startsWith(QLatin1String("qt_")))
                names << w->objectName();
        }
        return names;
    }

    // Keys as a user presses them; \b is Backspace and \x7f Delete.
    static void typeKeys(QLineEdit* field, const QString& keys)
    {
        // One key at a time, so the field reacts to each as it would for a user; setText would
        // skip the steps that type-ahead depends on.
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b')) {
                QTest::keyClick(field, Qt::Key_Backspace);
            } else if (c == QChar(0x7f)) {
                QTest::keyClick(field, Qt::Key_Delete);
            } else if (c.unicode() < 0x80) {
                // The char form of keyClick maps a character to a key and handles ASCII only,
                // hence the limit 0x80.
                QTest::keyClick(field, c.toLatin1());
            } else {
                // Letters such as "ä" are sent as hand-made events that carry the text and no
                // known key, which is enough for a line edit to insert them. sendEvent delivers at
                // once, so events on the stack are fine.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(field, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(field, &release);
            }
        }
    }
};

// The class is declared in this source file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
VELTRANO_TEST_MAIN(TestContactFields)
#include "tst_contact_fields.moc"
