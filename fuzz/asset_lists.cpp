// The files of the resources folder: the name lists and a picture set, as a damaged or
// replaced installation may hold them.
#include <QDir>

#include "FuzzSupport.h"
#include "assets/Assets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QString folder = QDir(FuzzSupport::scratchFolder()).filePath(QStringLiteral("Resources"));
    QDir().mkpath(folder);
    for (const char* name : {"de_stadt.txt", "VLNR_Icon_Tel.png", "VLNR_Icon_Tel@2x.png", "VLNR_Icon_Tel@3x.png"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    Assets::setFolderForTesting(folder);
    Assets::splitList(Assets::de_stadt());
    Assets::picture(u"VLNR_Icon_Tel");
    return 0;
}
