#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The scrambled form of a secret message that the secret-text page of the web site turns
// back into the message with the reader's password. It only hides the message from a
// casual look: the password is repeated over the message's UTF-8 bytes and combined with
// them by XOR, behind a prefix of random bytes that does not enter the combination. The
// web site reads exactly this layout, so it must not change:
//   bytes 0..7      the prefix
//   byte 8 + i      message byte i XOR password byte (i mod password length)
// and the whole record as MIME Base64 (lines of 76 characters joined by CR LF).
namespace SecretText {

inline constexpr int PrefixSize = 8;
inline constexpr int LineLength = 76;

// The record of a message, or nothing when the message has bytes and the password none
// (there is nothing to combine them with). An empty message gives the prefix alone.
// `prefix` must hold PrefixSize bytes.
std::optional<QByteArray> record(const QByteArray& message, const QByteArray& password, const QByteArray& prefix);

// The record of the texts' UTF-8 bytes in its Base64 form, as the links carry it.
std::optional<QString> scramble(const QString& message, const QString& password, const QByteArray& prefix);

// MIME Base64: lines of 76 characters separated by CR LF, no line end after the last.
QString mimeBase64(const QByteArray& bytes);

} // namespace SecretText
