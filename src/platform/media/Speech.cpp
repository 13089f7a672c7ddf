#include "platform/media/Speech.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QLocale>
#include <QMediaDevices>
#include <QPointer>
#include <QQueue>
#include <QTextToSpeech>

namespace Speech {

namespace {

struct Request
{
    QString text;
    QString language;
};

// Texts asked for while another is spoken wait their turn: a second press never cuts off
// the first.
QQueue<Request>& waiting()
{
    static QQueue<Request> queue;
    return queue;
}

void start(QTextToSpeech* speech, const Request& request)
{
    speech->setLocale(request.language == QLatin1String("EN") ? QLocale(QLocale::English) : QLocale(QLocale::German));
    speech->say(request.text);
}

// One engine for the whole run, owned by the application; nullptr without one.
QTextToSpeech* engine()
{
    static QPointer<QTextToSpeech> speech;
    if (!speech && QCoreApplication::instance()) {
        speech = new QTextToSpeech(QCoreApplication::instance());
        QObject::connect(speech, &QTextToSpeech::stateChanged, speech, [](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready && !waiting().isEmpty() && speech)
                start(speech, waiting().dequeue());
            else if (state == QTextToSpeech::Error)
                waiting().clear();
        });
    }
    return speech;
}

} // namespace

void say(const QString& text, const QString& language)
{
    QTextToSpeech* speech = engine();
    if (!speech || speech->state() == QTextToSpeech::Error)
        return;
    if (speech->state() == QTextToSpeech::Speaking || speech->state() == QTextToSpeech::Paused) {
        waiting().enqueue({text, language});
        return;
    }
    start(speech, {text, language});
}

void stop()
{
    waiting().clear();
    if (QTextToSpeech* speech = engine())
        speech->stop();
}

bool available()
{
    // The engines speak through the system's audio output: without one, a text would be "read"
    // in silence, so reading aloud counts as unavailable and the page says so.
    if (QTextToSpeech::availableEngines().isEmpty() || QMediaDevices::defaultAudioOutput().isNull())
        return false;
    QTextToSpeech* speech = engine();
    return speech && speech->state() != QTextToSpeech::Error;
}

} // namespace Speech
