/*
 * Lets the user set the QR code's two colours, scale, border and error correction, and keeps the
 * tab in step with the shared QrCodeModel. A user's choice runs a handler that writes to the
 * model; the model's styleSet signal then comes back through showStyle, which updates the controls
 * with the popups' signals blocked, so the round trip ends there. QRhg and QRvg hold the
 * background and module colours as the tab last showed them, and the pickers, the swap and the
 * saved document read them. CreateControls has to run first, then offerScales for the scale rows.
 * Documents travel through the popups as rows, where -1 means no choice.
 */
#include "mainwindow/panels/StylePanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSize>
#include <cmath>
#include <functional>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "generation/ColorText.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/panels/PanelRows.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"

using namespace ControlTable;
using namespace PanelRows;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Asks the application for the model at each use, so the panel holds no pointer of its own that
// would have to be kept up to date.
QrCodeModel& code()
{
    return App::instance()->Code();
}

// Looks at the three colour channels and leaves alpha out, so a half-transparent black counts as
// black too.
bool isBlack(const QColor& colour)
{
    return colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
}

// What each scheme of random colours gives, told under the colours.
// clang-format off
const char* const Schemes[] = {
    QT_TRANSLATE_NOOP("StylePanel", "Farbharmonie zwischen Hinter- und Vordergrund."),
    QT_TRANSLATE_NOOP("StylePanel", "Hoher Kontrast zwischen Hinter- und Vordergrund."),
    QT_TRANSLATE_NOOP("StylePanel", "Zufallsfarben mit Kontrastlogik."),
};
// clang-format on

// A channel drawn as floor(u x 255): 0 to 254.
int fractionChannel()
{
    // A draw of 0.5 gives 127.5 and so channel 127.
    return int(std::floor(Platform::instance().randomReal() * 255.0));
}

// A popup row as a document has it. No row chosen (-1) leaves the code at what it takes
// while nothing is chosen, as a window that never had a choice shows it.
void chooseRow(QComboBox* popup, int row, const std::function<void()>& noChoice)
{
    // A changed row runs the popup's own handler, which writes the value to the model. A row that
    // is already current sends no signal. For -1 the handlers write nothing to the model, which is
    // why noChoice has to do it.
    popup->setCurrentIndex(row);
    if (row < 0)
        noChoice();
}

} // namespace

StylePanel::StylePanel(QWidget* parent)
    : DesignPanel(parent)
{
}

// The control pointers are null until this has run, so it comes before any call that reads or
// shows a control. The panel must already sit in its window, because window() is read here for the
// colour dialogs; makeOn therefore calls takePlace first. The starting captions and swatches have
// to match the initial QRhg (white) and QRvg (black), since showStyle rewrites them only when a
// colour differs from those members. The styleSet connection is made last, when the controls that
// showStyle uses exist.
void StylePanel::CreateControls(QWidget* root)
{
    using P = StylePanel;
    // clang-format off
    build(*this, root, {
        ctl(&P::backgroundPicker, "ColorPicker1")
            .with(colourDialogOver(window()))
            .on(&ColorPicker::ColorSelected, &P::backgroundPicker_ColorSelected)
            .on(&ColorPicker::Closed, &P::picker_Closed),
        ctl(&P::foregroundPicker, "ColorPicker2")
            .with(colourDialogOver(window()))
            .on(&ColorPicker::ColorSelected, &P::foregroundPicker_ColorSelected)
            .on(&ColorPicker::Closed, &P::picker_Closed),

        ctl(&P::colourGroup, "GroupBox3", here, 543, 490, 267, 179, T | R)
            .text(QT_TR_NOOP("Farbe des QR-Codes")),
        ctl(&P::ovalVG, "ovalVG", in(&P::colourGroup), 679, 580, 18, 18, R | B)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(kBlack); }),
        ctl(&P::lblFarbwert2, "lblFarbwert2", in(&P::colourGroup), 709, 581, 81, 20, R | B)
            .textColor(kBlack).text(QStringLiteral("&h00000000"))
            .onMouseDown(&P::lblFarbwert2_MouseDown),
        ctl(&P::lblFarbwert, "lblFarbwert", in(&P::colourGroup), 709, 547, 81, 20, R | B)
            .textColor(kBlack).text(QStringLiteral("&h00FFFFFF")).tooltip(QT_TR_NOOP("Hex-Farbwert"))
            .onMouseDown(&P::lblFarbwert_MouseDown),
        ctl(&P::ovalHG, "ovalHG", in(&P::colourGroup), 679, 547, 18, 18, R | B)
            .with([](Oval* o) { o->setBorderColor(kBlack); o->setFillColor(kWhite); }),
        ctl(&P::pbFarbeHG, "pbFarbeHG", in(&P::colourGroup), 563, 547, 91, 22, R | B)
            .text(QT_TR_NOOP("Farbe HG"))
            .on(&CustomButton::clicked, &P::pbFarbeHG_Pressed),
        ctl(&P::pbFarbeVG, "pbFarbeVG", in(&P::colourGroup), 563, 580, 91, 22, R | B)
            .text(QT_TR_NOOP("Farbe VG"))
            .on(&CustomButton::clicked, &P::pbFarbeVG_Pressed),
        ctl(&P::canQRcolorSwitch, "canQRcolorSwitch", in(&P::colourGroup), 591, 610, 16, 16, T | R)
            .name(QT_TR_NOOP("Tauscht die Farben (VG<->HG)"))
            .with(backdrop("SwitchVertical"))
            .onMouseDown(&P::canQRcolorSwitch_MouseDown)
            .onMouseEnter(&P::canQRcolorSwitch_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canZufallsfarbe, "canZufallsfarbe", in(&P::colourGroup), 563, 610, 16, 16, T | R)
            .name(QT_TR_NOOP("Erzeugt pro Klick Zufallsfarben für VG und HG."))
            .with(backdrop("gpt_randomicon"))
            .onMouseDown(&P::canZufallsfarbe_MouseDown)
            .onMouseEnter(&P::canZufallsfarbe_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::lblHinweisZufFarben, "lblHinweisZufFarben", in(&P::colourGroup), 563, 631, 227, 28, L | T | R)
            .textColor(QColor(129, 129, 129)).font(10).multiline()
            .text(QT_TR_NOOP("Versuchen Sie es doch einmal mit Zufallsfarben. Nutzen Sie die Icons.")),

        ctl(&P::matrixGroup, "GroupBox4", here, 40, 490, 267, 179, L | T)
            .text(QT_TR_NOOP("Einstellung der Matrix")),
        ctl(&P::lblScale, "lblScale", in(&P::matrixGroup), 59, 597, 97, 20, L | B)
            .textColor(kBlack).text(QT_TR_NOOP("Scale-Faktor:")).align(Qt::AlignRight),
        ctl(&P::scalePopup, "PopupMenu1", in(&P::matrixGroup), 168, 597, 80, 22, L | B)
            .labelledBy(&P::lblScale)
            .onOpening(&P::txtName_Opening)
            .on(&QComboBox::currentIndexChanged, &P::scalePopup_SelectionChanged),
        ctl(&P::borderPopup, "PopupMenu2", in(&P::matrixGroup), 168, 564, 80, 22, L | B)
            .labelledBy(&P::lblRand)
            .onOpening(&P::borderPopup_Opening)
            .on(&QComboBox::currentIndexChanged, &P::borderPopup_SelectionChanged),
        ctl(&P::lblRand, "lblRand", in(&P::matrixGroup), 59, 564, 97, 20, L | B)
            .textColor(kBlack).text(QT_TR_NOOP("Rand:")).align(Qt::AlignRight),
        ctl(&P::puFehlerkorrektur, "puFehlerkorrektur", in(&P::matrixGroup), 168, 530, 80, 22, L | B)
            .labelledBy(&P::lblRand1)
            .onOpening(&P::puFehlerkorrektur_Opening)
            .on(&QComboBox::currentIndexChanged, &P::puFehlerkorrektur_SelectionChanged),
        ctl(&P::lblRand1, "lblRand1", in(&P::matrixGroup), 48, 530, 108, 20, L | B)
            .textColor(kBlack).text(QT_TR_NOOP("Fehlerkorrektur:")).align(Qt::AlignRight),
        ctl(&P::canHelpFehlerkorr, "canHelpFehlerkorr", in(&P::matrixGroup), 252, 533, 16, 16, L | T)
            .name(QT_TR_NOOP("Hilfe zur Fehlerkorrektur"))
            .with(backdrop("questionmark2x"))
            .onMouseDown(&P::canHelpFehlerkorr_MouseDown)
            .onMouseEnter(&P::canHelpFehlerkorr_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::canHelpScale, "canHelpScale", in(&P::matrixGroup), 252, 600, 16, 16, L | T)
            .name(QT_TR_NOOP("Hilfe zum Scale-Faktor"))
            .with(backdrop("questionmark2x"))
            .onMouseDown(&P::canHelpScale_MouseDown)
            .onMouseEnter(&P::canHelpScale_MouseEnter)
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit),
        ctl(&P::lblPix, "lblPix", in(&P::matrixGroup), 168, 629, 118, 20, L | B)
            .textColor(kBlack).text(QStringLiteral("Untitled")),
        ctl(&P::lblScale1, "lblScale1", in(&P::matrixGroup), 59, 629, 97, 20, L | B)
            .textColor(kBlack).text(QT_TR_NOOP("Größe:")).align(Qt::AlignRight),

        ctl(&P::chkFGsave, "chkFGsave", here, 370, 649, 100, 22, L | T)
            .text(QT_TR_NOOP("Speichern"))
            .onMouseMove(&P::txtName_MouseMove)
            .onMouseExit(&P::canHelpTweet_MouseExit)
            .onMouseEnter(&P::chkFGsave_MouseEnter)
            .on(&CustomCheckBox::ValueChanged, &P::chkFGsave_ValueChanged),
    });
    // clang-format on
    colourCopyMenuByKeys(
        lblFarbwert, [this] { return QRhg; }, [this] { return tr("Hintergrundfarbe %1").arg(lblFarbwert->text()); });
    // Colour and caption are handed over as functions, so each call reads the present values and
    // not those from the time the panel was built.
    colourCopyMenuByKeys(
        lblFarbwert2, [this] { return QRvg; }, [this] { return tr("Vordergrundfarbe %1").arg(lblFarbwert2->text()); });
    // Whoever changes the code, the tab shows it.
    connect(&code(), &QrCodeModel::styleSet, this, &StylePanel::showStyle);
}

// ---------------------------------------------------------------------------------------
// What the window asks

void StylePanel::setCodeColours(QColor back, QColor fore)
{
    // If the model reports the change, showStyle has already updated the tab by the time this call
    // returns; the call to showColours below then merely repeats it.
    code().setColours(back, fore);
    // Also when the model had these colours already: a caption written in another notation
    // goes back to the program's own.
    showColours(back, fore);
}

// Runs for changes from this tab as well as from elsewhere. Because showRow silences the popups,
// their handlers cannot announce a new scale or level, so this method compares the rows before and
// after and emits the signals itself.
void StylePanel::showStyle(const QrStyle& style)
{
    // Unchanged colours are skipped so that a caption keeps the notation a document gave it when,
    // say, only the border changes.
    if (style.background != QRhg || style.foreground != QRvg)
        showColours(style.background, style.foreground);
    // When the user picked the row, the popup is there already: the comparison finds no change and
    // the announcement is left to the popup's handler, so it is not made twice.
    const int scaleRow = scalePopup->currentIndex();
    // Rows count from 0 and scales from 1: scale 5 is row 4.
    showRow(scalePopup, style.scale - 1);
    // While the popup has no rows yet, showRow leaves it at -1 and no scale is announced.
    if (scalePopup->currentIndex() != scaleRow && scalePopup->currentIndex() >= 0)
        emit scaleChosen(style.scale);
    // The border has no signal of its own, so its old row need not be remembered.
    showRow(borderPopup, style.border);
    const int levelRow = puFehlerkorrektur->currentIndex();
    showRow(puFehlerkorrektur, style.level);
    if (puFehlerkorrektur->currentIndex() != levelRow)
        emit levelChosen(puFehlerkorrektur->currentText());
}

// Takes references, so QRhg and QRvg themselves must not be passed in crossed over: the first
// assignment would overwrite the source of the second. setCodeColours guards against this by
// holding copies.
void StylePanel::showColours(const QColor& back, const QColor& fore)
{
    // Property, caption and swatch of one colour always agree.
    QRhg = back;
    QRvg = fore;
    lblFarbwert->setText(ColorText::format(back));
    lblFarbwert2->setText(ColorText::format(fore));
    ovalHG->setFillColor(back);
    ovalVG->setFillColor(fore);
}

// Selects a row without running the popup's handler, which would write the value back to the
// model. A row the popup does not have, as in one not filled yet, becomes -1.
void StylePanel::showRow(QComboBox* popup, int row)
{
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(row >= 0 && row < popup->count() ? row : -1);
}

// Rows are appended, not replaced, so this is meant to run once, after CreateControls.
void StylePanel::offerScales()
{
    {
        // The first row added to an empty combo box becomes the current one; unblocked, that would
        // set the code's scale to 1.
        const QSignalBlocker filling(scalePopup);
        for (int n = QrStyle::SmallestScale; n <= QrStyle::LargestScale; ++n)
            scalePopup->addItem(QString::number(n));
        // Back to no choice, so that showStyle sees the row change and emits scaleChosen. With a
        // scale of 1, row 0 would otherwise be current already and nothing would be announced.
        scalePopup->setCurrentIndex(-1);
    }
    showStyle(code().style());
}

// Writes to the model directly and lets the popup follow through styleSet, whereas borders and
// levels are chosen through their popups.
void StylePanel::chooseScaleRow(int row)
{
    code().setScale(row + 1);
}

QString StylePanel::levelCaption() const
{
    return puFehlerkorrektur->currentText();
}

void StylePanel::showPictureSize(const QSize& size)
{
    lblPix->setText(QStringLiteral("%1 x %2 px").arg(size.width()).arg(size.height()));
}

// Reads the label itself, so before the first showPictureSize it returns the label's starting
// text.
QString StylePanel::pictureSizeText() const
{
    return lblPix->text();
}

bool StylePanel::savesStyle() const
{
    return chkFGsave->isChecked();
}

void StylePanel::setSavesStyle(bool on)
{
    chkFGsave->setChecked(on);
}

int StylePanel::scaleRow() const
{
    return scalePopup->currentIndex();
}

int StylePanel::borderRow() const
{
    return borderPopup->currentIndex();
}

// The popup's signals stay on here, so its handler passes the border to the model. Choosing the
// row that is already current writes nothing.
void StylePanel::chooseBorderRow(int row)
{
    borderPopup->setCurrentIndex(row);
}

int StylePanel::levelRow() const
{
    return puFehlerkorrektur->currentIndex();
}

// Works through the popup's handler as well, which sets the level and emits levelChosen.
void StylePanel::chooseLevelRow(int row)
{
    puFehlerkorrektur->setCurrentIndex(row);
}

// Reads the tab and not the model: the model always has some scale, border and level, while a
// popup can also say that none was chosen. The initialisers must keep the order in which Document
// declares its members.
StylePanel::Document StylePanel::document() const
{
    return {.levelRow = puFehlerkorrektur->currentIndex(),
            .borderRow = borderPopup->currentIndex(),
            .scaleRow = scalePopup->currentIndex(),
            .background = QRhg,
            .foreground = QRvg,
            .backgroundCaption = lblFarbwert->text(),
            .foregroundCaption = lblFarbwert2->text()};
}

void StylePanel::showDocument(const Document& document)
{
    // A default-made style supplies the values for rows that are -1.
    const QrStyle unchosen;
    chooseRow(puFehlerkorrektur, document.levelRow, [&] { code().setLevel(unchosen.level); });
    chooseRow(borderPopup, document.borderRow, [&] { code().setBorder(unchosen.border); });
    chooseRow(scalePopup, document.scaleRow, [&] { code().setScale(unchosen.scale); });
    // The tab's own colours as well: a save right after writes what the code shows.
    setCodeColours(document.background, document.foreground);
    // The captions come last because setCodeColours writes them in the program's own notation.
    // They then stay as given until the colours are set again or change in the model.
    lblFarbwert->setText(document.backgroundCaption);
    lblFarbwert2->setText(document.foregroundCaption);
}

// ---------------------------------------------------------------------------------------
// Colour pickers

void StylePanel::pbFarbeHG_Pressed(CustomButton*)
{
    // A black background opens the picker at opaque white; other colours open it as they are,
    // alpha included.
    backgroundPicker->Show(isBlack(QRhg) ? QColor(Qt::white) : QRhg, QStringLiteral("QRvg"));
}

void StylePanel::pbFarbeVG_Pressed(CustomButton*)
{
    // A black of any alpha opens the picker as opaque black.
    foregroundPicker->Show(isBlack(QRvg) ? QColor(Qt::black) : QRvg, QStringLiteral("QRhg"));
}

void StylePanel::backgroundPicker_ColorSelected(ColorPicker*, const QColor& color)
{
    setCodeColours(color, QRvg);
}

void StylePanel::foregroundPicker_ColorSelected(ColorPicker*, const QColor& color)
{
    setCodeColours(QRhg, color);
}

void StylePanel::picker_Closed(ColorPicker*)
{
    // A chosen colour has arrived through ColorSelected already.
}

// ---------------------------------------------------------------------------------------
// Swap and random colours

bool StylePanel::canQRcolorSwitch_MouseDown(Canvas*, int, int)
{
    // Works without a temporary because the parameters are copies. By reference, both members
    // would end up with the old module colour.
    setCodeColours(QRvg, QRhg);
    return false;
}

void StylePanel::canQRcolorSwitch_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Tauscht die Farben (VG<->HG)"), 600);
}

bool StylePanel::canZufallsfarbe_MouseDown(Canvas*, int, int)
{
    Platform& platform = Platform::instance();
    // The number picks the branch below and also the text in Schemes, so the two must stay in the
    // same order, and a further scheme needs a higher upper limit here.
    const int scheme = platform.randomInt(0, 2);
    QColor back, fore;
    if (scheme == 0) {
        const int br = platform.randomInt(0, 255), bg = platform.randomInt(0, 255), bb = platform.randomInt(0, 255);
        const int fr = platform.randomInt(0, 255), fg = platform.randomInt(0, 255), fb = platform.randomInt(0, 255);
        back = QColor(br, bg, bb);
        fore = QColor(fr, fg, fb);
    } else {
        const int r = fractionChannel(), g = fractionChannel(), b = fractionChannel();
        back = QColor(r, g, b);
        // Scheme 1 takes the complement of each channel: a background of 200, 100, 50 gives
        // modules of 55, 155, 205.
        if (scheme == 1) {
            fore = QColor(255 - r, 255 - g, 255 - b);
        } else {
            // Luma with the BT.709 weights decides between black and white modules.
            const double luma = 0.2126 * r / 255.0 + 0.7152 * g / 255.0 + 0.0722 * b / 255.0;
            // For 200, 100, 50 the luma is about 0.167 + 0.280 + 0.014 = 0.461, below one half, so
            // the modules turn white. Exactly 0.5 gives black.
            fore = luma >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
        }
    }
    setCodeColours(back, fore);
    // Schemes holds the untranslated texts, merely marked for translation; they are looked up
    // here, in the language in use at the click.
    lblHinweisZufFarben->setText(tr(Schemes[scheme]));
    return false;
}

void StylePanel::canZufallsfarbe_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Erzeugt pro Klick Zufallsfarben für VG und HG."), 600);
}

// ---------------------------------------------------------------------------------------
// Scale, border, error correction

void StylePanel::scalePopup_SelectionChanged(QComboBox*, int row)
{
    // A cleared choice leaves the model's scale alone; showDocument sets the value for that case
    // itself.
    if (row < 0)
        return;
    code().setScale(row + 1);
    // Sent after the model has the scale, so a receiver that asks the model finds the new state.
    emit scaleChosen(row + 1);
}

void StylePanel::borderPopup_Opening(QComboBox* sender)
{
    // Read first: the first row added becomes the current one and writes its border.
    const int border = code().style().border;
    for (int n = 0; n <= QrStyle::LargestBorder; ++n)
        sender->addItem(QString::number(n));
    // With a border of 4, the first row added takes the model to 0 and this line brings it back to
    // 4. For a border of 0 that row is already right and no signal follows.
    sender->setCurrentIndex(border);
}

void StylePanel::borderPopup_SelectionChanged(QComboBox* sender, int row)
{
    // Without this test a cleared popup would write a border of 0, as the text of a row that does
    // not exist converts to 0.
    if (row < 0)
        return;
    // The rows are the borders 0 to 10.
    code().setBorder(sender->itemText(row).toInt());
}

void StylePanel::puFehlerkorrektur_Opening(QComboBox* sender)
{
    // Row i is level i; a switch of language renames the rows and keeps the chosen one.
    const int level = code().style().level;
    ControlTable::setTranslatedRows(
        sender, "StylePanel",
        {QT_TR_NOOP("Niedrig (L)"), QT_TR_NOOP("Mittel (M)"), QT_TR_NOOP("Besser (Q)"), QT_TR_NOOP("Hoch (H)")});
    // The level was read before the rows were filled in, so this selects the right row even if the
    // filling made another one current.
    sender->setCurrentIndex(level);
}

void StylePanel::puFehlerkorrektur_SelectionChanged(QComboBox* sender, int row)
{
    // Rows outside the known levels, -1 among them, leave the model as it is, but the caption is
    // announced below in every case.
    if (row >= 0 && row <= QrStyle::HighestLevel)
        code().setLevel(row);
    emit levelChosen(sender->currentText());
}

bool StylePanel::canHelpScale_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/6109B073-1A00-4833-A90C-27F5EDA9D706/Skalierung"));
    return false;
}

bool StylePanel::canHelpFehlerkorr_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/A0C71AA5-A5CD-44FE-A10A-03519FA94C05/Fehlerkorrekturen"));
    return false;
}

void StylePanel::canHelpScale_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Hilfe zum Scale-Faktor"), 200);
}

void StylePanel::canHelpFehlerkorr_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("Hilfe zur Fehlerkorrektur"), 200);
}

void StylePanel::chkFGsave_MouseEnter(CustomCheckBox* sender)
{
    hoverTooltip(sender, tr("Aktiv = Alle Werte dieses Tabs werden gespeichert."), 800);
}

// Runs for ticking and unticking alike and takes both colours afresh from the model. Captions and
// swatches are left untouched, so a document's notation survives.
void StylePanel::chkFGsave_ValueChanged(CustomCheckBox*, bool)
{
    const QrStyle& style = code().style();
    QRhg = style.background;
    QRvg = style.foreground;
}

// ---------------------------------------------------------------------------------------
// Copy menu of the colour captions

bool StylePanel::lblFarbwert_MouseDown(QLabel* sender, int, int)
{
    // Hands over the stored colour and not the caption's text, so the notation in which the
    // caption happens to be written does not matter.
    return colourCopyMenu(sender, QRhg);
}

bool StylePanel::lblFarbwert2_MouseDown(QLabel* sender, int, int)
{
    return colourCopyMenu(sender, QRvg);
}
