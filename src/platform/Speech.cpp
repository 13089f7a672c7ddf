#include "platform/Speech.h"

#include <QLocale>
#include <QTextToSpeech>

namespace Speech {

namespace {
QTextToSpeech* engine()
{
    static QTextToSpeech* speech = nullptr;
    if (!speech)
        speech = new QTextToSpeech;
    return speech;
}
} // namespace

void say(const QString& text, const QString& language)
{
    QTextToSpeech* speech = engine();
    if (speech->state() == QTextToSpeech::Error)
        return;
    speech->setLocale(language == QLatin1String("EN") ? QLocale(QLocale::English)
                                                      : QLocale(QLocale::German));
    speech->say(text);
}

void stop()
{
    engine()->stop();
}

} // namespace Speech
