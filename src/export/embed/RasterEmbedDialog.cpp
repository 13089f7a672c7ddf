/*
 * Builds the controls that the raster export windows share and runs their export: snapshot, Base64
 * text, the derived window's document, then the file. A derived window has to create the panel and
 * the document area first, since Event_Opening works on Canvas1 and Button2_Pressed writes into
 * m_document. The virtual functions supply what differs: the document, its file type and the note
 * about characters left out.
 */
#include "export/embed/RasterEmbedDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/PictureButton.h"

using namespace ControlTable;
using EmbedControls::label;
using EmbedControls::make;

// The texts stay in the translation context of the embed windows' base, where the other
// shared texts of these windows are.

void RasterEmbedDialog::createPanel(const Panel& panel)
{
    // Rectangles are in window coordinates, even for controls inside a group: the canvas at x 326
    // lies 20 pixels inside the group that starts at 306.
    GroupBox1 = make<QGroupBox>(this, "GroupBox1", {306, 20, 341, panel.groupHeight}, panel.previewLocks);
    GroupBox1->setTitle(EmbedDialog::tr("Vorschau (Qualität kann abweichen):"));
    Canvas1 = make<Canvas>(GroupBox1, "Canvas1", {326, panel.canvasTop, 301, 302}, panel.canvasLocks);
    GroupBox2 = make<QGroupBox>(this, "GroupBox2", {20, 20, 268, panel.groupHeight}, panel.settingsLocks);
    GroupBox2->setTitle(EmbedDialog::tr("Einstellungen und Export"));
    PopupMenu1 = make<QComboBox>(GroupBox2, "PopupMenu1", {109, 56, 159, 20}, T | R);
    Label5 = label(GroupBox2, "Label5", {32, 56, 65, 20}, T | R, EmbedDialog::tr("Qualität:"));
    Label1 = label(GroupBox2, "Label1", {32, 79, 236, 20}, T | R, EmbedDialog::tr("Zeichen im String: 0"));
    ControlTable::setFont(Label1, 8, Plain);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBeschreibung = label(GroupBox2, "lblBeschreibung", {32, 111, 236, panel.noticeHeight}, L | T, panel.notice);
    lblBeschreibung->setWordWrap(true);
    lblBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlTable::setFont(lblBeschreibung, 10, Italic);
    setTextColor(lblBeschreibung, QColor(128, 128, 128));
    Button2 = make<PictureButton>(GroupBox2, "Button2", panel.exportButton, L | T);
    Button2->setText(EmbedControls::literalCaption(panel.exportCaption));
    Button2->setIconImage(Assets::picture(panel.exportIcon).image());

    useQuality(PopupMenu1, Label1);
    connect(Button2, &QAbstractButton::clicked, this, [this] { guarded([this] { Button2_Pressed(); }); });
    FixedDialog::answerKeys(this, Button2);
}

void RasterEmbedDialog::createCloseButton(const QRect& place, int locks)
{
    Button1 = make<CustomButton>(this, "Button1", place, locks);
    Button1->setText(EmbedDialog::tr("Schließen"));
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
}

// The area stays hidden and serves as the store between making the document and saving it.
// m_document is null until this has run.
QPlainTextEdit* RasterEmbedDialog::createDocumentArea(const char* name, const QRect& place, int locks)
{
    m_document = make<QPlainTextEdit>(this, name, place, locks);
    m_document->hide();
    return m_document;
}

void RasterEmbedDialog::Event_Opening()
{
    // The snapshot has to exist before the title can give its width.
    openWith(Canvas1);
    GroupBox1->setTitle(EmbedDialog::tr("Vorschau (Qualität kann abweichen (%1 px)):").arg(m_snapshot.width()));
}

void RasterEmbedDialog::Button2_Pressed()
{
    takeSnapshot();
    showPreview(Canvas1);
    // Without a usable snapshot the document made before stays in the text area and no file dialog
    // opens.
    if (!snapshotReady())
        return;
    const QString text = base64();
    // Counts the Base64 text alone, not the document around it.
    showCount(int(text.size()));
    showText(m_document, document(text));

    const QString path = Platform::instance().saveFileName(
        this, EmbedDialog::tr("Speichern unter"), QStringLiteral("Mein QR Code"), EmbedControls::filter(documentType()),
        EmbedControls::defaultSuffix(documentType()));
    // An empty path means that no file was chosen; the new document and count remain in the
    // window.
    if (path.isEmpty())
        return;
    if (!saveText(path, m_document->toPlainText()))
        return;
    // Asked for only after a successful save, because the note tells the user that the file was
    // saved.
    if (const QString note = leftOutNote(); !note.isEmpty())
        Platform::instance().messageBox(this, QString(), note, Platform::Icon::Information);
}
