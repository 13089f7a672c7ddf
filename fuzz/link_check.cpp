// Typed or stored text as the link checks see it: the test buttons' check of a typed link,
// the one gate every opened link passes, the URL encoder, and the host names read from the
// settings file. A link passes only with a scheme its caller allows, the encoder's text is
// an address's characters only, and a bare host name carries nothing but the host.
#include <QUrl>

#include "FuzzSupport.h"
#include "generation/content/LinkCheck.h"
#include "platform/Platform.h"
#include "settings/ServiceAddresses.h"
#include "tools/url/UrlEncoding.h"

namespace {

using FuzzSupport::check;

bool schemeIn(const QUrl& url, std::initializer_list<const char*> schemes)
{
    const QString scheme = url.scheme().toLower();
    for (const char* allowed : schemes) {
        if (scheme == QLatin1String(allowed))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));

    const LinkCheck::Openable openable = LinkCheck::openable(text);
    if (openable.ok()) {
        check(schemeIn(openable.url, {"http", "https", "mailto"}));
        check(Platform::linkAllowed(openable.url, Platform::LinkSchemes::Web));
    } else {
        check(!openable.error.isEmpty());
    }

    for (const QUrl& url : {QUrl(text), QUrl(text, QUrl::StrictMode), QUrl::fromUserInput(text)}) {
        if (Platform::linkAllowed(url, Platform::LinkSchemes::WebPages))
            check(schemeIn(url, {"http", "https"}));
        if (Platform::linkAllowed(url, Platform::LinkSchemes::Web))
            check(schemeIn(url, {"http", "https", "mailto"}));
        if (Platform::linkAllowed(url, Platform::LinkSchemes::LinkTemplates))
            check(
                schemeIn(url, {"http", "https", "mailto", "tel", "smsto", "facetime", "market", "viber", "whatsapp"}));
    }

    // Letters, digits, "-._~", the escapes, the few characters kept for reading and the
    // delimiters of an address's user info, host and port.
    for (const QChar c : UrlEncoding::encode(text))
        check(c.isLetterOrNumber() ? c.unicode() < 0x80 : QStringLiteral("-._~%:/?=#&!$'()*+,;@[]").contains(c));

    if (ServiceAddresses::isBareHostName(text)) {
        // The host as QUrl writes it (lower case, a number as an IPv4 address), and nothing else.
        QUrl host;
        host.setHost(text, QUrl::StrictMode);
        const QUrl page(QStringLiteral("https://") + text + QStringLiteral("/x"), QUrl::StrictMode);
        check(host.isValid() && page.isValid() && page.host() == host.host() && page.port() == -1);
        check(page.userInfo().isEmpty() && page.path() == QLatin1String("/x") && !page.hasQuery()
              && !page.hasFragment());
    }
    return 0;
}
