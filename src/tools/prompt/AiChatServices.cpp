/*
 * Builds the web addresses and the German dialog texts for handing a prompt to ChatGPT or Copilot.
 * A caller shows the text from consent(), then opens chatAddress() or policyPage(), which combine
 * a host, a path and a query into an https address. Functions that depend on the service test only
 * for ChatGPT and treat any other value as Copilot. Nothing is stored between calls, and the
 * settings pointer is just passed on to ServiceAddresses::httpsPage().
 */
#include "tools/prompt/AiChatServices.h"

#include "platform/LineEnd.h"
#include "settings/ServiceAddresses.h"

namespace AiChatServices {

namespace {

const ServiceAddresses::Address& chatHost(Service service)
{
    // A value added to the Service enum would fall through to Copilot here without an error, as it
    // would in the other functions that branch on the service.
    return service == Service::ChatGPT ? ServiceAddresses::ChatGPTHost : ServiceAddresses::CopilotHost;
}

// The policy pages have host entries of their own, so changing a chat host leaves the policy link
// alone.
const ServiceAddresses::Address& policyHost(Service service)
{
    return service == Service::ChatGPT ? ServiceAddresses::ChatGPTPolicyHost : ServiceAddresses::CopilotPolicyHost;
}

} // namespace

Consent consent(Service service)
{
    // The first line end closes the current line and the second leaves an empty one, which
    // separates the paragraphs of the message.
    const QString paragraph = kNativeEol + kNativeEol;
    // Both services share this paragraph and the next one, so a change of wording here shows up in
    // both dialogs.
    const QString clipboard = QStringLiteral(
        "Der Prompt wird zugleich auch an die Zwischenablage übergeben. Sollte er nicht automatisch eingefügt "
        "werden, dann können Sie ihn auf der Website in das entsprechende Feld mit \"Strg + V\" (Windows) oder "
        "\"Command + V\" (macOS) einfügen.");
    const QString brands = QStringLiteral(
        "Hinweis: Markennamen beschreiben nur das Symbol \u2013 es werden stets abstrahierte, nicht offizielle "
        "Logos erzeugt. Es liegt in Ihrer Verantwortung.");
    // The braces fill Consent by position: title, message, openCaption, policyCaption. All four
    // are QString, so reordering the struct's fields would swap the texts without a compile error.
    if (service == Service::ChatGPT) {
        return {QStringLiteral("Externer KI-Dienst: ChatGPT (OpenAI)"),
                QStringLiteral("Beim Klicken auf \"In ChatGPT öffnen\" wird der angezeigte Prompt an den externen "
                               "Dienst ChatGPT (OpenAI) übergeben.")
                    + paragraph
                    + QStringLiteral("Die Nutzung erfolgt freiwillig und unterliegt den Datenschutz- und "
                                     "Nutzungsbedingungen von OpenAI. Für die dort verarbeiteten Daten und erzeugten "
                                     "Inhalte übernehmen wir keine Haftung.")
                    + paragraph + clipboard + paragraph + brands,
                QStringLiteral("In ChatGPT öffnen"), QStringLiteral("OpenAI-Richtlinien anzeigen")};
    }
    return {QStringLiteral("Externer KI-Dienst: Microsoft Copilot"),
            QStringLiteral("Beim Klicken auf \"In Copilot öffnen\" wird der angezeigte Prompt an den externen "
                           "KI-Dienst \"Microsoft Copilot\" (Microsoft Corporation) übergeben.")
                + paragraph
                + QStringLiteral("Die Nutzung von Microsoft Copilot ist freiwillig und erfolgt in eigener "
                                 "Verantwortung. Sie unterliegt ausschließlich den Datenschutzbestimmungen und "
                                 "Nutzungsbedingungen von Microsoft. Für die dort verarbeiteten Daten und erzeugten "
                                 "Inhalte übernehmen wir keine Haftung.")
                + paragraph + clipboard + paragraph + brands,
            QStringLiteral("In Copilot öffnen"), QStringLiteral("Microsoft-Copilot-Richtlinien anzeigen")};
}

QUrl chatAddress(Service service, const QString& prompt, RaziduzoSettings* settings)
{
    // Percent-encoding works on the UTF-8 bytes and yields plain ASCII, so fromLatin1() loses
    // nothing. "Ä & B" becomes "%C3%84%20%26%20B"; a bare "&" would end the value of "q" and cut
    // the prompt short.
    const QString value = QString::fromLatin1(QUrl::toPercentEncoding(prompt));
    if (service == Service::ChatGPT)
        return ServiceAddresses::httpsPage(settings, chatHost(service), QStringLiteral("/"),
                                           QStringLiteral("q=") + value);
    // Copilot's fixed keys come before the prompt: "a b" gives the query
    // "showconv=1&sendquery=1&q=a%20b". An empty prompt still yields an address, one that ends in
    // "q=".
    return ServiceAddresses::httpsPage(settings, chatHost(service), QStringLiteral("/search"),
                                       QStringLiteral("showconv=1&sendquery=1&q=") + value);
}

QUrl policyPage(Service service, RaziduzoSettings* settings)
{
    // Host and path are picked by two separate tests on the same service. They belong together, so
    // a new service needs an entry in policyHost() as well as a path here.
    return ServiceAddresses::httpsPage(
        settings, policyHost(service),
        service == Service::ChatGPT ? QStringLiteral("/policies")
                                    : QStringLiteral("/en-us/copilot/microsoft-365/microsoft-365-copilot-privacy"));
}

QString refusal()
{
    return QStringLiteral("Bitte zuerst einen Prompt eingeben.");
}

QString cancelCaption()
{
    return QStringLiteral("Abbrechen");
}

QString failurePrefix()
{
    // The text ends in a colon and a space so that the reason can be appended directly.
    return QStringLiteral("Fehler beim Öffnen der URL: ");
}

} // namespace AiChatServices
