#include "app/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTranslator>
#include <QtDebug>

#include "app/App.h"

namespace Language {

namespace {

// Built from translations/veltrano_en.ts and embedded under this name.
const char* const kEnglish = ":/i18n/veltrano_en.qm";

QPointer<QTranslator> g_english;
bool g_installed = false;

QTranslator* english()
{
    if (g_english)
        return g_english;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QString::fromLatin1(kEnglish))) {
        qWarning("The English translation %s cannot be loaded.", kEnglish);
        delete translator;
        return nullptr;
    }
    g_english = translator;
    return translator;
}

} // namespace

bool isSpoken(const QString& code)
{
    return code == QLatin1String("DE") || code == QLatin1String("EN");
}

bool apply(const QString& code)
{
    if (!isSpoken(code))
        return false;
    const bool toEnglish = code == QLatin1String("EN");
    if (g_installed && !g_english)
        g_installed = false; // the application object that owned it has gone
    if (toEnglish != g_installed) {
        QTranslator* translator = english();
        if (!translator)
            return false;
        // Pages that choose a text by the language code read it while they hear of the change.
        if (App* app = App::instance())
            app->Sprache = code;
        if (toEnglish)
            QCoreApplication::installTranslator(translator);
        else
            QCoreApplication::removeTranslator(translator);
        g_installed = toEnglish;
        // The windows hear of the change through posted events; deliver them now, so that
        // whoever switched sees every window in the new language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    if (App* app = App::instance())
        app->Sprache = code;
    return true;
}

QString current()
{
    return g_installed && g_english ? QStringLiteral("EN") : QStringLiteral("DE");
}

} // namespace Language
