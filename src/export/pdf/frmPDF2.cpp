/*
 * Exports the code as a page of its own size, one point per pixel. Opening the window fills the
 * preview and the size labels from a first snapshot. An export then runs Vorschau(), which takes a
 * fresh snapshot into m_code, sizes a new document from the labels and hands it to build();
 * PDFgen() draws m_code, so that must be set before. Only after this is the user asked for a file
 * and the page saved.
 */
#include "export/pdf/frmPDF2.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

#include "export/UnmadePicture.h"
#include "export/embed/EmbedDialog.h"
#include "export/pdf/PdfGraphics.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"

using FixedDialog::field;
using FixedDialog::label;
using FixedDialog::make;
using FixedDialog::separator;

frmPDF2::frmPDF2(const PdfExportInput& input, QWidget* parent)
    : PdfExportDialog(input, parent)
{
    FixedDialog::setUp(this, "frmPDF2", tr("PDF-Export (nur QR-Code)"), QSize(797, 439));
    CreateControls();
    Event_Opening();
}

frmPDF2* frmPDF2::exportCode(QWidget* parent, const PdfExportInput& input)
{
    return openModalWindow<frmPDF2>(input, parent);
}

// Converts at 72 points to the inch and 2.54 cm to the inch: 300 gives "10.58", 720 gives "25.4"
// and 10 gives ".35", before the user's decimal separator is put in.
QString frmPDF2::centimetres(double pixels)
{
    const double cm = pixels / 72.0 * 2.54;
    QString text = QString::number(cm, 'f', 2);
    // Stripping stops once the point is gone, so zeros of the whole number survive: 567 pixels
    // give "20.00", then "20", not "2". Zero ends as "0".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    // This comes last because the steps above look for a plain point.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Rectangles are given in window coordinates even for controls inside a group box: GroupBox2
// starts at x 400 and its Label3 at 412.
void frmPDF2::CreateControls()
{
    const auto right = Qt::AlignRight;
    GroupBox1 = make<QGroupBox>(this, "GroupBox1", {20, 20, 341, 356});
    GroupBox1->setTitle(tr("Vorschau"));
    Canvas1 = make<Canvas>(GroupBox1, "Canvas1", {40, 56, 300, 300});
    GroupBox2 = make<QGroupBox>(this, "GroupBox2", {400, 20, 377, 356});
    GroupBox2->setTitle(tr("Dokumenteninformationen"));
    Label3 = label(GroupBox2, "Label3", {412, 129, 97, 20}, tr("Schlagwörter:"), right);
    txtKeywords = field(GroupBox2, "txtKeywords", {515, 129, 238, 22}, tr("QR, Matrix, Druck"));
    txtSubtitle = field(GroupBox2, "txtSubtitle", {515, 97, 238, 22}, tr("Exportierter QR-Code als PDF."));
    Label2 = label(GroupBox2, "Label2", {412, 97, 97, 20}, tr("Beschreibung:"), right);
    txtTitel = field(GroupBox2, "txtTitel", {515, 63, 238, 22}, tr("Mein QR-Code"));
    Label1 = label(GroupBox2, "Label1", {412, 63, 97, 20}, tr("Titel:"), right);
    Separator1 = separator(GroupBox2, "Separator1", {412, 161, 345, 20});
    Label4 = label(GroupBox2, "Label4", {412, 183, 97, 20}, tr("Höhe QR (px):"), right);
    Label5 = label(GroupBox2, "Label5", {412, 215, 97, 20}, tr("Breite QR (px):"), right);
    lblBreite = label(GroupBox2, "lblBreite", {515, 215, 61, 20}, QString(), Qt::AlignLeft);
    lblHoehe = label(GroupBox2, "lblHoehe", {515, 183, 61, 20}, QString(), Qt::AlignLeft);
    for (QLabel* bold : {lblBreite, lblHoehe})
        ControlTable::setFont(bold, 0, ControlTable::Bold);
    Separator2 = separator(GroupBox2, "Separator2", {412, 272, 345, 20});
    Label6 = label(GroupBox2, "Label6", {412, 254, 345, 20}, QString(), Qt::AlignHCenter, QColor(128, 128, 128));
    ControlTable::setFont(Label6, 10, ControlTable::Plain);
    chkKomprimierung = make<CustomCheckBox>(GroupBox2, "chkKomprimierung", {512, 304, 166, 22});
    chkKomprimierung->setText(tr("PDF komprimieren"));
    chkKomprimierung->setChecked(true);
    CheckBox2 = make<CustomCheckBox>(GroupBox2, "CheckBox2", {512, 336, 188, 22});
    CheckBox2->setText(tr("PDF nach Export öffnen"));
    Button2 = make<CustomButton>(this, "Button2", {610, 399, 167, 22});
    Button2->setText(tr("PDF exportieren..."));
    Button1 = make<CustomButton>(this, "Button1", {20, 399, 139, 22});
    Button1->setText(tr("Schließen"));

    connect(Button2, &QAbstractButton::clicked, this, [this] { ControlTable::guarded([this] { Button2_Pressed(); }); });
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
    FixedDialog::answerKeys(this, Button2);
}

// Uses a snapshot of its own; m_code stays null until Vorschau() runs.
void frmPDF2::Event_Opening()
{
    const QImage snapshot = PdfExport::snapshot(m_input);
    Canvas1->setBackdrop(EmbedDialog::fitted(snapshot, Canvas1->size()));
    showPageSize(snapshot.size());
}

// The two size labels are also the source of the page size: Vorschau() reads them back as
// integers, so they must hold bare digits without a unit or grouping. A null picture shows 0 for
// both sides.
void frmPDF2::showPageSize(const QSize& picture)
{
    lblBreite->setText(QString::number(picture.width()));
    lblHoehe->setText(QString::number(picture.height()));
    Label6->setText(tr("Seitenmaße PDF-Datei: %1 cm x %2 cm")
                        .arg(centimetres(lblBreite->text().toDouble()), centimetres(lblHoehe->text().toDouble())));
}

void frmPDF2::PDFgen(PdfGraphics& g)
{
    g.AntiAliased = true;
    // With the sizes left at their defaults, the whole picture is drawn unscaled from the page's
    // top left corner.
    g.DrawPicture(m_code, 0, 0);
}

void frmPDF2::Vorschau()
{
    // One snapshot for the build: the page is as large as the very picture drawn on it, and
    // the labels say that size.
    m_code = PdfExport::snapshot(m_input);
    // A failed snapshot leaves the labels at their last size. The build still goes on, with a page
    // on which DrawPicture draws nothing.
    if (!m_code.isNull())
        showPageSize(m_code.size());
    auto document = std::make_unique<PdfDocument>();
    // A page of at least one point, whatever the labels hold.
    document->PageHeight = qMax(1, lblHoehe->text().toInt());
    // toInt() gives 0 for text that is no number, which the lower bound also catches. Both sides
    // have to be set before the document is moved into build().
    document->PageWidth = qMax(1, lblBreite->text().toInt());
    build(std::move(document), true);
}

void frmPDF2::Button2_Pressed()
{
    // Rebuilding first makes the null check below and the saved page refer to the same, current
    // snapshot.
    Vorschau();
    // No page without its code: nothing is asked and nothing written.
    if (m_code.isNull()) {
        Platform::instance().messageBox(this, QString(), UnmadePicture::message(), Platform::Icon::Critical);
        return;
    }
    // The page as shown now is saved, from a copy of its own: the dialog's loop delivers
    // whatever comes meanwhile, and a preview built then replaces the window's document.
    const PdfDocument page = *pDocument;
    f = PdfExport::askForFile(this);
    // An empty name means there is no file to write, so nothing is saved. The check box is read
    // after the file dialog has returned, unlike the page, which was copied before it opened.
    if (!f.isEmpty())
        PdfExport::saveTo(this, page, f, CheckBox2->isChecked());
}
