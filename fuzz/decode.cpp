// Pictures handed to both decoders: the first byte picks the width, the rest are grey
// pixels, row after row, and the same bytes once more as colour pixels with alpha.
#include <QImage>
#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "generation/BothReaders.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int width = 1 + data[0] % 128;
    const int height = int((size - 1) / size_t(width));
    if (height < 1 || height > 512)
        return 0;
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), data + 1 + size_t(y) * width, size_t(width));
    QrDecoder::decode(picture);
    ZBarDecoder::decode(picture);
    // The same picture twice as large, as the preview hands it over at higher scales.
    QrDecoder::decode(picture.scaled(width * 2, height * 2));
    // And blown up to about a thousand pixels, as a photo or a large export comes: the
    // reader then also searches reduced copies of the picture, a path of its own.
    const int factor = std::clamp(1000 / std::max(width, height), 1, 16);
    if (factor > 2)
        QrDecoder::decode(picture.scaled(width * factor, height * factor));
    // The same bytes as colour pixels with alpha, as pictures from files and the clipboard
    // come: each reader computes its own grey from them.
    if (width >= 4) {
        QImage colour(width / 4, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            memcpy(colour.scanLine(y), data + 1 + size_t(y) * width, size_t(width / 4) * 4);
        BothReaders::read(colour, QString());
    }
    return 0;
}
