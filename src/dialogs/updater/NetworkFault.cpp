#include "dialogs/updater/NetworkFault.h"

#include <QNetworkReply>

QString NetworkFault::text(int networkError, const QString& host)
{
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return tr("Der Server %1 hat die Verbindung vorzeitig beendet.").arg(host);
    case QNetworkReply::HostNotFoundError:
        return tr("Der Server %1 wurde nicht gefunden.").arg(host);
    case QNetworkReply::TimeoutError:
        return tr("Der Server %1 hat nicht rechtzeitig geantwortet.").arg(host);
    case QNetworkReply::OperationCanceledError:
        return tr("Die Verbindung wurde abgebrochen.");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("Die sichere Verbindung (TLS) zum Server %1 ist fehlgeschlagen.").arg(host);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return tr("Das Netzwerk ist nicht erreichbar.");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return tr("Der Server %1 leitet die Anfrage nicht zulässig weiter.").arg(host);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return tr("Der Proxy-Server ist nicht erreichbar.");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return tr("Der Proxy-Server verlangt eine Anmeldung.");
    default:
        return tr("Die Verbindung zum Server %1 ist fehlgeschlagen (Netzwerkfehler %2).").arg(host).arg(networkError);
    }
}
