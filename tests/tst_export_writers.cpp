/*
 * Sends a QR code out through the export writers and the clipboard, then reads it back to see that
 * text, size and colours survived. Pictures start as a raster snapshot, while the vector formats
 * start from the payload itself; both are decoded again, so the source serves as the reference and
 * no sample files are needed. Further tests make a save fail and then look at the message and at
 * what is left in the folder. Several tests share one temporary folder, where a later data row may
 * overwrite the file of an earlier one.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <csignal>
#include <gif_lib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/FileTypes.h"
#include "export/ClipboardPicture.h"
#include "export/ExportFormat.h"
#include "export/FileSaver.h"
#include "export/PictureWriter.h"
#include "export/VectorWriter.h"
#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "support/ExportReaders.h"
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"

// QTest carries column values in QVariant, so both types must be known to the meta-type system
// before addColumn and QFETCH use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ExportKind)
Q_DECLARE_METATYPE(QrStyle)

namespace {

// Umlauts, a euro sign and a line break: the characters a German payload brings.
const QString Payload = QStringLiteral("Grüße aus Köln – 10 €\nÄÖÜ äöü ß");

// The level runs from 0 to 3 and is used as an index into "LMQH" further down, so 0 means L and 3
// means H. A value outside that range would read past those letters.
QrStyle look(int level, QColor background, QColor foreground, int scale = 7, int border = 2)
{
    QrStyle style;
    style.level = level;
    style.background = background;
    style.foreground = foreground;
    style.scale = scale;
    style.border = border;
    return style;
}

// The picture as the preview hands it over: the generated code in a 32-bit picture.
QImage snapshot(const QrStyle& style = look(1, QColor(255, 250, 205), QColor(0, 0, 128)))
{
    const QrEncoder::Picture code = QrEncoder::raster(Payload, style);
    // The fixed 32-bit format matters to callers: gifWithManyColours writes RGB values with
    // setPixel, which in an indexed picture would be taken as palette indexes.
    return code.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty file. Callers therefore
    // compare with content that is not empty or go on to decode the bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a kind, picture or vector, the way the export does.
QString write(ExportKind kind, const QString& path, const QrStyle& style = look(1, Qt::white, Qt::black))
{
    // Both branches return just the message, which is empty after a successful picture save. The
    // error code of a vector save is dropped here; vectorRefused calls the writer directly because
    // it needs that code.
    if (ExportFormat::of(kind).isVector())
        return VectorWriter::save(Payload, style, kind, path).message;
    return PictureWriter::save(snapshot(style), kind, path);
}

// Shared by the _data slots of the tests that make saving fail, so a format added to
// ExportFormat::all() is covered there without further edits. Their QFETCH relies on the column
// name "kind".
void allKinds()
{
    QTest::addColumn<ExportKind>("kind");
    for (const ExportFormat& format : ExportFormat::all())
        QTest::newRow(format.name) << format.kind;
}

} // namespace

using namespace ExportReaders;

// QTest runs the private slots in the order of their declaration and takes the rows for a slot
// from the one with the same name plus _data. A failing QVERIFY or QCOMPARE returns from the slot
// at once, so any cleanup has to come before the checks.
class TestExportWriters : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and removes its content when destroyed. Tests that check
    // for leftovers make a folder of their own, because this one collects files from several
    // tests.
    QTemporaryDir m_folder;

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void kindTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "PNG"
                             << "PNG";
        QTest::newRow("letter case") << "png"
                                     << "PNG";
        QTest::newRow("WebP any case") << "WEBP"
                                       << "WebP";
        QTest::newRow("EPS") << "eps"
                             << "EPS";
        // The rows from here on must find nothing: the lookup ignores letter case, but it does not
        // trim blanks or accept longer names that begin like a known kind.
        QTest::newRow("window kind") << "PDF2" << QString();
        QTest::newRow("SVG embedded") << "SVGgerastert" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("padded") << " PNG" << QString();
    }
    void kindTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        const ExportFormat* format = ExportFormat::find(text);
        // find() returns a null pointer for an unknown text. It is turned into an empty string so
        // that hits and misses can be compared with the same column.
        QCOMPARE(format ? QString::fromLatin1(format->name) : QString(), name);
    }

    void dialogTexts()
    {
        // The suggested names keep the long extensions.
        QCOMPARE(QString::fromUtf8(ExportFormat::of(ExportKind::Jpeg).suggestedName), "Mein QR Code.jpeg");
        QCOMPARE(QString::fromUtf8(ExportFormat::of(ExportKind::Tiff).suggestedName), "Mein QR Code.tiff");
        QCOMPARE(QString::fromUtf8(ExportFormat::of(ExportKind::Tga).dialogTitle), "Speichern als TGA-Datei");
        // The formats refer to file types by name, as plain text. A misspelt name would still
        // compile, and this loop is what catches it.
        for (const ExportFormat& format : ExportFormat::all())
            QVERIFY2(FileTypes::byName(QString::fromLatin1(format.fileTypeName)), format.fileTypeName);
    }

    void raster_data()
    {
        QTest::addColumn<ExportKind>("kind");
        QTest::addColumn<int>("tolerance"); // how far a colour may move; 0 for lossless
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("JPEG") << ExportKind::Jpeg << 12 << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("PNG") << ExportKind::Png << 0 << QByteArray("\x89PNG");
        QTest::newRow("TIFF") << ExportKind::Tiff << 0 << QByteArray("II*");
        QTest::newRow("BMP") << ExportKind::Bmp << 0 << QByteArray("BM");
        QTest::newRow("GIF") << ExportKind::Gif << 0 << QByteArray("GIF8");
        QTest::newRow("HDR") << ExportKind::Hdr << 3 << QByteArray("#?RADIANCE");
        QTest::newRow("WebP") << ExportKind::WebP << 0 << QByteArray("RIFF");
        // The empty signature makes the startsWith check pass for any content, so for TGA the
        // proof rests on reading the picture back and decoding it.
        QTest::newRow("TGA") << ExportKind::Tga << 0 << QByteArray();
    }
    void raster()
    {
        QFETCH(ExportKind, kind);
        QFETCH(int, tolerance);
        QFETCH(QByteArray, magic);

        const QImage picture = snapshot();
        const QString file = path(QString::fromUtf8(ExportFormat::of(kind).suggestedName));
        const QString message = PictureWriter::save(picture, kind, file);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes.startsWith(magic));

        const QImage read = readBack(bytes, kind);
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), picture.size());
        const DecodeResult decoded = QrDecoder::decode(read);
        QVERIFY2(decoded.valid, qPrintable(decoded.errorText));
        // The reference is what prepare() makes of the payload, not the raw constant, since the
        // prepared text is what a reader of the code gets to see.
        QCOMPARE(decoded.text, QrEncoder::prepare(Payload));

        // The colours survive: every pixel of a lossless format, and a module and the
        // quiet zone within the format's tolerance otherwise.
        if (tolerance == 0) {
            // QImage compares unequal when the formats differ, even if the pixels look the same.
            // Converting both sides to RGB32 leaves just the colours to compare.
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
        } else {
            const QPoint quiet(3, 3);
            const QPoint finder(2 * 7 * 2 + 3, 2 * 7 * 2 + 3); // inside the first module of a finder
            QVERIFY(near(read.pixelColor(quiet), picture.pixelColor(quiet), tolerance));
            QVERIFY(near(read.pixelColor(finder), picture.pixelColor(finder), tolerance));
        }
    }

    void gifWithManyColours()
    {
        // A photo as logo brings far more than 256 colours; the palette is then chosen.
        QImage picture = snapshot(look(3, Qt::white, Qt::black));
        QPainter painter(&picture);
        // The logo covers the middle fifth in both directions, about 4 percent of the area. In a
        // picture 300 pixels wide it would start at 120 and be 60 wide.
        const QRect logo(picture.width() * 2 / 5, picture.height() * 2 / 5, picture.width() / 5, picture.height() / 5);
        // The red and green parts follow the position while blue jumps with x * y, which yields
        // many distinct colours. qRgb sets alpha to 255, so the values are also valid in the
        // premultiplied format.
        for (int y = logo.top(); y <= logo.bottom(); ++y)
            for (int x = logo.left(); x <= logo.right(); ++x)
                picture.setPixel(x, y, qRgb(x * 255 / picture.width(), y * 255 / picture.height(), (x * y) % 256));
        painter.end();

        QString reason;
        const QByteArray bytes = PictureWriter::encode(picture, ExportKind::Gif, reason);
        QVERIFY2(!bytes.isEmpty(), qPrintable(reason));
        const QImage read = readBack(bytes, ExportKind::Gif);
        QCOMPARE(read.size(), picture.size());
        QCOMPARE(QrDecoder::decode(read).text, QrEncoder::prepare(Payload));
        // With a reduced palette the exact colour may be gone, so the centre of the logo has to be
        // merely close to the original.
        QVERIFY(near(read.pixelColor(logo.center()), picture.pixelColor(logo.center()), 24));
    }

    void transparency_data()
    {
        QTest::addColumn<ExportKind>("kind");
        QTest::addColumn<bool>("keepsAlpha");
        QTest::newRow("JPEG") << ExportKind::Jpeg << false;
        QTest::newRow("BMP") << ExportKind::Bmp << false;
        QTest::newRow("GIF") << ExportKind::Gif << false;
        QTest::newRow("HDR") << ExportKind::Hdr << false;
        QTest::newRow("PNG") << ExportKind::Png << true;
        QTest::newRow("TIFF") << ExportKind::Tiff << true;
        QTest::newRow("WebP") << ExportKind::WebP << true;
        QTest::newRow("TGA") << ExportKind::Tga << true;
    }
    void transparency()
    {
        // A transparent area shows white where the format has no alpha, never black.
        QFETCH(ExportKind, kind);
        QFETCH(bool, keepsAlpha);
        QImage picture(40, 30, QImage::Format_ARGB32);
        // Qt::transparent is black with alpha 0. A writer that simply dropped the alpha channel
        // would produce a black picture, so the formats without alpha have to blend onto white
        // first.
        picture.fill(Qt::transparent);
        QString reason;
        const QByteArray bytes = PictureWriter::encode(picture, kind, reason);
        QVERIFY2(!bytes.isEmpty(), qPrintable(reason));
        const QImage read = readBack(bytes, kind);
        QCOMPARE(read.size(), picture.size());
        if (keepsAlpha)
            QCOMPARE(read.pixelColor(5, 5).alpha(), 0);
        else
            QVERIFY(near(read.pixelColor(5, 5), Qt::white, 2));
    }

    void vector_data()
    {
        QTest::addColumn<ExportKind>("kind");
        QTest::addColumn<QrStyle>("style");
        // One style per correction level, with differing scales and borders. The third has border
        // 0, so the drawing must also be readable with no quiet zone of its own.
        const QrStyle levels[] = {look(0, Qt::white, Qt::black), look(1, QColor(255, 230, 0), QColor(0, 0, 128)),
                                  look(2, QColor(240, 255, 240), QColor(128, 0, 0), 3, 0),
                                  look(3, QColor(204, 204, 255), QColor(0, 102, 51), 20, 10)};
        for (ExportKind kind : {ExportKind::Svg, ExportKind::Eps})
            for (const QrStyle& style : levels)
                QTest::addRow("%s level %c", ExportFormat::of(kind).name, "LMQH"[style.level]) << kind << style;
    }
    void vector()
    {
        QFETCH(ExportKind, kind);
        QFETCH(QrStyle, style);
        const QString file = path(QString::fromUtf8(ExportFormat::of(kind).suggestedName));
        const VectorWriter::Result result = VectorWriter::save(Payload, style, kind, file);
        QVERIFY2(result.ok(), qPrintable(result.message));
        const QByteArray bytes = fileBytes(file);

        QImage drawn;
        QColor background, foreground;
        if (kind == ExportKind::Svg) {
            const QList<QColor> fills = svgFills(bytes);
            QVERIFY(fills.contains(style.background));
            QVERIFY(fills.contains(style.foreground));
            QSvgRenderer renderer(bytes);
            QVERIFY(renderer.isValid());
            drawn = QImage(renderer.defaultSize(), QImage::Format_RGB32);
            // Magenta occurs in none of the styles. Any area the SVG leaves unpainted stays
            // visibly wrong instead of passing for the background.
            drawn.fill(Qt::magenta);
            QPainter painter(&drawn);
            renderer.render(&painter);
        } else {
            QVERIFY(bytes.startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
            drawn = renderEps(bytes, background, foreground);
            QVERIFY(!drawn.isNull());
            // PostScript colours have two decimals.
            QVERIFY(near(background, style.background, 2));
            QVERIFY(near(foreground, style.foreground, 2));
        }
        // The same size as the preview of that style, the border as quiet zone.
        QCOMPARE(drawn.size(), QrEncoder::raster(Payload, style).image.size());
        const DecodeResult decoded = QrDecoder::decode(drawn);
        QVERIFY2(decoded.valid, qPrintable(decoded.errorText));
        QCOMPARE(decoded.text, QrEncoder::prepare(Payload));
        // The decoder reports the level it found in the symbol. Text alone would not show that the
        // style's level was ignored, since a code of another level decodes to the same text.
        QCOMPARE(decoded.details.ecLevel, QString(QLatin1Char("LMQH"[style.level])));
    }

    void vectorRefused_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("code");
        QTest::newRow("empty") << QString() << int(QrEncoder::Error::EmptyPayload);
        // Lower-case letters need byte mode, where the largest QR code holds 2953 bytes at level
        // L. 8000 characters are too many even at that level, which is the one used below.
        QTest::newRow("too long") << QString(8000, QLatin1Char('x')) << int(QrEncoder::Error::TooLong);
    }
    void vectorRefused()
    {
        QFETCH(QString, payload);
        QFETCH(int, code);
        for (ExportKind kind : {ExportKind::Svg, ExportKind::Eps}) {
            // These names are used nowhere else in the shared folder, so a file found afterwards
            // can only come from the refused save.
            const QString file = path(QStringLiteral("refused.") + QLatin1String(ExportFormat::of(kind).name));
            const VectorWriter::Result result = VectorWriter::save(payload, look(0, Qt::white, Qt::black), kind, file);
            QVERIFY(!result.ok());
            QVERIFY(!result.message.isEmpty());
            QCOMPARE(result.error.code, code);
            QVERIFY(!QFile::exists(file));
        }
    }

    void unwritableFolder_data() { allKinds(); }
    void unwritableFolder()
    {
        // A folder that cannot be made: the name runs through a plain file.
        QFETCH(ExportKind, kind);
        const QString blocker = path(QStringLiteral("not-a-folder"));
        QFile plain(blocker);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A path below a plain file fails for the superuser as well, so this test needs no skip,
        // unlike readOnlyFolder.
        const QString file = blocker + QStringLiteral("/Mein QR Code");
        const QString message = write(kind, file);
        QVERIFY(message.contains(QDir::toNativeSeparators(file)));
        QVERIFY(!QFileInfo::exists(file));
    }

    void readOnlyFolder_data() { allKinds(); }
    void readOnlyFolder()
    {
        QFETCH(ExportKind, kind);
        if (geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("code"));
        // Read and execute rights still let the folder be listed and entered, but no entry can be
        // created in it.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString message = write(kind, file);
        // The write permission comes back before the first check. A failing check leaves the slot,
        // and QTemporaryDir could not then delete anything left in a read-only folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(message.contains(QDir::toNativeSeparators(file)));
        QVERIFY(!QFileInfo::exists(file));
        // Hidden entries are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    void saveCutShortBySizeLimit_data() { allKinds(); }
    void saveCutShortBySizeLimit()
    {
        // A save is cut short while the new file is written: the old file stays as it was and
        // nothing else is left in the folder.
        QFETCH(ExportKind, kind);
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("code"));
        const QByteArray old("the earlier export");
        {
            // The inner block closes the file, which flushes the old content to disk before the
            // save under test begins.
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write(old);
        }
        QString message;
        {
            // The limit object lives for the one save. It is gone before the checks, so their own
            // output is not written while it exists.
            FileSizeLimit limit(64);
            message = write(kind, file);
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        // The limit here is the process's file-size limit, not a full disk: the message
        // says which.
        QVERIFY2(message.contains(QStringLiteral("Grenze für Dateigrößen")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Datenträger voll")), qPrintable(message));
        // Comparing the content also proves that the old file still exists, since a missing one
        // would read as empty.
        QCOMPARE(fileBytes(file), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("code")});
    }

    void replacesExisting()
    {
        const QString file = path(QStringLiteral("again.png"));
        QVERIFY(PictureWriter::save(snapshot(look(0, Qt::white, Qt::black, 2)), ExportKind::Png, file).isEmpty());
        // The same payload at scale 9 instead of 2 gives a larger picture, so the size read back
        // tells which of the two saves is on disk.
        const QImage bigger = snapshot(look(0, Qt::white, Qt::black, 9));
        QVERIFY(PictureWriter::save(bigger, ExportKind::Png, file).isEmpty());
        QCOMPARE(QImage(file).size(), bigger.size());
    }

    void clipboard()
    {
        const QImage picture = snapshot();
        const std::unique_ptr<QMimeData> data = ClipboardPicture::mimeData(picture);
        QVERIFY(data->hasImage());
        // A program that finds text, HTML or file links in a paste may prefer them to the picture,
        // so none of them may be offered.
        QVERIFY(!data->hasText());
        QVERIFY(!data->hasHtml());
        QVERIFY(!data->hasUrls());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()), picture);
        const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QrDecoder::decode(png).text, QrEncoder::prepare(Payload));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included right below.
// Without that include the meta-object is not linked and the slots cannot be found.
VELTRANO_TEST_MAIN(TestExportWriters)
#include "tst_export_writers.moc"
