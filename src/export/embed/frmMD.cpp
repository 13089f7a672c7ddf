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

void frmMD::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    frmMD window(input, parent);
    window.exec();
}

void frmMD::createControls()
{
    using EmbedControls::label;
    GroupBox1 = new QGroupBox(tr("Vorschau (Qualität kann abweichen):"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    place(GroupBox1, {306, 20, 341, 391});
    anchor(GroupBox1, L | T | R | B);
    Canvas1 = new Canvas(GroupBox1);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    place(Canvas1, {326, 56, 301, 302});
    anchor(Canvas1, L | T | R);
    GroupBox2 = new QGroupBox(tr("Einstellungen und Export"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    place(GroupBox2, {20, 20, 268, 391});
    anchor(GroupBox2, L | T | R | B);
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
    place(Button2, {32, 311, 244, 87});
    anchor(Button2, L | T);
    Button2->setText(tr("MD erzeugen & exportieren"));
    Button2->setIconImage(Assets::picture(u"Markdown3x").image());
    lblBeschreibung = label(GroupBox2, "lblBeschreibung", {32, 111, 236, 140}, L | T,
                            tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, "
                               "das Pixeldaten enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports "
                               "stets von der Qualität der verwendeten Datei abhängt.\n\nDieser Export übernimmt eine "
                               "gerasterte Bilddatei und konvertiert diese."));
    lblBeschreibung->setWordWrap(true);
    lblBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlTable::setFont(lblBeschreibung, 11, Italic);
    setTextColor(lblBeschreibung, QColor(128, 128, 128));
    txtAlt = new QLineEdit(GroupBox2);
    txtAlt->setObjectName(QStringLiteral("txtAlt"));
    place(txtAlt, {32, 283, 244, 22});
    anchor(txtAlt, L | T);
    txtAlt->setPlaceholderText(tr("Bildbeschreibung (Alt-Text)"));
    setBackgroundColor(txtAlt, Qt::white);
    setTextColor(txtAlt, Qt::black);
    lblAlttext = label(GroupBox2, "lblAlttext", {32, 259, 244, 20}, L | T, tr("Titel (Alt-Text) des Bildes:"));
    Button1 = new CustomButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    place(Button1, {527, 423, 120, 22});
    anchor(Button1, R | B);
    Button1->setText(tr("Schließen"));
    txtCodeMD = new QPlainTextEdit(this);
    txtCodeMD->setObjectName(QStringLiteral("txtCodeMD"));
    place(txtCodeMD, {405, 457, 181, 33});
    anchor(txtCodeMD, R | B);
    txtCodeMD->hide();
    btnMDkopieren = new CustomButton(this);
    btnMDkopieren->setObjectName(QStringLiteral("btnMDkopieren"));
    place(btnMDkopieren, {20, 423, 340, 22});
    anchor(btnMDkopieren, L | R | B);
    btnMDkopieren->setText(tr("Nur MarkDown in Zwischenablage kopieren"));
    NotificationProvider1 = new ToastControl(this);
    NotificationProvider1->setObjectName(QStringLiteral("NotificationProvider1"));
    canHelpMD = new Canvas(this);
    canHelpMD->setObjectName(QStringLiteral("canHelpMD"));
    place(canHelpMD, {372, 426, 16, 16});
    anchor(canHelpMD, L | B);
    canHelpMD->setBackdrop(Assets::picture(u"questionmark2x").image().scaled(16, 16, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation));
    canHelpMD->setCursor(Qt::PointingHandCursor);
    canHelpMD->setToolTip(tr("Hilfe zum MarkDown-Export"));
    canHelpMD->installEventFilter(this);

    fillQualities(PopupMenu1);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { PopupMenu1_SelectionChanged(); }); });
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

QString frmMD::base64() const
{
    return EmbedText::P2Base64(&m_snapshot, PopupMenu1->currentText());
}

void frmMD::Event_Opening()
{
    takeSnapshot();
    showPreview(Canvas1);
    GroupBox1->setTitle(tr("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_snapshot.width()));
    showCount(Label1, int(base64().size()));
}

void frmMD::PopupMenu1_SelectionChanged()
{
    takeSnapshot();
    showCount(Label1, int(base64().size()));
}

void frmMD::Button2_Pressed()
{
    takeSnapshot();
    showPreview(Canvas1);
    if (!snapshotReady())
        return;
    const QString text = base64();
    showCount(Label1, int(text.size()));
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
