#include "platform/MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace MediaModule {

const Functions* functions()
{
    static bool tried = false;
    static const Functions* table = nullptr;
    if (tried || !QCoreApplication::instance())
        return table;
    tried = true;
    // Loaded for the rest of the run: the players it makes live as long as the application.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("veltrano_media")));
    using Entry = const Functions* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("veltrano_media_functions"));
    if (!entry) {
        qWarning("No sound or speech in this run: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    table = entry();
    return table;
}

} // namespace MediaModule
