/*
 * Reads dotted version texts into four numbers and compares two of them, a text that cannot be
 * read giving no result.
 */
#include "mainwindow/VersionText.h"

#include <QStringList>

std::optional<VersionText::Numbers> VersionText::Parse(const QString& text)
{
    QString trimmed = text;
    // The mark goes first because trimmed() does not count it as white space and would stop at it.
    if (trimmed.startsWith(QChar(0xFEFF)))
        trimmed.remove(0, 1);
    trimmed = trimmed.trimmed();
    const QStringList parts = trimmed.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    Numbers numbers{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        // Digits only: toUInt alone would also take "+1" or " 1".
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        // Nine digits at most reach this point, so the value fits 32 bits.
        numbers[size_t(i)] = part.toUInt();
    }
    return numbers;
}

bool VersionText::IsNewer(const QString& published, const QString& own)
{
    const auto theirs = Parse(published);
    const auto ours = Parse(own);
    if (!theirs || !ours)
        return false;
    // Arrays compare from the first number on; equal versions give false.
    return *theirs > *ours;
}
