#include "settings/ServiceAddresses.h"

#include "settings/RaziduzoSettings.h"

namespace ServiceAddresses {

QString value(RaziduzoSettings* store, const Address& address)
{
    const QString fallback = QString::fromLatin1(address.defaultValue);
    if (!store)
        return fallback;
    const QString stored = store->GetValue(QString::fromLatin1(address.key), fallback).toString().trimmed();
    return stored.isEmpty() ? fallback : stored;
}

} // namespace ServiceAddresses
