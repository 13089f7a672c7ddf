/*
 * Turns a message and a password into link text: scramble converts both to UTF-8, record puts the
 * prefix before the combined bytes, and mimeBase64 writes the record as lines.
 */
#include "tools/webtools/SecretText.h"

namespace SecretText {

namespace {

// The password must not be empty, since i % 0 is undefined; record tests this before the call.
// With the password "ab", message byte 2 meets "a" again.
QByteArray combined(const QByteArray& bytes, const QByteArray& password)
{
    QByteArray out(bytes.size(), '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char(bytes[i] ^ password[i % password.size()]);
    return out;
}

} // namespace

std::optional<QByteArray> record(const QByteArray& message, const QByteArray& password, const QByteArray& prefix)
{
    if (prefix.size() != PrefixSize)
        return std::nullopt;
    // Tested before the password, so an empty message needs none.
    if (message.isEmpty())
        return prefix;
    if (password.isEmpty())
        return std::nullopt;
    return prefix + combined(message, password);
}

std::optional<QString> scramble(const QString& message, const QString& password, const QByteArray& prefix)
{
    const std::optional<QByteArray> bytes = record(message.toUtf8(), password.toUtf8(), prefix);
    if (!bytes)
        return std::nullopt;
    return mimeBase64(*bytes);
}

QString mimeBase64(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QByteArray out;
    // Room for two bytes per line end: 100 characters need one, 100 / 76 * 2 = 2.
    out.reserve(plain.size() + plain.size() / LineLength * 2);
    for (qsizetype at = 0; at < plain.size(); at += LineLength) {
        if (at > 0)
            out += "\r\n";
        out += plain.mid(at, LineLength);
    }
    return QString::fromLatin1(out);
}

} // namespace SecretText
