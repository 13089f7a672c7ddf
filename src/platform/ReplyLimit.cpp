#include "platform/ReplyLimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>

void limitReplySize(QNetworkReply* reply, qint64 maxBytes, std::function<void()> tooLarge)
{
    reply->setReadBufferSize(maxBytes + 1);
    const auto breakOff = [reply, tooLarge = std::move(tooLarge)] {
        if (reply->isFinished())
            return;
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
}
