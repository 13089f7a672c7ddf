// Moving the settings between the settings store, the application object and the
// window's controls.
#include "mainwindow/Window1.h"

#include <QLoggingCategory>

#include "app/App.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "settings/RaziduzoSettings.h"

// The store logs every step and every setting of each load and save; switch it on with
// QT_LOGGING_RULES="veltrano.settings.debug=true".
Q_LOGGING_CATEGORY(lcSettings, "veltrano.settings", QtInfoMsg)

namespace {

// The program switches of the application object, in the order they are read and written.
// Each is either a Boolean or a text property.
struct ProgramSwitch {
    const char* key;
    const char* defaultText;
    bool App::*flag;
    QString App::*text;
};

const ProgramSwitch kProgramSwitches[] = {
    {"settBewertung", "False", &App::settBewertungszufall, nullptr},
    {"settAutoUpdateCheck", "True", &App::settAutoUpdate, nullptr},
    {"settToolTippQR", "True", &App::settToolTippQR, nullptr},
    {"settScaleUeberschreiben", "True", &App::settScaleUeberschreiben, nullptr},
    {"settLetztePosition", "False", &App::settLetztePosition, nullptr},
    {"settZuletzt", "", nullptr, &App::Zuletzt},
    {"settNotifiFull", "False", &App::settNotifiFull, nullptr},
};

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

} // namespace

void Window1::SettingsStoreCreate()
{
    // The constructor already loads, but before anyone listens; the second load reports
    // to the handlers (a broken file found by the first one included).
    mySettings = new RaziduzoSettings(this);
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
    App& app = *App::instance();

    app.Bewertung = RaziduzoSettings::DoubleValue(store.GetValue(QStringLiteral("Bewertung")));

    for (const ProgramSwitch& entry : kProgramSwitches) {
        const QVariant value =
            store.GetValue(QString::fromLatin1(entry.key), QString::fromLatin1(entry.defaultText));
        if (entry.flag)
            app.*entry.flag = RaziduzoSettings::BooleanValue(value);
        else
            app.*entry.text = value.toString();
    }
    app.Sprache = store.GetValue(QStringLiteral("settSprache"), QStringLiteral("DE")).toString();

    app.CheckerQRuebernehmen =
        RaziduzoSettings::BooleanValue(store.GetValue(QStringLiteral("settCheckerQR"), QStringLiteral("False")));
}

void Window1::SettingsSpeichern()
{
    if (!mySettings)
        return;
    const SettingsBatch batch(m_settingsBatch, m_settingsErrorShown);
    RaziduzoSettings& store = *mySettings;
    const App& app = *App::instance();

    store.SetValue(QStringLiteral("Bewertung"), app.Bewertung);

    for (const ProgramSwitch& entry : kProgramSwitches) {
        store.SetValue(QString::fromLatin1(entry.key),
                       entry.flag ? QVariant(app.*entry.flag) : QVariant(app.*entry.text));
    }

    // A reset keeps only the language and the checker switch: the file goes, and the two
    // writes after it create it again with just these entries.
    if (app.settLoeschen && !store.Erase(true))
        return;
    store.SetValue(QStringLiteral("settSprache"), app.Sprache);
    store.SetValue(QStringLiteral("settCheckerQR"), app.CheckerQRuebernehmen);
}
