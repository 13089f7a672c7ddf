#pragma once

#include <QString>

// Percent-encoding of a web address that keeps its structure readable: every character but
// letters, digits, "-", ".", "_" and "~" is escaped (non-ASCII as its UTF-8 bytes), then the
// scheme's "://" of the first "http://" and the first "https://", every "/", "?", "=", "#"
// and "&", and every "%" that begins an escape, are turned back into themselves. The first
// address's user info, host and port keep their own delimiters (":", "@", "[", "]" and the
// like), and a host name beyond ASCII takes its ASCII form ("xn--…"), so the result still
// names the same server; so does a web address typed without its scheme
// ("bücher.example/x"). A mail link keeps its "mailto:", its addresses' "@" and their
// domains as hosts. Any other scheme that begins the text stays as typed: one with "//"
// ("ftp://") keeps its authority as a web address does, one without ("tel:", "geo:")
// keeps the signs of its own structure ("+", ",", ";", ":", "@").
namespace UrlEncoding {

QString encode(const QString& text);

} // namespace UrlEncoding
