// Creation steps 0 and 6 to 8: the frame, the preview area, the styling tabs and the
// window's services. Each row gives the control's place in window coordinates (content
// area), its edge locks, its start texts and state, and its event handlers (see
// ControlTable.h). Tabs are counted from 1 here, as in the layout tables:
// in(&Window1::TabPanel1, 1) "Eingabe" ... in(&Window1::TabPanel1, 5) "Prüfung".
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolBar>
#include <QUrl>

#include "app/App.h"
#include "assets/Assets.h"
#include "generation/LogoTemplates.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/pages/ContentPage.h"
#include "mainwindow/panels/DesignPanel.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/LinkLabel.h"
#include "widgets/Oval.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/RaziduzoHTMLLabel.h"
#include "widgets/RaziduzoNote.h"
#include "widgets/RaziduzoWindowNotifier.h"
#include "widgets/modal/RaziduzoModal.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/UpDownArrows.h"

using namespace ControlTable;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

// For labels that show what the user typed or chose: never read as markup.
void plainText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}
const QColor kTextLine(255, 128, 255); // start colour of the text line

// A picture of the resources folder, at the finest resolution the screen shows.
QImage assetPicture(const char* name)
{
    return Assets::picture(QString::fromLatin1(name)).pixmap(qGuiApp->devicePixelRatio()).toImage();
}

auto backdrop(const char* asset)
{
    return [asset](Canvas* canvas) { canvas->setBackdrop(assetPicture(asset)); };
}

const QStringList kTabs = {"Eingabe", "Farben und Größe", "Logo im QR", "Text im QR", "Prüfung"};

// The emoji choice of the text line: the emoji, " – " and a German description (German in
// both languages). An empty entry is the empty row between gestures and symbols.
struct Emoji
{
    char32_t first;
    bool variation; // followed by U+FE0F
    const char* text;
};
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

void Window1::CreateControls()
{
    CreateControls0();
    CreatePages();
    CreateControls5();
    CreateControls6();
    CreateControls7();
    CreateControls8();
    for (ContentPage* page : findChildren<ContentPage*>())
        page->setTooltips(tooltipController);
    for (DesignPanel* panel : findChildren<DesignPanel*>())
        panel->setTooltips(tooltipController);
    applyTabOrder(centralWidget());
}

// The preview area, the colour pickers of the code, the tab panel, the first controls of
// the logo and text-line tabs, the page panel and the first fields of its pages.
void Window1::CreateControls0()
{
    auto whiteField = [](QWidget* w) {
        setBackgroundColor(w, kWhite);
        setTextColor(w, kBlack);
    };
    build(*this, centralWidget(), {
        ctl(&Window1::Canvas1, "Canvas1", content, 20, 12, 280, 283, L | T)
            .onMouseMove(&Window1::Canvas1_MouseMove)
            .onMouseExit(&Window1::Canvas1_MouseExit)
            .onMouseEnter(&Window1::Canvas1_MouseEnter)
            .on(&Canvas::Paint, &Window1::Canvas1_Paint)
            .onOpening(&Window1::Canvas1_Opening)
            .onMouseDown(&Window1::Canvas1_MouseDown),
        ctl(&Window1::lblQRtext, "lblQRtext", in(&Window1::Canvas1), 20, 275, 280, 20, L | R | B)
            .textColor(kTextLine).text("Beispieltext").font(16, Bold).hidden().selectable()
            .align(Qt::AlignHCenter).with(plainText),
        ctl(&Window1::Canvas2, "Canvas2", in(&Window1::Canvas1), 110, 103, 100, 100, T | R)
            .hidden()
            .onOpening(&Window1::Canvas2_Opening)
            .on(&Canvas::Paint, &Window1::Canvas1_Paint),
        ctl(&Window1::ColorPicker1, "ColorPicker1")
            .with([this](ColorPicker* p) { p->HasAlpha = true; p->setParentWindow(this); })
            .on(&ColorPicker::ColorSelected, &Window1::ColorPicker1_ColorSelected)
            .on(&ColorPicker::Closed, &Window1::ColorPicker1_Closed),
        ctl(&Window1::ColorPicker2, "ColorPicker2")
            .with([this](ColorPicker* p) { p->HasAlpha = true; p->setParentWindow(this); })
            .on(&ColorPicker::ColorSelected, &Window1::ColorPicker2_ColorSelected)
            .on(&ColorPicker::Closed, &Window1::ColorPicker1_Closed),
        ctl(&Window1::ImageWell1, "ImageWell1", content, 366, 28, 150, 150, L | T)
            .hidden(),
        ctl(&Window1::TabPanel1, "TabPanel1", content, 20, 452, 810, 227, L | R | B)
            .with([](TabPanel* t) { t->setTabs(kTabs); })
            .on(&TabPanel::PanelChanged, &Window1::TabPanel1_PanelChanged)
            .onMouseDown(&Window1::TabPanel1_MouseDown),
        ctl(&Window1::txtText, "txtText", in(&Window1::TabPanel1, 4), 138, 490, 222, 22, L | T)
            .with(whiteField).disabled()
            .on(&QLineEdit::textChanged, &Window1::txtText_TextChanged)
            .onKeyDown(&Window1::txtText_KeyDown),
        ctl(&Window1::sliderSchriftgroesse, "sliderSchriftgroesse", in(&Window1::TabPanel1, 4), 309, 650, 222, 24, L | T | R)
            .range(1, 100, 16).disabled()
            .on(&QSlider::valueChanged, &Window1::sliderSchriftgroesse_ValueChanged),
        ctl(&Window1::lblFarbwertText, "lblFarbwertText", in(&Window1::TabPanel1, 4), 165, 649, 76, 20, L | T)
            .textColor(kBlack).text("&h00FF80FF").disabled()
            .onMouseDown(&Window1::lblFarbwertText_MouseDown),
        ctl(&Window1::ovalTextfarbe, "ovalTextfarbe", in(&Window1::TabPanel1, 4), 138, 649, 18, 18, L | T)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(kTextLine); })
            .disabled(),

        ctl(&Window1::PagePanel1, "PagePanel1", in(&Window1::TabPanel1, 1), 23, 490, 805, 189, L | T | R | B)
            .with([](PagePanel* p) { p->setPanelCount(14); }),
        // The help text of the chosen link template, a small HTML subset.
    });
}

// The logo position group, the code colour group, the matrix group and the letter-case
// caption of the text line.
void Window1::CreateControls6()
{
    build(*this, centralWidget(), {

        ctl(&Window1::GroupBox3, "GroupBox3", in(&Window1::TabPanel1, 2), 543, 490, 267, 179, T | R)
            .text("Farbe des QR-Codes"),
        ctl(&Window1::ovalVG, "ovalVG", in(&Window1::GroupBox3), 679, 580, 18, 18, R | B)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(kBlack); }),
        ctl(&Window1::lblFarbwert2, "lblFarbwert2", in(&Window1::GroupBox3), 709, 581, 81, 20, R | B)
            .textColor(kBlack).text("&h00000000")
            .onMouseDown(&Window1::lblFarbwert2_MouseDown),
        ctl(&Window1::lblFarbwert, "lblFarbwert", in(&Window1::GroupBox3), 709, 547, 81, 20, R | B)
            .textColor(kBlack).text("&h00FFFFFF").tooltip("Hex-Farbwert")
            .onMouseDown(&Window1::lblFarbwert_MouseDown),
        ctl(&Window1::ovalHG, "ovalHG", in(&Window1::GroupBox3), 679, 547, 18, 18, R | B)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(kWhite); }),
        ctl(&Window1::pbFarbeHG, "pbFarbeHG", in(&Window1::GroupBox3), 563, 547, 91, 22, R | B)
            .text("Farbe HG")
            .on(&CustomButton::clicked, &Window1::pbFarbeHG_Pressed),
        ctl(&Window1::pbFarbeVG, "pbFarbeVG", in(&Window1::GroupBox3), 563, 580, 91, 22, R | B)
            .text("Farbe VG")
            .on(&CustomButton::clicked, &Window1::pbFarbeVG_Pressed),
        ctl(&Window1::canQRcolorSwitch, "canQRcolorSwitch", in(&Window1::GroupBox3), 591, 610, 16, 16, T | R)
            .with(backdrop("SwitchVertical"))
            .onMouseDown(&Window1::canQRcolorSwitch_MouseDown)
            .onMouseEnter(&Window1::canQRcolorSwitch_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::canZufallsfarbe, "canZufallsfarbe", in(&Window1::GroupBox3), 563, 610, 16, 16, T | R)
            .with(backdrop("gpt_randomicon"))
            .onMouseDown(&Window1::canZufallsfarbe_MouseDown)
            .onMouseEnter(&Window1::canZufallsfarbe_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::lblHinweisZufFarben, "lblHinweisZufFarben", in(&Window1::GroupBox3), 563, 631, 227, 28, L | T | R)
            .textColor(QColor(129, 129, 129)).font(10).multiline()
            .text("Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie die Icons."),

        ctl(&Window1::GroupBox4, "GroupBox4", in(&Window1::TabPanel1, 2), 40, 490, 267, 179, L | T)
            .text("Einstellung der Matrix"),
        ctl(&Window1::lblScale, "lblScale", in(&Window1::GroupBox4), 59, 597, 97, 20, L | B)
            .textColor(kBlack).text("Scale-Faktor:").align(Qt::AlignRight),
        ctl(&Window1::PopupMenu1, "PopupMenu1", in(&Window1::GroupBox4), 168, 597, 80, 22, L | B)
            .onOpening(&Window1::txtName_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::PopupMenu1_SelectionChanged),
        ctl(&Window1::PopupMenu2, "PopupMenu2", in(&Window1::GroupBox4), 168, 564, 80, 22, L | B)
            .onOpening(&Window1::PopupMenu2_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::PopupMenu2_SelectionChanged),
        ctl(&Window1::lblRand, "lblRand", in(&Window1::GroupBox4), 59, 564, 97, 20, L | B)
            .textColor(kBlack).text("Rand:").align(Qt::AlignRight),
        ctl(&Window1::puFehlerkorrektur, "puFehlerkorrektur", in(&Window1::GroupBox4), 168, 530, 80, 22, L | B)
            .onOpening(&Window1::puFehlerkorrektur_Opening)
            .on(&QComboBox::currentIndexChanged, &Window1::puFehlerkorrektur_SelectionChanged),
        ctl(&Window1::lblRand1, "lblRand1", in(&Window1::GroupBox4), 48, 530, 108, 20, L | B)
            .textColor(kBlack).text("Fehlerkorrektur:").align(Qt::AlignRight),
        ctl(&Window1::canHelpFehlerkorr, "canHelpFehlerkorr", in(&Window1::GroupBox4), 252, 533, 16, 16, L | T)
            .with(backdrop("questionmark2x"))
            .onMouseDown(&Window1::canHelpFehlerkorr_MouseDown)
            .onMouseEnter(&Window1::canHelpFehlerkorr_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::canHelpScale, "canHelpScale", in(&Window1::GroupBox4), 252, 600, 16, 16, L | T)
            .with(backdrop("questionmark2x"))
            .onMouseDown(&Window1::canHelpScale_MouseDown)
            .onMouseEnter(&Window1::canHelpScale_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::lblPix, "lblPix", in(&Window1::GroupBox4), 168, 629, 118, 20, L | B)
            .textColor(kBlack).text("Untitled"),
        ctl(&Window1::lblScale1, "lblScale1", in(&Window1::GroupBox4), 59, 629, 97, 20, L | B)
            .textColor(kBlack).text("Größe:").align(Qt::AlignRight),

        ctl(&Window1::lblBuchstaben, "lblBuchstaben", in(&Window1::TabPanel1, 4), 40, 557, 91, 20, L | T)
            .textColor(kBlack).text("Buchstaben:").disabled().align(Qt::AlignRight),
    });
}

// The logo tab and its save box on the colours tab, interleaved with the text-line and
// check tabs in creation order.
void Window1::CreateControls7()
{
    build(*this, centralWidget(), {
        ctl(&Window1::chkFGsave, "chkFGsave", in(&Window1::TabPanel1, 2), 370, 649, 100, 22, L | T)
            .text("Speichern")
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit)
            .onMouseEnter(&Window1::chkFGsave_MouseEnter)
            .on(&CustomCheckBox::ValueChanged, &Window1::chkFGsave_ValueChanged),

        ctl(&Window1::CheckBox1, "CheckBox1", in(&Window1::TabPanel1, 4), 40, 490, 98, 22, L | T)
            .text("Text an/aus")
            .on(&CustomCheckBox::ValueChanged, &Window1::CheckBox1_ValueChanged),
        ctl(&Window1::chkTXTsave, "chkTXTsave", in(&Window1::TabPanel1, 4), 40, 624, 91, 22, L | T)
            .text("Speichern").disabled()
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit)
            .onMouseEnter(&Window1::chkTXTsave_MouseEnter),
        ctl(&Window1::pbTextfarbe, "pbTextfarbe", in(&Window1::TabPanel1, 4), 40, 647, 91, 22, L | T)
            .text("Farbe").disabled()
            .on(&CustomButton::clicked, &Window1::pbTextfarbe_Pressed),
        ctl(&Window1::chkAbstand, "chkAbstand", in(&Window1::TabPanel1, 4), 412, 558, 100, 22, L | T)
            .text("Abstand").disabled()
            .on(&CustomCheckBox::ValueChanged, &Window1::chkAbstand_ValueChanged),
        ctl(&Window1::chkFett, "chkFett", in(&Window1::TabPanel1, 4), 138, 590, 57, 22, L | T)
            .text("Fett").font(0, Bold).disabled().checked()
            .on(&CustomCheckBox::ValueChanged, &Window1::chkFett_ValueChanged),
        ctl(&Window1::chkKursiv, "chkKursiv", in(&Window1::TabPanel1, 4), 199, 590, 65, 22, L | T)
            .text("Kursiv").font(0, Italic).disabled()
            .on(&CustomCheckBox::ValueChanged, &Window1::chkKursiv_ValueChanged),
        ctl(&Window1::chkUnterstrichen, "chkUnterstrichen", in(&Window1::TabPanel1, 4), 270, 590, 108, 22, L | T)
            .text("Unterstrichen").font(0, Underline).disabled()
            .on(&CustomCheckBox::ValueChanged, &Window1::chkUnterstrichen_ValueChanged),
        ctl(&Window1::optTXTtextfeld, "optTXTtextfeld", in(&Window1::TabPanel1, 4), 138, 558, 93, 22, L | T)
            .text("Textfeld").disabled().checked()
            .on(&CustomRadioButton::ValueChanged, &Window1::optTXTtextfeld_ValueChanged),
        ctl(&Window1::optTXTklein, "optTXTklein", in(&Window1::TabPanel1, 4), 243, 558, 71, 22, L | T)
            .text("klein").disabled()
            .on(&CustomRadioButton::ValueChanged, &Window1::optTXTklein_ValueChanged),
        ctl(&Window1::optTXTgross, "optTXTgross", in(&Window1::TabPanel1, 4), 326, 558, 76, 22, L | T)
            .text("GROSS").disabled()
            .on(&CustomRadioButton::ValueChanged, &Window1::optTXTgross_ValueChanged),


    });
}

// The icons of the logo and text-line tabs and the emoji choice, then the window's
// services.
void Window1::CreateControls8()
{
    build(*this, centralWidget(), {
        ctl(&Window1::canHelpText, "canHelpText", in(&Window1::TabPanel1, 4), 366, 493, 16, 16, L | T)
            .with(backdrop("questionmark2x")).hidden()
            .onMouseDown(&Window1::canHelpText_MouseDown)
            .onMouseEnter(&Window1::canHelpText_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        ctl(&Window1::canZufallsfarbeTXT, "canZufallsfarbeTXT", in(&Window1::TabPanel1, 4), 250, 651, 16, 16, L | T)
            .with(backdrop("gpt_randomicon")).hidden()
            .onMouseDown(&Window1::canZufallsfarbeTXT_MouseDown)
            .onMouseEnter(&Window1::canZufallsfarbeTXT_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::popTXTEmojis, "popTXTEmojis", in(&Window1::TabPanel1, 4), 366, 524, 164, 22, L | T | R)
            .rows(emojiRows(), 0).disabled().tooltip("Emojis")
            .on(&QComboBox::currentIndexChanged, &Window1::popTXTEmojis_SelectionChanged),
        ctl(&Window1::canTextListe, "canTextListe", in(&Window1::TabPanel1, 4), 410, 493, 16, 16, L | T)
            .with(backdrop("gpt_werbetext")).hidden()
            .onMouseDown(&Window1::canTextListe_MouseDown)
            .onMouseEnter(&Window1::canTextListe_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),
        ctl(&Window1::canMatrix2Textcolor, "canMatrix2Textcolor", in(&Window1::TabPanel1, 4), 273, 651, 16, 16, L | T)
            .with(backdrop("gpt_matrix2textcolor")).hidden()
            .onMouseDown(&Window1::canMatrix2Textcolor_MouseDown)
            .onMouseEnter(&Window1::canMatrix2Textcolor_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::canPromptGen1, "canPromptGen1", in(&Window1::TabPanel1, 4), 431, 493, 16, 16, L | T)
            .with(backdrop("gpt_promptgenerator")).hidden()
            .onMouseDown(&Window1::canPromptGen1_MouseDown)
            .onMouseEnter(&Window1::canPromptGen_MouseEnter)
            .onMouseMove(&Window1::txtName_MouseMove)
            .onMouseExit(&Window1::canHelpTweet_MouseExit),
        ctl(&Window1::canEinfTXT, "canEinfTXT", in(&Window1::TabPanel1, 4), 388, 493, 16, 16, L | T)
            .with(backdrop("ClipboardCheck")).hidden()
            .tooltip("Text aus der Zwischenablage einfügen.")
            .onMouseDown(&Window1::canEinfTXT_MouseDown)
            .onMouseEnter(&Window1::canEinfTXT_MouseEnter)
            .onMouseExit(&Window1::canEinfLinks_MouseExit),

        ctl(&Window1::ColorPicker3, "ColorPicker3")
            .with([this](ColorPicker* p) { p->HasAlpha = true; p->setParentWindow(this); })
            .on(&ColorPicker::ColorSelected, &Window1::ColorPicker3_ColorSelected)
            .on(&ColorPicker::Closed, &Window1::ColorPicker1_Closed),
        // Timer1, the update poll, belongs to the update check (window services).
        // The notifier's notes slide in at the top left; no part of the program adds one,
        // so it only follows the window's size.
        ctl(&Window1::controller, "controller")
            .with([](RaziduzoWindowNotifier* n) {
                n->setPosition(RaziduzoWindowNotifier::TopLeft);
                n->Margin = 10;
                n->AnimationTime = 1000;
                n->Easing = RaziduzoAnimator::QuadIn;
                n->ShowCountInDock = true;
            })
            .forward(&RaziduzoWindowNotifier::NotePressed, &Window1::controller_NotePressed),
        ctl(&Window1::Toolbar_QR1, "Toolbar_QR1")
            .with([this](QToolBar* bar) {
                bar->setMovable(false);
                addToolBar(Qt::TopToolBarArea, bar);
            }),
        ctl(&Window1::tooltipController, "tooltipController")
            .on(&RaziduzoTooltip::ItemHidden, &Window1::tooltipController_ItemHidden),
        ctl(&Window1::modalAppBeenden, "modalAppBeenden")
            .on(&RaziduzoModal::DataAvailable, &Window1::modalAppBeenden_DataAvailable)
            .on(&RaziduzoModal::Hidden, &Window1::modalAppBeenden_Hidden),
        ctl(&Window1::WindowSplitter1, "WindowSplitter1", content, 0, 425, 850, 15, L | R | B)
            .with([](WindowSplitter* s) {
                s->MinBeforeArea = 35;
                s->MinAfterArea = 242;
            })
            .onOpening(&Window1::WindowSplitter1_Opening)
            .on(&WindowSplitter::InitialPosition, &Window1::WindowSplitter1_InitialPosition)
            .on(&WindowSplitter::MouseUp, &Window1::WindowSplitter1_MouseUp),
        // Toasts appear at the bottom right, in a colour per kind, with dark text.
        ctl(&Window1::NotificationProvider1, "NotificationProvider1")
            .with([](ToastControl* t) {
                t->NotificationWidth = 300;
                t->Placement = 0;
                t->InformationColor = QColor(179, 230, 245);
                t->WarningColor = QColor(248, 231, 198);
                t->ErrorColor = QColor(255, 183, 182);
                t->SuccessColor = QColor(183, 247, 196);
            }),
    });
}
