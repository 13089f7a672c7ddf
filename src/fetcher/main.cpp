// veltrano-fetch: downloads one small file for the program, in a process of its own, so the
// program itself never loads the network and TLS libraries for its update checks (they stayed
// resident for the whole run, several megabytes, for one request of a few dozen bytes).
//
//   veltrano-fetch <address> <target file> <most bytes> <timeout in ms> <parent's process id>
//
// The program has vetted the address. A redirect may lead only to the same server, at most
// three times. An answer that is not a success, is larger than allowed or is not complete
// within the timeout leaves no file; a good one is written under another name and renamed
// when complete, so a reader finds no file or the whole text. The exit status says how it
// went (platform/FetchStatus.h), with one line of detail on standard output: for no answer,
// Qt's network error number and its English text; for a file that could not be written,
// the numbers of FileSaver's fault. The helper ends with the program that started it,
// however that ends.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#include <unistd.h>

#include "export/FileSaver.h"
#include "platform/FetchStatus.h"
#include "platform/ReplyLimit.h"

namespace {

// The parent's process id as the program passes it; 0 when it is not one.
long long processId(const char* text)
{
    char* end = nullptr;
    const long long id = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && id > 0 ? id : 0;
}

// The system ends this process when its parent goes (killed, crashed or quit), so no helper
// waits for a slow server long after the program. The parent may have gone before the
// signal was asked for: false then.
bool followParent(long long parent)
{
#ifdef Q_OS_LINUX
    prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    return getppid() == pid_t(parent);
}

} // namespace

int main(int argc, char** argv)
{
    const long long parent = argc == 6 ? processId(argv[5]) : 0;
    // Nobody waits for the answer of a program that has gone.
    if (parent != 0 && !followParent(parent))
        return int(FetchStatus::NoAnswer);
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
    if (args.size() != 6 || parent == 0 || !address.isValid() || target.isEmpty() || !sizeOk || mostBytes <= 0
        || !timeoutOk) {
        std::fputs("usage: veltrano-fetch <address> <target file> <most bytes> <timeout in ms> <parent's process "
                   "id>\n",
                   stderr);
        return int(FetchStatus::BadArguments);
    }

    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* reply = network.get(request);
    bool tooLarge = false;
    bool timedOut = false;
    // An oversized answer is broken off as soon as it shows, not buffered to the end: the
    // small read buffer stops the transfer one byte past the limit, and that byte aborts it.
    // The status comes first: a server's error page is not kept whatever its length, and is
    // said as the server's error, not as too large.
    reply->setReadBufferSize(mostBytes + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, mostBytes, &tooLarge] {
        if (serverFailed(*reply)) {
            reply->abort();
        } else if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > mostBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, mostBytes, &tooLarge] {
        if (reply->bytesAvailable() > mostBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    // The whole answer within the time allowed: a server that sends a byte now and then
    // holds nobody for longer.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    FetchStatus status = FetchStatus::NoAnswer;
    QString detail;
    QObject::connect(reply, &QNetworkReply::finished, &app, [&] {
        deadline.stop();
        const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (timedOut) {
            status = FetchStatus::TimedOut;
        } else if (reply->error() == QNetworkReply::InsecureRedirectError) {
            status = FetchStatus::RedirectRefused;
        } else if (http != 0 && (http < 200 || http > 299)) {
            // An error page is not kept, so it can never pass for the file.
            status = FetchStatus::HttpStatus;
            detail = QString::number(http);
        } else if (tooLarge) {
            status = FetchStatus::TooLarge;
        } else if (reply->error() != QNetworkReply::NoError) {
            status = FetchStatus::NoAnswer;
            // The number lets the program say it in the user's language; this process has
            // no translations, so Qt's text is English.
            detail = QString::number(int(reply->error())) + QLatin1Char(' ') + reply->errorString();
        } else {
            const QByteArray body = reply->read(mostBytes + 1);
            if (body.size() > mostBytes) {
                status = FetchStatus::TooLarge;
            } else {
                // In numbers: this process has no translations, so the program words it.
                if (const std::optional<FileFault> fault = FileSaver::attempt(target, body)) {
                    status = FetchStatus::NotWritten;
                    detail = fault->line();
                } else {
                    status = FetchStatus::Written;
                }
            }
        }
        app.quit();
    });
    app.exec();
    detail.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(detail.append(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return int(status);
}
