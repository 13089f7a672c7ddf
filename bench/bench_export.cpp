// Time of each raster export at the default preview size (the sample payload at scale 7,
// border 2), in one run:
//   window: the whole export as the user starts it (Window1::MenExport, the save dialog
//           answered at once): snapshot of the preview, encoding, file;
//   export: the same picture written to a file the way every export writes it;
//   encode: its encoding alone, in memory;
//   bare:   the library that writes the format, handed the same picture, writing to memory;
//   bare+file: the same, its bytes then written to a plain file (no temporary file, no sync),
//           as the library writes when handed a file name;
//   bare+safe: the same bytes saved the way every export saves (temporary file, sync, rename),
//           so window/bare+safe is what the program adds over the library and a safe save.
// The difference between export and encoding is the file itself: QSaveFile syncs it to disk
// before it replaces the old one, so that step follows the disk (run with TMPDIR on a RAM
// disk to see it without).
//   QT_QPA_PLATFORM=offscreen build/bin/bench_export
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gif_lib.h>
#include <vector>

#include <stb/stb_image_write.h>

#include "BenchSetup.h"
#include "app/App.h"
#include "export/ExportFormat.h"
#include "export/FileSaver.h"
#include "export/PictureWriter.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "startup/Startup.h"

namespace {

constexpr int Rounds = 30;

void append(void* context, void* data, int size)
{
    static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), size);
}

QByteArray qtBare(const QImage& picture, const char* format, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(picture);
    return out;
}

std::vector<unsigned char> packed(const QImage& picture, int components)
{
    const QImage image = picture.convertToFormat(components == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const size_t row = size_t(image.width()) * size_t(components);
    std::vector<unsigned char> pixels(row * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + row * size_t(y), image.constScanLine(y), row);
    return pixels;
}

QByteArray hdrBare(const QImage& picture)
{
    const std::vector<unsigned char> pixels = packed(picture, 3);
    std::vector<float> light(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        light[i] = float(pixels[i]) / 255.0f;
    QByteArray out;
    stbi_write_hdr_to_func(append, &out, picture.width(), picture.height(), 3, light.data());
    return out;
}

QByteArray tgaBare(const QImage& picture)
{
    stbi_write_tga_with_rle = 0;
    const std::vector<unsigned char> pixels = packed(picture, 3);
    QByteArray out;
    stbi_write_tga_to_func(append, &out, picture.width(), picture.height(), 3, pixels.data());
    return out;
}

int gifAppend(GifFileType* gif, const GifByteType* data, int size)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
}

// giflib handed the picture's pixels as palette indices (Qt's own conversion).
QByteArray gifBare(const QImage& picture)
{
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    for (int i = 0; i < indexed.colorCount(); ++i)
        colours[size_t(i)] = {GifByteType(qRed(indexed.color(i))), GifByteType(qGreen(indexed.color(i))),
                              GifByteType(qBlue(indexed.color(i)))};
    int bits = 1;
    while ((1 << bits) < indexed.colorCount())
        ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, gifAppend, &error);
    EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map);
    EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr);
    for (int y = 0; y < indexed.height(); ++y)
        EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), indexed.width());
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Answers the save dialog with a fixed file, as a user who takes the suggestion would.
class SaveTo : public Platform
{
public:
    QString file;
    QString showSaveDialog(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return file;
    }
    void showMessage(QWidget*, const QString&, const QString& text, Icon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++failures;
    }
    int failures = 0;
};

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
    while (window->CheckPending())
        QTest::qWait(10);
    SaveTo dialog;
    Platform::setInstance(&dialog);

    QTemporaryDir folder;
    const QImage picture = window->PreviewSnapshot();
    std::printf("picture %d x %d, median of %d runs\n", picture.width(), picture.height(), Rounds);
    std::printf("%-6s %10s %10s %10s %10s %10s %12s %12s %16s %16s %12s %10s\n", "kind", "window ms", "export ms",
                "encode ms", "file ms", "bare ms", "bare+file ms", "bare+safe ms", "window/bare+file",
                "window/bare+safe", "encode/bare", "bytes");

    struct Row
    {
        ExportKind kind;
        std::function<QByteArray()> bare;
    };
    const Row rows[] = {
        {ExportKind::Jpeg, [&] { return qtBare(picture, "jpeg", 100); }},
        {ExportKind::Png, [&] { return qtBare(picture, "png", -1); }},
        {ExportKind::Tiff, [&] { return qtBare(picture, "tiff", -1); }},
        {ExportKind::Bmp, [&] { return qtBare(picture, "bmp", -1); }},
        {ExportKind::Gif, [&] { return gifBare(picture); }},
        {ExportKind::Hdr, [&] { return hdrBare(picture); }},
        {ExportKind::WebP, [&] { return qtBare(picture, "webp", 100); }},
        {ExportKind::Tga, [&] { return tgaBare(picture); }},
    };
    int failures = 0;
    for (const Row& row : rows) {
        const ExportFormat& format = ExportFormat::of(row.kind);
        const QString file = folder.filePath(QString::fromUtf8(format.suggestedName));
        QString reason;
        QByteArray encoded;
        const double encodeMs = medianMs(Rounds, [&] { encoded = PictureWriter::encode(picture, row.kind, reason); });
        // The file step alone: the encoded bytes put into a file the way every export does.
        const double fileMs = medianMs(Rounds, [&] { FileSaver::save(file + QStringLiteral(".alone"), encoded); });
        QString message;
        const double exportMs = medianMs(Rounds, [&] { message = PictureWriter::save(picture, row.kind, file); });
        if (!message.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", format.name, qPrintable(message));
            ++failures;
        }
        dialog.file = folder.filePath(QStringLiteral("window ") + QString::fromUtf8(format.suggestedName));
        const double windowMs = medianMs(Rounds, [&] { window->MenExport(QString::fromUtf8(format.name)); });
        QByteArray bare;
        const double bareMs = medianMs(Rounds, [&] { bare = row.bare(); });
        const QString bareFile = folder.filePath(QStringLiteral("bare ") + QString::fromUtf8(format.suggestedName));
        const double bareFileMs = medianMs(Rounds, [&] {
            const QByteArray bytes = row.bare();
            QFile out(bareFile);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(bytes);
        });
        const double bareSafeMs = medianMs(Rounds,
                                           [&] { FileSaver::save(bareFile + QStringLiteral(".safe"), row.bare()); });
        std::printf("%-6s %10.2f %10.2f %10.2f %10.2f %10.2f %12.2f %12.2f %16.2f %16.2f %12.2f %10lld\n", format.name,
                    windowMs, exportMs, encodeMs, fileMs, bareMs, bareFileMs, bareSafeMs, windowMs / bareFileMs,
                    windowMs / bareSafeMs, encodeMs / bareMs, (long long)encoded.size());
    }
    Platform::setInstance(nullptr);
    return failures + dialog.failures == 0 ? 0 : 1;
}
