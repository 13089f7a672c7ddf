/*
 * Counts and trims text for the page and imports text files. importFile() opens and reads a file
 * and hands its bytes to importBytes(), which checks size and encoding and can also be called by
 * itself. Either one returns at the first failure with only the error set, so no partly read text
 * gets out.
 */
#include "generation/content/TextPageTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "generation/content/Characters.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"

namespace {

// Rounds up, so that a file one byte over the limit is shown as 65 KB and not as the permitted 64.
QString tooLarge(qint64 bytes)
{
    return TextPageTools::tr("Die Datei ist zu groß (%1 KB). Importiert werden Textdateien bis %2 KB.")
        .arg((bytes + 1023) / 1024)
        .arg(TextPageTools::MaximumImportBytes / 1024);
}

} // namespace

qsizetype TextPageTools::characterCount(const QString& text)
{
    return Characters::count(text);
}

QString TextPageTools::counterText(qsizetype characters)
{
    return tr("%1 Zeichen").arg(characters);
}

QString TextPageTools::textLine(const QString& payload)
{
    return payload.trimmed();
}

TextPageTools::Import TextPageTools::importBytes(const QByteArray& bytes)
{
    Import result;
    if (bytes.size() > MaximumImportBytes) {
        result.error = tooLarge(bytes.size());
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // The decoder puts replacement characters where bytes are invalid and only notes the error, so
    // it must be asked before the text is used.
    if (decoder.hasError()) {
        result.error = tr("Die Datei ist keine UTF-8-Textdatei und wurde nicht importiert.");
        return result;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    result.text = text;
    return result;
}

TextPageTools::Import TextPageTools::importFile(const QString& path)
{
    Import result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                           .arg(QFileInfo(path).fileName(), SystemReason::of(file));
        return result;
    }
    // Read one byte past the limit, so that a larger file is told apart without reading it all.
    const QByteArray bytes = readAtMost(file, MaximumImportBytes + 1);
    // Asked before the size: a read that broke off would otherwise pass for a complete, shorter
    // file.
    if (file.error() != QFileDevice::NoError) {
        result.error = tr("Die Datei „%1“ konnte nicht gelesen werden: %2")
                           .arg(QFileInfo(path).fileName(), SystemReason::of(file));
        return result;
    }
    if (bytes.size() > MaximumImportBytes) {
        // The bytes read stop one past the limit, so the file's own size is named; qMax covers a
        // file that reports less than was read.
        result.error = tooLarge(qMax(file.size(), qint64(bytes.size())));
        return result;
    }
    return importBytes(bytes);
}
