// The work in files: the whole window as a .vlnr document, the payload alone as a .vln text
// (the format of the earlier version). The formats themselves live in src/export.
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/App.h"
#include "app/Language.h"
#include "app/FileTypes.h"
#include "export/VlnDocument.h"
#include "export/VlnrDocument.h"
#include "generation/ColorText.h"
#include "forms/ControlTable.h"
#include "mainwindow/NamedControl.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ToastControl.h"

namespace {

// What the logo path caption shows while no file is chosen; documents store it as it is.
const QString kNoLogoFile = QStringLiteral("Pfad");
// The name the save dialogs offer, in every language.
const QString kSuggestedName = QStringLiteral("Mein Code");
// A text line further out than this lies nowhere on any screen.
constexpr int kFarthestPlace = 32767;

// The controls a document fills, by name. Each value goes in through its control, so the
// control's own handler brings the model and the other controls along.
struct Controls
{
    explicit Controls(Window1& window)
        : level(namedControl<QComboBox>(window.stylePanel(), "puFehlerkorrektur")),
          border(namedControl<QComboBox>(window.stylePanel(), "PopupMenu2")),
          scale(namedControl<QComboBox>(window.stylePanel(), "PopupMenu1")),
          backgroundCaption(namedControl<QLabel>(window.stylePanel(), "lblFarbwert")),
          foregroundCaption(namedControl<QLabel>(window.stylePanel(), "lblFarbwert2")),
          logo(namedControl<CustomCheckBox>(window.logoPanel(), "CheckBox2")),
          logoTemplate(namedControl<QComboBox>(window.logoPanel(), "popIcon")),
          logoSize(namedControl<QSlider>(window.logoPanel(), "sliderPixelCanvas2")),
          line(namedControl<CustomCheckBox>(window.textLinePanel(), "CheckBox1")),
          lineText(namedControl<QLineEdit>(window.textLinePanel(), "txtText")),
          font(namedControl<QComboBox>(window.textLinePanel(), "PopupMenu3")),
          spacing(namedControl<CustomCheckBox>(window.textLinePanel(), "chkAbstand")),
          fontSize(namedControl<QSlider>(window.textLinePanel(), "sliderSchriftgroesse")),
          lineColourCaption(namedControl<QLabel>(window.textLinePanel(), "lblFarbwertText")),
          bold(namedControl<CustomCheckBox>(window.textLinePanel(), "chkFett")),
          italic(namedControl<CustomCheckBox>(window.textLinePanel(), "chkKursiv")),
          underline(namedControl<CustomCheckBox>(window.textLinePanel(), "chkUnterstrichen"))
    {
    }

    QComboBox* level;
    QComboBox* border;
    QComboBox* scale;
    QLabel* backgroundCaption;
    QLabel* foregroundCaption;
    CustomCheckBox* logo;
    QComboBox* logoTemplate;
    QSlider* logoSize;
    CustomCheckBox* line;
    QLineEdit* lineText;
    QComboBox* font;
    CustomCheckBox* spacing;
    QSlider* fontSize;
    QLabel* lineColourCaption;
    CustomCheckBox* bold;
    CustomCheckBox* italic;
    CustomCheckBox* underline;
};

// The top left of the preview in window coordinates: the text line's place in a document
// is given there, the model keeps it on the preview.
QPoint previewCorner(const Window1& window)
{
    return window.previewCorner();
}

VlnrDocument currentDocument(Window1& window)
{
    const Controls c(window);
    const App& app = *App::instance();
    const QrCodeModel::TextLine& line = app.Code().textLine();
    VlnrDocument d;
    d.Eingabe = TextPage::rawPayload(window.textPage()->payloadArea());
    d.Fehlerkorrektur = c.level->currentIndex();
    d.Rand = c.border->currentIndex();
    d.Scale = c.scale->currentIndex();
    d.QRhg = window.stylePanel()->background();
    d.QRvg = window.stylePanel()->foreground();
    d.QRhgTxt = c.backgroundCaption->text();
    d.QRvgTxt = c.foregroundCaption->text();
    d.Logo = c.logo->isChecked();
    const QString logoPath = window.logoPanel()->logoPath();
    d.Pfad = logoPath.isEmpty() ? kNoLogoFile : logoPath;
    d.LogoGr = c.logoSize->value();
    d.Werbetext = c.line->isChecked();
    d.Textzeile = c.lineText->text();
    d.Schriftart = c.font->currentIndex();
    d.Abstand = c.spacing->isChecked();
    d.Schriftgr = c.fontSize->value();
    d.Textfarbe = window.textLinePanel()->textColour();
    d.TextfarbeTxt = c.lineColourCaption->text();
    d.Fett = c.bold->isChecked();
    d.Kursiv = c.italic->isChecked();
    d.Unterstrichen = c.underline->isChecked();
    const QPoint place = previewCorner(window) + line.place;
    d.TxtOben = place.y();
    d.TxtLinks = place.x();
    d.Version = app.VersionNumbers();
    return d;
}

QString outsideRange(const char* element, int value, int low, int high)
{
    return Window1::tr("Das Element „%1“ enthält einen Wert außerhalb von %2 bis %3: „%4“.")
        .arg(QLatin1String(element))
        .arg(low)
        .arg(high)
        .arg(value);
}

// Why this window cannot take a document that was read whole; empty when it can. The
// sliders and the place have their bounds here. A font row beyond this machine's fonts is
// no fault of the document (the fonts differ between machines) and is left to applyDocument.
QString refusal(Window1& window, const VlnrDocument& d)
{
    const Controls c(window);
    if (d.Schriftart < -1)
        return outsideRange("Schriftart", d.Schriftart, -1, c.font->count() - 1);
    if (d.LogoGr < c.logoSize->minimum() || d.LogoGr > c.logoSize->maximum())
        return outsideRange("LogoGr", d.LogoGr, c.logoSize->minimum(), c.logoSize->maximum());
    if (d.Schriftgr < c.fontSize->minimum() || d.Schriftgr > c.fontSize->maximum())
        return outsideRange("Schriftgr", d.Schriftgr, c.fontSize->minimum(), c.fontSize->maximum());
    if (std::abs(d.TxtOben) > kFarthestPlace)
        return outsideRange("TxtOben", d.TxtOben, -kFarthestPlace, kFarthestPlace);
    if (std::abs(d.TxtLinks) > kFarthestPlace)
        return outsideRange("TxtLinks", d.TxtLinks, -kFarthestPlace, kFarthestPlace);
    return {};
}

// Whether the document's font row is one of this machine's fonts, or no choice (-1).
bool hasFontRow(const Controls& c, const VlnrDocument& d)
{
    return d.Schriftart < c.font->count();
}

// A popup row of the document. No row chosen (-1) leaves the code at what it takes while
// nothing is chosen, as a window that never had a choice shows it.
void chooseRow(QComboBox* popup, int row, const std::function<void()>& noChoice)
{
    popup->setCurrentIndex(row);
    if (row < 0)
        noChoice();
}

// The code takes its colours from the captions, so where a document's caption names a
// colour other than the stored one, the caption's is the colour the window shows. The stored
// colour is kept where the two agree (it may carry a transparency the caption has not).
QColor captionColour(const QString& caption, const QColor& stored)
{
    const std::optional<QColor> named = ColorText::parse(caption);
    return named && named->rgb() != stored.rgb() ? *named : stored;
}

// A colour caption as the document has it, if it is a colour text; anything else in its
// place is not shown, and the caption tells the colour itself.
void showCaption(QLabel* caption, const QString& stored, const QColor& colour)
{
    caption->setText(ColorText::parse(stored) ? stored : ColorText::format(colour));
}

// Puts the text line at a place in window coordinates, where the preview lies now.
void placeTextLine(Window1& window, const QPoint& place)
{
    QrCodeModel& code = App::instance()->Code();
    QrCodeModel::TextLine line = code.textLine();
    line.place = place - previewCorner(window);
    code.setTextLine(line);
}

// The line rides on the preview, which takes the size of the new code only once that code
// is made, off the user-interface thread: the line's place in window coordinates is set
// again when the preview shows it.
QMetaObject::Connection pendingPlace;

void placeTextLineWhenShown(Window1& window, const QPoint& place)
{
    QObject::disconnect(pendingPlace);
    pendingPlace = QObject::connect(&window, &Window1::CheckShown, &window, [&window, place] {
        QObject::disconnect(pendingPlace);
        placeTextLine(window, place);
    });
}

// Every value goes in first and the logo and the text line are switched on last, so that
// each switch-on finds the document's own picture, size, colours and style rather than
// the ones the window had before.
void applyDocument(Window1& window, const VlnrDocument& d)
{
    const Controls c(window);
    QrCodeModel& code = App::instance()->Code();
    StylePanel* style = window.stylePanel();
    LogoPanel* logo = window.logoPanel();
    TextLinePanel* textLine = window.textLinePanel();

    c.logo->setChecked(false);
    c.line->setChecked(false);

    window.textPage()->setPayload(d.Eingabe);
    const QrStyle unchosen;
    chooseRow(c.level, d.Fehlerkorrektur, [&] { code.setLevel(unchosen.level); });
    chooseRow(c.border, d.Rand, [&] { code.setBorder(unchosen.border); });
    chooseRow(c.scale, d.Scale, [&] { code.setScale(unchosen.scale); });
    // The window's own colours as well: a save right after writes what the code shows.
    const QColor back = captionColour(d.QRhgTxt, d.QRhg);
    const QColor fore = captionColour(d.QRvgTxt, d.QRvg);
    style->setCodeColours(back, fore);
    showCaption(c.backgroundCaption, d.QRhgTxt, back);
    showCaption(c.foregroundCaption, d.QRvgTxt, fore);

    // The logo's size with no file and no template, so the resizing reads nothing; the
    // document's file is only named here and is read when the logo is switched on.
    logo->setLogoPath(QString());
    c.logoTemplate->setCurrentIndex(0);
    c.logoSize->setValue(d.LogoGr);
    logo->setLogoPath(d.Pfad.compare(kNoLogoFile, Qt::CaseInsensitive) == 0 ? QString() : d.Pfad);

    c.lineText->setText(d.Textzeile);
    // A font this machine does not have leaves the popup, and with it the line's font, as
    // it is; the caller says so once the document is open.
    if (hasFontRow(c, d))
        c.font->setCurrentIndex(d.Schriftart);
    c.spacing->setChecked(d.Abstand);
    c.fontSize->setValue(d.Schriftgr);
    const QColor lineColour = captionColour(d.TextfarbeTxt, d.Textfarbe);
    textLine->setTextColour(lineColour);
    showCaption(c.lineColourCaption, d.TextfarbeTxt, lineColour);
    c.bold->setChecked(d.Fett);
    c.italic->setChecked(d.Kursiv);
    c.underline->setChecked(d.Unterstrichen);
    placeTextLine(window, QPoint(d.TxtLinks, d.TxtOben));

    c.logo->setChecked(d.Logo);
    c.line->setChecked(d.Werbetext);
}

// The chosen file with the type's extension where the user typed none, so the file opens
// in the program that reads it.
QString withExtension(QString path, const FileType* type)
{
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && type && !type->extensionList().isEmpty())
        path += type->extensionList().constFirst();
    return path;
}

const FileType* documentType(bool whole)
{
    FileTypes::DateiTypenAnlegen();
    return whole ? FileTypes::VeltranoDateiVLNR() : FileTypes::VeltranoDateiVLN();
}

QString askSavePath(QWidget* parent, const FileType* type)
{
    return withExtension(Platform::instance().saveFileName(parent, Window1::tr("Speichern unter"), kSuggestedName,
                                                            type ? type->dialogFilter() : QString()),
                         type);
}

QString askOpenPath(QWidget* parent, const FileType* type)
{
    return Platform::instance().openFileName(parent, Window1::tr("Öffnen"), type ? type->dialogFilter() : QString());
}

// Asks for the file and writes it with `write`, which gives the message of a failure. A
// save that worked is confirmed with a note; only the two languages the program speaks
// have it.
void saveAs(Window1& window, const FileType* type, const std::function<QString(const QString&)>& write)
{
    const QString path = askSavePath(&window, type);
    if (path.isEmpty())
        return;
    if (const QString failure = write(path); !failure.isEmpty()) {
        Platform::instance().messageBox(&window, Window1::tr("Speichern unter"), failure, Platform::Icon::Critical);
        return;
    }
    if (!Language::isSpoken(App::instance()->Sprache))
        return;
    window.Toast(ToastControl::Success, Window1::tr("Gespeichert"),
                 Window1::tr("Die von Ihnen angelegte Datei wurde gespeichert."));
}

} // namespace

void Window1::SaveDocument()
{
    saveAs(*this, documentType(true), [this](const QString& path) { return currentDocument(*this).save(path); });
}

void Window1::OpenDocument()
{
    const QString path = askOpenPath(this, documentType(true));
    if (path.isEmpty())
        return;
    const VlnrDocument::Read read = VlnrDocument::load(path);
    QString failure = read.error;
    if (failure.isEmpty())
        failure = refusal(*this, read.document);
    if (!failure.isEmpty()) {
        Platform::instance().messageBox(this, tr("Öffnen"), failure, Platform::Icon::Warning);
        return;
    }
    applyDocument(*this, read.document);
    QR();
    placeTextLineWhenShown(*this, QPoint(read.document.TxtLinks, read.document.TxtOben));
    if (!hasFontRow(Controls(*this), read.document))
        Platform::instance().messageBox(
            this, tr("Öffnen"),
            tr("Die Schriftart des Dokuments gibt es auf diesem Rechner nicht; die bisherige Schriftart bleibt."),
            Platform::Icon::Information);
}

void Window1::SavePayloadText()
{
    const QString payload = TextPage::rawPayload(textPage()->payloadArea());
    saveAs(*this, documentType(false), [&payload](const QString& path) { return VlnDocument::save(path, payload); });
}

void Window1::OpenPayloadText()
{
    const QString path = askOpenPath(this, documentType(false));
    if (path.isEmpty())
        return;
    const VlnDocument::Read read = VlnDocument::load(path);
    if (!read.ok()) {
        Platform::instance().messageBox(this, tr("Öffnen"), read.error, Platform::Icon::Warning);
        return;
    }
    textPage()->setPayload(read.text);
}
