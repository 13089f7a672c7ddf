// Moving the settings between the settings store, the application object and the
// window's pages and panels. Every remembered setting is one row of kKeys below; the load and
// the save both walk that table, and each row reaches its value through the public methods
// of the page or panel that owns it.
#include "mainwindow/Window1.h"

#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "app/App.h"
#include "app/Language.h"
#include "generation/QrStyle.h"
#include "generation/content/ContactFile.h"
#include "mainwindow/pages/GiroCodePage.h"
#include "mainwindow/pages/IbanPage.h"
#include "mainwindow/pages/KontaktPage.h"
#include "mainwindow/pages/PPSpendePage.h"
#include "mainwindow/pages/PPZahlungPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"
#include "widgets/TabPanel.h"

// The store logs every step and every setting name of each load and save; switch it on with
// QT_LOGGING_RULES="veltrano.settings.debug=true".
Q_LOGGING_CATEGORY(lcSettings, "veltrano.settings", QtInfoMsg)

namespace {

// Marks a load or save of all settings, for the one-message-per-batch rule.
class SettingsBatch
{
public:
    SettingsBatch(bool& batch, bool& shown)
        : m_batch(batch)
    {
        m_batch = true;
        shown = false;
    }
    ~SettingsBatch() { m_batch = false; }

private:
    bool& m_batch;
};

// Writes of a whole load or save go to the file once, at the end, instead of once per
// key: closing the program would otherwise rewrite the file seventy times.
class DeferredSave
{
public:
    explicit DeferredSave(RaziduzoSettings& store)
        : m_store(store)
        , m_always(store.AlwaysSave)
    {
        m_store.AlwaysSave = false;
    }
    ~DeferredSave()
    {
        m_store.AlwaysSave = m_always;
        if (m_always && m_dirty)
            m_store.Save();
    }
    void changed() { m_dirty = true; }

private:
    RaziduzoSettings& m_store;
    const bool m_always;
    bool m_dirty = false;
};

enum class Kind { Boolean, Integer, Double, Colour, String };

using ReadValue = QVariant (*)(Window1&);
using WriteValue = void (*)(Window1&, const QVariant&);

// Where a remembered value lives: a read and a write through the public methods of the page
// or panel that owns it. A read gives an invalid value when there is nothing to write this
// time.
struct Access
{
    ReadValue read;
    WriteValue write;
};

// One remembered setting. A group key is loaded only while its save box is ticked; while
// the box is not ticked the save writes `blank` in its place.
struct Key
{
    const char* name;
    Kind kind;
    const char* defaultText; // what a missing key reads as (and is stored with)
    qint64 low = 0;          // range of a number; a value outside is brought inside
    qint64 high = 0;
    Access value = {};
    ReadValue box = nullptr;     // the group's save box
    const char* blank = nullptr; // saved while the box is not ticked; a colour's fallback
};

// --- where values live ---

// A member's value as the settings store takes it, and back.
template <typename T>
QVariant stored(const T& value)
{
    // Every number kept is a row of a popup or a slider's value; a popup without a chosen
    // row counts as its first.
    if constexpr (std::is_same_v<T, int>)
        return qint64(std::max(value, 0));
    else
        return QVariant::fromValue(value);
}

template <typename T>
T typed(const QVariant& value)
{
    if constexpr (std::is_same_v<T, int>)
        return int(value.toLongLong());
    else
        return value.value<T>();
}

// One address per remembered page value: the key it is kept under until its page is made.
template <typename Page, auto... Path>
constexpr char keptKey = 0;

// A member of a page's kept values (for the contact, a member of a member: `Path` is folded
// left to right), read with all of them and written back with all of them. A page not made
// yet keeps the value until it is made, and answers it from there.
template <typename Page, auto... Path>
QVariant pageValue(Window1& window)
{
    InputPanel* input = window.inputPanel();
    if (!input)
        return {};
    if (!input->madePage<Page>()) {
        if (const std::optional<QVariant> kept = input->keptValue<Page>(&keptKey<Page, Path...>))
            return *kept;
    }
    const Page* page = input->page<Page>();
    if (!page)
        return {};
    const auto values = page->remembered();
    return stored((values.*....*Path));
}

template <typename Page, auto... Path>
void setPageValue(Window1& window, const QVariant& value)
{
    InputPanel* input = window.inputPanel();
    if (!input)
        return;
    using Values = decltype(std::declval<const Page&>().remembered());
    using Member = std::remove_cvref_t<decltype((std::declval<Values&>().*....*Path))>;
    const Member typedValue = typed<Member>(value);
    input->keepForPage<Page>(&keptKey<Page, Path...>, stored(typedValue), [typedValue](Page* page) {
        auto values = page->remembered();
        (values.*....*Path) = typedValue;
        page->setRemembered(values);
    });
}

template <typename Page, auto... Path>
constexpr Access onPage = {pageValue<Page, Path...>, setPageValue<Page, Path...>};

// A value behind a panel's getter and setter.
template <typename>
struct Getter;
template <typename Owner, typename Value>
struct Getter<Value (Owner::*)() const>
{
    using Class = Owner;
    using Type = std::remove_cvref_t<Value>;
};

template <auto Get, auto Set>
QVariant panelValue(Window1& window)
{
    using Panel = typename Getter<decltype(Get)>::Class;
    const Panel* panel = window.part<Panel>();
    return panel ? stored((panel->*Get)()) : QVariant();
}

template <auto Get, auto Set>
void setPanelValue(Window1& window, const QVariant& value)
{
    using Panel = typename Getter<decltype(Get)>::Class;
    if (Panel* panel = window.part<Panel>())
        (panel->*Set)(typed<typename Getter<decltype(Get)>::Type>(value));
}

template <auto Get, auto Set>
constexpr Access onPanel = {panelValue<Get, Set>, setPanelValue<Get, Set>};

using Contact = KontaktPage::Remembered;
using Payment = PPZahlungPage::Remembered;
using Donation = PPSpendePage::Remembered;
using Transfer = IbanPage::Remembered;
using GiroCode = GiroCodePage::Remembered;

template <auto Member>
constexpr Access contact = onPage<KontaktPage, &Contact::contact, &ContactData::form, Member>;
template <auto Member>
constexpr Access payment = onPage<PPZahlungPage, Member>;
template <auto Member>
constexpr Access donation = onPage<PPSpendePage, Member>;
template <auto Member>
constexpr Access transfer = onPage<IbanPage, Member>;
template <auto Member>
constexpr Access giroCode = onPage<GiroCodePage, &GiroCode::form, Member>;

// The contact's format is one choice of three; each has a key of its own that says whether
// it is the chosen one. A False leaves the choice to the others' keys. Until the contact page
// is made, the choice is kept under one key for all three.
constexpr char kContactFormatKept = 0;

template <ContactFormat Format>
QVariant formatChosen(Window1& window)
{
    InputPanel* input = window.inputPanel();
    if (!input)
        return {};
    if (!input->madePage<KontaktPage>()) {
        if (const std::optional<QVariant> kept = input->keptValue<KontaktPage>(&kContactFormatKept))
            return QVariant(kept->toInt() == int(Format));
    }
    const KontaktPage* page = input->page<KontaktPage>();
    return page ? QVariant(page->remembered().contact.format == Format) : QVariant();
}

template <ContactFormat Format>
void chooseFormat(Window1& window, const QVariant& value)
{
    InputPanel* input = window.inputPanel();
    if (!input || !value.toBool())
        return;
    input->keepForPage<KontaktPage>(&kContactFormatKept, int(Format), [](KontaktPage* page) {
        Contact values = page->remembered();
        values.contact.format = Format;
        page->setRemembered(values);
    });
}

template <ContactFormat Format>
constexpr Access contactFormat = {formatChosen<Format>, chooseFormat<Format>};

App& app()
{
    return *App::instance();
}

template <auto Member>
QVariant appValue(Window1&)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(app().*Member)>, qint64>)
        return qint64(app().*Member);
    else
        return app().*Member;
}

template <auto Member>
void setAppValue(Window1&, const QVariant& value)
{
    using Type = std::remove_cvref_t<decltype(app().*Member)>;
    app().*Member = value.value<Type>();
}

template <auto Member>
constexpr Access onApp = {appValue<Member>, setAppValue<Member>};

// Wi-Fi access and a one-time-password key: a payload that hands over a secret.
bool carriesSecret(const QString& payload)
{
    const QString text = payload.trimmed();
    if (text.startsWith(QLatin1String("WIFI:"), Qt::CaseInsensitive)) {
        // Fields are "X:value;" with "\;" inside a value; the password field is P.
        qsizetype start = 5;
        for (qsizetype i = start; i <= text.size(); ++i) {
            if (i < text.size() && text.at(i) == QLatin1Char('\\')) {
                ++i;
                continue;
            }
            if (i == text.size() || text.at(i) == QLatin1Char(';')) {
                const QStringView field = QStringView(text).mid(start, i - start);
                if (field.startsWith(QLatin1String("P:"), Qt::CaseInsensitive) && field.size() > 2)
                    return true;
                start = i + 1;
            }
        }
        return false;
    }
    const QUrl url(text);
    if (url.scheme().compare(QLatin1String("otpauth"), Qt::CaseInsensitive) == 0) {
        const QUrlQuery query(url);
        for (const auto& [name, value] : query.queryItems())
            if (name.compare(QLatin1String("secret"), Qt::CaseInsensitive) == 0 && !value.isEmpty())
                return true;
    }
    return false;
}

// The text line. A line that only mirrors a payload holding a password or a key is not
// written to the file: the earlier line stays there.
QVariant textLine(Window1& window)
{
    const QString line = window.textLinePanel()->lineText();
    const TextPage* page = window.textPage();
    if (page && page->takesOverPayload()) {
        const QString payload = page->payloadArea()->toPlainText();
        if (line == payload.trimmed() && carriesSecret(payload))
            return {};
    }
    return line;
}

// "Pfad" is what the path caption shows while no file is chosen.
const QString kNoLogoFile = QStringLiteral("Pfad");

QVariant logoPath(Window1& window)
{
    const QString path = window.logoPanel()->logoPath();
    return path.isEmpty() ? kNoLogoFile : path;
}

void setLogoPath(Window1& window, const QVariant& value)
{
    const QString path = value.toString();
    // Empty text keeps the caption as it is.
    if (path.isEmpty())
        return;
    window.logoPanel()->setLogoPath(path.compare(kNoLogoFile, Qt::CaseInsensitive) == 0 ? QString() : path);
}

// The logo square's side. The smallest side is no size anyone keeps: it is what a missing
// or broken value comes to, so it starts at the usual 100.
void setLogoSide(Window1& window, const QVariant& value)
{
    LogoPanel* logo = window.logoPanel();
    logo->setLogoSide(int(value.toLongLong()));
    if (logo->logoSide() == LogoPanel::SmallestSide)
        logo->setLogoSide(100);
}

QVariant background(Window1& window)
{
    return window.stylePanel()->background();
}

QVariant foreground(Window1& window)
{
    return window.stylePanel()->foreground();
}

// Each colour on its own: caption, swatch and the code follow at once.
void setBackground(Window1& window, const QVariant& value)
{
    StylePanel* style = window.stylePanel();
    style->setCodeColours(value.value<QColor>(), style->foreground());
}

void setForeground(Window1& window, const QVariant& value)
{
    StylePanel* style = window.stylePanel();
    style->setCodeColours(style->background(), value.value<QColor>());
}

// The language, then the window as at its opening: first tab, first page, the sample text
// of that language in the payload and the caret after it.
void setLanguage(Window1& window, const QVariant& value)
{
    const QString code = value.toString();
    app().Sprache = code;
    if (!Language::apply(code))
        app().Sprache = Language::current();
    const bool english = app().Sprache == QLatin1String("EN");
    window.textPage()->setPayload(english ? QStringLiteral("My first QR code!")
                                          : QStringLiteral("Mein erster QR-Code!"));

    window.TabPanel1->setSelectedPanelIndex(0);
    window.inputPanel()->showPage(0);
    window.textPage()->focusAtEnd();
}

// The save boxes of the groups.
constexpr Access kContacts = onPage<KontaktPage, &Contact::save>;
constexpr Access kPayment = onPage<PPZahlungPage, &Payment::save>;
constexpr Access kDonation = onPage<PPSpendePage, &Donation::save>;
constexpr Access kStyle = onPanel<&StylePanel::savesStyle, &StylePanel::setSavesStyle>;
constexpr Access kTextColour = onPanel<&TextLinePanel::savesTextColour, &TextLinePanel::setSavesTextColour>;
constexpr Access kTransfer = onPage<IbanPage, &Transfer::save>;
constexpr Access kGiroCode = onPage<GiroCodePage, &GiroCode::save>;

// Rows of a currency popup (EUR ... USD) and of a contact type popup (HOME, WORK).
constexpr qint64 kLastCurrency = 22;
constexpr qint64 kLastType = 1;

using K = Kind;

// Every setting, in the order of loading. The save writes the same order, except that a
// requested reset of the file comes right before the language.
// clang-format off
const Key kKeys[] = {
    {"KontakteSave", K::Boolean, "", 0, 0, kContacts},
    {"PPvkSave", K::Boolean, "", 0, 0, kPayment},
    {"PPspSave", K::Boolean, "", 0, 0, kDonation},
    {"FGsave", K::Boolean, "", 0, 0, kStyle},
    {"IBANsave", K::Boolean, "", 0, 0, kTransfer},
    {"EPCsave", K::Boolean, "", 0, 0, kGiroCode},
    // Stars, -1 while not rated.
    {"Bewertung", K::Double, "", -1, 5, onApp<&App::Bewertung>},
    {"TXTsave", K::Boolean, "", 0, 0, kTextColour},
    {"Werbetext", K::String, "Beispieltext", 0, 0,
     {textLine, setPanelValue<&TextLinePanel::lineText, &TextLinePanel::setLineText>}},
    // The path before the switch, so that switching on finds the file; the size after it.
    {"PfadLogo", K::String, "", 0, 0, {logoPath, setLogoPath}},
    {"LogoCHK", K::Boolean, "", 0, 0, onPanel<&LogoPanel::showsLogo, &LogoPanel::setShowsLogo>},
    {"LogoSlider", K::Integer, "", LogoPanel::SmallestSide, LogoPanel::LargestSide,
     {panelValue<&LogoPanel::logoSide, &LogoPanel::setLogoSide>, setLogoSide}},

    {"vC_ME", K::Boolean, "", 0, 0, contactFormat<ContactFormat::MeCard>, kContacts.read, "True"},
    {"vC_3", K::Boolean, "", 0, 0, contactFormat<ContactFormat::VCard3>, kContacts.read, "False"},
    {"vC_4", K::Boolean, "", 0, 0, contactFormat<ContactFormat::VCard4>, kContacts.read, "False"},
    {"vC_Name", K::String, "", 0, 0, contact<&ContactForm::name>, kContacts.read, ""},
    {"vC_Strasse", K::String, "", 0, 0, contact<&ContactForm::street>, kContacts.read, ""},
    {"vC_PLZ", K::String, "", 0, 0, contact<&ContactForm::postalCode>, kContacts.read, ""},
    {"vC_Wohnort", K::String, "", 0, 0, contact<&ContactForm::city>, kContacts.read, ""},
    {"vC_Land", K::String, "", 0, 0, contact<&ContactForm::country>, kContacts.read, ""},
    {"vC_Telefon", K::String, "", 0, 0, contact<&ContactForm::phone>, kContacts.read, ""},
    {"vC_Mobil", K::String, "", 0, 0, contact<&ContactForm::mobile>, kContacts.read, ""},
    {"vC_EMail", K::String, "", 0, 0, contact<&ContactForm::email>, kContacts.read, ""},
    {"vC_URL", K::String, "", 0, 0, contact<&ContactForm::web>, kContacts.read, ""},
    {"vC_Firma", K::String, "", 0, 0, contact<&ContactForm::organisation>, kContacts.read, ""},
    {"vC_Beruf", K::String, "", 0, 0, contact<&ContactForm::title>, kContacts.read, ""},
    {"vC_Abteilung", K::String, "", 0, 0, contact<&ContactForm::department>, kContacts.read, ""},
    {"vC_Fax", K::String, "", 0, 0, contact<&ContactForm::fax>, kContacts.read, ""},
    {"vC_Geburtstag", K::String, "", 0, 0, contact<&ContactForm::birthday>, kContacts.read, ""},
    {"vC_chkGeb", K::Boolean, "", 0, 0, onPage<KontaktPage, &Contact::contact, &ContactData::noBirthday>,
     kContacts.read, "false"},
    {"vC_Notiz", K::String, "", 0, 0, contact<&ContactForm::note>, kContacts.read, ""},
    {"vC_PopAdr", K::Integer, "", 0, kLastType, contact<&ContactForm::addressType>, kContacts.read, "0"},
    {"vC_PopTel", K::Integer, "", 0, kLastType, contact<&ContactForm::phoneType>, kContacts.read, "0"},
    {"vC_PopFax", K::Integer, "", 0, kLastType, contact<&ContactForm::faxType>, kContacts.read, "0"},
    {"vC_PopMail", K::Integer, "", 0, kLastType, contact<&ContactForm::emailType>, kContacts.read, "0"},

    {"PPvkArtikelnr", K::String, "", 0, 0, payment<&Payment::articleNumber>, kPayment.read, ""},
    {"PPvkArtikel", K::String, "", 0, 0, payment<&Payment::article>, kPayment.read, ""},
    {"PPvkBetrag", K::String, "", 0, 0, payment<&Payment::amount>, kPayment.read, ""},
    {"PPvkWaehrung", K::Integer, "", 0, kLastCurrency, payment<&Payment::currency>, kPayment.read, "0"},
    {"PPvkMail", K::String, "", 0, 0, payment<&Payment::email>, kPayment.read, ""},

    {"PPspBeschreibung", K::String, "", 0, 0, donation<&Donation::description>, kDonation.read, ""},
    {"PPspVerwendung", K::String, "", 0, 0, donation<&Donation::purpose>, kDonation.read, ""},
    {"PPspWaehrung", K::Integer, "", 0, kLastCurrency, donation<&Donation::currency>, kDonation.read, "0"},
    {"PPspMail", K::String, "", 0, 0, donation<&Donation::email>, kDonation.read, ""},

    {"Fehlerkorrektur", K::Integer, "", 0, QrStyle::HighestLevel, onPanel<&StylePanel::levelRow, &StylePanel::chooseLevelRow>,
     kStyle.read, "0"},
    {"Rand", K::Integer, "", 0, QrStyle::LargestBorder, onPanel<&StylePanel::borderRow, &StylePanel::chooseBorderRow>, kStyle.read, "2"},
    {"Scale", K::Integer, "", 0, QrStyle::LargestScale - QrStyle::SmallestScale, onPanel<&StylePanel::scaleRow, &StylePanel::chooseScaleRow>, kStyle.read, "6"},
    {"QRhg", K::Colour, "", 0, 0, {background, setBackground}, kStyle.read, "&h00FFFFFF"},
    {"QRvg", K::Colour, "", 0, 0, {foreground, setForeground}, kStyle.read, "&h00000000"},

    {"TXTcolor", K::Colour, "", 0, 0, onPanel<&TextLinePanel::textColour, &TextLinePanel::setTextColour>,
     kTextColour.read, "&h00FF80FF"},

    {"IBANkontoinhaber", K::String, "", 0, 0, transfer<&Transfer::holder>, kTransfer.read, ""},
    {"IBANverwendung", K::String, "", 0, 0, transfer<&Transfer::purpose>, kTransfer.read, ""},
    {"IBANiban", K::String, "", 0, 0, transfer<&Transfer::iban>, kTransfer.read, ""},
    {"IBANbic", K::String, "", 0, 0, transfer<&Transfer::bic>, kTransfer.read, ""},
    {"IBANbetrag", K::String, "", 0, 0, transfer<&Transfer::amount>, kTransfer.read, ""},
    {"IBANwaehrung", K::Integer, "", 0, kLastCurrency, transfer<&Transfer::currency>, kTransfer.read, "10"},

    // The GiroCode keys do not say what they hold: "EPCbank" is the IBAN and "EPCiban" the
    // amount, as files written so far have them.
    {"EPCkontoinhaber", K::String, "", 0, 0, giroCode<&EpcForm::holder>, kGiroCode.read, ""},
    {"EPCbank", K::String, "", 0, 0, giroCode<&EpcForm::iban>, kGiroCode.read, ""},
    {"EPCreferenz", K::String, "", 0, 0, giroCode<&EpcForm::reference>, kGiroCode.read, ""},
    {"EPCverwendung", K::String, "", 0, 0, giroCode<&EpcForm::remittance>, kGiroCode.read, ""},
    {"EPCbic", K::String, "", 0, 0, giroCode<&EpcForm::bic>, kGiroCode.read, ""},
    {"EPCiban", K::String, "", 0, 0, giroCode<&EpcForm::amount>, kGiroCode.read, ""},
    {"EPChinweis", K::String, "", 0, 0, giroCode<&EpcForm::notice>, kGiroCode.read, ""},

    {"settBewertung", K::Boolean, "False", 0, 0, onApp<&App::settBewertungszufall>},
    {"settAutoUpdateCheck", K::Boolean, "True", 0, 0, onApp<&App::settAutoUpdate>},
    {"settToolTippQR", K::Boolean, "True", 0, 0, onApp<&App::settToolTippQR>},
    {"settScaleUeberschreiben", K::Boolean, "True", 0, 0, onApp<&App::settScaleUeberschreiben>},
    {"settLetztePosition", K::Boolean, "False", 0, 0, onApp<&App::settLetztePosition>},
    {"settZuletzt", K::String, "", 0, 0, onApp<&App::Zuletzt>},
    {"settNotifiFull", K::Boolean, "False", 0, 0, onApp<&App::settNotifiFull>},
    {"settSprache", K::String, "DE", 0, 0, {appValue<&App::Sprache>, setLanguage}},
    {"settCheckerQR", K::Boolean, "False", 0, 0, onApp<&App::CheckerQRuebernehmen>},
};
// clang-format on

static_assert(std::size(kKeys) == 72);

const char* const kLanguageKey = "settSprache";
const char* const kResetBefore = kLanguageKey;

// --- value forms ---

std::optional<QVariant> parsed(Kind kind, const QVariant& stored)
{
    const QString text = stored.toString().trimmed();
    switch (kind) {
    case Kind::Boolean:
        if (stored.typeId() == QMetaType::Bool)
            return stored.toBool();
        if (text.isEmpty() || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        return std::nullopt;
    case Kind::Integer: {
        if (text.isEmpty())
            return qint64(0);
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    case Kind::Double: {
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
    }
    case Kind::Colour: {
        QColor colour = RaziduzoSettings::ColorValue(stored);
        if (!colour.isValid())
            return std::nullopt;
        // The code and its text line are drawn opaque.
        colour.setAlpha(255);
        return colour;
    }
    case Kind::String:
        return stored.toString();
    }
    return std::nullopt;
}

// The value a key's stored text stands for: text that is not of the key's kind counts as
// the key's default, and a number outside its range as the nearest end of the range. One
// broken value never costs the others.
QVariant loaded(const Key& key, const QVariant& stored)
{
    std::optional<QVariant> value = parsed(key.kind, stored);
    if (!value && key.kind == Kind::Colour)
        value = parsed(Kind::Colour, QString::fromLatin1(key.blank ? key.blank : "&h00000000"));
    if (!value)
        value = parsed(key.kind, QString::fromLatin1(key.defaultText));
    if (key.kind == Kind::Integer)
        return std::clamp(value->toLongLong(), key.low, key.high);
    if (key.kind == Kind::Double)
        return std::clamp(value->toDouble(), double(key.low), double(key.high));
    return *value;
}

} // namespace

void Window1::SettingsStoreCreate()
{
    // The store's first load ran before anyone listened; this one reports to the window
    // (a broken file found by the first one included). A window opened anew binds it anew.
    if (!mySettings)
        return;
    // The boxes of this load speak the language the file chose: the first load read it (up
    // to a fault after it), and it applies before this load words what it finds.
    if (const QString language = mySettings->Values.value(QString::fromLatin1(kLanguageKey)).toString();
        !language.isEmpty())
        Language::apply(language);
    disconnect(mySettings, nullptr, this, nullptr);
    connect(mySettings, &RaziduzoSettings::Error, this, [this](RaziduzoSettings*, const QString& message) {
        if (m_settingsBatch && m_settingsErrorShown)
            return;
        m_settingsErrorShown = m_settingsBatch;
        Platform::instance().messageBox(this, QString(),
                                        QStringLiteral("Fehler mit den Settings.") + kNativeEol + kNativeEol + message,
                                        Platform::Icon::Warning);
    });
    connect(mySettings, &RaziduzoSettings::Log, this,
            [](RaziduzoSettings*, const QString& message) { qCDebug(lcSettings).noquote() << message; });
    mySettings->AlwaysSave = true;
    mySettings->Load();
    (*mySettings)[QStringLiteral("Name")] = QStringLiteral("VLNR");
}

void Window1::SettingsLaden()
{
    if (!mySettings)
        return;
    const SettingsBatch batch(m_settingsBatch, m_settingsErrorShown);
    RaziduzoSettings& store = *mySettings;
    DeferredSave save(store);

    for (const Key& key : kKeys) {
        // The box's key comes first, so its group follows the box as just loaded.
        if (key.box && key.blank && !key.box(*this).toBool())
            continue;
        const QString name = QString::fromLatin1(key.name);
        if (!store.Values.contains(name))
            save.changed(); // a missing key is stored with its default
        key.value.write(*this, loaded(key, store.GetValue(name, QString::fromLatin1(key.defaultText))));
    }
}

void Window1::SettingsSpeichern()
{
    if (!mySettings)
        return;
    const SettingsBatch batch(m_settingsBatch, m_settingsErrorShown);
    RaziduzoSettings& store = *mySettings;
    const bool reset = App::instance()->settLoeschen;
    {
        DeferredSave save(store);
        for (const Key& key : kKeys) {
            // A reset keeps only the language and the checker switch: the file goes, and the
            // writes after it create it again with just these entries.
            if (reset && qstrcmp(key.name, kResetBefore) == 0) {
                save.changed();
                if (!store.Erase(true))
                    return;
            }
            const QString name = QString::fromLatin1(key.name);
            if (key.box && key.blank && !key.box(*this).toBool()) {
                store.SetValue(name, QString::fromLatin1(key.blank));
            } else {
                const QVariant value = key.value.read(*this);
                if (!value.isValid())
                    continue;
                store.SetValue(name, value);
            }
            save.changed();
        }
    }
}
