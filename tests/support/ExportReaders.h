#pragma once

// Readers of our export files that have nothing to do with the writers: Qt's plugins where
// they read the format, stb_image for HDR, giflib's decoder for GIF, QtXml for SVG, a
// small interpreter of zint's EPS, and the code readers' own command-line tools. A header
// of its own, included by the tests that read exports only, so that stb_image is not built
// into every test program.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_HDR
#define STBI_ONLY_TGA
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "export/ExportFormat.h"

namespace ExportReaders {

inline QImage readBack(const QByteArray& bytes, ExportKind kind)
{
    if (kind == ExportKind::Hdr) {
        int w = 0, h = 0, n = 0;
        // stb maps HDR's linear light back to screen values with gamma 2.2.
        unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.constData()),
                                                      int(bytes.size()), &w, &h, &n, 3);
        if (!pixels)
            return {};
        QImage image(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            memcpy(image.scanLine(y), pixels + size_t(y) * size_t(w) * 3, size_t(w) * 3);
        stbi_image_free(pixels);
        return image;
    }
    if (kind == ExportKind::Gif) {
        struct Source
        {
            QByteArray bytes;
            int at = 0;
        } source{bytes};
        auto read = [](GifFileType* gif, GifByteType* out, int size) {
            auto* s = static_cast<Source*>(gif->UserData);
            const int n = std::min<int>(size, int(s->bytes.size()) - s->at);
            memcpy(out, s->bytes.constData() + s->at, size_t(n));
            s->at += n;
            return n;
        };
        int error = 0;
        GifFileType* gif = DGifOpen(&source, read, &error);
        if (!gif)
            return {};
        QImage image;
        if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
            const SavedImage& frame = gif->SavedImages[0];
            const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
            image = QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
            for (int y = 0; y < gif->SHeight; ++y)
                for (int x = 0; x < gif->SWidth; ++x) {
                    const GifColorType c = map->Colors[frame.RasterBits[y * gif->SWidth + x]];
                    image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
        }
        DGifCloseFile(gif, &error);
        return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    // TGA has no signature to tell it by; a reader is told the format, as a file's
    // extension tells it.
    QImageReader reader(&buffer, kind == ExportKind::Tga ? "tga" : QByteArray());
    return reader.read();
}

inline bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// zint's EPS fills rectangles as "h y TB x w TR", with y counted upwards from the bottom
// of the bounding box.
inline QImage renderEps(const QByteArray& eps, QColor& background, QColor& foreground)
{
    const QString text = QString::fromLatin1(eps);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("%%BoundingBox: 0 0 (\\d+) (\\d+)")).match(text);
    if (!box.hasMatch())
        return {};
    const int width = box.captured(1).toInt();
    const int height = box.captured(2).toInt();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    QList<QColor> colours;
    static const QRegularExpression token(
        QStringLiteral("([\\d.]+) ([\\d.]+) ([\\d.]+) setrgbcolor|([\\d.]+) ([\\d.]+) TB ([\\d.]+) ([\\d.]+) TR"));
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1)) {
            colours.append(QColor::fromRgbF(m.captured(1).toFloat(), m.captured(2).toFloat(), m.captured(3).toFloat()));
            painter.setBrush(colours.last());
        } else {
            const double h = m.captured(4).toDouble(), y = m.captured(5).toDouble();
            const double x = m.captured(6).toDouble(), w = m.captured(7).toDouble();
            painter.drawRect(QRectF(x, height - y - h, w, h));
        }
    }
    painter.end();
    if (colours.size() != 2)
        return {};
    background = colours[0];
    foreground = colours[1];
    return image;
}

inline QList<QColor> svgFills(const QByteArray& svg)
{
    QList<QColor> fills;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(QStringLiteral("fill")))
            fills.append(QColor(xml.attributes().value(QStringLiteral("fill")).toString()));
    return fills;
}

// What a code reader's command-line tool made of a file, as a user runs it: with its
// defaults, every kind of code enabled.
struct ToolRead
{
    bool ran = false;   // the tool started and ended by itself
    bool exact = false; // it found one QR code, holding exactly the expected text
    QString output;     // what it printed, for the failure message
};

inline ToolRead runTool(const QString& program, const QStringList& arguments)
{
    ToolRead read;
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted()) {
        read.output = program + QStringLiteral(" is missing; scripts/deps.sh installs it");
        return read;
    }
    tool.closeWriteChannel();
    read.ran = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit;
    read.output = QString::fromUtf8(tool.readAllStandardOutput());
    return read;
}

// zbarimg (zbar-tools) prints each code it finds as "QR-Code:" and its text on a line.
inline ToolRead zbarimg(const QString& path, const QString& expected)
{
    ToolRead read = runTool(QStringLiteral("zbarimg"), {QStringLiteral("--nodbus"), QStringLiteral("-q"), path});
    read.exact = read.ran && read.output == QStringLiteral("QR-Code:") + expected + QLatin1Char('\n');
    return read;
}

// ZXingReader (zxing-cpp-tools) prints a block of fields per code, beginning with the
// line "Text:" and the text in quotes.
inline ToolRead zxingReader(const QString& path, const QString& expected)
{
    ToolRead read = runTool(QStringLiteral("ZXingReader"), {path});
    const QString text = QStringLiteral("Text:       \"") + expected + QStringLiteral("\"\n");
    read.exact = read.ran && read.output.startsWith(text)
                 && read.output.indexOf(QStringLiteral("\nFormat:     QRCode\n"), text.size() - 1) >= 0
                 && read.output.indexOf(QStringLiteral("\nText:"), text.size() - 1) < 0;
    return read;
}

} // namespace ExportReaders
