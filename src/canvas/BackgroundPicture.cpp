#include "canvas/BackgroundPicture.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "platform/ReplyLimit.h"

namespace {

// A background never needs more than this; larger pictures are refused before decoding.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
constexpr int kMaxSide = 16384;

} // namespace

QStringList BackgroundPicture::onlineFormats()
{
    return {QStringLiteral("webp"), QStringLiteral("png"), QStringLiteral("jpeg")};
}

QStringList BackgroundPicture::localFormats()
{
    return {QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("bmp"),
            QStringLiteral("tiff")};
}

BackgroundPicture::Result BackgroundPicture::read(QIODevice& device, const QStringList& formats)
{
    Result result;
    // The format is told by the content, never by a name or header the sender chose.
    const QByteArray format = QImageReader::imageFormat(&device).toLower();
    device.seek(0);
    QString name = QString::fromLatin1(format);
    if (name == QLatin1String("jpg"))
        name = QStringLiteral("jpeg");
    if (name == QLatin1String("tif"))
        name = QStringLiteral("tiff");
    if (format.isEmpty() || !formats.contains(name)) {
        result.error = tr("Die Daten sind kein Bild in einem unterstützten Format.");
        return result;
    }
    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > kMaxSide || size.height() > kMaxSide || qint64(size.width()) * size.height() > kMaxPixels)) {
        result.error = tr("Das Bild ist zu groß (%1 × %2 Pixel).").arg(size.width()).arg(size.height());
        return result;
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.width() > kMaxSide || picture.height() > kMaxSide) {
        result.error = tr("Das Bild konnte nicht gelesen werden: %1").arg(reader.errorString());
        return result;
    }
    result.picture = picture;
    return result;
}

BackgroundPicture::Result BackgroundPicture::decode(const QByteArray& bytes, const QStringList& formats)
{
    if (bytes.isEmpty())
        return {QImage(), tr("Der Server hat keine Daten geliefert.")};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, formats);
}

BackgroundPicture::Result BackgroundPicture::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), tr("Die Datei „%1“ konnte nicht geöffnet werden: %2").arg(path, file.errorString())};
    Result result = read(file, localFormats());
    if (!result.ok())
        result.error = tr("„%1“: %2").arg(path, result.error);
    return result;
}

bool BackgroundPicture::addressAllowed(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == QLatin1String("https"))
        return true;
    if (address.scheme() != QLatin1String("http"))
        return false;
    const QHostAddress host(address.host());
    return address.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
}

BackgroundPicture::Result BackgroundPicture::download(QNetworkAccessManager& network, const QUrl& address)
{
    if (!addressAllowed(address))
        return {QImage(), tr("Die Adresse „%1“ ist nicht erlaubt.").arg(address.toDisplayString())};

    QNetworkRequest request(address);
    // Redirects may lead to another server of the same or a safer kind, never to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* reply = network.get(request);
    bool tooLarge = false;
    bool timedOut = false;
    // An oversized answer is broken off as soon as it shows, not buffered to the end.
    limitReplySize(reply, MaxDownloadBytes, [&tooLarge] { tooLarge = true; });
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(DownloadTimeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    Result result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge)
        result.error = tr("Das Bild ist größer als %1 MB.").arg(MaxDownloadBytes / (1024 * 1024));
    else if (timedOut)
        result.error = tr("Der Server hat nicht innerhalb von %1 Sekunden geantwortet.").arg(DownloadTimeoutMs / 1000);
    else if (reply->error() != QNetworkReply::NoError && status == 0)
        result.error = reply->errorString();
    else if (status < 200 || status > 299)
        result.error = tr("Der Server antwortete mit dem Status %1.").arg(status);
    else
        result = decode(reply->readAll(), onlineFormats());
    reply->deleteLater();
    return result;
}
