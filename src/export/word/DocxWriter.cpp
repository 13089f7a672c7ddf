#include "export/word/DocxWriter.h"

#include <QCoreApplication>

#include <cmath>

#include "export/FileSaver.h"
#include "export/word/WordModule.h"

QString DocxWriter::xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A whole pair: every character beyond the first plane is allowed.
            out.append(c);
            out.append(text.at(i + 1));
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF)
                             || (u >= 0xE000 && u <= 0xFFFD);
        if (allowed)
            out.append(c);
    }
    return out;
}

int DocxWriter::twipsFromCm(double centimetres)
{
    const double twips = centimetres / 0.0017638889;
    if (!std::isfinite(twips) || twips <= 0)
        return 0;
    if (twips >= double(MaxMarginTwips))
        return MaxMarginTwips;
    return int(twips);
}

QByteArray DocxWriter::package(const DocxDocument& document, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QString why;
    const WordModule::Functions* word = WordModule::functions(&why);
    if (!word) {
        *error = QCoreApplication::translate("DocxWriter", "Das Word-Modul kann nicht geladen werden: %1").arg(why);
        return {};
    }
    return word->package(document, error);
}

bool DocxWriter::save(const DocxDocument& document, const QString& path, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    const QByteArray bytes = package(document, error);
    if (bytes.isEmpty())
        return false;
    *error = FileSaver::save(path, bytes);
    return error->isEmpty();
}
