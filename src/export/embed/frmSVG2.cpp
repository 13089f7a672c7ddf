#include "export/embed/frmSVG2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "mainwindow/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"
#include "widgets/PictureButton.h"

using namespace ControlTable;

frmSVG2::frmSVG2(const EmbedExportInput& input, QWidget* parent)
    : EmbedDialog(input, "frmSVG2", tr("Export als SVG"), QSize(667, 433), parent)
{
    createControls();
    Event_Opening();
}

frmSVG2* frmSVG2::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    auto* window = new frmSVG2(input, parent);
    showModalWindow(window);
    return window;
}

void frmSVG2::createControls()
{
    using EmbedControls::make;
    const EmbedControls::RasterPanel panel = EmbedControls::rasterPanel(
        this, {359, L | T | R | B, 57, L | T | B, L | T | B, 149,
               tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
                  "enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der "
                  "verwendeten Datei abhängt.\n\nDieser Export übernimmt eine gerasterte Bilddatei und konvertiert sie in "
                  "das SVG-Format.")});
    GroupBox1 = panel.preview;
    Canvas1 = panel.canvas;
    GroupBox2 = panel.settings;
    PopupMenu1 = panel.quality;
    Label5 = panel.qualityLabel;
    Label1 = panel.count;
    lblBeschreibung = panel.notice;
    Button2 = make<PictureButton>(GroupBox2, "Button2", {40, 272, 228, 87}, L | T);
    Button2->setText(EmbedControls::literalCaption(tr("SVG erzeugen & exportieren")));
    Button2->setIconImage(Assets::picture(u"FileTypeSVG3x").image());
    Button1 = make<CustomButton>(this, "Button1", {527, 391, 120, 22}, T | R | B);
    Button1->setText(tr("Schließen"));
    txtCodeSVG = make<QPlainTextEdit>(this, "txtCodeSVG", {306, 391, 181, 33}, L | T);
    txtCodeSVG->hide();

    useQuality(PopupMenu1, Label1);
    PopupMenu1->setFocus();
    connect(Button2, &QAbstractButton::clicked, this, [this] { guarded([this] { Button2_Pressed(); }); });
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
}

void frmSVG2::Event_Opening()
{
    openWith(Canvas1);
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_snapshot.width()));
}

void frmSVG2::Button2_Pressed()
{
    takeSnapshot();
    showPreview(Canvas1);
    if (!snapshotReady())
        return;
    const QString text = base64();
    showCount(int(text.size()));
    showText(txtCodeSVG, EmbedText::svgDocument(m_snapshot.width(), m_snapshot.height(), website(), text));

    const QString path = Platform::instance().saveFileName(this, QString(), QStringLiteral("Mein QR Code"),
                                                           EmbedControls::filter(FileTypes::ImageSvgXml()));
    if (path.isEmpty())
        return;
    saveText(path, txtCodeSVG->toPlainText());
}
