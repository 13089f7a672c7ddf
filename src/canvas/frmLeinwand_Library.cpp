/*
 * Puts pictures behind the code, from built-in assets, a file of the user or the online catalogue,
 * and also shows the notes and opens the help link. An online load runs from OnlineImage through
 * onlineAttempt, which calls itself once more with the fallback address if the first try gives no
 * usable picture. m_download is set while a load runs and serves as the lock against a second one.
 * Picture mode is set only after the gradient switch has been cleared, because that switch's
 * handler sets a mode of its own.
 */
#include "canvas/frmLeinwand.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QProgressBar>

#include "app/App.h"
#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "canvas/BackgroundPicture.h"
#include "canvas/BackgroundPictureDownload.h"
#include "canvas/BackgroundTile.h"
#include "canvas/OnlineCatalogue.h"
#include "platform/Platform.h"
#include "settings/ServiceAddresses.h"
#include "widgets/Canvas.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

// The values index the address table in setting(), so both must keep the same order.
enum Address { Base, Fallback, Help };

} // namespace

QString frmLeinwand::setting(int which) const
{
    // clang-format off
    static const ServiceAddresses::Address* const addresses[] = {
        &ServiceAddresses::OnlineBaseURL, &ServiceAddresses::OnlineFallbackBaseURL, &ServiceAddresses::CanvasHelpURL};
    QString value = ServiceAddresses::value(m_input.settings, *addresses[which]);
    // The bases are scheme and host; the folders are added to them.
    if (which != Help)
        while (value.endsWith(QLatin1Char('/')))
            value.chop(1);
    // A base ending in "host//" comes back as "host"; the help address is returned unchanged.
    return value;
}

// Tells the user about a failed load itself, so callers only test for a null image and stop.
QImage frmLeinwand::backgroundAsset(const QString& asset)
{
    // A picture that does not load is named, and nothing changes.
    const Picture& picture = Assets::picture(asset);
    if (picture.isNull())
        Platform::instance().messageBox(this, QString(),
                                        tr("Das Hintergrundbild „%1“ konnte nicht geladen werden.").arg(asset),
                                        Platform::Icon::Warning);
    return picture.image();
}

void frmLeinwand::tile_MouseDown(const QString& asset, bool free)
{
    const QImage picture = backgroundAsset(asset);
    if (picture.isNull())
        return;
    if (free)
        LeinwandFree(picture);
    else
        Leinwand(picture);
}

void frmLeinwand::canEF_MouseDown(int n)
{
    // The number picks the asset: 3 gives "lw_einf3".
    const QImage picture = backgroundAsset(QStringLiteral("lw_einf%1").arg(n));
    if (picture.isNull())
        return;
    // Taken before the mode changes, while the canvas still shows the old state. An empty snapshot
    // ends here, with a running download and the mode untouched.
    const QImage shot = snapshot();
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0)
        return;
    stopOnlineLoad();
    // The plain tiles leave the gradient switch as it is; only the mode becomes picture.
    setMode(false, false);
    composeBackground(picture, shot);
}

void frmLeinwand::previewTile_MouseEnter(const QString& asset)
{
    // canVorschau_Paint draws from this field, so it is set before the repaint is requested.
    m_model.myImage = Assets::picture(asset).image();
    recVorschau->show();
    recVorschau->raise();
    canVorschau->update();
}

void frmLeinwand::previewTile_MouseExit()
{
    recVorschau->hide();
    canVorschau->update();
    unsetCursor();
}

void frmLeinwand::canVorschau_Paint(QPainter* g)
{
    if (m_model.myImage.isNull())
        return;
    g->setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the whole picture over the whole preview; the aspect ratio is not kept.
    g->drawImage(canVorschau->rect(), m_model.myImage, m_model.myImage.rect());
}

void frmLeinwand::PictureButton2_Pressed()
{
    const QString filter = FileTypes::dialogFilter(
        QStringLiteral("image/jpeg;image/png;image/webp;image/x-bmp;image/x-tiff"));
    const QString path = Platform::instance().openFileName(this, QString(), filter);
    if (path.isEmpty())
        return;
    // Read before anything changes: a file that is no picture leaves the designer as it was.
    const BackgroundPicture::Result read = BackgroundPicture::fromFile(path);
    const QImage fitted = read.ok() ? ProportionalScale(read.picture, canHintergrund->width(), canHintergrund->height())
                                    : QImage();
    // One null test covers two failures, a file that could not be read and a picture that could
    // not be scaled to the canvas; read.ok() tells them apart for the message.
    if (fitted.isNull()) {
        Platform::instance().messageBox(this, QString(),
                                        read.ok() ? tr("Das Bild „%1“ ist zu klein.").arg(path) : read.error,
                                        Platform::Icon::Warning);
        return;
    }
    // clang-format on
    stopOnlineLoad();
    // Must come before setMode: clearing the switch runs chkUNIverlauf_ValueChanged, which sets
    // single-colour mode and would otherwise overwrite picture mode.
    leavePictureModeSwitch();
    setMode(false, false);
    canHintergrund->setBackdrop(fitted);
}

void frmLeinwand::pbOnline_Opening()
{
    onlineMenu = new QMenu(pbOnline);
    onlineMenu->setObjectName(QStringLiteral("pbOnlineMenu"));
    const QStringList rows = OnlineCatalogue::menuRows();
    for (const QString& row : rows) {
        if (row == QLatin1String("-")) {
            onlineMenu->addSeparator();
            continue;
        }
        QAction* action = onlineMenu->addAction(row);
        // The caption is the entry's key; it is the same in every language.
        action->setObjectName(row);
    }
    pbOnline->setMenu(onlineMenu);
    connect(onlineMenu, &QMenu::triggered, this, &frmLeinwand::pbOnline_MenuAction);
    // Separators are actions too and are part of the count: a menu with 40 actions gives 40 - 1 -
    // 11 = 28.
    m_model.AnzahlOnline = onlineMenu->actions().size() - 1 - 11;
}

void frmLeinwand::pbOnline_MenuAction(QAction* item)
{
    const QString path = OnlineCatalogue::relativePath(item->objectName());
    // An entry without a path in the catalogue does nothing.
    if (path.isEmpty())
        return;
    OnlineImage(OnlineCatalogue::pictureAddress(setting(Base), path));
}

void frmLeinwand::setBusy(bool busy)
{
    // One load at a time. The other backgrounds stay open to the user: choosing one ends
    // the load (stopOnlineLoad), so the picture that would have arrived replaces nothing.
    pbOnline->setEnabled(!busy);
    ProgressBar1->setVisible(busy);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// The cancelled handler connected in onlineAttempt clears m_download and the busy state, so
// callers need no cleanup of their own.
void frmLeinwand::stopOnlineLoad()
{
    if (m_download)
        m_download->cancel();
}

void frmLeinwand::OnlineImage(const QString& url)
{
    // A load already under way wins; the new request is dropped before the mode or the switch is
    // touched.
    if (m_download)
        return;
    leavePictureModeSwitch();
    setMode(false, false);
    setBusy(true);
    // Created at the first online load, then reused for later ones; the window owns it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    onlineAttempt(url, false);
}

// Needs m_network, which OnlineImage creates first. The fallback flag limits the load to two
// attempts, since only an attempt with false starts another.
void frmLeinwand::onlineAttempt(const QString& url, bool fallback)
{
    m_download = new BackgroundPictureDownload(*m_network, QUrl(url), this);
    // Closing the window ends the load; nothing arrives in a closed window.
    m_download->cancelWhenClosed(this);
    // A cancelled load ends quietly, without a message and without trying the fallback.
    connect(m_download, &BackgroundPictureDownload::cancelled, this, [this] {
        m_download = nullptr;
        setBusy(false);
    });
    connect(
        m_download, &BackgroundPictureDownload::finished, this,
        [this, url, fallback](const BackgroundPicture::Result& got) {
            // This download is over, so the pointer is cleared before a second attempt stores its
            // own or a message box opens.
            m_download = nullptr;
            QString error = got.error;
            if (got.ok()) {
                const QImage fitted = ProportionalScale(got.picture, canHintergrund->width(), canHintergrund->height());
                if (!fitted.isNull()) {
                    canHintergrund->setBackdrop(fitted);
                    lblFallback->setText(fallback ? QStringLiteral("Server: Fallback") : QStringLiteral("Server: OK"));
                    setBusy(false);
                    return;
                }
                error = tr("Das Bild ist zu klein.");
            }
            // A picture too small for use also leads here, not just a failed transfer. The busy
            // state stays on until the second attempt has ended.
            if (!fallback) {
                onlineAttempt(OnlineCatalogue::fallbackAddress(url, setting(Base), setting(Fallback)), true);
                return;
            }
            Platform::instance().messageBox(this, QString(),
                                            QStringLiteral("Fehler beim Laden des Bildes (auch Fallback): ") + error,
                                            Platform::Icon::Warning);
            setBusy(false);
        });
}

void frmLeinwand::SpezialNachricht()
{
    notify(ToastControl::Information, tr("Nur kurzfristig verfügbar"),
           tr("Die speziellen online Leinwände (Jahreszeiten und Ereignisse) sind immer nur zu den Jahreszeiten "
              "aktiviert."));
}

// Notes() can list notes that earlier calls have already connected; the unique connection keeps
// layOutScene from running several times when one of them goes.
void frmLeinwand::notify(int kind, const QString& title, const QString& message)
{
    NotificationProvider1->Placement = 1; // bottom left
    const App* app = App::instance();
    // The width is 0 with settNotifiFull on, and 500 with it off or when there is no App.
    NotificationProvider1->NotificationWidth = app && app->settNotifiFull ? 0 : 500;
    NotificationProvider1->TimedNotify(ToastControl::NotifyType(kind), title, message, true, 10);
    // The scene makes room for the notes on show and takes it back when they go (queued: a
    // note also goes with the closing window, which is then no longer laid out).
    for (QFrame* note : NotificationProvider1->Notes())
        connect(note, &QObject::destroyed, this, &frmLeinwand::layOutScene,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Makes room for the new note at once; the connections above serve its removal.
    layOutScene();
}

void frmLeinwand::canHelpLeinwand_MouseDown()
{
    // The setting is taken as already encoded, so a "%20" in it is not encoded a second time.
    Platform::openLink(QUrl::fromEncoded(setting(Help).toUtf8()), Platform::LinkSchemes::Web, this);
}
