#include "export/pdf/PdfExport.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>

#include "app/App.h"
#include "app/FileTypes.h"
#include "export/embed/EmbedDialog.h"
#include "export/embed/EmbedText.h"
#include "export/pdf/PdfDocument.h"
#include "export/pdf/PdfGraphics.h"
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

QString PdfExport::askForFile(QWidget* parent)
{
    const FileType* type = FileTypes::ApplicationPdf();
    return Platform::instance().saveFileName(parent, tr("Speichern als PDF-Datei"), QStringLiteral("Mein QR Code.pdf"),
                                             type ? type->dialogFilter() : QString(), QStringLiteral("pdf"));
}

void PdfExport::saveTo(QWidget* parent, const PdfDocument& document, const QString& path, bool openAfterwards)
{
    Platform& platform = Platform::instance();
    const QString error = document.Save(path);
    if (!error.isEmpty()) {
        platform.messageBox(parent, QString(), error, Platform::Icon::Critical);
        return;
    }
    // Opening the file just written is the point here, so it goes to the desktop as a
    // file, not through the web-link check.
    // A program that gives up on it later says so just the same.
    if (openAfterwards) {
        const QString notOpened = tr("Die Datei „%1“ konnte nicht geöffnet werden.").arg(path);
        QPointer<QWidget> owner(parent);
        if (!platform.openUrl(QUrl::fromLocalFile(path), [owner, notOpened] {
                Platform::instance().messageBox(owner, QString(), notOpened, Platform::Icon::Warning);
            }))
            platform.messageBox(parent, QString(), notOpened, Platform::Icon::Warning);
    }
}

QImage PdfExport::pagePicture(const PdfDocument& document, const std::function<void(PdfGraphics&)>& page)
{
    QImage picture(int(document.PageWidth), int(document.PageHeight), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // 72 dots per inch, so a font's points are the page's points here as well.
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    QPainter painter(&picture);
    PdfGraphics graphics(painter, picture.width(), picture.height());
    page(graphics);
    return picture;
}
