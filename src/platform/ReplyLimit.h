#pragma once

#include <QtGlobal>
#include <functional>

class QNetworkReply;

// Breaks a reply off as soon as it shows that its body is longer than `maxBytes`: by its
// announced length, or by the bytes received so far when no length is announced (a chunked
// answer, or one that ends with the connection), rather than buffering it to its end.
// `tooLarge` runs once, just before the reply is aborted; the reply then finishes as usual.
void limitReplySize(QNetworkReply* reply, qint64 maxBytes, std::function<void()> tooLarge);
