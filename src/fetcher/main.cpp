// veltrano-fetch: downloads one small file for the program, in a process of its own, so the
// program itself never loads the network and TLS libraries for its update check (they stayed
// resident for the whole run, several megabytes, for one request of a few dozen bytes).
//
//   veltrano-fetch <address> <target file> <most bytes> <timeout in ms>
//
// The program has vetted the address. A redirect may lead only to the same server, at most
// three times. An answer that is not a success, or is larger than allowed, leaves no file;
// a good one is written under another name and renamed when complete, so a reader finds no
// file or the whole text. Exit status 0 when the file was written.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <csignal>
#include <cstdio>

#include "export/FileSaver.h"

int main(int argc, char** argv)
{
    // A full disk (or a file size limit) makes a write fail instead of ending the process, so
    // the half-written file is removed, as the program does.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool sizeOk = false;
    bool timeoutOk = false;
    const qint64 mostBytes = args.value(3).toLongLong(&sizeOk);
    const int timeoutMs = args.value(4).toInt(&timeoutOk);
    const QUrl address(args.value(1));
    const QString target = args.value(2);
    if (args.size() != 5 || !address.isValid() || target.isEmpty() || !sizeOk || mostBytes <= 0 || !timeoutOk) {
        std::fputs("usage: veltrano-fetch <address> <target file> <most bytes> <timeout in ms>\n", stderr);
        return 2;
    }

    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* reply = network.get(request);
    // An oversized answer is broken off as soon as it shows, not buffered to the end: the
    // small read buffer stops the transfer one byte past the limit, and that byte aborts it.
    reply->setReadBufferSize(mostBytes + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, mostBytes] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > mostBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, mostBytes] {
        if (reply->bytesAvailable() > mostBytes)
            reply->abort();
    });
    int status = 1;
    QObject::connect(reply, &QNetworkReply::finished, &app, [&] {
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An error page is not kept, so it can never pass for the file.
        if (reply->error() == QNetworkReply::NoError && http >= 200 && http <= 299) {
            const QByteArray body = reply->read(mostBytes + 1);
            if (body.size() <= mostBytes && FileSaver::save(target, body).isEmpty())
                status = 0;
        }
        app.quit();
    });
    app.exec();
    return status;
}
