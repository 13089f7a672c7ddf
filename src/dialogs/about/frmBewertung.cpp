/*
 * Lets the user rate the program with stars, add a message and hand both to a mail program. The
 * constructor builds the window, fills the stars from App::Bewertung and then puts the texts into
 * the user's language. Two switches decide whether the text field and the send button can be used.
 * While the window is open the stars control alone holds the rating: sending reads it from there,
 * and the first close event writes it back to App and saves the settings. Where a mail program or
 * browser can't be opened, a message box shows the content to copy.
 */
#include "dialogs/about/frmBewertung.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QtDebug>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/about/AboutLinks.h"
#include "dialogs/small/DialogText.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "tools/editor/SingleWindow.h"
#include "tools/url/UrlToolDialog.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomSwitch.h"
#include "widgets/ModalWindow.h"
#include "widgets/RaziduzoRating.h"

namespace {

// Handed to DialogText with each German text. The QT_TRANSLATE_NOOP lines repeat it as a literal
// because lupdate reads the source and can't follow a constant, so both spellings have to stay the
// same.
constexpr const char* kContext = "frmBewertung";

// The macro marks a text for translation and leaves it unchanged. Each constant is thus both the
// German text shown first and the key for its lookup; editing one means editing its translations
// too.
const char* const kTitle = QT_TRANSLATE_NOOP("frmBewertung", "Bewertung");
const char* const kHeaderTitle = QT_TRANSLATE_NOOP("frmBewertung", "Ihre Bewertung ist uns wichtig");
const char* const kHeaderText = QT_TRANSLATE_NOOP(
    "frmBewertung",
    "Wir haben die App mit viel Herz und Leidenschaft entwickelt und liebevolle Details eingebracht. Ihre "
    "Bewertung motiviert uns, noch besser zu werden. Danke! 💖 Ideen und Vorschläge sind stets willkommen.");
const char* const kMessage = QT_TRANSLATE_NOOP("frmBewertung", "Ich möchte eine Nachricht dazu verfassen.");
const char* const kPublish = QT_TRANSLATE_NOOP("frmBewertung",
                                               "Meine Bewertung darf anonymisiert veröffentlicht werden.");
const char* const kNewsletter = QT_TRANSLATE_NOOP("frmBewertung",
                                                  "Möchten Sie sich auch unserem kostenlosen Newsletter anschließen?");
const char* const kSend = QT_TRANSLATE_NOOP("frmBewertung", "Bewertung und Nachricht per E-Mail senden...");
const char* const kClose = QT_TRANSLATE_NOOP("frmBewertung", "Schließen");
// %1 takes the number that nameStars() has already written out.
const char* const kStars = QT_TRANSLATE_NOOP("frmBewertung", "Bewertung: %1 von 5 Sternen");
const char* const kNoStars = QT_TRANSLATE_NOOP("frmBewertung", "Bewertung: noch keine");
const char* const kNoMailProgram = QT_TRANSLATE_NOOP(
    "frmBewertung", "Das E-Mail-Programm ließ sich nicht öffnen. Sie können die Nachricht kopieren und selbst senden:");
const char* const kMailTo = QT_TRANSLATE_NOOP("frmBewertung", "An:");
const char* const kMailSubject = QT_TRANSLATE_NOOP("frmBewertung", "Betreff:");
const char* const kNoBrowser = QT_TRANSLATE_NOOP(
    "frmBewertung",
    "Die Seite konnte nicht im Browser geöffnet werden. Sie können die Adresse kopieren und selbst im Browser "
    "öffnen:");

const QColor kHeaderInk(204, 204, 204);

} // namespace

frmBewertung::frmBewertung(const AppServices& services)
    : CommandWindow(nullptr, EscKey::Closes)
    , m_services(services)
{
    // The order matters: Event_Opening() and the focus search below use the control pointers,
    // which are null until CreateControls() has run.
    Layout();
    CreateControls();
    Event_Opening();
    // Focused, the stars show their row; at opening they show their caption as before they
    // became a Tab stop, so the window starts on the stop after them.
    for (QWidget* next = RaziduzoRating1->nextInFocusChain(); next != RaziduzoRating1;
         next = next->nextInFocusChain()) {
        // Skips what Tab can't reach, such as the message field and the send button, both still
        // disabled at opening. isVisibleTo() is asked because isVisible() is false for every
        // control until the window itself is shown. The chain is a ring, so the loop ends at the
        // latest when it is back at the stars.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

frmBewertung* frmBewertung::instance(const AppServices& services)
{
    return SingleWindow<frmBewertung>::instance(services);
}

void frmBewertung::openModal(const AppServices& services)
{
    showModal(instance(services));
}

void frmBewertung::Layout()
{
    // The coordinates in CreateControls() count on this size: the message field ends at 27 + 573 =
    // 600 and the close button at 520 + 80 = 600, leaving a margin of 20 on the right.
    FixedDialog::setUp(this, "frmBewertung", QString::fromUtf8(kTitle), QSize(620, 432));
}

void frmBewertung::CreateControls()
{
    using namespace ControlTable;
    using W = frmBewertung;
    // Without a fixed format a QLabel guesses, and would render a text that looks like HTML as
    // markup.
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    // In a dialog, an auto-default button can answer Enter pressed in another control; neither
    // sending nor closing should happen that way.
    const auto flat = [](CustomButton* button) { button->setAutoDefault(false); };
    // clang-format off
    build(*this, this, {
        ctl(&W::RaziduzoRating1, "RaziduzoRating1", content, 260, 108, 100, 32, L | T)
            .with([](RaziduzoRating* rating) {
                rating->setCaption(QStringLiteral("Rate Me!"));
                rating->setValueFormat(QStringLiteral("%1 Sterne"));
                rating->setView(RaziduzoRating::Button);
                rating->setStyle(RaziduzoRating::Stars);
                rating->setBackgroundColor(QColor(255, 255, 255));
                rating->setBorderColor(QColor(200, 200, 200));
                rating->setIconBackground(QColor(225, 225, 225));
                rating->setIconBorder(QColor(137, 137, 137));
                rating->setIconColor(QColor(255, 252, 121));
                rating->setTextColor(QColor(0, 0, 0));
                rating->setTextSize(14);
            })
            .on(&RaziduzoRating::ValueChange, &W::RaziduzoRating1_ValueChange),
        ctl(&W::TextArea1, "TextArea1", content, 27, 197, 573, 71, L | T)
            .with([](QPlainTextEdit* area) {
                FixedDialog::whiteField(area);
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                // Tab moves on to the next control instead of typing a tab character, so the
                // keyboard can leave the field.
                area->setTabChangesFocus(true);
                // Starts locked like Button2; openForWriting() unlocks the two together.
                area->setEnabled(false);
            })
            .labelledBy(&W::Label1)
            .onKeyDown(&W::TextArea1_KeyDown),
        ctl(&W::Button2, "Button2", content, 252, 348, 348, 22, L | T)
            .with(flat).text(QString::fromUtf8(kSend)).disabled()
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::Button1, "Button1", content, 520, 390, 80, 22, L | T)
            .with(flat).text(QString::fromUtf8(kClose))
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        ctl(&W::CheckBox1, "CheckBox1", content, 161, 163, 44, 22, L | T)
            .labelledBy(&W::Label1)
            .on(&CustomSwitch::ValueChanged, &W::CheckBox1_ValueChanged),
        ctl(&W::Label1, "Label1", content, 209, 163, 299, 20, L | T)
            .with(plain).textColor(Qt::black).text(QString::fromUtf8(kMessage)),
        ctl(&W::chkVeroeffentlicht, "chkVeroeffentlicht", content, 27, 278, 44, 22, L | T)
            .labelledBy(&W::Label2)
            .on(&CustomSwitch::ValueChanged, &W::chkVeroeffentlicht_ValueChanged),
        ctl(&W::Label2, "Label2", content, 75, 278, 395, 20, L | T)
            .with(plain).textColor(Qt::black).text(QString::fromUtf8(kPublish)),
        ctl(&W::chkNewsletter, "chkNewsletter", content, 27, 310, 44, 22, L | T).labelledBy(&W::lblNewsletter),
        ctl(&W::lblNewsletter, "lblNewsletter", content, 75, 310, 525, 20, L | T)
            .with(plain).textColor(Qt::black).text(QString::fromUtf8(kNewsletter)),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 620, 85, L | T | R)
            .on(&Canvas::Paint, &W::canHeader_Paint),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .with([](Canvas* icon) { icon->setBackdrop(Assets::picture(u"rate_so_header").image()); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 506, 20, L | T | R)
            .with(plain).textColor(kHeaderInk).font(0, Bold).text(QString::fromUtf8(kHeaderTitle)),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 506, 55, L | T | R)
            .with(plain).textColor(kHeaderInk).multiline().text(QString::fromUtf8(kHeaderText)),
    });
    // clang-format on
}

void frmBewertung::Event_Opening()
{
    // Event_Closing() writes the same field back. Without an App the control keeps the value it
    // was created with.
    if (const App* app = App::instance())
        RaziduzoRating1->setValue(app->Bewertung);
    // Stands before the early return below, so the stars have their spoken name in the built-in
    // German too.
    nameStars();
    const QString code = DialogText::language();
    if (DialogText::normalised(code).isEmpty())
        return; // the built-in German texts stay
    const auto text = [&code](const char* german) { return DialogText::in(code, kContext, german); };
    setWindowTitle(text(kTitle));
    lblHeaderTitel->setText(text(kHeaderTitle));
    lblHeaderText->setText(text(kHeaderText));
    Label1->setText(text(kMessage));
    Label2->setText(text(kPublish));
    lblNewsletter->setText(text(kNewsletter));
    Button2->setText(text(kSend));
    Button1->setText(text(kClose));
}

void frmBewertung::RaziduzoRating1_ValueChange(RaziduzoRating*)
{
    // The stars are read when the mail is sent and when the window closes; a screen reader
    // hears them at once.
    nameStars();
}

void frmBewertung::nameStars()
{
    const double stars = RaziduzoRating1->Value();
    // Below zero means not rated yet; 0 is a rating and is read out as a number.
    if (stars < 0) {
        RaziduzoRating1->setAccessibleName(said(kNoStars));
        return;
    }
    QString number = AboutLinks::number(stars);
    // Only English keeps the decimal point. Every other language, the empty code of the built-in
    // German included, gets a comma: 3.5 becomes 3,5 and is announced as "Bewertung: 3,5 von 5
    // Sternen".
    if (DialogText::normalised(DialogText::language()) != QLatin1String("EN"))
        number.replace(QLatin1Char('.'), QLatin1Char(','));
    RaziduzoRating1->setAccessibleName(said(kStars).arg(number));
}

bool frmBewertung::TextArea1_KeyDown(QPlainTextEdit*, QKeyEvent* key)
{
    // While the user writes, the field has the focus and gets the keys first, so Esc is handed to
    // the window's rule from here.
    return closesOnEsc(this, key);
}

void frmBewertung::openForWriting(bool open)
{
    // Locking leaves the typed text in place, so it is there again when the field is unlocked.
    TextArea1->setEnabled(open);
    Button2->setEnabled(open);
    if (!open)
        return;
    // Has to follow the enabling above, as a disabled widget doesn't accept the focus.
    TextArea1->setFocus();
    // textCursor() returns a copy: moving it changes nothing on screen until it is set back. At
    // the end of the text, typing continues an earlier message.
    QTextCursor caret = TextArea1->textCursor();
    caret.movePosition(QTextCursor::End);
    TextArea1->setTextCursor(caret);
}

void frmBewertung::CheckBox1_ValueChanged(CustomSwitch* sender, bool)
{
    openForWriting(sender->Value());
}

void frmBewertung::chkVeroeffentlicht_ValueChanged(CustomSwitch* sender, bool)
{
    openForWriting(sender->Value());
}

void frmBewertung::Button2_Pressed(CustomButton*)
{
    // Everything is read at the moment of the press. The stars may still be below zero here if
    // none were chosen. An empty link skips the mail, but the newsletter page below is still
    // handled.
    const QString link = AboutLinks::ratingMail(DialogText::language(), RaziduzoRating1->Value(),
                                                TextArea1->toPlainText(), chkVeroeffentlicht->Value());
    // Every character of the subject and message is percent-encoded in the link already.
    const QUrl mail = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
    if (!link.isEmpty()) {
        // No mail program took it, at once or when the launcher gave up: the mail is shown
        // whole, to be copied and sent by hand.
        const QUrlQuery fields(mail);
        // The mail is read back from the link, so what is shown is what was handed over: the path
        // is the recipient, subject and body are query fields. Decoding turns a%20b into "a b".
        const QString whole = said(kMailTo) + QLatin1Char(' ') + mail.path() + QLatin1Char('\n') + said(kMailSubject)
                              + QLatin1Char(' ') + fields.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)
                              + QStringLiteral("\n\n")
                              + fields.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // The callback may run after this window has gone. It therefore carries its own copies of
        // the texts, made now, gets its parent as an argument and calls a static method; capturing
        // this would leave it with a dangling pointer.
        Platform::openLink(mail, Platform::LinkSchemes::Web, this,
                           [why = said(kNoMailProgram), whole](QWidget* parent) { showToCopy(parent, why, whole); });
    }
    // The switch has no handler of its own; it takes effect here, on sending, whether or not the
    // mail could be opened.
    if (chkNewsletter->Value()) {
        const QUrl page(AboutLinks::newsletter());
        Platform::openLink(page, Platform::LinkSchemes::WebPages, this,
                           [why = said(kNoBrowser), address = page.toString(QUrl::FullyEncoded)](QWidget* parent) {
                               showToCopy(parent, why, address);
                           });
    }
}

QString frmBewertung::said(const char* german)
{
    // In another language than the two with texts, the window keeps its German ones.
    const QString text = DialogText::local(kContext, german);
    // Null stands for "no text in this language"; a text that is merely empty would be shown as it
    // is.
    return text.isNull() ? QString::fromUtf8(german) : text;
}

void frmBewertung::showToCopy(QWidget* parent, const QString& why, const QString& text)
{
    // The message is what the user typed: every character shown as written, every line
    // break and empty line kept.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // The pattern tries the pair \r\n before the single characters, so a Windows line break counts
    // once: "a\r\n\r\nb" gives "a", "" and "b". The empty part is kept and becomes the empty line.
    QStringList lines = (why + QStringLiteral("\n\n") + text).split(lineEnd);
    // Escaping comes before the tags are added below. A typed less-than sign then appears as such,
    // and only the tags written here act as markup.
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    const QString shown = QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    Platform::instance().messageBox(parent, QString(), shown, Platform::Icon::Warning);
}

void frmBewertung::Button1_Pressed(CustomButton*)
{
    // Goes through closeEvent(), so this button keeps the rating like any other way of closing.
    close();
}

void frmBewertung::canHeader_Paint(Canvas* sender, QPainter* g)
{
    // Takes the canvas's present size, not the design size of 620 by 85, since canHeader is tied
    // to both sides of the window.
    UrlToolDialog::paintHeader(*g, sender->size());
}

void frmBewertung::closeEvent(QCloseEvent* event)
{
    // A window can receive more than one close event; only the first stores the rating. The flag
    // is set before the work, so a close arriving during the saving doesn't start it again. The
    // base class gets every event, after the rating is stored.
    if (!m_closed) {
        m_closed = true;
        ControlTable::guarded([this] { Event_Closing(); });
    }
    CommandWindow::closeEvent(event);
}

void frmBewertung::Event_Closing()
{
    App* app = App::instance();
    if (!app)
        return;
    // SaveSettings() is given no value, so the rating must be in App before the call. A value
    // below zero is stored as well and stays "not rated".
    app->Bewertung = RaziduzoRating1->Value();
    m_services.SaveSettings();
    qDebug().noquote() << AboutLinks::number(app->Bewertung);
}
