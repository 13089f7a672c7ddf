#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtGlobal>
#include <functional>

// True once the reply's status says that the server failed (404, 500): its page is the
// server's error, whatever its length, and the status is what to tell.
inline bool serverFailed(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

// Breaks a reply off as soon as it shows that its body is longer than `maxBytes`: by its
// announced length, or by the bytes received so far when no length is announced (a chunked
// answer, or one that ends with the connection), rather than buffering it to its end.
// `tooLarge` runs once, just before the reply is aborted; the reply then finishes as usual.
// The status comes first: a server's error page is broken off too, but is not too large.
void limitReplySize(QNetworkReply* reply, qint64 maxBytes, std::function<void()> tooLarge);
