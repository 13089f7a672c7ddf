#pragma once

#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The one way the program asks a server for something. The first address and every redirect
// hop must be https, or plain http to this machine (a local test service); a request may be
// held to its own host or its own origin besides. A hop is checked before it is followed, so
// nothing (a token in the query, say) ever reaches a server the rule refuses.
namespace NetworkFetch {

enum class Redirects {
    AllowedAddress, // each hop obeys the address rule
    SameHost,       // ... and stays on the first address's host (a download)
    SameOrigin,     // ... and keeps its scheme, host and port
};

bool addressAllowed(const QUrl& address);
bool redirectAllowed(const QUrl& first, const QUrl& hop, Redirects redirects);

// Starts a GET of an address that addressAllowed() accepts. A refused hop runs `refused`
// with its address and then aborts the reply, which finishes as usual.
QNetworkReply* get(QNetworkAccessManager& network, const QUrl& address, Redirects redirects, int maxRedirects,
                   std::function<void(const QUrl&)> refused = {});

} // namespace NetworkFetch
