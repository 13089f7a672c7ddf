/*
 * Reads text aloud through one engine that say and stop share and that is created at first use;
 * without an application object both do nothing.
 */
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

namespace Speech {

namespace {
// One engine for the whole run, owned by the application; nullptr without one.
QTextToSpeech* engine()
{
    static QPointer<QTextToSpeech> speech;
    // The QPointer turns null when the application deletes its child, so the old address is not
    // used again.
    if (!speech && QCoreApplication::instance())
        speech = new QTextToSpeech(QCoreApplication::instance());
    return speech;
}
} // namespace

void say(const QString& text, const QString& language)
{
    QTextToSpeech* speech = engine();
    if (!speech || speech->state() == QTextToSpeech::Error)
        return;
    // The comparison is exact: "en" is read as German too.
    speech->setLocale(language == QLatin1String("EN") ? QLocale(QLocale::English)
                                                      : QLocale(QLocale::German));
    speech->say(text);
}

void stop()
{
    if (QTextToSpeech* speech = engine())
        speech->stop();
}

} // namespace Speech
