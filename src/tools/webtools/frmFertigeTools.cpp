/*
 * Shows a window with a tool menu and one page for each of seven web tools, created from a single
 * table. One number runs through the code: the value of WebToolLinks::Tool is also the row in the
 * menu, the page index and the digit at the end of the canHelpPrompt names. page() turns that
 * number into the controls the tool pages have in common, so that loops can connect and caption
 * them. The constructor builds the controls and then sets the texts, and retranslateUi can set
 * them again later without touching what the user entered.
 */
#include "tools/webtools/frmFertigeTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;

namespace {

// The table's coordinates fit this size: canHeader and PagePanel1 are as wide as it, 676.
const QSize DesignSize(676, 442);
// For the side notes: the character counter and the lower limit beside the number list.
const QColor Grey(146, 146, 146);
// For the title and the text that lie on the painted header.
const QColor HeaderText(204, 204, 204);

void picture(Canvas* canvas, const char* name)
{
    canvas->setBackdrop(Assets::picture(QString::fromLatin1(name)).image());
}

// Keeps QLabel from guessing whether a text is rich text, so a "<" or "&" in a caption is shown as
// written.
void plainText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

// Black on white while editable; a field the personalisation switch has disabled keeps the
// style's grey, so it reads as locked.
void whiteField(QWidget* field)
{
    QPalette palette = field->palette();
    // Inactive is set as well, or the colours could change when the window loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

// Both ends belong to the list: numbers(2, 15) gives 14 rows, from "2" to "15". A start above the
// end gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList rows;
    for (int n = from; n <= to; ++n)
        rows << QString::number(n);
    return rows;
}

// An empty row comes first, so the box can start without a choice. Then follow 1 to 15 one by one
// and 20 to 80 in steps of 5, which makes 1 + 15 + 13 = 29 rows.
QStringList anniversaries()
{
    QStringList rows{QString()};
    rows << numbers(1, 15);
    for (int years = 20; years <= 80; years += 5)
        rows << QString::number(years);
    return rows;
}

} // namespace

// The tool menu reads the same in every language.
QStringList frmFertigeTools::toolMenuRows()
{
    // The order is bound to WebToolLinks::Tool: row 0 is the prompt and row n is tool n, so
    // "Geheimtext" in row 3 matches SecretText = 3. A new or moved row needs the same change in
    // the enum and in the pages. The mark "tool menu" gives these texts translations of their own,
    // apart from the same words elsewhere, such as "Farbskala" as a page title.
    return {tr("Bitte wählen Sie hier...", "tool menu"),
            tr("Farbskala", "tool menu"),
            tr("Spiel -> Wendlox", "tool menu"),
            tr("Geheimtext", "tool menu"),
            tr("BMI-Rechner", "tool menu"),
            tr("Lorem ipsum Generator", "tool menu"),
            tr("Passwort Generator", "tool menu"),
            tr("Hochzeitstage", "tool menu")};
}

frmFertigeTools::frmFertigeTools()
    : UrlToolDialog("frmFertigeTools", DesignSize)
{
    // Layout sets the title, CreateControls fills the pointers and Event_Opening writes the texts
    // through them; the last two must keep this order.
    Layout();
    CreateControls();
    Event_Opening();
}

// The services are taken over after the window exists, also when it was already open, so the
// newest caller's services apply. A null pointer leaves those of an earlier call in place.
frmFertigeTools* frmFertigeTools::instance(const AppServices* services)
{
    frmFertigeTools* window = SingleWindow<frmFertigeTools>::instance();
    if (services)
        window->m_services = *services;
    return window;
}

// Brings the window to the menu page, whichever page an already open window was showing. The
// button back to the menu is disabled because the menu is in view; this is done before showModal,
// so the window appears in its final state.
frmFertigeTools* frmFertigeTools::openOnMenu(const AppServices& services)
{
    frmFertigeTools* window = instance(&services);
    window->btnHauptmenue->setEnabled(false);
    window->PagePanel1->setSelectedPanelIndex(0);
    window->showModal();
    return window;
}

// The frame itself (fixed size, close box only) comes from the tool dialog.
void frmFertigeTools::Layout()
{
    setWindowTitle(tr("Vorgefertigte WebTools"));
}

// The page controls give their y from the top of the window: the icons at 362 lie beyond the
// panel's height of 303 but inside its span from 85 to 388. Fields that only the personal form of
// a link needs start disabled; txtPlaintext and txtPasswort do not, because the secret goes into
// both forms. PagePanel1 and canHeader stand before the controls placed on them, while the
// tabIndex values are independent of the order of the rows.
void frmFertigeTools::CreateControls()
{
    using W = frmFertigeTools;
    // In the table the panels count from 1, in setSelectedPanelIndex from 0. The shift by one lets
    // the rows below use the tool number: onPage(3) is the page that setSelectedPanelIndex(3)
    // shows, the one of SecretText.
    const auto onPage = [](int index) { return in(&W::PagePanel1, index + 1); };
    const auto title = [](QLabel* label) {
        plainText(label);
        ControlTable::setFont(label, 0, Bold);
    };
    const auto description = [](QLabel* label) {
        // Long texts wrap within the label's width and start at its top, so a translation of a
        // different length still begins at the same height.
        plainText(label);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    const auto boldBox = [](CustomCheckBox* box) { ControlTable::setFont(box, 0, Bold); };
    // In a QDialog Enter presses a button with autoDefault, so Enter in a name field could
    // otherwise set off one of the window's buttons.
    const auto noAutoDefault = [](CustomButton* button) { button->setAutoDefault(false); };

    // clang-format off
    build(*this, this, {
        ctl(&W::btnClose, "btnClose", content, 20, 400, 139, 22, L | B)
            .tabIndex(0)
            .with(noAutoDefault)
            .on(&QAbstractButton::clicked, &W::btnClose_Pressed),
        ctl(&W::NotificationProvider1, "NotificationProvider1"),
        ctl(&W::PagePanel1, "PagePanel1", content, 0, 85, 676, 303, L | T | R | B)
            .tabIndex(13)
            .with([](PagePanel* panel) {
                // One page for the menu and seven for the tools; the number has to grow with
                // WebToolLinks::LastTool, as 7 + 1 = 8.
                panel->setPanelCount(8);
                panel->setSelectedPanelIndex(0);
            }),
        ctl(&W::canHelpPrompt1, "canHelpPrompt1", onPage(1), 640, 362, 16, 16, R | B)
            .tabIndex(4)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::lblKIPEingabe, "lblKIPEingabe", onPage(1), 20, 89, 636, 29, L | T).with(title).tabIndex(10),
        ctl(&W::lblHinweis, "lblHinweis", onPage(2), 20, 122, 636, 105, L | T).with(description).tabIndex(0),
        ctl(&W::chkFreigabeFarben, "chkFreigabeFarben", onPage(1), 20, 346, 580, 22, L | B).with(boldBox).tabIndex(11),
        ctl(&W::lblTextMenu, "lblTextMenu", onPage(0), 20, 122, 394, 155, L | T).with(description).tabIndex(1),
        ctl(&W::Canvas1, "Canvas1", onPage(0), 426, 105, 230, 230, L | T)
            .tabIndex(2)
            .with([](Canvas* c) { picture(c, "webtools_ai"); }),
        ctl(&W::popMenuTools, "popMenuTools", onPage(0), 20, 289, 286, 22, L | T)
            .name(QT_TR_NOOP("Werkzeug"))
            .rows(toolMenuRows(), 0)
            .tabIndex(4),
        ctl(&W::btnGO, "btnGO", onPage(0), 318, 289, 96, 22, L | B)
            .with(noAutoDefault)
            .on(&QAbstractButton::clicked, &W::btnGO_Pressed)
            .tabIndex(5),
        ctl(&W::chkFreigabeWendlox, "chkFreigabeWendlox", onPage(2), 20, 346, 580, 22, L | T).with(boldBox).tabIndex(2),
        ctl(&W::lblHinweis1, "lblHinweis1", onPage(3), 20, 122, 636, 56, L | T | R).with(description).tabIndex(0),
        ctl(&W::txtPlaintext, "txtPlaintext", onPage(3), 20, 240, 636, 85, L | T | R)
            .with([](QPlainTextEdit* area) {
                whiteField(area);
                // Tab moves on to the next control instead of writing a tab character into the
                // message, so the keyboard can leave the area.
                area->setTabChangesFocus(true);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                // Lines wrap at the width of the area, which is QPlainTextEdit's default, so a bar
                // for sideways scrolling has no use.
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            })
            .on(&QPlainTextEdit::textChanged, &W::txtPlaintext_TextChanged)
            .tabIndex(1),
        ctl(&W::txtPasswort, "txtPasswort", onPage(3), 100, 209, 205, 23, L | T | R)
            .with([](QLineEdit* field) {
                whiteField(field);
                // Hides the typed characters on the screen only; text() still returns them.
                field->setEchoMode(QLineEdit::Password);
            })
            .tabIndex(2),
        ctl(&W::lblZeichen, "lblZeichen", onPage(3), 20, 326, 293, 17, L | T | R)
            .tabIndex(5)
            .with(plainText)
            .font(10)
            .textColor(Grey),
        ctl(&W::chkFreigabeGeheimtext, "chkFreigabeGeheimtext", onPage(3), 20, 346, 546, 22, L | T | R)
            .tabIndex(6)
            .with(boldBox),
        ctl(&W::txtMurnelo_Name, "txtMurnelo_Name", onPage(3), 451, 210, 205, 22, T | R)
            .with(whiteField)
            .disabled()
            .tabIndex(7),
        ctl(&W::lblHinweis2, "lblHinweis2", onPage(4), 20, 122, 636, 110, L | T).with(description).tabIndex(0),
        ctl(&W::chkFreigabeBMI, "chkFreigabeBMI", onPage(4), 20, 346, 527, 22, L | T).with(boldBox).tabIndex(2),
        ctl(&W::chkFreigabeLorem, "chkFreigabeLorem", onPage(5), 20, 346, 505, 22, L | T).with(boldBox).tabIndex(0),
        ctl(&W::lblHinweis3, "lblHinweis3", onPage(5), 20, 122, 636, 112, L | T).with(description).tabIndex(2),
        ctl(&W::chkFreigabePW, "chkFreigabePW", onPage(6), 20, 346, 580, 22, L | T).with(boldBox).tabIndex(0),
        ctl(&W::lblHinweis4, "lblHinweis4", onPage(6), 20, 122, 636, 94, L | T).with(description).tabIndex(2),
        ctl(&W::chkFreigabeHochzeitstag, "chkFreigabeHochzeitstag", onPage(7), 20, 346, 534, 22, L | T)
            .tabIndex(0)
            .with(boldBox),
        ctl(&W::lblHinweis5, "lblHinweis5", onPage(7), 20, 122, 636, 98, L | T).with(description).tabIndex(2),
        ctl(&W::Label1, "Label1", onPage(1), 20, 122, 636, 93, L | T).with(description).tabIndex(12),
        ctl(&W::txtFSfarbe, "txtFSfarbe", onPage(1), 137, 246, 80, 22, L | T)
            .with(whiteField)
            .text(QStringLiteral("3C72A5"))
            .disabled()
            .tabIndex(13),
        ctl(&W::Label2, "Label2", onPage(1), 20, 246, 100, 20, L | T).with(plainText).tabIndex(14),
        ctl(&W::popFSanzahl, "popFSanzahl", onPage(1), 497, 245, 80, 20, L | T).rows(numbers(2, 15), 3).disabled()
            .tabIndex(15),
        ctl(&W::Label3, "Label3", onPage(1), 395, 246, 90, 20, L | T).with(plainText).tabIndex(16),
        ctl(&W::popFSmodus, "popFSmodus", onPage(1), 497, 280, 80, 20, L | T).rows(numbers(1, 12), 10).disabled()
            .tabIndex(18),
        ctl(&W::Label5, "Label5", onPage(1), 395, 281, 90, 20, L | T).with(plainText).tabIndex(19),
        ctl(&W::txtFSname, "txtFSname", onPage(1), 137, 312, 514, 22, L | T).with(whiteField).disabled()
            .tabIndex(21),
        ctl(&W::Label7, "Label7", onPage(1), 20, 312, 100, 20, L | T).with(plainText).tabIndex(22),
        ctl(&W::pbFStest, "pbFStest", onPage(1), 612, 362, 16, 16, R | B)
            .tabIndex(23)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::chkFSmod, "chkFSmod", onPage(1), 20, 219, 636, 22, L | B)
            .tabIndex(24)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkFSmod_ValueChanged),
        ctl(&W::txtWendlox_Name, "txtWendlox_Name", onPage(2), 137, 278, 519, 22, L | T)
            .with(whiteField)
            .disabled()
            .tabIndex(3),
        ctl(&W::Label8, "Label8", onPage(2), 20, 278, 100, 20, L | T).with(plainText).tabIndex(4),
        ctl(&W::chkQRmod, "chkQRmod", onPage(2), 20, 244, 636, 22, L | B)
            .tabIndex(5)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkQRmod_ValueChanged),
        ctl(&W::pbQRtest, "pbQRtest", onPage(2), 612, 362, 16, 16, R | B)
            .tabIndex(6)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::canHelpPrompt2, "canHelpPrompt2", onPage(2), 640, 362, 16, 16, R | B)
            .tabIndex(7)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::canHelpPrompt3, "canHelpPrompt3", onPage(3), 640, 362, 16, 16, R | B)
            .tabIndex(8)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::pbGTtest, "pbGTtest", onPage(3), 612, 362, 16, 16, R | B)
            .tabIndex(9)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::Label9, "Label9", onPage(3), 20, 210, 80, 20, L | T).with(plainText).tabIndex(11),
        ctl(&W::chkGTmod, "chkGTmod", onPage(3), 21, 176, 636, 22, L | B)
            .tabIndex(10)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkGTmod_ValueChanged),
        ctl(&W::Label10, "Label10", onPage(3), 324, 209, 124, 21, L | T).with(plainText).tabIndex(12),
        ctl(&W::pbBMItest, "pbBMItest", onPage(4), 612, 362, 16, 16, R | B)
            .tabIndex(3)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::canHelpPrompt4, "canHelpPrompt4", onPage(4), 640, 362, 16, 16, R | B)
            .tabIndex(4)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::txtBMI_Name, "txtBMI_Name", onPage(4), 137, 278, 519, 22, L | T).with(whiteField).disabled()
            .tabIndex(5),
        ctl(&W::Label11, "Label11", onPage(4), 20, 278, 100, 20, L | T).with(plainText).tabIndex(6),
        ctl(&W::chkBMImod, "chkBMImod", onPage(4), 20, 244, 636, 22, L | B)
            .tabIndex(7)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkBMImod_ValueChanged),
        ctl(&W::txtLorem_Name, "txtLorem_Name", onPage(5), 137, 278, 519, 22, L | T).with(whiteField).disabled()
            .tabIndex(3),
        ctl(&W::Label12, "Label12", onPage(5), 20, 278, 100, 20, L | T).with(plainText).tabIndex(4),
        ctl(&W::chkLImod, "chkLImod", onPage(5), 20, 244, 636, 22, L | B)
            .tabIndex(5)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkLImod_ValueChanged),
        ctl(&W::canHelpPrompt5, "canHelpPrompt5", onPage(5), 640, 362, 16, 16, R | B)
            .tabIndex(6)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::pbLItest, "pbLItest", onPage(5), 612, 362, 16, 16, R | B)
            .tabIndex(7)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::canHelpPrompt6, "canHelpPrompt6", onPage(6), 640, 362, 16, 16, R | B)
            .tabIndex(3)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::pbPWtest, "pbPWtest", onPage(6), 612, 362, 16, 16, R | B)
            .tabIndex(4)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::txtPW_Name, "txtPW_Name", onPage(6), 137, 278, 519, 22, L | T).with(whiteField).disabled()
            .tabIndex(5),
        ctl(&W::Label13, "Label13", onPage(6), 20, 278, 100, 20, L | T).with(plainText).tabIndex(6),
        ctl(&W::chkPWmod, "chkPWmod", onPage(6), 20, 244, 636, 22, L | B)
            .tabIndex(7)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkPWmod_ValueChanged),
        ctl(&W::pbHTtest, "pbHTtest", onPage(7), 612, 362, 16, 16, R | B)
            .tabIndex(4)
            .with([](Canvas* c) { picture(c, "externallink2x"); }),
        ctl(&W::canHelpPrompt7, "canHelpPrompt7", onPage(7), 640, 362, 16, 16, R | B)
            .tabIndex(5)
            .with([](Canvas* c) { picture(c, "questionmark2x"); }),
        ctl(&W::cmbHochzeitstag, "cmbHochzeitstag", onPage(7), 132, 278, 110, 20, L | T)
            .editable()
            .with([](QComboBox* box) { box->setCompleter(nullptr); })
            .rows(anniversaries(), 0)
            .disabled()
            .tabIndex(6),
        ctl(&W::txtHochzeitstag_Name, "txtHochzeitstag_Name", onPage(7), 132, 312, 524, 22, L | T)
            .with(whiteField)
            .disabled()
            .tabIndex(7),
        ctl(&W::Label14, "Label14", onPage(7), 20, 312, 100, 20, L | T).with(plainText).tabIndex(8),
        ctl(&W::chkHTmod, "chkHTmod", onPage(7), 20, 244, 636, 22, L | B)
            .tabIndex(9)
            .with(boldBox)
            .on(&CustomCheckBox::ValueChanged, &W::chkHTmod_ValueChanged),
        ctl(&W::Label15, "Label15", onPage(7), 20, 278, 100, 20, L | T).with(plainText).tabIndex(10),
        ctl(&W::lblKIPEingabe1, "lblKIPEingabe1", onPage(0), 20, 89, 636, 29, L | T).with(title).tabIndex(6),
        ctl(&W::canHelpModus, "canHelpModus", onPage(1), 589, 280, 16, 16, L | T)
            .tabIndex(25)
            .with([](Canvas* c) { picture(c, "questionmark2x"); })
            .onMouseDown(&W::canHelpModus_MouseDown)
            .onMouseEnter(&W::canHelpModus_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
        ctl(&W::btnFarbe, "btnFarbe", onPage(1), 229, 246, 127, 22, L | B)
            .tabIndex(26)
            .with(noAutoDefault)
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnFarbe_Pressed),
        ctl(&W::lblKIPEingabe2, "lblKIPEingabe2", onPage(2), 20, 89, 636, 29, L | T).with(title).tabIndex(8),
        ctl(&W::lblKIPEingabe3, "lblKIPEingabe3", onPage(3), 20, 89, 636, 29, L | T).with(title).tabIndex(13),
        ctl(&W::lblKIPEingabe4, "lblKIPEingabe4", onPage(4), 20, 89, 636, 29, L | T).with(title).tabIndex(8),
        ctl(&W::lblKIPEingabe5, "lblKIPEingabe5", onPage(5), 20, 89, 636, 29, L | T).with(title).tabIndex(8),
        ctl(&W::lblKIPEingabe6, "lblKIPEingabe6", onPage(6), 20, 89, 636, 29, L | T).with(title).tabIndex(8),
        ctl(&W::lblKIPEingabe7, "lblKIPEingabe7", onPage(7), 20, 89, 636, 29, L | T).with(title).tabIndex(11),
        ctl(&W::Label4, "Label4", onPage(1), 589, 245, 67, 20, L | T).with(plainText).textColor(Grey).tabIndex(27),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 676, 85, L | T | R).tabIndex(14),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .tabIndex(0)
            .with([](Canvas* c) { picture(c, "webtools_header"); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 564, 20, L | T | R)
            .tabIndex(1)
            .with(title)
            .textColor(HeaderText),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 564, 55, L | T | R)
            .tabIndex(2)
            .with(description)
            .textColor(HeaderText),
        ctl(&W::btnUebernehmen, "btnUebernehmen", content, 546, 400, 110, 22, R | B)
            .tabIndex(15)
            .with(noAutoDefault)
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnUebernehmen_Pressed),
        ctl(&W::btnHauptmenue, "btnHauptmenue", content, 171, 400, 139, 22, L | B)
            .tabIndex(17)
            .with(noAutoDefault)
            .on(&QAbstractButton::clicked, &W::btnHauptmenue_Pressed),
        ctl(&W::chkFensterClose, "chkFensterClose", content, 334, 400, 200, 22, L | B).checked().tabIndex(18),
        ctl(&W::ColorPicker1, "ColorPicker1")
            .with([this](ColorPicker* picker) { picker->setParentWindow(this); })
            .forward(&ColorPicker::ColorSelected, &W::ColorPicker1_ColorSelected),
    });
    // clang-format on

    // The icons show what they do before the pointer first enters them, so Tab reaches them
    // in their place.
    showIconHints();
    // Runs after the table because it needs the finished controls: the rows' tabIndex values do
    // not follow the order in which the table lists them.
    applyTabOrder(this);
    // No label on the page names this area, so it gets a name for screen readers.
    // QT_TRANSLATE_NOOP only marks the German text for translation and hands it on untranslated,
    // which is why the context "frmFertigeTools" is passed beside it.
    AccessibleControls::nameWith(txtPlaintext, "frmFertigeTools",
                                 QT_TRANSLATE_NOOP("frmFertigeTools", "Nachricht im Klartext"));
    txtPasswort->setPlaceholderText(tr("Passwort zum Entschlüsseln"));
    // Belongs to popFSanzahl, to whose right it stands and whose list starts at 2. Like the
    // placeholder it is set here once, and retranslateUi does not repeat it.
    Label4->setText(tr("min. 2"));
    connect(canHeader, &Canvas::Paint, this, &W::canHeader_Paint);

    // The shared routines of the seven tool pages.
    for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
        // This is a short-lived set of pointers, so the handlers below capture the single control
        // they need by value; a reference to the set would dangle after this round of the loop.
        const ToolPage tool = page(WebToolLinks::Tool(n));
        // The boxes share one handler, which learns from the captured pointer which page's box
        // changed.
        connect(tool.consent, &CustomCheckBox::ValueChanged, this,
                [this, box = tool.consent](bool byUser) { guarded([&] { chkFreigabe_ValueChanged(box, byUser); }); });
        // The handlers are appended to the lists of the icon's hub, so others already there stay.
        // mouseDown hands back the result of pbTest_MouseDown, while enter and exit return
        // nothing.
        EventHub* test = EventHub::of(tool.test);
        test->mouseDown.push_back(
            [this, icon = tool.test](int x, int y) { return guarded([&] { return pbTest_MouseDown(icon, x, y); }); });
        test->mouseEnter.push_back([this, icon = tool.test] { guarded([&] { pbTest_MouseEnter(icon); }); });
        test->mouseExit.push_back([this, icon = tool.test] { guarded([&] { icon_MouseExit(icon); }); });
        // The help icons are not taken from ToolPage but looked up by object name, canHelpPrompt1
        // for tool 1 up to canHelpPrompt7 for tool 7. The names in the table must keep this form:
        // findChild returns null for a name it cannot find, and the hub would then be asked for
        // with that null.
        Canvas* help = findChild<Canvas*>(QStringLiteral("canHelpPrompt%1").arg(n));
        EventHub* hub = EventHub::of(help);
        hub->mouseDown.push_back(
            [this, help](int x, int y) { return guarded([&] { return canHelpPrompt_MouseDown(help, x, y); }); });
        hub->mouseEnter.push_back([this, help] { guarded([&] { canHelpPrompt_MouseEnter(help); }); });
        hub->mouseExit.push_back([this, help] { guarded([&] { icon_MouseExit(help); }); });
    }
}

void frmFertigeTools::Event_Opening()
{
    // The texts come last in the constructor, when the controls they are written to exist; the
    // same routine can run again later.
    retranslateUi();
}

// Writes captions and hints only. Typed fields, chosen rows, check marks and the page in view keep
// their state, so a half-filled form survives a repeated call. The rows of the tool menu are not
// renewed here; the table fills them once.
void frmFertigeTools::retranslateUi()
{
    setWindowTitle(tr("Vorgefertigte WebTools"));
    btnClose->setText(tr("Schließen"));
    btnHauptmenue->setText(tr("Hauptmenü"));
    chkFensterClose->setText(tr("Fenster direkt schließen"));
    btnUebernehmen->setText(tr("Übernehmen"));
    btnGO->setText(tr("Öffnen"));
    lblHeaderTitel->setText(tr("Vorgefertigte Tools zur direkten Nutzung"));
    lblHeaderText->setText(tr("Hier stehen Ihnen praktische, vorgefertigte Web-Tools zur Verfügung, die Sie bequem "
                              "per QR-Code teilen können – etwa Farbskalen, Verschlüsselungen oder "
                              "Rabattberechnungen."));
    lblKIPEingabe1->setText(tr("Kleine Werkzeuge"));
    lblTextMenu->setText(tr("Wählen Sie hier kleine Web-Tools aus und verknüpfen Sie diese direkt mit einem "
                            "QR-Code. Bitte beachten Sie, dass die Web-Tools von unserem Server bereitgestellt und "
                            "aufgerufen werden."));
    lblKIPEingabe->setText(tr("Farbskala"));
    Label1->setText(tr("Nutzen Sie den Farbpaletten-Generator, um passende Farbharmonien zu einer Grundfarbe zu "
                       "erstellen oder gezielt stimmige Farben für Ihr Projekt auszuwählen."));
    Label2->setText(tr("Grundfarbe:"));
    btnFarbe->setText(tr("Farbe wählen"));
    Label3->setText(tr("Anzahl:"));
    Label5->setText(tr("Farbpalette:"));
    lblKIPEingabe2->setText(tr("Wendlox"));
    lblHinweis->setText(tr("Spielen Sie eine besondere Variante des klassischen Schlangenspiels, bei der Sie kleine "
                           "QR-Codes sammeln – mit jedem Code wächst Ihre Schlange weiter und die Herausforderung "
                           "steigt."));
    lblKIPEingabe3->setText(tr("Verschlüsselte Geheimnachrichten"));
    lblHinweis1->setText(tr("Geben Sie Ihre Nachricht im Klartext ein, verschlüsseln Sie diese mit einem Kennwort "
                            "und teilen Sie sie als QR-Code – die Entschlüsselung und Anzeige erfolgt ausschließlich "
                            "nach Eingabe des passenden Passworts."));
    Label9->setText(tr("Kennwort:"));
    // The cue text keeps its German wording in both languages; a screen reader hears the
    // same hint in the interface's language.
    txtPasswort->setAccessibleDescription(tr("Passwort zum Entschlüsseln", "screen reader"));
    Label10->setText(tr("Ihr Name/Branding:"));
    // The counter's text holds a number, so it is composed again in the current language instead
    // of being set as a fixed caption.
    showCharacterCount();
    lblKIPEingabe4->setText(tr("Body-Mass-Index mit Auswertung"));
    lblHinweis2->setText(tr("Berechnen Sie Ihren Body-Mass-Index (BMI) und erhalten Sie eine grafische Auswertung "
                            "zur ungefähren Einordnung Ihres Gewichts – unter Berücksichtigung, dass individuelle "
                            "Faktoren zusätzlich eine wichtige Rolle spielen."));
    lblKIPEingabe5->setText(tr("Lorem ipsum-Generator"));
    lblHinweis3->setText(tr("Erstellen Sie jetzt ganz unkompliziert professionelle Blindtexte oder "
                            "Platzhaltertexte für Ihr Layout- und Designprojekt."));
    lblKIPEingabe6->setText(tr("Passwortgenerator"));
    lblHinweis4->setText(tr("Erstellen Sie sichere Passwörter mit individuell wählbaren Zeichenarten oder "
                            "generieren Sie gut merkbare, dennoch starke Passwörter für Ihren täglichen Einsatz."));
    lblKIPEingabe7->setText(tr("Hochzeitstage"));
    lblHinweis5->setText(tr("Entdecken Sie die verschiedenen Hochzeitstage mit ihren Bedeutungen, passenden "
                            "Geschenkideen und interessanten Informationen zu den einzelnen Jubiläen."));
    Label15->setText(tr("Hochzeitstage:"));
    // Six captions for seven tools: the secret-text page is left out, because its Label10 has a
    // wording of its own.
    for (QLabel* name : {Label7, Label8, Label11, Label12, Label13, Label14})
        name->setText(tr("Ihr Name:"));
    for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
        // The two check boxes read alike on the seven pages, so they get their captions through
        // page() and not by name.
        const ToolPage tool = page(WebToolLinks::Tool(n));
        tool.personal->setText(tr("Ich möchte das Tool personalisieren."));
        tool.consent->setText(tr("Ich habe alles verstanden, bitte Freigabe erzeugen."));
    }
    // The hints are texts too and have to follow the language; CreateControls calls the same
    // routine for the first time.
    showIconHints();
}

// Until the message first changes the counter shows the bare count; from then on the
// limit as well.
void frmFertigeTools::showCharacterCount()
{
    // toUcs4 counts Unicode code points, where QString::size() would count UTF-16 units: an "a"
    // followed by the emoji U+1F600 has size 3 but counts as 2. A letter with a separate combining
    // accent still counts as two, and a line break counts as one.
    const int count = int(txtPlaintext->toPlainText().toUcs4().size());
    // m_countShown only chooses the wording; the limit is mere text here and is not enforced by
    // this method. The German "1.000" means one thousand.
    lblZeichen->setText(m_countShown ? tr("Zeichen: %1  (max. 1.000 Zeichen erlaubt)").arg(count)
                                     : tr("Zeichen: %1").arg(count));
}

// The values are matched by position: consent box, switch for the personal form, name field, test
// icon. The first two are both check boxes, so swapping them would still compile and would connect
// the wrong one to the consent handler. A new tool needs a case here before LastTool is raised,
// because the loops use the pointers unchecked.
frmFertigeTools::ToolPage frmFertigeTools::page(WebToolLinks::Tool tool) const
{
    using namespace WebToolLinks;
    switch (tool) {
    case ColourPalette:
        return {chkFreigabeFarben, chkFSmod, txtFSname, pbFStest};
    // chkQRmod and pbQRtest belong to this page, although the other two names say Wendlox.
    case SnakeGame:
        return {chkFreigabeWendlox, chkQRmod, txtWendlox_Name, pbQRtest};
    case SecretText:
        return {chkFreigabeGeheimtext, chkGTmod, txtMurnelo_Name, pbGTtest};
    case Bmi:
        return {chkFreigabeBMI, chkBMImod, txtBMI_Name, pbBMItest};
    case LoremIpsum:
        return {chkFreigabeLorem, chkLImod, txtLorem_Name, pbLItest};
    case PasswordGenerator:
        return {chkFreigabePW, chkPWmod, txtPW_Name, pbPWtest};
    case WeddingAnniversaries:
        return {chkFreigabeHochzeitstag, chkHTmod, txtHochzeitstag_Name, pbHTtest};
    }
    // Only a number outside the enum gets here, and the result holds no controls. The loops stay
    // between FirstTool and LastTool and do not meet it.
    return {};
}

void frmFertigeTools::canHeader_Paint(QPainter* g)
{
    // Takes the canvas's size at the moment of painting, so the header follows the canvas if its
    // width changes.
    paintHeader(*g, canHeader->size());
}
