#include "canvas/BackgroundPictureDownload.h"

#include <QEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWidget>

#include "platform/NetworkFetch.h"
#include "platform/ReplyLimit.h"

BackgroundPictureDownload::BackgroundPictureDownload(QNetworkAccessManager& network, const QUrl& address,
                                                     QObject* parent)
    : QObject(parent)
{
    if (!BackgroundPicture::addressAllowed(address)) {
        // Told from the event loop like every other outcome, once the caller has connected.
        const QString error =
            BackgroundPicture::tr("Die Adresse „%1“ ist nicht erlaubt.").arg(address.toDisplayString());
        QTimer::singleShot(0, this, [this, error] { finish({QImage(), error}); });
        return;
    }
    m_reply = NetworkFetch::get(network, address, NetworkFetch::Redirects::SameHost, 3,
                                [this](const QUrl& hop) { m_refusedHop = hop.toDisplayString(); });
    // An oversized answer is broken off as soon as it shows, not buffered to the end.
    limitReplySize(m_reply, BackgroundPicture::MaxDownloadBytes, [this] { m_tooLarge = true; });
    connect(m_reply, &QNetworkReply::finished, this, &BackgroundPictureDownload::replyFinished);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
    m_timer->start(BackgroundPicture::DownloadTimeoutMs);
}

BackgroundPictureDownload::~BackgroundPictureDownload()
{
    m_done = true;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void BackgroundPictureDownload::cancel()
{
    if (m_done)
        return;
    m_done = true;
    if (m_timer)
        m_timer->stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    emit cancelled();
    deleteLater();
}

void BackgroundPictureDownload::cancelWhenClosed(QWidget* window)
{
    window->installEventFilter(this);
}

bool BackgroundPictureDownload::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && !event->spontaneous())
        cancel();
    return QObject::eventFilter(watched, event);
}

void BackgroundPictureDownload::replyFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || m_done)
        return;
    m_timer->stop();
    BackgroundPicture::Result result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_refusedHop.isEmpty())
        result.error = BackgroundPicture::tr("Die Weiterleitung an „%1“ ist nicht erlaubt.").arg(m_refusedHop);
    else if (m_tooLarge)
        result.error = BackgroundPicture::tr("Das Bild ist größer als %1 MB.")
                           .arg(BackgroundPicture::MaxDownloadBytes / (1024 * 1024));
    else if (m_timedOut)
        result.error = BackgroundPicture::tr("Der Server hat nicht innerhalb von %1 Sekunden geantwortet.")
                           .arg(BackgroundPicture::DownloadTimeoutMs / 1000);
    else if (reply->error() != QNetworkReply::NoError && status == 0)
        result.error = reply->errorString();
    else if (status < 200 || status > 299)
        result.error = BackgroundPicture::tr("Der Server antwortete mit dem Status %1.").arg(status);
    else
        result = BackgroundPicture::decode(reply->readAll(), BackgroundPicture::onlineFormats());
    reply->deleteLater();
    m_reply = nullptr;
    finish(result);
}

void BackgroundPictureDownload::finish(const BackgroundPicture::Result& result)
{
    if (m_done)
        return;
    m_done = true;
    emit finished(result);
    deleteLater();
}
