#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include "canvas/BackgroundPicture.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QWidget;

// One online picture on its way to the designer. Nothing waits for it: the transfer runs
// while the event loop goes on, and `finished` brings the decoded picture or the reason
// why there is none. Each redirect stays on the address's own host, and the body is broken
// off at its cap whether or not the server announced a length.
class BackgroundPictureDownload : public QObject
{
    Q_OBJECT

public:
    BackgroundPictureDownload(QNetworkAccessManager& network, const QUrl& address, QObject* parent);
    ~BackgroundPictureDownload() override;

    // Ends the transfer without a result; `cancelled` follows, `finished` never does.
    void cancel();
    // Cancels when `window` is closed or hidden by the program (a minimised window goes on).
    void cancelWhenClosed(QWidget* window);

signals:
    void finished(const BackgroundPicture::Result& result);
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replyFinished();
    void finish(const BackgroundPicture::Result& result);

    QPointer<QNetworkReply> m_reply;
    QTimer* m_timer = nullptr;
    bool m_tooLarge = false;
    bool m_timedOut = false;
    QString m_refusedHop;
    bool m_done = false;
};
