#include "export/VlnDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "export/FileSaver.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"

namespace {

QString openFailure(const QString& reason)
{
    // The same German text in every language, as in the earlier versions.
    return QStringLiteral("Die Datei konnte nicht geöffnet werden: ") + reason;
}

QString unified(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Older files were written in the Windows code page; every byte stands for a character
// there, so such a file always opens. Latin-1 where this Qt has no such codec.
QString fromWindowsCodePage(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (decoder.isValid()) {
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

} // namespace

VlnDocument::Read VlnDocument::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() > MaximumFileBytes)
        return {{}, openFailure(tr("Die Datei ist zu groß für einen QR-Code-Inhalt."))};
    if (bytes.contains('\0'))
        return {{}, openFailure(tr("Die Datei ist keine Textdatei."))};
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // The mark is skipped above, once; the decoder keeps whatever follows.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(view);
    if (decoder.hasError())
        return {unified(fromWindowsCodePage(view)), {}};
    return {unified(text), {}};
}

VlnDocument::Read VlnDocument::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, openFailure(tr("Die Datei existiert nicht."))};
    if (!info.isFile())
        return {{}, openFailure(tr("Das ist keine gewöhnliche Datei."))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, openFailure(SystemReason::of(file))};
    if (file.size() > MaximumFileBytes)
        return {{}, openFailure(tr("Die Datei ist zu groß für einen QR-Code-Inhalt."))};
    const QByteArray bytes = readAtMost(file, MaximumFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, openFailure(SystemReason::of(file))};
    return fromBytes(bytes);
}

QByteArray VlnDocument::toBytes(const QString& payload)
{
    QByteArray bytes = unified(payload).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
    // A payload that itself begins with U+FEFF would lose it to the reader, which skips a
    // leading byte-order mark; a mark of our own in front keeps it.
    if (payload.startsWith(QChar(0xFEFF)))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString VlnDocument::save(const QString& path, const QString& payload)
{
    const QByteArray bytes = toBytes(payload);
    if (bytes.size() > MaximumFileBytes)
        return FileSaver::failure(
            path,
            tr("Der Text wäre größer als %1 MB und könnte nicht wieder geöffnet werden.").arg(MaximumFileBytes >> 20));
    return FileSaver::save(path, bytes);
}
