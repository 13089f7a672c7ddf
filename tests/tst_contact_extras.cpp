// The extra contact fields' rules without a window: birthday text, kept form and zodiac
// sign (every changeover day), the note's kept form, the structured name, the type-ahead
// match, the web address the icon may open, and the vCard's escaping and line folding.
#include <QTest>

#include "generation/content/ContactExtras.h"
#include "generation/content/ContactPayload.h"
#include "support/TestMain.h"

// Lets QVariant hold a ContactForm, which the "form" column of vCardEscaping_data and its QFETCH
// rely on. The macro specialises a template at global scope, so it has to stay outside the
// namespace below.
Q_DECLARE_METATYPE(ContactForm)

namespace {

// A fixed moment in UTC, so the expected REV line does not depend on the clock or time zone of the
// machine. Month, hour, minute and second have one digit each, so a missing leading zero would
// show: the card must say 20250314T090507Z.
const QDateTime Pressed(QDate(2025, 3, 14), QTime(9, 5, 7), Qt::UTC);

// Puts CR LF between the lines and none after the last. Compared with a whole card, this also
// demands that nothing follows END:VCARD.
QString crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name with _data has added;
// vCardFoldsLongLines has no table and runs once. Expected values are written out in the rows
// rather than computed by the code under test, except for the kept note in the first vCardEscaping
// row.
class TestContactExtras : public QObject
{
    Q_OBJECT

private slots:
    void zodiacSign_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The last day of each sign and the first of the next.
        const struct
        {
            // The rows form a ring: the sign after one changeover is the sign before the next, and
            // December leads back to January's Steinbock. A changed row must still fit both
            // neighbours.
            int month, lastDay;
            const char *before, *beforeEn, *after, *afterEn;
        } changes[] = {
            {1, 19, "Steinbock", "Capricorn", "Wassermann", "Aquarius"},
            {2, 18, "Wassermann", "Aquarius", "Fische", "Pisces"},
            {3, 20, "Fische", "Pisces", "Widder", "Aries"},
            {4, 20, "Widder", "Aries", "Stier", "Taurus"},
            {5, 21, "Stier", "Taurus", "Zwillinge", "Gemini"},
            {6, 21, "Zwillinge", "Gemini", "Krebs", "Cancer"},
            {7, 22, "Krebs", "Cancer", "Löwe", "Leo"},
            {8, 22, "Löwe", "Leo", "Jungfrau", "Virgo"},
            {9, 22, "Jungfrau", "Virgo", "Waage", "Libra"},
            {10, 22, "Waage", "Libra", "Skorpion", "Scorpio"},
            {11, 22, "Skorpion", "Scorpio", "Schütze", "Sagittarius"},
            {12, 20, "Schütze", "Sagittarius", "Steinbock", "Capricorn"},
        };
        // Each entry gives two rows, one on either side of the changeover: {2, 18} gives "2-18"
        // with Wassermann and "2-19" with Fische. No lastDay is the end of its month, so lastDay +
        // 1 is a real day and the row name agrees with addDays(1).
        for (const auto& c : changes) {
            const QDate last(1990, c.month, c.lastDay);
            QTest::addRow("%d-%d", c.month, c.lastDay)
                << last << QString::fromUtf8(c.before) << QString::fromUtf8(c.beforeEn);
            QTest::addRow("%d-%d", c.month, c.lastDay + 1)
                << last.addDays(1) << QString::fromUtf8(c.after) << QString::fromUtf8(c.afterEn);
        }
        // Steinbock runs across the turn of the year, from 21 December to 19 January, so both ends
        // of the year must give the same sign.
        QTest::newRow("first of January") << QDate(2000, 1, 1) << "Steinbock"
                                          << "Capricorn";
        QTest::newRow("last of December") << QDate(1999, 12, 31) << "Steinbock"
                                          << "Capricorn";
        // The changeovers above are all tested in 1990, which has no 29 February; the leap day
        // needs a row of its own.
        QTest::newRow("29 February") << QDate(2024, 2, 29) << "Fische"
                                     << "Pisces";
        QTest::newRow("1 March") << QDate(2023, 3, 1) << "Fische"
                                 << "Pisces";
        QTest::newRow("mid-July") << QDate(1985, 7, 15) << "Krebs"
                                  << "Cancer";
    }

    void zodiacSign()
    {
        QFETCH(QDate, date);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const LocalText sign = ContactExtras::zodiacSign(date);
        QCOMPARE(sign.in(QStringLiteral("DE")), german);
        QCOMPARE(sign.in(QStringLiteral("EN")), english);
        // A language without a text must give a null string. An empty string that is not null
        // would fail here.
        QVERIFY(sign.in(QStringLiteral("FR")).isNull());
    }

    void birthdayForms_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // Day and month differ, so swapping them would show: the German text puts the day first,
        // the English one the month, and the kept value runs year, month, day without leading
        // zeros.
        QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "DE: 5.3.2024  /  EN: 3-5-2024"
                                      << "2024-3-5";
        QTest::newRow("12 November 2024") << QDate(2024, 11, 12) << "DE: 12.11.2024  /  EN: 11-12-2024"
                                          << "2024-11-12";
        // The year is written as it is, not padded to four digits, and parseBirthday has to read
        // the three digits back.
        QTest::newRow("year below 1000") << QDate(987, 1, 2) << "DE: 2.1.987  /  EN: 1-2-987"
                                         << "987-1-2";
    }

    void birthdayForms()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(ContactExtras::birthdayText(date), text);
        QCOMPARE(ContactExtras::birthdayValue(date), value);
        // Parses the expected value from the table, so the reading direction is checked
        // independently of what birthdayValue returned.
        QCOMPARE(ContactExtras::parseBirthday(value), date);
    }

    void parseBirthday_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "1980-5-7" << QDate(1980, 5, 7);
        // Reading is more lenient than writing: birthdayValue puts no leading zeros, but a stored
        // value that has them is still accepted.
        QTest::newRow("leading zeros") << "1980-05-07" << QDate(1980, 5, 7);
        QTest::newRow("blanks around") << " 1980-5-7\t" << QDate(1980, 5, 7);
        QTest::newRow("29 February of a leap year") << "2024-2-29" << QDate(2024, 2, 29);
        // Refusal is a null QDate. A day missing from the calendar must not roll over into the
        // next month, so 2023-2-29 may not become 1 March.
        QTest::newRow("29 February of another year") << "2023-2-29" << QDate();
        QTest::newRow("30 February") << "2024-2-30" << QDate();
        QTest::newRow("month 13") << "2024-13-1" << QDate();
        QTest::newRow("German form") << "7.5.1980" << QDate();
        QTest::newRow("trailing text") << "1980-5-7x" << QDate();
        // The minus is also the separator, so the sign in front must lead to refusal and not be
        // skipped to give 7 May 1980.
        QTest::newRow("negative year") << "-1980-5-7" << QDate();
        QTest::newRow("words") << "gestern" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void parseBirthday()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, date);
        QCOMPARE(ContactExtras::parseBirthday(stored), date);
    }

    void noteKeptForm_data()
    {
        // Three columns are needed because the round trip does not restore the text exactly:
        // whichever line end was typed, it comes back as CR LF.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("back"); // the text again, line ends as CR LF
        QTest::newRow("three lines") << "a\r\nb\r\nc"
                                     << "a\\nb\\nc"
                                     << "a\r\nb\r\nc";
        // CR LF counts as one line end, so the text gives three \n marks, not four.
        QTest::newRow("every kind of line end once") << "a\nb\rc\r\n"
                                                     << "a\\nb\\nc\\n"
                                                     << "a\r\nb\r\nc\r\n";
        QTest::newRow("two line ends") << "a\n\nb"
                                       << "a\\n\\nb"
                                       << "a\r\n\r\nb";
        // Without the doubling, the kept form would be C:\neu, and reading it would turn the \n
        // into a line end.
        QTest::newRow("typed backslash and n") << "C:\\neu"
                                               << "C:\\\\neu"
                                               << "C:\\neu";
        // The kept form has three backslashes before the n. Read from the left, the first two are
        // one typed backslash and the third with the n is the line end; searching for \n without
        // regard to pairs cannot tell this from the row above.
        QTest::newRow("backslash before a line end") << "Ende\\\nweiter"
                                                     << "Ende\\\\\\nweiter"
                                                     << "Ende\\\r\nweiter";
        QTest::newRow("backslashes only") << "\\\\"
                                          << "\\\\\\\\"
                                          << "\\\\";
        // Semicolons and commas are not escaped in the kept form. That happens when the card is
        // written, as vCardEscaping shows, and doing it here too would escape them twice.
        QTest::newRow("separators stay") << "a;b,c"
                                         << "a;b,c"
                                         << "a;b,c";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void noteKeptForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, back);
        QCOMPARE(ContactExtras::noteToStored(text), stored);
        QCOMPARE(ContactExtras::noteFromStored(stored), back);
    }

    // Notes kept before backslashes were doubled still read as they were meant.
    void noteFromOlderForm_data()
    {
        // These inputs are forms noteToStored does not produce, since it doubles backslashes and
        // replaces line ends, so they are tested in the reading direction alone.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("capital N") << "a\\Nb"
                                   << "a\r\nb";
        // An unknown escape keeps both its backslash and its letter; dropping the backslash would
        // lose typed text.
        QTest::newRow("other escape") << "a\\qb"
                                      << "a\\qb";
        QTest::newRow("trailing backslash") << "ab\\"
                                            << "ab\\";
        QTest::newRow("real line end") << "a\r\nb"
                                       << "a\r\nb";
    }

    void noteFromOlderForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QCOMPARE(ContactExtras::noteFromStored(stored), text);
    }

    void joinName_data()
    {
        QTest::addColumn<QStringList>("parts"); // last, first, additional, prefix, suffix
        QTest::addColumn<QString>("name");
        // Empty parts keep their place, so five parts give four separators and the position alone
        // tells which field a part belongs to.
        QTest::newRow("last and first") << QStringList{"Berg", "Anna", "", "", ""} << "Berg;Anna;;;";
        QTest::newRow("prefix and suffix") << QStringList{"Berg", "Anna", "", "Dr.", "jun."} << "Berg;Anna;;Dr.;jun.";
        QTest::newRow("additional names")
            << QStringList{"Berg", "Anna", "Maria Luise", "Prof. Dr.", ""} << "Berg;Anna;Maria Luise;Prof. Dr.;";
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << ";;;;";
        QTest::newRow("blanks kept") << QStringList{" Berg ", "Anna", "", "", ""} << " Berg ;Anna;;;";
        QTest::newRow("typed semicolon stays in its part")
            << QStringList{"von Müller; Lüdenscheidt", "Anna", "", "Dr.", "jun."}
            << "von Müller\\; Lüdenscheidt;Anna;;Dr.;jun.";
        QTest::newRow("typed backslash stays in its part")
            << QStringList{"Berg\\", "Anna\\;", "", "", "a\\b"} << "Berg\\\\;Anna\\\\\\;;;;a\\\\b";
    }

    // Joined, then split as the contact builder splits the name: each field comes back as
    // typed, in its own part.
    void joinName()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, name);
        QCOMPARE(ContactExtras::joinName(parts[0], parts[1], parts[2], parts[3], parts[4]), name);
        QCOMPARE(ContactExtras::nameParts(name), parts);
    }

    // A name typed into the name field by hand: a backslash before anything but ";" or a
    // backslash is a backslash.
    void namePartsOfATypedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("parts");
        // The result has as many parts as the name has, not always five, so a caller must check
        // the size before reaching for a later part. Blanks around a part are kept, as the next
        // row shows.
        QTest::newRow("one part") << "Berg" << QStringList{"Berg"};
        QTest::newRow("pattern with blanks") << "Berg; Anna" << QStringList{"Berg", " Anna"};
        QTest::newRow("lone backslash") << "C\\3PO;R2" << QStringList{"C\\3PO", "R2"};
        QTest::newRow("backslash at the end") << "Berg\\" << QStringList{"Berg\\"};
        // An empty name gives one empty part, not an empty list.
        QTest::newRow("empty") << "" << QStringList{""};
    }

    void namePartsOfATypedName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, parts);
        QCOMPARE(ContactExtras::nameParts(name), parts);
    }

    void firstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        // The numbers are positions in the list in firstMatch(). "Be" begins both Berlin (1) and
        // Berlingen (2), and the earlier one wins.
        QTest::newRow("first of two") << "Be" << 1;
        QTest::newRow("letter case ignored") << "bERLINg" << 2;
        QTest::newRow("trimmed") << "  ber " << 1;
        QTest::newRow("two words") << "Bad H" << 0;
        QTest::newRow("umlaut in either case") << "öH" << 4;
        QTest::newRow("longer than every name") << "Berlingenstadt" << -1;
        // Only the typed text is trimmed, not the names: " Bonn" begins with a blank, so "Bonn"
        // does not match it.
        QTest::newRow("entry with a leading blank") << "Bonn" << -1;
        QTest::newRow("none") << "X" << -1;
        // Every name begins with the empty text, so without a check of its own this would select
        // row 0. The blanks in the next row come down to the same case after trimming.
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks") << "   " << -1;
    }

    void firstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(int, index);
        const QStringList names{"Bad Homburg", "Berlin", "Berlingen", " Bonn", "Öhringen", ""};
        QCOMPARE(ContactExtras::firstMatch(names, typed), qsizetype(index));
    }

    void typeRow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::newRow("HOME") << 0 << 0;
        QTest::newRow("WORK") << 1 << 1;
        // Numbers other than 0 fall to row 1, negative ones included, so an unexpected stored type
        // still gives a row and not -1 or a row of its own number.
        QTest::newRow("other") << 7 << 1;
        QTest::newRow("negative") << -1 << 1;
    }

    void typeRow()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QCOMPARE(ContactExtras::typeRow(type), row);
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("no scheme") << "www.example.com/a?b=1"
                                   << "https://www.example.com/a?b=1";
        QTest::newRow("blanks around") << "  example.org "
                                       << "https://example.org";
        QTest::newRow("http") << "http://example.org/x"
                              << "http://example.org/x";
        // Scheme and host come back in small letters, the form QUrl gives them.
        QTest::newRow("https in capitals") << "HTTPS://EXAMPLE.ORG"
                                           << "https://example.org";
        // By plain URL grammar "localhost" before the colon could be a scheme. It has to be taken
        // as a host with a port, while the rows below, which also have a word before a colon, are
        // refused.
        QTest::newRow("host and port") << "localhost:8080/x"
                                       << "https://localhost:8080/x";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("mail") << "mailto:a@example.org"
                              << "";
        QTest::newRow("ftp") << "ftp://example.org"
                             << "";
        QTest::newRow("no host") << "https://"
                                 << "";
        QTest::newRow("blanks") << "   "
                                << "";
    }

    void webAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        const QUrl url = ContactExtras::webAddress(typed);
        // Refusal is an invalid QUrl, turned into an empty string here so that one column serves
        // both outcomes.
        QCOMPARE(url.isValid() ? url.toString() : QString(), opened);
    }

    // Escaping of every kind of value, the note from its kept form.
    void vCardEscaping_data()
    {
        QTest::addColumn<ContactForm>("form");
        QTest::addColumn<QStringList>("lines"); // between PRODID and REV

        ContactForm a;
        // The name's semicolon separates its parts and stays bare, while the comma, the backslash
        // and the real line feed are escaped. FN puts the first name before the last.
        a.name = QStringLiteral("Berg\\Tal,Ost;Anna\nLuise");
        // The semicolon typed into the organisation is escaped, the one joining it to the
        // department is not: ORG:A\;B;C\,D.
        a.organisation = QStringLiteral("A;B");
        a.department = QStringLiteral("C,D");
        a.title = QStringLiteral("x\\y\r\nz");
        // The note goes in by its kept form, so the card must first undo that form and then escape
        // for the vCard. The line end after "Zeile 2" is dropped, the one inside the note stays as
        // \n.
        a.note = ContactExtras::noteToStored(QStringLiteral("C:\\neu; 1,2\r\nZeile 2\n"));
        QTest::newRow("separators, backslashes and line breaks")
            << a
            << QStringList{"N:Berg\\\\Tal\\,Ost;Anna\\nLuise", "FN:Anna\\nLuise Berg\\\\Tal\\,Ost", "ORG:A\\;B;C\\,D",
                           "TITLE:x\\\\y\\nz", "NOTE:C:\\\\neu\\; 1\\,2\\nZeile 2"};

        ContactForm b;
        // Both line ends go and nothing is left, so no NOTE line is written at all; with the other
        // fields empty, the card has no lines of its own between PRODID and REV.
        b.note = QStringLiteral("\\n\\n");
        QTest::newRow("note of line ends only") << b << QStringList();

        ContactForm c;
        // \N is read as a line end and written as \n, whereas \x is no escape, so its backslash is
        // text and gets doubled.
        c.note = QStringLiteral("alt\\Nform \\x");
        QTest::newRow("note in the older form") << c << QStringList{"NOTE:alt\\nform \\\\x"};
    }

    void vCardEscaping()
    {
        QFETCH(ContactForm, form);
        QFETCH(QStringList, lines);
        QStringList expected{"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Veltrano//V7.8.1.1//DE"};
        expected << lines << "REV:20250314T090507Z"
                 << "END:VCARD";
        // The whole card is compared, so a line written for an empty field or a changed order of
        // lines would fail too.
        QCOMPARE(ContactPayload::vCard3(form, Pressed), crlf(expected));
    }

    void fold_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("pieces"); // the physical lines
        // The limit is counted in UTF-8 octets without the CR LF. These are ASCII, so 75
        // characters fill a line exactly.
        const QString a75(75, QLatin1Char('a'));
        const QString b74(74, QLatin1Char('b'));
        QTest::newRow("short") << "NOTE:kurz" << QStringList{"NOTE:kurz"};
        QTest::newRow("75 octets") << a75 << QStringList{a75};
        QTest::newRow("76 octets") << a75 + "c" << QStringList{a75, " c"};
        // The blank that opens a continuation line counts towards its 75 octets, which leaves room
        // for 74: 75 + 74 + 2 characters make three lines.
        QTest::newRow("three lines") << a75 + b74 + "cc" << QStringList{a75, " " + b74, " cc"};
        // The umlaut takes two octets: 74 + 2 = 76 is too long, so it moves down whole and the
        // first line ends at 74. In the next row 73 + 2 = 75 just fits.
        QTest::newRow("umlaut at the edge")
            << QString(74, QLatin1Char('a')) + QStringLiteral("ä") << QStringList{QString(74, QLatin1Char('a')), " ä"};
        QTest::newRow("umlaut that fits") << QString(73, QLatin1Char('a')) + QStringLiteral("äb")
                                          << QStringList{QString(73, QLatin1Char('a')) + QStringLiteral("ä"), " b"};
        // 72 + 4 = 76 octets, so the character moves down whole. In a QString it is two QChars, a
        // surrogate pair, which must not be parted either.
        QTest::newRow("four-octet character") << QString(72, QLatin1Char('a')) + QStringLiteral("😀")
                                              << QStringList{QString(72, QLatin1Char('a')), QStringLiteral(" 😀")};
    }

    void fold()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, pieces);
        const QString folded = ContactPayload::fold(line);
        QCOMPARE(folded, crlf(pieces));
        // Checks the table's own pieces; as the folded text has just been found equal to them, the
        // limit holds for it as well.
        for (const QString& piece : pieces)
            QVERIFY(piece.toUtf8().size() <= ContactPayload::FoldOctets);
        // Unfolding takes out each CR LF with the one blank after it and must give the line back
        // unchanged. remove() works in place, hence the copy.
        QCOMPARE(QString(folded).remove(QStringLiteral("\r\n ")), line);
    }

    // A long note is folded inside the card; every other line stays whole.
    void vCardFoldsLongLines()
    {
        ContactForm form;
        form.name = QStringLiteral("Berg;Anna");
        form.note = QString(100, QLatin1Char('x'));
        const QString card = ContactPayload::vCard4(form, Pressed);
        // The prefix has 19 characters, so the line has 119: the first piece holds the prefix and
        // 56 x, the second a blank and the other 44. All are ASCII, so left(75) cuts by octets
        // too.
        const QString noteLine = QStringLiteral("NOTE;CHARSET=UTF-8:") + form.note;
        QVERIFY(card.contains(crlf({noteLine.left(75), QLatin1Char(' ') + noteLine.mid(75)})));
        // Splitting at CR LF gives the physical lines, so the limit is checked over the whole
        // card, not just the note.
        for (const QString& line : card.split(QStringLiteral("\r\n")))
            QVERIFY(line.toUtf8().size() <= 75);
    }
};

VELTRANO_TEST_MAIN(TestContactExtras)
#include "tst_contact_extras.moc"
