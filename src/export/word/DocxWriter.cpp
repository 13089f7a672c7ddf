#include "export/word/DocxWriter.h"

#include <QCoreApplication>
#include <QSizeF>

#include <cmath>

#include "export/FileSaver.h"
#include "export/word/WordModule.h"

int DocxWriter::twipsFromCm(double centimetres)
{
    const double twips = centimetres / 0.0017638889;
    if (!std::isfinite(twips) || twips <= 0)
        return 0;
    if (twips >= double(MaxMarginTwips))
        return MaxMarginTwips;
    return int(twips);
}

namespace {

constexpr qint64 EmuPerTwip = 635;   // 914400 EMU and 1440 twips per inch
constexpr qint64 EmuPerPixel = 9525; // at 96 pixels per inch
// The package's paragraph style: 11 points, a line of 259/240 of the font's own, 160
// twips after each paragraph; header and footer stand 708 twips from the page's edge.
constexpr int DefaultHalfPoints = 22;
constexpr double LineSpacing = 259.0 / 240.0;
constexpr int SpaceAfter = 160;
constexpr int HeaderDistance = 708;
// A line of the font (Calibri) is about 1.22 times its size.
constexpr double FontLine = 1.22;

// How far a header or footer reaches into the page from its edge, in twips.
int partReach(const QList<DocxParagraph>& paragraphs)
{
    double twips = HeaderDistance;
    for (const DocxParagraph& p : paragraphs) {
        int halfPoints = DefaultHalfPoints;
        for (const DocxRun& run : p.runs)
            halfPoints = qMax(halfPoints, run.halfPoints);
        twips += halfPoints * 10 * FontLine * LineSpacing + SpaceAfter;
    }
    return int(std::ceil(twips));
}

} // namespace

DocxPageSize DocxWriter::pageSize(const DocxDocument& document)
{
    return document.pageSize.value_or(DocxPageSize{11906, 16838, 9});
}

DocxMargins DocxWriter::margins(const DocxDocument& document)
{
    const DocxMargins m = document.margins.value_or(DocxMargins{1417, 1417, 1417, 1134});
    return DocxMargins{qBound(0, m.left, MaxMarginTwips), qBound(0, m.top, MaxMarginTwips),
                       qBound(0, m.right, MaxMarginTwips), qBound(0, m.bottom, MaxMarginTwips)};
}

QSize DocxWriter::pictureExtent(const DocxDocument& document)
{
    if (!document.picture)
        return {};
    const QSize pixels = document.picture->pixels;
    const DocxPageSize page = pageSize(document);
    const DocxMargins m = margins(document);
    // A header or footer taller than its margin pushes the text area in by as much.
    const int top = document.header ? qMax(m.top, partReach(*document.header)) : m.top;
    const int bottom = document.footer ? qMax(m.bottom, partReach(*document.footer)) : m.bottom;
    // The picture's own line takes the line spacing and the space after it as well.
    const double roomWidth = double(qMax(1, page.widthTwips - m.left - m.right)) * EmuPerTwip;
    const double roomHeight = qMax(1.0, (page.heightTwips - top - bottom - SpaceAfter) / LineSpacing) * EmuPerTwip;
    QSizeF size(double(pixels.width()) * EmuPerPixel, double(pixels.height()) * EmuPerPixel);
    if (size.width() > roomWidth || size.height() > roomHeight)
        size = size.scaled(QSizeF(roomWidth, roomHeight), Qt::KeepAspectRatio);
    return QSize(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())));
}

QByteArray DocxWriter::package(const DocxDocument& document, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QString why;
    const WordModule::Functions* word = WordModule::functions(&why);
    if (!word) {
        *error = QCoreApplication::translate("DocxWriter", "Das Word-Modul kann nicht geladen werden: %1").arg(why);
        return {};
    }
    return word->package(document, error);
}

bool DocxWriter::save(const DocxDocument& document, const QString& path, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    const QByteArray bytes = package(document, error);
    if (bytes.isEmpty())
        return false;
    *error = FileSaver::save(path, bytes);
    return error->isEmpty();
}
