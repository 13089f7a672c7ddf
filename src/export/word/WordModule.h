#pragma once

#include <QByteArray>
#include <QString>

struct DocxDocument;

// The .docx package writer lives in a module of its own beside the program (libveltrano_word),
// loaded by the first Word export: the zip library, and the compression and crypto libraries
// behind it, would otherwise be loaded by every start, though few runs write a Word file.
namespace WordModule {

// What the module offers; its entry point "veltrano_word_functions" hands out this table.
struct Functions
{
    // The package as bytes; empty with the reason in error when it cannot be written.
    QByteArray (*package)(const DocxDocument& document, QString* error);
};

// The module's table, loaded on the first call; nullptr with the reason in error when the
// module cannot be loaded (asked again on the next call, so a module put back is found).
const Functions* functions(QString* error);

} // namespace WordModule
