// Colours, size, border and error correction of the code: the colour pickers, the swap
// and random colours, the matrix popups, their help icons, the save box, and the copy
// menu of the colour captions.
#include "mainwindow/Window1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>
#include <cmath>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "generation/ColorText.h"
#include "generation/LocalText.h"
#include "mainwindow/ColourNotation.h"
#include "mainwindow/HoverHelp.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipItem.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

namespace {

// Only the three channels count: alpha is ignored, and an invalid QColor passes too, because its
// channels read as zero. The two picker openers rely on this to catch a colour that was never set.
bool isBlack(const QColor& colour)
{
    return colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
}

struct Scheme
{
    const char* de;
    const char* en;
};

// The index is the number drawn in canZufallsfarbe_MouseDown, so the order has to follow the
// branches there: 0 for two independent draws, 1 for the inverted colour, 2 for black or white
// modules.
constexpr Scheme Schemes[] = {
    {"Farbharmonie zwischen Hinter- und Vordergrund.", "Colour harmony between background and foreground."},
    {"Hoher Kontrast zwischen Hinter- und Vordergrund.", "High contrast between background and foreground."},
    {"Zufallsfarben mit Kontrastlogik.", "Random colours with contrasting logic."},
};

// A channel drawn as floor(u x 255): 0 to 254.
int fractionChannel()
{
    // With u = 0.5 the product is 127.5 and the channel becomes 127. Since 255 is not drawn, the
    // inverted foreground made from such a channel lies between 1 and 255.
    return int(std::floor(Platform::instance().randomReal() * 255.0));
}

} // namespace

// ---------------------------------------------------------------------------------------
// Shared routines

void Window1::setCodeColours(QColor background, QColor foreground)
{
    // Model, property, caption and swatch of one colour always agree.
    QRhg = background;
    // Both parameters are copies, and the swap depends on it: it passes the two members crossed
    // over. Were they references, the assignment to QRhg would already have changed the foreground
    // and both colours would end up the same.
    QRvg = foreground;
    lblFarbwert->setText(ColorText::format(background));
    lblFarbwert2->setText(ColorText::format(foreground));
    ovalHG->setFillColor(background);
    ovalVG->setFillColor(foreground);
    // The model comes last, so whatever its changed signal sets off finds the members, captions
    // and swatches already holding the new pair.
    App::instance()->Code().setColours(background, foreground);
}

void Window1::hoverTooltip(QWidget* control, const QString& german, const QString& english, int maximumWidth)
{
    // The language is looked up at each call, so a switch between German and English shows at the
    // next hover without rebuilding anything.
    showHelpItem(tooltipController, control, LocalText{german, english}.in(App::instance()->Sprache), maximumWidth);
}

void Window1::openHelpPage(const QString& path)
{
    // The help site's host is the one of the help menu's page, a setting.
    QUrl url(App::WebAddress(QStringLiteral("Hilfe")));
    // Only the path is replaced; scheme and host stay as the setting gives them. The path must
    // therefore be absolute, with its leading slash.
    url.setPath(path);
    Platform::openLink(url);
}

// ---------------------------------------------------------------------------------------
// Colour pickers

void Window1::pbFarbeHG_Pressed(CustomButton*)
{
    // A black background, or one not set yet, hands the picker white as its colour; any other
    // background is passed on as it is.
    ColorPicker1->Show(isBlack(QRhg) ? QColor(Qt::white) : QRhg, QStringLiteral("QRvg"));
}

void Window1::pbFarbeVG_Pressed(CustomButton*)
{
    // For the foreground black stays black, but the fixed constant also turns an invalid or
    // transparent black into a valid, opaque one.
    ColorPicker2->Show(isBlack(QRvg) ? QColor(Qt::black) : QRvg, QStringLiteral("QRhg"));
}

void Window1::ColorPicker1_ColorSelected(ColorPicker*, const QColor& color)
{
    // The picker changes one colour only; the other is passed through from its member, so the pair
    // still goes to the model in one call.
    setCodeColours(color, QRvg);
}

void Window1::ColorPicker2_ColorSelected(ColorPicker*, const QColor& color)
{
    setCodeColours(QRhg, color);
}

void Window1::ColorPicker1_Closed(ColorPicker*)
{
    // A chosen colour has arrived through ColorSelected already.
}

// ---------------------------------------------------------------------------------------
// Swap and random colours

bool Window1::canQRcolorSwitch_MouseDown(Canvas*, int, int)
{
    setCodeColours(QRvg, QRhg);
    return false;
}

void Window1::canQRcolorSwitch_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Tauscht die Farben (VG<->HG)"), QStringLiteral("Switch the colors (FG<->BG)"),
                 600);
}

bool Window1::canZufallsfarbe_MouseDown(Canvas*, int, int)
{
    Platform& platform = Platform::instance();
    // The number picks the branch below and also the row of Schemes for the hint, so a new scheme
    // needs both, and the range widened with them.
    const int scheme = platform.randomInt(0, 2);
    QColor background, foreground;
    if (scheme == 0) {
        // Each channel is drawn in its own declaration, which fixes the order of the draws. Inside
        // the QColor call the order of evaluating the arguments would be left to the compiler.
        const int br = platform.randomInt(0, 255), bg = platform.randomInt(0, 255), bb = platform.randomInt(0, 255);
        const int fr = platform.randomInt(0, 255), fg = platform.randomInt(0, 255), fb = platform.randomInt(0, 255);
        background = QColor(br, bg, bb);
        foreground = QColor(fr, fg, fb);
    } else {
        const int r = fractionChannel(), g = fractionChannel(), b = fractionChannel();
        background = QColor(r, g, b);
        if (scheme == 1) {
            // Each channel is mirrored: a background of 200, 30, 0 gives a foreground of 55, 225,
            // 255.
            foreground = QColor(255 - r, 255 - g, 255 - b);
        } else {
            // Luma with the BT.709 weights decides between black and white modules.
            const double luma = 0.2126 * r / 255.0 + 0.7152 * g / 255.0 + 0.0722 * b / 255.0;
            // Nearly pure green (0, 254, 0) has a luma of about 0.71 and gets black modules;
            // nearly pure red (254, 0, 0) has about 0.21 and gets white. Exactly 0.5 counts as
            // light.
            foreground = luma >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
        }
    }
    setCodeColours(background, foreground);
    const QString hint = LocalText{QString::fromUtf8(Schemes[scheme].de), QString::fromUtf8(Schemes[scheme].en)}
                             .in(App::instance()->Sprache);
    // When there is no text for the current language, the label keeps its previous hint although
    // the colours have changed.
    if (!hint.isNull())
        lblHinweisZufFarben->setText(hint);
    return false;
}

void Window1::canZufallsfarbe_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Erzeugt pro Klick Zufallsfarben für VG und HG."),
                 QStringLiteral("Generates random colors for FG and BG per click."), 600);
}

// ---------------------------------------------------------------------------------------
// Scale, border, error correction

void Window1::PopupMenu1_SelectionChanged(QComboBox*, int row)
{
    // A combo box reports row -1 when nothing is selected, which would otherwise become scale 0.
    if (row < 0)
        return;
    // Rows count from 0 and scales from 1, so row 6 is scale 7. The tooltip gets the same number,
    // to agree with the model.
    App::instance()->Code().setScale(row + 1);
    ttQRinfo->setScale(row + 1);
}

void Window1::PopupMenu2_SelectionChanged(QComboBox* sender, int row)
{
    // Without this return, row -1 would give an empty item text, which toInt reads as 0, and the
    // border would vanish unasked.
    if (row < 0)
        return;
    // The rows are the borders 0 to 10.
    App::instance()->Code().setBorder(sender->itemText(row).toInt());
}

void Window1::puFehlerkorrektur_SelectionChanged(QComboBox* sender, int row)
{
    // The row number itself is the model's level, so the order of the entries matters. Rows
    // outside 0 to 3 leave the level as it is.
    if (row >= 0 && row <= 3)
        App::instance()->Code().setLevel(row);
    ttQRinfo->setpuFehlerkorrektur(sender->currentText());
}

bool Window1::canHelpScale_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/6109B073-1A00-4833-A90C-27F5EDA9D706/Skalierung"));
    return false;
}

bool Window1::canHelpFehlerkorr_MouseDown(Canvas*, int, int)
{
    openHelpPage(QStringLiteral("/VLNR/b/A0C71AA5-A5CD-44FE-A10A-03519FA94C05/Fehlerkorrekturen"));
    return false;
}

void Window1::canHelpScale_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Hilfe zum Scale-Faktor"), QStringLiteral("Help on the scale factor"), 200);
}

void Window1::canHelpFehlerkorr_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, QStringLiteral("Hilfe zur Fehlerkorrektur"), QStringLiteral("Help for error correction"), 200);
}

void Window1::chkFGsave_MouseEnter(CustomCheckBox* sender)
{
    hoverTooltip(sender, QStringLiteral("Aktiv = Alle Werte dieses Tabs werden gespeichert."),
                 QStringLiteral("Active = All values in this tab are saved."), 800);
}

void Window1::chkFGsave_ValueChanged(CustomCheckBox*, bool)
{
    // Whichever way the box was switched, the two members are read back from the model, which
    // holds the colours in force. Captions and swatches are not touched.
    const QrStyle& style = App::instance()->Code().style();
    QRhg = style.background;
    QRvg = style.foreground;
}

// ---------------------------------------------------------------------------------------
// Copy menu of the colour captions

bool Window1::colourCopyMenu(QLabel* label, const QColor& colour)
{
    // Without the right button no menu opens; the result then only says whether Meta or Control
    // was held during the press.
    if (!(QGuiApplication::mouseButtons() & Qt::RightButton))
        return bool(QGuiApplication::keyboardModifiers() & (Qt::MetaModifier | Qt::ControlModifier));

    const bool german = App::instance()->Sprache == QLatin1String("DE");
    NotificationProvider1->NotificationWidth = App::instance()->settNotifiFull ? 0 : 300;
    QMenu menu(label);
    // Each entry carries its key as data, so what is copied depends on the key and not on the
    // caption's language.
    for (const ColourNotation::Row& row : ColourNotation::rows())
        menu.addAction(german ? row.captionDe : row.captionEn)->setData(row.key);
    // The chosen action belongs to the menu on the stack, so it may be used only until this method
    // returns. Null means the menu was dismissed, and the clipboard stays as it was.
    QAction* chosen = Platform::instance().popUp(menu, QCursor::pos());
    if (!chosen)
        return true;

    const QString key = chosen->data().toString();
    // The label's text goes along with the colour, so a notation can be taken from the caption on
    // show. A null clipboard text ends the copy without toast or sound.
    const ColourNotation::Copy copy = ColourNotation::of(key, colour, label->text());
    if (copy.clipboard.isNull())
        return true;
    QGuiApplication::clipboard()->setText(copy.clipboard);
    Toast(ToastControl::Success, ColourNotation::title(german), ColourNotation::message(key, copy.shown, german));
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    return true;
}

bool Window1::lblFarbwert_MouseDown(QLabel* sender, int, int)
{
    return colourCopyMenu(sender, QRhg);
}

bool Window1::lblFarbwert2_MouseDown(QLabel* sender, int, int)
{
    return colourCopyMenu(sender, QRvg);
}

bool Window1::lblFarbwertText_MouseDown(QLabel* sender, int, int)
{
    // The text line's colour shares the menu of the two code colours; only the label and the
    // colour handed over differ.
    return colourCopyMenu(sender, TextFarbe);
}
