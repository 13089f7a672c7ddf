#pragma once

#include <QString>

// Percent-encoding of a web address that keeps its structure readable: every character but
// letters, digits, "-", ".", "_" and "~" is escaped (non-ASCII as its UTF-8 bytes), then the
// scheme's "://" of the first "http://" and the first "https://", every "/", "?", "=", "#"
// and "&", and every "%" that begins an escape, are turned back into themselves.
namespace UrlEncoding {

QString encode(const QString& text);

} // namespace UrlEncoding
