#include "generation/QrEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <zint.h>

#include "generation/PreviewBuffers.h"
#include "platform/SystemReason.h"

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

constexpr int MaxScale = 20;
constexpr int MaxBorder = 10;

void setColour(char (&target)[10], const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    std::snprintf(target, sizeof target, "%02X%02X%02X", rgb.red(), rgb.green(), rgb.blue());
}

QChar levelLetter(int level)
{
    return QLatin1Char("LMQH"[level]);
}

QrEncoder::Error emptyPayload()
{
    return {QrEncoder::Error::EmptyPayload,
            QString(),
            {QStringLiteral("Keine Eingabe"), QStringLiteral("No input")},
            {QStringLiteral("Es gibt keine Daten die verarbeitet werden können."),
             QStringLiteral("There is no data to process.")}};
}

QrEncoder::Error invalidStyle(const QrStyle& style)
{
    const QString what =
        QStringLiteral("level %1, scale %2, border %3").arg(style.level).arg(style.scale).arg(style.border);
    return {QrEncoder::Error::InvalidOption,
            QString(),
            {QStringLiteral("Ungültige Einstellung"), QStringLiteral("Invalid setting")},
            {QStringLiteral("Der QR-Code kann so nicht erzeugt werden (%1).").arg(what),
             QStringLiteral("The QR code cannot be created like this (%1).").arg(what)}};
}

// The failure of a libzint call, or None for success and warnings (codes below 5).
QrEncoder::Error zintError(int code, const zint_symbol& symbol, int level)
{
    if (code < ZINT_ERROR)
        return {};
    const QString zintText = QString::fromUtf8(symbol.errtxt);
    if (code == ZINT_ERROR_TOO_LONG) {
        const QChar letter = levelLetter(level);
        QString de = QStringLiteral("Der Inhalt passt nicht in einen QR-Code mit der Fehlerkorrektur %1.").arg(letter);
        QString en = QStringLiteral("The content does not fit into a QR code with error correction %1.").arg(letter);
        if (level > 0) {
            de += QStringLiteral(" Eine niedrigere Fehlerkorrektur bietet mehr Platz.");
            en += QStringLiteral(" A lower error correction leaves more room.");
        }
        de += QStringLiteral(" Bitte kürzen Sie den Inhalt.");
        en += QStringLiteral(" Please shorten the content.");
        return {code, zintText, {QStringLiteral("Zu viele Daten"), QStringLiteral("Too much data")}, {de, en}};
    }
    return {code,
            zintText,
            {QStringLiteral("QR-Code nicht erzeugt"), QStringLiteral("QR code not created")},
            {QStringLiteral("Der QR-Code konnte nicht erzeugt werden: %1").arg(zintText),
             QStringLiteral("The QR code could not be created: %1").arg(zintText)}};
}

QrEncoder::Error fileError(int code, const QString& what, const QString& whatInEnglish)
{
    return {code,
            QString(),
            {QStringLiteral("QR-Code nicht erzeugt"), QStringLiteral("QR code not created")},
            {QStringLiteral("Der QR-Code konnte nicht erzeugt werden: %1").arg(what),
             QStringLiteral("The QR code could not be created: %1").arg(whatInEnglish)}};
}

// A system's reason comes in the user's language already.
QrEncoder::Error fileError(int code, const QString& what)
{
    return fileError(code, what, what);
}

bool styleIsValid(const QrStyle& style)
{
    // Bounds of the style popups; they also keep a wild value from asking for gigabytes.
    return style.level >= 0 && style.level <= 3 && style.scale >= 1 && style.scale <= MaxScale && style.border >= 0
           && style.border <= MaxBorder;
}

QrEncoder::Error memoryError()
{
    return fileError(QrEncoder::Error::Memory, QStringLiteral("nicht genug Arbeitsspeicher"),
                     QStringLiteral("not enough memory"));
}

// A symbol set up for the style, not yet encoded; none (and why in error) for an empty
// payload or a style out of bounds.
Symbol makeSymbol(const QString& payload, const QrStyle& style, QrEncoder::Error& error)
{
    if (payload.isEmpty()) {
        error = emptyPayload();
        return nullptr;
    }
    if (!styleIsValid(style)) {
        error = invalidStyle(style);
        return nullptr;
    }
    Symbol symbol(ZBarcode_Create());
    if (!symbol) {
        error = memoryError();
        return symbol;
    }
    symbol->symbology = BARCODE_QRCODE;
    setColour(symbol->bgcolour, style.background);
    setColour(symbol->fgcolour, style.foreground);
    symbol->option_1 = style.level + 1; // 1 = L ... 4 = H
    symbol->scale = float(style.scale);
    // The quiet zone. (libzint's border_width draws a frame only together with a bind or
    // box option, so it would add nothing here.)
    symbol->whitespace_width = style.border;
    symbol->whitespace_height = style.border;
    // UTF-8 in; see encodeAs for the character set in the code.
    symbol->input_mode = UNICODE_MODE;
    return symbol;
}

// The payload's bytes, and how the code says which character set they are in. ASCII goes
// in as it is: every reader agrees on it. Anything else goes in as UTF-8 marked with
// ECI 26. Unmarked Latin-1 (the standard's default) leaves the reader to guess, and real
// readers guess wrong for short German words ("Köln" came back as "K闤n").
QByteArray encodeAs(const QString& payload, zint_symbol& symbol)
{
    const QString text = QrEncoder::prepare(payload);
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    constexpr int Utf8Eci = 26;
    symbol.eci = ascii ? 0 : Utf8Eci;
    return text.toUtf8();
}

} // namespace

QString QrEncoder::Error::codeName() const
{
    switch (code) {
    case TooLong:
        return QStringLiteral("ErrorTooLong");
    case InvalidData:
        return QStringLiteral("ErrorInvalidData");
    case InvalidCheck:
        return QStringLiteral("ErrorInvalidCheck");
    case InvalidOption:
        return QStringLiteral("ErrorInvalidOption");
    case EncodingProblem:
        return QStringLiteral("ErrorEncodingProblem");
    case FileAccess:
        return QStringLiteral("ErrorFileAccess");
    case Memory:
        return QStringLiteral("ErrorMemory");
    default:
        return {};
    }
}

QString QrEncoder::prepare(const QString& payload)
{
    QString text = payload;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QrEncoder::Picture QrEncoder::raster(const QString& payload, const QrStyle& style)
{
    Error refused;
    Symbol symbol = makeSymbol(payload, style, refused);
    if (!symbol)
        return {QImage(), refused, {}};

    const QByteArray data = encodeAs(payload, *symbol);
    const int code = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                     int(data.size()));
    if (Error error = zintError(code, *symbol, style.level); error.isError())
        return {QImage(), error, {}};
    if (symbol->width <= 0 || symbol->rows <= 0)
        return {QImage(),
                fileError(Error::EncodingProblem, QStringLiteral("kein Bild"), QStringLiteral("no picture")),
                {}};

    // The picture libzint would draw (a module is 2 x scale pixels, the border is blank
    // modules), drawn here straight into the form Qt paints: libzint's own raster goes
    // through two buffers of its own, which for a large code at a large scale costs more
    // than everything else together.
    const int module = 2 * style.scale;
    const int columns = symbol->width + 2 * style.border;
    const int rows = symbol->rows + 2 * style.border;
    QImage image = PreviewBuffers::image(columns * module, rows * module, QImage::Format_RGB32);
    if (image.isNull())
        return {QImage(), memoryError(), {}};
    const QRgb background = QColor(style.background).rgb() | 0xFF000000u;
    const QRgb foreground = QColor(style.foreground).rgb() | 0xFF000000u;
    // Every line is written once: the memory comes as it was left.
    const std::vector<QRgb> blank(size_t(image.width()), background);
    const size_t lineBytes = blank.size() * sizeof(QRgb);
    const int top = style.border * module;
    const int bottom = (style.border + symbol->rows) * module;
    for (int y = 0; y < top; ++y)
        std::memcpy(image.scanLine(y), blank.data(), lineBytes);
    for (int y = bottom; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), blank.data(), lineBytes);
    Modules modules{symbol->width, symbol->rows, QBitArray(symbol->width * symbol->rows)};
    std::vector<QRgb> line = blank;
    for (int row = 0; row < symbol->rows; ++row) {
        for (int column = 0; column < symbol->width; ++column) {
            const bool set = (symbol->encoded_data[row][column / 8] >> (column % 8)) & 1;
            if (set)
                modules.dark.setBit(row * symbol->width + column);
            const auto first = line.begin() + (column + style.border) * module;
            std::fill(first, first + module, set ? foreground : background);
        }
        const int lineTop = top + row * module;
        for (int y = lineTop; y < lineTop + module; ++y)
            std::memcpy(image.scanLine(y), line.data(), lineBytes);
    }
    return {image, Error(), modules};
}

QrEncoder::Vector QrEncoder::vector(const QString& payload, const QrStyle& style, VectorFormat format)
{
    Error refused;
    Symbol symbol = makeSymbol(payload, style, refused);
    if (!symbol)
        return {QByteArray(), refused};

    // This libzint writes vector documents only to a file, which it names by extension:
    // a private folder of our own, removed again on return.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {QByteArray(), fileError(Error::FileAccess, SystemReason::ofMessage(folder.errorString()))};
    const QString fileName = folder.filePath(format == VectorFormat::Svg ? QStringLiteral("code.svg")
                                                                         : QStringLiteral("code.eps"));
    const QByteArray nativeName = QFile::encodeName(fileName);
    if (nativeName.size() >= qsizetype(sizeof symbol->outfile))
        return {QByteArray(),
                fileError(Error::FileAccess, QStringLiteral("der Pfad des temporären Ordners ist zu lang"),
                          QStringLiteral("the temporary folder's path is too long"))};
    std::memcpy(symbol->outfile, nativeName.constData(), size_t(nativeName.size()) + 1);

    const QByteArray data = encodeAs(payload, *symbol);
    const int code = ZBarcode_Encode_and_Print(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                               int(data.size()), 0);
    if (Error error = zintError(code, *symbol, style.level); error.isError())
        return {QByteArray(), error};

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArray(), fileError(Error::FileAccess, SystemReason::of(file))};
    QByteArray document = file.readAll();
    if (document.isEmpty())
        return {QByteArray(), fileError(Error::FileWrite, QStringLiteral("das Dokument ist leer"),
                                        QStringLiteral("the document is empty"))};
    return {document, Error()};
}
