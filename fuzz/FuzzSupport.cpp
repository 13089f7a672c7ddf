/*
 * Helpers for fuzz runs: a Qt application, a view of the raw input, scratch files, and a pass of a
 * picture through the code readers. The application, scratch folder and sample code are made on
 * first use and shared by later calls. The readers' verdict is dropped.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "generation/BothReaders.h"
#include "generation/QrEncoder.h"

namespace FuzzSupport {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fuzzer's own arguments are not Qt's business.
    static int argc = 1;
    // Static because QApplication keeps referring to argc and argv for its whole life.
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    // Nothing is copied, so the result must not outlive data.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    // The path comes back even when the file could not be opened.
    return path;
}

void readCodeWith(const QImage& picture, bool over)
{
    if (picture.isNull())
        return;
    static const QString payload = QStringLiteral("https://example.org/fuzz");
    static const QImage code = QrEncoder::raster(payload, QrStyle()).image;
    // Small enough that every run stays short, large enough for the reduced copies the
    // reader also searches.
    const QImage part = picture.scaled(picture.size().boundedTo(QSize(640, 640)), Qt::KeepAspectRatio);
    // A 2000 x 1000 picture arrives here as 640 x 320; one within 640 x 640 keeps its size.
    QImage whole = over ? code.convertToFormat(QImage::Format_ARGB32) : part.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&whole);
    if (over)
        painter.drawImage((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2, part);
    else
        painter.drawImage(0, 0, code);
    painter.end();
    BothReaders::read(whole, QrEncoder::prepare(payload));
}

} // namespace FuzzSupport
