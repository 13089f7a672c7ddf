// What each reader costs on a large picture, the code small on a wide light canvas as the
// canvas designer hands its largest picture to the check: ZBar's grey (the integer tables
// beside the floating-point form they replaced, in ns a pixel), ZBar alone, zxing-cpp alone,
// and both readers as the check asks them. Run:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_readers [side]
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "BenchSetup.h"
#include "generation/BothReaders.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/ZBarDecoder.h"

namespace {

// The former grey: a double product per channel from a table, summed and rounded, into
// fresh memory.
std::vector<unsigned char> doubleGrey(const QImage& rgb)
{
    static const auto weighted = [] {
        std::array<std::array<double, 256>, 3> table{};
        for (int v = 0; v < 256; ++v) {
            table[0][size_t(v)] = 0.212656 * v;
            table[1][size_t(v)] = 0.715158 * v;
            table[2][size_t(v)] = 0.072186 * v;
        }
        return table;
    }();
    const size_t width = size_t(rgb.width());
    std::vector<unsigned char> grey(width * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* out = grey.data() + size_t(y) * width;
        for (size_t x = 0; x < width; ++x)
            out[x] = (unsigned char)std::lround(weighted[0][size_t(qRed(in[x]))] + weighted[1][size_t(qGreen(in[x]))]
                                                + weighted[2][size_t(qBlue(in[x]))]);
    }
    return grey;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int side = arguments.size() > 1 ? arguments.at(1).toInt() : 6000;
    const QString payload = QStringLiteral("Mein erster QR-Code!");
    QrStyle style;
    style.scale = 20;
    const QrEncoder::Picture code = QrEncoder::raster(payload, style);
    if (!code.ok())
        return 1;
    // A light canvas with a soft colour wash, the code in its middle.
    QImage picture(side, side, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        QLinearGradient wash(0, 0, side, side);
        wash.setColorAt(0, QColor(205, 225, 240));
        wash.setColorAt(1, QColor(250, 235, 215));
        painter.fillRect(picture.rect(), wash);
        painter.drawImage((side - code.image.width()) / 2, (side - code.image.height()) / 2, code.image);
    }
    const QString expected = QrEncoder::prepare(payload);
    if (!BothReaders::readsExactly(picture, expected)) {
        std::fprintf(stderr, "the code does not read\n");
        return 1;
    }
    constexpr int Rounds = 5;
    const double pixels = double(side) * side;
    const double former = medianMs(Rounds, [&] { (void)doubleGrey(picture); });
    const double tables = medianMs(Rounds, [&] { (void)ZBarDecoder::toolGrey(picture); });
    std::printf("readers on a %d x %d picture, milliseconds (median of %d)\n", side, side, Rounds);
    std::printf("  ZBar grey, double products   %9.2f  (%5.2f ns a pixel)\n", former, former * 1e6 / pixels);
    std::printf("  ZBar grey, integer tables    %9.2f  (%5.2f ns a pixel)\n", tables, tables * 1e6 / pixels);
    std::printf("  ZBar, QR codes only          %9.2f\n", medianMs(Rounds, [&] { ZBarDecoder::decodeQr(picture); }));
    std::printf("  zxing-cpp                    %9.2f\n", medianMs(Rounds, [&] { QrDecoder::decode(picture); }));
    std::printf("  both readers, as the check   %9.2f\n",
                medianMs(Rounds, [&] { BothReaders::readsExactly(picture, expected); }));
    return 0;
}
