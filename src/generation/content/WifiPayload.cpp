/*
 * Joins the form's values into one record, escaping the texts so that only the separators written
 * here divide the fields. An empty value keeps its field, so the record has the same four in the
 * same order.
 */
#include "generation/content/WifiPayload.h"

#include "generation/content/Escaping.h"

namespace {

// Characters with a meaning in the record; a backslash makes them plain.
const QString Special = QStringLiteral("\\;,\":");

} // namespace

QStringList WifiPayload::encryptionRows()
{
    return {QStringLiteral("WPA/WPA2"), QStringLiteral("WEP"), QStringLiteral("KEINE")};
}

// "WEP" needs no case of its own, as it passes unchanged like typed text.
QString WifiPayload::typeField(const QString& encryption)
{
    if (encryption.compare(QLatin1String("KEINE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("nopass");
    if (encryption.compare(QLatin1String("WPA/WPA2"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("WPA");
    return encryption;
}

QString WifiPayload::build(const WifiForm& form)
{
    // The type is mapped first and then escaped, because typed text may hold a ";" too.
    return QStringLiteral("WIFI:T:") + Escaping::backslashed(typeField(form.encryption), Special)
           + QStringLiteral(";S:") + Escaping::backslashed(form.ssid, Special) + QStringLiteral(";P:")
           + Escaping::backslashed(form.password, Special) + QStringLiteral(";H:")
           + (form.hidden ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char(';');
}
