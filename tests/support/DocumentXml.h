#pragma once

// One element of a saved document's XML read or replaced as text, the way a user's editor
// would change a file by hand.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// The text of the first element of that name; "(missing)" when there is none.
inline QString elementText(const QByteArray& xml, const QString& name)
{
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    const QRegularExpressionMatch match = element.match(QString::fromUtf8(xml));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("(missing)");
}

// The document with the text of every element of that name replaced.
inline QByteArray withElement(const QByteArray& xml, const QString& name, const QString& text)
{
    QString changed = QString::fromUtf8(xml);
    changed.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(name)),
                    QStringLiteral("<%1>%2</%1>").arg(name, text));
    return changed.toUtf8();
}
