#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// One answer of the server on this machine.
struct HttpAnswer
{
    int status = 200;
    QByteArray body;
    bool sendLength = true;  // without it the end of the answer is the end of the line
    int firstPart = -1;      // >= 0: only this much is sent until release()
    bool answer = true;      // false: the request is read and never answered
    QByteArray headers = {}; // more header lines, each ending in CR LF
};

// A plain HTTP server on 127.0.0.1 that answers each path (query included) with its
// answer; "*" answers every path without one of its own, and without that a path gets a 404.
class LocalHttpServer : public QObject
{
public:
    explicit LocalHttpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
    {
        m_server.listen(address);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_sockets << socket;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
            }
        });
    }
    ~LocalHttpServer() override { qDeleteAll(m_sockets); }

    void route(const QByteArray& path, const HttpAnswer& answer) { m_routes.insert(path, answer); }
    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString url(const QString& path) const { return base() + path; }
    // Sends the rest of every held answer and ends it.
    void release()
    {
        for (auto it = m_held.begin(); it != m_held.end(); ++it) {
            if (it.key()) {
                it.key()->write(it.value());
                it.key()->disconnectFromHost();
            }
        }
        m_held.clear();
    }
    // The paths asked for, as they came (still percent-encoded), oldest first.
    QList<QByteArray> requested;
    // Connections that ended, by either side.
    int closed = 0;

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        requested << path;
        const HttpAnswer answer = m_routes.value(path, m_routes.value("*", HttpAnswer{404, "not here"}));
        if (!answer.answer)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status)
                          + " Status\r\nContent-Type: " + "application/octet-stream\r\nConnection: close\r\n";
        if (answer.sendLength)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += answer.headers + "\r\n";
        if (answer.firstPart >= 0) {
            socket->write(head + answer.body.left(answer.firstPart));
            m_held.insert(socket, answer.body.mid(answer.firstPart));
            return;
        }
        socket->write(head + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, HttpAnswer> m_routes;
    QHash<QTcpSocket*, QByteArray> m_requests;
    QHash<QTcpSocket*, QByteArray> m_held;
    QList<QTcpSocket*> m_sockets;
};
