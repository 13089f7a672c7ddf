/*
 * Shows the about window: a panel of four pages with general information, picture notes, licences
 * and sound notes, and below it the buttons that switch pages or close. Construction runs in a
 * fixed order: the frame, then the controls with built-in German texts, then the opening step,
 * which fills in version, date and the user's language. Four labels act as links; a static table
 * ties each to its tooltip and address, and an event filter on the labels turns hovering and
 * pressing into calls that search this table. Esc goes back to the first page before it closes the
 * window.
 */
#include "dialogs/about/frmAbout.h"

#include <QDate>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QUrl>

#include <cmath>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/about/AboutLinks.h"
#include "dialogs/about/AboutNotices.h"
#include "dialogs/small/DialogText.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/Pressable.h"

namespace {

// Has to be the same word as in the QT_TRANSLATE_NOOP marks below: a translation is found by
// context and source text together, so a different context would miss the entries collected under
// the marks.
constexpr const char* kContext = "frmAbout";

const QColor kGrey(128, 128, 128);
// The colour of a link at rest. It is used both when the labels are created and when the pointer
// leaves them, so a label returns to the look it started with.
const QColor kLinkBlue(0, 150, 255);
const QColor kLinkHovered(0, 102, 204);

// The mark only makes the text known to the translation tools; the constant itself stays German
// and is looked up when shown. The whole literal is the key, line breaks included, so changing one
// character here detaches it from its translation.
const char* const kIntro = QT_TRANSLATE_NOOP("frmAbout", "Veltrano ist ein leistungsstarkes Werkzeug\n"
                                                         "für datenschutzkonforme QR-Codes mit lokalem\n"
                                                         "Export, Logo-Unterstützung und viel Flexibilität.");

// Holds a character outside ASCII, which is why the built-in use below decodes it with fromUtf8.
const char* const kCopyright = QT_TRANSLATE_NOOP("frmAbout", "© 2026 Veltrano. Alle Rechte vorbehalten.");
const char* const kPicturesTitle = QT_TRANSLATE_NOOP("frmAbout", "Hinweis zu den verwendeten Grafiken und Bildern:");
const char* const kSoundsTitle = QT_TRANSLATE_NOOP("frmAbout", "Hinweis zu in der Software verwendeten Soundeffekten:");
const char* const kPlugins = QT_TRANSLATE_NOOP("frmAbout", "Verwendete Plugins:");

// The three-paragraph notes of the pictures and sounds pages.
// clang-format off
const char* const kPictures[] = {
    QT_TRANSLATE_NOOP("frmAbout", "Alle Bilder, Symbole und grafischen Elemente dieser Software wurden eigens für sie "
                                  "von ihrem eigenen Grafikgenerator gezeichnet. Kein Bild wurde aus einer anderen "
                                  "Quelle übernommen."),
    QT_TRANSLATE_NOOP("frmAbout", "Die Symbole in den Bildern stammen aus der Schrift Fork Awesome (SIL Open Font "
                                  "License 1.1), die Buchstaben aus DejaVu Sans (Bitstream Vera License). Die Bilder "
                                  "enthalten die Umrisse dieser Zeichen, nicht die Schriften selbst."),
    QT_TRANSLATE_NOOP("frmAbout", "Marken und Logos, die in Symbolen erscheinen, gehören ihren jeweiligen Inhabern."),
};
// clang-format on
// clang-format off
const char* const kSounds[] = {
    QT_TRANSLATE_NOOP("frmAbout", "Die Software spielt kurze Hinweistöne ab, wenn die passenden Tondateien in ihrem "
                                  "Ordner \"Resources\" liegen."),
    QT_TRANSLATE_NOOP("frmAbout", "Diese Ausgabe liefert keine Tondateien mit; ohne sie bleibt die Software still."),
    QT_TRANSLATE_NOOP("frmAbout", "Tondateien, die Sie selbst hinzufügen, unterliegen den Lizenzen ihrer Urheber."),
};
// clang-format on

QString threeParagraphs(const QString& code, const char* const (&texts)[3])
{
    // The parameter is a reference to an array of exactly three texts, so a note with two or four
    // paragraphs does not compile. One paragraph without a text makes the whole result null; a
    // page never shows part of a note.
    QString joined;
    for (const char* text : texts) {
        const QString paragraph = DialogText::in(code, kContext, text);
        if (paragraph.isNull())
            return {};
        // The separator goes in front of each paragraph after the first, so the note neither
        // starts nor ends with empty lines.
        if (!joined.isEmpty())
            joined += kNativeEol + kNativeEol;
        joined += paragraph;
    }
    return joined;
}

// What a link label opens and says while hovered.
struct Link
{
    // A pointer to the member, not to a label: the table is shared and exists before any window
    // does. It is applied to a window with this->*link.label.
    QLabel* frmAbout::*label;
    // The German source text; it is translated when the pointer enters the label.
    const char* tooltip;
    // Called when the link is pressed, so an address with changing parts is put together at that
    // moment.
    QString (*address)();
};

QString developerAddress()
{
    return AboutLinks::developerSite();
}

QString mailAddress()
{
    return AboutLinks::mail(AboutLinks::supportMail(), QStringLiteral("Veltrano V") + AboutLinks::version());
}

QString infoAddress()
{
    return AboutLinks::infoPage();
}

QString frameworkAddress()
{
    return AboutLinks::frameworkSite();
}

// clang-format off
const Link kLinks[] = {
    {&frmAbout::lblURLDeveloper, QT_TRANSLATE_NOOP("frmAbout", "Gehe zur Website des Herstellers."), developerAddress},
    {&frmAbout::lblMailDeveloper, QT_TRANSLATE_NOOP("frmAbout", "Öffne eine neue E-Mail im E-Mail-Programm."),
     mailAddress},
    {&frmAbout::lblCodename, QT_TRANSLATE_NOOP("frmAbout", "Öffnet die Informationsseite im Browser."), infoAddress},
    {&frmAbout::lblURLMonkeybread, QT_TRANSLATE_NOOP("frmAbout", "Gehe zur Website des Plugins"), frameworkAddress},
};
// clang-format on

QString hostOf(const QString& address)
{
    // Cuts the scheme and the path off, which leaves the short name the label shows; pressing the
    // label still opens the full address.
    return QUrl(address).host();
}

void setUnderline(QLabel* label, bool on)
{
    // The label hands out its font read-only, so a copy is changed and set again. Size and weight
    // survive because only the underline differs.
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace

frmAbout::frmAbout()
{
    // The order matters: the controls are placed in the window that Layout prepares, and the
    // opening step writes into controls that must already exist.
    Layout();
    CreateControls();
    Event_Opening();
}

frmAbout* frmAbout::instance()
{
    return SingleWindow<frmAbout>::instance();
}

void frmAbout::openModal()
{
    // Returns at once, since showModal runs no event loop of its own. Closing deletes the window,
    // as the base class sets WA_DeleteOnClose, so do not keep the pointer beyond that.
    showModal(instance());
}

QImage frmAbout::ProportionalScale(const QImage& picture, qint64 width, qint64 height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const double w = picture.width();
    const double h = picture.height();
    // The smaller ratio wins, so the picture fits both ways. 400 x 200 into 100 x 100 gives
    // min(0.5, 0.25) = 0.25 and a result of 100 x 50.
    const double factor = std::min(double(height) / h, double(width) / w);
    const double newWidth = std::trunc(w * factor);
    const double newHeight = std::trunc(h * factor);
    // Very flat pictures can lose a side: 1000 x 2 into 100 x 100 has the factor 0.1, the height
    // 0.2 is cut to 0, and the caller gets a null image. Callers must expect that as they do for a
    // null picture or a size of zero.
    if (newWidth < 1 || newHeight < 1 || newWidth > 32767 || newHeight > 32767)
        return {};
    QImage scaled(int(newWidth), int(newHeight), QImage::Format_RGB32);
    // Where the source is transparent the white ground shows.
    scaled.fill(Qt::white);
    QPainter painter(&scaled);
    painter.drawImage(QRectF(0, 0, newWidth, newHeight), picture, QRectF(0, 0, w, h));
    return scaled;
}

void frmAbout::Layout()
{
    FixedDialog::setUp(this, "frmAbout", QStringLiteral("About"), QSize(726, 406));
}

// Button2 is created by the first of the two steps, so the key handling that receives it comes
// last.
void frmAbout::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // Esc steps back to the first page before it closes (keyPressEvent).
    FixedDialog::answerKeys(this, Button2, FixedDialog::EscapeKey::AsItIs);
}

void frmAbout::_CreateControls0()
{
    using namespace ControlTable;
    using W = frmAbout;
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    // Returns a function that sets the named picture once the canvas exists. It keeps only the
    // pointer to the name, which is enough for string literals because they last as long as the
    // program.
    const auto picture = [](const char16_t* name) {
        return [name](Canvas* canvas) { canvas->setBackdrop(Assets::picture(name).image()); };
    };
    const auto opaque = [](QWidget* widget) { widget->setAutoFillBackground(true); };
    // clang-format off
    build(*this, this, {
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 0, 726, 351, L | T | R | B)
            .with([](PagePanel* panel) {
                // Two ways of counting meet here: in(...) numbers the pages from 1,
                // setSelectedPanelIndex from 0. The licences placed with in(..., 3) are therefore
                // shown by index 2.
                panel->setPanelCount(4);
                panel->setSelectedPanelIndex(0);
            }),
        // page 0
        ctl(&W::Canvas1, "Canvas1", in(&W::PagePanel1, 1), 20, 20, 230, 230, L | T).with(picture(u"vlnr7_logo_b")),
        ctl(&W::lblVersion, "lblVersion", in(&W::PagePanel1, 1), 312, 70, 218, 25, L | T | R)
            .with(plain).textColor(Qt::black).font(20).text(QStringLiteral("Version 7.4.0.0")),
        ctl(&W::lblTitel, "lblTitel", in(&W::PagePanel1, 1), 312, 20, 394, 57, L | T | R)
            .with(plain).textColor(Qt::black).font(30, Bold).multiline().text(QStringLiteral("Veltrano")),
        ctl(&W::Label4, "Label4", in(&W::PagePanel1, 1), 312, 326, 380, 25, L | T | R)
            .with(plain).textColor(kGrey).font(10)
            .text(QString::fromUtf8(kCopyright)),
        ctl(&W::lblIntro, "lblIntro", in(&W::PagePanel1, 1), 312, 140, 394, 71, L | T | R)
            .with(plain).textColor(Qt::black).font(15).multiline(),
        ctl(&W::Label6, "Label6", in(&W::PagePanel1, 1), 312, 262, 75, 20, L | T | R)
            .with(plain).textColor(Qt::black).font(15).text(QStringLiteral("E-Mail:")),
        ctl(&W::Label7, "Label7", in(&W::PagePanel1, 1), 312, 294, 75, 20, L | T | R)
            .with(plain).textColor(Qt::black).font(15).text(QStringLiteral("Website:")),
        // page 1
        ctl(&W::canKI, "canKI", in(&W::PagePanel1, 2), 20, 20, 230, 230, L | T).with(picture(u"KI_nutzung")),
        ctl(&W::lblKI0, "lblKI0", in(&W::PagePanel1, 2), 262, 12, 444, 29, L | T)
            .with(plain).with(opaque).textColor(kGrey).font(0, Underline).align(Qt::AlignHCenter)
            .text(QString::fromUtf8(kPicturesTitle)),
        ctl(&W::lblKI, "lblKI", in(&W::PagePanel1, 2), 262, 62, 444, 269, L | T)
            .with(plain).textColor(Qt::black).font(11).multiline().align(Qt::AlignHCenter),
        // page 2
        ctl(&W::TextArea1, "TextArea1", in(&W::PagePanel1, 3), 262, 20, 444, 229, L | T)
            .name(QT_TR_NOOP("Lizenzhinweise"))
            .with([](QPlainTextEdit* area) {
                FixedDialog::whiteField(area);
                area->setReadOnly(true);
                area->setFrameShape(QFrame::NoFrame);
                // Lines wrap at the width of the field, so no sideways scrolling is needed.
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                // Lets Tab move on to the next control; otherwise the field would keep the key and
                // hold the keyboard focus.
                area->setTabChangesFocus(true);
                // Set once here and not touched by the opening step, because the notice is the
                // same in both languages.
                area->setPlainText(AboutNotices::text());
            })
            .font(10)
            .onKeyDown(&W::TextArea1_KeyDown),
        // The addresses are longer than the captions beside them and have descenders: their
        // boxes are wider and a little taller, centred on the same line as "E-Mail:" and "Website:".
        ctl(&W::lblURLDeveloper, "lblURLDeveloper", in(&W::PagePanel1, 1), 399, 292, 200, 24, L | T | R)
            .with(plain).textColor(kLinkBlue).font(15).text(hostOf(AboutLinks::developerSite())),
        ctl(&W::lblMailDeveloper, "lblMailDeveloper", in(&W::PagePanel1, 1), 399, 260, 220, 24, L | T | R)
            .with(plain).textColor(kLinkBlue).font(15).text(AboutLinks::supportMail()),
        ctl(&W::lblPlugin1, "lblPlugin1", in(&W::PagePanel1, 3), 262, 287, 444, 20, L | T)
            .with(plain).with(opaque).textColor(Qt::black).font(12, Bold).align(Qt::AlignHCenter)
            .text(QStringLiteral("Plugin")),
        ctl(&W::lblPlugins, "lblPlugins", in(&W::PagePanel1, 3), 262, 261, 444, 29, L | T)
            .with(plain).with(opaque).textColor(kGrey).font(13, Underline).align(Qt::AlignHCenter)
            .text(QString::fromUtf8(kPlugins)),
        ctl(&W::lblGSversion, "lblGSversion", in(&W::PagePanel1, 3), 20, 319, 45, 22, L | T)
            .with(plain).with(opaque).textColor(kGrey).font(10, Italic).text(QStringLiteral("R50")),
        ctl(&W::lblCodename, "lblCodename", in(&W::PagePanel1, 1), 312, 93, 98, 20, L | T | R)
            .with(plain).textColor(kGrey).font(10).text(QStringLiteral("Codename: ") + AboutLinks::codename()),
        ctl(&W::lblDatum, "lblDatum", in(&W::PagePanel1, 1), 542, 93, 164, 20, L | T)
            .with(plain).textColor(kGrey).font(10).align(Qt::AlignRight).text(QStringLiteral("Stand: 16.11.2022")),
        ctl(&W::lblURLMonkeybread, "lblURLMonkeybread", in(&W::PagePanel1, 3), 262, 311, 444, 20, L | T | R)
            .with(plain).textColor(kLinkBlue).font(12).align(Qt::AlignHCenter)
            .text(hostOf(AboutLinks::frameworkSite())),
        ctl(&W::canKI1, "canKI1", in(&W::PagePanel1, 3), 20, 20, 230, 230, L | T).with(picture(u"About_Lizenzen")),
        // page 3
        ctl(&W::canKI2, "canKI2", in(&W::PagePanel1, 4), 20, 20, 230, 230, L | T).with(picture(u"About_Sound")),
        ctl(&W::lblSoundTitel, "lblSoundTitel", in(&W::PagePanel1, 4), 262, 12, 444, 29, L | T)
            .with(plain).with(opaque).textColor(kGrey).font(0, Underline).align(Qt::AlignHCenter)
            .text(QString::fromUtf8(kSoundsTitle)),
        ctl(&W::lblSoundText, "lblSoundText", in(&W::PagePanel1, 4), 262, 62, 444, 150, L | T)
            .with(plain).textColor(Qt::black).font(11).multiline().align(Qt::AlignHCenter),
        ctl(&W::Button2, "Button2", content, 550, 364, 156, 22, R | B)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .text(QStringLiteral("OK"))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
    });
    // clang-format on
    // Built-in texts in German, as the opening sets them for any other language code.
    lblIntro->setText(QString::fromUtf8(kIntro));
    lblKI->setText(threeParagraphs(QStringLiteral("DE"), kPictures));
    lblSoundText->setText(threeParagraphs(QStringLiteral("DE"), kSounds));
    // Needs the labels from the table above. The filter set here brings their mouse events to
    // eventFilter.
    for (const Link& link : kLinks) {
        (this->*link.label)->installEventFilter(this);
        // A link answers Tab, Space, Return and a screen reader's press as it answers a click.
        Pressable::make(this->*link.label);
    }
}

// These buttons sit on the window itself and not on a page, so they stay visible whichever page is
// shown. Their captions are replaced in Event_Opening when the language is known.
void frmAbout::_CreateControls1()
{
    using namespace ControlTable;
    using W = frmAbout;
    // clang-format off
    build(*this, this, {
        ctl(&W::PictureButton1, "PictureButton1", content, 20, 364, 156, 22, L | T)
            .text(QStringLiteral("Lizenzen && Plugins"))
            .on(&QAbstractButton::clicked, &W::PictureButton1_Pressed),
        ctl(&W::PictureButton2, "PictureButton2", content, 323, 363, 123, 22, L | T)
            .text(QStringLiteral("KI Nutzung"))
            .on(&QAbstractButton::clicked, &W::PictureButton2_Pressed),
        ctl(&W::PictureButton3, "PictureButton3", content, 188, 363, 123, 22, L | T)
            .text(QStringLiteral("Soundeffekte"))
            .on(&QAbstractButton::clicked, &W::PictureButton3_Pressed),
    });
    // clang-format on
}

void frmAbout::Event_Opening()
{
    // The logo fills the canvas; without its picture the canvas stays empty.
    const QImage logo = Assets::picture(u"vlnr7_logo_b").image();
    if (!logo.isNull()) {
        // Drawn at exactly the size of the canvas, so the logo is stretched to it and does not
        // keep its proportions if the two differ.
        QImage fitted(Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels. Without this fill, random colours could show
        // through the transparent parts of the logo.
        fitted.fill(Qt::transparent);
        QPainter painter(&fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), Canvas1->size()), logo, logo.rect());
        // Drawing has to be finished before the image is passed on, because the painter would
        // otherwise still be active on it.
        painter.end();
        Canvas1->setBackdrop(fitted);
    } else {
        Canvas1->setBackdrop(QImage());
    }
    PagePanel1->setSelectedPanelIndex(0);
    // Replaces the caption from the control table. Without an application object the version is
    // empty and only the word "Version " remains.
    lblVersion->setText(QStringLiteral("Version ") + AboutLinks::version());

    const QString code = DialogText::language();
    const App* app = App::instance();
    // The date follows the regional settings of the system, not the language chosen in the
    // program, so an English window can show a German date format.
    const QString date = app ? QLocale::system().toString(app->Erstellungsdatum().date(), QLocale::ShortFormat)
                             : QString();
    const QString stand = DialogText::in(code, kContext, QT_TRANSLATE_NOOP("frmAbout", "Stand vom: "));
    // The text ends in a blank that separates it from the date. Where the language has no such
    // text, the label keeps what the control table gave it.
    if (!stand.isNull())
        lblDatum->setText(stand + date);
    // qVersion() names the Qt library loaded at run time, which can be newer than the one the
    // program was built with.
    lblPlugin1->setText(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    lblGSversion->setText(QStringLiteral("R52"));

    // Divides the opening in two: what stands above is set for any language code, what follows
    // only for a code that DialogText knows.
    if (DialogText::normalised(code).isEmpty())
        return; // the built-in German texts stay
    // Holds the language code by reference, so all texts below are looked up for the one code read
    // at the start of the opening.
    const auto text = [&code](const char* german) { return DialogText::in(code, kContext, german); };
    setWindowTitle(QStringLiteral("About"));
    // "&&" shows one "&" instead of marking an access key.
    PictureButton1->setText(
        text(QT_TRANSLATE_NOOP("frmAbout", "Lizenzen & Plugins")).replace(QLatin1Char('&'), QStringLiteral("&&")));
    PictureButton2->setText(text(QT_TRANSLATE_NOOP("frmAbout", "KI Nutzung")));
    PictureButton3->setText(text(QT_TRANSLATE_NOOP("frmAbout", "Soundeffekte")));
    Label4->setText(text(kCopyright));
    lblIntro->setText(text(kIntro));
    lblPlugins->setText(text(kPlugins));
    lblSoundTitel->setText(text(kSoundsTitle));
    // Swaps the built-in German note for the same three paragraphs in the user's language.
    lblSoundText->setText(threeParagraphs(code, kSounds));
    lblKI0->setText(text(kPicturesTitle));
    lblKI->setText(threeParagraphs(code, kPictures));
}

void frmAbout::Button2_Pressed(CustomButton*)
{
    close();
}

// The buttons are not numbered like the pages: this one shows index 2, the second index 1 and the
// third index 3.
void frmAbout::PictureButton1_Pressed(PictureButton*)
{
    PagePanel1->setSelectedPanelIndex(2);
}

void frmAbout::PictureButton2_Pressed(PictureButton*)
{
    PagePanel1->setSelectedPanelIndex(1);
}

void frmAbout::PictureButton3_Pressed(PictureButton*)
{
    PagePanel1->setSelectedPanelIndex(3);
}

bool frmAbout::TextArea1_KeyDown(QPlainTextEdit*, QKeyEvent* key)
{
    // Esc in the notice closes the whole window, whichever page shows.
    return closesOnEsc(this, key);
}

// Esc pressed on the sounds page shows the first page, and a second Esc closes the window. Other
// keys go to the base class, which does not treat Enter as a button press the way QDialog would.
void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        CommandWindow::keyPressEvent(event);
        return;
    }
    if (PagePanel1->SelectedPanelIndex() != 0)
        PagePanel1->setSelectedPanelIndex(0);
    else
        close();
}

// Hovering only changes the look, so those events travel on to the label. A press stops here when
// link_MouseDown reports that it opened something; otherwise it continues as well.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label) {
        switch (event->type()) {
        case QEvent::Enter:
            link_MouseEnter(label);
            break;
        case QEvent::Leave:
            link_MouseExit(label);
            break;
        case QEvent::MouseButtonPress:
            // The cast relies on the event type just tested, as only mouse events carry a button.
            return link_MouseDown(label, static_cast<QMouseEvent*>(event)->button());
        default:
            break;
        }
    }
    return CommandWindow::eventFilter(watched, event);
}

void frmAbout::link_MouseEnter(QLabel* label)
{
    label->setCursor(Qt::PointingHandCursor);
    ControlTable::setTextColor(label, kLinkHovered);
    setUnderline(label, true);
    // Looks the label up again to find its tooltip. The text is set on entering, before Qt asks
    // for a tooltip, so it is current when it appears; a null text leaves the earlier one in
    // place.
    for (const Link& link : kLinks) {
        if (this->*link.label != label)
            continue;
        // Follows the language of this moment.
        const QString tip = DialogText::local(kContext, link.tooltip);
        if (!tip.isNull())
            label->setToolTip(tip);
    }
}

// Undoes cursor, colour and underline, the three changes made on entering. The tooltip may stay,
// because the next entering sets it afresh.
void frmAbout::link_MouseExit(QLabel* label)
{
    label->unsetCursor();
    ControlTable::setTextColor(label, kLinkBlue);
    setUnderline(label, false);
}

bool frmAbout::link_MouseDown(QLabel* label, Qt::MouseButton button)
{
    // The right button is left to the label's normal handling; any other button opens the link.
    if (button == Qt::RightButton)
        return false;
    for (const Link& link : kLinks) {
        if (this->*link.label == label) {
            // The address is already percent-encoded, so fromEncoded reads it as such and a %20 in
            // a mail subject stays a blank.
            Platform::openLink(QUrl::fromEncoded(link.address().toUtf8()), Platform::LinkSchemes::Web, this);
            return true;
        }
    }
    // Reached only for a label that is not in the table; the press then goes on as usual.
    return false;
}
