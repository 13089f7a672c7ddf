// Every remembered setting of the main window: set as the user sets it, saved as the
// closing saves it, loaded as the next start loads it, and found back (or, while its save
// box is not ticked, not found back). The one window of the run stands for both runs: the
// controls are put back to how a new window has them between the save and the load.
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/App.h"
#include "app/Language.h"
#include "generation/QrCodeModel.h"
#include "generation/content/ContactFile.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/IbanPage.h"
#include "mainwindow/pages/KontaktPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "settings/RaziduzoSettings.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"

namespace {

// Fetched anew on each call instead of being kept in a variable: unshownPagesKeepTheirSettings
// discards the window, and a pointer kept across that would still mean the old one.
Window1* window()
{
    return Window1::instance();
}

App& app()
{
    return *App::instance();
}

// Finds the field by its object name at the moment of the call. A lookup can bring a page into
// being: unshownPagesKeepTheirSettings reads txtIBAN this way right after checking that its page
// is not made. So a check for an unmade page has to come before any lookup on that page.
QLineEdit* field(const char* name)
{
    return windowControl<QLineEdit>(name);
}

QComboBox* popup(const char* name)
{
    return windowControl<QComboBox>(name);
}

QAbstractButton* box(const char* name)
{
    return windowControl<QAbstractButton>(name);
}

QSlider* logoSlider()
{
    return windowControl<QSlider>("sliderPixelCanvas2");
}

KontaktPage* contactPage()
{
    return window()->inputPanel()->page<KontaktPage>();
}

ContactData contact()
{
    return contactPage()->contactData();
}

// Reads the whole contact, lets the caller change one part and hands the whole back. The cases are
// set one after another on the same contact, so building a fresh ContactData here would wipe out
// what the cases before it had set.
void editContact(const std::function<void(ContactData&)>& edit)
{
    ContactData data = contact();
    edit(data);
    contactPage()->setContactData(data);
}

// Spells a switch as the settings file does, with a capital letter. The App members go through
// QVariant instead and come out as "true" and "false", which is why the two kinds of switch have
// different expected texts below.
QString yesNo(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString settingsFile()
{
    return window()->mySettings->FilePath();
}

// Parses the file on disk from scratch, so a test sees what was really written and not what
// mySettings holds in memory. A file that cannot be opened or parsed gives an empty map. For a
// missing key value() gives an empty string, the same as for a blanked one, so tests that must
// tell these apart ask contains() first. If a name stood in the file twice, the last entry would
// win.
QMap<QString, QString> fileEntries()
{
    QDomDocument doc;
    QFile file(settingsFile());
    QMap<QString, QString> entries;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return entries;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        entries.insert(e.attribute("namestring"), e.attribute("valuestring"));
    return entries;
}

// A remembered setting as the user meets it: how to set it to something a new window does
// not show, and what the window shows of it.
struct Case
{
    // The name of the entry in the file and also the key of the maps that shownNow() builds. It
    // has to be unique in cases(), or two settings would share one map entry and hide each other.
    const char* key;
    const char* box;   // its group's save box; nullptr: always remembered
    const char* blank; // what the file holds while the box is not ticked
    // Run in list order together with the other cases, so it must not undo what an earlier case
    // has set.
    std::function<void()> set;
    // Gives the state as text, so that one comparison serves fields, rows, switches, colours and
    // numbers alike.
    std::function<QString()> shown;
    bool asTyped = false; // the file holds the text as the field shows it
};

// The lambdas keep the name, not the control, so a case still works after the window has been
// replaced. The name is kept as a bare pointer and therefore has to be a string literal. The
// closing true makes everyKeyComesBack compare the file with the field's text letter by letter.
Case text(const char* key, const char* saveBox, const char* name, const QString& value)
{
    return {key, saveBox, "", [name, value] { field(name)->setText(value); }, [name] { return field(name)->text(); },
            true};
}

// The setting is the index of the chosen row, shown as a decimal number, so the popup's wording
// and language play no part. The blank differs from key to key: "0" for the error correction, but
// "2" for the border and "6" for the scale, the rows that resetControls() chooses.
Case row(const char* key, const char* saveBox, const char* blank, const char* name, int value)
{
    return {key, saveBox, blank, [name, value] { popup(name)->setCurrentIndex(value); },
            [name] { return QString::number(popup(name)->currentIndex()); }};
}

// Works for the save boxes themselves, which have no box above them, and for other check boxes.
// The set only ticks, so the start state must be unticked for the change to show.
Case tick(const char* key, const char* saveBox, const char* blank, const char* name)
{
    return {key, saveBox, blank, [name] { box(name)->setChecked(true); },
            [name] { return yesNo(box(name)->isChecked()); }};
}

template <typename T>
Case appSetting(const char* key, T App::*member, T value)
{
    return {key, nullptr, nullptr, [member, value] { app().*member = value; },
            [member] { return QVariant(app().*member).toString(); }};
}

// Goes through ContactData because these entries have no field of their own among those that
// resetControls() clears. The inner lambda may capture by reference, since editContact() runs it
// before it returns. asTyped stays false, so only the value that comes back is compared, not its
// form in the file.
Case contactText(const char* key, QString ContactForm::*member, const QString& value)
{
    return {key, "chkSaveKontakte", "",
            [member, value] { editContact([&](ContactData& d) { d.form.*member = value; }); },
            [member] { return contact().form.*member; }};
}

// Sets type 1, because a new window and a blanked group both have 0.
Case contactType(const char* key, int ContactForm::*member)
{
    return {key, "chkSaveKontakte", "0", [member] { editContact([&](ContactData& d) { d.form.*member = 1; }); },
            [member] { return QString::number(contact().form.*member); }};
}

// Filled by initTestCase. The PfadLogo case reads it only when it is set, so the list itself may
// be built before the path is known.
QString logoFile;

// All 72, in the order the program reads them.
const QList<Case>& cases()
{
    // Built on the first call and shared by the tests. The three format keys describe one choice:
    // vC_ME and vC_3 both choose RadioButton2, and vC_4 sets nothing, since ticking RadioButton3
    // would take the choice away again. With all cases set they show False, True, False, where a
    // new window shows True, False, False. The two code colours are set through one call, so each
    // of their cases passes the panel's present other colour along to leave it unchanged.
    static const QList<Case> all = {
        tick("KontakteSave", nullptr, nullptr, "chkSaveKontakte"),
        tick("PPvkSave", nullptr, nullptr, "chkSavePPZahlung"),
        tick("PPspSave", nullptr, nullptr, "chkSavePPSpende"),
        tick("FGsave", nullptr, nullptr, "chkFGsave"),
        tick("IBANsave", nullptr, nullptr, "chkSaveIBAN"),
        tick("EPCsave", nullptr, nullptr, "chkSaveEPC"),
        appSetting("Bewertung", &App::Bewertung, 3.5),
        tick("TXTsave", nullptr, nullptr, "chkTXTsave"),
        text("Werbetext", nullptr, "txtText", "Frische Brötchen"),
        {"PfadLogo", nullptr, nullptr, [] { window()->logoPanel()->setLogoPath(logoFile); },
         [] { return window()->logoPanel()->logoPath(); }},
        tick("LogoCHK", nullptr, nullptr, "CheckBox2"),
        {"LogoSlider", nullptr, nullptr, [] { logoSlider()->setValue(150); },
         [] { return QString::number(logoSlider()->value()); }},

        {"vC_ME", "chkSaveKontakte", "True", [] { box("RadioButton2")->setChecked(true); },
         [] { return yesNo(box("RadioButton1")->isChecked()); }},
        {"vC_3", "chkSaveKontakte", "False", [] { box("RadioButton2")->setChecked(true); },
         [] { return yesNo(box("RadioButton2")->isChecked()); }},
        {"vC_4", "chkSaveKontakte", "False", [] {}, [] { return yesNo(box("RadioButton3")->isChecked()); }},
        text("vC_Name", "chkSaveKontakte", "txtName", "Muster;Erika"),
        text("vC_Strasse", "chkSaveKontakte", "txtStrasse", "Heidestraße 17"),
        text("vC_PLZ", "chkSaveKontakte", "txtPLZ", "51147"),
        text("vC_Wohnort", "chkSaveKontakte", "txtWohnort", "Köln"),
        text("vC_Land", "chkSaveKontakte", "txtLand", "Deutschland"),
        text("vC_Telefon", "chkSaveKontakte", "txtTelefon", "+49 221 123456"),
        text("vC_Mobil", "chkSaveKontakte", "txtMobil", "+49 171 1234567"),
        text("vC_EMail", "chkSaveKontakte", "txtEMail", "erika@example.org"),
        text("vC_URL", "chkSaveKontakte", "txtHTTP", "https://example.org/erika"),
        contactText("vC_Firma", &ContactForm::organisation, "Muster & Söhne <GmbH>"),
        contactText("vC_Beruf", &ContactForm::title, "Bäckerin"),
        contactText("vC_Abteilung", &ContactForm::department, "Backstube"),
        contactText("vC_Fax", &ContactForm::fax, "+49 221 654321"),
        contactText("vC_Geburtstag", &ContactForm::birthday, "1964-8-12"),
        {"vC_chkGeb", "chkSaveKontakte", "false", [] { editContact([](ContactData& d) { d.noBirthday = true; }); },
         [] { return yesNo(contact().noBirthday); }},
        // A pasted control character comes back as well.
        contactText("vC_Notiz", &ContactForm::note, QStringLiteral("Zeile 1\\nZeile\u0001 \"2\"")),
        contactType("vC_PopAdr", &ContactForm::addressType),
        contactType("vC_PopTel", &ContactForm::phoneType),
        contactType("vC_PopFax", &ContactForm::faxType),
        contactType("vC_PopMail", &ContactForm::emailType),

        text("PPvkArtikelnr", "chkSavePPZahlung", "txtArtikelnr", "A-4711"),
        text("PPvkArtikel", "chkSavePPZahlung", "txtPPArtikel", "Tasse"),
        text("PPvkBetrag", "chkSavePPZahlung", "txtPPBetrag", "12.50"),
        row("PPvkWaehrung", "chkSavePPZahlung", "0", "cbWaehrung", 5),
        text("PPvkMail", "chkSavePPZahlung", "txtPPEMail", "shop@example.org"),

        text("PPspBeschreibung", "chkSavePPSpende", "txtPPSpBeschreibung", "Tierheim"),
        text("PPspVerwendung", "chkSavePPSpende", "txtPPSpVerwendungszweck", "Futter"),
        row("PPspWaehrung", "chkSavePPSpende", "0", "cbWaehrung2", 17),
        text("PPspMail", "chkSavePPSpende", "txtPPEMail2", "spende@example.org"),

        row("Fehlerkorrektur", "chkFGsave", "0", "puFehlerkorrektur", 3),
        row("Rand", "chkFGsave", "2", "PopupMenu2", 5),
        row("Scale", "chkFGsave", "6", "PopupMenu1", 11),
        {"QRhg", "chkFGsave", "&h00FFFFFF",
         [] { window()->stylePanel()->setCodeColours(QColor(255, 250, 205), window()->stylePanel()->foreground()); },
         [] { return windowControl<QLabel>("lblFarbwert")->text(); }},
        {"QRvg", "chkFGsave", "&h00000000",
         [] { window()->stylePanel()->setCodeColours(window()->stylePanel()->background(), QColor(0, 0, 128)); },
         [] { return windowControl<QLabel>("lblFarbwert2")->text(); }},

        {"TXTcolor", "chkTXTsave", "&h00FF80FF", [] { window()->textLinePanel()->setTextColour(QColor(0, 128, 0)); },
         [] { return windowControl<QLabel>("lblFarbwertText")->text(); }},

        text("IBANkontoinhaber", "chkSaveIBAN", "txtKtoInhaber", "Erika Muster"),
        text("IBANverwendung", "chkSaveIBAN", "txtVerwendungszweck", "Miete März"),
        text("IBANiban", "chkSaveIBAN", "txtIBAN", "DE89370400440532013000"),
        text("IBANbic", "chkSaveIBAN", "txtBIC", "COBADEFFXXX"),
        text("IBANbetrag", "chkSaveIBAN", "txtIBANbetrag", "750,00"),
        {"IBANwaehrung", "chkSaveIBAN", "10", [] { popup("cbWaehrungIBAN")->setCurrentIndex(22); },
         [] { return QString::number(popup("cbWaehrungIBAN")->currentIndex()); }},

        text("EPCkontoinhaber", "chkSaveEPC", "txtKtoInhaberGC", "Tierheim e.V."),
        text("EPCbank", "chkSaveEPC", "txtIBANGC", "DE02120300000000202051"),
        text("EPCreferenz", "chkSaveEPC", "txtKtoReferenzGC", "RF18539007547034"),
        text("EPCverwendung", "chkSaveEPC", "txtVerwendungszweckGC", "Spende"),
        text("EPCbic", "chkSaveEPC", "txtBICGC", "BYLADEM1001"),
        text("EPCiban", "chkSaveEPC", "txtIBANbetragGC", "20,00"),
        text("EPChinweis", "chkSaveEPC", "txtHinweisGC", "Danke!"),

        appSetting("settBewertung", &App::settBewertungszufall, true),
        appSetting("settAutoUpdateCheck", &App::settAutoUpdate, false),
        appSetting("settToolTippQR", &App::settToolTippQR, false),
        appSetting("settScaleUeberschreiben", &App::settScaleUeberschreiben, false),
        appSetting("settLetztePosition", &App::settLetztePosition, true),
        appSetting("settZuletzt", &App::Zuletzt, QStringLiteral("WiFi")),
        appSetting("settNotifiFull", &App::settNotifiFull, true),
        appSetting("settSprache", &App::Sprache, QStringLiteral("EN")),
        appSetting("settCheckerQR", &App::CheckerQRuebernehmen, true),
    };
    return all;
}

// What a new window holds: every box unticked, empty fields, the first rows, the start
// colours, no logo.
void resetControls()
{
    // Loading settSprache also switches the running language, as everyKeyComesBack checks. Putting
    // back App::Sprache alone, further down, would leave the next test running in English.
    Language::apply(QStringLiteral("DE"));
    // chkWerbetextUebernehmen is no remembered setting, but while it is ticked the payload is
    // copied into txtText. It has to be off before the fields are cleared, or a later change of
    // the payload could fill txtText again.
    for (const char* name : {"chkSaveKontakte", "chkSavePPZahlung", "chkSavePPSpende", "chkFGsave", "chkSaveIBAN",
                             "chkSaveEPC", "chkTXTsave", "CheckBox2", "chkWerbetextUebernehmen"})
        box(name)->setChecked(false);
    // Has to name each field that a text() case sets. A field left out would keep its value
    // through the reset, and a load that failed to restore it would still look right.
    for (const char* name : {"txtText",
                             "txtName",
                             "txtStrasse",
                             "txtPLZ",
                             "txtWohnort",
                             "txtLand",
                             "txtTelefon",
                             "txtMobil",
                             "txtEMail",
                             "txtHTTP",
                             "txtArtikelnr",
                             "txtPPArtikel",
                             "txtPPBetrag",
                             "txtPPEMail",
                             "txtPPSpBeschreibung",
                             "txtPPSpVerwendungszweck",
                             "txtPPEMail2",
                             "txtKtoInhaber",
                             "txtVerwendungszweck",
                             "txtIBAN",
                             "txtBIC",
                             "txtIBANbetrag",
                             "txtKtoInhaberGC",
                             "txtIBANGC",
                             "txtKtoReferenzGC",
                             "txtVerwendungszweckGC",
                             "txtBICGC",
                             "txtIBANbetragGC",
                             "txtHinweisGC"})
        field(name)->clear();
    for (const char* name : {"cbWaehrung", "cbWaehrung2", "cbWaehrungIBAN", "puFehlerkorrektur"})
        popup(name)->setCurrentIndex(0);
    // These two do not start on their first row. Row 2 of the border and row 6 of the scale are
    // also what the file holds for them while chkFGsave is not ticked.
    popup("PopupMenu2")->setCurrentIndex(2);
    popup("PopupMenu1")->setCurrentIndex(6);
    // Choosing the first format is what takes the choice from the other two; the buttons of one
    // group are not unticked one by one.
    box("RadioButton1")->setChecked(true);
    // Covers what the field list above does not reach: organisation, title, department, fax,
    // birthday, note and the four types.
    contactPage()->setContactData({});
    window()->stylePanel()->setCodeColours(Qt::white, Qt::black);
    // Shown by the label as "&h00FF80FF", which is both the blank and the fallback of TXTcolor.
    window()->textLinePanel()->setTextColour(QColor(255, 128, 255));
    window()->logoPanel()->setLogoPath({});
    logoSlider()->setValue(100);

    // These members live in App and not in the window, so clearing controls does not touch them.
    // Where firstStartTakesTheDefaults names a default for one of them, the value here is the
    // same.
    App& a = app();
    a.Bewertung = 0;
    a.settBewertungszufall = false;
    a.settAutoUpdate = true;
    a.settToolTippQR = true;
    a.settScaleUeberschreiben = true;
    a.settLetztePosition = false;
    a.Zuletzt.clear();
    a.settNotifiFull = false;
    a.Sprache = QStringLiteral("DE");
    a.CheckerQRuebernehmen = false;
    // Not a remembered setting itself: while it is on, a save throws away all but two keys.
    // Cleared here too, so that a test that stops halfway cannot hand it on to the next one.
    a.settLoeschen = false;
}

// A snapshot of all settings as text. The tests take one before and one after a step and compare
// them key by key, so a setting that changed by accident is noticed as well.
QMap<QString, QString> shownNow()
{
    QMap<QString, QString> shown;
    for (const Case& c : cases())
        shown.insert(c.key, c.shown());
    return shown;
}

// The closing saves; the next start reads the file into a window as new.
void closeAndReopen()
{
    // The order carries the test. The save must come before the reset, or it would write the
    // emptied controls; the reset must come before the load, or the old values would still be
    // standing and a load that did nothing would pass.
    window()->SettingsSpeichern();
    resetControls();
    // mySettings still holds the values just saved. Reading the file again is what makes the
    // outcome depend on the file and not on that memory.
    window()->mySettings->Load();
    window()->SettingsLaden();
}

} // namespace

// The tests share one window, one App and one settings file, and Qt Test runs them in the order
// they are declared. init() puts the controls back but leaves the file as the test before wrote
// it, so a test that needs a certain file has to save or remove it first. The test that discards
// the window stands last.
class TestSettingsKeys : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Holds the logo picture for the whole run; the folder goes away together with the test
    // object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Comes before the first use of window() in this class, so that the messages to the user
        // are gathered in m_platform.messages, where the tests count them.
        Platform::setInstance(&m_platform);
        QVERIFY(m_dir.isValid());
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        logoFile = QDir::toNativeSeparators(m_dir.filePath("logo.png"));
        QVERIFY(picture.save(logoFile));
        // Keeps the timer from firing in the middle of a test. This holds for this one window
        // only; the window made after a discard needs the same again.
        window()->Timer1->stop();
        // A key added to cases() or dropped from it fails here first, before the tests that loop
        // over the list quietly check more or less than was meant.
        QCOMPARE(cases().size(), 72);
    }
    void init()
    {
        // Qt Test calls init() before each data row, not just before each test function, so every
        // row starts from the controls of a new window.
        resetControls();
        m_platform.messages.clear();
    }
    void cleanupTestCase()
    {
        resetControls();
        // Runs the event loop until no check is pending, for at most 30 seconds. Only then may the
        // platform be taken away, since m_platform ends with this object.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
        Platform::setInstance(nullptr);
    }

    void everyKeyComesBack_data()
    {
        QTest::addColumn<bool>("boxesOn");
        QTest::newRow("save boxes ticked") << true;
        QTest::newRow("save boxes not ticked") << false;
    }
    void everyKeyComesBack()
    {
        QFETCH(bool, boxesOn);
        // Taken right after init(), so this is what a new window shows and what a setting that is
        // not remembered must return to.
        const QMap<QString, QString> initial = shownNow();
        for (const Case& c : cases())
            c.set();
        // Has to follow the loop above, because the cases tick the save boxes themselves. LogoCHK
        // is not among them: it is a setting without a group and stays ticked.
        if (!boxesOn) {
            for (const char* name : {"chkSaveKontakte", "chkSavePPZahlung", "chkSavePPSpende", "chkFGsave",
                                     "chkSaveIBAN", "chkSaveEPC", "chkTXTsave"})
                box(name)->setChecked(false);
        }
        // Taken after the unticking, so the seven box keys are expected to come back as False in
        // that run.
        const QMap<QString, QString> chosen = shownNow();
        // The ending "ave" fits both spellings of the box keys, KontakteSave as well as FGsave.
        for (const Case& c : cases()) {
            // Each key is set to something a new window does not show (vCard 4 is the one
            // format left unchosen; the boxes stay as new when they are not ticked).
            if (QByteArray(c.key) != "vC_4" && (boxesOn || !QByteArray(c.key).endsWith("ave")))
                QVERIFY2(chosen[c.key] != initial[c.key], c.key);
        }

        closeAndReopen();

        const QMap<QString, QString> back = shownNow();
        for (const Case& c : cases()) {
            // A setting without a box comes back in both runs. With the boxes off, Werbetext must
            // still show "Frische Brötchen", while vC_Name must be empty again.
            const bool remembered = boxesOn || !c.box;
            QVERIFY2(back[c.key] == (remembered ? chosen[c.key] : initial[c.key]),
                     qPrintable(QStringLiteral("%1: %2").arg(c.key, back[c.key])));
        }
        // The loaded rows must reach the code itself and not just the popups. The scale is one
        // more than its row: row 11 gives 12, and the start row 6 gives 7. The level equals its
        // row.
        QCOMPARE(app().Code().style().scale, boxesOn ? 12 : 7);
        QCOMPARE(app().Code().style().level, boxesOn ? 3 : 0);
        // The payload area keeps the start text; neither the loaded Werbetext nor the loaded
        // contact may end up in it.
        QCOMPARE(window()->textPage()->payloadArea()->toPlainText(), QStringLiteral("My first QR code!"));
        // Holds in both runs, since settSprache belongs to no group.
        QCOMPARE(Language::current(), QStringLiteral("EN"));

        // A group whose box is not ticked is blanked in the file.
        const QMap<QString, QString> file = fileEntries();
        for (const Case& c : cases()) {
            QVERIFY2(file.contains(c.key), c.key);
            // IBANwaehrung shows that a blanked group is not read back: the file then holds "10",
            // yet the window was found above to show row 0.
            if (!boxesOn && c.box)
                QVERIFY2(file[c.key] == QString::fromLatin1(c.blank), c.key);
            // Files of earlier versions pair each key with its field ("EPCbank" holds the IBAN).
            if (boxesOn && c.asTyped)
                QVERIFY2(file[c.key] == chosen[c.key], c.key);
        }
        QCOMPARE(file.value("Name"), QStringLiteral("VLNR")); // not one of ours: left alone
        QVERIFY(m_platform.messages.isEmpty());
    }

    // Each key on its own: the file holds a value that neither a new window nor the user's
    // last change shows; the load must bring it to the control, and the save must write the
    // control's value back over whatever the file held.
    void eachKeyReachesItsControl_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        // The columns after the key are the text put into the settings, the text the control must
        // then show, and the text the next save must write. They differ where the file spells a
        // value in another way than the case shows it.
        const auto row = [](const char* key, const QString& stored, const QString& shown, const QString& written) {
            QTest::newRow(key) << QString::fromLatin1(key) << stored << shown << written;
        };
        const auto same = [&row](const char* key, const QString& value) { row(key, value, value, value); };
        // The test ticks these boxes first, so the stored "False" must really untick them.
        for (const char* box : {"KontakteSave", "PPvkSave", "PPspSave", "FGsave", "IBANsave", "EPCsave", "TXTsave"})
            same(box, "False");
        same("Bewertung", "4.5");
        same("Werbetext", "Heute geschlossen");
        // "Pfad" in the file means that there is no logo: the panel's path becomes empty, and the
        // save writes the word again, not an empty entry.
        row("PfadLogo", "Pfad", "", "Pfad");
        // The opposite of what the case sets, as with the types and switches below: a value equal
        // to the last change would pass even if the load did nothing.
        same("LogoCHK", "False");
        same("LogoSlider", "300");
        // The format that a new window shows comes first in the file, so each key has to
        // move the choice itself.
        same("vC_ME", "True");
        same("vC_3", "True");
        same("vC_4", "True");
        same("vC_Name", "Gabler;Hans");
        same("vC_Strasse", "Am Markt 3");
        same("vC_PLZ", "04109");
        same("vC_Wohnort", "Leipzig");
        same("vC_Land", "Sachsen");
        same("vC_Telefon", "+49 341 000000");
        same("vC_Mobil", "+49 160 0000000");
        same("vC_EMail", "hans@example.net");
        same("vC_URL", "https://example.net/hans");
        same("vC_Firma", "Gabler KG");
        same("vC_Beruf", "Drucker");
        same("vC_Abteilung", "Satz");
        same("vC_Fax", "+49 341 000001");
        same("vC_Geburtstag", "1971-2-3");
        // With its box ticked this key is written as "False" with a capital letter; only the blank
        // of an unticked group has the small "false".
        row("vC_chkGeb", "False", "False", "False");
        same("vC_Notiz", "Nur vormittags");
        for (const char* type : {"vC_PopAdr", "vC_PopTel", "vC_PopFax", "vC_PopMail"})
            same(type, "0");
        same("PPvkArtikelnr", "B-815");
        same("PPvkArtikel", "Teller");
        same("PPvkBetrag", "3.20");
        same("PPvkWaehrung", "7");
        same("PPvkMail", "laden@example.net");
        same("PPspBeschreibung", "Bücherei");
        same("PPspVerwendung", "Regale");
        same("PPspWaehrung", "2");
        same("PPspMail", "buecher@example.net");
        same("Fehlerkorrektur", "2");
        same("Rand", "8");
        same("Scale", "15");
        same("QRhg", "&h00102030");
        same("QRvg", "&h00405060");
        same("TXTcolor", "&h00708090");
        same("IBANkontoinhaber", "Hans Gabler");
        same("IBANverwendung", "Rechnung 12");
        // Stored in groups of four, as the field shows an IBAN. Without the blanks the written
        // text would differ from the stored one.
        same("IBANiban", "DE02 1203 0000 0000 2020 51");
        same("IBANbic", "BYLADEM1001");
        same("IBANbetrag", "99,90");
        same("IBANwaehrung", "3");
        same("EPCkontoinhaber", "Bücherei e.V.");
        same("EPCbank", "DE89 3704 0044 0532 0130 00");
        same("EPCreferenz", "RF71 2348 231");
        same("EPCverwendung", "Beitrag");
        same("EPCbic", "COBADEFFXXX");
        same("EPCiban", "5,00");
        same("EPChinweis", "Vielen Dank");
        // The file has "True" and "False", while the case shows the App member through QVariant in
        // small letters, hence three separate texts.
        row("settBewertung", "False", "false", "False");
        row("settAutoUpdateCheck", "True", "true", "True");
        row("settToolTippQR", "True", "true", "True");
        row("settScaleUeberschreiben", "True", "true", "True");
        row("settLetztePosition", "False", "false", "False");
        same("settZuletzt", "Termin");
        row("settNotifiFull", "False", "false", "False");
        same("settSprache", "DE");
        row("settCheckerQR", "False", "false", "False");
    }
    void eachKeyReachesItsControl()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        // Fails the row if the data names a key that cases() does not have, instead of going on
        // with the end iterator.
        const auto found = std::find_if(cases().begin(), cases().end(), [&key](const Case& c) { return key == c.key; });
        QVERIFY(found != cases().end());

        // A file of a new window with every group's box ticked, then the user's change, then
        // the key's value in the file.
        for (const char* name : {"chkSaveKontakte", "chkSavePPZahlung", "chkSavePPSpende", "chkFGsave", "chkSaveIBAN",
                                 "chkSaveEPC", "chkTXTsave"})
            box(name)->setChecked(true);
        // Gives every key a value, and each group its ticked box. With a box off, the group's keys
        // would be passed over by the load and blanked by the save.
        window()->SettingsSpeichern();
        // Moves the control after the save, so that it differs from the stored value. Take Rand:
        // the save wrote row 2, the control now stands on 5, and the stored 8 must replace it.
        found->set();
        window()->mySettings->SetValue(key, stored);

        // Without a Load() before it, this takes the values that mySettings holds, the one just
        // set included.
        window()->SettingsLaden();
        QCOMPARE(found->shown(), shown);

        // A text that no control shows. If the save left this key out, the word would still be in
        // the file and the comparison below would fail.
        window()->mySettings->SetValue(key, QStringLiteral("überschrieben"));
        window()->SettingsSpeichern();
        QCOMPARE(fileEntries().value(key), written);
    }

    void brokenValuesFallBackOnTheirOwn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Numbers outside the list are pulled to its nearest end. The scale has rows 0 to 19, so
        // 99 becomes 19 and -5 becomes 0.
        QTest::newRow("scale above the rows") << "Scale"
                                              << "99"
                                              << "19";
        QTest::newRow("scale below the rows") << "Scale"
                                              << "-5"
                                              << "0";
        // Text that is no number counts as row 0, not as the start row 6.
        QTest::newRow("scale in letters") << "Scale"
                                          << "sechs"
                                          << "0";
        QTest::newRow("level beyond H") << "Fehlerkorrektur"
                                        << "7"
                                        << "3";
        // Blanks around a number do not spoil it.
        QTest::newRow("border with blanks") << "Rand"
                                            << " 4 "
                                            << "4";
        // Row 22 is the last currency; the cases choose it for the IBAN page.
        QTest::newRow("currency beyond the list") << "PPvkWaehrung"
                                                  << "30"
                                                  << "22";
        QTest::newRow("currency negative") << "IBANwaehrung"
                                           << "-1"
                                           << "0";
        QTest::newRow("contact type beyond WORK") << "vC_PopAdr"
                                                  << "7"
                                                  << "1";
        QTest::newRow("logo beyond 1000") << "LogoSlider"
                                          << "5000"
                                          << "1000";
        QTest::newRow("logo missing") << "LogoSlider"
                                      << ""
                                      << "100";
        // Values up to 10 are not raised to a lower limit but count as no setting at all, so 10
        // gives the start value 100, while 11 is taken as it is.
        QTest::newRow("logo smallest") << "LogoSlider"
                                       << "10"
                                       << "100";
        QTest::newRow("logo just above") << "LogoSlider"
                                         << "11"
                                         << "11";
        QTest::newRow("logo in letters") << "LogoSlider"
                                         << "groß"
                                         << "100";
        // Three outcomes have to be kept apart: an unknown word gives the setting's default, here
        // true; an empty text gives false even where the default is true; and "true" in small
        // letters is understood like "True".
        QTest::newRow("switch in another word") << "settAutoUpdateCheck"
                                                << "ja"
                                                << "true";
        QTest::newRow("switch empty") << "settAutoUpdateCheck"
                                      << ""
                                      << "false";
        QTest::newRow("switch lower case") << "settNotifiFull"
                                           << "true"
                                           << "true";
        QTest::newRow("switch of the logo in another word") << "LogoCHK"
                                                            << "vielleicht"
                                                            << "False";
        QTest::newRow("rating above five") << "Bewertung"
                                           << "9"
                                           << "5";
        QTest::newRow("rating with a comma") << "Bewertung"
                                             << "2,5"
                                             << "0";
        // QString reads "nan" as a valid double, and every ordering comparison with it is false,
        // so a check of the conversion and a limit at both ends do not have to catch it. The
        // expected rating is 0.
        QTest::newRow("rating not a number") << "Bewertung"
                                             << "nan"
                                             << "0";
        // The scale of ratings goes down to -1, not to 0, so -3 ends at -1.
        QTest::newRow("rating below unrated") << "Bewertung"
                                              << "-3"
                                              << "-1";
        QTest::newRow("colour in words") << "QRhg"
                                         << "blau"
                                         << "&h00FFFFFF";
        // The first pair of digits is dropped to 00 and the three colour pairs stay, so a half
        // transparent colour comes back opaque.
        QTest::newRow("colour half transparent") << "QRvg"
                                                 << "&h80FF0000"
                                                 << "&h00FF0000";
        QTest::newRow("text colour empty") << "TXTcolor"
                                           << ""
                                           << "&h00FF80FF";
        QTest::newRow("unknown language") << "settSprache"
                                          << "FR"
                                          << "DE";
    }
    void brokenValuesFallBackOnTheirOwn()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Every box ticked and every other key with a good value: only the broken one
        // takes its fallback.
        for (const Case& c : cases())
            c.set();
        window()->SettingsSpeichern();
        const QMap<QString, QString> good = shownNow();
        // No save may follow here: it would write the control's good value back over the broken
        // one before Load() reads it.
        window()->mySettings->SetValue(key, stored);

        // Without the reset, a load that skipped the broken key would leave the good value
        // standing, and the fallback could not be told from it.
        resetControls();
        window()->mySettings->Load();
        window()->SettingsLaden();

        // The other 71 keys must still show their good values, so a broken entry may neither stop
        // the load nor pull its neighbours along.
        for (const Case& c : cases()) {
            if (c.key == key)
                QCOMPARE(c.shown(), shown);
            else
                QVERIFY2(c.shown() == good[c.key], c.key);
        }
        QVERIFY(m_platform.messages.isEmpty());
    }

    void contactFormatComesBack_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("MECARD") << "RadioButton1";
        QTest::newRow("vCard 3.0") << "RadioButton2";
        QTest::newRow("vCard 4.0") << "RadioButton3";
    }
    void contactFormatComesBack()
    {
        QFETCH(QString, chosen);
        // The format belongs to the contact group; without the tick it would come back as
        // RadioButton1 whatever was chosen.
        box("chkSaveKontakte")->setChecked(true);
        box("RadioButton3")->setChecked(true); // something else first
        box(qPrintable(chosen))->setChecked(true);
        closeAndReopen();
        // All three are checked, because the choice is spread over three keys in the file. Exactly
        // one may be ticked: for "vCard 3.0" that is False, True, False.
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
            QCOMPARE(box(name)->isChecked(), chosen == name);
    }

    void firstStartTakesTheDefaults()
    {
        // mySettings still holds the values of earlier tests. With the file gone, Load() has to
        // drop them, or they would be taken in place of the defaults.
        QFile::remove(settingsFile());
        for (const Case& c : cases())
            c.set();
        resetControls();
        window()->mySettings->Load();
        window()->SettingsLaden();

        // resetControls() left this field empty, so the text can only have come from the load.
        QCOMPARE(field("txtText")->text(), QStringLiteral("Beispieltext"));
        QCOMPARE(windowControl<QLabel>("lblPfad")->text(), QStringLiteral("Pfad"));
        QVERIFY(!box("CheckBox2")->isChecked());
        QCOMPARE(logoSlider()->value(), 100);
        QCOMPARE(app().Bewertung, 0.0);
        QVERIFY(app().settAutoUpdate);
        QVERIFY(app().settToolTippQR);
        QVERIFY(app().settScaleUeberschreiben);
        QVERIFY(!app().settLetztePosition);
        QCOMPARE(app().Sprache, QStringLiteral("DE"));
        QVERIFY(!app().CheckerQRuebernehmen);

        // Every key read is in the file now, with its default; no group was read.
        const QMap<QString, QString> file = fileEntries();
        // Keys without a box were asked for and are there. Keys with a box are missing, because
        // the boxes start unticked and their groups were passed over.
        for (const Case& c : cases())
            QVERIFY2(file.contains(c.key) == !c.box, c.key);
        // No save has run since the file was removed, so asking for a missing key must itself put
        // the default into the file.
        QCOMPARE(file.value("Werbetext"), QStringLiteral("Beispieltext"));
        QCOMPARE(file.value("settAutoUpdateCheck"), QStringLiteral("True"));
        QVERIFY(m_platform.messages.isEmpty());
    }

    void resetKeepsLanguageAndCheckerSwitch()
    {
        for (const Case& c : cases())
            c.set();
        // From here a save empties the settings except for the language and settCheckerQR.
        app().settLoeschen = true;
        window()->SettingsSpeichern();
        window()->SettingsSpeichern(); // every closing runs it; the end is the same
        // Turned off before the comparisons, and so that the load below is followed by ordinary
        // saves again.
        app().settLoeschen = false;
        QCOMPARE(fileEntries(), (QMap<QString, QString>{{"settSprache", "EN"}, {"settCheckerQR", "True"}}));
        // The memory has to be emptied along with the file, or the next save could bring the
        // dropped keys back.
        QCOMPARE(window()->mySettings->Values.size(), 2);

        resetControls();
        window()->mySettings->Load();
        window()->SettingsLaden();
        QCOMPARE(app().Sprache, QStringLiteral("EN"));
        QVERIFY(app().CheckerQRuebernehmen);
        QVERIFY(!box("chkSaveKontakte")->isChecked());
        QCOMPARE(field("txtText")->text(), QStringLiteral("Beispieltext"));
    }

    void mirroredSecretIsNotSaved_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("saved");
        // The password contains an escaped semicolon, so the field does not end there but goes on
        // to "123".
        QTest::newRow("Wi-Fi with password") << "WIFI:T:WPA;S:Heim;P:geheim\\;123;;" << false;
        // Scheme in small letters and password before the name: neither case nor order may matter.
        QTest::newRow("Wi-Fi password first") << "wifi:P:geheim;S:Heim;;" << false;
        // The P field is there but empty, so there is nothing to hold back and the text is saved.
        QTest::newRow("Wi-Fi without password") << "WIFI:T:nopass;S:Gast;P:;;" << true;
        QTest::newRow("one-time password key")
            << "otpauth://totp/Vault:erika?secret=JBFHX9CSUMMI2IFV&issuer=X" << false;
        QTest::newRow("plain text") << "Hallo Welt" << true;
        // A parameter called secret counts in an otpauth address, not in an ordinary link.
        QTest::newRow("link") << "https://example.org/?secret=1" << true;
    }
    void mirroredSecretIsNotSaved()
    {
        QFETCH(QString, payload);
        QFETCH(bool, saved);
        // Puts a known text into the file first. A payload that is held back must leave this entry
        // standing and not blank it.
        field("txtText")->setText("Vorher");
        window()->SettingsSpeichern();

        // Ticked before the payload is set, so that the change is copied into txtText.
        box("chkWerbetextUebernehmen")->setChecked(true);
        window()->textPage()->payloadArea()->setPlainText(payload);
        QCOMPARE(field("txtText")->text(), payload.trimmed());
        window()->SettingsSpeichern();
        QCOMPARE(fileEntries().value("Werbetext"), saved ? payload : QStringLiteral("Vorher"));

        // Typed by the user, not mirrored: saved as any text.
        box("chkWerbetextUebernehmen")->setChecked(false);
        // The added blank makes it a text other than the mirrored one. It must be saved even where
        // the mirrored payload was held back, and with its blank at the end.
        field("txtText")->setText(payload + " ");
        window()->SettingsSpeichern();
        QCOMPARE(fileEntries().value("Werbetext"), payload + " ");
    }

    void logNamesKeysNeverValues()
    {
        // A message handler is a plain function pointer, so the lambda cannot capture anything;
        // the list has to be static for it to be reached. That is also why it is cleared by hand.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("veltrano.settings.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (qstrcmp(context.category, "veltrano.settings") == 0)
                    lines << message;
            });
        for (const Case& c : cases())
            c.set();
        closeAndReopen();
        // Put back before the first check, since a failing QVERIFY leaves the function at once and
        // the handler would stay installed for the tests after it.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("veltrano.settings.debug=false"));

        // Proves that the log was really caught. With an empty list the loop below would pass
        // without having looked at anything.
        QVERIFY(lines.contains(QStringLiteral("Found Setting: IBANiban")));
        for (const QString& line : std::as_const(lines)) {
            // Pieces of values that the cases set: an IBAN, a name, the Werbetext and a mail
            // address.
            for (const char* secret : {"DE8937", "Muster", "Brötchen", "erika@"})
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
        }
    }

    void unwritableFileIsToldOnce()
    {
        // A folder where the file should be: no save of this run can work.
        const QString path = settingsFile();
        // remove() gives false for a missing file, so the settings file has to exist at this
        // point.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        for (const Case& c : cases())
            c.set();
        // Two saves with a read between them, all against the folder. The second save fails like
        // the first but must not add another message.
        window()->SettingsSpeichern();
        window()->mySettings->Load();
        window()->SettingsLaden();
        window()->SettingsSpeichern();
        // The folder goes before the count is checked, so that a failure there does not leave it
        // in the way of the next test.
        QVERIFY(QDir(path).removeRecursively());
        QCOMPARE(m_platform.messages.size(), 2); // cannot read, cannot write: once each
        QVERIFY(m_platform.messages.at(0).startsWith(QStringLiteral("Fehler mit den Settings.")));
        // Earlier failures must not switch saving off: once the folder is gone, the next save
        // makes the file again.
        window()->SettingsSpeichern();
        QVERIFY(QFile::exists(path));
    }

    // A page the window has not shown yet still has its settings: the save writes back
    // what the file held, and the page shows it once it is made.
    void unshownPagesKeepTheirSettings()
    {
        box("chkSaveKontakte")->setChecked(true);
        box("chkSaveIBAN")->setChecked(true);
        box("RadioButton3")->setChecked(true);
        field("txtName")->setText(QStringLiteral("Muster;Erika"));
        field("txtIBAN")->setText(QStringLiteral("DE89370400440532013000"));
        window()->SettingsSpeichern();

        // The next call of window() makes a new window with its pages still unmade, which is
        // closer to a real start than resetControls().
        Window1::discard();
        window()->Timer1->stop();
        InputPanel* input = window()->inputPanel();
        // Asked through madePage(), which gives null for an unmade page; a lookup with field() or
        // box() could make the page and spoil the test.
        QVERIFY(!input->madePage<KontaktPage>());
        QVERIFY(!input->madePage<IbanPage>());
        // Removed so that whatever the save writes must come from the settings in memory and
        // cannot be left over in the old file.
        QVERIFY(QFile::remove(settingsFile()));
        window()->SettingsSpeichern();
        // The save must not make pages just to read their controls; the one page made at the start
        // stays the only one.
        QCOMPARE(input->madePageCount(), 1);
        const QMap<QString, QString> file = fileEntries();
        QCOMPARE(file.value("KontakteSave"), QStringLiteral("True"));
        QCOMPARE(file.value("vC_Name"), QStringLiteral("Muster;Erika"));
        QCOMPARE(file.value("vC_ME"), QStringLiteral("False"));
        QCOMPARE(file.value("vC_4"), QStringLiteral("True"));
        // The IBAN was entered without blanks and was stored in the grouped form the field gave
        // it.
        QCOMPARE(file.value("IBANiban"), QStringLiteral("DE89 3704 0044 0532 0130 00"));

        // Making the contact page must fill it from the settings on the spot, with no further
        // load, and must leave the IBAN page unmade.
        input->showPage(2);
        QCOMPARE(field("txtName")->text(), QStringLiteral("Muster;Erika"));
        QVERIFY(box("RadioButton3")->isChecked());
        QVERIFY(box("chkSaveKontakte")->isChecked());
        QVERIFY(!input->madePage<IbanPage>());
        // This lookup is what brings the IBAN page into being, so it has to stand after the check
        // above.
        QCOMPARE(field("txtIBAN")->text(), QStringLiteral("DE89 3704 0044 0532 0130 00"));
        input->showPage(0);
    }
};

// The include below it is needed because a class with Q_OBJECT is declared in this .cpp and not in
// a header.
VELTRANO_TEST_MAIN(TestSettingsKeys)
#include "tst_settings_keys.moc"
