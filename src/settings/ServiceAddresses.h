#pragma once

#include <QString>
#include <QUrl>

class RaziduzoSettings;

// Addresses of outside services that live in the settings file, each under its key with
// a default. A test or an administrator points them elsewhere by changing the setting.
namespace ServiceAddresses {

struct Address
{
    const char* key;
    const char* defaultValue;
};

// Online canvas backgrounds: scheme and host of the picture server and of its fallback.
inline constexpr Address OnlineBaseURL{"settOnlineBaseURL", "https://media.veltrano.example"};
inline constexpr Address OnlineFallbackBaseURL{"settOnlineFallbackBaseURL", "https://www.veltrano.example"};
// The help page about canvases.
inline constexpr Address CanvasHelpURL{
    "settCanvasHelpURL", "https://help.veltrano.example/VLNR/b/BE562643-1B1F-4295-A0E6-DD56E1F87C35/Leinw%C3%A4nde"};
// The help page of the URL encoder.
inline constexpr Address UrlEncoderHelpURL{
    "settUrlEncoderHelpURL", "https://help.veltrano.example/VLNR/b/4A3E7C21-5D0B-4F6A-9C1E-2B8D7F0E6A13/URL-Encoder"};
// The help page about the general settings.
inline constexpr Address SettingsHelpURL{"settSettingsHelpURL", "https://help.veltrano.example/VLNR/Einstellungen"};
// The product web site whose "/tools/" pages the web tools link to (https only), and the
// help page of the web tools.
inline constexpr Address WebToolsBaseURL{"settWebToolsBaseURL", "https://www.veltrano.example"};
inline constexpr Address WebToolsHelpURL{"settWebToolsHelpURL", "https://help.veltrano.example/VLNR/Webtools"};
// The link shortener: scheme and host of the service (https; plain http only to this
// machine), the token that signs each request (none until the user has one), the page of
// its terms of use and its help page.
inline constexpr Address ShortenerBaseURL{"settShortenerBaseURL", "https://www.veltrano.example"};
inline constexpr Address ShortenerSignature{"settShortenerSignature", ""};
inline constexpr Address ShortenerTermsURL{"settShortenerTermsURL",
                                           "https://www.veltrano.example/st/nutzungsbedingungen"};
inline constexpr Address ShortenerHelpURL{
    "settShortenerHelpURL",
    "https://help.veltrano.example/VLNR/b/CFBCA657-A488-4F90-A72E-24CA033E9691/URL-K%C3%BCrzer"};
// The help pages of the saved links and of the saved advertising texts.
inline constexpr Address LinkListHelpURL{"settLinkListHelpURL", "https://help.veltrano.example/VLNR/Linkliste"};
inline constexpr Address TextListHelpURL{"settTextListHelpURL",
                                         "https://help.veltrano.example/VLNR/Werbetextverwaltung"};
// The installer of a new version, offered by the update window.
inline constexpr Address InstallerURL{"settInstallerURL", "https://update.veltrano.example/vlnr.exe"};

// The host of the product's web site (its PDF upload and compression pages) and of the
// hosted help site: bare host names. Scheme, path and query of each page are the program's.
inline constexpr Address ProductWebHost{"settProductWebHost", "www.veltrano.example"};
inline constexpr Address HelpHost{"settHelpHost", "help.veltrano.example"};
// The AI chat pages the prompt builder hands a prompt to, and the pages of their terms:
// bare host names.
inline constexpr Address ChatGPTHost{"settChatGPTHost", "chatgpt.com"};
inline constexpr Address CopilotHost{"settCopilotHost", "www.bing.com"};
inline constexpr Address ChatGPTPolicyHost{"settChatGPTPolicyHost", "openai.com"};
inline constexpr Address CopilotPolicyHost{"settCopilotPolicyHost", "www.microsoft.com"};

// The stored value, or the default when there is no store or no value.
QString value(RaziduzoSettings* store, const Address& address);

// A host name and nothing else: dot-separated labels of letters, digits and inner hyphens.
// No scheme, port, path, query, user name or blank can ride along.
bool isBareHostName(const QString& text);
// The stored host when it is a bare host name, otherwise the default.
QString host(RaziduzoSettings* store, const Address& address);
// https://<host><path>?<query>, the host from the store, each part set on its own so that
// nothing in one can change another. An empty query leaves out the "?".
QUrl httpsPage(RaziduzoSettings* store, const Address& hostAddress, const QString& path,
               const QString& query = QString());

} // namespace ServiceAddresses
