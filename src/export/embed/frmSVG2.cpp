/*
 * Builds the window that wraps the raster picture of the code in an SVG document. Its constructor
 * lays out the controls and then runs the opening step; the overrides hand the base class the
 * document text, its file type and a note on what had to be left out.
 */
#include "export/embed/frmSVG2.h"

#include <QComboBox>

#include "app/FileTypes.h"
#include "forms/ControlTable.h"
#include "widgets/ModalWindow.h"

using namespace ControlTable;

frmSVG2::frmSVG2(const EmbedExportInput& input, QWidget* parent)
    : RasterEmbedDialog(input, "frmSVG2", tr("Export als SVG"), QSize(667, 433), parent)
{
    CreateControls();
    Event_Opening();
}

frmSVG2* frmSVG2::exportCode(QWidget* parent, const EmbedExportInput& input)
{
    return openModalWindow<frmSVG2>(input, parent);
}

void frmSVG2::CreateControls()
{
    createPanel(
        {359,
         L | T | R | B,
         57,
         L | T | B,
         L | T | B,
         149,
         tr("Bitte beachten Sie, dass bei diesem Export auch ein möglicherweise eingefügtes Logo, das Pixeldaten "
            "enthält, eingebettet wird. Das bedeutet, dass die Qualität des Exports stets von der Qualität der "
            "verwendeten Datei abhängt.\n\nDieser Export übernimmt eine gerasterte Bilddatei und konvertiert sie in "
            "das SVG-Format."),
         {40, 272, 228, 87},
         tr("SVG erzeugen & exportieren"),
         u"FileTypeSVG3x"});
    createCloseButton({527, 391, 120, 22}, T | R | B);
    txtCodeSVG = createDocumentArea("txtCodeSVG", {306, 391, 181, 33}, L | T);
    PopupMenu1->setFocus();
}

QString frmSVG2::document(const QString& base64) const
{
    // The document's size is the snapshot's own, so the Base64 text passed in has to come from
    // that same snapshot.
    return EmbedText::svgDocument(m_snapshot.width(), m_snapshot.height(), website(), base64);
}

QString frmSVG2::leftOutNote() const
{
    // This checks the same website text that document() embeds; an empty result means there is
    // nothing to report.
    const QStringList names = EmbedText::svgLeftOut(website());
    return names.isEmpty() ? QString() : EmbedText::svgLeftOutNote(names);
}

const FileType* frmSVG2::documentType() const
{
    return FileTypes::ImageSvgXml();
}
