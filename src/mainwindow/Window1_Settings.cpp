// Moving the settings between the settings store, the application object and the
// window's controls. Every remembered setting is one row of kKeys below; the load and the
// save both walk that table.
#include "mainwindow/Window1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "app/App.h"
#include "app/Language.h"
#include "generation/content/ContactFile.h"
#include "mainwindow/pages/KontaktPage.h"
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
        : m_store(store), m_always(store.AlwaysSave)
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

// One remembered setting. Its value lives either in a control of the main window (found by
// its object name) or behind a read/write pair. A group key is loaded only while its save
// box is ticked; while the box is not ticked the save writes `blank` in its place.
struct Key
{
    const char* name;
    Kind kind;
    const char* defaultText; // what a missing key reads as (and is stored with)
    qint64 low = 0;          // range of a number; a value outside is brought inside
    qint64 high = 0;
    const char* control = nullptr;
    ReadValue read = nullptr;  // an invalid value: nothing to write this time
    WriteValue write = nullptr;
    const char* box = nullptr;   // object name of the group's save box
    const char* blank = nullptr; // saved while the box is not ticked; a colour's fallback
};

// --- where values live ---

// The window's own control of that object name (a dialog open over the window may have
// controls of the same names).
QWidget* control(Window1& window, const char* name)
{
    const QList<QWidget*> found = window.findChildren<QWidget*>(QLatin1String(name));
    for (QWidget* widget : found) {
        if (widget->window() == &window)
            return widget;
    }
    return nullptr;
}

QVariant controlValue(QWidget* widget)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* popup = qobject_cast<QComboBox*>(widget))
        return qint64(std::max(popup->currentIndex(), 0));
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return qint64(slider->value());
    if (auto* box = qobject_cast<QAbstractButton*>(widget))
        return box->isChecked();
    return {};
}

// Changing a control runs its change handler, as a change by the user would.
void setControlValue(QWidget* widget, const QVariant& value)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->setText(value.toString());
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        if (popup->count() > 0)
            popup->setCurrentIndex(int(std::clamp<qint64>(value.toLongLong(), 0, popup->count() - 1)));
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        slider->setValue(int(value.toLongLong()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A radio button is chosen by its own key; a False leaves the choice to its siblings.
        if (button->autoExclusive() && !value.toBool())
            return;
        button->setChecked(value.toBool());
    }
}

bool boxTicked(Window1& window, const char* box)
{
    auto* button = qobject_cast<QAbstractButton*>(control(window, box));
    return button && button->isChecked();
}

App& app()
{
    return *App::instance();
}

KontaktPage* contactPage(Window1& window)
{
    return window.findChild<KontaktPage*>();
}

// One extra of the contact page, read and written through the page's whole contact.
template <auto Member>
QVariant contactExtra(Window1& window)
{
    const KontaktPage* page = contactPage(window);
    if (!page)
        return {};
    const ContactData data = page->contactData();
    if constexpr (std::is_same_v<decltype(data.form.*Member), const int&>)
        return qint64(data.form.*Member);
    else
        return data.form.*Member;
}

template <auto Member>
void setContactExtra(Window1& window, const QVariant& value)
{
    KontaktPage* page = contactPage(window);
    if (!page)
        return;
    ContactData data = page->contactData();
    if constexpr (std::is_same_v<decltype(data.form.*Member), int&>)
        data.form.*Member = int(value.toLongLong());
    else
        data.form.*Member = value.toString();
    page->setContactData(data);
}

QVariant noBirthday(Window1& window)
{
    const KontaktPage* page = contactPage(window);
    return page ? QVariant(page->contactData().noBirthday) : QVariant();
}

void setNoBirthday(Window1& window, const QVariant& value)
{
    if (KontaktPage* page = contactPage(window)) {
        ContactData data = page->contactData();
        data.noBirthday = value.toBool();
        page->setContactData(data);
    }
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
    auto* field = qobject_cast<QLineEdit*>(control(window, "txtText"));
    if (!field)
        return {};
    const TextPage* page = window.textPage();
    if (page && page->takesOverPayload()) {
        const QString payload = page->payloadArea()->toPlainText();
        if (field->text() == payload.trimmed() && carriesSecret(payload))
            return {};
    }
    return field->text();
}

void setTextLine(Window1& window, const QVariant& value)
{
    setControlValue(control(window, "txtText"), value);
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
    auto* slider = qobject_cast<QSlider*>(control(window, "sliderPixelCanvas2"));
    if (!slider)
        return;
    slider->setValue(int(value.toLongLong()));
    if (slider->value() == 10)
        slider->setValue(100);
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

QVariant textColour(Window1& window)
{
    return window.textLinePanel()->textColour();
}

void setTextColour(Window1& window, const QVariant& value)
{
    window.textLinePanel()->setTextColour(value.value<QColor>());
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
    QPlainTextEdit* payload = window.textPage()->payloadArea();
    payload->setPlainText(english ? QStringLiteral("My first QR code!") : QStringLiteral("Mein erster QR-Code!"));

    window.TabPanel1->setSelectedPanelIndex(0);
    window.inputPanel()->showPage(0);
    payload->setFocus();
    QTextCursor caret = payload->textCursor();
    caret.movePosition(QTextCursor::End);
    payload->setTextCursor(caret);
}

constexpr const char* kContacts = "chkSaveKontakte";
constexpr const char* kPayment = "chkSavePPZahlung";
constexpr const char* kDonation = "chkSavePPSpende";
constexpr const char* kStyle = "chkFGsave";
constexpr const char* kTextColour = "chkTXTsave";
constexpr const char* kTransfer = "chkSaveIBAN";
constexpr const char* kGiroCode = "chkSaveEPC";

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
    {"Bewertung", K::Double, "", -1, 5, nullptr, appValue<&App::Bewertung>, setAppValue<&App::Bewertung>},
    {"TXTsave", K::Boolean, "", 0, 0, kTextColour},
    {"Werbetext", K::String, "Beispieltext", 0, 0, nullptr, textLine, setTextLine},
    // The path before the switch, so that switching on finds the file; the size after it.
    {"PfadLogo", K::String, "", 0, 0, nullptr, logoPath, setLogoPath},
    {"LogoCHK", K::Boolean, "", 0, 0, "CheckBox2"},
    {"LogoSlider", K::Integer, "", 10, 1000, "sliderPixelCanvas2", nullptr, setLogoSide},

    {"vC_ME", K::Boolean, "", 0, 0, "RadioButton1", nullptr, nullptr, kContacts, "True"},
    {"vC_3", K::Boolean, "", 0, 0, "RadioButton2", nullptr, nullptr, kContacts, "False"},
    {"vC_4", K::Boolean, "", 0, 0, "RadioButton3", nullptr, nullptr, kContacts, "False"},
    {"vC_Name", K::String, "", 0, 0, "txtName", nullptr, nullptr, kContacts, ""},
    {"vC_Strasse", K::String, "", 0, 0, "txtStrasse", nullptr, nullptr, kContacts, ""},
    {"vC_PLZ", K::String, "", 0, 0, "txtPLZ", nullptr, nullptr, kContacts, ""},
    {"vC_Wohnort", K::String, "", 0, 0, "txtWohnort", nullptr, nullptr, kContacts, ""},
    {"vC_Land", K::String, "", 0, 0, "txtLand", nullptr, nullptr, kContacts, ""},
    {"vC_Telefon", K::String, "", 0, 0, "txtTelefon", nullptr, nullptr, kContacts, ""},
    {"vC_Mobil", K::String, "", 0, 0, "txtMobil", nullptr, nullptr, kContacts, ""},
    {"vC_EMail", K::String, "", 0, 0, "txtEMail", nullptr, nullptr, kContacts, ""},
    {"vC_URL", K::String, "", 0, 0, "txtHTTP", nullptr, nullptr, kContacts, ""},
    {"vC_Firma", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::organisation>,
     setContactExtra<&ContactForm::organisation>, kContacts, ""},
    {"vC_Beruf", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::title>,
     setContactExtra<&ContactForm::title>, kContacts, ""},
    {"vC_Abteilung", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::department>,
     setContactExtra<&ContactForm::department>, kContacts, ""},
    {"vC_Fax", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::fax>,
     setContactExtra<&ContactForm::fax>, kContacts, ""},
    {"vC_Geburtstag", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::birthday>,
     setContactExtra<&ContactForm::birthday>, kContacts, ""},
    {"vC_chkGeb", K::Boolean, "", 0, 0, nullptr, noBirthday, setNoBirthday, kContacts, "false"},
    {"vC_Notiz", K::String, "", 0, 0, nullptr, contactExtra<&ContactForm::note>,
     setContactExtra<&ContactForm::note>, kContacts, ""},
    {"vC_PopAdr", K::Integer, "", 0, kLastType, nullptr, contactExtra<&ContactForm::addressType>,
     setContactExtra<&ContactForm::addressType>, kContacts, "0"},
    {"vC_PopTel", K::Integer, "", 0, kLastType, nullptr, contactExtra<&ContactForm::phoneType>,
     setContactExtra<&ContactForm::phoneType>, kContacts, "0"},
    {"vC_PopFax", K::Integer, "", 0, kLastType, nullptr, contactExtra<&ContactForm::faxType>,
     setContactExtra<&ContactForm::faxType>, kContacts, "0"},
    {"vC_PopMail", K::Integer, "", 0, kLastType, nullptr, contactExtra<&ContactForm::emailType>,
     setContactExtra<&ContactForm::emailType>, kContacts, "0"},

    {"PPvkArtikelnr", K::String, "", 0, 0, "txtArtikelnr", nullptr, nullptr, kPayment, ""},
    {"PPvkArtikel", K::String, "", 0, 0, "txtPPArtikel", nullptr, nullptr, kPayment, ""},
    {"PPvkBetrag", K::String, "", 0, 0, "txtPPBetrag", nullptr, nullptr, kPayment, ""},
    {"PPvkWaehrung", K::Integer, "", 0, kLastCurrency, "cbWaehrung", nullptr, nullptr, kPayment, "0"},
    {"PPvkMail", K::String, "", 0, 0, "txtPPEMail", nullptr, nullptr, kPayment, ""},

    {"PPspBeschreibung", K::String, "", 0, 0, "txtPPSpBeschreibung", nullptr, nullptr, kDonation, ""},
    {"PPspVerwendung", K::String, "", 0, 0, "txtPPSpVerwendungszweck", nullptr, nullptr, kDonation, ""},
    {"PPspWaehrung", K::Integer, "", 0, kLastCurrency, "cbWaehrung2", nullptr, nullptr, kDonation, "0"},
    {"PPspMail", K::String, "", 0, 0, "txtPPEMail2", nullptr, nullptr, kDonation, ""},

    {"Fehlerkorrektur", K::Integer, "", 0, 3, "puFehlerkorrektur", nullptr, nullptr, kStyle, "0"},
    {"Rand", K::Integer, "", 0, 10, "PopupMenu2", nullptr, nullptr, kStyle, "2"},
    {"Scale", K::Integer, "", 0, 19, "PopupMenu1", nullptr, nullptr, kStyle, "6"},
    {"QRhg", K::Colour, "", 0, 0, nullptr, background, setBackground, kStyle, "&h00FFFFFF"},
    {"QRvg", K::Colour, "", 0, 0, nullptr, foreground, setForeground, kStyle, "&h00000000"},

    {"TXTcolor", K::Colour, "", 0, 0, nullptr, textColour, setTextColour, kTextColour, "&h00FF80FF"},

    {"IBANkontoinhaber", K::String, "", 0, 0, "txtKtoInhaber", nullptr, nullptr, kTransfer, ""},
    {"IBANverwendung", K::String, "", 0, 0, "txtVerwendungszweck", nullptr, nullptr, kTransfer, ""},
    {"IBANiban", K::String, "", 0, 0, "txtIBAN", nullptr, nullptr, kTransfer, ""},
    {"IBANbic", K::String, "", 0, 0, "txtBIC", nullptr, nullptr, kTransfer, ""},
    {"IBANbetrag", K::String, "", 0, 0, "txtIBANbetrag", nullptr, nullptr, kTransfer, ""},
    {"IBANwaehrung", K::Integer, "", 0, kLastCurrency, "cbWaehrungIBAN", nullptr, nullptr, kTransfer, "10"},

    // The GiroCode keys do not say what they hold: "EPCbank" is the IBAN and "EPCiban" the
    // amount, as files written so far have them.
    {"EPCkontoinhaber", K::String, "", 0, 0, "txtKtoInhaberGC", nullptr, nullptr, kGiroCode, ""},
    {"EPCbank", K::String, "", 0, 0, "txtIBANGC", nullptr, nullptr, kGiroCode, ""},
    {"EPCreferenz", K::String, "", 0, 0, "txtKtoReferenzGC", nullptr, nullptr, kGiroCode, ""},
    {"EPCverwendung", K::String, "", 0, 0, "txtVerwendungszweckGC", nullptr, nullptr, kGiroCode, ""},
    {"EPCbic", K::String, "", 0, 0, "txtBICGC", nullptr, nullptr, kGiroCode, ""},
    {"EPCiban", K::String, "", 0, 0, "txtIBANbetragGC", nullptr, nullptr, kGiroCode, ""},
    {"EPChinweis", K::String, "", 0, 0, "txtHinweisGC", nullptr, nullptr, kGiroCode, ""},

    {"settBewertung", K::Boolean, "False", 0, 0, nullptr, appValue<&App::settBewertungszufall>,
     setAppValue<&App::settBewertungszufall>},
    {"settAutoUpdateCheck", K::Boolean, "True", 0, 0, nullptr, appValue<&App::settAutoUpdate>,
     setAppValue<&App::settAutoUpdate>},
    {"settToolTippQR", K::Boolean, "True", 0, 0, nullptr, appValue<&App::settToolTippQR>,
     setAppValue<&App::settToolTippQR>},
    {"settScaleUeberschreiben", K::Boolean, "True", 0, 0, nullptr, appValue<&App::settScaleUeberschreiben>,
     setAppValue<&App::settScaleUeberschreiben>},
    {"settLetztePosition", K::Boolean, "False", 0, 0, nullptr, appValue<&App::settLetztePosition>,
     setAppValue<&App::settLetztePosition>},
    {"settZuletzt", K::String, "", 0, 0, nullptr, appValue<&App::Zuletzt>, setAppValue<&App::Zuletzt>},
    {"settNotifiFull", K::Boolean, "False", 0, 0, nullptr, appValue<&App::settNotifiFull>,
     setAppValue<&App::settNotifiFull>},
    {"settSprache", K::String, "DE", 0, 0, nullptr, appValue<&App::Sprache>, setLanguage},
    {"settCheckerQR", K::Boolean, "False", 0, 0, nullptr, appValue<&App::CheckerQRuebernehmen>,
     setAppValue<&App::CheckerQRuebernehmen>},
};
// clang-format on

static_assert(std::size(kKeys) == 72);

const char* const kResetBefore = "settSprache";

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

QVariant currentValue(Window1& window, const Key& key)
{
    if (key.read)
        return key.read(window);
    return controlValue(control(window, key.control));
}

void assign(Window1& window, const Key& key, const QVariant& value)
{
    if (key.write)
        key.write(window, value);
    else
        setControlValue(control(window, key.control), value);
}

} // namespace

void Window1::SettingsStoreCreate()
{
    // The store's first load ran before anyone listened; this one reports to the window
    // (a broken file found by the first one included). A window opened anew binds it anew.
    if (!mySettings)
        return;
    disconnect(mySettings, nullptr, this, nullptr);
    connect(mySettings, &RaziduzoSettings::Error, this,
            [this](RaziduzoSettings*, const QString& message) {
                if (m_settingsBatch && m_settingsErrorShown)
                    return;
                m_settingsErrorShown = m_settingsBatch;
                Platform::instance().messageBox(
                    this, QString(), QStringLiteral("Fehler mit den Settings.") + kNativeEol + kNativeEol + message,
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
        if (key.box && key.blank && !boxTicked(*this, key.box))
            continue;
        const QString name = QString::fromLatin1(key.name);
        if (!store.Values.contains(name))
            save.changed(); // a missing key is stored with its default
        assign(*this, key, loaded(key, store.GetValue(name, QString::fromLatin1(key.defaultText))));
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
            if (key.box && key.blank && !boxTicked(*this, key.box)) {
                store.SetValue(name, QString::fromLatin1(key.blank));
            } else {
                const QVariant value = currentValue(*this, key);
                if (!value.isValid())
                    continue;
                store.SetValue(name, value);
            }
            save.changed();
        }
    }
}
