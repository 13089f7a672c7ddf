// The line of text over the code: its switch, text, letter case and spacing, style,
// colour, font, size and place, and the tools that fill it.
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "app/App.h"
#include "generation/Centring.h"
#include "generation/ColorText.h"
#include "generation/LocalText.h"
#include "generation/TextLine.h"
#include "mainwindow/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/Oval.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

namespace {

const QColor DefaultTextColour(255, 128, 255);

QString language()
{
    return App::instance()->Sprache;
}

TextLine::LetterCase toLetterCase(int option)
{
    switch (option) {
    case 1: return TextLine::LetterCase::Lower;
    case 2: return TextLine::LetterCase::Upper;
    default: return TextLine::LetterCase::AsTyped;
    }
}

// The key is one of the ControlTable key texts: control characters stand for editing and
// moving keys, Ctrl+V for pasting.
bool insertsText(const QString& text)
{
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

// The pointing hand and a plain tool tip in the program's language; for another language
// code the control keeps the tip it had.
void pointWithTip(QWidget* control, const LocalText& tip)
{
    control->setCursor(Qt::PointingHandCursor);
    const QString text = tip.in(language());
    if (!text.isNull())
        control->setToolTip(text);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Text, case and spacing

int Window1::letterCaseOption() const
{
    if (optTXTklein->Value())
        return 1;
    if (optTXTgross->Value())
        return 2;
    return 0;
}

void Window1::Textabstand(bool spacing)
{
    setTextLineText(TextLine::Textabstand(App::instance()->Werbetext1, toLetterCase(letterCaseOption()), spacing));
}

void Window1::txtText_TextChanged(QLineEdit* sender)
{
    m_lineRefusalShown = false;
    setTextLineText(TextLine::fieldChanged(sender->text(), App::instance()->Werbetext1,
                                           toLetterCase(letterCaseOption()), chkAbstand->isChecked()));
}

bool Window1::textLineFits(const QString& text) const
{
    // What the line would show, in its own font, must fit the label with a small margin.
    QString stored;
    const QString shown = TextLine::fieldChanged(text, stored, toLetterCase(letterCaseOption()), chkAbstand->isChecked());
    return QFontMetricsF(lblQRtext->font()).horizontalAdvance(shown) <= lblQRtext->width() - 6;
}

bool Window1::txtText_KeyDown(QLineEdit* sender, QKeyEvent* key)
{
    QString insert;
    if (key->matches(QKeySequence::Paste))
        insert = QGuiApplication::clipboard()->text();
    else if (insertsText(key->text()))
        insert = key->text();
    else
        return false; // deleting and moving keys never make the line wider

    // The text as the key would leave it; a key that would make the line too wide is
    // refused as a whole, and the text stays as it was.
    QString text = sender->text();
    const int start = sender->hasSelectedText() ? sender->selectionStart() : sender->cursorPosition();
    const int length = sender->hasSelectedText() ? int(sender->selectedText().size()) : 0;
    text.replace(start, length, insert);
    if (textLineFits(text))
        return false;

    const LocalText title{QStringLiteral("Textlänge!"), QStringLiteral("Text length!")};
    const LocalText message{QStringLiteral("Der Text passt nicht mehr vollständig in den sichtbaren Bereich des QR-Codes."),
                            QStringLiteral("The text no longer fits entirely within the visible area of the QR code.")};
    // Said once while the line stays full, not once per refused key.
    if (!m_lineRefusalShown && !title.in(language()).isNull())
        Toast(ToastControl::Error, title.in(language()), message.in(language()), 500);
    m_lineRefusalShown = true;
    return true;
}

void Window1::TextPage_TakeOverSwitched(bool on)
{
    if (!on) {
        // The line goes off and forgets the payload; switched on again it starts empty,
        // never with a sample text the user did not type.
        CheckBox1->setChecked(false);
        txtText->clear();
        return;
    }
    CheckBox1->setChecked(true);
    txtText->setText(m_text->payloadArea()->toPlainText().trimmed());
    if (txtText->text().size() > 60) {
        const LocalText title{QStringLiteral("Textlänge!"), QStringLiteral("Text length!")};
        const LocalText message{
            QStringLiteral("Die maximale Textlänge wird deutlich überschritten. Es ist ggf. Ratsam, hier entweder die "
                           "Schriftgröße zu reduzieren oder den Text versuchen unter 60 Zeichen zu halten."),
            QStringLiteral("The maximum text length is significantly exceeded. It may be advisable to either reduce "
                           "the font size or try to keep the text under 60 characters.")};
        if (!title.in(language()).isNull())
            Toast(ToastControl::Error, title.in(language()), message.in(language()), 500);
    }
}

void Window1::chkAbstand_ValueChanged(CustomCheckBox* sender, bool)
{
    Textabstand(sender->isChecked());
}

void Window1::optTXTtextfeld_ValueChanged(CustomRadioButton* sender, bool)
{
    // Only the option that became selected acts; the one losing the selection leaves the
    // stored text alone.
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::AsTyped, txtText->text(),
                                        App::instance()->Werbetext1, chkAbstand->isChecked()));
}

void Window1::optTXTklein_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::Lower, txtText->text(),
                                        App::instance()->Werbetext1, chkAbstand->isChecked()));
}

void Window1::optTXTgross_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::Upper, txtText->text(),
                                        App::instance()->Werbetext1, chkAbstand->isChecked()));
}

// ---------------------------------------------------------------------------------------
// Switch and style

void Window1::CheckBox1_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    if (on && m_text->payloadArea()->toPlainText().isEmpty()) {
        sender->setChecked(false);
        const LocalText title{QStringLiteral("Keine Daten!"), QStringLiteral("No Data!")};
        const LocalText message{
            QStringLiteral("Bitte geben Sie zuerst einen Wert ein, damit der QR-Code generiert werden kann."),
            QStringLiteral("Please enter a value first so that the QR code can be generated.")};
        if (!title.in(language()).isNull())
            Toast(ToastControl::Error, title.in(language()), message.in(language()));
        return;
    }
    if (on) {
        // A text colour not chosen yet (black) starts as the line's default.
        const bool black = TextFarbe.red() == 0 && TextFarbe.green() == 0 && TextFarbe.blue() == 0;
        const QColor colour = black ? DefaultTextColour : TextFarbe;
        TextFarbe = colour;
        editTextLine([&](QrCodeModel::TextLine& line) {
            line.enabled = true;
            line.colour = colour;
        });
        // The input field keeps the text as typed; the line shows it in the chosen case
        // and spacing. (Copying the shown text back would add blanks at every switch.)
        txtText_TextChanged(txtText);
    } else {
        editTextLine([](QrCodeModel::TextLine& line) { line.enabled = false; });
    }
    QWidget* const controls[] = {txtText, lblSchriftart, PopupMenu3, GroupBox1,
                                 lblSchriftgroesse, sliderSchriftgroesse, pbTextfarbe, ovalTextfarbe,
                                 lblFarbwertText, chkFett, chkKursiv, chkUnterstrichen, lblBuchstaben,
                                 optTXTtextfeld, optTXTklein, optTXTgross, chkAbstand, chkTXTsave, popTXTEmojis};
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(on);
    }
    QWidget* const icons[] = {canHelpText, canZufallsfarbeTXT, canMatrix2Textcolor, canPromptGen1, canEinfTXT,
                              canTextListe};
    for (QWidget* icon : icons)
        icon->setVisible(on);
    if (on) {
        txtText->setFocus();
        txtText->setCursorPosition(int(txtText->text().size()));
    }
}

void Window1::chkFett_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setBold(on); });
}

void Window1::chkKursiv_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setItalic(on); });
}

void Window1::chkUnterstrichen_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setUnderline(on); });
}

void Window1::chkTXTsave_MouseEnter(CustomCheckBox* sender)
{
    hoverTooltip(sender, QStringLiteral("Aktiv = Textfarbe wird gespeichert."),
                 QStringLiteral("Active = Text color will be saved."), 800);
}

// ---------------------------------------------------------------------------------------
// Colour

void Window1::setTextColour(const QColor& colour)
{
    TextFarbe = colour;
    lblFarbwertText->setText(ColorText::format(colour));
    ovalTextfarbe->setFillColor(colour);
    editTextLine([&colour](QrCodeModel::TextLine& line) { line.colour = colour; });
}

void Window1::pbTextfarbe_Pressed(CustomButton*)
{
    const bool black = TextFarbe.red() == 0 && TextFarbe.green() == 0 && TextFarbe.blue() == 0;
    ColorPicker3->Show(black ? DefaultTextColour : TextFarbe, QStringLiteral("WerbeTXTcolor"));
}

void Window1::ColorPicker3_ColorSelected(ColorPicker*, const QColor& color)
{
    setTextColour(color);
}

bool Window1::canZufallsfarbeTXT_MouseDown(Canvas*, int, int)
{
    Platform& platform = Platform::instance();
    const int r = platform.randomInt(0, 255);
    const int g = platform.randomInt(0, 255);
    const int b = platform.randomInt(0, 255);
    setTextColour(QColor(r, g, b));
    return false;
}

void Window1::canZufallsfarbeTXT_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Erzeugt pro Klick Zufallsfarben für den Text im QR."),
                 QStringLiteral("Generates random colors for the text in the QR code with each click."), 600);
}

bool Window1::canMatrix2Textcolor_MouseDown(Canvas*, int, int)
{
    setTextColour(QRvg);
    return false;
}

void Window1::canMatrix2Textcolor_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Übernehme die Farbe der Matrix als Textfarbe."),
                 QStringLiteral("Use the matrix's color as the text color."), 600);
}

// ---------------------------------------------------------------------------------------
// Font, size and place

void Window1::sliderSchriftgroesse_ValueChanged(QSlider* sender)
{
    const int size = sender->value();
    const QString caption = LocalText{QStringLiteral("Schriftgröße %1 Punkte").arg(size),
                                      QStringLiteral("Font size %1 points").arg(size)}
                                .in(language());
    if (!caption.isNull())
        lblSchriftgroesse->setText(caption);
    editTextLine([size](QrCodeModel::TextLine& line) { line.font.setPointSize(size); });
}

void Window1::PopupMenu3_Opening(QComboBox* sender)
{
    // The system's first font is not offered. Filling selects nothing: a combo box would
    // pick its first row by itself and change the line's font.
    const QStringList families = QFontDatabase::families();
    const QSignalBlocker filling(sender);
    for (qsizetype i = 1; i < families.size(); ++i)
        sender->addItem(families.at(i));
    sender->setCurrentIndex(-1);
}

void Window1::PopupMenu3_SelectionChanged(QComboBox* sender, int row)
{
    if (row < 0)
        return;
    const QString family = sender->itemText(row);
    editTextLine([&family](QrCodeModel::TextLine& line) { line.font.setFamily(family); });
}

void Window1::sliderPixelText_ValueChanged(QSlider* sender)
{
    const int step = sender->value();
    const QString caption = LocalText{QStringLiteral("%1 Pixel pro Klick").arg(step),
                                      QStringLiteral("%1 Pixel per click").arg(step)}
                                .in(language());
    if (!caption.isNull())
        lblPixelText->setText(caption);
}

void Window1::moveTextLine(int dx, int dy)
{
    editTextLine([dx, dy](QrCodeModel::TextLine& line) { line.place += QPoint(dx, dy); });
}

void Window1::PushButton14_Pressed(PictureButton*)
{
    moveTextLine(0, -sliderPixelText->value());
}

void Window1::PushButton15_Pressed(PictureButton*)
{
    moveTextLine(0, sliderPixelText->value());
}

void Window1::PushButton16_Pressed(PictureButton*)
{
    moveTextLine(sliderPixelText->value(), 0);
}

void Window1::PushButton17_Pressed(PictureButton*)
{
    moveTextLine(-sliderPixelText->value(), 0);
}

void Window1::PushButton18_Pressed(PictureButton*)
{
    // Middle on middle, in window coordinates; the label lies inside the preview canvas.
    const QRect preview = ControlTable::windowGeometry(Canvas1);
    const QPoint place = Centring::centredOver(preview, lblQRtext->size()) - preview.topLeft();
    editTextLine([place](QrCodeModel::TextLine& line) { line.place = place; });
}

// ---------------------------------------------------------------------------------------
// Tools that fill the line

void Window1::popTXTEmojis_SelectionChanged(QComboBox* sender, int row)
{
    const QString text = row >= 0 ? sender->itemText(row) : QString();
    if (text.isEmpty()) {
        Platform::instance().beep();
        sender->setCurrentIndex(-1);
        return;
    }
    // One code point: a symbol beyond U+FFFF is a surrogate pair, and a variation selector
    // after it is left behind.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    txtText->insert(text.left(length));
}

bool Window1::canEinfTXT_MouseDown(Canvas*, int, int)
{
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    txtText->setText(QGuiApplication::clipboard()->text());
    txtText->setCursorPosition(int(txtText->text().size()));
    return false;
}

void Window1::canEinfTXT_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, {QStringLiteral("Text aus der Zwischenablage einfügen."),
                          QStringLiteral("Paste text from the clipboard.")});
}

bool Window1::canTextListe_MouseDown(Canvas*, int, int)
{
    App::OpenWindow(QStringLiteral("frmWerbetextsammlung"));
    return false;
}

void Window1::canTextListe_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, {QStringLiteral("Werbetext speichern/öffnen."), QStringLiteral("Save/open advertising copy.")});
}

bool Window1::canPromptGen1_MouseDown(Canvas*, int, int)
{
    App::OpenWindow(QStringLiteral("frmPrompt"));
    return false;
}

void Window1::canPromptGen_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("KI-Prompt-Generator öffnen"), QStringLiteral("Open AI Prompt Generator"), 600);
}

bool Window1::canHelpText_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/09B79EA3-82EA-4F12-A014-A001B2D73C35/Werbetext-im-QR-Code-anzeigen"));
    return false;
}

void Window1::canHelpText_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, {QStringLiteral("Hilfe zum Werbetext im QR"),
                          QStringLiteral("Help for advertising text in the QR")});
}

// ---------------------------------------------------------------------------------------
// The line in the model and on the preview

void Window1::editTextLine(const std::function<void(QrCodeModel::TextLine&)>& edit)
{
    QrCodeModel& code = App::instance()->Code();
    QrCodeModel::TextLine line = code.textLine();
    edit(line);
    code.setTextLine(line);
}

void Window1::setTextLineText(const QString& text)
{
    editTextLine([&text](QrCodeModel::TextLine& line) { line.text = text; });
}

void Window1::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // The label's height follows the font size; the place is its top left.
    if (line.font.pointSize() != lblQRtext->font().pointSize())
        lblQRtext->resize(lblQRtext->width(), line.font.pointSize() + 15);
    lblQRtext->setFont(line.font);
    lblQRtext->setText(line.text);
    ControlTable::setTextColor(lblQRtext, line.colour);
    lblQRtext->move(line.place);
    ControlTable::rememberGeometry(lblQRtext);
    lblQRtext->setVisible(line.enabled);
}
