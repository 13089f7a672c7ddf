// The bare work behind one key press in the payload: libzint encodes a 100-character
// payload at the default style (level L, scale 7, border 2, black on white) and zxing-cpp
// reads the picture back. Prints the mean time per call over many runs, for encoding,
// decoding and both together, in microseconds; ZBar's reading of the same picture for
// comparison. No window is involved.
//
// The last line repeats encoding and decoding with glibc told to keep freed memory: the
// picture buffers (about 1 MB each at this size) are otherwise handed back to the kernel
// after every call and faulted in again on the next, which costs more than the encoding.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <malloc.h>

#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/ZBarDecoder.h"

namespace {

constexpr int WarmUp = 20;
constexpr int Runs = 500;

template <typename Work>
double meanMicroseconds(Work work)
{
    for (int i = 0; i < WarmUp; ++i)
        work();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Runs; ++i)
        work();
    return clock.nsecsElapsed() / 1e3 / Runs;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString payload = QStringLiteral(
                                "https://example.org/veltrano/qr?text=Mein+erster+QR-Code&lang=de&v=7.8.1.1&x=")
                                .leftJustified(100, QLatin1Char('x'));
    const QrStyle style; // the program's defaults

    const QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    if (!picture.ok() || QrDecoder::decode(picture.image).text != QrEncoder::prepare(payload)) {
        std::fprintf(stderr, "the payload does not survive encoding and decoding\n");
        return 1;
    }

    volatile int sink = 0; // keeps the optimiser from dropping the work
    const double encode = meanMicroseconds([&] { sink = QrEncoder::raster(payload, style).image.width(); });
    const double decode = meanMicroseconds([&] { sink = QrDecoder::decode(picture.image).valid; });
    const double both = meanMicroseconds([&] {
        const QrEncoder::Picture p = QrEncoder::raster(payload, style);
        sink = QrDecoder::decode(p.image).valid;
    });
    const double zbar = meanMicroseconds([&] { sink = ZBarDecoder::decode(picture.image).valid; });

    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    const double bothKept = meanMicroseconds([&] {
        const QrEncoder::Picture p = QrEncoder::raster(payload, style);
        sink = QrDecoder::decode(p.image).valid;
    });
    (void)sink;

    std::printf("picture %d x %d px, %d runs each\n", picture.image.width(), picture.image.height(), Runs);
    std::printf("generation_encode_us %.1f\n", encode);
    std::printf("generation_decode_zxing_us %.1f\n", decode);
    std::printf("generation_encode_and_decode_us %.1f\n", both);
    std::printf("generation_decode_zbar_us %.1f\n", zbar);
    std::printf("generation_encode_and_decode_memory_kept_us %.1f\n", bothKept);
    return 0;
}
