/*
 * Reads the addresses of outside services from the settings store, with a built-in default behind
 * each, and builds https URLs on them. The functions form a chain: httpsPage takes its host from
 * host, which passes on what value read only if isBareHostName accepts it.
 */
#include "settings/ServiceAddresses.h"

#include "settings/RaziduzoSettings.h"

#include <QRegularExpression>

namespace ServiceAddresses {

QString value(RaziduzoSettings* store, const Address& address)
{
    const QString fallback = QString::fromLatin1(address.defaultValue);
    if (!store)
        return fallback;
    // GetValue also stores the default under a missing key, so a first read can write the settings
    // file.
    const QString stored = store->GetValue(QString::fromLatin1(address.key), fallback).toString().trimmed();
    return stored.isEmpty() ? fallback : stored;
}

bool isBareHostName(const QString& text)
{
    // Anchored at the very end: "$" alone also matches before a final line feed.
    static const QRegularExpression label(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?")));
    if (text.isEmpty() || text.size() > 253)
        return false;
    // The split keeps empty parts, so "a..b" or a trailing dot yields an empty label, which the
    // pattern refuses.
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString& part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}

QString host(RaziduzoSettings* store, const Address& address)
{
    const QString stored = value(store, address);
    return isBareHostName(stored) ? stored : QString::fromLatin1(address.defaultValue);
}

QUrl httpsPage(RaziduzoSettings* store, const Address& hostAddress, const QString& path, const QString& query)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host(store, hostAddress), QUrl::StrictMode);
    url.setPath(path, QUrl::DecodedMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    return url;
}

} // namespace ServiceAddresses
