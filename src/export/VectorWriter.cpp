#include "export/VectorWriter.h"

#include <QXmlStreamReader>

#include "export/FileSaver.h"

namespace {

// libzint writes the document to a file of its own and does not notice when that write
// stops short (a full disk); a cut-off document must not become the export.
bool isWhole(const QByteArray& document, ExportKind kind)
{
    if (kind == ExportKind::Svg) {
        QXmlStreamReader xml(document);
        while (!xml.atEnd())
            xml.readNext();
        return !xml.hasError();
    }
    // The background and the modules each set their colour; the last line is complete.
    return document.startsWith("%!PS-Adobe") && document.endsWith('\n') && document.count("setrgbcolor") >= 2;
}

} // namespace

VectorWriter::Result VectorWriter::save(const QString& payload, const QrStyle& style, ExportKind kind,
                                        const QString& path)
{
    if (kind != ExportKind::Svg && kind != ExportKind::Eps)
        return {FileSaver::failure(path, tr("Ein Bildformat wird nicht als Vektor geschrieben.")), {}};
    const QrEncoder::Vector vector = QrEncoder::vector(
        payload, style, kind == ExportKind::Svg ? QrEncoder::VectorFormat::Svg : QrEncoder::VectorFormat::Eps);
    if (!vector.ok()) {
        if (!vector.error.zintText.isEmpty())
            return {vector.error.zintText, vector.error};
        if (vector.error.code == QrEncoder::Error::EmptyPayload)
            return {tr("Es gibt keine Daten, die verarbeitet werden können."), vector.error};
        return {FileSaver::failure(path, tr("Der QR-Code konnte nicht erzeugt werden.")), vector.error};
    }
    if (!isWhole(vector.data, kind))
        return {FileSaver::failure(path, tr("Der QR-Code wurde nicht vollständig erzeugt")
                                             + FileSaver::cutShortCause(vector.data.size())),
                {}};
    return {FileSaver::save(path, vector.data), {}};
}
