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
#include "widgets/PictureButton.h"

using namespace ControlTable;

frmSVG2::frmSVG2(const EmbedExportInput& input, QWidget* parent)
    : EmbedDialog(input, "frmSVG2", tr("Export als SVG"), QSize(667, 433), parent)
{
    createControls();
    Event_Opening();
}

void frmSVG2::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    frmSVG2 window(input, parent);
    window.exec();
}

void frmSVG2::createControls()
{
    using EmbedControls::label;
    GroupBox1 = new QGroupBox(tr("Vorschau (Qualität kann abweichen):"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    place(GroupBox1, {306, 20, 341, 359});
    anchor(GroupBox1, L | T | R | B);
    Canvas1 = new Canvas(GroupBox1);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    place(Canvas1, {326, 57, 301, 302});
    anchor(Canvas1, L | T | B);
    GroupBox2 = new QGroupBox(tr("Einstellungen und Export"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    place(GroupBox2, {20, 20, 268, 359});
    anchor(GroupBox2, L | T | B);
    PopupMenu1 = new QComboBox(GroupBox2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    place(PopupMenu1, {109, 56, 159, 20});
    anchor(PopupMenu1, T | R);
    Label5 = label(GroupBox2, "Label5", {32, 56, 65, 20}, T | R, tr("Qualität:"));
    Label1 = label(GroupBox2, "Label1", {32, 79, 236, 20}, T | R, tr("Zeichen im String: 0"));
    ControlTable::setFont(Label1, 8, Plain);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Button2 = new PictureButton(GroupBox2);
    Button2->setObjectName(QStringLiteral("Button2"));
    place(Button2, {40, 272, 228, 87});
    anchor(Button2, L | T);
    Button2->setText(tr("SVG erzeugen & exportieren"));
    Button2->setIconImage(Assets::picture(u"FileTypeSVG3x").image());
    lblBeschreibung = label(GroupBox2, "lblBeschreibung", {32, 111, 236, 149}, L | T,
                            tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, "
                               "das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports "
                               "stets von der Qualität der verwendeten Datei abhängt.\n\nDieser Export übernimmt eine "
                               "gerasterte Bilddatei und konvertiert sie in das SVG-Format."));
    lblBeschreibung->setWordWrap(true);
    lblBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlTable::setFont(lblBeschreibung, 11, Italic);
    setTextColor(lblBeschreibung, QColor(128, 128, 128));
    Button1 = new CustomButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    place(Button1, {527, 391, 120, 22});
    anchor(Button1, T | R | B);
    Button1->setText(tr("Schließen"));
    txtCodeSVG = new QPlainTextEdit(this);
    txtCodeSVG->setObjectName(QStringLiteral("txtCodeSVG"));
    place(txtCodeSVG, {306, 391, 181, 33});
    anchor(txtCodeSVG, L | T);
    txtCodeSVG->hide();

    fillQualities(PopupMenu1);
    PopupMenu1->setFocus();
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { PopupMenu1_SelectionChanged(); }); });
    connect(Button2, &QAbstractButton::clicked, this, [this] { guarded([this] { Button2_Pressed(); }); });
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
}

QString frmSVG2::base64() const
{
    return EmbedText::P2Base64(&m_snapshot, PopupMenu1->currentText());
}

void frmSVG2::Event_Opening()
{
    takeSnapshot();
    showPreview(Canvas1);
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_snapshot.width()));
    showCount(Label1, int(base64().size()));
}

void frmSVG2::PopupMenu1_SelectionChanged()
{
    takeSnapshot();
    showCount(Label1, int(base64().size()));
}

void frmSVG2::Button2_Pressed()
{
    takeSnapshot();
    showPreview(Canvas1);
    if (!snapshotReady())
        return;
    const QString text = base64();
    showCount(Label1, int(text.size()));
    showText(txtCodeSVG, EmbedText::svgDocument(m_snapshot.width(), m_snapshot.height(), website(), text));

    const QString path = Platform::instance().saveFileName(this, QString(), QStringLiteral("Mein QR Code"),
                                                           EmbedControls::filter(FileTypes::ImageSvgXml()));
    if (path.isEmpty())
        return;
    saveText(path, txtCodeSVG->toPlainText());
}
