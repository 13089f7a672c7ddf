// The online backgrounds fetched from servers on this machine: the main server, then once
// the fallback, with pictures, server errors, empty bodies, garbage and a server that never
// answers; the status line, the busy state and the message follow each outcome.
#include <QAction>
#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

#include "canvas/BackgroundPicture.h"
#include "canvas/BackgroundPictureDownload.h"
#include "canvas/frmLeinwand.h"
#include "generation/QrCodeModel.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "support/EndlessHttpServer.h"
#include "support/LocalHttpServer.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"

namespace {

// What a test server answers to every request.
enum class Answer { Picture, ServerError, Empty, Garbage, Silent };

// Encodes a single-colour picture of the given size as WebP in memory. Qt handles WebP through an
// image plugin, so this works only where that plugin is installed.
QByteArray webp(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into `bytes`, and the temporary writer is gone at the end of this
    // statement, so the array is filled before it is returned.
    QImageWriter(&buffer, "webp").write(picture);
    return bytes;
}

// A server on this machine that gives that answer to every request.
void answerAll(LocalHttpServer& server, Answer kind)
{
    // Both the delivered picture and the 500 answer send these bytes. mainThenFallback works out
    // its expected size from the same 1200 x 800, so the two must change together.
    const QByteArray picture = webp(QSize(1200, 800));
    switch (kind) {
    case Answer::Picture:
        server.route("*", HttpAnswer{200, picture});
        break;
    case Answer::ServerError:
        server.route("*", HttpAnswer{500, picture}); // a picture with an error status is still a failure
        break;
    case Answer::Empty:
        server.route("*", HttpAnswer{200, QByteArray()});
        break;
    case Answer::Garbage:
        // The hex escape ends before the P, which is no hex digit, so the body opens with the
        // first four bytes of a PNG signature and goes on as text. The status is 200, so only
        // decoding can reveal the failure.
        server.route("*", HttpAnswer{200, "\x89PNG but not really a picture"});
        break;
    case Answer::Silent:
        server.route("*", HttpAnswer{200, QByteArray(), true, -1, false});
        break;
    }
}

} // namespace

// Lets QTest keep an Answer in a data column and fetch it again. The macro has to stand at global
// scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestCanvasOnline : public QObject
{
    Q_OBJECT

private:
    // Collects the messages of all tests in one list, which is why each test clears it before
    // starting its load.
    TestPlatform platform;

    // A load runs on while the event loop goes on; it has ended when the busy state has.
    static bool loadEnded(frmLeinwand& window)
    {
        // The button is disabled while a load runs, so its enabled state marks the end. Call this
        // only after the load has been started: with an idle window it returns true at once. After
        // 30 seconds it gives up and returns false.
        auto* online = window.findChild<PictureButton*>(QStringLiteral("pbOnline"));
        return QTest::qWaitFor([online] { return online->isEnabled(); }, 30000);
    }

    // A window whose online library is at `base` and falls back on `fallback`.
    struct Window
    {
        // The input points to these settings and the window is built from that input. Members are
        // destroyed in reverse order, so declaring the settings first keeps them alive until the
        // window is gone.
        RaziduzoSettings settings{QFileInfo()};
        LeinwandInput input;
        std::unique_ptr<frmLeinwand> window;
        Window(const QString& base, const QString& fallback)
        {
            // Both addresses are set before the window is built, so it makes no difference whether
            // they are read in its constructor or when a load starts.
            settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineBaseURL.key), base);
            settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineFallbackBaseURL.key), fallback);
            input.settings = &settings;
            window = std::make_unique<frmLeinwand>(input);
        }
        template <typename T>
        T* control(const char* name) const
        {
            // Matches by object name and type, where a base type will do: QWidget finds pbOnline
            // as well as PictureButton does. Without a match the result is null.
            return window->findChild<T*>(QString::fromLatin1(name));
        }
        void choose(const QString& row) const
        {
            // Triggers the menu row by its object name without opening the menu. A name that
            // matches no row starts nothing, and loadEnded would then return at once.
            for (QAction* action : control<QMenu>("pbOnlineMenu")->actions())
                if (action->objectName() == row)
                    action->trigger();
        }
    };

private slots:
    void initTestCase()
    {
        App::instance()->Code().setPayload(QStringLiteral("online"));
        Platform::setInstance(&platform);
        // A server that never answers is given up quickly here.
        BackgroundPicture::DownloadTimeoutMs = 1500;
    }
    // Unregisters the platform while it still exists; it is a member and dies with the test
    // object.
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void mainThenFallback_data()
    {
        QTest::addColumn<Answer>("main");
        QTest::addColumn<Answer>("fallback");
        QTest::addColumn<QString>("status"); // lblFallback afterwards
        QTest::addColumn<bool>("pictureShown");
        QTest::addColumn<int>("fallbackRequests");
        QTest::addColumn<bool>("message");
        // Only this row leaves the fallback unasked. In all the others it is asked exactly once,
        // whether it then delivers or fails.
        QTest::newRow("main delivers") << Answer::Picture << Answer::Picture << "Server: OK" << true << 0 << false;
        QTest::newRow("main 500") << Answer::ServerError << Answer::Picture << "Server: Fallback" << true << 1 << false;
        QTest::newRow("main empty") << Answer::Empty << Answer::Picture << "Server: Fallback" << true << 1 << false;
        QTest::newRow("main garbage") << Answer::Garbage << Answer::Picture << "Server: Fallback" << true << 1 << false;
        QTest::newRow("main silent") << Answer::Silent << Answer::Picture << "Server: Fallback" << true << 1 << false;
        QTest::newRow("both fail") << Answer::ServerError << Answer::Garbage << "Server: Status" << false << 1 << true;
        QTest::newRow("both empty") << Answer::Empty << Answer::Empty << "Server: Status" << false << 1 << true;
    }
    void mainThenFallback()
    {
        QFETCH(Answer, main);
        QFETCH(Answer, fallback);
        QFETCH(QString, status);
        QFETCH(bool, pictureShown);
        QFETCH(int, fallbackRequests);
        QFETCH(bool, message);
        // Declared before the window, so the window is destroyed first and its servers outlive it.
        LocalHttpServer primary, second;
        answerAll(primary, main);
        answerAll(second, fallback);
        RaziduzoSettings settings{QFileInfo()};
        settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineBaseURL.key), primary.base());
        // The fallback address gets a closing slash, while the main one is passed as base() gives
        // it. The paths compared below show the other difference: the main server is asked below
        // /sharing/, the fallback directly for /qr_leinwand/.
        settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineFallbackBaseURL.key), second.base() + "/");
        platform.messages.clear();

        LeinwandInput input;
        input.settings = &settings;
        frmLeinwand window(input);
        auto* gradient = window.findChild<CustomCheckBox*>(QStringLiteral("chkUNIverlauf"));
        // Turns a fill mode on first, so that the later checks for both modes being off show
        // something the load has done.
        gradient->click();
        auto* background = window.findChild<Canvas*>(QStringLiteral("canHintergrund"));
        // Taken after the click, so it holds the gradient. A load that fails on both servers must
        // leave exactly this image in place.
        const QImage before = background->Backdrop();
        const QSize canvas = background->size();

        auto* menu = window.findChild<QMenu*>(QStringLiteral("pbOnlineMenu"));
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("Herbst 1"))
                action->trigger();
        QVERIFY(loadEnded(window));

        // Comparing the whole list also proves that the main server is asked once only and not
        // tried again after a failure.
        QCOMPARE(primary.requested, QList<QByteArray>{"/sharing/qr_leinwand/spezial/herbst/herbst_1.webp"});
        QCOMPARE(second.requested.size(), fallbackRequests);
        // A wrong count has already ended the test in the comparison above, so the list has an
        // entry when first() is called.
        if (fallbackRequests)
            QCOMPARE(second.requested.first(), QByteArray("/qr_leinwand/spezial/herbst/herbst_1.webp"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblFallback"))->text(), status);
        // The fill modes are left as soon as a load starts, whatever its outcome.
        QVERIFY(!gradient->isChecked());
        QVERIFY(!window.model().Leinwand_verlauf && !window.model().Leinwand_einfarbig);
        if (pictureShown) {
            // 1200 x 800 fitted into the canvas with its proportions.
            const double factor = std::min(double(canvas.height()) / 800, double(canvas.width()) / 1200);
            // On a canvas of 600 x 600, for example, the factors are 0.75 and 0.5; the smaller one
            // gives 600 x 400. int() cuts off fractions, so the expected size is rounded down.
            QCOMPARE(background->Backdrop().size(), QSize(int(1200 * factor), int(800 * factor)));
            QCOMPARE(background->size(), canvas);
        } else {
            QCOMPARE(background->Backdrop(), before);
        }
        // When both servers fail there is still one message, not one for each, and a failure that
        // the fallback makes good is not reported at all.
        QCOMPARE(platform.messages.size(), message ? 1 : 0);
        if (message)
            QVERIFY(
                platform.messages.first().startsWith(QLatin1String("Fehler beim Laden des Bildes (auch Fallback): ")));
        // The busy state has ended in every case.
        QVERIFY(window.findChild<PictureButton*>(QStringLiteral("pbOnline"))->isEnabled());
        // This window is never shown, so isVisible() would be false in any case. isHidden() is
        // true only if the bar itself has been hidden.
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->isHidden());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void plainHttpElsewhereIsRefused()
    {
        RaziduzoSettings settings{QFileInfo()};
        settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineBaseURL.key),
                          QStringLiteral("http://media.example"));
        settings.SetValue(QString::fromLatin1(ServiceAddresses::OnlineFallbackBaseURL.key),
                          QStringLiteral("ftp://x.example"));
        platform.messages.clear();
        LeinwandInput input;
        input.settings = &settings;
        frmLeinwand window(input);
        // Starts the load directly with a full address instead of a menu row. With plain http to
        // another host as the main address and ftp as the fallback, it has to end like a load that
        // failed on both servers.
        window.OnlineImage(QStringLiteral("http://media.example/sharing/qr_leinwand/qrweb_so_hg1.webp"));
        QVERIFY(loadEnded(window));
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblFallback"))->text(), QStringLiteral("Server: Status"));
    }

    void redirectsStayOnTheServer_data()
    {
        QTest::addColumn<bool>("toOtherHost");
        QTest::newRow("same server") << false;
        QTest::newRow("127.0.0.2") << true;
    }
    void redirectsStayOnTheServer()
    {
        QFETCH(bool, toOtherHost);
        LocalHttpServer first;
        // Also a loopback address, but a different host from the first server's. Being on this
        // machine is therefore not enough for a redirect to be followed.
        LocalHttpServer other{QHostAddress(QStringLiteral("127.0.0.2"))};
        QVERIFY(other.port() != 0);
        const QByteArray target = toOtherHost ? "http://127.0.0.2:" + QByteArray::number(other.port()) + "/moved.webp"
                                              : first.base().toLatin1() + "/moved.webp";
        first.route("*", HttpAnswer{302, "moved", true, -1, true, "Location: " + target + "\r\n"});
        // This path has to win over the "*" route; otherwise the redirect within the same server
        // would lead back to itself.
        first.route("/moved.webp", HttpAnswer{200, webp(QSize(1200, 800))});
        other.route("*", HttpAnswer{200, webp(QSize(1200, 800))});
        platform.messages.clear();
        // Main and fallback are the same server here, so in the other-host case the retry meets
        // the same forbidden redirect as the first request.
        Window designer(first.base(), first.base() + "/");
        const QImage before = designer.control<Canvas>("canHintergrund")->Backdrop();

        designer.choose(QStringLiteral("Herbst 1"));
        QVERIFY(loadEnded(*designer.window));

        // The other host is never asked, by the first request or by the retry.
        QVERIFY(other.requested.isEmpty());
        QCOMPARE(designer.control<QLabel>("lblFallback")->text(),
                 toOtherHost ? QStringLiteral("Server: Status") : QStringLiteral("Server: OK"));
        if (toOtherHost) {
            // The whole list is compared, so two refused redirects must still give a single
            // message. The target contains a port that is known only at run time, so the text is
            // put together here.
            QCOMPARE(platform.messages,
                     QStringList{"Fehler beim Laden des Bildes (auch Fallback): Die Weiterleitung an „" + target
                                 + "“ ist nicht erlaubt."});
            QCOMPARE(designer.control<Canvas>("canHintergrund")->Backdrop(), before);
        } else {
            QVERIFY(platform.messages.isEmpty());
        }
    }

    void sizeCapHoldsWithoutALengthHeader_data()
    {
        // The two ways an HTTP body can come without a Content-Length: in chunks, or ended by
        // closing the connection. In both the size is unknown beforehand, so the cap has to act on
        // the bytes as they arrive.
        QTest::addColumn<bool>("chunked");
        QTest::newRow("chunked") << true;
        QTest::newRow("to the end of the connection") << false;
    }
    void sizeCapHoldsWithoutALengthHeader()
    {
        QFETCH(bool, chunked);
        // 314,572,800 bytes, fifteen times the 20 MB that the message names.
        constexpr qint64 total = 300LL * 1024 * 1024;
        EndlessHttpServer server(total, chunked);
        platform.messages.clear();
        const QString base = server.url(QString());
        Window designer(base, base + "/");
        // Long enough for 20 MB on this machine, far too short for 300 MB.
        const int timeout = std::exchange(BackgroundPicture::DownloadTimeoutMs, 20000);
        designer.choose(QStringLiteral("Herbst 1"));
        const bool ended = loadEnded(*designer.window);
        // Restored before the check, because a failing QVERIFY returns from the function and the
        // later tests would keep the 20 seconds.
        BackgroundPicture::DownloadTimeoutMs = timeout;
        QVERIFY(ended);
        QCOMPARE(platform.messages,
                 QStringList{"Fehler beim Laden des Bildes (auch Fallback): Das Bild ist größer als 20 MB."});
        // Shows that the transfer was broken off on the way and not read to its end and rejected
        // afterwards.
        QVERIFY(server.sent < total);
    }

    // A load runs while the user goes on: the other backgrounds stay as they are, to the
    // eye and to the mouse, and choosing one of them (or closing the window) ends the load,
    // so the picture on its way replaces nothing.
    void loadingLeavesTheWindowFree_data()
    {
        QTest::addColumn<QString>("ending"); // a control clicked, or "close"
        QTest::newRow("picture tile") << "canMF2";
        QTest::newRow("plain tile") << "canEF1";
        QTest::newRow("free tile") << "canFW1";
        QTest::newRow("local picture") << "PictureButton2";
        QTest::newRow("window closed") << "close";
    }
    void loadingLeavesTheWindowFree()
    {
        QFETCH(QString, ending);
        LocalHttpServer silent;
        answerAll(silent, Answer::Silent);
        platform.messages.clear();
        QTemporaryDir dir;
        // The file that the test platform hands to the local-picture button, so the row that
        // clicks PictureButton2 needs no dialog.
        platform.fileAnswer = dir.filePath(QStringLiteral("lokal.png"));
        QImage local(300, 300, QImage::Format_RGB32);
        local.fill(QColor(10, 160, 90));
        QVERIFY(local.save(platform.fileAnswer));
        Window designer(silent.base(), silent.base() + "/");
        designer.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(designer.window.get()));
        auto* background = designer.control<Canvas>("canHintergrund");
        const QImage before = background->Backdrop();
        // The grabs below are stored in this order, and the loop during the load pairs both lists
        // by index.
        const char* const choices[] = {"PictureButton2", "canMF2", "canEF1", "canFW1"};
        QList<QImage> atRest;
        for (const char* choice : choices)
            atRest.append(designer.control<QWidget>(choice)->grab().toImage());

        designer.choose(QStringLiteral("Herbst 1"));
        // The call has returned with the picture still on its way, and nothing waits for it.
        QTRY_COMPARE(silent.requested.size(), 1);
        QVERIFY(designer.control<QProgressBar>("ProgressBar1")->isVisible());
        QVERIFY(!designer.control<QWidget>("pbOnline")->isEnabled());
        // Two separate checks: isEnabled() covers the mouse, and the pixel comparison with the
        // grab taken before the load covers a control that merely looks greyed out.
        for (int i = 0; i < atRest.size(); ++i) {
            auto* control = designer.control<QWidget>(choices[i]);
            QVERIFY2(control->isEnabled(), choices[i]);
            QVERIFY2(control->grab().toImage() == atRest[i], choices[i]);
        }

        if (ending == QLatin1String("close")) {
            designer.window->close();
        } else {
            QTest::mouseClick(designer.control<QWidget>(qPrintable(ending)), Qt::LeftButton);
            // The chosen background is in place as soon as the click returns, without waiting for
            // the load to wind down.
            QVERIFY(background->Backdrop() != before);
        }
        // Taken after the choice, or after closing, as the state that the end of the load must not
        // change.
        const QImage chosen = background->Backdrop();
        // The load has ended at once: no retry, no message, nothing held.
        QTRY_COMPARE(silent.closed, 1);
        QVERIFY(designer.control<QWidget>("pbOnline")->isEnabled());
        QVERIFY(designer.control<QProgressBar>("ProgressBar1")->isHidden());
        // Nothing of the load is left that could still retry or answer.
        QTRY_VERIFY(designer.window->findChildren<BackgroundPictureDownload*>().isEmpty());
        // Counted after the download object has gone, so the number can no longer grow. The
        // fallback address leads to the same server, so a retry would have made it 2.
        QCOMPARE(silent.requested.size(), 1);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(background->Backdrop(), chosen);
    }
};

VELTRANO_TEST_MAIN(TestCanvasOnline)
#include "tst_canvas_online.moc"
