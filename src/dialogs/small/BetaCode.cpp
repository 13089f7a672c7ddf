#include "dialogs/small/BetaCode.h"

#include <QCryptographicHash>

#include "settings/RaziduzoSettings.h"

namespace BetaCode {

namespace {

QByteArray digest(const QString& code, const QString& salt)
{
    return QCryptographicHash::hash(salt.toUtf8() + code.toLower().toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

QString settingsKey()
{
    return QStringLiteral("settBetaCode");
}

QString defaultValue()
{
    // The code delivered with this release.
    return QStringLiteral("5f3c9a71e2b84d06$a256713407e3d634098702f331092e3819d30f4b3688acc392f8b027200c213b");
}

QString stored(const QString& code, const QString& salt)
{
    return salt + QLatin1Char('$') + QString::fromLatin1(digest(code, salt).toHex());
}

bool matches(const QString& entry, const QString& storedForm)
{
    const qsizetype split = storedForm.lastIndexOf(QLatin1Char('$'));
    if (split < 0)
        return false;
    const QByteArray expected = QByteArray::fromHex(storedForm.mid(split + 1).toLatin1());
    if (expected.size() != 32)
        return false;
    const QByteArray given = digest(entry, storedForm.left(split));
    // Every byte is compared, whatever the first difference.
    unsigned char difference = 0;
    for (int i = 0; i < 32; ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

QString current(RaziduzoSettings* settings)
{
    if (settings) {
        // Read without storing the default: the settings file only holds a code that was
        // put there on purpose.
        const QString value = settings->Values.value(settingsKey()).toString();
        if (!value.isEmpty())
            return value;
    }
    return defaultValue();
}

} // namespace BetaCode
