/*
 * Looks up dialog texts by language code, with the German source text as the key. The code is
 * normalised first; German comes back as it is, while English goes through a translator of its
 * own, loaded on first use.
 */
#include "dialogs/small/DialogText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "app/App.h"

namespace DialogText {

namespace {

// The program's English translation, read on its own: the installed translator follows the
// main window's language, these windows follow the code the user picked.
QTranslator* english()
{
    // A failed load leaves this null, so the next call tries again. The application object owns
    // the translator, and the QPointer clears itself when that is destroyed.
    static QPointer<QTranslator> translator;
    QCoreApplication* app = QCoreApplication::instance();
    if (!translator && app) {
        auto* loaded = new QTranslator(app);
        if (loaded->load(QStringLiteral(":/i18n/veltrano_en.qm")))
            translator = loaded;
        else
            delete loaded;
    }
    return translator;
}

} // namespace

QString normalised(const QString& code)
{
    if (code.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DE");
    if (code.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("EN");
    return {};
}

QString in(const QString& code, const char* context, const char* german)
{
    const QString language = normalised(code);
    if (language == QLatin1String("DE"))
        return QString::fromUtf8(german);
    if (language != QLatin1String("EN"))
        return {};
    if (QTranslator* translator = english()) {
        // An empty result means no translation was found, and the German text below is returned.
        const QString text = translator->translate(context, german);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(german);
}

QString language()
{
    // Read anew on each call, so a changed code counts at once.
    return App::instance() ? App::instance()->Sprache : QStringLiteral("DE");
}

QString local(const char* context, const char* german)
{
    return in(language(), context, german);
}

} // namespace DialogText
