/*
 * Turns an EPC form into the record values of a data file and back. Writing goes from texts()
 * through encoded() in fileValues() to DataFileXml; reading comes back from DataFileXml through
 * fromRecord(), which decodes each value before it fills a form. Both directions take their
 * element names from texts(), so what is written is also what is demanded on reading. File access,
 * XML and the size limit are left to DataFileXml, while Base64, UTF-8 and the range of the purpose
 * row are checked here.
 */
#include "generation/content/EpcFile.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringDecoder>
#include <optional>

#include "generation/content/DataFileXml.h"

namespace {

const QString Record = QStringLiteral("EPC");

// The one table of stored elements. fromRecord() looks the values up by the same literal names, so
// a name changed here must be changed there too, and files already saved under the old name would
// be refused for a missing value.
QList<QPair<QString, QString>> texts(const EpcForm& f)
{
    return {
        {QStringLiteral("Kontoinhaber"), f.holder}, {QStringLiteral("Verwendungszweck"), f.remittance},
        {QStringLiteral("IBAN"), f.iban},           {QStringLiteral("BIC"), f.bic},
        {QStringLiteral("Betrag"), f.amount},       {QStringLiteral("Referenz"), f.reference},
        {QStringLiteral("Hinweis"), f.notice},      {QStringLiteral("Zweckcode"), QString::number(f.purposeRow)},
    };
}

QStringList wanted()
{
    // An empty form is enough, since just the names are taken.
    QStringList names;
    for (const auto& [name, value] : texts({}))
        names << name;
    return names;
}

// The text of a stored value, or nothing when it is not Base64 of UTF-8 text.
std::optional<QString> decoded(const QString& stored)
{
    // toLatin1() cannot carry every character, so anything beyond ASCII is refused before the
    // conversion could change it.
    for (const QChar c : stored) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    QByteArray base64 = stored.toLatin1();
    // encoded() breaks its lines and XML editors may indent them; the strict decoding below would
    // refuse such blanks, and the comparison after it needs the text without them.
    base64.replace("\r", "").replace("\n", "").replace(" ", "").replace("\t", "");
    const auto bytes = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    // The alphabet check above lets a text through whose padding is wrong; encoding it
    // again tells.
    if (bytes.decoded.toBase64() != base64)
        return std::nullopt;
    // Stateless makes a character cut off at the end count as an error instead of waiting for more
    // bytes. decode() converts when its result becomes a QString, so hasError() has to be asked
    // after that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes.decoded);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

EpcFile::Read fromRecord(const DataFileXml::Record& record)
{
    EpcFile::Read result;
    // Asked before ok(), because such a record carries an error text as well and this page has its
    // own wording for it.
    if (record.otherKind) {
        result.error = EpcFile::tr("Die Datei enthält keine EPC-Daten.");
        return result;
    }
    if (!record.ok()) {
        result.error = record.error;
        return result;
    }
    QHash<QString, QString> text;
    for (const QString& name : wanted()) {
        const QString stored = record.values.value(name);
        const auto value = decoded(stored);
        if (!value) {
            result.error =
                EpcFile::tr("Die EPC-Datei ist beschädigt: Der Wert „%1“ ist kein gültiger Base64-Text.").arg(name);
            return result;
        }
        text.insert(name, *value);
    }
    bool number = false;
    const int row = text.value(QStringLiteral("Zweckcode")).toInt(&number);
    // Without the test of number, an empty or non-numeric text would pass as row 0, since toInt()
    // gives 0 on failure.
    if (!number || row < -1 || row >= EpcPayload::purposeRows().size()) {
        result.error = EpcFile::tr("Die EPC-Datei ist beschädigt: Einen Zweckcode „%1“ gibt es nicht.")
                           .arg(text.value(QStringLiteral("Zweckcode")));
        return result;
    }
    // Filled after the last check, so a refused file leaves the form at its defaults.
    EpcForm& f = result.form;
    f.holder = text.value(QStringLiteral("Kontoinhaber"));
    f.remittance = text.value(QStringLiteral("Verwendungszweck"));
    f.iban = text.value(QStringLiteral("IBAN"));
    f.bic = text.value(QStringLiteral("BIC"));
    f.amount = text.value(QStringLiteral("Betrag"));
    f.reference = text.value(QStringLiteral("Referenz"));
    f.notice = text.value(QStringLiteral("Hinweis"));
    f.purposeRow = row;
    return result;
}

} // namespace

QString EpcFile::encoded(const QString& text)
{
    const QByteArray base64 = text.toUtf8().toBase64();
    QString lines;
    // 100 bytes give 136 Base64 characters and so two lines, of 76 and 60. The break stands
    // between lines, never at the end, and an empty text stays empty.
    for (qsizetype at = 0; at < base64.size(); at += 76) {
        if (at > 0)
            lines += QLatin1Char('\n');
        lines += QString::fromLatin1(base64.mid(at, 76));
    }
    return lines;
}

EpcFile::Read EpcFile::read(const QString& path)
{
    return fromRecord(DataFileXml::read(path, Record, wanted()));
}

EpcFile::Read EpcFile::parse(const QByteArray& bytes)
{
    return fromRecord(DataFileXml::parse(bytes, Record, wanted()));
}

namespace {

// Version is added here and not in texts(), so it is plain text instead of Base64 and a file
// without it can still be read.
QList<QPair<QString, QString>> fileValues(const EpcForm& form)
{
    QList<QPair<QString, QString>> values;
    for (const auto& [name, value] : texts(form))
        values << qMakePair(name, EpcFile::encoded(value));
    // The version is written for the reader's information and never read back.
    values << qMakePair(QStringLiteral("Version"), QCoreApplication::applicationVersion());
    return values;
}

} // namespace

QByteArray EpcFile::serialise(const EpcForm& form)
{
    return DataFileXml::serialise(Record, fileValues(form));
}

QString EpcFile::write(const QString& path, const EpcForm& form)
{
    return DataFileXml::write(path, Record, fileValues(form));
}
