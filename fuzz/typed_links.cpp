// The links built from what the user typed into the map, PayPal, tweet and prompt pages.
// Whatever the fields hold, a link keeps its scheme, host, port, number of path segments,
// query keys and fragment exactly as with plain fields, and each typed value comes back
// whole where the link carries it as one value: its UTF-8 bytes exactly, a noncharacter
// (U+FFFF) as any other character, though Qt's decoding of a query gives that back as
// U+FFFD.
#include <QUrl>

#include "FuzzSupport.h"
#include "generation/content/MapLinks.h"
#include "generation/content/PayPalLinks.h"
#include "generation/content/TweetPayload.h"
#include "tools/prompt/AiChatServices.h"

namespace {

using FuzzSupport::check;

struct Shape
{
    QString scheme;
    QString host;
    int port = -1;
    qsizetype segments = 0;
    QList<QByteArray> keys;
    bool fragment = false;
    bool operator==(const Shape&) const = default;
};

Shape shapeOf(const QUrl& url)
{
    check(url.isValid());
    Shape shape{url.scheme(), url.host(),       url.port(), url.path(QUrl::FullyEncoded).count(QLatin1Char('/')),
                {},           url.hasFragment()};
    if (url.hasQuery()) {
        for (const QByteArray& pair : url.query(QUrl::FullyEncoded).toLatin1().split('&'))
            shape.keys << pair.left(pair.indexOf('='));
    }
    return shape;
}

Shape shapeOf(const QString& link)
{
    return shapeOf(QUrl(link, QUrl::StrictMode));
}

void sameShape(const QString& typed, const QString& plain)
{
    check(shapeOf(typed) == shapeOf(plain));
}

// The bytes the link carries as the value of the key, its escapes decoded.
QByteArray carried(const QString& link, const QByteArray& key)
{
    const QUrl url(link, QUrl::StrictMode);
    check(url.isValid());
    for (const QByteArray& pair : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        if (pair.startsWith(key + '='))
            return QByteArray::fromPercentEncoding(pair.mid(key.size() + 1));
    }
    check(false);
    return {};
}

// The input as up to eight fields, separated by the unit separator (0x1F).
QStringList fieldsOf(const QByteArray& input)
{
    QStringList fields;
    for (const QByteArray& part : input.split('\x1f'))
        fields << QString::fromUtf8(part);
    while (fields.size() < 8)
        fields << QString();
    return fields;
}

void maps(const QStringList& f, int number)
{
    using namespace MapLinks;
    const Address typed{f[0], f[1], f[2], f[3]};
    const Address plain{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("c")};
    for (const AddressProvider provider : {AddressProvider::Google, AddressProvider::Apple}) {
        for (const AddressMode mode : {AddressMode::Place, AddressMode::Route})
            sameShape(addressLink(provider, mode, typed), addressLink(provider, mode, plain));
    }

    CoordinateForm form;
    form.latitude = f[4];
    form.longitude = f[5];
    form.zoom = number % 23;
    form.style = f[6];
    form.title = f[7];
    form.subtitle = f[0];
    form.optIn = number & 1;
    CoordinateForm plainForm = form;
    plainForm.latitude = plainForm.longitude = QStringLiteral("1");
    plainForm.style = plainForm.title = plainForm.subtitle = QStringLiteral("a");
    for (const MapProvider provider :
         {MapProvider::Google, MapProvider::Apple, MapProvider::OpenStreetMap, MapProvider::OpenFreeMap}) {
        form.provider = plainForm.provider = provider;
        const CoordinateLink link = coordinateLink(form);
        check(link.ok() != link.link.isEmpty());
        if (link.ok())
            sameShape(link.link, coordinateLink(plainForm).link);
    }
}

void payPal(const QStringList& f)
{
    const QString plain = QStringLiteral("a");
    PayPalPayment payment{.email = f[0], .amount = f[1], .item = f[2], .currency = f[3]};
    PayPalPayment plainPayment{.email = plain, .amount = QStringLiteral("1"), .item = plain, .currency = plain};
    sameShape(PayPalLinks::payment(payment), PayPalLinks::payment(plainPayment));
    check(carried(PayPalLinks::payment(payment), "business") == f[0].toUtf8());
    check(carried(PayPalLinks::payment(payment), "item_name") == f[2].toUtf8());

    PayPalDonation donation{.email = f[4], .description = f[5], .purpose = f[6], .currency = f[7]};
    PayPalDonation plainDonation{.email = plain, .description = plain, .purpose = plain, .currency = plain};
    sameShape(PayPalLinks::donation(donation), PayPalLinks::donation(plainDonation));

    PayPalMe me{.name = f[0], .amount = f[1]};
    PayPalMe plainMe{.name = plain, .amount = QStringLiteral("1")};
    sameShape(PayPalLinks::me(me), PayPalLinks::me(plainMe));
}

void tweet(const QString& text)
{
    const QString link = TweetPayload::link(text);
    sameShape(link, TweetPayload::link(QStringLiteral("a")));
    // The text comes back whole, its line ends as LF.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    check(carried(link, "text") == lines.toUtf8());
}

void prompt(const QString& text)
{
    for (const auto service : {AiChatServices::Service::ChatGPT, AiChatServices::Service::Copilot}) {
        const QUrl address = AiChatServices::chatAddress(service, text, nullptr);
        check(shapeOf(address) == shapeOf(AiChatServices::chatAddress(service, QStringLiteral("a"), nullptr)));
        check(address.scheme() == QLatin1String("https"));
        // The prompt is the value of the last key, "q", and comes back exactly.
        const QByteArray query = address.query(QUrl::FullyEncoded).toLatin1();
        const qsizetype at = query.startsWith("q=") ? 2 : query.lastIndexOf("&q=") + 3;
        check(at >= 2 && QByteArray::fromPercentEncoding(query.mid(at)) == text.toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QStringList fields = fieldsOf(input);
    const int number = input.isEmpty() ? 0 : uchar(input.at(0));
    maps(fields, number);
    payPal(fields);
    const QString whole = QString::fromUtf8(input);
    tweet(whole);
    prompt(whole);
    return 0;
}
