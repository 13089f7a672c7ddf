#pragma once

#include <QString>
#include <QUrl>

class RaziduzoSettings;

// The AI chat pages a prompt can be handed to. The program only builds the address; the
// browser loads the page. Every text of the hand-off is German whatever the user-interface
// language is, like the prompts it hands on.
namespace AiChatServices {

enum class Service { ChatGPT, Copilot };

struct Consent
{
    QString title;
    // The service's message, an empty line, then the explanation.
    QString message;
    QString openCaption;
    QString policyCaption;
};
Consent consent(Service service);

// The chat page with the prompt as the value of its last query key "q". The prompt is
// percent-encoded in full (every character but letters, digits and "-._~"), so that it
// arrives as one value and decodes to exactly the text given. The host is a setting.
QUrl chatAddress(Service service, const QString& prompt, RaziduzoSettings* settings);
QUrl policyPage(Service service, RaziduzoSettings* settings);

QString refusal();
QString cancelCaption();
// Followed by what went wrong.
QString failurePrefix();

} // namespace AiChatServices
