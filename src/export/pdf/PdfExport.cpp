#include "export/pdf/PdfExport.h"

#include <QUrl>

#include "app/App.h"
#include "app/FileTypes.h"
#include "export/embed/EmbedDialog.h"
#include "export/embed/EmbedText.h"
#include "export/pdf/PdfDocument.h"
#include "platform/Platform.h"

QImage PdfExport::snapshot(const PdfExportInput& input)
{
    return input.capturePreview ? input.capturePreview() : EmbedDialog::modelSnapshot();
}

QString PdfExport::website(const PdfExportInput& input)
{
    return input.website.isEmpty() ? App::WebAddress(QStringLiteral("Website")) : input.website;
}

QString PdfExport::versionText()
{
    return QStringLiteral("Veltrano V") + EmbedText::versionNumbers();
}

QString PdfExport::saveAs(QWidget* parent, const PdfDocument& document, bool openAfterwards)
{
    Platform& platform = Platform::instance();
    const FileType* type = FileTypes::ApplicationPdf();
    const QString path = platform.saveFileName(parent, tr("Speichern als PDF-Datei"), QStringLiteral("Mein QR Code.pdf"),
                                               type ? type->dialogFilter() : QString());
    if (path.isEmpty())
        return {};
    const QString error = document.Save(path);
    if (!error.isEmpty()) {
        platform.messageBox(parent, QString(), error, Platform::Icon::Critical);
        return path;
    }
    // Opening the file just written is the point here, so it goes to the desktop as a
    // file, not through the web-link check.
    if (openAfterwards && !platform.openUrl(QUrl::fromLocalFile(path)))
        platform.messageBox(parent, QString(), tr("Die Datei „%1“ konnte nicht geöffnet werden.").arg(path),
                            Platform::Icon::Warning);
    return path;
}

