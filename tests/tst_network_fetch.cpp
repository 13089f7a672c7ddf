// The program's one network helper against servers on this machine: each redirect hop is
// checked before it is followed, and a body that announces no length is still broken off
// at its cap.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

#include "platform/NetworkFetch.h"
#include "platform/ReplyLimit.h"
#include "support/EndlessHttpServer.h"
#include "support/LocalHttpServer.h"
#include "support/TestMain.h"

namespace {

using Redirects = NetworkFetch::Redirects;

// Where the first server sends the client on.
enum class Hop {
    // The target is a full address that leads back to the server that sent it, so scheme, host and
    // port all stay the same.
    SameServer,
    // The host stays and the port changes, which is the one difference between SameHost and
    // SameOrigin.
    OtherPort,
    OtherLoopbackHost, // 127.0.0.2: this machine, but another host
    // 0.0.0.0 is no loopback address, so the rule refuses plain http to it; Linux still
    // connects it to this machine, so the test sees what would leak without an outside host.
    NotLoopback,
    // A target without scheme and host takes both from the address that was asked, so it counts as
    // the same origin.
    Relative,
};

} // namespace

// QTest keeps its table values as QVariant, which needs the two enums declared as meta types.
Q_DECLARE_METATYPE(Hop)
Q_DECLARE_METATYPE(NetworkFetch::Redirects)

class TestNetworkFetch : public QObject
{
    Q_OBJECT

private slots:
    void everyHopIsCheckedBeforeItIsFollowed_data()
    {
        QTest::addColumn<Hop>("hop");
        QTest::addColumn<Redirects>("redirects");
        QTest::addColumn<bool>("followed");
        QTest::newRow("same server, any allowed address") << Hop::SameServer << Redirects::AllowedAddress << true;
        QTest::newRow("same server, same host") << Hop::SameServer << Redirects::SameHost << true;
        QTest::newRow("same server, same origin") << Hop::SameServer << Redirects::SameOrigin << true;
        QTest::newRow("relative, same origin") << Hop::Relative << Redirects::SameOrigin << true;
        QTest::newRow("other port, same host") << Hop::OtherPort << Redirects::SameHost << true;
        QTest::newRow("other port, same origin") << Hop::OtherPort << Redirects::SameOrigin << false;
        QTest::newRow("127.0.0.2, any allowed address") << Hop::OtherLoopbackHost << Redirects::AllowedAddress << true;
        QTest::newRow("127.0.0.2, same host") << Hop::OtherLoopbackHost << Redirects::SameHost << false;
        QTest::newRow("127.0.0.2, same origin") << Hop::OtherLoopbackHost << Redirects::SameOrigin << false;
        QTest::newRow("plain http off loopback, any allowed address")
            << Hop::NotLoopback << Redirects::AllowedAddress << false;
        QTest::newRow("plain http off loopback, same host") << Hop::NotLoopback << Redirects::SameHost << false;
    }
    void everyHopIsCheckedBeforeItIsFollowed()
    {
        QFETCH(Hop, hop);
        QFETCH(Redirects, redirects);
        QFETCH(bool, followed);
        LocalHttpServer first;
        LocalHttpServer otherPort;
        LocalHttpServer otherHost{QHostAddress(QStringLiteral("127.0.0.2"))};
        // The target for this host is built from the port, so the test stops here if the server
        // has none.
        QVERIFY(otherHost.port() != 0);
        const QByteArray rest = "/next?token=secret";
        QByteArray target;
        // This is the server the hop would reach, whose request list later tells whether it was
        // asked. It stays the first server for the two cases that lead back there.
        LocalHttpServer* arrival = &first;
        switch (hop) {
        case Hop::SameServer:
            target = first.base().toLatin1() + rest;
            break;
        case Hop::Relative:
            target = rest;
            break;
        case Hop::OtherPort:
            target = otherPort.base().toLatin1() + rest;
            arrival = &otherPort;
            break;
        case Hop::OtherLoopbackHost:
            target = "http://127.0.0.2:" + QByteArray::number(otherHost.port()) + rest;
            arrival = &otherHost;
            break;
        case Hop::NotLoopback:
            // The port is that of otherPort, so a hop followed by mistake would arrive there and
            // show in its list.
            target = "http://0.0.0.0:" + QByteArray::number(otherPort.port()) + rest;
            arrival = &otherPort;
            break;
        }
        // The Location header is handed over as raw text and so brings its own line end.
        first.route("/start?token=secret", HttpAnswer{302, "moved", true, -1, true, "Location: " + target + "\r\n"});
        // All three servers answer the second address, so a missing "arrived" means that the
        // client did not go there, not that the route was absent.
        for (LocalHttpServer* server : {&first, &otherPort, &otherHost})
            server->route(rest, HttpAnswer{200, "arrived"});

        QNetworkAccessManager network;
        // The callback writes to this variable, so it is declared before the reply and outlives
        // it. The reply in turn is destroyed before the network manager that made it.
        QUrl refused;
        std::unique_ptr<QNetworkReply> reply(NetworkFetch::get(network, QUrl(first.url("/start?token=secret")),
                                                               redirects, 3,
                                                               [&refused](const QUrl& to) { refused = to; }));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->readAll() == "arrived", followed);
        // A refused hop is never asked: the token does not reach it.
        QCOMPARE(arrival->requested.contains(rest), followed);
        // The callback has to run exactly when the hop is not followed: an address left empty
        // means that nothing was refused.
        QCOMPARE(refused.isEmpty(), followed);
        // The refused address is compared in full, query included. The table refuses only targets
        // given as full addresses, so no relative one has to be resolved here.
        if (!followed)
            QCOMPARE(refused.toEncoded(), target);
    }

    void addressRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.com/a" << true;
        QTest::newRow("http to localhost") << "http://localhost:8080/a" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1/a" << true;
        QTest::newRow("http to 127.0.0.2") << "http://127.0.0.2/a" << true;
        QTest::newRow("http to ::1") << "http://[::1]/a" << true;
        QTest::newRow("http elsewhere") << "http://example.com/a" << false;
        QTest::newRow("http to 0.0.0.0") << "http://0.0.0.0/a" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/a" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https:///a" << false;
    }
    void addressRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(NetworkFetch::addressAllowed(QUrl(address)), allowed);
    }

    void capHoldsWithoutALengthHeader_data()
    {
        // Neither way names a length beforehand: chunks announce only their own size, and the
        // other body simply ends with the connection. The cap therefore has to count what arrives.
        QTest::addColumn<bool>("chunked");
        QTest::newRow("chunked") << true;
        QTest::newRow("to the end of the connection") << false;
    }
    void capHoldsWithoutALengthHeader()
    {
        QFETCH(bool, chunked);
        constexpr qint64 cap = 20LL * 1024 * 1024;
        // The body is fifteen times the cap, 300 MiB against 20 MiB, which leaves ample room to
        // see the transfer stop early.
        constexpr qint64 total = 300LL * 1024 * 1024;
        EndlessHttpServer server(total, chunked);
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            NetworkFetch::get(network, QUrl(server.url(QStringLiteral("/big"))), Redirects::AllowedAddress, 3));
        bool tooLarge = false;
        limitReplySize(reply.get(), cap, [&tooLarge] { tooLarge = true; });
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
        QVERIFY(tooLarge);
        // Aborting a reply finishes it with this error, which tells a transfer broken off here
        // from one that ran to its end or failed on the server's side.
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        // What the server sent is the proof that the download stopped, and was not merely reported
        // as too large after it had arrived in full.
        QVERIFY(server.sent < total);
    }

    // The status comes before the cap: a server's error page longer than the cap is broken
    // off as the server's error, not as an answer too large; a good answer over the cap is.
    void errorPageOverTheCapIsTheServersError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("404 page") << 404 << true << false;
        QTest::newRow("500 page without its length") << 500 << false << false;
        QTest::newRow("good answer") << 200 << true << true;
    }
    void errorPageOverTheCapIsTheServersError()
    {
        QFETCH(int, status);
        QFETCH(bool, sendLength);
        // The page is 27 + 4000 + 14 = 4041 bytes, so every row goes over the cap of 256 and only
        // the status decides how that is reported.
        constexpr qint64 cap = 256;
        const QByteArray page = "<html><body><h1>Fehler</h1>" + QByteArray(4000, 'x') + "</body></html>";
        LocalHttpServer server;
        server.route("/vlnr_version.txt", HttpAnswer{status, page, sendLength});
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(NetworkFetch::get(
            network, QUrl(server.url(QStringLiteral("/vlnr_version.txt"))), Redirects::AllowedAddress, 3));
        bool tooLarge = false;
        limitReplySize(reply.get(), cap, [&tooLarge] { tooLarge = true; });
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
        // QTEST compares the variable with the table column of that name, so the column needs no
        // QFETCH, which would declare a second tooLarge.
        QTEST(tooLarge, "tooLarge");
        // The status stays readable after the body was broken off, because it arrived with the
        // headers.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        // serverFailed has to be true for 404 and 500 and false for 200, although the good answer
        // was broken off too.
        QCOMPARE(serverFailed(*reply), status >= 400);
    }
};

VELTRANO_TEST_MAIN(TestNetworkFetch)
#include "tst_network_fetch.moc"
