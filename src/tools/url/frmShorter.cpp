/*
 * Runs a modal window that sends a web link to a shortening service in one GET request and offers
 * the short URL for use. The full link lives in the hidden lblOriginal, while lblOriginal1 shows a
 * cut copy. Button3_Pressed checks the link and the settings before it starts the request and the
 * timer; WebConnection_ContentReceived sorts the result and either stores m_shortUrl or reports
 * through failed(). From m_shortUrl the user can hand the address to the caller, open it or save
 * it through the callbacks in m_input. A set m_reply means that a request is under way, and three
 * flags record why it was broken off.
 */
#include "tools/url/frmShorter.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QTimer>

#include "app/App.h"
#include "app/Language.h"
#include "assets/Assets.h"
#include "forms/AccessibleControls.h"
#include "forms/ControlTable.h"
#include "platform/NetworkFetch.h"
#include "platform/Platform.h"
#include "platform/ReplyLimit.h"
#include "settings/ServiceAddresses.h"
#include "tools/editor/SingleWindow.h"
#include "tools/url/ShortenerService.h"
#include "tools/url/frmShorterURL.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/LinkLabel.h"

namespace {

const QColor kHeaderText(204, 204, 204);
const QColor kAddressBlue(0, 150, 255);
const QColor kLinkBlue(4, 51, 255);
// Worn by lblDatenschutzhinweis only while the pointer is over it.
const QColor kLinkHover(0, 102, 204);
const QColor kNoteGrey(128, 128, 128);

// A QLabel left to itself guesses whether its text is markup. Links and service answers are shown
// in these labels, so the format is fixed and tags in them appear as typed characters.
void plainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

void icon(Canvas* canvas, const char* picture)
{
    canvas->setBackdrop(Assets::picture(QString::fromLatin1(picture)).image());
}

// Changes a copy of the label's font and sets it back, so family, size and weight stay as the
// control table gave them.
void underline(QWidget* label, bool on)
{
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace

// m_input has to be set before the body runs: CreateControls reads the terms address from it
// through setting().
frmShorter::frmShorter(const ShortenerInput& input)
    : UrlToolDialog("frmShorter", QSize(530, 390))
    , m_input(input)
{
    CreateControls();
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    // Breaks off a request that takes too long. The reply is not cleaned up here: abort() makes it
    // emit finished(), and WebConnection_ContentReceived does the rest, as it does for every other
    // ending it handles.
    connect(m_timeout, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // Set before abort(), because the finished() handler that abort() sets off reads this flag
        // to tell a timeout from a lost connection.
        m_timedOut = true;
        m_reply->abort();
    });
    // Has to come before retranslateUi(), which fills the visible lblOriginal1 from this label's
    // text; the other way round the window would open with an empty original link.
    lblOriginal->setText(m_input.link);
    retranslateUi();
}

// Covers a window that is destroyed without an accepted close event. After a normal close the
// request is already stopped, and the second call finds m_reply null and only stops the timer
// again.
frmShorter::~frmShorter()
{
    stopRequest();
}

frmShorter* frmShorter::instance(const ShortenerInput& input)
{
    return SingleWindow<frmShorter>::instance(input);
}

// Builds the controls with their places, looks and handlers; the texts follow in retranslateUi().
// Button1 starts disabled, because there is nothing to take over until a short URL has arrived.
// lblOriginal is hidden and serves as the store for the uncut link, so code that needs the real
// address must read it and not lblOriginal1.
void frmShorter::CreateControls()
{
    using namespace ControlTable;
    using W = frmShorter;
    // clang-format off
    build(*this, this, {
        ctl(&W::Label1, "Label1", content, 20, 94, 490, 93, L | T | R)
            .with(plainLabel)
            .multiline()
            .textColor(Qt::black),
        ctl(&W::Button1, "Button1", content, 382, 354, 128, 22, R | B)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .disabled()
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        ctl(&W::Button2, "Button2", content, 20, 354, 128, 22, L | B)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::Button3, "Button3", content, 382, 199, 128, 20, L | T | R)
            .with([](CustomButton* button) {
                // Qt lets Return press a focused push button that is auto-default. This is off for
                // all three buttons, in keeping with the base class, where Return does nothing.
                button->setAutoDefault(false);
                button->setIcon(Assets::picture(u"wtLinkMinus").icon());
                button->setIconSize(QSize(16, 16));
            })
            .on(&QAbstractButton::clicked, &W::Button3_Pressed),
        ctl(&W::WebConnection, "WebConnection", nonVisual),
        ctl(&W::lblShort, "lblShort", content, 165, 305, 243, 21, L | B)
            .with(plainLabel)
            .textColor(kAddressBlue)
            .onMouseDown(&W::lblShort_MouseDown)
            .onMouseEnter(&W::lblShort_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::lblOriginal, "lblOriginal", content, 455, 249, 369, 21, L | B)
            .with(plainLabel)
            .textColor(kAddressBlue)
            .hidden()
            .onMouseDown(&W::lblShort_MouseDown)
            .onMouseEnter(&W::lblOriginal_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::Label5, "Label5", content, 68, 273, 85, 20, L | B).with(plainLabel).textColor(Qt::black),
        ctl(&W::Label3, "Label3", content, 68, 305, 85, 20, L | B).with(plainLabel).textColor(Qt::black),
        ctl(&W::NotificationProvider1, "NotificationProvider1", nonVisual),
        ctl(&W::Label6, "Label6", content, 44, 199, 326, 52, L | T | R)
            .with(plainLabel)
            .multiline()
            .font(10)
            .textColor(kNoteGrey),
        ctl(&W::canHelpShorter, "canHelpShorter", content, 20, 201, 16, 16, L | T | R)
            .name(QT_TR_NOOP("Hilfe und Informationen zum URL-Kürzer."))
            .with([](Canvas* canvas) { icon(canvas, "questionmark2x"); })
            .onMouseDown(&W::canHelpShorter_MouseDown)
            .onMouseEnter(&W::canHelpShorter_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::Canvas1, "Canvas1", content, 20, 307, 16, 16, L | B)
            .with([](Canvas* canvas) { icon(canvas, "Rocket"); }),
        ctl(&W::Canvas2, "Canvas2", content, 20, 275, 16, 16, L | B)
            .with([](Canvas* canvas) { icon(canvas, "Link"); }),
        ctl(&W::LinkLabel1, "LinkLabel1", content, 382, 219, 128, 22, L | T | R)
            .with([this](LinkLabel* link) {
                link->setTextFormat(Qt::PlainText);
                // Read once, while the window is built. The help address, the service address and
                // the token are looked up at the click that needs them.
                link->URL = setting(ServiceAddresses::ShortenerTermsURL);
                link->LinkColor = kLinkBlue;
                link->HighlightColor = QColor(0, 128, 255);
                link->MousePointer = true;
                link->LineMouseover = true;
                link->UnderlineLink = false;
                link->ShowTooltipURL = false;
            })
            // Called what it says: its tooltip is the same German text in both languages.
            .labelledBy(&W::LinkLabel1)
            .font(10)
            .textColor(kLinkBlue),
        ctl(&W::lblOriginal1, "lblOriginal1", content, 165, 273, 345, 21, L | B)
            .with(plainLabel)
            .textColor(kAddressBlue)
            .onMouseDown(&W::lblOriginal1_MouseDown)
            .onMouseEnter(&W::lblShort_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::canLinkliste, "canLinkliste", content, 42, 307, 16, 16, L | B)
            .with([](Canvas* canvas) { icon(canvas, "gpt_linkliste"); })
            .onMouseDown(&W::canLinkliste_MouseDown)
            .onMouseEnter(&W::canLinkliste_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::canEdit, "canEdit", content, 42, 275, 16, 16, L | B)
            .with([](Canvas* canvas) { icon(canvas, "Edit"); })
            .onMouseDown(&W::canEdit_MouseDown)
            .onMouseEnter(&W::canEdit_MouseEnter)
            .onMouseExit(&W::lblShort_MouseExit),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 530, 85, L | T | R),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .with([](Canvas* canvas) { icon(canvas, "shorter_header"); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 416, 20, L | T | R)
            .with(plainLabel)
            .font(0, Bold)
            .textColor(kHeaderText),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 416, 55, L | T | R)
            .with(plainLabel)
            .multiline()
            .textColor(kHeaderText),
        ctl(&W::lblDatenschutzhinweis, "lblDatenschutzhinweis", content, 234, 354, 128, 22, L | T | R)
            .with(plainLabel)
            .align(Qt::AlignRight)
            .font(10)
            .textColor(kLinkBlue)
            .onMouseEnter(&W::lblDatenschutzhinweis_MouseEnter)
            .onMouseExit(&W::lblDatenschutzhinweis_MouseExit)
            .onMouseDown(&W::lblDatenschutzhinweis_MouseDown),
    });
    // clang-format on
    connect(canHeader, &Canvas::Paint, this, &frmShorter::canHeader_Paint);
    // Notes leave the links and icons free to click, as they do the buttons.
    NotificationProvider1->KeepClear = [this] {
        // Collected anew on each call, so the rectangles follow the controls when the window's
        // layout or their visibility changes.
        QList<QRect> clickable;
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 lblShort, lblOriginal1, LinkLabel1, lblDatenschutzhinweis, canHelpShorter, canLinkliste, canEdit}) {
            // isHidden() is true only for a control that was itself hidden. isVisible() would also
            // be false for all of them while the window is not on show.
            if (!control->isHidden())
                clickable << control->geometry();
        }
        return clickable;
    };
}

QString frmShorter::setting(const ServiceAddresses::Address& address) const
{
    return ServiceAddresses::value(m_input.settings, address);
}

// Gives the greatest number of characters, dots included, that lblOriginal1 shows. It depends on
// the language, so the link has to be cut again after a language change; retranslateUi() does this
// through showOriginal().
int frmShorter::abbreviationLength() const
{
    // The English captions leave the label a little more room.
    return Language::current() == QLatin1String("EN") ? 55 : 53;
}

// Runs from the constructor and again on every language change, possibly with a request under way
// or a result on show. It may therefore set texts only, and must leave the link, the short URL and
// the enabled state of the buttons alone.
void frmShorter::retranslateUi()
{
    setWindowTitle(tr("Adresse kürzen"));
    Label6->setText(tr("Sollte es beim Kürzen zu Fehlern kommen, dann bitte melden.") + QLatin1Char('\n')
                    + tr("Es handelt sich um eine ganz neue Funktion die erst noch zeigen muss, was sie kann. "
                         "Klicken Sie links auf das Symbol für mehr Infos."));
    Label1->setText(tr("Sie haben hier die Möglichkeit, Ihre eingegebene Adresse zu kürzen. Das hat zur Folge, "
                       "dass die Matrix nicht so viele Bildpunkte benötigt.")
                    + QLatin1String("\n\n")
                    + tr("Klicken Sie auf \"Kürzen\", wenn Ihre originale Adresse in einer vom Veltrano "
                         "generierte URL gekürzt werden soll."));
    LinkLabel1->setText(tr("Nutzungsbedingung"));
    // The same tooltip in every language; a screen reader hears it in the language on show.
    LinkLabel1->setToolTip(QStringLiteral("Öffnet die Online-Hilfe"));
    LinkLabel1->setAccessibleDescription(tr("Öffnet die Online-Hilfe"));
    lblDatenschutzhinweis->setText(tr("Datenschutzhinweis"));
    Label3->setText(tr("Kurze URL:"));
    Label5->setText(tr("Original:"));
    // The placeholder is written only while there is no result; otherwise a language change would
    // wipe the short URL off the window.
    if (m_shortUrl.isEmpty())
        lblShort->setText(tr("--- Noch nicht gekürzt! ---"));
    // Comes after Label5 has its new text, because showOriginal() builds the accessible name from
    // that caption.
    showOriginal(lblOriginal->text());
    Button3->setText(tr("Kürzen"));
    Button2->setText(tr("Abbrechen"));
    Button1->setText(tr("Übernehmen"));
    lblHeaderTitel->setText(tr("URL-Kürzer"));
    lblHeaderText->setText(tr("Mit dem URL-Shortener wird Ihre Webadresse über unseren Server gekürzt. Dabei wird "
                              "die Original-URL an unseren Server übertragen und in eine kompakte, "
                              "weiterverwendbare Kurzform umgewandelt."));
    canLinkliste->setToolTip(tr("URL/Link speichern"));
    canEdit->setToolTip(tr("URL/Link bearbeiten"));
}

// Shows the text whole if it has at most maxLength characters, otherwise cut so that the dots
// still fit the limit. With 53, a link of 53 characters stays as it is, and one of 60 becomes its
// first 50 characters plus "...", 53 in all. maxLength must be at least 3, since left() returns
// the whole text for a negative count.
void frmShorter::ShowAbbreviatedLabelText(QLabel* label, const QString& text, int maxLength)
{
    if (text.size() <= maxLength) {
        label->setText(text);
        // Clears the tooltip of a longer link shown before, which would otherwise still name the
        // old address.
        label->setToolTip(QString());
        return;
    }
    label->setText(text.left(maxLength - 3) + QLatin1String("..."));
    label->setToolTip(text);
}

void frmShorter::toast(ToastControl::NotifyType kind, const QString& title, const QString& message)
{
    const App* app = App::instance();
    // The width is set anew for each note, so a change of settNotifiFull takes effect with the
    // next one. Without an App object the width is 300.
    NotificationProvider1->NotificationWidth = app && app->settNotifiFull ? 0 : 300;
    NotificationProvider1->TimedNotify(kind, title, message, true, 10);
}

// Starts a shortening request. The link, the token and the service address are checked in this
// order, and each failed check shows a note and returns before anything is sent or any button
// changes, so the user can correct the matter and press again.
void frmShorter::Button3_Pressed(CustomButton*)
{
    // Taken from the hidden label: lblOriginal1 may hold a link that ends in "...", which would be
    // shortened as a wrong address.
    const QString link = lblOriginal->text();
    if (!ShortenerService::linkAccepted(link)) {
        toast(ToastControl::Error, tr("Korrektur notwendig"),
              tr("Keine korrekte URL erkannt. Es fehlt am Anfang ein http:// oder https://."));
        return;
    }
    // The token is checked before the request address is built, so no request goes out without
    // one.
    const QString signature = setting(ServiceAddresses::ShortenerSignature);
    if (signature.isEmpty()) {
        toast(ToastControl::Error, tr("URL-Kürzer nicht eingerichtet"),
              tr("Für den Kürzungsdienst ist noch kein Zugangsschlüssel eingetragen (Einstellung "
                 "„settShortenerSignature“). Es wurde nichts gesendet."));
        return;
    }
    const QUrl address = ShortenerService::requestUrl(setting(ServiceAddresses::ShortenerBaseURL), signature, link);
    // The link and the token leave the machine only over https (plain http to this machine
    // alone, for a local test service).
    if (!NetworkFetch::addressAllowed(address)) {
        toast(ToastControl::Error, tr("URL-Kürzer nicht eingerichtet"),
              tr("Die Adresse des Kürzungsdienstes ist nicht erlaubt: Es werden nur https-Adressen verwendet."));
        return;
    }

    // The flags belong to one request. Left over from a failed try, a set m_timedOut would make
    // the handler report the next good answer as a timeout too.
    m_timedOut = false;
    m_tooLarge = false;
    m_redirectRefused = false;
    // The request carries the token, so it follows a redirect only to the service's own
    // origin: never to another machine, nor to another address or port of this one.
    QNetworkReply* reply = NetworkFetch::get(*WebConnection, address, NetworkFetch::Redirects::SameOrigin, 3,
                                             [this](const QUrl&) { m_redirectRefused = true; });
    // Stored before the size limit, the finished() connection and the timer are set up, because
    // both the timer's handler and WebConnection_ContentReceived return at once when m_reply is
    // null.
    m_reply = reply;
    // A longer answer is broken off as soon as it shows rather than read to its end.
    limitReplySize(reply, ShortenerService::MaxReplyBytes, [this] { m_tooLarge = true; });
    connect(reply, &QNetworkReply::finished, this, &frmShorter::WebConnection_ContentReceived);
    // One limit for the whole exchange, redirects included: the timer is single-shot and is not
    // started again when data arrives.
    m_timeout->start(TimeoutMs);
    // One request at a time; "Übernehmen" waits for a short URL.
    Button3->setEnabled(false);
    // failed() turns Button3 on again; Button1 comes back only with a short URL.
    Button1->setEnabled(false);
}

// Handles the end of a request, whether answered, failed or broken off. The order of the checks
// matters: the flags come first, since a reply that was broken off also carries an error and would
// otherwise be reported as a missing connection. Then come failures without any HTTP answer, and
// only then the content.
void frmShorter::WebConnection_ContentReceived()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // From here on no request counts as running, so closing the window later does not abort a
    // reply that has already ended.
    m_reply = nullptr;
    m_timeout->stop();
    // The reply is still emitting its signal, so it must not be deleted directly. deleteLater()
    // keeps it readable until control is back in the event loop.
    reply->deleteLater();
    if (m_timedOut) {
        failed(tr("Der Kürzungsdienst hat nicht rechtzeitig geantwortet."));
        return;
    }
    if (m_tooLarge) {
        failed(tr("Die Antwort des Kürzungsdienstes ist keine kurze URL."));
        return;
    }
    if (m_redirectRefused) {
        failed(tr("Der Kürzungsdienst leitet an eine andere Adresse weiter (erlaubt ist nur seine eigene). "
                  "Dorthin wurde nichts gesendet."));
        return;
    }
    // Without an HTTP answer the attribute is missing and toInt() gives 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt also sets an error for HTTP statuses such as 404. Those have a status other than 0 and go
    // on to evaluate(), so the user learns the status; a host that was not found has status 0 and
    // is reported here.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        // Qt's own error texts name the whole request, token included: they stay unsaid.
        switch (reply->error()) {
        case QNetworkReply::HostNotFoundError:
            failed(tr("Der Server des Kürzungsdienstes wurde nicht gefunden."));
            return;
        case QNetworkReply::SslHandshakeFailedError:
            failed(tr("Die sichere Verbindung zum Kürzungsdienst ist fehlgeschlagen (ungültiges Zertifikat)."));
            return;
        default:
            failed(tr("Keine Verbindung zum Kürzungsdienst."));
            return;
        }
    }
    // Reads one byte more than the limit, so that an answer that is too long can be told from one
    // that fits exactly. Cut at the limit, it could pass for a complete answer.
    ShortenerService::Reply answer = ShortenerService::evaluate(status,
                                                                reply->read(ShortenerService::MaxReplyBytes + 1));
    // A service's error page may repeat the request it got; the token is not shown.
    const QString signature = setting(ServiceAddresses::ShortenerSignature);
    // replace() with an empty search text would insert the "…" around every character of the
    // excerpt.
    if (!signature.isEmpty())
        answer.excerpt.replace(signature, QStringLiteral("…"));
    using Outcome = ShortenerService::Reply::Outcome;
    switch (answer.outcome) {
    case Outcome::Shortened:
        // What an earlier try said has gone wrong is over now.
        NotificationProvider1->CloseAll();
        // m_shortUrl is what the other handlers work with; the label only displays it.
        m_shortUrl = answer.shortUrl;
        lblShort->setText(m_shortUrl);
        Button1->setEnabled(true);
        return;
    case Outcome::BadStatus: {
        // The status is filled in before the excerpt is added, and the excerpt goes into a text of
        // its own, so a "%1" in the service's answer is not taken for a placeholder.
        QString reason = tr("Der Kürzungsdienst hat die Anfrage abgelehnt (HTTP-Status %1).").arg(status);
        if (!answer.excerpt.isEmpty())
            reason += QLatin1Char(' ') + tr("Antwort: %1").arg(answer.excerpt);
        failed(reason);
        return;
    }
    case Outcome::Empty:
        failed(tr("Der Kürzungsdienst hat eine leere Antwort geschickt."));
        return;
    case Outcome::NotUrl:
        failed(tr("Die Antwort des Kürzungsdienstes ist keine kurze URL:") + QLatin1Char(' ') + answer.excerpt);
        return;
    case Outcome::TooLarge:
        // The same message as for m_tooLarge: there the size limit cut in during the transfer,
        // here evaluate() found the length in the bytes read.
        failed(tr("Die Antwort des Kürzungsdienstes ist keine kurze URL."));
        return;
    }
}

// The common end of a try that brought no short URL: it allows a new try, keeps "Übernehmen" off
// and says why. Every failure after the request has started must pass through here, or Button3
// would stay disabled.
void frmShorter::failed(const QString& reason)
{
    Button3->setEnabled(true);
    Button1->setEnabled(false);
    toast(ToastControl::Error, tr("URL nicht gekürzt"), reason);
}

// Drops a running request without a message. m_reply is cleared and the connection to this window
// cut before abort(), because abort() emits finished() and the handler would otherwise show an
// error note in a window that is closing. Calling it with no request running does no harm.
void frmShorter::stopRequest()
{
    m_timeout->stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void frmShorter::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close; the window then stays open and
    // its request runs on.
    UrlToolDialog::closeEvent(event);
    // A late answer has no window to go to.
    if (event->isAccepted())
        stopRequest();
}

// Hands the short URL to the caller and closes the window. The address is checked once more, so an
// empty or non-web m_shortUrl neither reaches the caller nor closes the window.
void frmShorter::Button1_Pressed(CustomButton*)
{
    if (!ShortenerService::isWebUrl(m_shortUrl))
        return;
    if (m_input.takeOver)
        m_input.takeOver(m_shortUrl);
    // Comes after the callback, since closing also sets off the deletion of this window and
    // m_input with it.
    close();
}

void frmShorter::Button2_Pressed(CustomButton*)
{
    close();
}

// Answers whether there is a result and, if not, tells the user what to do first. Callers can
// simply return on false without a message of their own.
bool frmShorter::haveShortUrl()
{
    if (!m_shortUrl.isEmpty())
        return true;
    toast(ToastControl::Information, tr("Noch keine kurze URL"),
          tr("Klicken Sie zuerst auf \"Kürzen\"; danach lässt sich die kurze URL öffnen und speichern."));
    return false;
}

// Serves both lblShort and lblOriginal. For lblShort the address comes from m_shortUrl, because
// the label itself shows a placeholder sentence until a short URL exists; for lblOriginal the text
// is the link.
bool frmShorter::lblShort_MouseDown(QLabel* control, int, int)
{
    if (control == lblShort) {
        if (haveShortUrl())
            openWebLink(m_shortUrl, this);
        return false;
    }
    openWebLink(control->text(), this);
    return false;
}

void frmShorter::lblShort_MouseEnter(QWidget* control)
{
    control->setCursor(Qt::PointingHandCursor);
}

void frmShorter::lblShort_MouseExit(QWidget*)
{
    unsetCursor();
}

void frmShorter::lblOriginal_MouseEnter(QLabel* control)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(control->text());
}

bool frmShorter::lblOriginal1_MouseDown(QLabel*, int, int)
{
    // The whole link, not the shortened text on show.
    openWebLink(lblOriginal->text(), this);
    return false;
}

bool frmShorter::canHelpShorter_MouseDown(Canvas*, int, int)
{
    const QString address = setting(ServiceAddresses::ShortenerHelpURL);
    // The setting is read as an already encoded address, so the percent escapes in it are kept and
    // not escaped a second time.
    Platform::openLink(QUrl::fromEncoded(address.toUtf8()), Platform::LinkSchemes::WebPages, this);
    return false;
}

// The tooltip is set each time the pointer enters, so it appears in the current language although
// retranslateUi() does not set it.
void frmShorter::canHelpShorter_MouseEnter(Canvas* control)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(tr("Hilfe und Informationen zum URL-Kürzer."));
}

bool frmShorter::canLinkliste_MouseDown(Canvas*, int, int)
{
    // haveShortUrl() is asked first, so the user gets its hint even when the caller supplied no
    // function for saving.
    if (!haveShortUrl() || !m_input.saveToLinkList)
        return false;
    // The note is German in both languages: the list is the user's own record.
    m_input.saveToLinkList(m_shortUrl, QStringLiteral("VLNR gekürzte URL (") + lblOriginal->text() + QLatin1Char(')'));
    return false;
}

void frmShorter::canLinkliste_MouseEnter(Canvas* control)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(tr("Linkliste speichern/öffnen."));
}

// Opens the link editor with the current link. showModal() returns at once, so the edited text
// comes back later through the Applied signal and not as a result here.
bool frmShorter::canEdit_MouseDown(Canvas*, int, int)
{
    frmShorterURL* dialog = frmShorterURL::instance();
    dialog->txtURL->setText(lblOriginal->text());
    // The editor is a single window that may still be open from an earlier click. The unique
    // connection keeps a second click from connecting again, which would run takeEditedLink()
    // twice for one Applied. Qt can check this only for member functions, so a lambda would not do
    // here.
    connect(dialog, &frmShorterURL::Applied, this, &frmShorter::takeEditedLink, Qt::UniqueConnection);
    dialog->showModal();
    return false;
}

// Updates the stored link and the visible copy together; the next request, the browser link and
// the note for the link list all read the stored one. m_input.link keeps the link the window was
// opened with.
void frmShorter::takeEditedLink(const QString& link)
{
    lblOriginal->setText(link);
    showOriginal(link);
}

void frmShorter::showOriginal(const QString& link)
{
    ShowAbbreviatedLabelText(lblOriginal1, link, abbreviationLength());
    // A screen reader hears it after its caption, and whole, however much of it shows.
    const QString caption = AccessibleControls::labelName(Label5->text());
    lblOriginal1->setAccessibleName(link.isEmpty() ? caption : caption + QStringLiteral(": ") + link);
}

void frmShorter::canEdit_MouseEnter(Canvas* control)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(tr("URL/Link bearbeiten."));
}

// Paints only the background band. The header's icon and labels are child widgets of canHeader and
// draw themselves on top of it.
void frmShorter::canHeader_Paint(QPainter* g)
{
    paintHeader(*g, canHeader->size());
}

void frmShorter::lblDatenschutzhinweis_MouseEnter(QLabel* control)
{
    control->setCursor(Qt::PointingHandCursor);
    ControlTable::setTextColor(control, kLinkHover);
    underline(control, true);
    control->setToolTip(tr("Hinweis zum Datenschutz."));
}

void frmShorter::lblDatenschutzhinweis_MouseExit(QLabel* control)
{
    control->unsetCursor();
    ControlTable::setTextColor(control, kAddressBlue);
    underline(control, false);
}

bool frmShorter::lblDatenschutzhinweis_MouseDown(QLabel*, int, int)
{
    // The button state is asked from the application at the time of the press; with the right
    // button down, the notice does not open.
    if (QGuiApplication::mouseButtons() & Qt::RightButton)
        return false;
    // Each paragraph is translated on its own and the blank lines are added by the join, so a
    // translation can change one paragraph without touching the others.
    const QStringList paragraphs = {
        tr("Die Software Veltrano bietet optional die Möglichkeit, lange Internetadressen (URLs) über einen "
           "serverseitigen URL-Kürzungsdienst zu verkürzen, um die QR-Code-Matrix zu reduzieren."),
        tr("Bei Nutzung dieser Funktion wird die vom Nutzer eingegebene URL an einen auf dem Server des Anbieters "
           "betriebenen Dienst übertragen und dort gespeichert, um eine spätere Weiterleitung von der Kurz-URL zur "
           "Zieladresse zu ermöglichen."),
        tr("Beim Aufruf der Kurz-URL werden technisch notwendige Zugriffsdaten (z. B. IP-Adresse, Zeitpunkt des "
           "Zugriffs) verarbeitet, um die Weiterleitung durchzuführen."),
        tr("Die Verarbeitung erfolgt ausschließlich zu funktionalen Zwecken auf Grundlage von Art. 6 Abs. 1 lit. f "
           "DSGVO."),
        tr("Es findet keine Analyse, kein Tracking und keine Weitergabe der Daten an Dritte statt."),
    };
    Platform::instance().messageDialog(this, Platform::Icon::Information, tr("Hinweis zur URL-Kürzung"),
                                       paragraphs.join(QLatin1String("\n\n")), QStringLiteral("OK"), QString(),
                                       QString());
    return true;
}
