// What typing into the payload costs. The window takes each key on the user-interface
// thread and encodes and checks the code on a worker; this measures, in one run:
//   (a) the user-interface thread's time per key press (the key's event-loop turn), and
//       the longest single turn while the code and its verdict come in;
//   (b) the time from the last key to the final verdict;
//   (c) for the short payload, the time per key until that key's verdict, less what a
//       bare text area takes for the key;
// each beside the bare libraries: libzint encoding the same payload and zxing-cpp and ZBar
// decoding that full-size picture, the two readers the verdict rests on. Run under offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_preview [--per-key | --short]
// (--short leaves out the long payload, so that paired runs of two builds take minutes.)
#define ZX_USE_UTF8 1

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <zint.h>

#include "BenchSetup.h"
#include "app/App.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/StylePanel.h"
#include "startup/Startup.h"

namespace {

// 100 characters, all of them keys of a plain keyboard.
const QString Short = QStringLiteral(
    "https://www.example.org/kampagne/fruehling?quelle=flyer&ort=Berlin&nr=4711 Mein erster QR-Code!!!!!!");

struct Case
{
    const char* name;
    QString payload;
    int scale;
    int rounds;
};

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The user-interface thread's busy stretches: from waking up to going back to sleep.
class BusyMeter : public QObject
{
public:
    qint64 longest = 0;
    explicit BusyMeter(QAbstractEventDispatcher* dispatcher)
    {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_awake.start(); });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_awake.isValid())
                longest = std::max(longest, m_awake.nsecsElapsed());
        });
    }

    // Starts the current stretch anew, so that the benchmark's own work before it is left out.
    void restart()
    {
        if (m_awake.isValid())
            m_awake.start();
    }

private:
    QElapsedTimer m_awake;
};

// Runs the event loop until the window's verdict is that of its latest state.
void settle(Window1* window)
{
    while (window->CheckPending()) {
        QEventLoop loop;
        QObject::connect(window, &Window1::CheckShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Runs the event loop for a while, as it runs between a typist's keys.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void typeKey(QWidget* area, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, area, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// libzint, zxing-cpp and ZBar on their own: encode the payload as the window does and
// decode the full-size picture libzint made with both readers, with no window in between.
qint64 bareNs(const QString& payload, int scale)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_1 = 1;
    symbol->scale = float(scale);
    symbol->whitespace_width = 2;
    symbol->whitespace_height = 2;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray data = payload.toUtf8();
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   int(data.size()), 0)
        >= ZINT_ERROR)
        return -1;
    const ZXing::ImageView view(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, ZXing::ImageFormat::RGB);
    const ZXing::Result result = ZXing::ReadBarcode(view);
    if (!result.isValid() || result.text().size() != size_t(data.size()))
        return -1;
    // The verdict needs ZBar's reading of the same full-size picture too.
    const QImage picture(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, 3 * symbol->bitmap_width,
                         QImage::Format_RGB888);
    if (!ZBarDecoder::decode(picture).valid)
        return -1;
    return timer.nsecsElapsed();
}

qint64 median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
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
    QPlainTextEdit* area = window->textPage()->payloadArea();

    QString longText;
    while (longText.size() < 2900)
        longText += Short;
    longText.truncate(2900);
    // The short case is cheap and noisy, so it gets more rounds.
    const Case cases[] = {{"100 characters, scale 7", Short, 7, 9}, {"2,900 characters, scale 20", longText, 20, 3}};

    constexpr int Keys = 20; // the last keys of the payload are typed
    // "--per-key" runs only (c), e.g. under a profiler.
    const bool perKeyOnly = QCoreApplication::arguments().contains(QStringLiteral("--per-key"));
    const bool shortOnly = QCoreApplication::arguments().contains(QStringLiteral("--short"));
    for (const Case& c : cases) {
        if (perKeyOnly)
            break;
        if (shortOnly && c.payload != Short)
            continue;
        window->stylePanel()->chooseScaleRow(c.scale - 1);
        qint64 keyNs = 0, longestKey = 0;
        // Each round's window figure is paired with a bare run right after it, so both sides
        // see the same machine load; both are reported as medians.
        std::vector<qint64> lastToVerdict, bare;
        BusyMeter busy(QAbstractEventDispatcher::instance());
        int keys = 0;
        for (int round = 0; round < c.rounds; ++round) {
            area->setPlainText(c.payload.chopped(Keys));
            area->setFocus();
            area->moveCursor(QTextCursor::End);
            settle(window);
            QElapsedTimer timer;
            QElapsedTimer sinceLastKey;
            // A fast typist: a key every 60 ms, the event loop running in between.
            const QString typed = c.payload.right(Keys);
            for (qsizetype k = 0; k < typed.size(); ++k) {
                const QChar key = typed.at(k);
                timer.start();
                sinceLastKey.start();
                typeKey(area, key);
                QCoreApplication::processEvents();
                const qint64 ns = timer.nsecsElapsed();
                keyNs += ns;
                longestKey = std::max(longestKey, ns);
                ++keys;
                if (k + 1 < typed.size())
                    idle(60);
            }
            settle(window);
            lastToVerdict.push_back(sinceLastKey.nsecsElapsed());
            if (window->CheckedText() != c.payload) {
                std::fprintf(stderr, "%s: the verdict is not on the payload\n", c.name);
                return 1;
            }
            const qint64 bareRun = bareNs(c.payload, c.scale);
            if (bareRun < 0) {
                std::fprintf(stderr, "%s: the bare libraries failed\n", c.name);
                return 1;
            }
            bare.push_back(bareRun);
            busy.restart();
        }
        const qint64 windowMedian = median(lastToVerdict);
        const qint64 bareMedian = median(bare);
        std::printf("== %s\n", c.name);
        std::printf("(a) UI thread per key press, mean:        %8.3f ms (target <= 16)\n", ms(keyNs) / keys);
        std::printf("    UI thread per key press, longest:     %8.3f ms\n", ms(longestKey));
        std::printf("    longest busy stretch of the UI thread: %7.3f ms\n", ms(busy.longest));
        std::printf("(b) last key to final verdict, median:    %8.3f ms\n", ms(windowMedian));
        std::printf("    bare libzint encode + both decodes:   %8.3f ms\n", ms(bareMedian));
        std::printf("    ratio:                                %8.2f (target <= 1.2)\n",
                    double(windowMedian) / double(bareMedian));
    }

    // (c) The short payload, each key waiting for its own verdict, against a bare text area
    // typed the same way and the bare libraries on each prefix.
    window->stylePanel()->chooseScaleRow(6);
    QPlainTextEdit plain;
    plain.resize(area->size());
    plain.show();
    // Per round: the window's time less the bare area's, and the bare libraries' time; the
    // figures are the medians of the rounds, so a busy moment of the machine hits one round.
    std::vector<qint64> windowRounds, bareRounds;
    QElapsedTimer timer;
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        qint64 windowNs = 0, plainNs = 0, bareSum = 0;
        area->setPlainText(QStringLiteral("h"));
        area->moveCursor(QTextCursor::End);
        settle(window);
        plain.setPlainText(QStringLiteral("h"));
        plain.moveCursor(QTextCursor::End);
        for (qsizetype n = 1; n < Short.size(); ++n) {
            timer.start();
            typeKey(area, Short.at(n));
            settle(window);
            QCoreApplication::processEvents(); // drawn, as the bare area is below
            windowNs += timer.nsecsElapsed();
            timer.start();
            typeKey(&plain, Short.at(n));
            QCoreApplication::processEvents();
            plainNs += timer.nsecsElapsed();
            bareSum += bareNs(Short.left(n + 1), 7);
        }
        if (window->CheckedText() != Short) {
            std::fprintf(stderr, "(c): the verdict is not on the payload\n");
            return 1;
        }
        windowRounds.push_back(windowNs - plainNs);
        bareRounds.push_back(bareSum);
    }
    const double keys = double(Short.size() - 1);
    const double perKey = ms(median(windowRounds)) / keys;
    const double barePerKey = ms(median(bareRounds)) / keys;
    std::printf("== 100 characters, each key waiting for its verdict\n");
    std::printf("(c) key to its verdict, less a bare text area: %8.3f ms\n", perKey);
    std::printf("    bare libzint encode + both decodes:        %8.3f ms\n", barePerKey);
    std::printf("    ratio:                                     %8.2f (target <= 1.2)\n", perKey / barePerKey);
    return 0;
}
