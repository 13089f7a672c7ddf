// The body of the update server's reply.
#include "FuzzSupport.h"
#include "mainwindow/VersionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const auto numbers = VersionText::Parse(text);
    // A version is never newer than itself.
    if (numbers && VersionText::IsNewer(text, text))
        __builtin_trap();
    VersionText::IsNewer(text, QStringLiteral("7.8.1.1"));
    return 0;
}
