/*
 * Builds a GIF in memory: the picture becomes one byte per pixel plus a palette of at most 256
 * colours, which giflib compresses row by row into a QByteArray. exactPalette goes first and loses
 * no colour; quantised runs only after it gave up, and overwrites what the first try left in
 * Indexed. Once the encoder is open, success and failure both pass through the same EGifCloseFile.
 */
#include "export/RasterEncoders.h"

#include <QHash>
#include <gif_lib.h>
#include <new>
#include <vector>

namespace {

// giflib's write callback; UserData is the pointer given to EGifOpen, here the output array.
// Returning less than size would tell giflib that the write failed.
int append(GifFileType* gif, const GifByteType* data, int size)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
}

// One palette index per pixel, row after row without padding, and the colours these indexes point
// into.
struct Indexed
{
    std::vector<GifByteType> pixels;
    std::vector<GifColorType> colours;
};

// The picture's own colours, when there are at most 256 of them.
bool exactPalette(const QImage& image, Indexed& indexed)
{
    QHash<QRgb, GifByteType> index;
    indexed.pixels.resize(size_t(image.width()) * size_t(image.height()));
    size_t at = 0;
    // A code is long runs of one colour: the previous pixel's entry spares most lookups.
    QRgb last = 0;
    GifByteType lastEntry = 0;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fixes the top byte, so that only red, green and blue decide whether two pixels are
            // equal.
            const QRgb colour = row[x] | 0xFF000000u;
            if (!haveLast || colour != last) {
                auto it = index.constFind(colour);
                if (it == index.constEnd()) {
                    // An index must fit a byte, so the 257th distinct colour ends the try; a
                    // picture with exactly 256 still passes.
                    if (indexed.colours.size() == 256)
                        return false;
                    // The new index is the palette's size before the colour is added: 0 for the
                    // first, 1 for the second. Insert and push_back must keep this order.
                    it = index.insert(colour, GifByteType(indexed.colours.size()));
                    indexed.colours.push_back(
                        {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
                }
                last = colour;
                lastEntry = *it;
                haveLast = true;
            }
            indexed.pixels[at++] = lastEntry;
        }
    }
    return true;
}

// More than 256 colours (a photo as logo): giflib's median cut picks the palette.
bool quantised(const QImage& image, Indexed& indexed)
{
    const size_t count = size_t(image.width()) * size_t(image.height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    size_t at = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++at) {
            red[at] = GifByteType(qRed(row[x]));
            green[at] = GifByteType(qGreen(row[x]));
            blue[at] = GifByteType(qBlue(row[x]));
        }
    }
    // Goes in as the most colours wanted and comes back as the number giflib chose, to which the
    // palette is cut below.
    int size = 256;
    indexed.colours.assign(256, GifColorType{0, 0, 0});
    indexed.pixels.resize(count);
    if (GifQuantizeBuffer(unsigned(image.width()), unsigned(image.height()), &size, red.data(), green.data(),
                          blue.data(), indexed.pixels.data(), indexed.colours.data())
        != GIF_OK)
        return false;
    indexed.colours.resize(size_t(size));
    return true;
}

} // namespace

QByteArray RasterEncoders::gif(const QImage& picture, QString& reason)
{
    // GIF stores each side in 16 bits, so 65535 is the largest.
    if (picture.width() > 0xFFFF || picture.height() > 0xFFFF) {
        reason = tr("Das Bild ist für eine GIF-Datei zu groß.");
        return {};
    }
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Indexed indexed;
    try {
        if (!exactPalette(image, indexed) && !quantised(image, indexed)) {
            reason = tr("Für das Bild wurde keine Farbpalette gefunden.");
            return {};
        }
    } catch (const std::bad_alloc&) {
        reason = tr("Nicht genug Arbeitsspeicher für das Bild.");
        return {};
    }

    // A GIF palette has a power of two entries; the rest stay black and unused.
    int bits = 1;
    // Finds the smallest sufficient power of two, starting at two entries: 2 colours give 1 bit, 3
    // give 2 bits, 256 give 8.
    while ((1 << bits) < int(indexed.colours.size()))
        ++bits;
    // The padding comes first because GifMakeMapObject accepts only a power of two and copies that
    // many entries.
    indexed.colours.resize(size_t(1) << bits, GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(1 << bits, indexed.colours.data());
    if (!map) {
        reason = tr("Nicht genug Arbeitsspeicher für das Bild.");
        return {};
    }

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, append, &error);
    if (!gif) {
        GifFreeMapObject(map);
        reason = QString::fromUtf8(GifErrorString(error));
        return {};
    }
    // The palette goes into the screen descriptor, and the image has none of its own (nullptr). It
    // is not interlaced (false), so the rows follow from top to bottom.
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, indexed.pixels.data() + size_t(y) * size_t(image.width()), image.width()) == GIF_OK;
    // Kept now, because closing frees gif. The message below prefers this earlier error to one
    // from closing.
    const int putError = gif->Error;
    // giflib made its own copy of the map, so this one is freed whether or not writing succeeded.
    GifFreeMapObject(map);
    // Closing writes the trailer and frees the encoder, also after a failure.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    if (!ok || !closed) {
        reason = QString::fromUtf8(GifErrorString(ok ? error : putError));
        return {};
    }
    return out;
}
