// The web tools' site address from the settings file, and the links and scrambled secret
// built from what the user typed: the address is https or the default, every link keeps
// exactly its tool's keys with each value whole, and a secret unscrambles to its message.
#include <QUrl>
#include <QUrlQuery>

#include "FuzzSupport.h"
#include "tools/webtools/SecretText.h"
#include "tools/webtools/WebToolLinks.h"

namespace {

using FuzzSupport::check;

} // namespace

// Splits the input at line feeds into a site address, name, hex value, anniversary, password and
// message, then runs them through the site address check, the secret record and the link builder.
// The secret has to be built before the links, because its base64 text is one of the link inputs.
// Each tool is then linked with and without the personal values, and the values are read back from
// the finished address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QList<QByteArray> parts = input.split('\n');
    const QString configured = QString::fromUtf8(parts.value(0));
    const QString base = WebToolLinks::siteBase(configured);
    const QUrl site(base, QUrl::StrictMode);
    check(site.isValid() && site.scheme() == QLatin1String("https") && !site.host().isEmpty());
    check(!site.hasQuery() && !site.hasFragment() && site.path().isEmpty());

    WebToolLinks::Inputs inputs;
    inputs.name = QString::fromUtf8(parts.value(1));
    inputs.hex = QString::fromUtf8(parts.value(2));
    inputs.anniversary = QString::fromUtf8(parts.value(3));
    const QByteArray password = parts.value(4);
    // Joining the remaining parts puts their line feeds back, so the message can contain them
    // while the five fields before it cannot.
    const QByteArray message = parts.mid(5).join('\n');
    const QByteArray prefix = input.left(SecretText::PrefixSize).leftJustified(SecretText::PrefixSize, '\0');
    if (const std::optional<QByteArray> record = SecretText::record(message, password, prefix)) {
        check(record->size() == SecretText::PrefixSize + message.size());
        // The password repeats along the message. An empty message skips the loop, so the
        // remainder by password.size() relies on record() refusing an empty password for a message
        // that has bytes.
        for (qsizetype i = 0; i < message.size(); ++i)
            check(char(record->at(SecretText::PrefixSize + i) ^ password.at(i % password.size())) == message.at(i));
        inputs.secret = SecretText::mimeBase64(*record);
        QByteArray joined = inputs.secret.toLatin1();
        joined.replace("\r\n", "");
        check(QByteArray::fromBase64(joined) == *record);
    } else {
        // A refusal is accepted for this one combination only; inputs.secret then stays empty and
        // the links are still checked.
        check(password.isEmpty() && !message.isEmpty());
    }

    for (int n = WebToolLinks::FirstTool; n <= WebToolLinks::LastTool; ++n) {
        const auto tool = WebToolLinks::Tool(n);
        for (const bool personal : {false, true}) {
            const QString link = WebToolLinks::link(base, tool, inputs, personal);
            const QUrl url(link, QUrl::StrictMode);
            check(url.isValid() && !url.hasFragment());
            check(url.host() == site.host());
            // Compared as bytes: Qt's decoder turns some characters (U+FFFF) into others.
            const QUrlQuery query(url);
            // A key that is absent also yields an empty value, so an empty field matches whether
            // or not the link carries its key.
            const auto value = [&query](const char* key) {
                return QByteArray::fromPercentEncoding(
                    query.queryItemValue(QString::fromLatin1(key), QUrl::FullyEncoded).toLatin1());
            };
            if (personal) {
                check(value("P") == inputs.name.toUtf8());
                if (tool == WebToolLinks::WeddingAnniversaries)
                    check(value("H") == inputs.anniversary.toUtf8());
                if (tool == WebToolLinks::ColourPalette)
                    check(value("hex") == inputs.hex.toUtf8());
            }
            if (tool == WebToolLinks::SecretText)
                check(value("secret") == inputs.secret.toUtf8());
        }
    }
    return 0;
}
