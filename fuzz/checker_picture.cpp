// Feeds arbitrary bytes to the checker's picture reader and, when a picture comes out, to
// both decoders, as a dropped or opened file would; and the same bytes as a pasted or
// dropped picture of the desktop.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdint>
#include <cstdlib>

#include "checker/CheckZone.h"
#include "checker/CheckerPicture.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"

namespace {

// The image plug-ins (TIFF, WebP, ...) are found through the application object.
void ensureApplication()
{
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "checker_picture";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QMimeData pasted;
    pasted.setData(QStringLiteral("image/png"), bytes);
    if (CheckerPicture::carriesPicture(&pasted))
        CheckerPicture::fromMime(&pasted);
    const CheckerPicture::Result read = CheckerPicture::fromData(bytes);
    if (read.outcome != CheckerPicture::Outcome::Read)
        return 0;
    // Keep each run short: the decoders' time grows with the picture.
    if (qint64(read.picture.width()) * read.picture.height() > 1000 * 1000)
        return 0;
    QrDecoder::decode(read.picture);
    ZBarDecoder::decode(read.picture);
    // And as the window's two tests read it: the zone's drawing of the picture, and the
    // picture itself with the add-on of an EAN code asked for.
    ZBarDecoder::decode(CheckZone::drawing(read.picture, QSize(200, 200)));
    QrDecoder::Options options;
    options.readEanAddOn = true;
    QrDecoder::decode(read.picture, options);
    return 0;
}
