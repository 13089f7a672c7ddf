#pragma once

#include <QString>

// Sound and speech live in a module of their own beside the program (libveltrano_media),
// loaded the first time a sound is played or a text spoken: the multimedia and speech
// libraries, with the audio codecs behind them, would otherwise cost every start time and
// memory, though few runs use them.
namespace MediaModule {

// What the module offers; its entry point "veltrano_media_functions" hands out this table.
struct Functions
{
    void (*play)(const QString& fileName);
    void (*say)(const QString& text, const QString& language);
    void (*stop)();
    bool (*speechAvailable)();
};

// The module's table, loaded on the first call; nullptr (said once in the log) when the
// module cannot be loaded, and before the application object exists.
const Functions* functions();

} // namespace MediaModule
