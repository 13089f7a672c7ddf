/*
 * Draws one page with Qt's PDF writer into memory and, when the file is asked for, appends an
 * incremental update to those bytes. The update carries the document information and, if
 * compression is off, inflated copies of the writer's streams, followed by a cross-reference
 * section and trailer. draw() fixes the page size and content, while bytes() reads the information
 * fields and the compression choice anew on each call and leaves the drawn page unchanged.
 */
#include "export/pdf/PdfDocument.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>

#include <zlib.h>

#include "export/FileSaver.h"
#include "export/pdf/PdfGraphics.h"

namespace {

// The last match of a pattern's first group in the file, as a number; -1 when none.
qint64 lastNumber(const QByteArray& file, const char* pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    qint64 value = -1;
    for (auto it = re.globalMatch(QString::fromLatin1(file)); it.hasNext();)
        value = it.next().captured(1).toLongLong();
    return value;
}

QByteArray inflate(const QByteArray& data, bool* ok)
{
    QByteArray out;
    z_stream stream{};
    *ok = inflateInit(&stream) == Z_OK;
    if (!*ok)
        return {};
    // zlib takes a non-const input pointer but does not write through it, hence the cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    char chunk[16384];
    int result = Z_OK;
    // Each round yields up to 16384 bytes, so 40000 bytes take three rounds: 16384, 16384 and
    // 7232. Data that stops early ends the loop with an error code instead of Z_STREAM_END, and ok
    // becomes false.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        // The z_stream pointer selects zlib's function here, not a recursive call of this helper.
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    *ok = result == Z_STREAM_END;
    return out;
}

struct StreamObject
{
    int number = 0;
    QByteArray dictionary; // without the filter and length entries
    QByteArray data;       // inflated
};

// The writer's own Flate streams, inflated. Only the objects it wrote are read here, and
// it writes each as "n 0 obj" with a dictionary, "stream", the data and "endstream".
QList<StreamObject> flateStreams(const QByteArray& file)
{
    QList<StreamObject> streams;
    static const QRegularExpression objectStart(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\s*"));
    // Latin-1 maps each byte to one character, so match positions in this string are also byte
    // positions in the file.
    const QString latin = QString::fromLatin1(file);
    for (auto it = objectStart.globalMatch(latin); it.hasNext();) {
        const auto m = it.next();
        const qsizetype dictStart = m.capturedEnd();
        const qsizetype streamWord = file.indexOf("stream", dictStart);
        const qsizetype endObj = file.indexOf("endobj", dictStart);
        // An object that ends before the next "stream" has none of its own; without this test it
        // would claim the data of a later object.
        if (streamWord < 0 || (endObj >= 0 && endObj < streamWord))
            continue;
        QByteArray dictionary = file.mid(dictStart, streamWord - dictStart).trimmed();
        // With decode parameters the inflated bytes may still need a further decoding step, so
        // such streams stay compressed.
        if (!dictionary.contains("/FlateDecode") || dictionary.contains("/DecodeParms"))
            continue;
        static const QRegularExpression lengthEntry(QStringLiteral("/Length\\s+(\\d+)(\\s+0\\s+R)?"));
        const auto length = lengthEntry.match(QString::fromLatin1(dictionary));
        if (!length.hasMatch())
            continue;
        qint64 size = length.captured(1).toLongLong();
        qsizetype dataStart = streamWord + 6;
        if (file.mid(dataStart, 2) == "\r\n")
            dataStart += 2;
        else if (file.at(dataStart) == '\n')
            dataStart += 1;
        // In "/Length 12 0 R" the 12 is an object number, not a size. The line break before
        // "endstream" may then be included, which does no harm because inflating stops at the end
        // of the zlib data.
        if (!length.captured(2).isEmpty()) {
            // The length is an object of its own: the data runs to "endstream".
            const qsizetype end = file.indexOf("endstream", dataStart);
            if (end < 0)
                continue;
            size = end - dataStart;
        }
        bool ok = false;
        const QByteArray data = inflate(file.mid(dataStart, size), &ok);
        if (!ok)
            continue;
        // The data is plain now, so a filter entry left here would make readers inflate it again;
        // bytes() writes the new length.
        QString dict = QString::fromLatin1(dictionary);
        dict.remove(lengthEntry);
        dict.remove(QRegularExpression(QStringLiteral("/Filter\\s*(\\[\\s*)?/FlateDecode(\\s*\\])?")));
        streams.append({m.captured(1).toInt(), dict.toLatin1(), data});
    }
    return streams;
}

} // namespace

QByteArray PdfDocument::textString(const QString& text)
{
    // "Ä" becomes <FEFF00C4>; a character beyond U+FFFF takes two groups of four digits, its
    // surrogate pair.
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

void PdfDocument::draw(const std::function<void(PdfGraphics&)>& page)
{
    m_page.clear();
    QBuffer buffer(&m_page);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one drawing unit is one point, so the page size serves as the drawing
    // area unchanged.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(PageWidth, PageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(Title);
    writer.setCreator(Creator);
    QPainter painter(&writer);
    PdfGraphics graphics(painter, PageWidth, PageHeight);
    page(graphics);
    // Ending the painter makes the writer finish the file; until then m_page lacks its closing
    // parts.
    painter.end();
}

QByteArray PdfDocument::bytes() const
{
    QByteArray file = m_page;
    if (file.isEmpty()) {
        // This method is const, so the empty page is drawn on a copy and m_page stays empty.
        PdfDocument blank = *this;
        blank.draw([](PdfGraphics&) {});
        file = blank.m_page;
    }
    const qint64 previousXref = lastNumber(file, "startxref\\s+(\\d+)");
    const qint64 root = lastNumber(file, "/Root\\s+(\\d+)\\s+0\\s+R");
    qint64 size = lastNumber(file, "/Size\\s+(\\d+)");
    // Without these three numbers no update can be linked to the file, so it is returned as the
    // writer made it.
    if (previousXref < 0 || root < 0 || size < 0)
        return file;

    // The update: the changed objects, a cross-reference section for them, and a trailer
    // that points back to the writer's own.
    QList<QPair<int, qint64>> offsets;
    QByteArray update;
    if (!file.endsWith('\n'))
        update += '\n';
    // Offsets count from the start of the whole file, so each one must be taken right before its
    // object is appended.
    const auto offsetHere = [&] { return qint64(file.size() + update.size()); };
    // Each copy keeps its object number and so supersedes the compressed one, whose bytes remain
    // in the file.
    if (!Compressed) {
        for (const StreamObject& s : flateStreams(file)) {
            offsets.append({s.number, offsetHere()});
            QByteArray dict = s.dictionary;
            if (dict.endsWith(">>"))
                dict.chop(2);
            update += QByteArray::number(s.number) + " 0 obj\n" + dict + "/Length " + QByteArray::number(s.data.size())
                      + "\n>>\nstream\n" + s.data + "\nendstream\nendobj\n";
        }
    }
    // /Size is one above the highest object number and thus the first free one: with 12, the
    // information becomes object 12 and the new size is 13.
    const int info = int(size);
    ++size;
    offsets.append({info, offsetHere()});
    update += QByteArray::number(info) + " 0 obj\n<<\n";
    const QPair<const char*, const QString*> fields[] = {
        {"Title", &Title}, {"Author", &Author}, {"Subject", &Subject}, {"Keywords", &Keywords}, {"Creator", &Creator},
    };
    for (const auto& [key, value] : fields) {
        if (!value->isEmpty())
            update += QByteArray("/") + key + " " + textString(*value) + "\n";
    }
    // The new information replaces the writer's, whose creation date it keeps.
    const QRegularExpressionMatch created =
        QRegularExpression(QStringLiteral("/CreationDate\\s*(\\([^)]*\\))")).match(QString::fromLatin1(file));
    if (created.hasMatch())
        update += "/CreationDate " + created.captured(1).toLatin1() + "\n";
    update += "/Producer " + textString(QStringLiteral("Veltrano")) + "\n>>\nendobj\n";

    // Sorting goes by object number, the first of each pair, since cross-reference sections are
    // listed in ascending order.
    std::sort(offsets.begin(), offsets.end());
    const qint64 xref = offsetHere();
    update += "xref\n";
    for (const auto& [number, offset] : offsets) {
        update += QByteArray::number(number) + " 1\n";
        // An entry must be exactly 20 bytes, including the space before the line break: offset
        // 15234 is written as 0000015234.
        update += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // /Prev leads readers to the writer's own table for objects not listed here, and the final
    // startxref leads them to this section first.
    update += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Root " + QByteArray::number(root) + " 0 R\n/Info "
              + QByteArray::number(info) + " 0 R\n/Prev " + QByteArray::number(previousXref) + "\n>>\nstartxref\n"
              + QByteArray::number(xref) + "\n%%EOF\n";
    return file + update;
}

QString PdfDocument::Save(const QString& path) const
{
    return FileSaver::save(path, bytes());
}
