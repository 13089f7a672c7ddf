#pragma once

#include <QList>
#include <QString>
#include <optional>

// A program version as the update server publishes it and the program names its own:
// decimal numbers separated by points ("7.8.1.1"). Versions compare number by number, so
// 7.10.0.0 is newer than 7.9.0.0, and a part that one of them lacks counts as 0: 7.9.0 is
// 7.9.0.0, and 7.8.1.1.0 is 7.8.1.1. The main window's check and the update window read a
// version the same way, so a version that one of them announces the other shows as newer.
class VersionText
{
public:
    using Numbers = QList<qint64>;

    // The numbers of a version text, any count of them; surrounding white space (a trailing
    // line end of the downloaded file) and a leading byte-order mark are ignored. An empty
    // part, a sign, letters or a part past 64 bits make it no version (an error page, an
    // empty text).
    static std::optional<Numbers> Parse(const QString& text);

    // Negative when a is older than b, positive when newer, 0 for the same version.
    static int Compare(const Numbers& a, const Numbers& b);

    // True when the published text is a version and newer than the program's own.
    static bool IsNewer(const QString& published, const QString& own);
};
