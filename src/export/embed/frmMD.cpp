/*
 * Builds the window that turns the code's picture into Markdown, either as a whole document or as
 * the image line alone. The constructor makes the controls and then runs the opening step, and the
 * base class gets the text and its file type through the overrides document() and documentType().
 * The copy button takes its own way: a fresh snapshot, then the image line to the clipboard.
 */
#include "export/embed/frmMD.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "forms/ControlTable.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"
#include "widgets/ToastControl.h"

using namespace ControlTable;

namespace {
const QString HelpPage = QStringLiteral("https://help.veltrano.example/VLNR/export-markdown");
}

frmMD::frmMD(const EmbedExportInput& input, QWidget* parent)
    : RasterEmbedDialog(input, "frmMD", tr("Export als MarkDown"), QSize(667, 465), parent)
{
    // While the base constructor runs, txtAlt is not yet set and a virtual call does not reach the
    // overrides here; both hold only from this body on.
    CreateControls();
    Event_Opening();
}

frmMD* frmMD::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    return openModalWindow<frmMD>(input, parent);
}

void frmMD::CreateControls()
{
    using EmbedControls::label;
    using EmbedControls::make;
    // These values are matched by position, so their order matters. The rectangle at y 311 leaves
    // room above it for the alt text: the label covers y 259 to 279 and the field 283 to 305.
    createPanel(
        {391,
         L | T | R | B,
         56,
         L | T | R,
         L | T | R | B,
         140,
         tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
            "enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der "
            "verwendeten Datei abhängt.\n\nDieser Export übernimmt eine gerasterte Bilddatei und konvertiert diese."),
         {32, 311, 244, 87},
         tr("MD erzeugen & exportieren"),
         u"Markdown3x"});
    txtAlt = make<QLineEdit>(GroupBox2, "txtAlt", {32, 283, 244, 22}, L | T);
    txtAlt->setPlaceholderText(tr("Bildbeschreibung (Alt-Text)"));
    setBackgroundColor(txtAlt, Qt::white);
    setTextColor(txtAlt, Qt::black);
    lblAlttext = label(GroupBox2, "lblAlttext", {32, 259, 244, 20}, L | T, tr("Titel (Alt-Text) des Bildes:"));
    createCloseButton({527, 423, 120, 22}, R | B);
    txtCodeMD = createDocumentArea("txtCodeMD", {405, 457, 181, 33}, R | B);
    btnMDkopieren = make<CustomButton>(this, "btnMDkopieren", {20, 423, 340, 22}, L | R | B);
    btnMDkopieren->setText(tr("Nur MarkDown in Zwischenablage kopieren"));
    NotificationProvider1 = new ToastControl(this);
    NotificationProvider1->setObjectName(QStringLiteral("NotificationProvider1"));
    canHelpMD = make<Canvas>(this, "canHelpMD", {372, 426, 16, 16}, L | B);
    canHelpMD->setBackdrop(
        Assets::picture(u"questionmark2x").image().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    canHelpMD->setCursor(Qt::PointingHandCursor);
    canHelpMD->setToolTip(tr("Hilfe zum MarkDown-Export"));
    // Presses on the canvas arrive in eventFilter(), which compares against canHelpMD, so the
    // member has to be set by then.
    canHelpMD->installEventFilter(this);

    connect(btnMDkopieren, &QAbstractButton::clicked, this, [this] { guarded([this] { btnMDkopieren_Pressed(); }); });
}

bool frmMD::eventFilter(QObject* watched, QEvent* event)
{
    // The button is not looked at, so a right click opens the help too. Returning true keeps the
    // press from the canvas; other events go on to the base class.
    if (watched == canHelpMD && event->type() == QEvent::MouseButtonPress) {
        guarded([this] { canHelpMD_MouseDown(); });
        return true;
    }
    return EmbedDialog::eventFilter(watched, event);
}

QString frmMD::document(const QString& base64) const
{
    return EmbedText::markdownDocument(txtAlt->text(), base64);
}

const FileType* frmMD::documentType() const
{
    return FileTypes::TextMarkdown();
}

void frmMD::btnMDkopieren_Pressed()
{
    // The snapshot comes before the check and before base64(), so the copied line is made after
    // the picture was taken anew. When none is ready, the clipboard stays as it was and no message
    // appears.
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
