// The body of the update server's reply, as the main window's poll and the update window
// read it.
#include "FuzzSupport.h"
#include "app/VersionText.h"
#include "dialogs/updater/UpdateReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = FuzzSupport::bytes(data, size);
    const QString text = QString::fromUtf8(body);
    const auto numbers = VersionText::Parse(text);
    // A version is never newer than itself, and equals itself.
    if (numbers && (VersionText::IsNewer(text, text) || VersionText::Compare(*numbers, *numbers) != 0))
        __builtin_trap();
    const bool newer = VersionText::IsNewer(text, QStringLiteral("7.8.1.1"));

    // A version the window shows reads back as the same version.
    const UpdateReply reply = UpdateReply::evaluate(200, body, QStringLiteral("7.8.1.1"));
    const bool counts = reply.outcome == UpdateReply::Outcome::Newer || reply.outcome == UpdateReply::Outcome::Same
                        || reply.outcome == UpdateReply::Outcome::Older;
    if (counts != !reply.version.isEmpty())
        __builtin_trap();
    if (counts
        && UpdateReply::evaluate(200, reply.version.toUtf8(), reply.version).outcome != UpdateReply::Outcome::Same)
        __builtin_trap();
    // The main window announces exactly what the update window shows as newer.
    if (body.size() <= UpdateReply::MaxBytes && newer != (reply.outcome == UpdateReply::Outcome::Newer))
        __builtin_trap();
    return 0;
}
