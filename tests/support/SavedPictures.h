#pragma once

// The picture a saved file carries, read back as its own readers read it, and zbarimg's
// reading of a picture: for tests that check what a window wrote.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include "support/ExportReadBack.h"

namespace SavedPictures {

// zbarimg's reading of the picture, "QR-Code:" and the text when it finds the code.
inline QString readCode(const QImage& picture, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("read.png"));
    if (picture.isNull() || !picture.save(path))
        return QStringLiteral("no picture");
    const QString read = QString::fromUtf8(
        ExportReadBack::run(QStringLiteral("zbarimg"), {QStringLiteral("--nodbus"), QStringLiteral("-q"), path}));
    QFile::remove(path);
    return read.trimmed();
}

// The picture a document carries as Base64 (Markdown, SVG, HTML), whole or not at all.
inline QImage embeddedPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression data(QStringLiteral("data:image/[a-z]+;base64,([A-Za-z0-9+/=]+)"));
    const QRegularExpressionMatch found = data.match(QString::fromUtf8(file.readAll()));
    if (!found.hasMatch())
        return {};
    const auto bytes = QByteArray::fromBase64Encoding(found.captured(1).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

// The page of a PDF as poppler draws it.
inline QImage pdfPage(const QString& path, const QString& folder)
{
    const QString out = QDir(folder).filePath(QStringLiteral("page"));
    ExportReadBack::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"),
                                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), path, out});
    const QImage page(out + QStringLiteral(".png"));
    QFile::remove(out + QStringLiteral(".png"));
    return page;
}

// The one picture of a Word document that opens, as python-docx and the zip reader find it.
inline QImage wordPicture(const QString& path)
{
    return QImage::fromData(ExportReadBack::python(R"(
import sys, zipfile, docx
package = zipfile.ZipFile(sys.argv[1])
assert package.testzip() is None
assert len(docx.Document(sys.argv[1]).inline_shapes) == 1
media = [name for name in package.namelist() if name.startswith('word/media/')]
assert len(media) == 1
sys.stdout.buffer.write(package.read(media[0]))
)",
                                                   {path}));
}

} // namespace SavedPictures
