#pragma once

#include <QString>
#include <array>
#include <optional>

// A program version as the update server publishes it: four decimal numbers separated by
// points ("7.8.1.1"). Versions compare number by number, so 7.10.0.0 is newer than 7.9.0.0.
class VersionText
{
public:
    using Numbers = std::array<quint32, 4>;

    // The four numbers of a version text; surrounding white space (a trailing line end
    // of the downloaded file) and a leading byte-order mark are ignored. Anything else,
    // an error page or an empty text, is no version.
    static std::optional<Numbers> Parse(const QString& text);

    // True when the published text is a version and newer than the program's own.
    static bool IsNewer(const QString& published, const QString& own);
};
