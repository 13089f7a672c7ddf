// What the automatic logo-size test costs: the default code, the logo switched on with a
// built-in template at its starting size (100 x 100), and "Autom. anpassen" pressed; the
// time from the press until the test has settled on a size, each size checked on the full
// picture (code, logo at that size, text line) by both readers. Beside it: one encode of
// the code and one check of the picture found by both readers, and zxing-cpp alone on it.
// Target: under 1 s. Run:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_logo
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSetup.h"
#include "app/App.h"
#include "generation/BothReaders.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "startup/Startup.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"

namespace {

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

template <typename T>
T* control(Window1* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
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
    const QString sample = QStringLiteral("Mein erster QR-Code!");
    window->textPage()->payloadArea()->setPlainText(sample);
    settlePreview(window);

    auto* logoBox = control<CustomCheckBox>(window, "CheckBox2");
    auto* templates = control<QComboBox>(window, "popIcon");
    auto* slider = control<QSlider>(window, "sliderPixelCanvas2");
    auto* button = control<CustomButton>(window, "btnAutoCheck");
    LogoPanel* panel = window->logoPanel();
    if (!logoBox || !templates || !slider || !button)
        return 1;
    logoBox->setChecked(true);

    constexpr int Rounds = 5;
    struct Case
    {
        QString payload;
        const char* name; // the template; "---": the default picture
    };
    const Case cases[] = {{QStringLiteral("https://example.org/export-test?id=4711"), "---"},
                          {sample, "---"},
                          {sample, "Herz"},
                          {sample, "Telefon"},
                          {sample, "Scan me 3"}};
    for (const auto& [payload, name] : cases) {
        window->textPage()->payloadArea()->setPlainText(payload);
        settlePreview(window);
        templates->setCurrentIndex(templates->findText(QString::fromUtf8(name)));
        std::vector<qint64> runs;
        int found = -1;
        for (int round = 0; round < Rounds; ++round) {
            slider->setValue(100);
            settlePreview(window);
            QEventLoop loop;
            bool readable = false;
            const QMetaObject::Connection done = QObject::connect(panel, &LogoPanel::autoCheckFinished, &loop,
                                                                  [&](int size, bool reads) {
                                                                      found = size;
                                                                      readable = reads;
                                                                      loop.quit();
                                                                  });
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            QElapsedTimer timer;
            timer.start();
            button->click();
            loop.exec();
            runs.push_back(timer.nsecsElapsed());
            QObject::disconnect(done);
            if (!readable) {
                std::fprintf(stderr, "%s: the test found no readable size\n", name);
                return 1;
            }
        }
        std::sort(runs.begin(), runs.end());

        // One step's check alone, on the picture as drawn at the size found.
        slider->setValue(found);
        settlePreview(window);
        const QImage shot = window->PreviewSnapshot();
        const double decode = medianMs(20, [&] { QrDecoder::decode(shot); });
        const QString expected = QrEncoder::prepare(App::instance()->Code().payload());
        const QrStyle style = App::instance()->Code().style();
        const double encodeAndCheck = medianMs(20, [&] {
            QrEncoder::raster(App::instance()->Code().payload(), style);
            BothReaders::readsExactly(shot, expected);
        });

        const int steps = found - 10 + 2; // sizes tried: up from 10 past the size found
        std::printf("== \"%s\", template \"%s\": size found %d px, %d sizes tried\n", qPrintable(payload), name, found,
                    steps);
        std::printf("   automatic test, median of %d:  %8.1f ms (best %.1f, worst %.1f; target < 1000)\n", Rounds,
                    ms(runs[Rounds / 2]), ms(runs.front()), ms(runs.back()));
        std::printf("   per step:                      %8.3f ms\n", ms(runs[Rounds / 2]) / steps);
        std::printf("   zxing-cpp on the full picture: %8.3f ms (%dx%d)\n", decode, shot.width(), shot.height());
        std::printf("   one encode + both readers:     %8.3f ms\n", encodeAndCheck);
    }
    return 0;
}
