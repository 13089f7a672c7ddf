/*
 * Reads dotted version texts and compares them part by part as numbers, so 1.10 ranks above 1.9.
 * If either text cannot be read, the published one does not count as newer.
 */
#include "app/VersionText.h"

#include <QStringList>

std::optional<VersionText::Numbers> VersionText::Parse(const QString& text)
{
    QString trimmed = text;
    if (trimmed.startsWith(QChar(0xFEFF)))
        trimmed.remove(0, 1);
    Numbers numbers;
    for (const QString& part : trimmed.trimmed().split(QLatin1Char('.'))) {
        // An empty text splits into one empty part, so it fails here just as "1." and "1..2" do.
        if (part.isEmpty())
            return std::nullopt;
        // Digits only: toLongLong alone would also take "+1" or " 1".
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        numbers << number;
    }
    return numbers;
}

int VersionText::Compare(const Numbers& a, const Numbers& b)
{
    // A missing part counts as 0: 1.2 equals 1.2.0 and ranks below 1.2.1.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qint64 left = a.value(i, 0);
        const qint64 right = b.value(i, 0);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

bool VersionText::IsNewer(const QString& published, const QString& own)
{
    const auto theirs = Parse(published);
    const auto ours = Parse(own);
    return theirs && ours && Compare(*theirs, *ours) > 0;
}
