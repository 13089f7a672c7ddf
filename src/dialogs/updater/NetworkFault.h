#pragma once

#include <QCoreApplication>
#include <QString>

// Why a request to a server got no answer, in the user's language. Qt's own texts for it are
// English in the download helper, which has no translations, so the program says the
// common failures in its own words, from Qt's network error number (QNetworkReply::NetworkError).
class NetworkFault
{
    Q_DECLARE_TR_FUNCTIONS(NetworkFault)

public:
    static QString text(int networkError, const QString& host);
};
