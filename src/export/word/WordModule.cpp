/*
 * Casts the loaded symbol to a function without parameters, calls it and keeps the table in a
 * static, leaving error untouched on later calls.
 */
#include "export/word/WordModule.h"

#include "platform/ModuleLoader.h"

namespace WordModule {

const Functions* functions(QString* error)
{
    static const Functions* table = nullptr;
    if (table)
        return table;
    using Entry = const Functions* (*)();
    if (const auto entry = reinterpret_cast<Entry>(
            ModuleLoader::entry("veltrano_word", "veltrano_word_functions", error)))
        table = entry();
    return table;
}

} // namespace WordModule
