// Cost of one key press in the payload: the real window regenerates the preview and checks
// it (QR + CheckQR) on every key. Beside it, the bare work that cannot be avoided: libzint
// encoding the same payload and zxing-cpp decoding that picture. Run under offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_preview
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

#include "BenchSetup.h"
#include "app/App.h"
#include "app/Startup.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "mainwindow/Window1.h"

namespace {

// 100 characters, all of them keys of a plain keyboard.
const QString Payload = QStringLiteral(
    "https://www.example.org/kampagne/fruehling?quelle=flyer&ort=Berlin&nr=4711 Mein erster QR-Code!!!!!!");

// Nanoseconds to type the payload into a text area, one key at a time.
qint64 typeInto(QPlainTextEdit* area)
{
    area->clear();
    area->setFocus();
    QElapsedTimer timer;
    timer.start();
    for (const QChar c : Payload)
        QTest::keyClick(area, c.toLatin1());
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    App app(argc, argv);
    BenchHome::quiet();
    Startup::Initialise(app);
    Window1* window = Window1::instance();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    QPlainTextEdit* area = window->TextArea1;
    QPlainTextEdit plain;
    plain.resize(area->size());
    plain.show();

    constexpr int Rounds = 5;
    qint64 windowNs = 0;
    qint64 plainNs = 0;
    qint64 bareNs = 0;
    int presses = 0;
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        // Typed into the real window, one key at a time, and into a text area of the same
        // kind with nothing behind it: the difference is what QR and CheckQR cost.
        windowNs += typeInto(area);
        plainNs += typeInto(&plain);
        presses += int(Payload.size());
        if (area->toPlainText() != Payload) {
            std::fprintf(stderr, "typing went wrong: %s\n", qPrintable(area->toPlainText()));
            return 1;
        }

        // The same payloads, encoded and decoded without the window.
        QrStyle style;
        timer.start();
        for (qsizetype n = 1; n <= Payload.size(); ++n) {
            const QrEncoder::Picture picture = QrEncoder::raster(Payload.left(n), style);
            const DecodeResult read = QrDecoder::decode(picture.image);
            if (!read.valid)
                return 1;
        }
        bareNs += timer.nsecsElapsed();
    }

    const double windowMs = windowNs / 1e6 / presses;
    const double plainMs = plainNs / 1e6 / presses;
    const double previewMs = windowMs - plainMs;
    const double bareMs = bareNs / 1e6 / presses;
    std::printf("payload: %lld characters, %d rounds, %d key presses\n", qlonglong(Payload.size()), Rounds, presses);
    std::printf("key press in the window:                  %.3f ms\n", windowMs);
    std::printf("key press in a bare text area:            %.3f ms\n", plainMs);
    std::printf("QR + CheckQR per key press (difference):  %.3f ms\n", previewMs);
    std::printf("bare libzint encode + zxing-cpp decode:   %.3f ms\n", bareMs);
    std::printf("ratio (QR + CheckQR / bare):              %.2f\n", previewMs / bareMs);
    return 0;
}
