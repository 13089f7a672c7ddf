#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A server on this machine that answers every request with a long body and no length
// header, sent chunk by chunk as fast as the client takes it: in HTTP chunked encoding, or
// plain up to the end of the connection. It counts what it has sent.
class EndlessHttpServer : public QObject
{
public:
    explicit EndlessHttpServer(qint64 total, bool chunked)
        : m_total(total)
        , m_chunked(chunked)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { start(socket); });
                connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + path;
    }
    // Body bytes written to the connections so far.
    qint64 sent = 0;

private:
    static constexpr qint64 kChunk = 64 * 1024;

    void start(QTcpSocket* socket)
    {
        m_request += socket->readAll();
        if (!m_request.contains("\r\n\r\n") || m_started.contains(socket))
            return;
        m_started << socket;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
        if (m_chunked)
            head += "Transfer-Encoding: chunked\r\n";
        socket->write(head + "\r\n");
        feed(socket);
    }

    void feed(QTcpSocket* socket)
    {
        // A little ahead of the client, never the whole body at once.
        if (!m_started.contains(socket) || socket->bytesToWrite() > 4 * kChunk)
            return;
        if (sent >= m_total) {
            if (m_chunked && socket->state() == QAbstractSocket::ConnectedState)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const qint64 size = qMin(kChunk, m_total - sent);
        const QByteArray data(size, 'x');
        socket->write(m_chunked ? QByteArray::number(size, 16) + "\r\n" + data + "\r\n" : data);
        sent += size;
    }

    QTcpServer m_server;
    QByteArray m_request;
    QList<QTcpSocket*> m_started;
    qint64 m_total;
    bool m_chunked;
};
