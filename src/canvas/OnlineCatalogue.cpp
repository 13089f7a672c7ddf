/*
 * Expands a small table of numbered runs into menu rows and a lookup from caption to picture path.
 * The catalogue is built once, on first use, and both menuRows and relativePath read from it. The
 * path found there goes into pictureAddress, and fallbackAddress can then move the finished
 * address to the other server.
 */
#include "canvas/OnlineCatalogue.h"

#include <QHash>

namespace OnlineCatalogue {

namespace {

// One run of captions that share a file pattern; %1 is the number as in the caption,
// %2 the same with two digits.
struct Run
{
    const char* caption; // "%1" is the number
    int first;
    int last;
    const char* path;
    // Off for the first run, whose group goes on with Leinwand 17, and for the last, so that the
    // menu does not end with a separator.
    bool separatorAfter; // the group ends with this run
};

// clang-format off
constexpr Run kRuns[] = {
    {"Leinwand %1", 1, 16, "qrweb_so_hg%1.webp", false},
    {"Leinwand %1", 17, 28, "spezial/qrweb_ai_hg%1.webp", true},
    {"Farbexplosion %1", 1, 12, "spezial/colorful/colorful_%1.webp", true},
    {"Pride %1", 1, 7, "spezial/pride/pride_ai_%1.webp", true},
    {"Sport %1", 1, 3, "spezial/sport/sport_ai_%1.webp", true},
    {"Liquid Glass %1", 1, 9, "spezial/liquidglass/liquidglass_ai_%1.webp", true},
    {"Fluid Glassmorphismus %1", 1, 8, "spezial/fluidglass/fluidglass_ai_%1.webp", true},
    {"PaperCut %1", 1, 6, "spezial/papercut/papercut_ai_%1.webp", true},
    {"TechFlow %1", 1, 6, "spezial/techflow/techflow_ai_%1.webp", true},
    {"Metall und Schiefer %1", 1, 15, "spezial/metall/metallschiefer_ai_%2.webp", true},
    {"Leinwand %1 (MO)", 1, 6, "qrweb_mo_hg%1.webp", true},
    {"Herbst %1", 1, 14, "spezial/herbst/herbst_%1.webp", true},
    {"Winter %1", 1, 12, "spezial/winter/winter_ai_%2.webp", true},
    {"Weihnachten spezial %1", 1, 11, "spezial/xmas/xmas_ai_%2.webp", false},
};
// clang-format on

struct Catalogue
{
    QStringList rows;
    QHash<QString, QString> paths; // by caption in lower case
};

const Catalogue& catalogue()
{
    // A local static is initialised once, even with several threads, and the returned reference
    // stays valid while the program runs.
    static const Catalogue built = [] {
        Catalogue c;
        for (const Run& run : kRuns) {
            for (int n = run.first; n <= run.last; ++n) {
                const QString number = QString::number(n);
                const QString caption = QString::fromLatin1(run.caption).arg(number);
                // The markers are replaced by name because QString::arg fills the lowest one
                // present, so a pattern with only %2 would take the first argument, the number
                // without its zero. Metall und Schiefer 3 ends in _03.webp, Herbst 3 in _3.webp.
                const QString path = QString::fromLatin1(run.path)
                                         .replace(QLatin1String("%1"), number)
                                         .replace(QLatin1String("%2"), number.rightJustified(2, QLatin1Char('0')));
                c.rows.append(caption);
                // Captions must differ by more than letter case, or the later path would replace
                // the earlier one. Separators get no entry, so looking up "-" gives an empty path.
                c.paths.insert(caption.toLower(), path);
            }
            if (run.separatorAfter)
                c.rows.append(QStringLiteral("-"));
        }
        return c;
    }();
    return built;
}

} // namespace

QStringList menuRows()
{
    return catalogue().rows;
}

QString relativePath(const QString& caption)
{
    return catalogue().paths.value(caption.toLower());
}

QString pictureAddress(const QString& base, const QString& relativePath)
{
    // The folder brings its own slashes, so base should end without one. An empty path yields the
    // address of the folder itself.
    return base + QLatin1String(MainFolder) + relativePath;
}

QString fallbackAddress(const QString& address, const QString& base, const QString& fallbackBase)
{
    const QString prefix = base + QLatin1String(MainFolder);
    // With an empty base the prefix would be the bare folder, which says nothing about the server.
    if (base.isEmpty() || !address.startsWith(prefix))
        return address;
    return fallbackBase + QLatin1String(FallbackFolder) + address.mid(prefix.size());
}

} // namespace OnlineCatalogue
