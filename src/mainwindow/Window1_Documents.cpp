// The work in files: the whole window as a .vlnr document, the payload alone as a .vln text
// (the format of the earlier version). The formats themselves live in src/export.
#include "mainwindow/Window1.h"

#include <QPlainTextEdit>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Language.h"
#include "export/VlnDocument.h"
#include "export/VlnrDocument.h"
#include "generation/ColorText.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ToastControl.h"

namespace {

// What the logo path caption shows while no file is chosen; documents store it as it is.
const QString kNoLogoFile = QStringLiteral("Pfad");
// The name the save dialogs offer, in every language.
const QString kSuggestedName = QStringLiteral("Mein Code");
// A text line further out than this lies nowhere on any screen: the document is refused.
// Within it, a line beyond its bound around the code is brought inside the bound.
constexpr int kFarthestPlace = 32767;

// The top left of the preview in window coordinates: the text line's place in a document
// is given there, the model keeps it on the preview.
QPoint previewCorner(const Window1& window)
{
    return window.previewCorner();
}

VlnrDocument currentDocument(Window1& window)
{
    const App& app = *App::instance();
    const QrCodeModel::TextLine& line = app.Code().textLine();
    const StylePanel::Document style = window.stylePanel()->document();
    const LogoPanel::Document logo = window.logoPanel()->document();
    const TextLinePanel::Document text = window.textLinePanel()->document();
    VlnrDocument d;
    d.Eingabe = TextPage::rawPayload(window.textPage()->payloadArea());
    d.Fehlerkorrektur = style.levelRow;
    d.Rand = style.borderRow;
    d.Scale = style.scaleRow;
    d.QRhg = style.background;
    d.QRvg = style.foreground;
    d.QRhgTxt = style.backgroundCaption;
    d.QRvgTxt = style.foregroundCaption;
    d.Logo = window.logoPanel()->showsLogo();
    d.Pfad = logo.path.isEmpty() ? kNoLogoFile : logo.path;
    d.LogoGr = logo.side;
    d.Werbetext = window.textLinePanel()->showsLine();
    d.Textzeile = text.text;
    d.Schriftart = text.fontRow;
    d.SchriftartName = text.fontFamily;
    d.Abstand = text.spacing;
    d.Schriftgr = text.fontSize;
    d.Textfarbe = text.colour;
    d.TextfarbeTxt = text.colourCaption;
    d.Fett = text.bold;
    d.Kursiv = text.italic;
    d.Unterstrichen = text.underline;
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
    if (d.Schriftart < -1)
        return outsideRange("Schriftart", d.Schriftart, -1, window.textLinePanel()->fontCount() - 1);
    if (d.LogoGr < LogoPanel::SmallestSide || d.LogoGr > LogoPanel::LargestSide)
        return outsideRange("LogoGr", d.LogoGr, LogoPanel::SmallestSide, LogoPanel::LargestSide);
    if (d.Schriftgr < TextLinePanel::SmallestFontSize || d.Schriftgr > TextLinePanel::LargestFontSize)
        return outsideRange("Schriftgr", d.Schriftgr, TextLinePanel::SmallestFontSize, TextLinePanel::LargestFontSize);
    // The line's field would cut a longer text off, and the next save would lose the rest.
    if (d.Textzeile.size() > TextLinePanel::LongestLine)
        return Window1::tr("Das Element „%1“ enthält mehr als %2 Zeichen.")
            .arg(QStringLiteral("Textzeile"))
            .arg(TextLinePanel::LongestLine);
    if (std::abs(d.TxtOben) > kFarthestPlace)
        return outsideRange("TxtOben", d.TxtOben, -kFarthestPlace, kFarthestPlace);
    if (std::abs(d.TxtLinks) > kFarthestPlace)
        return outsideRange("TxtLinks", d.TxtLinks, -kFarthestPlace, kFarthestPlace);
    return {};
}

// Whether this machine has the document's font (by its family where the document names
// one, else by its row), or the document chose none.
bool hasFont(Window1& window, const VlnrDocument& d)
{
    return window.textLinePanel()->fontRowOf({.fontRow = d.Schriftart, .fontFamily = d.SchriftartName})
           != TextLinePanel::NoSuchFont;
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
QString shownCaption(const QString& stored, const QColor& colour)
{
    return ColorText::parse(stored) ? stored : ColorText::format(colour);
}

// Puts the text line at a place in window coordinates, where the preview lies now, or as
// near to it as the line's bound around the code allows. False when the line was brought
// nearer.
bool placeTextLine(Window1& window, const QPoint& place)
{
    QrCodeModel& code = App::instance()->Code();
    QrCodeModel::TextLine line = code.textLine();
    const QPoint wanted = place - previewCorner(window);
    line.place = window.BoundedLinePlace(wanted);
    code.setTextLine(line);
    return line.place == wanted;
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
        // Said once, when the line takes its place on the document's own code. A line
        // switched off is brought nearer without a word, as the code's changes do; a line that
        // fits nowhere is said by the preview as too large, its one true cause.
        if (!placeTextLine(window, place) && window.textLinePanel()->showsLine() && !window.LineFitsNowhere())
            Platform::instance().messageBox(
                &window, Window1::tr("Öffnen"),
                Window1::tr("Die Textzeile des Dokuments lag zu weit vom QR-Code entfernt; sie wurde näher "
                            "an den QR-Code gerückt."),
                Platform::Icon::Information);
    });
}

// Every value goes in first and the logo and the text line are switched on last, so that
// each switch-on finds the document's own picture, size, colours and style rather than
// the ones the window had before.
void applyDocument(Window1& window, const VlnrDocument& d)
{
    LogoPanel* logo = window.logoPanel();
    TextLinePanel* textLine = window.textLinePanel();

    logo->setShowsLogo(false);
    textLine->setShowsLine(false);

    window.textPage()->setPayload(d.Eingabe);
    const QColor back = captionColour(d.QRhgTxt, d.QRhg);
    const QColor fore = captionColour(d.QRvgTxt, d.QRvg);
    window.stylePanel()->showDocument({.levelRow = d.Fehlerkorrektur,
                                       .borderRow = d.Rand,
                                       .scaleRow = d.Scale,
                                       .background = back,
                                       .foreground = fore,
                                       .backgroundCaption = shownCaption(d.QRhgTxt, back),
                                       .foregroundCaption = shownCaption(d.QRvgTxt, fore)});

    // The document's file is only named here and is read when the logo is switched on.
    const bool noFile = d.Pfad.compare(kNoLogoFile, Qt::CaseInsensitive) == 0;
    logo->showDocument({.path = noFile ? QString() : d.Pfad, .side = d.LogoGr});

    // A font this machine does not have leaves the line's font as it is; the caller says so
    // once the document is open.
    const QColor lineColour = captionColour(d.TextfarbeTxt, d.Textfarbe);
    textLine->showDocument({.text = d.Textzeile,
                            .fontRow = d.Schriftart,
                            .fontFamily = d.SchriftartName,
                            .spacing = d.Abstand,
                            .fontSize = d.Schriftgr,
                            .colour = lineColour,
                            .colourCaption = shownCaption(d.TextfarbeTxt, lineColour),
                            .bold = d.Fett,
                            .italic = d.Kursiv,
                            .underline = d.Unterstrichen});
    placeTextLine(window, QPoint(d.TxtLinks, d.TxtOben));

    logo->setShowsLogo(d.Logo);
    textLine->setShowsLine(d.Werbetext);
}

const FileType* documentType(bool whole)
{
    FileTypes::DateiTypenAnlegen();
    return whole ? FileTypes::VeltranoDateiVLNR() : FileTypes::VeltranoDateiVLN();
}

// The dialog gives a name typed without an extension the type's own, so the file opens in
// the program that reads it.
QString askSavePath(QWidget* parent, const FileType* type)
{
    return Platform::instance().saveFileName(parent, Window1::tr("Speichern unter"), kSuggestedName,
                                             type ? type->dialogFilter() : QString(),
                                             type ? type->defaultSuffix() : QString());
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
    if (!hasFont(*this, read.document))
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
