#include "platform/ReplyLimit.h"

void limitReplySize(QNetworkReply* reply, qint64 maxBytes, std::function<void()> tooLarge)
{
    // The read buffer bounds what is held, but with room well past the cap: one that fills
    // up at the cap holds the transfer still there, where nothing more arrives to tell that
    // the body goes on, and the reply only ends at its time-out.
    reply->setReadBufferSize(2 * maxBytes + 1024 * 1024);
    const auto breakOff = [reply, tooLarge = std::move(tooLarge)] {
        if (reply->isFinished())
            return;
        if (!serverFailed(*reply))
            tooLarge();
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, breakOff] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            breakOff();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes, breakOff] {
        if (reply->bytesAvailable() > maxBytes)
            breakOff();
    });
    // Counts what arrived even where the reader takes the data as it comes.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [maxBytes, breakOff](qint64 received, qint64) {
        if (received > maxBytes)
            breakOff();
    });
}
