/*
 * Asks the loader for the module at most once per run and keeps the answer, a failure included.
 */
#include "platform/MediaModule.h"

#include <QCoreApplication>

#include "platform/ModuleLoader.h"

namespace MediaModule {

const Functions* functions()
{
    static bool tried = false;
    static const Functions* table = nullptr;
    // A call made too early leaves tried unset, so a later one can still load the module.
    if (tried || !QCoreApplication::instance())
        return table;
    tried = true;
    QString error;
    using Entry = const Functions* (*)();
    const auto entry = reinterpret_cast<Entry>(
        ModuleLoader::entry("veltrano_media", "veltrano_media_functions", &error));
    if (!entry) {
        qWarning("No sound or speech in this run: %s", qPrintable(error));
        return nullptr;
    }
    table = entry();
    return table;
}

} // namespace MediaModule
