#include "mainwindow/panels/TextLinePanel.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "forms/PageRows.h"
#include "generation/Centring.h"
#include "generation/ColorText.h"
#include "generation/TextLine.h"
#include "mainwindow/TextLineFonts.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/PanelRows.h"
#include "platform/Platform.h"
#include "widgets/ActionBox.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/Oval.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;
using namespace PageRows;
using namespace PanelRows;

namespace {

const QColor DefaultTextColour(255, 128, 255);

TextLine::LetterCase toLetterCase(int option)
{
    switch (option) {
    case 1:
        return TextLine::LetterCase::Lower;
    case 2:
        return TextLine::LetterCase::Upper;
    default:
        return TextLine::LetterCase::AsTyped;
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
void pointWithTip(QWidget* control, const QString& tip)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(tip);
}

// The emoji choice of the text line: the emoji, " – " and a German description (German in
// both languages). An empty entry is the empty row between gestures and symbols.
struct Emoji
{
    char32_t first;
    bool variation; // followed by U+FE0F
    const char* text;
};
// clang-format off
const Emoji kEmojis[] = {
    {0x1F449, false, "Finger zeigt nach rechts"},
    {0x1F448, false, "Finger zeigt nach links"},
    {0x1F446, false, "Finger zeigt nach oben"},
    {0x1F447, false, "Finger zeigt nach unten"},
    {0x261D, true, "erhobener Zeigefinger"},
    {0x1FAF5, false, "du-Finger (zeigt direkt auf den Betrachter)"},
    {0x270B, false, "erhobene Hand (Stopp / Aufmerksamkeit)"},
    {0x1F590, true, "gespreizte Hand"},
    {0x1F90C, false, "zusammengeführte Finger (Hinweis / Geste)"},
    {0x1F91E, false, "gekreuzte Finger (Hoffnung / Auswahl)"},
    {0x1F919, false, "Ruf-mich-an-Geste (Kommunikation)"},
    {0x1F91F, false, "Ich-liebe-dich-Geste (freundlicher Hinweis)"},
    {0x1F44B, false, "winkende Hand (Begrüßung / Abwinken)"},
    {0x1FAF1, false, "Handfläche nach rechts (zeigen)"},
    {0x1FAF2, false, "Handfläche nach links"},
    {0x1FAF4, false, "nach oben geöffnete Hand"},
    {0x1FAF3, false, "nach unten geöffnete Hand"},
    {0x1F91D, false, "Händeschütteln (Verbindung)"},
    {0x270C, true, "Victory-Zeichen"},
    {0x1F595, false, "Mittelfinger (nicht empfohlen \U0001F604)"},
    {0x1FAF0, false, "Fingerschnippen (Akzent / Fokus)"},
    {0, false, nullptr},
    {0x1F517, false, "Kettensymbol (Verknüpfung / Link)"},
    {0x1FA9D, false, "Haken (Verankerung / Anhängen)"},
    {0x26D3, true, "Kette (Verbindung)"},
    {0x1F512, false, "Schloss (gesichert)"},
    {0x1F513, false, "Schloss offen (freigeschaltet)"},
    {0x1F9F7, false, "Sicherheitsnadel (kleine Verbindung)"},
    {0x1F4CE, false, "Büroklammer (Anhängen)"},
    {0x1F587, true, "verbundene Büroklammern (Mehrfachlink)"},
    {0x1F517, false, "Hyperlink-Symbol"},
    {0x1F4AB, false, "Drehender Effekt (Übergang)"},
    {0x1F504, false, "Pfeile im Kreis (Aktualisieren / Reload)"},
    {0x1F501, false, "Wiederholung"},
    {0x1F502, false, "Einzelschleife"},
    {0x1F503, false, "Synchronisieren / Rundpfeile"},
    {0x1F500, false, "Zufallsrichtung"},
    {0x21A9, true, "Pfeil nach links (Rücksprung)"},
    {0x21AA, true, "Pfeil nach rechts (Einfügen / Weiterleitung)"},
    {0x2B05, true, "Pfeil nach links"},
    {0x27A1, true, "Pfeil nach rechts"},
    {0x2B06, true, "Pfeil nach oben"},
    {0x2B07, true, "Pfeil nach unten"},
    {0x2195, true, "vertikaler Pfeil"},
    {0x2194, true, "horizontaler Pfeil"},
    {0x2196, true, "links oben"},
    {0x2197, true, "rechts oben"},
    {0x2198, true, "rechts unten"},
    {0x2199, true, "links unten"},
    {0x1F51D, false, "Pfeil nach oben (Top)"},
    {0x1F51A, false, "Ende-Pfeil"},
    {0x1F519, false, "Zurück-Pfeil"},
    {0x1F51B, false, "Aktiv-Pfeil"},
    {0x1F51C, false, "Bald-Pfeil"},
    {0x1F51D, false, "Nach oben"},
    {0x1F9ED, false, "Kompass (Richtung finden)"},
    {0x1F5FA, true, "Karte (Navigation)"},
    {0x1F9ED, false, "Orientierungspunkt"},
    {0x1F3AF, false, "Zielscheibe (Trefferpunkt)"},
    {0x1F4CD, false, "Stecknadel (Position)"},
    {0x1F4CC, false, "Reißzwecke (Markierung)"},
    {0x1F6A9, false, "rote Flagge (Signal / Hinweis)"},
    {0x1F3C1, false, "Zielflagge (Zielpunkt)"},
    {0x2691, false, "Flagge auf Mast (Kennzeichnung)"},
    {0x2690, false, "kleine Flagge"},
    {0x1F9ED, false, "Richtungssinn"},
    {0x1F9ED, false, "Wegweiser"},
    {0x1F6B8, false, "Überweg (Hinweis)"},
    {0x26F3, false, "Zielpunkt / Golf-Flagge"},
    {0x1F530, false, "japanisches Anfängerzeichen (Marker)"},
    {0x1F9ED, false, "Richtungssymbol"},
    {0x1FAA7, false, "Hinweisschild"},
    {0x1F3F7, true, "Etikett / Label"},
    {0x1FAAA, false, "ID-Marke (Identifikation)"},
    {0x1F50D, false, "Lupe nach links (Suche / Fokus)"},
    {0x1F50E, false, "Lupe nach rechts (Untersuchung)"},
    {0x1F4A1, false, "Idee (Hinweis auf etwas)"},
    {0x26A1, false, "Energie / Aufmerksamkeit"},
    {0x2728, false, "Glitzern (Highlight)"},
    {0x2B50, false, "Stern (Hervorhebung)"},
    {0x1F31F, false, "leuchtender Stern (wichtiger Punkt)"},
};
// clang-format on

// The rows of the emoji choice. The last row of each group ends with its description;
// every other row carries two blanks after it.
QStringList emojiRows()
{
    QStringList rows;
    const int count = int(std::size(kEmojis));
    for (int i = 0; i < count; ++i) {
        const Emoji& e = kEmojis[i];
        if (!e.text) {
            rows << QString();
            continue;
        }
        QString row = QString::fromUcs4(&e.first, 1);
        if (e.variation)
            row += QChar(0xFE0F);
        row += QStringLiteral(" \u2013 ") + QString::fromUtf8(e.text);
        const bool lastOfGroup = i + 1 == count || !kEmojis[i + 1].text;
        if (!lastOfGroup)
            row += QStringLiteral("  ");
        rows << row;
    }
    return rows;
}

} // namespace

TextLinePanel::TextLinePanel(QWidget* parent)
    : DesignPanel(parent)
{
}

void TextLinePanel::CreateControls(QWidget* root)
{
    using P = TextLinePanel;
    // clang-format off
    build(*this, root, {
        ctl(&P::txtText, "txtText", here, 138, 490, 222, 22, L | T)
            .name(QT_TR_NOOP("Text im QR-Code"))
            .background(kWhite).textColor(kBlack).disabled()
            .on(&QLineEdit::textChanged, &P::txtText_TextChanged)
            .onKeyDown(&P::txtText_KeyDown),
        ctl(&P::sliderSchriftgroesse, "sliderSchriftgroesse", here, 309, 650, 222, 24, L | T | R)
            .name(QT_TR_NOOP("Schriftgröße"))
            .range(SmallestFontSize, LargestFontSize, 16).disabled()
            .on(&QSlider::valueChanged, &P::sliderSchriftgroesse_ValueChanged),
        ctl(&P::lblFarbwertText, "lblFarbwertText", here, 165, 649, 76, 20, L | T)
            .textColor(kBlack).text(QStringLiteral("&h00FF80FF")).disabled()
            .onMouseDown(&P::lblFarbwertText_MouseDown),
        ctl(&P::ovalTextfarbe, "ovalTextfarbe", here, 138, 649, 18, 18, L | T)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(DefaultTextColour); })
            .disabled(),

        plain(&P::fontPopup, "PopupMenu3", here, 138, 524, 222, 22, L | T, 18)
            .disabled().labelledBy(&P::lblSchriftart)
            .onOpening(&P::fontPopup_Opening)
            .on(&QComboBox::currentIndexChanged, &P::fontPopup_SelectionChanged),
        plain(&P::placeGroup, "GroupBox1", here, 543, 490, 267, 179, T | R, 19)
            .text(QT_TR_NOOP("Position"))
            .disabled(),
        plain(&P::sliderPixelText, "sliderPixelText", in(&P::placeGroup), 563, 638, 227, 24, L | T, 5)
            .name(QT_TR_NOOP("Pixel pro Klick"))
            .range(1, 100, 1)
            .on(&QSlider::valueChanged, &P::sliderPixelText_ValueChanged),
        label(&P::lblPixelText, "lblPixelText", in(&P::placeGroup), 563, 614, 227, 20, L | T, 6)
            .text(QT_TR_NOOP("Pixel pro Klick"))
            .align(Qt::AlignHCenter)
            .font(11),
        plain(&P::upButton, "PushButton14", in(&P::placeGroup), 637, 514, 80, 33, L | B, 7)
            .tooltip(QT_TR_NOOP("Hoch"))
            .with(icon("chevrontop2x"))
            .on(&QAbstractButton::clicked, &P::upButton_Pressed),
        plain(&P::downButton, "PushButton15", in(&P::placeGroup), 637, 548, 80, 33, L | B, 8)
            .tooltip(QT_TR_NOOP("Runter"))
            .with(icon("chevronbottom2x"))
            .on(&QAbstractButton::clicked, &P::downButton_Pressed),
        plain(&P::rightButton, "PushButton16", in(&P::placeGroup), 722, 514, 80, 67, L | B, 9)
            .tooltip(QT_TR_NOOP("Rechts"))
            .with(icon("chevronright2x"))
            .on(&QAbstractButton::clicked, &P::rightButton_Pressed),
        plain(&P::leftButton, "PushButton17", in(&P::placeGroup), 552, 514, 80, 67, L | B, 10)
            .tooltip(QT_TR_NOOP("Links"))
            .with(icon("chevronleft2x"))
            .on(&QAbstractButton::clicked, &P::leftButton_Pressed),
        plain(&P::centreButton, "PushButton18", in(&P::placeGroup), 552, 585, 250, 22, L | B, 11)
            .text(QT_TR_NOOP("Zentrieren"))
            .on(&QAbstractButton::clicked, &P::centreButton_Pressed),
        label(&P::lblSchriftart, "lblSchriftart", here, 40, 524, 91, 20, L | T, 20)
            .text(QT_TR_NOOP("Schriftart:"))
            .align(Qt::AlignRight)
            .disabled(),
        label(&P::lblSchriftgroesse, "lblSchriftgroesse", here, 309, 624, 222, 20, L | T | R, 21)
            .text(QT_TR_NOOP("Schriftgröße"))
            .align(Qt::AlignHCenter)
            .disabled(),
        ctl(&P::lblBuchstaben, "lblBuchstaben", here, 40, 557, 91, 20, L | T)
            .textColor(kBlack).text(QT_TR_NOOP("Buchstaben:")).disabled().align(Qt::AlignRight),

        ctl(&P::lineSwitch, "CheckBox1", here, 40, 490, 98, 22, L | T)
            .text(QT_TR_NOOP("Text an/aus"))
            .on(&CustomCheckBox::ValueChanged, &P::lineSwitch_ValueChanged),
        ctl(&P::chkTXTsave, "chkTXTsave", here, 40, 624, 91, 22, L | T)
            .text(QT_TR_NOOP("Speichern")).disabled()
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit)
            .onMouseEnter(&P::chkTXTsave_MouseEnter),
        ctl(&P::pbTextfarbe, "pbTextfarbe", here, 40, 647, 91, 22, L | T)
            .text(QT_TR_NOOP("Farbe")).disabled()
            .on(&CustomButton::clicked, &P::pbTextfarbe_Pressed),
        ctl(&P::chkAbstand, "chkAbstand", here, 412, 558, 100, 22, L | T)
            .text(QT_TR_NOOP("Abstand")).disabled()
            .on(&CustomCheckBox::ValueChanged, &P::chkAbstand_ValueChanged),
        ctl(&P::chkFett, "chkFett", here, 138, 590, 57, 22, L | T)
            .text(QT_TR_NOOP("Fett")).font(0, Bold).disabled().checked()
            .on(&CustomCheckBox::ValueChanged, &P::chkFett_ValueChanged),
        ctl(&P::chkKursiv, "chkKursiv", here, 199, 590, 65, 22, L | T)
            .text(QT_TR_NOOP("Kursiv")).font(0, Italic).disabled()
            .on(&CustomCheckBox::ValueChanged, &P::chkKursiv_ValueChanged),
        ctl(&P::chkUnterstrichen, "chkUnterstrichen", here, 270, 590, 108, 22, L | T)
            .text(QT_TR_NOOP("Unterstrichen")).font(0, Underline).disabled()
            .on(&CustomCheckBox::ValueChanged, &P::chkUnterstrichen_ValueChanged),
        ctl(&P::optTXTtextfeld, "optTXTtextfeld", here, 138, 558, 93, 22, L | T)
            .text(QT_TR_NOOP("Textfeld")).disabled().checked()
            .on(&CustomRadioButton::ValueChanged, &P::optTXTtextfeld_ValueChanged),
        ctl(&P::optTXTklein, "optTXTklein", here, 243, 558, 71, 22, L | T)
            .text(QT_TR_NOOP("klein")).disabled()
            .on(&CustomRadioButton::ValueChanged, &P::optTXTklein_ValueChanged),
        ctl(&P::optTXTgross, "optTXTgross", here, 326, 558, 76, 22, L | T)
            .text(QT_TR_NOOP("GROSS")).disabled()
            .on(&CustomRadioButton::ValueChanged, &P::optTXTgross_ValueChanged),

        ctl(&P::canHelpText, "canHelpText", here, 366, 493, 16, 16, L | T)
            .name(QT_TR_NOOP("Hilfe zum Werbetext im QR"))
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&P::canHelpText_MouseDown)
            .onMouseEnter(&P::canHelpText_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        ctl(&P::canZufallsfarbeTXT, "canZufallsfarbeTXT", here, 250, 651, 16, 16, L | T)
            .name(QT_TR_NOOP("Erzeugt pro Klick Zufallsfarben für den Text im QR."))
            .with(backdrop("gpt_randomicon")).hidden()
            .onMouseDown(&P::canZufallsfarbeTXT_MouseDown)
            .onMouseEnter(&P::canZufallsfarbeTXT_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::popTXTEmojis, "popTXTEmojis", here, 366, 524, 164, 22, L | T | R)
            .rows(emojiRows(), 0).disabled().tooltip(QT_TR_NOOP("Emojis"))
            .with(ActionBox::make)
            // Every choice of the user, also of the row already shown as chosen.
            .on(&QComboBox::activated, &P::popTXTEmojis_SelectionChanged),
        ctl(&P::canTextListe, "canTextListe", here, 410, 493, 16, 16, L | T)
            .name(QT_TR_NOOP("Werbetext speichern/öffnen."))
            .with(backdrop("gpt_werbetext")).hidden()
            .onMouseDown(&P::canTextListe_MouseDown)
            .onMouseEnter(&P::canTextListe_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),
        ctl(&P::canMatrix2Textcolor, "canMatrix2Textcolor", here, 273, 651, 16, 16, L | T)
            .name(QT_TR_NOOP("Übernehme die Farbe der Matrix als Textfarbe."))
            .with(backdrop("gpt_matrix2textcolor")).hidden()
            .onMouseDown(&P::canMatrix2Textcolor_MouseDown)
            .onMouseEnter(&P::canMatrix2Textcolor_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canPromptGen1, "canPromptGen1", here, 431, 493, 16, 16, L | T)
            .with(backdrop("gpt_promptgenerator")).hidden()
            .name(QT_TR_NOOP("KI-Prompt-Generator öffnen"))
            .onMouseDown(&P::canPromptGen1_MouseDown)
            .onMouseEnter(&P::canPromptGen_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canEinfTXT, "canEinfTXT", here, 388, 493, 16, 16, L | T)
            .name(QT_TR_NOOP("Text aus der Zwischenablage einfügen."))
            .with(backdrop("ClipboardCheck")).hidden()
            .tooltip(QT_TR_NOOP("Text aus der Zwischenablage einfügen."))
            .onMouseDown(&P::canEinfTXT_MouseDown)
            .onMouseEnter(&P::canEinfTXT_MouseEnter)
            .onMouseExit(&P::canEinfLinks_MouseExit),

        ctl(&P::colourPicker, "ColorPicker3")
            .with(colourDialogOver(window()))
            .on(&ColorPicker::ColorSelected, &P::colourPicker_ColorSelected)
            .on(&ColorPicker::Closed, &P::colourPicker_Closed),
    });
    // clang-format on
    colourCopyMenuByKeys(
        lblFarbwertText, [this] { return textColour(); },
        [this] { return tr("Textfarbe %1").arg(lblFarbwertText->text()); });
    txtText->setMaxLength(LongestLine);
    // Whoever changes the line, the tab shows it.
    connect(&App::instance()->Code(), &QrCodeModel::textLineSet, this, &TextLinePanel::Code_TextLineSet);
}

void TextLinePanel::showLineOn(Canvas* preview, QLabel* line, TextPage* text)
{
    m_preview = preview;
    m_line = line;
    m_text = text;
    connect(text, &TextPage::payloadChanged, this, &TextLinePanel::TextPage_PayloadChanged);
    connect(text, &TextPage::takeOverSwitched, this, &TextLinePanel::TextPage_TakeOverSwitched);
}

// The counted captions keep their numbers in the new language.
void TextLinePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && lblPixelText)
        showSliderCaptions();
    DesignPanel::changeEvent(event);
}

void TextLinePanel::showSliderCaptions()
{
    lblSchriftgroesse->setText(tr("Schriftgröße %1 Punkte").arg(sliderSchriftgroesse->value()));
    lblPixelText->setText(tr("%1 Pixel pro Klick").arg(sliderPixelText->value()));
}

void TextLinePanel::TextPage_PayloadChanged(const QString& payload)
{
    // An empty payload keeps the last code and its verdict.
    if (payload.isEmpty())
        return;
    if (m_text->takesOverPayload())
        txtText->setText(payload.trimmed());
}

// ---------------------------------------------------------------------------------------
// Text, case and spacing

int TextLinePanel::letterCaseOption() const
{
    if (optTXTklein->Value())
        return 1;
    if (optTXTgross->Value())
        return 2;
    return 0;
}

void TextLinePanel::Textabstand(bool spacing)
{
    setTextLineText(TextLine::Textabstand(App::instance()->Werbetext1, toLetterCase(letterCaseOption()), spacing));
}

void TextLinePanel::txtText_TextChanged(QLineEdit* sender)
{
    m_lineRefusalShown = false;
    setTextLineText(TextLine::fieldChanged(sender->text(), App::instance()->Werbetext1,
                                           toLetterCase(letterCaseOption()), chkAbstand->isChecked()));
}

bool TextLinePanel::textLineFits(const QString& text) const
{
    // What the line would show, in its own font, must fit the label with a small margin.
    QString stored;
    const QString shown = TextLine::fieldChanged(text, stored, toLetterCase(letterCaseOption()),
                                                 chkAbstand->isChecked());
    // The label's room is the code's width; a label made wider for a larger font does not
    // widen it.
    const int room = m_preview->Backdrop().isNull() ? m_line->width() : m_preview->Backdrop().width();
    // Each line of a text of several lines is laid out on its own.
    const QFontMetricsF metrics(m_line->font());
    qreal widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= room - 6;
}

bool TextLinePanel::txtText_KeyDown(QLineEdit* sender, QKeyEvent* key)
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

    const QString title = tr("Textlänge!");
    const QString message = tr("Der Text passt nicht mehr vollständig in den sichtbaren Bereich des QR-Codes.");
    // Said once while the line stays full, not once per refused key.
    if (!m_lineRefusalShown)
        toast(ToastControl::Error, title, message, 500);
    m_lineRefusalShown = true;
    return true;
}

void TextLinePanel::TextPage_TakeOverSwitched(bool on)
{
    if (!on) {
        // The line goes off and forgets the payload; switched on again it starts empty,
        // never with a sample text the user did not type.
        lineSwitch->setChecked(false);
        txtText->clear();
        return;
    }
    // The switch puts the focus into the line's field for a user who works on this tab; the
    // box lies on the text page, so the user goes on typing where they were.
    QWidget* typing = window()->focusWidget();
    lineSwitch->setChecked(true);
    if (typing && window()->focusWidget() != typing)
        typing->setFocus(Qt::OtherFocusReason);
    txtText->setText(TextPage::rawPayload(m_text->payloadArea()).trimmed());
    if (txtText->text().size() > 60) {
        const QString title = tr("Textlänge!");
        const QString message = tr("Die maximale Textlänge wird deutlich überschritten. Es ist ggf. Ratsam, hier "
                                   "entweder die "
                                   "Schriftgröße zu reduzieren oder den Text versuchen unter 60 Zeichen zu halten.");
        if (!title.isNull())
            toast(ToastControl::Error, title, message, 500);
    }
}

void TextLinePanel::chkAbstand_ValueChanged(CustomCheckBox* sender, bool)
{
    Textabstand(sender->isChecked());
}

void TextLinePanel::optTXTtextfeld_ValueChanged(CustomRadioButton* sender, bool)
{
    // Only the option that became selected acts; the one losing the selection leaves the
    // stored text alone.
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::AsTyped, txtText->text(),
                                               App::instance()->Werbetext1, chkAbstand->isChecked()));
}

void TextLinePanel::optTXTklein_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::Lower, txtText->text(),
                                               App::instance()->Werbetext1, chkAbstand->isChecked()));
}

void TextLinePanel::optTXTgross_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        setTextLineText(TextLine::caseSelected(TextLine::LetterCase::Upper, txtText->text(),
                                               App::instance()->Werbetext1, chkAbstand->isChecked()));
}

// ---------------------------------------------------------------------------------------
// Switch and style

void TextLinePanel::lineSwitch_ValueChanged(CustomCheckBox* sender, bool)
{
    const QScopedValueRollback switching(m_switching, true);
    const bool on = sender->isChecked();
    if (on && App::instance()->Code().payload().isEmpty()) {
        sender->setChecked(false);
        const QString title = tr("Keine Daten!");
        const QString message = tr("Bitte geben Sie zuerst einen Wert ein, damit der QR-Code generiert werden kann.");
        if (!title.isNull())
            toast(ToastControl::Error, title, message);
        return;
    }
    if (on) {
        // The line takes the colour its caption shows: the chosen one, or the default.
        const QColor colour = textColour();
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
    enableLineControls(on);
    if (on) {
        txtText->setFocus();
        txtText->setCursorPosition(int(txtText->text().size()));
    }
}

void TextLinePanel::enableLineControls(bool on)
{
    QWidget* const controls[] = {
        txtText,       lblSchriftart,   fontPopup,  placeGroup, lblSchriftgroesse, sliderSchriftgroesse, pbTextfarbe,
        ovalTextfarbe, lblFarbwertText, chkFett,    chkKursiv,  chkUnterstrichen,  lblBuchstaben,        optTXTtextfeld,
        optTXTklein,   optTXTgross,     chkAbstand, chkTXTsave, popTXTEmojis};
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(on);
    }
    QWidget* const icons[] = {canHelpText,   canZufallsfarbeTXT, canMatrix2Textcolor,
                              canPromptGen1, canEinfTXT,         canTextListe};
    for (QWidget* icon : icons)
        icon->setVisible(on);
}

void TextLinePanel::Code_TextLineSet(const QrCodeModel::TextLine& line)
{
    // While the switch's own handler works, the box says what the user asked for.
    if (!m_switching && lineSwitch->isChecked() != line.enabled) {
        {
            const QSignalBlocker quiet(lineSwitch);
            lineSwitch->setChecked(line.enabled);
        }
        enableLineControls(line.enabled);
    }
    // A line that is off keeps the colour of the tab, chosen or not.
    if (line.enabled && line.colour != textColour())
        showTextColour(line.colour);
}

void TextLinePanel::chkFett_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setBold(on); });
}

void TextLinePanel::chkKursiv_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setItalic(on); });
}

void TextLinePanel::chkUnterstrichen_ValueChanged(CustomCheckBox* sender, bool)
{
    const bool on = sender->isChecked();
    editTextLine([on](QrCodeModel::TextLine& line) { line.font.setUnderline(on); });
}

void TextLinePanel::chkTXTsave_MouseEnter(CustomCheckBox* sender)
{
    hoverTooltip(sender, tr("Aktiv = Textfarbe wird gespeichert."), 800);
}

// ---------------------------------------------------------------------------------------
// Colour

QColor TextLinePanel::textColour() const
{
    return TextFarbe.value_or(DefaultTextColour);
}

void TextLinePanel::setTextColour(const QColor& colour)
{
    showTextColour(colour);
    editTextLine([&colour](QrCodeModel::TextLine& line) { line.colour = colour; });
}

void TextLinePanel::showTextColour(const QColor& colour)
{
    TextFarbe = colour;
    lblFarbwertText->setText(ColorText::format(colour));
    ovalTextfarbe->setFillColor(colour);
}

void TextLinePanel::pbTextfarbe_Pressed(CustomButton*)
{
    // The picker starts at the line's colour, black included, or at the default while none
    // has been chosen, so that confirming it unchanged keeps the line as it is.
    colourPicker->Show(textColour(), QStringLiteral("WerbeTXTcolor"));
}

void TextLinePanel::colourPicker_ColorSelected(ColorPicker*, const QColor& color)
{
    setTextColour(color);
}

bool TextLinePanel::canZufallsfarbeTXT_MouseDown(Canvas*, int, int)
{
    Platform& platform = Platform::instance();
    const int r = platform.randomInt(0, 255);
    const int g = platform.randomInt(0, 255);
    const int b = platform.randomInt(0, 255);
    setTextColour(QColor(r, g, b));
    return false;
}

void TextLinePanel::canZufallsfarbeTXT_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Erzeugt pro Klick Zufallsfarben für den Text im QR."), 600);
}

bool TextLinePanel::canMatrix2Textcolor_MouseDown(Canvas*, int, int)
{
    setTextColour(App::instance()->Code().style().foreground);
    return false;
}

void TextLinePanel::canMatrix2Textcolor_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Übernehme die Farbe der Matrix als Textfarbe."), 600);
}

// ---------------------------------------------------------------------------------------
// Font, size and place

void TextLinePanel::sliderSchriftgroesse_ValueChanged(QSlider* sender)
{
    const int size = sender->value();
    const QString caption = tr("Schriftgröße %1 Punkte").arg(size);
    if (!caption.isNull())
        lblSchriftgroesse->setText(caption);
    editTextLine([size](QrCodeModel::TextLine& line) { line.font.setPointSize(size); });
}

void TextLinePanel::fontPopup_Opening(QComboBox* sender)
{
    // The system's first font is not offered. Filling selects nothing: a combo box would
    // pick its first row by itself and change the line's font.
    const QStringList families = TextLineFonts::families();
    const QSignalBlocker filling(sender);
    for (qsizetype i = 1; i < families.size(); ++i)
        sender->addItem(families.at(i));
    sender->setCurrentIndex(-1);
}

void TextLinePanel::fontPopup_SelectionChanged(QComboBox* sender, int row)
{
    if (row < 0)
        return;
    m_keptFont.reset();
    const QString family = sender->itemText(row);
    editTextLine([&family](QrCodeModel::TextLine& line) { line.font.setFamily(family); });
}

void TextLinePanel::sliderPixelText_ValueChanged(QSlider* sender)
{
    const int step = sender->value();
    const QString caption = tr("%1 Pixel pro Klick").arg(step);
    if (!caption.isNull())
        lblPixelText->setText(caption);
}

void TextLinePanel::moveTextLine(int dx, int dy)
{
    // A press beyond the line's bound around the code takes it only as far as the bound:
    // the preview keeps the line within it, whatever moved it.
    editTextLine([dx, dy](QrCodeModel::TextLine& textLine) { textLine.place += QPoint(dx, dy); });
}

void TextLinePanel::upButton_Pressed(PictureButton*)
{
    moveTextLine(0, -sliderPixelText->value());
}

void TextLinePanel::downButton_Pressed(PictureButton*)
{
    moveTextLine(0, sliderPixelText->value());
}

void TextLinePanel::rightButton_Pressed(PictureButton*)
{
    moveTextLine(sliderPixelText->value(), 0);
}

void TextLinePanel::leftButton_Pressed(PictureButton*)
{
    moveTextLine(-sliderPixelText->value(), 0);
}

void TextLinePanel::centreButton_Pressed(PictureButton*)
{
    // Middle on middle, in window coordinates; the label lies inside the preview canvas.
    // The middle is the code's: the preview reaches lower where it makes room for the line.
    QRect preview = ControlTable::windowGeometry(m_preview);
    if (!m_preview->Backdrop().isNull())
        preview = QRect(preview.topLeft() + m_preview->BackdropPlace(), m_preview->Backdrop().size());
    const QPoint place = Centring::centredOver(preview, m_line->size()) - preview.topLeft();
    editTextLine([place](QrCodeModel::TextLine& line) { line.place = place; });
}

// ---------------------------------------------------------------------------------------
// Tools that fill the line

void TextLinePanel::popTXTEmojis_SelectionChanged(QComboBox* sender, int row)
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
    Window1::InsertAtCursorTXT(txtText, text.left(length));
}

bool TextLinePanel::canEinfTXT_MouseDown(Canvas*, int, int)
{
    Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    txtText->setText(QGuiApplication::clipboard()->text());
    txtText->setCursorPosition(int(txtText->text().size()));
    return false;
}

void TextLinePanel::canEinfTXT_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Text aus der Zwischenablage einfügen."));
}

bool TextLinePanel::canTextListe_MouseDown(Canvas*, int, int)
{
    // The text list opens with the field's text ready to be entered.
    App::OpenWindow(QStringLiteral("frmWerbetextsammlungMitText"));
    return false;
}

QString TextLinePanel::lineText() const
{
    return txtText->text();
}

void TextLinePanel::setLineText(const QString& text)
{
    txtText->setText(text);
}

bool TextLinePanel::savesTextColour() const
{
    return chkTXTsave->isChecked();
}

void TextLinePanel::setSavesTextColour(bool on)
{
    chkTXTsave->setChecked(on);
}

bool TextLinePanel::showsLine() const
{
    return lineSwitch->isChecked();
}

void TextLinePanel::setShowsLine(bool on)
{
    lineSwitch->setChecked(on);
}

int TextLinePanel::fontCount() const
{
    return fontPopup->count();
}

int TextLinePanel::fontRowOf(const Document& document) const
{
    // The family says which font it was wherever the document was made; the row only says
    // where that font stood in that machine's list, and which of two makers it was where
    // the document was made here.
    if (!document.fontFamily.isEmpty()) {
        QStringList families;
        for (int row = 0; row < fontPopup->count(); ++row)
            families << fontPopup->itemText(row);
        const int row = TextLineFonts::rowOf(families, document.fontFamily, document.fontRow);
        return row >= 0 ? row : NoSuchFont;
    }
    return document.fontRow < fontPopup->count() ? document.fontRow : NoSuchFont;
}

TextLinePanel::Document TextLinePanel::document() const
{
    const int row = fontPopup->currentIndex();
    const bool kept = row < 0 && m_keptFont;
    return {.text = txtText->text(),
            .fontRow = kept ? m_keptFont->row : row,
            .fontFamily = kept       ? m_keptFont->family
                          : row >= 0 ? TextLineFonts::split(fontPopup->currentText()).family
                                     : QString(),
            .spacing = chkAbstand->isChecked(),
            .fontSize = sliderSchriftgroesse->value(),
            .colour = textColour(),
            .colourCaption = lblFarbwertText->text(),
            .bold = chkFett->isChecked(),
            .italic = chkKursiv->isChecked(),
            .underline = chkUnterstrichen->isChecked()};
}

void TextLinePanel::showDocument(const Document& document)
{
    txtText->setText(document.text);
    const int row = fontRowOf(document);
    // While no font is chosen, a font this machine lacks is kept for the next save, which
    // would otherwise write none and lose it.
    const bool keep = row == NoSuchFont && fontPopup->currentIndex() < 0;
    m_keptFont.reset();
    if (row != NoSuchFont)
        fontPopup->setCurrentIndex(row);
    else if (keep)
        m_keptFont = KeptFont{document.fontRow, TextLineFonts::split(document.fontFamily).family};
    chkAbstand->setChecked(document.spacing);
    sliderSchriftgroesse->setValue(document.fontSize);
    setTextColour(document.colour);
    lblFarbwertText->setText(document.colourCaption);
    chkFett->setChecked(document.bold);
    chkKursiv->setChecked(document.italic);
    chkUnterstrichen->setChecked(document.underline);
}

void TextLinePanel::canTextListe_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Werbetext speichern/öffnen."));
}

bool TextLinePanel::canPromptGen1_MouseDown(Canvas*, int, int)
{
    // The prompt builder's hook-text page, with this line as the text to work from.
    App::OpenWindow(QStringLiteral("frmPromptHook"));
    return false;
}

bool TextLinePanel::canHelpText_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/09B79EA3-82EA-4F12-A014-A001B2D73C35/Werbetext-im-QR-Code-anzeigen"));
    return false;
}

void TextLinePanel::canHelpText_MouseEnter(Canvas* sender)
{
    pointWithTip(sender, tr("Hilfe zum Werbetext im QR"));
}

// ---------------------------------------------------------------------------------------
// The line in the model and on the preview

void TextLinePanel::editTextLine(const std::function<void(QrCodeModel::TextLine&)>& edit)
{
    QrCodeModel& code = App::instance()->Code();
    QrCodeModel::TextLine line = code.textLine();
    edit(line);
    code.setTextLine(line);
}

void TextLinePanel::setTextLineText(const QString& text)
{
    editTextLine([&text](QrCodeModel::TextLine& line) { line.text = text; });
}

void TextLinePanel::colourPicker_Closed(ColorPicker*)
{
    // A chosen colour has arrived through ColorSelected already.
}

bool TextLinePanel::lblFarbwertText_MouseDown(QLabel* sender, int, int)
{
    return colourCopyMenu(sender, textColour());
}
