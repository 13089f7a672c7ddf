#include "export/embed/frmMD.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "mainwindow/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;

namespace {
const QString HelpPage = QStringLiteral("https://help.veltrano.example/VLNR/export-markdown");
}

frmMD::frmMD(const EmbedExportInput& input, QWidget* parent)
    : EmbedDialog(input, "frmMD", tr("Export als MarkDown"), QSize(667, 465), parent)
{
    createControls();
    Event_Opening();
}

frmMD* frmMD::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    auto* window = new frmMD(input, parent);
    showModalWindow(window);
    return window;
}

void frmMD::createControls()
{
    using EmbedControls::label;
    using EmbedControls::make;
    const EmbedControls::RasterPanel panel = EmbedControls::rasterPanel(
        this, {391, L | T | R | B, 56, L | T | R, L | T | R | B, 140,
               tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
                  "enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der "
                  "verwendeten Datei abhängt.\n\nDieser Export übernimmt eine gerasterte Bilddatei und konvertiert diese.")});
    GroupBox1 = panel.preview;
    Canvas1 = panel.canvas;
    GroupBox2 = panel.settings;
    PopupMenu1 = panel.quality;
    Label5 = panel.qualityLabel;
    Label1 = panel.count;
    lblBeschreibung = panel.notice;
    Button2 = make<PictureButton>(GroupBox2, "Button2", {32, 311, 244, 87}, L | T);
    Button2->setText(EmbedControls::literalCaption(tr("MD erzeugen & exportieren")));
    Button2->setIconImage(Assets::picture(u"Markdown3x").image());
    txtAlt = make<QLineEdit>(GroupBox2, "txtAlt", {32, 283, 244, 22}, L | T);
    txtAlt->setPlaceholderText(tr("Bildbeschreibung (Alt-Text)"));
    setBackgroundColor(txtAlt, Qt::white);
    setTextColor(txtAlt, Qt::black);
    lblAlttext = label(GroupBox2, "lblAlttext", {32, 259, 244, 20}, L | T, tr("Titel (Alt-Text) des Bildes:"));
    Button1 = make<CustomButton>(this, "Button1", {527, 423, 120, 22}, R | B);
    Button1->setText(tr("Schließen"));
    txtCodeMD = make<QPlainTextEdit>(this, "txtCodeMD", {405, 457, 181, 33}, R | B);
    txtCodeMD->hide();
    btnMDkopieren = make<CustomButton>(this, "btnMDkopieren", {20, 423, 340, 22}, L | R | B);
    btnMDkopieren->setText(tr("Nur MarkDown in Zwischenablage kopieren"));
    NotificationProvider1 = new ToastControl(this);
    NotificationProvider1->setObjectName(QStringLiteral("NotificationProvider1"));
    canHelpMD = make<Canvas>(this, "canHelpMD", {372, 426, 16, 16}, L | B);
    canHelpMD->setBackdrop(Assets::picture(u"questionmark2x").image().scaled(16, 16, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation));
    canHelpMD->setCursor(Qt::PointingHandCursor);
    canHelpMD->setToolTip(tr("Hilfe zum MarkDown-Export"));
    canHelpMD->installEventFilter(this);

    useQuality(PopupMenu1, Label1);
    connect(Button2, &QAbstractButton::clicked, this, [this] { guarded([this] { Button2_Pressed(); }); });
    connect(btnMDkopieren, &QAbstractButton::clicked, this, [this] { guarded([this] { btnMDkopieren_Pressed(); }); });
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
}

bool frmMD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canHelpMD && event->type() == QEvent::MouseButtonPress) {
        guarded([this] { canHelpMD_MouseDown(); });
        return true;
    }
    return EmbedDialog::eventFilter(watched, event);
}

void frmMD::Event_Opening()
{
    openWith(Canvas1);
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_snapshot.width()));
}

void frmMD::Button2_Pressed()
{
    takeSnapshot();
    showPreview(Canvas1);
    if (!snapshotReady())
        return;
    const QString text = base64();
    showCount(int(text.size()));
    showText(txtCodeMD, EmbedText::markdownDocument(txtAlt->text(), text));

    const QString path = Platform::instance().saveFileName(this, QString(), QStringLiteral("Mein QR Code"),
                                                           EmbedControls::filter(FileTypes::TextMarkdown()));
    if (path.isEmpty())
        return;
    saveText(path, txtCodeMD->toPlainText());
}

void frmMD::btnMDkopieren_Pressed()
{
    takeSnapshot();
    if (!snapshotReady())
        return;
    copied(NotificationProvider1, EmbedText::markdownImageLine(txtAlt->text(), base64()), tr("Zwischenablage"),
           tr("MarkDown-Code befindet sich in der Zwischenablage."));
}

void frmMD::canHelpMD_MouseDown()
{
    Platform::openLink(QUrl(helpAddress(HelpPage)), Platform::LinkSchemes::Web, this);
}
