/*
 * Supplies the list of font families, from a replaceable function or else from Qt's font database,
 * and finds the row of a list that fits a name by splitting both into family and maker.
 */
#include "mainwindow/TextLineFonts.h"

#include <QFontDatabase>

namespace {

std::function<QStringList()>& source()
{
    static std::function<QStringList()> given;
    return given;
}

} // namespace

QStringList TextLineFonts::families()
{
    return source() ? source()() : QFontDatabase::families();
}

void TextLineFonts::setFamiliesSource(std::function<QStringList()> source_)
{
    source() = std::move(source_);
}

TextLineFonts::Name TextLineFonts::split(const QString& name)
{
    // As Qt reads a family name: the maker in brackets after it.
    const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
    // An index of 0 would leave an empty family, so such a name stays whole, as does one without
    // the closing bracket.
    if (open <= 0 || !name.endsWith(QLatin1Char(']')))
        return {name, QString()};
    // For "Sans [Abc]", open is 4 and the size 10: the family is the first 4 characters, the maker
    // the 3 from position 6.
    return {name.left(open), name.mid(open + 2, name.size() - open - 3)};
}

int TextLineFonts::rowOf(const QStringList& families, const QString& name, int preferredRow)
{
    const Name wanted = split(name);
    const auto sameFamily = [&wanted](const Name& row) {
        return row.family.compare(wanted.family, Qt::CaseInsensitive) == 0;
    };
    int first = -1;
    bool preferredFits = false;
    for (int row = 0; row < families.size(); ++row) {
        const Name here = split(families.at(row));
        if (!sameFamily(here))
            continue;
        // A matching maker ends the search at once, ahead of preferredRow.
        if (!wanted.maker.isEmpty() && here.maker.trimmed().compare(wanted.maker.trimmed(), Qt::CaseInsensitive) == 0)
            return row;
        if (first < 0)
            first = row;
        if (row == preferredRow)
            preferredFits = true;
    }
    return preferredFits ? preferredRow : first;
}
