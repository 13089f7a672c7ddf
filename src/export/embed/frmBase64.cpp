/*
 * Lets the user turn the code picture into Base64 text and HTML code, copy either one, or save the
 * HTML. CreateControls builds the window and connects it, then Event_Opening takes the first
 * snapshot. Button2_Pressed does the real work: it takes a new snapshot, fills both text areas
 * from it and the current settings, and enables the copy and save buttons. Those buttons only read
 * what the areas hold, so later changes to the settings have no effect until Button2 is pressed
 * again. m_htmlLeftOut carries the names of shortened texts from there to the save.
 */
#include "export/embed/frmBase64.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "forms/AccessibleControls.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;

namespace {

const QString HelpPage = QStringLiteral("https://help.veltrano.example/VLNR/export-base64");

// Both colours are set together: with a dark palette, light text on the white background could not
// be read.
void whiteText(QWidget* w)
{
    setBackgroundColor(w, Qt::white);
    setTextColor(w, Qt::black);
}

// For areas that are not created through EmbedControls::make and therefore still need their object
// name, place and anchors.
void textArea(QPlainTextEdit* area, const char* name, const QRect& rect)
{
    area->setObjectName(QString::fromUtf8(name));
    place(area, rect);
    anchor(area, L | T | R | B);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the area.
    area->setTabChangesFocus(true);
    // Long lines (the Base64 text is one) wrap; only the vertical bar scrolls.
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    whiteText(area);
}

} // namespace

frmBase64::frmBase64(const EmbedExportInput& input, QWidget* parent)
    : EmbedDialog(input, "frmBase64", tr("Export als Base64"), QSize(960, 534), parent)
{
    // The controls must exist first: Event_Opening needs Canvas1 and TextField1, and the text it
    // sets there reaches lblWarning through the connected handler.
    CreateControls();
    Event_Opening();
}

frmBase64* frmBase64::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    return openModalWindow<frmBase64>(input, parent);
}

void frmBase64::CreateControls()
{
    using EmbedControls::label;
    GroupBox1 = EmbedControls::make<QGroupBox>(this, "GroupBox1", {496, 20, 444, 457}, T | R);
    setTabIndex(GroupBox1, 1);
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen):"));
    Canvas1 = EmbedControls::make<Canvas>(GroupBox1, "Canvas1", {516, 57, 400, 400}, L | T);
    setTabIndex(Canvas1, 0);
    GroupBox2 = EmbedControls::make<QGroupBox>(this, "GroupBox2", {20, 20, 464, 457}, L | T | R | B);
    setTabIndex(GroupBox2, 3);
    GroupBox2->setTitle(tr("Einstellungen und Export"));
    Label3 = label(GroupBox2, "Label3", {63, 115, 49, 20}, L | T, tr("Pixel:"));
    setTabIndex(Label3, 3);
    TextField1 = EmbedControls::make<QLineEdit>(GroupBox2, "TextField1", {115, 115, 49, 22}, L | T);
    setTabIndex(TextField1, 4);
    // The size goes into the page's style as pixels: whole numbers only.
    TextField1->setValidator(new QIntValidator(1, 32000, TextField1));
    // Set before textChanged is connected at the end of this method. The handler would otherwise
    // run now and use lblWarning, which is created further down. Event_Opening replaces the number
    // with the snapshot's width.
    TextField1->setText(QStringLiteral("640"));
    TextField1->setEnabled(false);
    whiteText(TextField1);
    PopupMenu1 = EmbedControls::make<QComboBox>(GroupBox2, "PopupMenu1", {354, 56, 110, 20}, T | R);
    setTabIndex(PopupMenu1, 7);
    Label5 = label(GroupBox2, "Label5", {277, 56, 65, 20}, T | R, tr("Qualität:"));
    setTabIndex(Label5, 8);
    TabPanel1 = EmbedControls::make<TabPanel>(GroupBox2, "TabPanel1", {40, 261, 424, 196}, L | T | R | B);
    setTabIndex(TabPanel1, 9);
    // The pages are there only after setTabs. The code below relies on their order: 0 for Base64,
    // 1 for the HTML code, 2 for the description.
    TabPanel1->setTabs({tr("Base64"), tr("HTML-Code"), tr("Beschreibung")});
    for (int i = 0; i < TabPanel1->count(); ++i)
        adoptPage(TabPanel1, TabPanel1->page(i));
    TextArea1 = new QPlainTextEdit(TabPanel1->page(0));
    textArea(TextArea1, "TextArea1", {58, 299, 347, 138});
    setTabIndex(TextArea1, 0);
    AccessibleControls::nameWith(TextArea1, "frmBase64", QT_TRANSLATE_NOOP("frmBase64", "Base64"));
    // Keeps the object name TextArea2, although the member is called m_html.
    m_html = createHtmlTextArea(TabPanel1->page(1));
    textArea(m_html, "TextArea2", {58, 299, 347, 138});
    setTabIndex(m_html, 0);
    m_description = createHtmlTextArea(TabPanel1->page(2));
    textArea(m_description, "HTMLbeschreibung", {60, 299, 384, 138});
    setTabIndex(m_description, 0);
    btnKopierenBase64 = EmbedControls::make<PictureButton>(TabPanel1->page(0), "btnKopierenBase64", {417, 299, 36, 138},
                                                           T | R | B);
    btnKopierenHTML = EmbedControls::make<PictureButton>(TabPanel1->page(1), "btnKopierenHTML", {417, 299, 36, 138},
                                                         T | R | B);
    setTabIndex(btnKopierenBase64, 1);
    setTabIndex(btnKopierenHTML, 1);
    btnKopierenBase64->setToolTip(tr("Base64-String kopieren"));
    btnKopierenHTML->setToolTip(tr("HTML-Code kopieren"));
    for (PictureButton* copy : {btnKopierenBase64, btnKopierenHTML}) {
        copy->setIconImage(Assets::picture(u"Copy").image());
        // There is nothing to copy yet; Button2_Pressed enables both buttons once the areas are
        // filled.
        copy->setEnabled(false);
    }
    Label1 = label(GroupBox2, "Label1", {277, 79, 187, 20}, T | R, tr("Zeichen im String: 0"));
    setTabIndex(Label1, 10);
    ControlTable::setFont(Label1, 8, Plain);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblWarning = label(GroupBox2, "lblWarning", {174, 115, 290, 20}, L | T,
                       tr("Gewählte Größe ist höher als Originalgröße (Qualitätsverlust)."));
    setTabIndex(lblWarning, 11);
    ControlTable::setFont(lblWarning, 9, Plain);
    setTextColor(lblWarning, QColor(255, 38, 0));
    lblWarning->hide();
    CheckBox1 = EmbedControls::make<CustomCheckBox>(GroupBox2, "CheckBox1", {40, 56, 214, 20}, L | T);
    setTabIndex(CheckBox1, 12);
    CheckBox1->setText(tr("mit HTML-Seiten Tags"));
    CheckBox2 = EmbedControls::make<CustomCheckBox>(GroupBox2, "CheckBox2", {40, 90, 136, 24}, L | T);
    setTabIndex(CheckBox2, 13);
    CheckBox2->setText(tr("eigene Größe"));
    CheckBox2->setEnabled(false);
    CheckBox3 = EmbedControls::make<CustomCheckBox>(GroupBox2, "CheckBox3", {40, 147, 214, 24}, L | T);
    setTabIndex(CheckBox3, 14);
    CheckBox3->setText(tr("Base64 Display Block"));
    CheckBox3->setEnabled(false);
    Button2 = EmbedControls::make<PictureButton>(GroupBox2, "Button2", {40, 207, 178, 42}, L | T);
    setTabIndex(Button2, 15);
    Button2->setText(tr("Base64 erzeugen"));
    Button2->setIconImage(Assets::picture(u"FileCode2x").image());
    BevelButton1 = EmbedControls::make<PictureButton>(GroupBox2, "BevelButton1", {286, 207, 178, 42}, T | R);
    setTabIndex(BevelButton1, 16);
    BevelButton1->setText(tr("HTML speichern"));
    BevelButton1->setIconImage(Assets::picture(u"FileTypeHtml2x").image());
    // Waits for Button2_Pressed too, since saving takes its text from m_html.
    BevelButton1->setEnabled(false);
    Button1 = EmbedControls::make<CustomButton>(this, "Button1", {820, 492, 120, 22}, L | T);
    setTabIndex(Button1, 4);
    Button1->setText(tr("Schließen"));
    NotificationProvider1 = new ToastControl(this);
    NotificationProvider1->setObjectName(QStringLiteral("NotificationProvider1"));
    btnHilfeExportB64 = EmbedControls::make<CustomButton>(this, "btnHilfeExportB64", {20, 492, 271, 22}, L | T);
    setTabIndex(btnHilfeExportB64, 5);
    btnHilfeExportB64->setText(tr("Hilfe zum Base64-Export..."));

    // Needs the popup and the count label, so it comes after both have been created.
    useQuality(PopupMenu1, Label1);
    // Connects a signal to a handler without parameters; whatever the signal carries is dropped,
    // and the handlers read the state from the controls. The handler is captured by value because
    // the connection outlives this method.
    const auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(TextField1, &QLineEdit::textChanged, &frmBase64::TextField1_TextChanged);
    on(CheckBox1, &CustomCheckBox::ValueChanged, &frmBase64::CheckBox1_ValueChanged);
    for (CustomCheckBox* box : {CheckBox2, CheckBox3})
        connect(box, &CustomCheckBox::ValueChanged, this,
                [this, box] { guarded([this, box] { CheckBox2_ValueChanged(box); }); });
    on(btnKopierenBase64, &QAbstractButton::clicked, &frmBase64::btnKopierenBase64_Pressed);
    on(btnKopierenHTML, &QAbstractButton::clicked, &frmBase64::btnKopierenHTML_Pressed);
    on(Button2, &QAbstractButton::clicked, &frmBase64::Button2_Pressed);
    on(BevelButton1, &QAbstractButton::clicked, &frmBase64::BevelButton1_Pressed);
    on(btnHilfeExportB64, &QAbstractButton::clicked, &frmBase64::btnHilfeExportB64_Pressed);
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
}

void frmBase64::Event_Opening()
{
    // openWith comes first, as the next line reads the width of the snapshot. Setting the text
    // runs showSizeWarning, which finds the size equal to the width and keeps the warning hidden.
    openWith(Canvas1);
    TextField1->setText(QString::number(m_snapshot.width()));
}

void frmBase64::TextField1_TextChanged()
{
    showSizeWarning();
}

// A new snapshot can be wider or narrower than the last one, so the typed size has to be compared
// again even though the field did not change.
void frmBase64::snapshotTaken()
{
    showSizeWarning();
}

void frmBase64::showSizeWarning()
{
    bool ok = false;
    const int size = TextField1->text().toInt(&ok);
    // With a snapshot 300 pixels wide, 640 shows the warning and 300 does not. An empty field
    // fails the conversion and hides it.
    lblWarning->setVisible(ok && size > m_snapshot.width());
}

void frmBase64::CheckBox1_ValueChanged()
{
    // Size and block display exist only on a whole page. The boxes keep their ticks while
    // disabled, which does no harm because EmbedText::html ignores both options without page tags.
    const bool page = CheckBox1->isChecked();
    CheckBox2->setEnabled(page);
    CheckBox3->setEnabled(page);
}

void frmBase64::CheckBox2_ValueChanged(CustomCheckBox* sender)
{
    if (sender->isChecked()) {
        TextField1->setEnabled(true);
        TextField1->setFocus();
        TextField1->setCursorPosition(int(TextField1->text().size()));
    } else {
        TextField1->setEnabled(false);
    }
}

void frmBase64::btnKopierenBase64_Pressed()
{
    // The Base64 text is a single line, so unlike the HTML code it needs no conversion of line
    // ends.
    copied(NotificationProvider1, TextArea1->toPlainText(), tr("Zwischenablage"),
           tr("Base64-String befindet sich in der Zwischenablage."));
}

void frmBase64::btnKopierenHTML_Pressed()
{
    // toPlainText returns line ends as LF, whatever was put in; withCrLf restores the CR LF that
    // EmbedText::html wrote.
    copied(NotificationProvider1, EmbedText::withCrLf(m_html->toPlainText()), tr("Zwischenablage"),
           tr("HTML-Code befindet sich in der Zwischenablage."));
}

// Everything is made from one new snapshot, so the Base64 text, the count and the HTML code belong
// to the same picture. If no usable snapshot is ready, the earlier texts stay as they are.
void frmBase64::Button2_Pressed()
{
    takeSnapshot();
    if (!snapshotReady())
        return;
    const QString text = base64();
    TextArea1->setPlainText(text);
    showCount(int(text.size()));

    EmbedText::HtmlInput in;
    in.base64 = text;
    in.pageTags = CheckBox1->isChecked();
    in.ownSize = CheckBox2->isChecked();
    in.displayBlock = CheckBox3->isChecked();
    // The typed size is the width; the height follows the picture's proportions. A field
    // that holds no whole number (emptied by the user) keeps the picture's own size.
    bool ok = false;
    // The validator does not make this check needless: it lets the field be emptied while typing.
    // An empty field leaves ok false, and the snapshot's width is used.
    int width = TextField1->text().toInt(&ok);
    if (!ok || width <= 0)
        width = m_snapshot.width();
    // A snapshot of 300 by 300 with 640 typed gives 640 by 640. The size is worked out in any
    // case, but html uses it only when ownSize is set.
    in.sizePixels = EmbedText::sizeForWidth(m_snapshot.size(), width);
    in.description = m_description->toPlainText();
    in.created = Platform::instance().now();
    in.facts = facts();
    showText(m_html, EmbedText::html(in));
    // Worked out from the same input as the HTML code and kept, because the settings may change
    // before the user saves and the note must fit the page that is saved.
    m_htmlLeftOut = EmbedText::htmlLeftOut(in);

    // From here on the areas hold text, so it can be copied and saved; nothing here disables these
    // buttons again.
    BevelButton1->setEnabled(true);
    btnKopierenBase64->setEnabled(true);
    btnKopierenHTML->setEnabled(true);
}

void frmBase64::BevelButton1_Pressed()
{
    // Saves what the HTML area holds and builds no new page, so the file matches what the user
    // sees.
    const QString path = Platform::instance().saveFileName(this, tr("Speichern unter"), QStringLiteral("Meine Website"),
                                                           EmbedControls::filter(FileTypes::TextHtml()),
                                                           QStringLiteral("html"));
    // An empty path means that no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    // The save stands first in the condition, so it runs in any case, and the note appears only
    // when it succeeded and some text lost a character.
    if (saveText(path, m_html->toPlainText()) && !m_htmlLeftOut.isEmpty())
        Platform::instance().messageBox(this, QString(), EmbedText::htmlLeftOutNote(m_htmlLeftOut),
                                        Platform::Icon::Information);
}

void frmBase64::btnHilfeExportB64_Pressed()
{
    // The link is limited to web schemes, and this window is passed along as the last argument.
    Platform::openLink(QUrl(helpAddress(HelpPage)), Platform::LinkSchemes::Web, this);
}
