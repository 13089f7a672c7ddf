/*
 * Checks the builders of QR code payloads (plain text, Wi-Fi, contacts, calendar events, PayPal
 * links, one-time passwords, bank transfers, EPC payments, tweets) and the input filters and link
 * checks around them against exact expected strings. Qt Test runs initTestCase first, then the
 * test slots, repeating a slot for the rows that its _data partner adds. Many tests go beyond the
 * string: splitEscaped, QUrl or a Python library takes the payload apart again, and
 * verifyCodeReadsBack draws it as a code and decodes that with two decoders. The contact tests
 * share the fixed moment Pressed and the application version set in initTestCase.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include "generation/QrDecoder.h"
#include "generation/QrEncoder.h"
#include "generation/ZBarDecoder.h"
#include "generation/content/AmountFilter.h"
#include "generation/content/BankTransfer.h"
#include "generation/content/CalendarPayload.h"
#include "generation/content/ContactPayload.h"
#include "generation/content/EpcPayload.h"
#include "generation/content/LinkCheck.h"
#include "generation/content/OtpPayload.h"
#include "generation/content/PayPalLinks.h"
#include "generation/content/TextPageTools.h"
#include "generation/content/TweetPayload.h"
#include "generation/content/WifiPayload.h"
#include "support/TestMain.h"

// QTest::addColumn and QFETCH identify a column by its metatype, so the program's own types that
// serve as columns are declared here. The macro has to stand outside any namespace and before the
// first use of the type as a column, which is why these lines come before the anonymous namespace.
Q_DECLARE_METATYPE(ContactForm)
Q_DECLARE_METATYPE(EpcForm)
Q_DECLARE_METATYPE(AmountFilter::Key)
Q_DECLARE_METATYPE(OtpForm)
Q_DECLARE_METATYPE(BankTransferForm)
Q_DECLARE_METATYPE(CalendarForm)

namespace {

// Characters that trip up payload formats, in one text.
const QString Tricky = QStringLiteral("Ä ö ü ß € ; , : \\ \" end");

// Handed to the contact builders in place of the current time, so that the REV line is the same on
// every run: 20250314T090507Z. Month, hour, minute and second have one digit each, so a builder
// that forgets to pad with zeros fails.
const QDateTime Pressed(QDate(2025, 3, 14), QTime(9, 5, 7), Qt::UTC);

// The encoder turns every line end into CR LF; the rest must come back as built.
void verifyCodeReadsBack(const QString& payload)
{
    // A failed QVERIFY2 or QCOMPARE returns from this helper alone. The calling slot is then
    // marked as failed but carries on with its next statement.
    QrStyle style;
    style.scale = 3;
    const QrEncoder::Picture picture = QrEncoder::raster(payload, style);
    QVERIFY2(picture.ok(), qPrintable(picture.error.zintText));
    // The decoded text is compared with the prepared payload, not with the raw one. An EPC
    // payload, for example, is joined with bare line feeds and would differ from what the code
    // holds.
    const QString expected = QrEncoder::prepare(payload);
    const DecodeResult zxing = QrDecoder::decode(picture.image);
    QVERIFY2(zxing.valid, qPrintable(zxing.errorText));
    QCOMPARE(zxing.text, expected);
    // A second library reads the same image, so a code that just one of the two decoders
    // understands does not pass.
    const DecodeResult zbar = ZBarDecoder::decode(picture.image);
    QVERIFY2(zbar.valid, qPrintable(zbar.errorText));
    QCOMPARE(zbar.text, expected);
}

// The Python that Debian's python3-vobject and python3-icalendar are installed for; a
// python3 found first on the PATH (a pyenv one, say) may not have them.
QString python()
{
    // With a directory list, findExecutable searches just those directories and ignores the PATH.
    // If nothing is found there it returns an empty string, and the bare name goes to QProcess,
    // which then looks along the PATH.
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// Runs a Python script with the payload on its standard input; the script prints JSON.
QJsonObject parsedByPython(const char* script, const QString& payload)
{
    // Returns an empty object when Python does not start, when the script ends with an error, or
    // when its output is no JSON object. Callers therefore check isEmpty() before they compare
    // fields; otherwise a broken reader would show up as a puzzling mismatch in the first field.
    QProcess process;
    // The script travels as the argument of -c, which leaves standard input free for the payload.
    // No shell is involved, so quotes and line breaks in the script need no escaping.
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(script)});
    if (!process.waitForStarted()) {
        qWarning("python3 did not start");
        return {};
    }
    process.write(payload.toUtf8());
    // The scripts read standard input up to its end. Without closing the channel they would wait
    // for more data, and the test would sit here until the 30 seconds are over.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return {};
    }
    // Text that is no valid JSON gives a null document, whose object() is empty, so this case
    // looks to the caller like the failures above.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Decodes the bytes as UTF-8 itself, so the result does not depend on Python's locale. Optional
// properties are copied just when the card has them. A type may be written bare (TEL;CELL) or
// named (TEL;TYPE=CELL); vobject keeps the two in different places, and the script merges them so
// that one check serves both vCard versions. The order of the lists matters to vCardReadBack: in
// adr, index 2 is the street, 3 the city, 5 the postal code and 6 the country.
const char* const VCardReader = R"(
import sys, json, vobject
card = vobject.readOne(sys.stdin.buffer.read().decode('utf-8'))
out = {'version': card.version.value}
c = card.contents
if 'n' in c:
    n = card.n.value
    out['n'] = [n.family, n.given, n.additional, n.prefix, n.suffix]
for key in ('fn', 'title', 'url', 'bday', 'note', 'email', 'prodid', 'rev'):
    if key in c:
        out[key] = c[key][0].value
if 'org' in c:
    out['org'] = card.org.value
if 'tel' in c:
    out['tel'] = [[t.value, sorted(t.singletonparams + t.params.get('TYPE', []))] for t in c['tel']]
if 'adr' in c:
    a = card.adr.value
    out['adr'] = [a.box, a.extended, a.street, a.city, a.region, a.code, a.country]
    out['adrtype'] = sorted(card.adr.singletonparams + card.adr.params.get('TYPE', []))
print(json.dumps(out))
)";

// Reads the properties without asking whether they exist: a missing one, or a calendar without any
// event, raises an exception, Python exits with an error and parsedByPython returns an empty
// object. The decoded dates keep their kind, so isoformat() gives 2024-03-05 for a plain date and
// 2024-03-05T09:05:00 for a date with a time.
const char* const ICalendarReader = R"(
import sys, json, icalendar
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read().decode('utf-8'))
events = cal.walk('VEVENT')
e = events[0]
print(json.dumps({'events': len(events), 'summary': str(e['SUMMARY']), 'location': str(e['LOCATION']),
    'description': str(e['DESCRIPTION']), 'dtstart': e.decoded('DTSTART').isoformat(),
    'dtend': e.decoded('DTEND').isoformat(), 'priority': int(e['PRIORITY']),
    'method': str(cal['METHOD'])}))
)";

// Splits a record at the separators that no backslash escapes, and removes the escapes.
QStringList splitEscaped(const QString& text, QChar separator)
{
    // Starting with one empty field means that an empty text gives one field and a closing
    // separator leaves an empty field at the end, which wifi() counts on.
    QStringList fields{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The character after a backslash is taken over unseen and skipped, so it cannot split the
        // record: a\;b;c gives the two fields a;b and c. A backslash that is the last character
        // has nothing to escape and is kept as an ordinary one.
        if (c == QLatin1Char('\\') && i + 1 < text.size())
            fields.last() += text.at(++i);
        else if (c == separator)
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

// Puts line ends between the lines but none after the last, so a payload that ends in CR LF does
// not match an expected text built here.
QString crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// Each slot with a _data partner fetches its columns by name, and the names and types in QFETCH
// must match those in addColumn exactly. A plain string literal streamed into a row is stored as a
// QString, so it fits a QString column. To cover a new case, a further row is usually enough,
// since the slot applies all its checks to it.
class TestPayloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected PRODID lines of the vCard tests contain this version, so it has to be set
        // before any contact is built.
        QCoreApplication::setApplicationVersion(QStringLiteral("7.8.1.1"));
        QProcess probe;
        probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import vobject, icalendar")});
        // waitForFinished is false when Python cannot be started or takes too long, and the exit
        // code is not zero when one of the two imports fails. A failure in initTestCase makes Qt
        // Test skip the other test slots, so a missing module gives this one message and not a row
        // of reader failures.
        QVERIFY2(probe.waitForFinished(30000) && probe.exitCode() == 0,
                 "python3 with vobject and icalendar is needed (scripts/deps.sh installs them)");
    }

    // --- Text page and counters ---

    void counters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("umlaut and sharp s count one each") << QStringLiteral("äß") << 2;
        QTest::newRow("euro sign") << QStringLiteral("5 €") << 3;
        // The emoji lies beyond the basic plane and takes two UTF-16 units, so size() of this text
        // is 4. The counter has to report 3, the number of code points.
        QTest::newRow("emoji counts one") << QStringLiteral("a\U0001F600b") << 3;
        QTest::newRow("line end counts") << QStringLiteral("a\nb") << 3;
    }
    void counters()
    {
        QFETCH(QString, text);
        QFETCH(int, characters);
        QCOMPARE(TextPageTools::characterCount(text), characters);
        // The label is the same for every count, zero included: the first row expects "0 Zeichen".
        QCOMPARE(TextPageTools::counterText(characters), QString::number(characters) + QStringLiteral(" Zeichen"));
    }

    void textLine_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("line");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
        // The blank and the tab in front and the line feed at the end go, while the CR LF between
        // the words stays as it is. Line ends are not normalised at this point.
        QTest::newRow("several lines trimmed at the ends only")
            << QStringLiteral(" \tone\r\ntwo\n") << QStringLiteral("one\r\ntwo");
        // The text starts and ends with a letter, so trimming must return it unchanged. It also
        // shows that separators, quotes and backslashes get no escapes here.
        QTest::newRow("nothing cut") << Tricky << Tricky;
    }
    void textLine()
    {
        QFETCH(QString, payload);
        QFETCH(QString, line);
        QCOMPARE(TextPageTools::textLine(payload), line);
    }

    // --- Wi-Fi ---

    void wifi_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encryption");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("payload");
        // KEINE, the row for an open network, is written as nopass. The password field stays in
        // the payload even when it is empty.
        QTest::newRow("open network") << "Gast"
                                      << ""
                                      << "KEINE" << false << "WIFI:T:nopass;S:Gast;P:;H:False;";
        QTest::newRow("WPA row") << "Home"
                                 << "secret12"
                                 << "WPA/WPA2" << false << "WIFI:T:WPA;S:Home;P:secret12;H:False;";
        // The known rows are matched without regard to case, so a typed wpa/wpa2 becomes WPA just
        // like the row chosen from the list. The same holds for keine in the next row.
        QTest::newRow("rows typed in lower case") << "Home"
                                                  << "x"
                                                  << "wpa/wpa2" << true << "WIFI:T:WPA;S:Home;P:x;H:True;";
        QTest::newRow("keine in lower case") << "Home"
                                             << ""
                                             << "keine" << false << "WIFI:T:nopass;S:Home;P:;H:False;";
        QTest::newRow("WEP") << "Net"
                             << "k"
                             << "WEP" << false << "WIFI:T:WEP;S:Net;P:k;H:False;";
        // Text that matches no row of the list goes into the T field as typed: WPA2 is not
        // shortened to WPA.
        QTest::newRow("typed type stays") << "Net"
                                          << "k"
                                          << "WPA2" << false << "WIFI:T:WPA2;S:Net;P:k;H:False;";
        QTest::newRow("blanks are kept") << " Net "
                                         << " k "
                                         << "WPA/WPA2" << false << "WIFI:T:WPA;S: Net ;P: k ;H:False;";
        // The semicolon, comma, colon, backslash and double quote get one backslash each. The
        // password has 11 characters with one of each kind and so grows to 16, while the network
        // name grows by one for its semicolon. Letters such as é and ü stay untouched.
        QTest::newRow("separators escaped")
            << "Café;Büro"
            << "a;b,c:d\\e\"f"
            << "WPA/WPA2" << false << "WIFI:T:WPA;S:Café\\;Büro;P:a\\;b\\,c\\:d\\\\e\\\"f;H:False;";
        QTest::newRow("umlauts, sharp s, euro") << "Straße €"
                                                << "Ärger ß"
                                                << "WPA/WPA2" << true << "WIFI:T:WPA;S:Straße €;P:Ärger ß;H:True;";
        // A line break separates nothing in this format, so it stays unescaped in the payload. The
        // encoder changes it to CR LF, which verifyCodeReadsBack allows for.
        QTest::newRow("line break in the password") << "Net"
                                                    << "one\ntwo"
                                                    << "WPA/WPA2" << false << "WIFI:T:WPA;S:Net;P:one\ntwo;H:False;";
    }
    void wifi()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, encryption);
        QFETCH(bool, hidden);
        QFETCH(QString, payload);
        // The form is filled by position: network name, password, encryption, hidden. The first
        // three are all strings, so the compiler would not notice if two of them changed places;
        // the expected payloads would.
        const QString built = WifiPayload::build({ssid, password, encryption, hidden});
        QCOMPARE(built, payload);
        // A reader that honours the escapes finds every field whole.
        const QStringList fields = splitEscaped(built.mid(5), QLatin1Char(';'));
        // mid(5) has cut off the prefix "WIFI:", so index 0 is T, 1 is S and 2 is P. Checking the
        // size first ends the test before at() could reach past the list. The count also fails
        // when a semicolon in a value was left unescaped, because it would open a further field.
        QCOMPARE(fields.size(), 5); // T, S, P, H and the empty rest after the closing ";"
        QCOMPARE(fields.at(1), QStringLiteral("S:") + ssid);
        QCOMPARE(fields.at(2), QStringLiteral("P:") + password);
        verifyCodeReadsBack(built);
    }

    void wifiRows()
    {
        QCOMPARE(WifiPayload::encryptionRows(),
                 (QStringList{QStringLiteral("WPA/WPA2"), QStringLiteral("WEP"), QStringLiteral("KEINE")}));
        // A form that nobody has touched starts on the first row of the list, the one that is
        // written as T:WPA.
        QCOMPARE(WifiForm().encryption, QStringLiteral("WPA/WPA2"));
    }

    // --- contact ---

    void meCard_data()
    {
        QTest::addColumn<ContactForm>("form");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("name"); // the N field as a reader takes it apart
        // MECARD keeps its fields even when they are empty, and TEL appears twice, for phone and
        // mobile. The address is street, postal code and city with a blank between them, then a
        // comma and the country, so an empty form leaves two blanks and the comma.
        QTest::newRow("all empty") << ContactForm() << "MECARD:N:;ADR:  ,;TEL:;TEL:;EMAIL:;URL:;;"
                                   << "";
        ContactForm plain;
        plain.name = QStringLiteral("Muster");
        plain.street = QStringLiteral("Street 1");
        plain.postalCode = QStringLiteral("12345");
        plain.city = QStringLiteral("Town");
        plain.phone = QStringLiteral("+00 11");
        plain.mobile = QStringLiteral("+00 22");
        plain.email = QStringLiteral("a@example.com");
        plain.web = QStringLiteral("www.example.com");
        plain.organisation = QStringLiteral("not in MECARD");
        QTest::newRow("no country: the address ends with a comma")
            << plain
            << "MECARD:N:Muster;ADR:Street 1 12345 Town,;TEL:+00 11;TEL:+00 22;"
               "EMAIL:a@example.com;URL:www.example.com;;"
            << "Muster";
        // A name without a semicolon is taken over whole, including the blanks around it. This
        // differs from names in several parts, which meCardName_data covers.
        ContactForm blanks;
        blanks.name = QStringLiteral(" Muster ");
        blanks.country = QStringLiteral("Land");
        QTest::newRow("blanks kept") << blanks << "MECARD:N: Muster ;ADR:  ,Land;TEL:;TEL:;EMAIL:;URL:;;"
                                     << " Muster ";
        // The semicolon between last and first name turns into a bare comma, since that is the
        // separator a MECARD reader splits the name at, while the comma typed in the street is
        // escaped. Colons and double quotes are escaped too, so the web address starts with
        // https\://. The missing postal code leaves two blanks between Hof and Köln.
        ContactForm tricky;
        tricky.name = QStringLiteral("Müller;Jörg");
        tricky.street = QStringLiteral("Straße 1, Hof");
        tricky.city = QStringLiteral("Köln");
        tricky.country = QStringLiteral("\"DE\" €");
        tricky.web = QStringLiteral("https://example.com/a\\b");
        QTest::newRow("separators escaped, the name's own separator is MECARD's comma")
            << tricky
            << "MECARD:N:Müller,Jörg;ADR:Straße 1\\, Hof  Köln,\\\"DE\\\" €;TEL:;TEL:;EMAIL:;"
               "URL:https\\://example.com/a\\\\b;;"
            << "Müller,Jörg";
        // CR LF counts as one line break and gives one blank, so the name becomes "Berg Anna". A
        // lone CR counts as well: the one after the mail address leaves a blank at the end that is
        // not trimmed.
        ContactForm lines;
        lines.name = QStringLiteral("Berg\r\nAnna");
        lines.street = QStringLiteral("Weg 1\nHof");
        lines.email = QStringLiteral("a@x\r");
        QTest::newRow("line breaks become blanks")
            << lines << "MECARD:N:Berg Anna;ADR:Weg 1 Hof  ,;TEL:;TEL:;EMAIL:a@x ;URL:;;"
            << "Berg Anna";
    }
    void meCard()
    {
        QFETCH(ContactForm, form);
        QFETCH(QString, payload);
        QFETCH(QString, name);
        const QString built = ContactPayload::meCard(form);
        QCOMPARE(built, payload);
        // The moment is passed because build has one signature for all formats. MECARD has no
        // revision field, so the result must equal that of meCard.
        QCOMPARE(ContactPayload::build(ContactFormat::MeCard, form, Pressed), payload);
        // mid(7) cuts off "MECARD:". The fields then are N, ADR, TEL, TEL, EMAIL and URL, which
        // puts the web address at index 5. With the escapes removed it must equal the typed text.
        const QStringList fields = splitEscaped(built.mid(7), QLatin1Char(';'));
        QCOMPARE(fields.at(0), QStringLiteral("N:") + name);
        QCOMPARE(fields.at(5), QStringLiteral("URL:") + form.web);
        verifyCodeReadsBack(built);
    }

    // MECARD's name is "last,first"; phones show "first last".
    void meCardName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::newRow("last and first") << "Berg;Anna"
                                        << "N:Berg,Anna";
        // As soon as the name has a separator its parts are trimmed, so the blank after the
        // semicolon does not end up in the first name.
        QTest::newRow("as the pattern shows it, blanks after the separator") << "Berg; Anna"
                                                                             << "N:Berg,Anna";
        // The comma inside the last name needs its backslash. Without it a reader would take "von"
        // for the first name.
        QTest::newRow("comma inside a part stays escaped") << "Berg, von;Anna"
                                                           << "N:Berg\\, von,Anna";
        // MECARD has room for two name parts, so whatever follows the first name is appended to it
        // with blanks between.
        QTest::newRow("further parts follow the first name") << "Berg;Anna;Maria;Dr.;jun."
                                                             << "N:Berg,Anna Maria Dr. jun.";
        // The text splits into Doe, Jane, an empty part, Dr. and another empty part. The empty
        // ones are skipped before joining, so no double blank appears and none is left at the end.
        QTest::newRow("empty parts left out") << "Doe;Jane;;Dr.;"
                                              << "N:Doe,Jane Dr.";
        // Nothing follows the last name, so the comma is left out as well.
        QTest::newRow("last name only, with separator") << "Berg;"
                                                        << "N:Berg";
        // Here the comma has to stay although no last name stands before it. Without it Anna would
        // be read as the last name.
        QTest::newRow("first name only") << ";Anna"
                                         << "N:,Anna";
    }
    void meCardName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        ContactForm form;
        form.name = typed;
        const QString built = ContactPayload::meCard(form);
        // Including the start of the next field in the comparison pins the end of the name too, so
        // extra text after the expected name cannot go unnoticed.
        QVERIFY2(built.startsWith(QStringLiteral("MECARD:") + field + QStringLiteral(";ADR:")), qPrintable(built));
    }

    void vCardWorkedExample()
    {
        // One contact written in both versions. Phone type 1 becomes WORK and address type 0
        // becomes HOME. N keeps the order as typed, while FN turns it round to "First Last".
        ContactForm f;
        f.name = QStringLiteral("Last;First");
        f.organisation = QStringLiteral("Org A");
        f.department = QStringLiteral("Dept B");
        f.phone = QStringLiteral("+00 11 1111");
        f.phoneType = 1;
        f.mobile = QStringLiteral("+00 22 2222");
        f.street = QStringLiteral("Street 1");
        f.postalCode = QStringLiteral("12345");
        f.city = QStringLiteral("Town");
        f.country = QStringLiteral("Land A");
        f.addressType = 0;
        // The address has seven places: two unused ones, street, city, an unused region, postal
        // code and country. This explains the two semicolons before the street and the empty place
        // between Town and 12345.
        const QString three = crlf({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "N:Last;First",
                                    "FN:First Last", "ORG:Org A;Dept B", "TEL;WORK;VOICE:+00 11 1111",
                                    "TEL;TYPE=CELL:+00 22 2222", "ADR;TYPE=HOME:;;Street 1;Town;;12345;Land A",
                                    "REV:20250314T090507Z", "END:VCARD"});
        // Version 4.0 differs in three ways here: the text properties carry CHARSET=UTF-8, the
        // mobile and address types stand without TYPE=, and the version line changes. Order and
        // values of the lines are the same as in 3.0.
        const QString four = crlf(
            {"BEGIN:VCARD", "VERSION:4.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "N;CHARSET=UTF-8:Last;First",
             "FN;CHARSET=UTF-8:First Last", "ORG;CHARSET=UTF-8:Org A;Dept B",
             "TEL;WORK;VOICE;CHARSET=UTF-8:+00 11 1111", "TEL;CELL;CHARSET=UTF-8:+00 22 2222",
             "ADR;HOME;CHARSET=UTF-8:;;Street 1;Town;;12345;Land A", "REV:20250314T090507Z", "END:VCARD"});
        QCOMPARE(ContactPayload::vCard3(f, Pressed), three);
        QCOMPARE(ContactPayload::vCard4(f, Pressed), four);
        // build picks the writer by format. Comparing it with the same two texts shows that the
        // formats are not mixed up.
        QCOMPARE(ContactPayload::build(ContactFormat::VCard3, f, Pressed), three);
        QCOMPARE(ContactPayload::build(ContactFormat::VCard4, f, Pressed), four);
        // The moment is written in UTC, whatever zone it was taken in.
        QCOMPARE(ContactPayload::revision(Pressed.toOffsetFromUtc(3600)), QStringLiteral("20250314T090507Z"));
    }

    void vCardEmpty()
    {
        // In contrast to MECARD, a vCard leaves out the whole line of an empty field. What remains
        // is the frame with PRODID and REV.
        QCOMPARE(ContactPayload::vCard3(ContactForm(), Pressed),
                 crlf({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "REV:20250314T090507Z",
                       "END:VCARD"}));
        // A field of blanks or tabs counts as empty, so neither N nor FN nor TITLE is written. The
        // department has no line of its own: it is the second part of ORG and goes when the
        // organisation is missing.
        ContactForm blanks;
        blanks.name = QStringLiteral("   ");
        blanks.title = QStringLiteral("\t");
        blanks.department = QStringLiteral("Dept"); // dropped without an organisation
        QCOMPARE(ContactPayload::vCard4(blanks, Pressed),
                 crlf({"BEGIN:VCARD", "VERSION:4.0", "PRODID:-//Veltrano//V7.8.1.1//DE", "REV:20250314T090507Z",
                       "END:VCARD"}));
    }

    void fullName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QString>("four");
        QTest::newRow("last and first") << "Last;First"
                                        << "First Last"
                                        << "First Last";
        QTest::newRow("last only") << "Last"
                                   << "Last"
                                   << "Last";
        QTest::newRow("first only") << ";First"
                                    << "First"
                                    << "First";
        // A lone separator names nobody, so the full name is empty. vCardLines_data shows what
        // follows: the card gets an N line but no FN line.
        QTest::newRow("separator only") << ";"
                                        << ""
                                        << "";
        // Middle name, title and suffix do not enter the full name, although the N line keeps them
        // in their places.
        QTest::newRow("five parts") << "Last;First;Middle;Dr.;jr."
                                    << "First Last"
                                    << "First Last";
        // The blank after First belongs to the first name. The text for 3.0 trims it, while the
        // one for 4.0 keeps it and adds the joining blank, which gives two blanks in a row.
        QTest::newRow("blank before the second separator") << "Last;First ;Middle"
                                                           << "First Last"
                                                           << "First  Last";
    }
    void fullName()
    {
        QFETCH(QString, name);
        QFETCH(QString, three);
        QFETCH(QString, four);
        // The second argument chooses the form: true gives the text for vCard 3.0, false the one
        // for 4.0.
        QCOMPARE(ContactPayload::fullName(name, true), three);
        QCOMPARE(ContactPayload::fullName(name, false), four);
    }

    void vCardLines_data()
    {
        QTest::addColumn<ContactForm>("form");
        QTest::addColumn<QStringList>("three"); // lines between PRODID and REV
        QTest::addColumn<QStringList>("four");
        // The name is not blank, so N is written with its separator, but the full name made from
        // it is empty and FN is left out.
        ContactForm separatorOnly;
        separatorOnly.name = QStringLiteral(";");
        QTest::newRow("name of one separator: N without FN")
            << separatorOnly << QStringList{"N:;"} << QStringList{"N;CHARSET=UTF-8:;"};
        ContactForm org;
        org.organisation = QStringLiteral("Org A");
        QTest::newRow("organisation without department")
            << org << QStringList{"ORG:Org A"} << QStringList{"ORG;CHARSET=UTF-8:Org A"};
        // Six semicolons stand before the country so that it stays in the seventh place even when
        // the rest of the address is empty. Address type 1 gives WORK.
        ContactForm country;
        country.country = QStringLiteral("Land A");
        country.addressType = 1;
        QTest::newRow("country only") << country << QStringList{"ADR;TYPE=WORK:;;;;;;Land A"}
                                      << QStringList{"ADR;WORK;CHARSET=UTF-8:;;;;;;Land A"};
        // Type 0 is written as HOME and 1 as WORK; the fax type 7, far beyond these two, gives
        // WORK as well. EMAIL gets the same line in both versions, without the CHARSET that the
        // phone lines carry in 4.0.
        ContactForm types;
        types.phone = QStringLiteral("1");
        types.phoneType = 0;
        types.fax = QStringLiteral("2");
        types.faxType = 7;
        types.email = QStringLiteral("a@example.com");
        types.emailType = 1;
        QTest::newRow("type words") << types
                                    << QStringList{"TEL;HOME;VOICE:1", "TEL;WORK;FAX:2",
                                                   "EMAIL;WORK;PREF;INTERNET:a@example.com"}
                                    << QStringList{"TEL;HOME;VOICE;CHARSET=UTF-8:1", "TEL;WORK;FAX;CHARSET=UTF-8:2",
                                                   "EMAIL;WORK;PREF;INTERNET:a@example.com"};
        // The title is trimmed. In the web address the comma and the semicolon are escaped but the
        // colon is not, unlike in MECARD. The birthday is read as a date and padded, so 2001-3-9
        // becomes 2001-03-09 in version 3.0 and 20010309 in 4.0. The note holds a backslash and an
        // n, which is the vCard mark for a line break, and passes unchanged.
        ContactForm extras;
        extras.title = QStringLiteral(" Chef ");
        extras.web = QStringLiteral("https://example.com/?a=1,2;3");
        extras.birthday = QStringLiteral("2001-3-9");
        extras.note = QStringLiteral("one\\ntwo");
        QTest::newRow("title, web, birthday, note")
            << extras
            << QStringList{"TITLE:Chef", "URL:https://example.com/?a=1\\,2\\;3", "BDAY:2001-03-09", "NOTE:one\\ntwo"}
            << QStringList{"TITLE;CHARSET=UTF-8:Chef", "URL:https://example.com/?a=1\\,2\\;3", "BDAY:20010309",
                           "NOTE;CHARSET=UTF-8:one\\ntwo"};
        // 1980 is a leap year, so 29 February is a real date and gets the form of each version.
        // The blanks around it must not stop it from being read.
        ContactForm leap;
        leap.birthday = QStringLiteral(" 1980-2-29 ");
        QTest::newRow("birthday in the date form of each version")
            << leap << QStringList{"BDAY:1980-02-29"} << QStringList{"BDAY:19800229"};
        // 1981 has no 29 February. The text cannot be read as a date, so it is neither dropped nor
        // moved to another day but written as typed, in both versions alike.
        ContactForm noDate;
        noDate.birthday = QStringLiteral("1981-2-29");
        QTest::newRow("kept birthday that is no date goes in as it is")
            << noDate << QStringList{"BDAY:1981-2-29"} << QStringList{"BDAY:1981-2-29"};
        // The semicolon of the name separates its parts and stays bare, while one inside the
        // organisation is escaped, because there a bare one would start the department. In the
        // note the backslash before b is doubled, but the pair \n is recognised as a line break
        // and left alone: a\b\nc;d becomes a\\b\nc\;d.
        ContactForm escaped;
        escaped.name = QStringLiteral("Mü,ller;Jörg");
        escaped.organisation = QStringLiteral("A;B");
        escaped.department = QStringLiteral("C,D");
        escaped.street = QStringLiteral("Weg 1; Hof, links");
        escaped.note = QStringLiteral("a\\b\\nc;d");
        QTest::newRow("separators escaped")
            << escaped
            << QStringList{"N:Mü\\,ller;Jörg", "FN:Jörg Mü\\,ller", "ORG:A\\;B;C\\,D",
                           "ADR;TYPE=HOME:;;Weg 1\\; Hof\\, links;;;;", "NOTE:a\\\\b\\nc\\;d"}
            << QStringList{"N;CHARSET=UTF-8:Mü\\,ller;Jörg", "FN;CHARSET=UTF-8:Jörg Mü\\,ller",
                           "ORG;CHARSET=UTF-8:A\\;B;C\\,D", "ADR;HOME;CHARSET=UTF-8:;;Weg 1\\; Hof\\, links;;;;",
                           "NOTE;CHARSET=UTF-8:a\\\\b\\nc\\;d"};
    }
    void vCardLines()
    {
        QFETCH(ContactForm, form);
        QFETCH(QStringList, three);
        QFETCH(QStringList, four);
        const QString head = QStringLiteral("PRODID:-//Veltrano//V7.8.1.1//DE");
        const QString tail = QStringLiteral("REV:20250314T090507Z");
        // The whole card is compared, frame included, so a line too many or in the wrong place
        // fails just as a wrong value does.
        QCOMPARE(ContactPayload::vCard3(form, Pressed),
                 crlf(QStringList{"BEGIN:VCARD", "VERSION:3.0", head} + three + QStringList{tail, "END:VCARD"}));
        QCOMPARE(ContactPayload::vCard4(form, Pressed),
                 crlf(QStringList{"BEGIN:VCARD", "VERSION:4.0", head} + four + QStringList{tail, "END:VCARD"}));
    }

    // A vCard reader gets every field back as typed, special characters included.
    void vCardReadBack_data()
    {
        QTest::addColumn<ContactForm>("form");
        // Every property that vCardReadBack asks for is filled in, including all three phone
        // numbers, because the slot expects exactly three TEL entries. The phone and address types
        // keep their defaults, and the slot expects HOME for the address.
        ContactForm plain;
        plain.name = QStringLiteral("Last;First");
        plain.organisation = QStringLiteral("Org A");
        plain.department = QStringLiteral("Dept B");
        plain.title = QStringLiteral("Chef");
        plain.phone = QStringLiteral("+00 11 1111");
        plain.mobile = QStringLiteral("+00 22 2222");
        plain.fax = QStringLiteral("+00 33");
        plain.street = QStringLiteral("Street 1");
        plain.postalCode = QStringLiteral("12345");
        plain.city = QStringLiteral("Town");
        plain.country = QStringLiteral("Land A");
        plain.email = QStringLiteral("a@example.com");
        plain.web = QStringLiteral("https://example.com");
        plain.birthday = QStringLiteral("2001-3-9"); // as the contact keeps it
        plain.note = QStringLiteral("one\\ntwo");
        QTest::newRow("plain") << plain;
        // Starts as a copy of the plain form, so phones, mail, web address and birthday stay as
        // they were and just the text fields change. The title contains a real line feed, which
        // the card has to carry as an escape so that the reader gives it back as a line break. The
        // note uses the typed pair \n instead.
        ContactForm tricky = plain;
        tricky.name = QStringLiteral("Müller, Dr.;Jörg \"Jo\"");
        tricky.organisation = QStringLiteral("Käse; Brot & Co, KG");
        tricky.department = QStringLiteral("Süd\\Nord");
        tricky.title = QStringLiteral("Koch: 5 € pro ß\nund mehr");
        tricky.street = QStringLiteral("Straße 1; Hof, links");
        tricky.city = QStringLiteral("Köln\\Deutz");
        tricky.country = QStringLiteral("Österreich");
        tricky.note = QStringLiteral("Zeile 1\\nZeile 2; a, b: c\\d");
        QTest::newRow("special characters") << tricky;
    }
    void vCardReadBack()
    {
        QFETCH(ContactForm, form);
        for (const bool four : {false, true}) {
            const QString payload = four ? ContactPayload::vCard4(form, Pressed)
                                         : ContactPayload::vCard3(form, Pressed);
            const QJsonObject card = parsedByPython(VCardReader, payload);
            // An empty object means that the reader rejected the card. Stopping here keeps that
            // apart from a value that was read but is wrong.
            QVERIFY2(!card.isEmpty(), "the vCard reader failed");
            QCOMPARE(card.value("version").toString(), four ? QStringLiteral("4.0") : QStringLiteral("3.0"));
            // The name is split at its semicolons to get the parts that the reader should report.
            // value() gives an empty string where at() would reach past the end of the list, so a
            // name with one part can be tested too.
            const QStringList nameParts = form.name.split(QLatin1Char(';'));
            QCOMPARE(card.value("n").toArray().at(0).toString(), nameParts.value(0));
            QCOMPARE(card.value("n").toArray().at(1).toString(), nameParts.value(1));
            // The full name is not typed but derived, so the expected text comes from fullName,
            // which has its own exact test. The negated flag is needed because true stands for
            // version 3.0.
            QCOMPARE(card.value("fn").toString(), ContactPayload::fullName(form.name, !four));
            QCOMPARE(card.value("org").toArray().at(0).toString(), form.organisation);
            QCOMPARE(card.value("org").toArray().at(1).toString(), form.department);
            QCOMPARE(card.value("title").toString(), form.title);
            const QJsonArray tel = card.value("tel").toArray();
            // The phones come back in the order phone, mobile, fax. The size check guards the
            // indexes that follow.
            QCOMPARE(tel.size(), 3);
            QCOMPARE(tel.at(0).toArray().at(0).toString(), form.phone);
            QCOMPARE(tel.at(1).toArray().at(0).toString(), form.mobile);
            // Just the presence of the type word is checked, since the reader returns the sorted
            // list of all types and a number may have several.
            QVERIFY(tel.at(1).toArray().at(1).toArray().contains(QStringLiteral("CELL")));
            QCOMPARE(tel.at(2).toArray().at(0).toString(), form.fax);
            QVERIFY(tel.at(2).toArray().at(1).toArray().contains(QStringLiteral("FAX")));
            const QJsonArray adr = card.value("adr").toArray();
            QCOMPARE(adr.at(2).toString(), form.street);
            QCOMPARE(adr.at(3).toString(), form.city);
            QCOMPARE(adr.at(5).toString(), form.postalCode);
            QCOMPARE(adr.at(6).toString(), form.country);
            QVERIFY(card.value("adrtype").toArray().contains(QStringLiteral("HOME")));
            QCOMPARE(card.value("email").toString(), form.email);
            QCOMPARE(card.value("url").toString(), form.web);
            // The kept birthday in the date form of the version.
            QCOMPARE(card.value("bday").toString(), four ? QStringLiteral("20010309") : QStringLiteral("2001-03-09"));
            // The note's "\n" pairs are its line breaks.
            QCOMPARE(card.value("note").toString(),
                     QString(form.note).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
            QCOMPARE(card.value("rev").toString(), QStringLiteral("20250314T090507Z"));
            verifyCodeReadsBack(payload);
        }
    }

    // --- calendar ---

    void dateAndTimeTexts_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("timeText");
        QTest::newRow("morning") << QDate(2024, 3, 5) << QTime(9, 5) << "20240305"
                                 << "090500";
        // The time has hours and minutes from the form but fixed zeros for the seconds. 00:00:59
        // gives 000000: the seconds are cut and not rounded up to the next minute.
        QTest::newRow("midnight, seconds never shown") << QDate(2025, 12, 31) << QTime(0, 0, 59) << "20251231"
                                                       << "000000";
        QTest::newRow("late") << QDate(2024, 11, 22) << QTime(23, 59) << "20241122"
                              << "235900";
        // The year is padded to four digits, so 999 becomes 0999 and the date text keeps its eight
        // characters.
        QTest::newRow("four-digit year") << QDate(999, 1, 2) << QTime(10, 30) << "09990102"
                                         << "103000";
    }
    void dateAndTimeTexts()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, dateText);
        QFETCH(QString, timeText);
        QCOMPARE(CalendarPayload::dateText(date), dateText);
        QCOMPARE(CalendarPayload::timeText(time), timeText);
    }

    void calendar_data()
    {
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("lines"); // lines 6 to 10
        QTest::newRow("timed event") << false << "Treffen"
                                     << "Büro"
                                     << "a\nb"
                                     << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000",
                                                    "SUMMARY:Treffen", "LOCATION:Büro", "DESCRIPTION:a\\nb"};
        // An all-day event writes its dates without the time part. Empty texts keep their lines
        // here, as the reader script asks for SUMMARY, LOCATION and DESCRIPTION without checking
        // that they exist.
        QTest::newRow("all day") << true << ""
                                 << ""
                                 << ""
                                 << QStringList{"DTSTART:20240305", "DTEND:20240305",
                                                "SUMMARY:", "LOCATION:", "DESCRIPTION:"};
        // CR LF turns into a single \n pair, not two, and the break at the very end is kept as
        // well.
        QTest::newRow("description with Windows line breaks")
            << false << "S"
            << "L"
            << "one\r\ntwo\r\nthree\r\n"
            << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000", "SUMMARY:S", "LOCATION:L",
                           "DESCRIPTION:one\\ntwo\\nthree\\n"};
        // In calendar texts the comma, semicolon and backslash are escaped, while the colon and
        // the double quote stay bare. The lone CR in the description counts as a line break and
        // becomes \n.
        QTest::newRow("separators escaped")
            << false << "Essen, Trinken; Reden"
            << "Köln: Dom \\ Platz"
            << "5 € \"pro\" Kopf\rß"
            << QStringList{"DTSTART:20240305T090500", "DTEND:20240305T103000", "SUMMARY:Essen\\, Trinken\\; Reden",
                           "LOCATION:Köln: Dom \\\\ Platz", "DESCRIPTION:5 € \"pro\" Kopf\\nß"};
    }
    void calendar()
    {
        QFETCH(bool, allDay);
        QFETCH(QString, summary);
        QFETCH(QString, location);
        QFETCH(QString, description);
        QFETCH(QStringList, lines);
        // The start time carries 42 seconds on purpose. The expected lines say 090500, so they
        // must be gone from the payload. The form is filled by position, with date and time of the
        // start before those of the end.
        CalendarForm form{QDate(2024, 3, 5), QTime(9, 5, 42), QDate(2024, 3, 5), QTime(10, 30), allDay,
                          summary,           location,        description};
        const PayloadResult result = CalendarPayload::build(form);
        QVERIFY(result.ok());
        QCOMPARE(
            result.payload,
            crlf(QStringList{"BEGIN:VCALENDAR", "PRODID:-//Veltrano/", "VERSION:2.0", "METHOD:PUBLISH", "BEGIN:VEVENT"}
                 + lines + QStringList{"TZID:Europe/Berlin", "PRIORITY:3", "End:VEVENT", "End:VCALENDAR"}));

        // The exact comparison above pins the text; this step shows that an independent calendar
        // library understands it and gets the values back without their escapes.
        const QJsonObject event = parsedByPython(ICalendarReader, result.payload);
        QVERIFY2(!event.isEmpty(), "the iCalendar reader failed");
        QCOMPARE(event.value("events").toInt(), 1);
        QCOMPARE(event.value("summary").toString(), summary);
        QCOMPARE(event.value("location").toString(), location);
        // The reader returns line feeds, so the typed text is brought to the same form. The pair
        // has to be replaced before the lone CR, because otherwise CR LF would become two line
        // feeds.
        const QString lineEnds = QString(description)
                                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                     .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(event.value("description").toString(), lineEnds);
        // The kind of the value is checked along with its content: an all-day event must come back
        // as a plain date without a time.
        QCOMPARE(event.value("dtstart").toString(),
                 allDay ? QStringLiteral("2024-03-05") : QStringLiteral("2024-03-05T09:05:00"));
        QCOMPARE(event.value("dtend").toString(),
                 allDay ? QStringLiteral("2024-03-05") : QStringLiteral("2024-03-05T10:30:00"));
        QCOMPARE(event.value("priority").toInt(), 3);
        QCOMPARE(event.value("method").toString(), QStringLiteral("PUBLISH"));
        verifyCodeReadsBack(result.payload);
    }

    void calendarRefusesMissingValues_data()
    {
        QTest::addColumn<CalendarForm>("form");
        // All values but the start date are set, so nothing else can be the reason for the
        // refusal. The second form does the same for the end time.
        CalendarForm noStart;
        noStart.startTime = QTime(9, 0);
        noStart.endDate = QDate(2024, 1, 1);
        noStart.endTime = QTime(10, 0);
        QTest::newRow("no start date") << noStart;
        CalendarForm noEndTime;
        noEndTime.startDate = QDate(2024, 1, 1);
        noEndTime.startTime = QTime(9, 0);
        noEndTime.endDate = QDate(2024, 1, 1);
        QTest::newRow("no end time") << noEndTime;
    }
    void calendarRefusesMissingValues()
    {
        QFETCH(CalendarForm, form);
        const PayloadResult result = CalendarPayload::build(form);
        QVERIFY(!result.ok());
        QVERIFY(result.payload.isEmpty());
        // All day needs no times.
        form.allDay = true;
        form.startTime = QTime();
        form.endTime = QTime();
        // The two rows part here. With allDay set and the times cleared, the form without an end
        // time becomes valid, while the one without a start date is still refused because an
        // all-day event needs its dates.
        QCOMPARE(CalendarPayload::build(form).ok(), form.startDate.isValid());
    }

    // --- amount filters ---

    void amountFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("payPal");
        QTest::addColumn<QString>("bank");
        // The filters read a comma or a point as the decimal separator and write their own: a
        // point for PayPal, a comma for the bank transfer.
        QTest::newRow("comma") << "12,5"
                               << "12.5"
                               << "12,5";
        QTest::newRow("point") << "12.5"
                               << "12.5"
                               << "12,5";
        // Rounding would give 12.35, so this row fails if the filter ever goes from cutting to
        // rounding.
        QTest::newRow("three decimals cut, not rounded") << "12,345"
                                                         << "12.34"
                                                         << "12,34";
        QTest::newRow("letters between digits") << "1a2b"
                                                << "12"
                                                << "12";
        // The first separator stands and the later ones are removed, which makes the digits after
        // them decimals: 1,2,3 becomes 1.23.
        QTest::newRow("second separator dropped") << "1,2,3"
                                                  << "1.23"
                                                  << "1,23";
        // The first separator is the decimal one, whatever follows it. The point in 1.000,50
        // therefore opens the decimals, two zeros fill them, and the rest is dropped.
        QTest::newRow("thousands point") << "1.000,50"
                                         << "1.00"
                                         << "1,00";
        // Signs, blanks and currency marks are removed, so no negative amount can come out of the
        // filter.
        QTest::newRow("sign, blank and euro sign") << "- 5 €"
                                                   << "5"
                                                   << "5";
        QTest::newRow("letters only") << "abc"
                                      << ""
                                      << "";
        QTest::newRow("leading separator") << ",5"
                                           << ".5"
                                           << ",5";
        // The separator at the end has to survive. The filter runs while someone types, and
        // without it nobody could get from "5" to "5.2".
        QTest::newRow("trailing separator") << "5."
                                            << "5."
                                            << "5,";
        // The letter is removed before the decimals are counted, so it does not use up one of the
        // two places: 12.a50 keeps both the 5 and the 0.
        QTest::newRow("letter inside") << "12.a50"
                                       << "12.50"
                                       << "12,50";
    }
    void amountFilters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, payPal);
        QFETCH(QString, bank);
        QCOMPARE(AmountFilter::payPal(typed), payPal);
        QCOMPARE(AmountFilter::bank(typed), bank);
        // The field's second run, caused by writing the result, changes nothing.
        QCOMPARE(AmountFilter::payPal(payPal), payPal);
        QCOMPARE(AmountFilter::bank(bank), bank);
    }

    void epcAmountKeys_data()
    {
        using Key = AmountFilter::Key;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<AmountFilter::Key>("action");
        // The answer depends on the text so far, the caret and the key. Pass lets the key through,
        // Swallow drops it, and InsertPoint asks for a point in place of the typed comma.
        QTest::newRow("digit") << "12" << 2 << QChar('5') << Key::Pass;
        QTest::newRow("comma becomes point") << "12" << 2 << QChar(',') << Key::InsertPoint;
        QTest::newRow("second comma") << "12.5" << 4 << QChar(',') << Key::Swallow;
        QTest::newRow("point") << "12" << 2 << QChar('.') << Key::Pass;
        QTest::newRow("second point") << "12.5" << 4 << QChar('.') << Key::Swallow;
        QTest::newRow("second decimal") << "12.5" << 4 << QChar('0') << Key::Pass;
        // The text already has two decimals and the caret stands behind them, so a third digit is
        // dropped. In the next row the caret is at 1, before the point, and the same digit passes
        // because it lengthens the whole number.
        QTest::newRow("third decimal") << "12.50" << 5 << QChar('9') << Key::Swallow;
        QTest::newRow("digit before the point") << "12.50" << 1 << QChar('9') << Key::Pass;
        QTest::newRow("letter") << "12" << 2 << QChar('a') << Key::Swallow;
        QTest::newRow("blank") << "12" << 2 << QChar(' ') << Key::Swallow;
        // Editing keys arrive as control characters and must pass, or the field could not be
        // corrected or moved through. They are allowed one by one, not as a range: the keypad
        // enter below is a control character as well and is swallowed.
        QTest::newRow("backspace") << "12" << 2 << QChar(8) << Key::Pass;
        QTest::newRow("delete") << "12" << 0 << QChar(127) << Key::Pass;
        QTest::newRow("left arrow") << "12" << 2 << QChar(28) << Key::Pass;
        QTest::newRow("home") << "12" << 2 << QChar(1) << Key::Pass;
        QTest::newRow("keypad enter") << "12" << 2 << QChar(3) << Key::Swallow;
    }
    void epcAmountKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QChar, key);
        QFETCH(AmountFilter::Key, action);
        QCOMPARE(AmountFilter::epcKey(text, caret, key), action);
    }

    // --- PayPal ---

    void payPal_data()
    {
        QTest::addColumn<QString>("kind");
        // The meaning of the list depends on the kind. A payment has mail, amount, item and
        // currency; a donation has mail, description, purpose and currency; a PayPal.Me link has
        // name and amount. payPal() takes them apart in this order.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("link");
        const QString web = QStringLiteral("https://www.paypal.com");
        QTest::newRow("payment")
            << "payment" << QStringList{"shop@example.com", "9.99", "Blue mug", "EUR"}
            << web
                   + "/cgi-bin/webscr?business=shop%40example.com&cmd=_xclick&amount=9.99&item_name=Blue%20mug"
                     "&currency_code=EUR&add=1";
        QTest::newRow("payment, empty fields")
            << "payment" << QStringList{"", "", "", "EUR"}
            << web + "/cgi-bin/webscr?business=&cmd=_xclick&amount=&item_name=&currency_code=EUR&add=1";
        // The amount passes through the filter and turns into 12.5, while the currency is neither
        // trimmed nor put in capitals: its blank becomes %20. The & and # in the item are encoded,
        // since bare ones would end the value or the whole query.
        QTest::newRow("payment, comma amount and special characters")
            << "payment" << QStringList{"k\u00e4se@example.com", "12,5", "K\u00e4se & Brot #1; 5 \u20ac", "eur "}
            << web
                   + "/cgi-bin/webscr?business=k%C3%A4se%40example.com&cmd=_xclick&amount=12.5"
                     "&item_name=K%C3%A4se%20%26%20Brot%20%231%3B%205%20%E2%82%AC&currency_code=eur%20&add=1";
        // The amount filter keeps the 5 and drops the rest, including the & and the =, so the link
        // still has one business parameter with the typed mail address.
        QTest::newRow("payment, amount cannot add a parameter")
            << "payment" << QStringList{"a@b.c", "5&business=x", "i", "EUR"}
            << web + "/cgi-bin/webscr?business=a%40b.c&cmd=_xclick&amount=5&item_name=i&currency_code=EUR&add=1";
        // The closing bn value is a fixed text whose escapes use small hex letters (%2d, %3a),
        // while the encoded fields use capitals. The comparison is exact, so the value must not be
        // decoded and encoded again on the way.
        QTest::newRow("donation")
            << "donation" << QStringList{"club@example.com", "Jugend", "Trikots 2025", "EUR"}
            << web
                   + "/cgi-bin/webscr?cmd=_donations&business=club%40example.com&lc=DE&item_name=Jugend"
                     "&item_number=Trikots%202025&no_note=0&currency_code=EUR"
                     "&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHostedGuest";
        QTest::newRow("donation, special characters")
            << "donation" << QStringList{"a@b.c", "Stra\u00dfe: \"neu\"", "a\\b,c\nd", "CHF"}
            << web
                   + "/cgi-bin/webscr?cmd=_donations&business=a%40b.c&lc=DE&item_name=Stra%C3%9Fe%3A%20%22neu%22"
                     "&item_number=a%5Cb%2Cc%0Ad&no_note=0&currency_code=CHF"
                     "&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHostedGuest";
        QTest::newRow("PayPal.Me") << "me" << QStringList{"my shop", "5"} << "https://www.paypal.me/my%20shop/5";
        // The slash after the name stays even when no amount follows.
        QTest::newRow("PayPal.Me without amount") << "me" << QStringList{"shop", ""} << "https://www.paypal.me/shop/";
        // A slash inside the name is written as %2F. A bare one would split the name, and its
        // second half would stand where the amount belongs.
        QTest::newRow("PayPal.Me, comma amount and slash in the name")
            << "me" << QStringList{"a/b\u00df", "2,50"} << "https://www.paypal.me/a%2Fb%C3%9F/2.50";
    }
    void payPal()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, link);
        QString built;
        QHash<QString, QString> expected; // query values as a URL reader gets them back
        if (kind == QLatin1String("payment")) {
            PayPalPayment f;
            f.email = fields[0];
            f.amount = fields[1];
            f.item = fields[2];
            f.currency = fields[3];
            built = PayPalLinks::payment(f);
            // Values are expected as typed, since encoding and decoding should cancel out. The
            // amount is the exception: it is filtered while the link is built, so 12,5 must come
            // back as 12.5.
            expected = {{"business", f.email},
                        {"item_name", f.item},
                        {"currency_code", f.currency},
                        {"amount", AmountFilter::payPal(f.amount)},
                        {"cmd", "_xclick"},
                        {"add", "1"}};
        } else if (kind == QLatin1String("donation")) {
            PayPalDonation f;
            f.email = fields[0];
            f.description = fields[1];
            f.purpose = fields[2];
            f.currency = fields[3];
            built = PayPalLinks::donation(f);
            expected = {{"business", f.email},
                        {"item_name", f.description},
                        {"item_number", f.purpose},
                        {"currency_code", f.currency},
                        {"lc", "DE"},
                        {"cmd", "_donations"}};
        } else {
            PayPalMe f;
            f.name = fields[0];
            f.amount = fields[1];
            built = PayPalLinks::me(f);
            // StrictMode rejects characters that do not belong in a URL, where the default mode
            // would quietly repair them and hide a missing encoding.
            const QUrl url(built, QUrl::StrictMode);
            QVERIFY(url.isValid());
            // These links carry their values in the path and have no query. expected stays empty
            // for them, so the loop further down does nothing and this comparison takes its place.
            QCOMPARE(url.path(QUrl::FullyDecoded),
                     QLatin1Char('/') + f.name + QLatin1Char('/') + AmountFilter::payPal(f.amount));
        }
        QCOMPARE(built, link);
        const QUrl url(built, QUrl::StrictMode);
        QVERIFY(url.isValid());
        // The link must also get past the check that decides which links may be opened.
        QVERIFY(LinkCheck::openable(built).ok());
        const QUrlQuery query(url);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(query.queryItemValue(it.key(), QUrl::FullyDecoded), it.value());
        verifyCodeReadsBack(built);
    }

    void currencies()
    {
        const QStringList rows = PayPalLinks::currencies();
        // The size, both ends and one row in between pin the list without repeating all 23 codes.
        // A currency moved from behind CHF to before it would shift row 17 and fail here.
        QCOMPARE(rows.size(), 23);
        QCOMPARE(rows.first(), QStringLiteral("EUR"));
        QCOMPARE(rows.at(17), QStringLiteral("CHF"));
        QCOMPARE(rows.last(), QStringLiteral("USD"));
    }

    // --- one-time password ---

    void otp_data()
    {
        QTest::addColumn<OtpForm>("form");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("key"); // as an authenticator reads it
        // An empty key is accepted and gives an empty secret parameter. This is not the same as a
        // key of padding alone, which otpRefusesKeysNotBase32_data lists as refused.
        QTest::newRow("all empty") << OtpForm{} << "otpauth://totp/Vault:?secret=&issuer="
                                   << "";
        QTest::newRow("plain") << OtpForm{"alice@example.com", "ACME Co", "JBFHX9CSUMMI2IFV"}
                               << "otpauth://totp/Vault:alice%40example.com?secret=JBFHX9CSUMMI2IFV&issuer=ACME%20Co"
                               << "JBFHX9CSUMMI2IFV";
        // The blank between the groups is removed. Seven characters and one = fill a group of
        // eight, so the padding is right and is dropped from the link. The colon inside the
        // account is written as %3A and stays distinct from the one that follows the label.
        QTest::newRow("special characters, key in groups with padding")
            << OtpForm{"j\u00f6rg:x@example.com", "B\u00e4cker & S\u00f6hne #1", "JBSW Y3D="}
            << "otpauth://totp/Vault:j%C3%B6rg%3Ax%40example.com?secret=JBSWY3D"
               "&issuer=B%C3%A4cker%20%26%20S%C3%B6hne%20%231"
            << "JBSWY3D";
        // Hyphens and tabs between the characters are removed like blanks, and small letters
        // become capitals: seven characters remain. The line break in the issuer stays part of the
        // text as %0A.
        QTest::newRow("separators, quotes, euro, line break; key in small letters with hyphens")
            << OtpForm{"a;b,c", "Stra\u00dfe 5 \u20ac \"x\" \\ y\nz", "ab-cd\tefg"}
            << "otpauth://totp/Vault:a%3Bb%2Cc?secret=ABCDEFG"
               "&issuer=Stra%C3%9Fe%205%20%E2%82%AC%20%22x%22%20%5C%20y%0Az"
            << "ABCDEFG";
        QTest::newRow("key as services show it") << OtpForm{"a@x", "X", "jbsw y3dp ehpk 3pxp"}
                                                 << "otpauth://totp/Vault:a%40x?secret=JBFHX9CSUMMI2IFV&issuer=X"
                                                 << "JBFHX9CSUMMI2IFV";
        // Last groups of one to four bytes; padding that fills the last group is dropped.
        // clang-format off
        QTest::newRow("two characters") << OtpForm{"a@x", "X", "ME"} << "otpauth://totp/Vault:a%40x?secret=ME&issuer=X" << "ME";
        // A Base32 character carries five bits, so four of them hold 20: two whole bytes and four
        // bits over. A last group of 2, 4, 5, 7 or 8 characters can end on a byte in this way.
        QTest::newRow("four characters") << OtpForm{"a@x", "X", "MZXQ"} << "otpauth://totp/Vault:a%40x?secret=MZXQ&issuer=X" << "MZXQ";
        // Five characters hold 25 bits, which is three bytes with one bit over.
        QTest::newRow("five characters") << OtpForm{"a@x", "X", "MZXW6"} << "otpauth://totp/Vault:a%40x?secret=MZXW6&issuer=X" << "MZXW6";
        // Ten characters and six = make 16, two whole groups. The padding is correct and is left
        // out of the link. The next two rows do the same with 12 + 4 and 13 + 3.
        QTest::newRow("ten, padded to sixteen") << OtpForm{"a@x", "X", "JBSWY3DPEE======"} << "otpauth://totp/Vault:a%40x?secret=JBSWY3DPEE&issuer=X" << "JBSWY3DPEE";
        QTest::newRow("twelve, padded to sixteen") << OtpForm{"a@x", "X", "jbsw y3dp ehpk===="} << "otpauth://totp/Vault:a%40x?secret=JBSWY3DPEHPK&issuer=X" << "JBSWY3DPEHPK";
        QTest::newRow("thirteen, padded to sixteen") << OtpForm{"a@x", "X", "JBSWY3DPEHPK3==="} << "otpauth://totp/Vault:a%40x?secret=JBSWY3DPEHPK3&issuer=X" << "JBSWY3DPEHPK3";
        // clang-format on
    }
    void otp()
    {
        QFETCH(OtpForm, form);
        QFETCH(QString, uri);
        QFETCH(QString, key);
        const PayloadResult result = OtpPayload::build(form);
        QVERIFY(result.ok());
        const QString built = result.payload;
        QCOMPARE(built, uri);
        const QUrl url(built, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("otpauth"));
        QCOMPARE(url.host(), QStringLiteral("totp"));
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("/Vault:") + form.account);
        const QUrlQuery query(url);
        // Compared with the key column and not with the typed secret, because blanks, hyphens and
        // padding are gone by then and the letters are capitals.
        QCOMPARE(query.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded), key);
        QCOMPARE(query.queryItemValue(QStringLiteral("issuer"), QUrl::FullyDecoded), form.issuer);
        verifyCodeReadsBack(built);
    }

    // A key that no authenticator takes gives no code but a reason.
    void otpRefusesKeysNotBase32_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("word, hyphen, 0 1 8 and a mark") << "not-base32-018!";
        // The Base32 alphabet has the letters A to Z and the digits 2 to 7. The digits 1 and 8 are
        // refused and not replaced by letters that look like them.
        QTest::newRow("digit 1") << "JBSW1Y3DP";
        QTest::newRow("digit 8") << "JBSWY3DP8";
        QTest::newRow("umlaut") << "JBSW\u00c4Y3DP";
        // Put in capitals, ß turns into SS, two letters that the alphabet does have. The key must
        // be refused all the same.
        QTest::newRow("sharp s, SS in capitals") << "JB\u00dfWY3DP";
        QTest::newRow("padding inside") << "JB==SWY3DP";
        QTest::newRow("other separator") << "JBSW.Y3DP";
        // Lengths that leave bits over that no byte takes.
        QTest::newRow("one letter") << "A";
        // Three characters hold 15 bits: one byte and seven bits over, more than an encoder ever
        // leaves, since a further byte needs a further character only from the eighth bit on.
        QTest::newRow("three characters") << "ABC";
        // Hyphen and blank do not count, so six characters remain. They hold 30 bits, which is
        // three bytes with six over.
        QTest::newRow("six characters") << "ab-cd ef";
        // A whole group of eight and a single character, whose five bits are too few for a byte.
        QTest::newRow("nine characters") << "JBSWY3DPE";
        // One letter and seven = do fill a group of eight, so the padding alone looks right. The
        // key is refused because of the single letter in front of it.
        QTest::newRow("one letter, padded") << "A=======";
        // Padding that does not fill exactly the last group.
        QTest::newRow("padding after a whole group") << "JBSWY3DP==";
        // Eight characters are a complete group and need no padding, so a further group made of =
        // alone is an error although the total of 16 fits.
        QTest::newRow("a whole group of padding") << "JBSWY3DP========";
        // Ten characters and three = make 13, which falls short of 16.
        QTest::newRow("padding too short") << "JBSWY3DPEE===";
        // Twelve characters and five = make 17, one more than the two groups hold.
        QTest::newRow("padding too long") << "JBSWY3DPEHPK=====";
        QTest::newRow("padding alone") << "========";
    }
    void otpRefusesKeysNotBase32()
    {
        QFETCH(QString, secret);
        const PayloadResult result = OtpPayload::build({QStringLiteral("a@x"), QStringLiteral("X"), secret});
        QVERIFY(!result.ok());
        // A refused form must leave the payload empty as well, so that no code can be drawn from a
        // half-built link. The error text is pinned just by the word Base32, which leaves its
        // wording free.
        QVERIFY(result.payload.isEmpty());
        QVERIFY(result.error.contains(QStringLiteral("Base32")));
    }

    // --- bank transfer ---

    void bankTransfer_data()
    {
        QTest::addColumn<BankTransferForm>("form");
        QTest::addColumn<QString>("payload");
        // The form is filled by position: holder, IBAN, BIC, purpose, amount, currency. IBAN and
        // amount appear as typed, with the blanks between the groups and the comma.
        QTest::newRow("example") << BankTransferForm{"Verein e.V.", "DE89 3704 0044 0532 0130 00",
                                                     "ABCDDEFF",    "Spende",
                                                     "25,00",       "EUR"}
                                 << crlf({"Inhaber: Verein e.V.", "IBAN: DE89 3704 0044 0532 0130 00", "BIC: ABCDDEFF",
                                          "Verwendungszweck: Spende", "Betrag: 25,00 EUR"});
        // All five lines are written even when they have no value. The amount and the currency are
        // joined by a blank, so an empty amount leaves two blanks before EUR.
        QTest::newRow("empty form") << BankTransferForm{"", "", "", "", "", "EUR"}
                                    << crlf({"Inhaber: ", "IBAN: ", "BIC: ", "Verwendungszweck: ", "Betrag:  EUR"});
        // This payload is plain text for people to read, so nothing in it is escaped. A line feed
        // typed in the purpose stays a bare LF, while the lines themselves are joined with CR LF.
        QTest::newRow("special characters")
            << BankTransferForm{"Jörg Weiß; \"Café\"",
                                "AT61 1904 3002 3457 3201",
                                "BKAUATWW",
                                "Miete: 5 € \\ Monat,\nMärz",
                                "5",
                                "CHF"}
            << crlf({"Inhaber: Jörg Weiß; \"Café\"", "IBAN: AT61 1904 3002 3457 3201", "BIC: BKAUATWW",
                     "Verwendungszweck: Miete: 5 € \\ Monat,\nMärz", "Betrag: 5 CHF"});
    }
    void bankTransfer()
    {
        QFETCH(BankTransferForm, form);
        QFETCH(QString, payload);
        QCOMPARE(BankTransfer::build(form), payload);
        verifyCodeReadsBack(payload);
    }

    void pastedIban_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("field");
        // The pasted text is put in capitals, stripped of everything but letters and digits and
        // grouped by four again. The 22 characters give five full groups and one of two.
        QTest::newRow("lower case with a hyphen")
            << "de89 3704-0044 0532 0130 00" << true << "DE89 3704 0044 0532 0130 00";
        QTest::newRow("four characters") << "AB12" << true << "AB12";
        // The blank is set before the fifth character, not after the fourth: the row with four
        // characters has none at its end.
        QTest::newRow("five characters") << "AB123" << true << "AB12 3";
        // Nothing usable is left of this text, but that is no error: the paste is accepted and the
        // field becomes empty.
        QTest::newRow("punctuation only") << " -./\n" << true << "";
        // The literal has 32 characters and the appended AB makes 34, the longest length accepted.
        // The result has eight full groups and the AB.
        QTest::newRow("longest IBAN, 34 characters") << "LC55HEMM000100010012001200023015" + QStringLiteral("AB")
                                                     << true << "LC55 HEMM 0001 0001 0012 0012 0002 3015 AB";
        QTest::newRow("a 30-character IBAN is kept whole")
            << "MT84 MALT 0110 0001 2345 MTLC AST0 01S" << true << "MT84 MALT 0110 0001 2345 MTLC AST0 01S";
        // 22 characters of one IBAN run into 13 of another. Cutting to 34 would give something
        // that looks like an account number, so the paste is refused as a whole.
        QTest::newRow("35 characters refused, never cut") << "DE89370400440532013000DE89370400440" << false << "";
        QTest::newRow("umlauts are no IBAN characters") << "DE89 Ä 3704" << true << "DE89 3704";
    }
    void pastedIban()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, accepted);
        QFETCH(QString, field);
        const PayloadResult result = BankTransfer::pastedIban(clipboard);
        QCOMPARE(result.ok(), accepted);
        // For a refused paste the expected field is empty, so the result must not hand back part
        // of the text along with its error.
        QCOMPARE(result.payload, field);
        QCOMPARE(result.error.isEmpty(), accepted);
    }

    // --- EPC ---

    void epc_data()
    {
        QTest::addColumn<EpcForm>("form");
        // In this order: BIC, holder, IBAN, amount, purpose code, reference, remittance and
        // notice. The four elements in front are the same for all rows and are added in epc().
        QTest::addColumn<QStringList>("elements"); // 5 to 12
        QTest::addColumn<bool>("warned");
        // An empty form is built without an error or a warning. The eight elements stay in place
        // as empty lines, because a reader knows them by their position.
        QTest::newRow("all empty") << EpcForm{} << QStringList(8, QString()) << false;
        // The IBAN loses its blanks, the amount gets its currency, a point and two decimals (12,5
        // becomes EUR12.50), and purpose row 27 is written as its code CHAR.
        EpcForm example;
        example.holder = QStringLiteral("Muster GmbH");
        example.iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
        example.bic = QStringLiteral("ABCDDEFF");
        example.amount = QStringLiteral("12,5");
        example.purposeRow = 27;
        example.remittance = QStringLiteral("Spende 2024");
        QTest::newRow("example")
            << example
            << QStringList{"ABCDDEFF", "Muster GmbH", "DE89370400440532013000", "EUR12.50", "CHAR", "", "Spende 2024",
                           ""}
            << false;
        // The holder is cut from 75 to 70 characters and the remittance from 150 to 140. The
        // notice is trimmed before it is cut: the other order would let the two blanks in front
        // use up two of the 70 places. In the BIC just the outer blanks go. With about 310 bytes
        // this form stays under the limit and gives no warning.
        EpcForm cut;
        cut.holder = QString(75, QLatin1Char('N'));
        cut.remittance = QString(150, QLatin1Char('R'));
        cut.notice = QStringLiteral("  ") + QString(70, QLatin1Char('H')) + QStringLiteral("  ");
        cut.bic = QStringLiteral(" AB CD ");
        cut.purposeRow = 73;
        QTest::newRow("cut and trimmed") << cut << QStringList{"AB CD",           QString(70, 'N'), "", "", "WHLD", "",
                                                               QString(140, 'R'), QString(70, 'H')}
                                         << false;
        // Cuts count characters: an emoji beyond the basic plane at the last place stays
        // whole, and nothing after it gets in.
        const QString smile = QString::fromUtf8("\U0001F600");
        EpcForm emoji;
        // 69 letters and the emoji are 70 characters but 71 UTF-16 units. A cut that counted units
        // would leave half of the surrogate pair at the end, which is no valid text.
        emoji.holder = QString(69, QLatin1Char('N')) + smile;
        emoji.remittance = QString(139, QLatin1Char('R')) + smile + QStringLiteral("x");
        emoji.notice = QString(69, QLatin1Char('H')) + smile + QStringLiteral("x");
        QTest::newRow("emoji at the last place of each cut") << emoji << QStringList{"",
                                                                                     QString(69, 'N') + smile,
                                                                                     "",
                                                                                     "",
                                                                                     "",
                                                                                     "",
                                                                                     QString(139, 'R') + smile,
                                                                                     QString(69, 'H') + smile}
                                                             << false;
        EpcForm emojiReference;
        // The reference may have 25 characters: 24 digits and the emoji fill them, and the x falls
        // away.
        emojiReference.reference = QString(24, QLatin1Char('1')) + smile + QStringLiteral("x");
        QTest::newRow("emoji at the last place of the reference")
            << emojiReference << QStringList{"", "", "", "", "", QString(24, '1') + smile, "", ""} << false;
        // The outer blanks are removed first, then the text is cut to 25 characters. The inner
        // blanks count, so five groups with the blank after each fill the limit and the result
        // ends in a blank. Purpose row -1 is accepted and gives an empty code.
        EpcForm reference;
        reference.reference = QStringLiteral(" RF18 5390 0754 7034 0000 0000 00 ");
        reference.purposeRow = -1;
        QTest::newRow("reference only, cut to 25")
            << reference << QStringList{"", "", "", "", "", "RF18 5390 0754 7034 0000 ", "", ""} << false;
        // Reference and remittance exclude each other. When both are filled in, the form is still
        // built, but the remittance is emptied and a warning tells the user.
        EpcForm both;
        both.reference = QStringLiteral("RF18539007547034");
        both.remittance = QStringLiteral("Rechnung 4711");
        QTest::newRow("reference and remittance: the reference stays, with a warning")
            << both << QStringList{"", "", "", "", "", "RF18539007547034", "", ""} << true;
        // The reference is trimmed before the choice between the two is made. Otherwise three
        // blanks would push out the remittance and raise a warning.
        EpcForm blanks;
        blanks.reference = QStringLiteral("   ");
        blanks.remittance = QStringLiteral("Miete");
        QTest::newRow("a reference of blanks counts as empty")
            << blanks << QStringList{"", "", "", "", "", "", "Miete", ""} << false;
        // Quotes, semicolons, colons and backslashes stay bare, because in this format the line
        // feed is what separates the elements.
        EpcForm special;
        special.holder = QStringLiteral("Jörg Weiß; \"Café\", Köln: A\\B");
        special.remittance = QStringLiteral("Miete März € ß");
        special.notice = QStringLiteral("Danke; bis bald, \"Tschüß\"");
        special.amount = QStringLiteral("1234,56");
        QTest::newRow("special characters") << special << QStringList{"",
                                                                      "Jörg Weiß; \"Café\", Köln: A\\B",
                                                                      "",
                                                                      "EUR1234.56",
                                                                      "",
                                                                      "",
                                                                      "Miete März € ß",
                                                                      "Danke; bis bald, \"Tschüß\""}
                                            << false;
        // The limit counts UTF-8 bytes, not characters. The holder takes 140 bytes, remittance and
        // notice 140 and 70, the four fixed elements 10 and the line feeds 11, which makes 371.
        // All fields keep within their own limits, so just the total can cause the warning.
        EpcForm large;
        large.holder = QString(70, QChar(0xC4)); // two bytes each
        large.remittance = QString(140, QLatin1Char('R'));
        large.notice = QString(70, QLatin1Char('H'));
        QTest::newRow("over the code's 331 bytes: built, with a warning")
            << large << QStringList{"", QString(70, QChar(0xC4)), "", "", "", "", QString(140, 'R'), QString(70, 'H')}
            << true;
        // A line break inside a value would push all later elements down by one line. It becomes a
        // blank, and CR LF gives one blank, not two.
        EpcForm breaks;
        breaks.holder = QStringLiteral("Zeile 1\r\nZeile 2");
        breaks.remittance = QStringLiteral("a\nb");
        QTest::newRow("line breaks cannot move an element")
            << breaks << QStringList{"", "Zeile 1 Zeile 2", "", "", "", "", "a b", ""} << false;
    }
    void epc()
    {
        QFETCH(EpcForm, form);
        QFETCH(QStringList, elements);
        QFETCH(bool, warned);
        const PayloadResult result = EpcPayload::build(form);
        QVERIFY(result.ok());
        // A warning does not make the result fail: ok() is true for the rows with a warning too.
        QCOMPARE(!result.warning.isEmpty(), warned);
        QCOMPARE(result.payload, (QStringList{"BCD", "002", "1", "SCT"} + elements).join(QLatin1Char('\n')));
        // Twelve elements need eleven line feeds. The count holds for forms with empty elements at
        // the end too, so trailing empty lines are not cut off.
        QCOMPARE(result.payload.count(QLatin1Char('\n')), 11);
        verifyCodeReadsBack(result.payload);
    }

    void epcIbanOf34Characters()
    {
        EpcForm form;
        // With its blanks the text has 42 characters. The limit of 34 must therefore be applied
        // after the blanks are removed, or this valid length would be refused. epcRefuses_data has
        // the counterpart with 35.
        form.iban = QStringLiteral("LC55 HEMM 0001 0001 0012 0012 0002 3015 AB");
        const PayloadResult result = EpcPayload::build(form);
        QVERIFY(result.ok());
        // Index 6 is the seventh element, the third after the four fixed ones.
        QCOMPARE(result.payload.split(QLatin1Char('\n')).at(6), QStringLiteral("LC55HEMM000100010012001200023015AB"));
    }

    void epcAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("element");
        QTest::newRow("empty") << ""
                               << "";
        // An amount of zero is left out of the payload and not written as EUR0.00. The same goes
        // for 0,001, which has nothing left at two decimals.
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("zero with decimals") << "0,00"
                                            << "";
        QTest::newRow("lone comma") << ","
                                    << "";
        QTest::newRow("rounds to nothing") << "0,001"
                                           << "";
        // The missing zero before the separator is added, and the decimals are filled up to two:
        // ,5 becomes EUR0.50.
        QTest::newRow("leading comma") << ",5"
                                       << "EUR0.50";
        QTest::newRow("whole number") << "1500"
                                      << "EUR1500.00";
        QTest::newRow("no grouping") << "1234,56"
                                     << "EUR1234.56";
        QTest::newRow("point") << "12.5"
                               << "EUR12.50";
        // Text without a number gives an empty element and no error, just as an empty field does.
        QTest::newRow("no leading number") << "abc"
                                           << "";
    }
    void epcAmount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, element);
        QCOMPARE(EpcPayload::amountElement(amount), element);
    }

    void epcRefuses_data()
    {
        QTest::addColumn<EpcForm>("form");
        EpcForm row;
        // The list has the rows 0 to 73, so 74 is the first index past its end. The form can be
        // changed and used again for the next row because the row stores a copy of it.
        row.purposeRow = 74;
        QTest::newRow("purpose row past the last") << row;
        // Of the negative rows, -1 is accepted as no purpose, as epc_data shows. Others are
        // refused.
        row.purposeRow = -2;
        QTest::newRow("negative purpose row") << row;
        EpcForm amount;
        amount.amount = QStringLiteral("1000000000");
        QTest::newRow("amount above the limit") << amount;
        EpcForm iban;
        // 35 characters once the blanks are gone, one more than epcIbanOf34Characters accepts.
        iban.iban = QStringLiteral("DE89 3704 0044 0532 0130 00DE 8937 0400 44 0");
        QTest::newRow("IBAN of 35 characters") << iban;
    }
    void epcRefuses()
    {
        QFETCH(EpcForm, form);
        const PayloadResult result = EpcPayload::build(form);
        QVERIFY(!result.ok());
        QVERIFY(result.payload.isEmpty());
    }

    void purposeRows()
    {
        const QStringList& rows = EpcPayload::purposeRows();
        QCOMPARE(rows.size(), 74);
        // The first row is blank and stands for no purpose. purposeCode gives an empty code for
        // it.
        QCOMPARE(rows.at(0), QString());
        // The rows are compared with their blanks: this one, 27 and 55 end in two, the last row in
        // none. A change to the blanks fails here.
        QCOMPARE(rows.at(1), QStringLiteral("ACCT \u2013 (Kontenmanagement)  "));
        QCOMPARE(rows.at(27), QStringLiteral("CHAR \u2013 (Spende)  "));
        QCOMPARE(rows.at(55), QStringLiteral("OTHR \u2013 (Sonstige Zahlungen)  "));
        QCOMPARE(rows.at(73), QStringLiteral("WHLD \u2013 (Lohnsteuerabzug)"));
        // BENE stands before BECH, so the list is not strictly alphabetical. EpcForm keeps the
        // purpose as a row number, and sorting the list would give these rows other codes.
        QCOMPARE(rows.at(8).left(4), QStringLiteral("BENE"));
        QCOMPARE(rows.at(9).left(4), QStringLiteral("BECH"));
        QCOMPARE(rows.at(14).mid(4), rows.at(15).mid(4));
        // Starts at 1 because row 0 has no code. The code must be the first four characters of its
        // row, followed by a blank, a dash and the opening bracket, so code and display text
        // cannot drift apart.
        for (int row = 1; row < rows.size(); ++row) {
            QCOMPARE(EpcPayload::purposeCode(row).size(), 4);
            QVERIFY(rows.at(row).startsWith(EpcPayload::purposeCode(row) + QStringLiteral(" \u2013 (")));
        }
        QCOMPARE(EpcPayload::purposeCode(0), QString());
        QCOMPARE(EpcPayload::purposeCode(-1), QString());
    }

    void noticeLimit()
    {
        // The limit is reached at 70 characters, not after them. It is the same 70 at which the
        // builder cuts the notice in epc_data.
        QVERIFY(!EpcPayload::noticeFull(QString(69, QLatin1Char('x'))));
        QVERIFY(EpcPayload::noticeFull(QString(70, QLatin1Char('x'))));
        QCOMPARE(EpcPayload::noticeFullTitle(), QStringLiteral("Eingabelänge"));
        QCOMPARE(EpcPayload::noticeFullMessage(),
                 QStringLiteral("Sie haben die maximale Eingabelänge von 70 Zeichen erreicht."));
    }

    // --- tweet ---

    void tweet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        const QString prefix = QStringLiteral("https://x.com/intent/tweet?text=");
        QTest::newRow("blank and line break") << "a b\nc" << prefix + "a%20b%0Ac";
        // CR LF and a lone CR both become one line feed before encoding, so a single %0A stands
        // for each break and no %0D appears.
        QTest::newRow("Windows and old Mac line breaks") << "a\r\nb\rc" << prefix + "a%0Ab%0Ac";
        // A bare & would end the text parameter and a bare # the query, so both are encoded. The
        // reader check in tweet() would otherwise get back just the Q.
        QTest::newRow("ampersand and hash stay in the text") << "Q&A #qr" << prefix + "Q%26A%20%23qr";
        QTest::newRow("umlauts, sharp s, euro") << "Grüße ß €" << prefix + "Gr%C3%BC%C3%9Fe%20%C3%9F%20%E2%82%AC";
        QTest::newRow("separators and quotes") << "a;b,c:d\\e\"f" << prefix + "a%3Bb%2Cc%3Ad%5Ce%22f";
    }
    void tweet()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        const QString built = TweetPayload::link(text);
        QCOMPARE(built, link);
        const QUrl url(built, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QString lines = text;
        // Brings the typed text to the line ends that the link carries. CR LF has to go first;
        // replacing the lone CR before it would turn the pair into two line feeds.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), lines);
        QVERIFY(LinkCheck::openable(built).ok());
        verifyCodeReadsBack(built);
        // The second argument replaces the address in front, while path, parameter name and
        // encoded text stay the same. Without it the link goes to x.com.
        QCOMPARE(TweetPayload::link(text, QStringLiteral("https://twitter.example")),
                 QString(link).replace(QStringLiteral("https://x.com"), QStringLiteral("https://twitter.example")));
    }

    void tweetScaleRow_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("row");
        // The rows sit on both sides of the steps at 100, 200 and 250 characters. A longer text
        // gives a smaller row number: 99 is still row 5, 100 already row 4.
        QTest::newRow("0") << 0 << 5;
        QTest::newRow("99") << 99 << 5;
        QTest::newRow("100") << 100 << 4;
        QTest::newRow("199") << 199 << 4;
        QTest::newRow("200") << 200 << 3;
        QTest::newRow("249") << 249 << 3;
        QTest::newRow("250") << 250 << 2;
        QTest::newRow("280") << 280 << 2;
    }
    void tweetScaleRow()
    {
        QFETCH(int, length);
        QFETCH(int, row);
        QCOMPARE(TweetPayload::scaleRow(length), row);
    }

    // --- links ---

    void openable_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/a?b=c" << true;
        QTest::newRow("http") << "http://example.com" << true;
        // Scheme names do not depend on case, so a link in capitals has to open too.
        QTest::newRow("capital scheme") << "HTTPS://EXAMPLE.COM" << true;
        QTest::newRow("blanks around") << "  https://example.com  " << true;
        QTest::newRow("mailto") << "mailto:someone@example.com" << true;
        // Just http, https and mailto may be opened. A link can come from anywhere, so local
        // files, scripts and other schemes are refused by not being on that list.
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ftp://example.com" << false;
        QTest::newRow("no scheme") << "example.com" << false;
        // An allowed scheme is not enough: a web link needs a host and a mailto link an address.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty mailto") << "mailto:" << false;
        QTest::newRow("empty") << "" << false;
    }
    void openable()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        const LinkCheck::Openable result = LinkCheck::openable(link);
        QCOMPARE(result.ok(), opens);
        // The three parts of the result have to agree. A refused link has a reason and an invalid
        // url, so a caller that skips ok() still gets no address to open.
        QCOMPARE(result.url.isValid(), opens);
        QCOMPARE(result.error.isEmpty(), opens);
    }

    void shortening()
    {
        // A link is worth shortening from 25 characters on. The two lines sit directly below and
        // at that limit.
        QVERIFY(!LinkCheck::worthShortening(QString(24, QLatin1Char('x'))));
        QVERIFY(LinkCheck::worthShortening(QString(25, QLatin1Char('x'))));
        QCOMPARE(LinkCheck::tooShortTitle(), QStringLiteral("URL zu kurz"));
        // The message names the actual length next to the minimum of 25. Just its end is compared,
        // so the text before the bracket may change.
        QVERIFY(LinkCheck::tooShortMessage(24).endsWith(QStringLiteral("(24 Zeichen von min. 25 Zeichen).")));
        QVERIFY(LinkCheck::tooShortMessage(0).endsWith(QStringLiteral("(0 Zeichen von min. 25 Zeichen).")));
    }
};

// Q_OBJECT stands in a class defined in a .cpp file, so the output of moc is included below. It
// has to come after the class, whose full definition it needs.
VELTRANO_PLAIN_TEST_MAIN(TestPayloads, QCoreApplication)
#include "tst_payloads.moc"
