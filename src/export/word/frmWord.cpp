/*
 * Shows the export window, keeps its size labels current and writes the document. The constructor
 * builds the controls, then Event_Opening() takes the first capture and fills in the texts. A
 * change of format, margins or the picture-only box leads to showPictureSize(), which passes
 * content() to WordDocument to measure the code. Button2_Pressed() takes a new capture, refreshes
 * the labels and sends content() through WordDocument::build() to DocxWriter::save(). m_capture
 * links these steps, and content() reads label texts back, so the labels must be refreshed before
 * a document is built.
 */
#include "export/word/frmWord.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "app/App.h"
#include "export/UnmadePicture.h"
#include "export/embed/EmbedDialog.h"
#include "export/word/WordDocumentContent.h"
#include "export/word/frmWordSettings.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"
#include "widgets/Pressable.h"

namespace {

// "#.##": at most two decimals, no trailing zeros.
// Up to two decimals, with the decimal sign of the user's number format ("14,32").
QString twoDecimals(double value)
{
    // QString::number() writes a point in every locale, so the trimming can look for it and the
    // user's sign goes in last. The loop stops once the point is gone, which protects whole
    // numbers: 10.00 becomes 10, not 1, and 2.50 becomes 2.5.
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

using FixedDialog::field;
using FixedDialog::label;
using FixedDialog::separator;

frmWord::frmWord(const WordExportInput& input, QWidget* parent)
    : QDialog(parent)
    , m_input(input)
{
    FixedDialog::setUp(this, "frmWord", QStringLiteral("Export als Word-Datei"), QSize(797, 452));
    // The controls must exist before Event_Opening() runs, since it writes to them without
    // checking for null.
    CreateControls();
    Event_Opening();
}

frmWord::~frmWord() = default;

frmWord* frmWord::exportCode(QWidget* parent, const WordExportInput& input)
{
    return openModalWindow<frmWord>(input, parent);
}

QString frmWord::versionText()
{
    const App* app = App::instance();
    if (!app)
        return QStringLiteral("Veltrano V");
    return QStringLiteral("Veltrano V") + app->VersionNumbers();
}

void frmWord::CreateControls()
{
    // Rectangles are window coordinates even inside a group box: txtTitel at x 520 lies 120 to the
    // right of GroupBox2, which starts at 400. Most of the texts given here are set again,
    // translated, by Event_Opening().
    const auto left = Qt::AlignLeft;
    const auto right = Qt::AlignRight;
    GroupBox1 = FixedDialog::make<QGroupBox>(this, "GroupBox1", {20, 20, 341, 356});
    ControlTable::setTabIndex(GroupBox1, 0);
    GroupBox1->setTitle(QStringLiteral("Vorschau (Qualität kann abweichen)"));
    Canvas1 = FixedDialog::make<Canvas>(GroupBox1, "Canvas1", {40, 56, 300, 300});
    ControlTable::setTabIndex(Canvas1, 0);
    GroupBox2 = FixedDialog::make<QGroupBox>(this, "GroupBox2", {400, 20, 377, 356});
    ControlTable::setTabIndex(GroupBox2, 1);
    GroupBox2->setTitle(QStringLiteral("Dokumenteninformationen"));
    Label3 = label(GroupBox2, "Label3", {412, 154, 96, 20}, QStringLiteral("Schlagwörter:"), right);
    ControlTable::setTabIndex(Label3, 0);
    txtKeywords = field(GroupBox2, "txtKeywords", {520, 154, 238, 22}, QStringLiteral("QR, Matrix, Druck"));
    ControlTable::setTabIndex(txtKeywords, 1);
    txtSubtitle = field(GroupBox2, "txtSubtitle", {520, 90, 238, 22},
                        QStringLiteral("Erstellt mit dem Veltrano für %1.").arg(App::SystemName()));
    ControlTable::setTabIndex(txtSubtitle, 2);
    Label2 = label(GroupBox2, "Label2", {412, 90, 96, 20}, QStringLiteral("Betreff:"), right);
    ControlTable::setTabIndex(Label2, 3);
    txtTitel = field(GroupBox2, "txtTitel", {520, 56, 238, 22}, QStringLiteral("Mein QR-Code"));
    ControlTable::setTabIndex(txtTitel, 4);
    Label1 = label(GroupBox2, "Label1", {412, 56, 96, 20}, QStringLiteral("Titel:"), right);
    ControlTable::setTabIndex(Label1, 5);
    Separator1 = separator(GroupBox2, "Separator1", {412, 213, 345, 20});
    ControlTable::setTabIndex(Separator1, 6);
    Label4 = label(GroupBox2, "Label4", {412, 231, 96, 20}, QStringLiteral("Höhe QR (px):"), right);
    ControlTable::setTabIndex(Label4, 7);
    Label5 = label(GroupBox2, "Label5", {412, 263, 96, 20}, QStringLiteral("Breite QR (px):"), right);
    ControlTable::setTabIndex(Label5, 8);
    lblBreite = label(GroupBox2, "lblBreite", {512, 263, 61, 20}, QStringLiteral("Untitled"), left);
    ControlTable::setTabIndex(lblBreite, 9);
    lblHoehe = label(GroupBox2, "lblHoehe", {512, 231, 61, 20}, QStringLiteral("Untitled"), left);
    ControlTable::setTabIndex(lblHoehe, 10);
    for (QLabel* bold : {lblBreite, lblHoehe}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    Separator2 = separator(GroupBox2, "Separator2", {412, 327, 345, 20});
    ControlTable::setTabIndex(Separator2, 11);
    Label6 = label(GroupBox2, "Label6", {412, 309, 345, 20}, QStringLiteral("Höhe und Breite = Seitenformat QR-Code"),
                   Qt::AlignHCenter, QColor(128, 128, 128));
    ControlTable::setTabIndex(Label6, 12);
    Label7 = label(GroupBox2, "Label7", {412, 122, 96, 20}, QStringLiteral("Beschreibung:"), right);
    ControlTable::setTabIndex(Label7, 13);
    txtBeschreibung = field(GroupBox2, "txtBeschreibung", {520, 122, 238, 22},
                            QStringLiteral("Exportierter QR-Code als WORD-Datei."));
    ControlTable::setTabIndex(txtBeschreibung, 14);
    Label8 = label(GroupBox2, "Label8", {412, 186, 96, 20}, QStringLiteral("Autor:"), right);
    ControlTable::setTabIndex(Label8, 16);
    txtAutor = field(GroupBox2, "txtAutor", {520, 186, 238, 22}, QString());
    ControlTable::setTabIndex(txtAutor, 17);
    txtAutor->setPlaceholderText(QStringLiteral("Ihr Name"));
    cmbFormat = FixedDialog::make<QComboBox>(GroupBox2, "cmbFormat", {666, 231, 92, 22});
    ControlTable::setTabIndex(cmbFormat, 18);
    cmbFormat->setEditable(true);
    cmbFormat->setCompleter(nullptr);
    // content() passes on the row index alone, so these entries must keep the order of the Papers
    // table in WordDocumentContent.cpp.
    cmbFormat->addItems(
        {QStringLiteral("DIN A4"), QStringLiteral("DIN A5"), QStringLiteral("DIN A3"), QStringLiteral("US Letter")});
    cmbFormat->setCurrentIndex(0);
    Label9 = label(GroupBox2, "Label9", {594, 231, 59, 20}, QStringLiteral("Format:"), right);
    ControlTable::setTabIndex(Label9, 19);
    // The label shows one ampersand; a QLabel in plain text needs no doubling.
    lblSeitenränder = label(GroupBox2, "lblSeitenränder", {611, 263, 147, 20},
                            QStringLiteral("Seitenränder & Sprache..."), right, QColor(4, 51, 255));
    ControlTable::setTabIndex(lblSeitenränder, 20);
    lblSeitenränder->installEventFilter(this);
    // A click on it opens the page settings; Tab reaches it, and Space, Return or a screen
    // reader's press open them too.
    Pressable::make(lblSeitenränder);
    Button2 = FixedDialog::make<CustomButton>(this, "Button2", {610, 410, 167, 22});
    ControlTable::setTabIndex(Button2, 2);
    Button2->setText(QStringLiteral("Word exportieren..."));
    Button1 = FixedDialog::make<CustomButton>(this, "Button1", {20, 410, 139, 22});
    ControlTable::setTabIndex(Button1, 3);
    Button1->setText(QStringLiteral("Schließen"));
    chkKeineAngaben = FixedDialog::make<CustomCheckBox>(this, "chkKeineAngaben", {400, 376, 377, 22});
    ControlTable::setTabIndex(chkKeineAngaben, 4);
    chkKeineAngaben->setText(QStringLiteral("Ohne Dokumenteninformationen speichern"));
    chkAnzeigen = FixedDialog::make<CustomCheckBox>(this, "chkAnzeigen", {20, 376, 341, 22});
    ControlTable::setTabIndex(chkAnzeigen, 5);
    chkAnzeigen->setText(QStringLiteral("Datei nach Export anzeigen"));

    for (QLabel* small : {Label6, lblSeitenränder}) {
        QFont font = small->font();
        font.setPointSize(10);
        small->setFont(font);
    }

    connect(Button2, &QAbstractButton::clicked, this, &frmWord::Button2_Pressed);
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
    FixedDialog::answerKeys(this, Button2);
    connect(chkKeineAngaben, &CustomCheckBox::ValueChanged, this, &frmWord::chkKeineAngaben_ValueChanged);
    // Connected only after the rows are filled and row 0 is chosen: those steps change the index,
    // and showPictureSize() needs controls created later than the combo box, such as
    // chkKeineAngaben.
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, &frmWord::showPictureSize);
}

// The capture comes first because the canvas and the size labels are made from it. Without a
// capturePreview function it is a null image, counted as 0 x 0 pixels, and the export button then
// refuses to write.
void frmWord::Event_Opening()
{
    // Capture: what the main window's preview shows, at its own size.
    m_capture = m_input.capturePreview ? m_input.capturePreview() : QImage();

    // Preview: the capture as large as the canvas allows, its proportions kept.
    Canvas1->setBackdrop(EmbedDialog::fitted(m_capture, Canvas1->size()));

    // The texts of the language, in the order the window sets them.
    setWindowTitle(tr("Export als Word-Datei"));
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen)"));
    GroupBox2->setTitle(tr("Dokumenteninformationen"));
    Button1->setText(tr("Schließen"));
    Button2->setText(tr("Word exportieren..."));
    chkKeineAngaben->setText(tr("Ohne Dokumenteninformationen speichern"));
    chkAnzeigen->setText(tr("Datei nach Export anzeigen"));
    Label1->setText(tr("Titel:"));
    Label2->setText(tr("Betreff:"));
    Label7->setText(tr("Beschreibung:"));
    Label3->setText(tr("Schlagwörter:"));
    Label8->setText(tr("Autor:"));
    Label4->setText(tr("Höhe QR (px):"));
    Label5->setText(tr("Breite QR (px):"));
    lblSeitenränder->setText(tr("Seitenränder & Sprache..."));
    // These are starting values for the user's text, and they end up in the document unless
    // changed; the author starts empty and shows its placeholder.
    txtTitel->setText(tr("Mein QR-Code"));
    txtSubtitle->setText(tr("Erstellt mit dem Veltrano für %1.").arg(App::SystemName()));
    txtKeywords->setText(tr("QR, Matrix, Druck"));
    txtBeschreibung->setText(tr("Exportierter QR-Code als WORD-Datei."));
    txtAutor->clear();
    showPictureSize();
}

void frmWord::showPictureSize()
{
    // What the document will hold: the code's pixels, and the size the writer gives it on
    // the page chosen, within its margins (a picture-only document keeps a new document's
    // page).
    lblBreite->setText(QString::number(m_capture.width()));
    lblHoehe->setText(QString::number(m_capture.height()));
    // content() also copies the old text of Label6 into pageSizeLine. That does not affect the
    // result, because the measurement depends on pixels, paper, margins and the font sizes of
    // heading and footer, not on body text.
    const QSizeF cm = WordDocument::pictureCentimetres(content());
    Label6->setText(tr("Seitenmaße: ") + twoDecimals(cm.width()) + QStringLiteral(" cm x ") + twoDecimals(cm.height())
                    + QStringLiteral(" cm"));
}

void frmWord::setPageMargins(double top, double bottom, double left, double right)
{
    // Stored as given; DocxWriter::twipsFromCm() later turns zero, negative or non-finite values
    // into 0 and caps large ones, so 60 cm (34015 twips) becomes 31680.
    Oben = top;
    Unten = bottom;
    Links = left;
    Rechts = right;
    showPictureSize();
}

bool frmWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblSeitenränder) {
        switch (event->type()) {
        case QEvent::Enter:
            setCursor(Qt::PointingHandCursor);
            break;
        case QEvent::Leave:
            unsetCursor();
            break;
        // A filter gets mouse events even for a disabled widget, so the check is needed: with the
        // picture-only box ticked, GroupBox2 is disabled and this label with it. The press itself
        // opens the dialog, without waiting for the release, and any mouse button counts.
        case QEvent::MouseButtonPress:
            if (lblSeitenränder->isEnabled())
                lblSeitenränder_MouseDown();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmWord::lblSeitenränder_MouseDown()
{
    // Allocated on the heap because showModalWindow() returns while the dialog is still open. The
    // fields are filled before it is shown, from the margins this window holds now.
    auto* dialog = new frmWordSettings(*this);
    dialog->txtOben->setText(QString::number(Oben));
    dialog->txtUnten->setText(QString::number(Unten));
    dialog->txtLinks->setText(QString::number(Links));
    dialog->txtRechts->setText(QString::number(Rechts));
    showModalWindow(dialog);
}

void frmWord::chkKeineAngaben_ValueChanged()
{
    // The fields keep their text while disabled, and content() still copies it;
    // WordDocument::layout() leaves it out because of pictureOnly.
    GroupBox2->setEnabled(!chkKeineAngaben->isChecked());
    // The page changes with the box as well. A 600 pixel square code on A5 with 2.5 cm side
    // margins is held to 5557 twips, 9.8 cm; picture-only, on A4, it keeps its full 15.88 cm.
    showPictureSize();
}

WordDocumentContent frmWord::content() const
{
    // pageSizeLine, widthText and heightText are read from labels, so showPictureSize() must have
    // run since the last change of m_capture.
    WordDocumentContent content;
    content.pictureOnly = chkKeineAngaben->isChecked();
    content.author = txtAutor->text();
    content.title = txtTitel->text();
    content.subject = txtSubtitle->text();
    content.description = txtBeschreibung->text();
    content.keywords = txtKeywords->text();
    content.pageSizeLine = Label6->text();
    content.widthText = lblBreite->text();
    content.heightText = lblHoehe->text();
    content.format = cmbFormat->currentIndex();
    content.top = Oben;
    content.bottom = Unten;
    content.left = Links;
    content.right = Rechts;
    content.proofingLanguage = Korrektursprache;
    content.versionText = versionText();
    content.website = m_input.website.isEmpty() ? App::WebAddress(QStringLiteral("Website")) : m_input.website;
    content.picture = m_capture;
    return content;
}

void frmWord::Button2_Pressed()
{
    Platform& platform = Platform::instance();
    // The code as it is now, and its size as the document will show it.
    m_capture = m_input.capturePreview ? m_input.capturePreview() : QImage();
    // Refreshes the labels that content() reads below, so the document's text states the size of
    // this capture, not of the one taken at opening.
    showPictureSize();
    if (m_capture.isNull()) {
        // No document without its code: nothing is asked and nothing written.
        platform.messageBox(this, QString(), UnmadePicture::message(), Platform::Icon::Critical);
        return;
    }
    const QString path = platform.saveFileName(this, tr("Speichern unter"), QStringLiteral("Mein QR Code.docx"),
                                               QStringLiteral("Word Document (*.docx)"), QStringLiteral("docx"));
    // An empty path ends the export with no message and leaves the window open.
    if (path.isEmpty())
        return;

    QString error;
    // Taken once and used for both the document and the note, so leftOut() checks the very texts
    // that were saved.
    const WordDocumentContent exported = content();
    if (DocxWriter::save(WordDocument::build(exported), path, &error)) {
        // Asked only after a successful save, since the note begins by telling the user that the
        // document was saved.
        if (const QString note = WordDocument::leftOut(exported); !note.isEmpty())
            platform.messageBox(this, QString(), note, Platform::Icon::Information);
        if (chkAnzeigen->isChecked())
            Platform::revealFileOrTell(path, this);
        return;
    }
    // Holds the reason from DocxWriter::save(): the package could not be made, or FileSaver
    // reported a problem. The window stays open, so the user can try again.
    platform.messageBox(this, QString(), error, Platform::Icon::Critical);
}
