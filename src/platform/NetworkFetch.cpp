/*
 * Checks the first address and each redirect hop by the same rule. get() leaves the first check to
 * its caller and settles each hop in the redirected handler, which either lets the reply go on or
 * aborts it.
 */
#include "platform/NetworkFetch.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace NetworkFetch {

bool addressAllowed(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QHostAddress host(address.host());
    return address.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || (!host.isNull() && host.isLoopback());
}

bool redirectAllowed(const QUrl& first, const QUrl& hop, Redirects redirects)
{
    if (!addressAllowed(hop))
        return false;
    const bool sameHost = first.host().compare(hop.host(), Qt::CaseInsensitive) == 0;
    switch (redirects) {
    case Redirects::AllowedAddress:
        return true;
    case Redirects::SameHost:
        return sameHost;
    case Redirects::SameOrigin:
        return sameHost && first.scheme().compare(hop.scheme(), Qt::CaseInsensitive) == 0
               && first.port(first.scheme() == QLatin1String("https") ? 443 : 80)
                      == hop.port(hop.scheme() == QLatin1String("https") ? 443 : 80);
    }
    return false;
}

QNetworkReply* get(QNetworkAccessManager& network, const QUrl& address, Redirects redirects, int maxRedirects,
                   std::function<void(const QUrl&)> refused)
{
    QNetworkRequest request(address);
    // Under this policy Qt follows a hop only after redirectAllowed is emitted on the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, address, redirects, refused = std::move(refused)](const QUrl& hop) {
                         // A relative hop is resolved against the reply's current URL, but
                         // compared with the first address, so a chain of hops cannot drift away
                         // step by step.
                         const QUrl target = reply->url().resolved(hop);
                         if (redirectAllowed(address, target, redirects)) {
                             emit reply->redirectAllowed();
                             return;
                         }
                         if (refused)
                             refused(target);
                         reply->abort();
                     });
    return reply;
}

} // namespace NetworkFetch
