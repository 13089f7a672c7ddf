/*
 * Encodes HDR and TGA through stb_image_write, which hands its output piece by piece to append, so
 * the file grows in a QByteArray. Both encoders first take a gap-free copy of the pixels from
 * packed, and turn a failed write or a lack of memory into empty bytes plus a reason.
 */
#include "export/RasterEncoders.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include <stb/stb_image_write.h>

namespace {

void append(void* context, void* data, int size)
{
    static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), size);
}

// A tightly packed copy of the picture's rows, as stb takes them (QImage pads each row to
// four bytes).
std::vector<unsigned char> packed(const QImage& picture, int components)
{
    const QImage image = picture.convertToFormat(components == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // A picture 3 pixels wide with 3 components takes 9 bytes a row here but 12 in QImage, so the
    // rows are copied one by one.
    const size_t rowBytes = size_t(image.width()) * size_t(components);
    std::vector<unsigned char> pixels(rowBytes * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + rowBytes * size_t(y), image.constScanLine(y), rowBytes);
    return pixels;
}

} // namespace

QByteArray RasterEncoders::hdr(const QImage& picture, QString& reason)
{
    // One entry per byte value spares a pow for each sample. 0 stays 0, 128 becomes about 0.22 and
    // 255 becomes 1.
    std::array<float, 256> linear{};
    for (int v = 0; v < 256; ++v)
        linear[size_t(v)] = float(std::pow(v / 255.0, 2.2));
    QByteArray out;
    try {
        const std::vector<unsigned char> pixels = packed(picture, 3);
        std::vector<float> light(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i)
            light[i] = linear[pixels[i]];
        // A failed write may leave some bytes behind; clearing them lets the check below report
        // it.
        if (!stbi_write_hdr_to_func(append, &out, picture.width(), picture.height(), 3, light.data()))
            out.clear();
    } catch (const std::bad_alloc&) {
        reason = tr("Nicht genug Arbeitsspeicher für das Bild.");
        return {};
    }
    if (out.isEmpty())
        reason = tr("Das Bild konnte nicht als HDR kodiert werden.");
    return out;
}

QByteArray RasterEncoders::tga(const QImage& picture, QString& reason)
{
    // A global switch of the library, so it is set before each write.
    stbi_write_tga_with_rle = 0;
    const int components = picture.hasAlphaChannel() ? 4 : 3;
    QByteArray out;
    try {
        const std::vector<unsigned char> pixels = packed(picture, components);
        if (!stbi_write_tga_to_func(append, &out, picture.width(), picture.height(), components, pixels.data()))
            out.clear();
    } catch (const std::bad_alloc&) {
        reason = tr("Nicht genug Arbeitsspeicher für das Bild.");
        return {};
    }
    if (out.isEmpty()) {
        reason = tr("Das Bild konnte nicht als TGA kodiert werden.");
        return out;
    }
    // The footer of a TGA 2.0 file (no extension area, no developer area): readers that
    // go by it, Qt's own among them, refuse a file without it.
    static const char footer[26] = {0,   0,   0,   0,   0,   0,   0,   0,   'T', 'R', 'U', 'E', 'V',
                                    'I', 'S', 'I', 'O', 'N', '-', 'X', 'F', 'I', 'L', 'E', '.', 0};
    // The length is given because the footer begins with zero bytes, where a plain string would
    // end. All 26 bytes count, the last zero included.
    out.append(footer, sizeof footer);
    return out;
}
