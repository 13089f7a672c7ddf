/*
 * Derives the text that the line over a code shows, and the place it may take. The letter case is
 * applied before the blanks, and only unspaced text goes into the stored text. For the place,
 * boundedPlace asks reach for the allowed area and shifts the line into it.
 */
#include "generation/TextLine.h"

#include <QTextBoundaryFinder>
#include <algorithm>

QString TextLine::applyCase(const QString& text, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Lower:
        return text.toLower();
    case LetterCase::Upper:
        return text.toUpper();
    case LetterCase::AsTyped:
        break;
    }
    return text;
}

QString TextLine::spaced(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end == start)
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QStringView(text).mid(start, end - start);
        start = end;
    }
    return out;
}

QString TextLine::Textabstand(QString& stored, LetterCase letterCase, bool spacing)
{
    // The conversion overwrites the stored text and cannot be undone from it: "Straße" put in
    // upper and then lower case is "strasse". That is why caseSelected goes back to the field's
    // text for AsTyped.
    stored = applyCase(stored, letterCase);
    return spacing ? spaced(stored) : stored;
}

QString TextLine::fieldChanged(const QString& fieldText, QString& stored, LetterCase letterCase, bool spacing)
{
    stored = fieldText;
    if (spacing)
        return Textabstand(stored, letterCase, true);
    // Without spacing the stored text keeps the case as typed; only the label shows the
    // chosen case.
    return applyCase(stored, letterCase);
}

QString TextLine::caseSelected(LetterCase letterCase, const QString& fieldText, QString& stored, bool spacing)
{
    stored = letterCase == LetterCase::AsTyped ? fieldText : applyCase(stored, letterCase);
    return spacing ? Textabstand(stored, letterCase, true) : stored;
}

QRect TextLine::reach(const QSize& code)
{
    // Half the room left up to the limit, but no more than the side itself: 1000 gives 1000 (3000
    // in total), 5000 gives 1440 (7880 in total), and a side above the limit gives 0.
    const auto beyond = [](int side) { return std::clamp((LargestPictureSide - side) / 2, 0, std::max(side, 0)); };
    const int across = beyond(code.width());
    const int down = beyond(code.height());
    return QRect(-across, -down, std::max(code.width(), 0) + 2 * across, std::max(code.height(), 0) + 2 * down);
}

QPoint TextLine::boundedPlace(const QPoint& place, const QSize& line, const QSize& code)
{
    const QRect area = reach(code);
    // With low -1000, span 3000 and length 200, the result lies between -1000 and 1800.
    const auto bounded = [](int at, int length, int low, int span) {
        // std::max first: a line longer than the span keeps to its start.
        return std::max(low, std::min(at, low + span - length));
    };
    return QPoint(bounded(place.x(), line.width(), area.left(), area.width()),
                  bounded(place.y(), line.height(), area.top(), area.height()));
}
