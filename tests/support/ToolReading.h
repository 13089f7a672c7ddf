#pragma once

// How the readers' own command-line tools see a picture: it is saved as a PNG file and read
// by zbarimg and ZXingReader, so a test's verdict does not rest on the program's own
// readers.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "support/ExportReaders.h"

namespace ToolReading {

struct Reading
{
    bool zxing = false; // ZXingReader read exactly the text
    bool zbar = false;  // zbarimg read exactly the text
    bool ran = false;   // both tools ran; otherwise the test fails and report says why
    QString report;
    bool both() const { return zxing && zbar; }
};

// Whether each tool reads exactly `expected` (the payload as encoded) from the file.
inline Reading readFile(const QString& path, const QString& expected)
{
    const ExportReaders::ToolRead zbar = ExportReaders::zbarimg(path, expected);
    const ExportReaders::ToolRead zxing = ExportReaders::zxingReader(path, expected);
    Reading reading;
    reading.zxing = zxing.exact;
    reading.zbar = zbar.exact;
    reading.ran = zbar.ran && zxing.ran;
    reading.report = QStringLiteral("zbarimg: %1\nZXingReader: %2").arg(zbar.output, zxing.output.left(200));
    // A tool that did not run has no verdict, and "not read" would pass for one.
    if (!reading.ran)
        QTest::qFail(qPrintable(reading.report), __FILE__, __LINE__);
    return reading;
}

// The same for a picture in memory, saved as a PNG file first.
inline Reading read(const QImage& picture, const QString& expected)
{
    // Transparent parts lie on white, as a viewer shows them.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    if (!folder.isValid() || !flat.save(path)) {
        Reading failed;
        failed.report = QStringLiteral("the picture could not be saved for the tools");
        QTest::qFail(qPrintable(failed.report), __FILE__, __LINE__);
        return failed;
    }
    return readFile(path, expected);
}

} // namespace ToolReading
