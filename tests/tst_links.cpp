// The link page's templates as data: every row's link, icons and help texts in both
// languages, the lookup by row text, and which links the test icon may hand to the browser.
#include <QRegularExpression>
#include <QTest>

#include "generation/content/LinkTemplates.h"
#include "platform/Platform.h"
#include "support/TestMain.h"

namespace {

// The part of a template before its first placeholder: what every example must begin with.
QString fixedStart(const QString& link)
{
    // Static, so the pattern is compiled once and not again for each data row. Matching is
    // case-sensitive, and the braces and brackets are part of the pattern: "{ID}" is a
    // placeholder, while the "id=" of a market link is ordinary text.
    static const QRegularExpression placeholder(
        QStringLiteral("BENUTZERNAME|DOMAIN\\.DE|LATITUDE|\\{ID\\}|\\[[A-Z_]+\\]"));
    const QRegularExpressionMatch match = placeholder.match(link);
    return match.hasMatch() ? link.left(match.capturedStart()) : link;
}

// The bold example after "Beispiel:" / "Example:"; empty when the text has none.
QString example(const QString& help, const QString& word)
{
    // The tags belong to the marker, so the word alone, or a bold part elsewhere in the text, is
    // not taken for the example.
    const QString marker = word + QStringLiteral(":<br><b>");
    const qsizetype start = help.indexOf(marker);
    if (start < 0)
        return {};
    const qsizetype from = start + marker.size();
    // The text is returned untrimmed. For the phone row it is "tel:0123456789 " with its trailing
    // space, which templates() checks for.
    return help.mid(from, help.indexOf(QStringLiteral("</b>"), from) - from);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data only builds the table for the
// slot of the same name, which then runs once per table row and reads its columns with QFETCH.
class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void fortyNineRowsInAlphabeticalOrder()
    {
        const QStringList rows = LinkTemplates::rows();
        // templates_data has 49 entries as well, so a template added to the list needs an entry
        // there and a new count here.
        QCOMPARE(rows.size(), 49);
        QCOMPARE(rows.at(LinkTemplates::internetRow()), QStringLiteral("Internet"));
        // The index is zero-based: 22 rows, from "about.me" to "Instagram", sort before
        // "Internet". A new row that sorts earlier moves this number.
        QCOMPARE(LinkTemplates::internetRow(), 22);
        // The comparison is strict, so two rows that differ only in case fail too; find() ignores
        // case and could not tell them apart. The order goes by character and not by locale:
        // "E-Mail" precedes "Einzeiliger Text" because the hyphen sorts before "i".
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY2(rows.at(i - 1).compare(rows.at(i), Qt::CaseInsensitive) < 0, qPrintable(rows.at(i)));
    }

    // Every row: what it writes, which icons it shows, and help texts of the common form.
    void templates_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("icons"); // test, shorten, save
        // The row text doubles as the name of the data row in the test output. A nullptr link
        // becomes a null QString, which templates() reads as "this row writes no link"; an empty
        // string literal would not say that.
        const auto add = [](const char* row, const char* link, const char* icons) {
            QTest::newRow(row) << QString::fromUtf8(row) << (link ? QString::fromUtf8(link) : QString())
                               << QString::fromLatin1(icons);
        };
        // Each icon has a fixed position and a dash switches it off: "TSS" shows test, shorten and
        // save, "T-S" leaves out shorten, "---" shows none.
        add("about.me", "https://about.me/", "TSS");
        add("Amazon Wunschliste", "https://www.amazon.de/hz/wishlist/ls/{ID}", "TSS");
        add("App im Google Play™ Store", "market://details?id=", "---");
        add("Bluesky mit eigener Domain", "https://bsky.app/profile/DOMAIN.DE", "TSS");
        add("Bluesky Profil-Link", "https://bsky.app/profile/BENUTZERNAME.bsky.social", "TSS");
        add("DHL Sendungsverfolgung",
            "http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&idc=[SENDUNGSNUMMER]&rfn=&extendedSearch=true",
            "TSS");
        add("DPD Tracking", "https://tracking.dpd.de/parcelstatus?query=[TRACKING_ID]&locale=de_DE", "TSS");
        add("E-Mail", "mailto:", "T-S");
        // The only row without a link. templates() takes its early return for it.
        add("Einzeiliger Text", nullptr, "---");
        add("Entwicklerprofil Google Play™", "market://search?q=pub:", "---");
        add("Facebook", "https://www.facebook.com/", "TSS");
        add("Facebook Messenger", "https://m.me/@", "TSS");
        add("Facetime", "facetime://", "T-S");
        add("Flickr Profil", "https://www.flickr.com/photos/BENUTZERNAME", "TSS");
        add("GitHub", "https://github.com/", "TSS");
        add("GitLab Profil", "https://gitlab.com/BENUTZERNAME", "TSS");
        add("GLS Sendungsverfolgung", "https://gls-group.com/track/[TRACKING_ID]/postalcode/[PLZ]", "TSS");
        add("Google Bewertung (Direktlink)", "https://search.google.com/local/writereview?placeid=", "TSS");
        add("HERMES Sendungsverfolgung", "https://tracking.hermesworld.com/?TrackID=", "TSS");
        add("imgbb Profil", "https://BENUTZERNAME.imgbb.com/", "T-S");
        add("imgur Profil", "https://imgur.com/user/BENUTZERNAME", "TSS");
        add("Instagram", "https://www.instagram.com/", "TSS");
        add("Internet", "https://", "TSS");
        add("Koordinaten (Latitude/Longitude)", "https://maps.google.com/?q=LATITUDE,LONGITUDE", "TSS");
        add("LinkedIn Profil", "https://www.linkedin.com/in/BENUTZERNAME", "TSS");
        add("Listed.to Blog", "https://listed.to/@BENUTZERNAME", "TSS");
        add("Mastodon", "https://mastodon.social/@", "TSS");
        add("Microsoft Teams (Link zu einem Chat)", "https://teams.microsoft.com/l/chat/0/0?users=", "TSS");
        add("Mixcloud", "https://www.mixcloud.com/", "TSS");
        add("Pinterest Profil", "https://www.pinterest.de/BENUTZERNAME", "TSS");
        add("Signal Messenger Nachricht an", "https://signal.me/#p/", "TSS");
        add("SMS", "SMSTO:", "---");
        add("SoundCloud", "https://soundcloud.com/", "TSS");
        add("Telefonnummer", "tel:", "---");
        add("Telegram Messenger", "https://t.me/", "TSS");
        add("Threads Profil", "https://www.threads.net/@", "TSS");
        add("Threema-ID", "https://threema.id/", "TSS");
        add("TikTok Profil", "https://www.tiktok.com/@BENUTZERNAME", "TSS");
        add("Tumblr", "https://www.tumblr.com/", "TSS");
        add("Viber Chatbot", "viber://pa?chatURI=BENUTZERNAME", "---");
        add("Vimeo", "https://vimeo.com/", "TSS");
        add("WhatsApp an Nummer", "https://wa.me/", "TSS");
        add("WhatsApp Benutzername", "https://wa.me/BENUTZERNAME", "TSS");
        add("WhatsApp Channel", "https://www.whatsapp.com/channel/", "TSS");
        add("WhatsApp Nachrichtentext", "whatsapp://send?text=", "---");
        add("X ehemals Twitter", "https://x.com/", "TSS");
        add("YouTube Channel", "https://www.youtube.com/channel/", "TSS");
        add("YouTube User", "https://www.youtube.com/user/", "TSS");
        add("YouTube Video", "https://youtu.be/", "TSS");
    }
    void templates()
    {
        QFETCH(QString, row);
        QFETCH(QString, link);
        QFETCH(QString, icons);
        const LinkTemplate* t = LinkTemplates::find(row);
        // find() yields a null pointer for an unknown row. QVERIFY leaves the slot on failure, so
        // the accesses below need this check first.
        QVERIFY(t);
        QCOMPARE(t->row, row);
        QCOMPARE(t->link, link);
        // Not covered by the comparison above: QString treats null and empty as equal, so only
        // this line notices a row that should write no link but claims to, or the reverse.
        QCOMPARE(t->writesLink(), !link.isNull());
        // Position decides the meaning, since "S" stands for shorten in the second place and for
        // save in the third. "T-S" therefore expects true, false, true.
        QCOMPARE(t->test, icons.at(0) == QLatin1Char('T'));
        QCOMPARE(t->shorten, icons.at(1) == QLatin1Char('S'));
        QCOMPARE(t->save, icons.at(2) == QLatin1Char('S'));

        const QString de = LinkTemplates::helpText(*t, QStringLiteral("DE"));
        const QString en = LinkTemplates::helpText(*t, QStringLiteral("EN"));
        QVERIFY(!de.isEmpty());
        QVERIFY(!en.isEmpty());
        QVERIFY(de != en);
        for (const QString& help : {de, en}) {
            // Counting "<b>" with its closing bracket keeps "<br>" out of the count. The font tag
            // is counted without the bracket because it carries a colour attribute.
            QCOMPARE(help.count(QStringLiteral("<b>")), help.count(QStringLiteral("</b>")));
            QCOMPARE(help.count(QStringLiteral("<font")), help.count(QStringLiteral("</font>")));
            QVERIFY2(!help.contains(QStringLiteral("<a ")), "help texts hold no links");
        }
        QVERIFY2(de.startsWith(QStringLiteral("Geben Sie ")) || de.startsWith(QStringLiteral("Ersetzen Sie <b>"))
                     || de.startsWith(QStringLiteral("Nutzen Sie ")),
                 qPrintable(de));
        // The missing first letter in "fter the <b>" lets the phrase match at the start of a
        // sentence and in the middle of one. The Viber text needs the latter: it opens with "If
        // you use a bot" and says "after the <b>=</b>" later.
        QVERIFY2(en.contains(QStringLiteral("fter the <b>")) || en.startsWith(QStringLiteral("After <b>"))
                     || en.startsWith(QStringLiteral("Replace <b>")) || en.startsWith(QStringLiteral("Enter a <b>")),
                 qPrintable(en));

        // Without a link there is no scheme and no example, and the checks below would fail on the
        // empty example, so the slot ends here.
        if (!t->writesLink()) {
            QVERIFY(t->scheme().isEmpty());
            QVERIFY(example(de, QStringLiteral("Beispiel")).isEmpty());
            return;
        }
        // The example is a complete link of the template, and the test icon would open it.
        const QString deExample = example(de, QStringLiteral("Beispiel"));
        const QString enExample = example(en, QStringLiteral("Example"));
        for (const QString& shown : {deExample, enExample}) {
            // This also catches a missing example: example() then returns an empty string, which
            // cannot begin with the non-empty fixed start.
            QVERIFY2(shown.startsWith(fixedStart(link)), qPrintable(shown));
            // The help texts put a space before the closing tag, as in "tel:0123456789 </b>".
            // openable() has to accept the example with that space still attached.
            QVERIFY2(shown.endsWith(QLatin1Char(' ')), qPrintable(shown));
            // Applies to rows whose test icon is off as well, such as "SMS" and "Telefonnummer".
            QVERIFY2(LinkTemplates::openable(shown).isValid(), qPrintable(shown));
        }
        // English help names the placeholder in English, except where the link keeps it.
        if (de.contains(QStringLiteral("<b>BENUTZERNAME</b>")) && !row.startsWith(QStringLiteral("TikTok")))
            QVERIFY2(en.contains(QStringLiteral("<b>USERNAME</b>")), qPrintable(en));
        // The browser may open every scheme the templates write.
        QVERIFY2(Platform::linkAllowed(QUrl(link + QStringLiteral("x")), Platform::LinkSchemes::LinkTemplates),
                 qPrintable(t->scheme()));
    }

    // These rows pin the complete text, including double spaces and line breaks, so a change of
    // wording in the templates has to be repeated here. templates() checks only the general form.
    void helpTextsGivenWordForWord_data()
    {
        // String literals streamed into a QString column are read as UTF-8, which the umlauts in
        // the expected texts rely on.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("en");
        QTest::newRow("single line") << "Einzeiliger Text"
                                     << "Geben Sie hier einen <b>einzeiligen</b> Text ein.  "
                                     << "Enter a <b>single-line</b> text here.  ";
        QTest::newRow("phone")
            << "Telefonnummer"
            << "Geben Sie nach dem <b>tel:</b> eine Rufnummer ein, welche nach dem Abscannen angerufen werden soll. "
               "<br><br>Beispiel:<br><b>tel:0123456789 </b>"
            << "After the <b>tel:</b>, enter a phone number that should be called after scanning.  <br><br>Example:"
               "<br><b>tel:0123456789 </b>";
        QTest::newRow("sms")
            << "SMS"
            << "Geben Sie nach dem <b>SMSTO:</b> eine Rufnummer ein, an welche die SMS gesendet werden soll.<br>Mit "
               "einem Doppelpunkt und Text nach der Rufnummer kann auch direkt der Nachrichtentext angegeben werden. "
               "<br><br>Beispiel:<br><b>SMSTO:0123456789 </b>"
            << "After the <b>SMSTO:</b>, enter a phone number to which the SMS should be sent.<br>The message text can "
               "also be entered directly with a colon and text after the phone number. <br><br>Example:<br>"
               "<b>SMSTO:0123456789 </b>";
        QTest::newRow("message text")
            << "WhatsApp Nachrichtentext"
            << "Geben Sie nach dem <b>text=</b> den entsprechenden Nachrichtentext ein, welcher dann vom Nutzer an "
               "einen seiner Kontakte seiner Wahl geschickt werden <br>kann. Ideal für Werbebotschaften (Profile, "
               "Produktlinks und mehr).<br><br>Beispiel:<br><b>whatsapp://send?text=Hier kommt dann einfach der "
               "Nachrichtentext hin. </b>"
            << "After the <b>text=</b>, enter the corresponding message text, which the user can then send to a "
               "contact of their choice can. <br>Ideal for advertising messages (profiles, product links and more)."
               "<br><br>Example:<br><b>whatsapp://send?text=The message text is then simply added here. </b>";
        QTest::newRow("chat bot")
            << "Viber Chatbot"
            << "Nutzen Sie einen Bot bei Viber für automatisierte Nachrichten, dann geben Sie Ihre chatURI nach dem "
               "<b>=</b> ein, welche Sie bei dem <br>Messenger Viber verwenden. <br><br>Beispiel:<br>"
               "<b>viber://pa?chatURI=BENUTZERNAME  </b>"
            << "If you use a bot on Viber for automated messages, enter your chatURI after the <b>=</b> that you use "
               "on the <br>Viber messenger. <br><br>Example:<br><b>viber://pa?chatURI=BENUTZERNAME  </b>";
    }
    void helpTextsGivenWordForWord()
    {
        QFETCH(QString, row);
        QFETCH(QString, de);
        QFETCH(QString, en);
        const LinkTemplate* t = LinkTemplates::find(row);
        QVERIFY(t);
        QCOMPARE(LinkTemplates::helpText(*t, QStringLiteral("DE")), de);
        QCOMPARE(LinkTemplates::helpText(*t, QStringLiteral("EN")), en);
    }

    void userNameHelpEndsWithItsWarning()
    {
        const LinkTemplate* t = LinkTemplates::find(QStringLiteral("WhatsApp Benutzername"));
        QVERIFY(t);
        // endsWith includes the closing tags, so a sentence added after the warning fails the
        // test. The hint for the number row further down is tested with contains and may stand
        // anywhere.
        QVERIFY(LinkTemplates::helpText(*t, QStringLiteral("DE"))
                    .endsWith(QStringLiteral("<font color='#ff0000'><b>Bitte beachten Sie, dass diese Funktion "
                                             "möglicherweise noch nicht für alle Nutzer verfügbar ist. </b></font>")));
        QVERIFY(LinkTemplates::helpText(*t, QStringLiteral("EN"))
                    .endsWith(QStringLiteral("<font color='#ff0000'><b>Please note that this feature may not yet be "
                                             "available to all users. </b></font>")));
        const LinkTemplate* number = LinkTemplates::find(QStringLiteral("WhatsApp an Nummer"));
        QVERIFY(LinkTemplates::helpText(*number, QStringLiteral("DE"))
                    .contains(QStringLiteral("<font color='#ff0000'>ohne führende Null! 49 = Deutschland</font>")));
        QVERIFY(LinkTemplates::helpText(*number, QStringLiteral("EN"))
                    .contains(QStringLiteral("<font color='#ff0000'>without a leading zero! 49 = Germany</font>")));
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("startsWith"); // null: no text
        QTest::newRow("DE") << "DE"
                            << "Geben Sie";
        QTest::newRow("de") << "de"
                            << "Geben Sie";
        QTest::newRow("EN") << "EN"
                            << "After";
        QTest::newRow("En") << "En"
                            << "After";
        // An unknown language yields a null string; there is no fallback to German or English.
        QTest::newRow("FR") << "FR" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, startsWith);
        const QString help = LinkTemplates::helpText(*LinkTemplates::find(QStringLiteral("Internet")), code);
        // The null case needs its own branch: each string starts with an empty one, so startsWith
        // would accept whatever text came back for "FR".
        if (startsWith.isNull())
            QVERIFY(help.isNull());
        else
            QVERIFY2(help.startsWith(startsWith), qPrintable(help));
    }

    void findIgnoresCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("same") << "Internet"
                              << "Internet";
        QTest::newRow("lower case") << "internet"
                                    << "Internet";
        QTest::newRow("upper case") << "ABOUT.ME"
                                    << "about.me";
        QTest::newRow("mixed") << "whatsapp BENUTZERNAME"
                               << "WhatsApp Benutzername";
        // Case is the only difference find() overlooks. Spaces are not trimmed, and a partial text
        // is no match: "WhatsApp" begins four rows and finds none of them.
        QTest::newRow("trailing space") << "Internet "
                                        << "";
        QTest::newRow("part of a row") << "WhatsApp"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findIgnoresCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        const LinkTemplate* t = LinkTemplates::find(typed);
        // No match becomes a null QString, which compares equal to the empty expected value.
        QCOMPARE(t ? t->row : QString(), found);
    }

    void schemesOfTheTemplates()
    {
        QStringList schemes = LinkTemplates::schemes();
        // Sorted first, so the order in which schemes() lists them does not matter to the test.
        schemes.sort();
        // Schemes are expected in lower case and once each: "SMSTO:" counts as "smsto", and the
        // two market rows give one entry. "http" comes from the DHL row alone.
        QCOMPARE(schemes,
                 (QStringList{"facetime", "http", "https", "mailto", "market", "smsto", "tel", "viber", "whatsapp"}));
    }

    // What the test icon hands to the browser, and what it refuses.
    void openable_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web") << "https://example.com/straße?x=1&y=2#top" << true;
        QTest::newRow("plain http") << "http://example.com" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("surrounding spaces") << "  https://example.com  " << true;
        QTest::newRow("mail") << "mailto:max@example.com" << true;
        QTest::newRow("phone") << "tel:0123456789" << true;
        // Text after the number may hold a second colon and an unescaped space.
        QTest::newRow("sms with text") << "SMSTO:0123456789:Hallo Welt" << true;
        QTest::newRow("facetime") << "facetime://max@example.com" << true;
        QTest::newRow("app store") << "market://details?id=com.example.app" << true;
        QTest::newRow("viber") << "viber://pa?chatURI=name" << true;
        QTest::newRow("whatsapp text") << "whatsapp://send?text=Grüße & mehr" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("file, upper case") << "FILE:///C:/Windows/win.ini" << false;
        QTest::newRow("bare path") << "/etc/passwd" << false;
        // The drive letter reads like a one-letter scheme, "c", which is not among the template
        // schemes.
        QTest::newRow("windows path") << "C:\\Windows\\notepad.exe" << false;
        QTest::newRow("share") << "\\\\server\\share" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // Well-formed, but its scheme is used by no template. The list of schemes permits; it does
        // not merely exclude file and script links.
        QTest::newRow("other handler") << "ms-settings:privacy" << false;
        // The untouched template, as it stands before the user has typed anything. The right
        // scheme alone is not enough; something must follow it.
        QTest::newRow("template only: https") << "https://" << false;
        QTest::newRow("template only: tel") << "tel:" << false;
        QTest::newRow("template only: facetime") << "facetime://" << false;
        QTest::newRow("no host") << "https:///pfad" << false;
        QTest::newRow("text") << "Nur ein Text" << false;
        QTest::newRow("empty") << "" << false;
    }
    void openable()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        const QUrl url = LinkTemplates::openable(link);
        // Refusal is reported as an invalid QUrl, so validity is the whole answer.
        QCOMPARE(url.isValid(), opens);
        // Ties the two checks together: a link that openable() lets through must also pass the
        // platform's own check, or the test icon would offer a link that is then refused.
        if (opens)
            QVERIFY(Platform::linkAllowed(url, Platform::LinkSchemes::LinkTemplates));
    }
};

// The class is defined in a source file, so the moc output has to be included below it; without
// that the meta-object code for Q_OBJECT is not linked in.
VELTRANO_TEST_MAIN(TestLinks)
#include "tst_links.moc"
