#include "app/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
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

// Qt's own texts (the file dialog, its questions, the standard buttons, network errors) are
// written in English; in German they come from Qt's translation for German, installed
// beside the program's texts while the interface is German.
QPointer<QTranslator> g_qtGerman;
bool g_qtGermanTried = false;
bool g_qtGermanInstalled = false;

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

QTranslator* qtGerman()
{
    if (g_qtGerman || g_qtGermanTried)
        return g_qtGerman;
    g_qtGermanTried = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        // The program's own texts are German without it; only Qt's dialogs stay English.
        qWarning("Qt's German translation (qtbase_de.qm) cannot be loaded from %s.", qPrintable(folder));
        delete translator;
        return nullptr;
    }
    g_qtGerman = translator;
    return translator;
}

// Installs Qt's German texts while the interface is German, removes them for English (Qt's
// own language). Whether anything changed.
bool setQtGerman(bool german)
{
    if (g_qtGermanInstalled && !g_qtGerman) {
        // The application object that owned it has gone; a new one may load it again.
        g_qtGermanInstalled = false;
        g_qtGermanTried = false;
    }
    if (german == g_qtGermanInstalled)
        return false;
    QTranslator* translator = qtGerman();
    if (!translator)
        return false;
    if (german)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
    g_qtGermanInstalled = german;
    return true;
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
    bool changed = false;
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
        changed = true;
    }
    if (App* app = App::instance())
        app->Sprache = code;
    changed = setQtGerman(!toEnglish) || changed;
    // The windows hear of the change through posted events (one each, however many
    // translators changed); deliver them now, so that whoever switched sees every window in
    // the new language.
    if (changed)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString current()
{
    return g_installed && g_english ? QStringLiteral("EN") : QStringLiteral("DE");
}

} // namespace Language
