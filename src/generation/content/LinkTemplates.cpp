/*
 * Keeps a constant table of link templates with bilingual help texts and decides which finished
 * links may be passed on for opening. On first use the table is turned into one shared, read-only
 * list of LinkTemplate objects, and row names, lookups and schemes are all derived from that list,
 * in table order. Help texts take a separate path: German goes through Qt's translation system,
 * other languages through the stored pair of texts. The check for opening a link draws its
 * accepted schemes partly from the same table, so editing a row can change more than what is
 * displayed. No setup call is needed before the queries.
 */
#include "generation/content/LinkTemplates.h"

#include <iterator>

#include <QCoreApplication>

namespace {

// One line of the table in plain C types, so that kRows can be a constant array without building a
// QString for every text at program start. The rows are filled by position, not by field name:
// reordering these members means reordering every row as well. The three bools are the riskiest,
// since swapping two of them still compiles.
struct Row
{
    // The name of the row and at the same time its key: find() compares against it and
    // internetRow() searches for one fixed name. Renaming a row therefore breaks code or stored
    // values that still use the old name. The text is not marked for translation, so rows()
    // returns it as written here.
    const char* row;
    // The starting text, which may end where the user goes on typing ("tel:") or contain a
    // placeholder such as {ID} or BENUTZERNAME. Nothing in this code fills in placeholders. The
    // part before the first colon also counts as an accepted scheme in schemes(), so a row with a
    // new scheme widens what openable() lets through.
    const char* link; // nullptr: the link field keeps its text
    // Copied unchanged into the template. openable() does not look at it: "tel:0123456789" passes
    // there although the row "Telefonnummer" has N here.
    bool test;
    // Set only on rows whose link starts with http or https, but not on every one of them: the
    // imgbb row is an https link and has N. It can therefore not be replaced by a test of the
    // scheme.
    bool shorten;
    // Has the same value as test in each present row, yet is carried as a flag of its own, so a
    // new row may set the two differently.
    bool save;
    // The German help and also the lookup key for its translation. QT_TRANSLATE_NOOP leaves the
    // literal as it is and merely marks it for Qt's lupdate under the context "LinkTemplates". Any
    // change to the wording, even a single space, gives a new key, and existing translations no
    // longer match until the translation files are updated.
    const char* de;
    // The English help, written out here and not marked for translation, so lupdate does not
    // collect it. It has to be kept in step with the German text by hand.
    const char* en;
};

// One-letter names keep the flag columns of the table narrow. They stand in the order test,
// shorten, save: "Y, N, Y" in the row "E-Mail" means test and save are on and shorten is off.
constexpr bool Y = true;
constexpr bool N = false;

// Help texts are markup of the help label: "<b>" bold, "<br>" a line break, "<font color>" the
// two warnings. Every example ends in a space before "</b>" so the bold text does not touch
// the label's edge.
// clang-format off
const Row kRows[] = {
    {"about.me", "https://about.me/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Benutzernamen ein.<br>Beim Abscannen des Codes wird die Seite "
         "dieses Benutzers aufgerufen. <br><br>Beispiel:<br><b>https://about.me/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a user name.<br>The page of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://about.me/maxmustermann </b>"},
    {"Amazon Wunschliste", "https://www.amazon.de/hz/wishlist/ls/{ID}", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>{ID}</b> inklusive der geschweiften Klammern durch die ID Ihrer Amazon Wunschliste.<br>Beim "
         "Abscannen des Codes gelangt man direkt zur Wunschliste. <br><br>Beispiel:<br>"
         "<b>https://www.amazon.de/hz/wishlist/ls/1A2B3C4D5E6F7 </b>"),
     "Replace <b>{ID}</b>, including the curly brackets, with the ID of your Amazon wish list.<br>Scanning the code "
     "leads directly to the wish list. <br><br>Example:<br><b>https://www.amazon.de/hz/wishlist/ls/1A2B3C4D5E6F7 </b>"},
    {"App im Google Play™ Store", "market://details?id=", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>id=</b> den Paketnamen einer App ein.<br>Beim Abscannen des Codes wird diese App "
         "aufgerufen. <br><br>Beispiel:<br><b>market://details?id=com.example.app </b>"),
     "After the <b>id=</b>, enter the package name of an app.<br>This app is called up when the code is scanned. "
     "<br><br>Example:<br><b>market://details?id=com.example.app </b>"},
    {"Bluesky mit eigener Domain", "https://bsky.app/profile/DOMAIN.DE", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>DOMAIN.DE</b> durch Ihre eigene Domain.<br>Nur für ein Bluesky-Konto, das mit einer eigenen "
         "Domain verbunden ist. <br><br>Beispiel:<br><b>https://bsky.app/profile/beispiel.de </b>"),
     "Replace <b>DOMAIN.COM</b> with your own domain.<br>Only for a Bluesky account that is connected to a domain of "
     "its own. <br><br>Example:<br><b>https://bsky.app/profile/example.com </b>"},
    {"Bluesky Profil-Link", "https://bsky.app/profile/BENUTZERNAME.bsky.social", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren Bluesky-Benutzernamen.<br>Beim Abscannen des Codes wird Ihr "
         "Profil aufgerufen. <br><br>Beispiel:<br><b>https://bsky.app/profile/maxmustermann.bsky.social </b>"),
     "Replace <b>USERNAME</b> with your Bluesky user name.<br>Your profile is called up when the code is scanned. "
     "<br><br>Example:<br><b>https://bsky.app/profile/maxmustermann.bsky.social </b>"},
    {"DHL Sendungsverfolgung",
     "http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&idc=[SENDUNGSNUMMER]&rfn=&extendedSearch=true",
     Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>[SENDUNGSNUMMER]</b> inklusive der eckigen Klammern durch die Sendungsnummer.<br>Beim "
         "Abscannen des Codes wird die Sendungsverfolgung aufgerufen, die den Status der Sendung anzeigt. "
         "<br><br>Beispiel:<br><b>http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&idc=00340434161234567890"
         "&rfn=&extendedSearch=true </b>"),
     "Replace <b>[SENDUNGSNUMMER]</b>, including the square brackets, with the shipment number.<br>Scanning the code "
     "calls up the tracking page, which shows the status of the shipment. <br><br>Example:<br>"
     "<b>http://nolp.dhl.de/nextt-online-public/set_identcodes.do?lang=de&idc=00340434161234567890"
     "&rfn=&extendedSearch=true </b>"},
    {"DPD Tracking", "https://tracking.dpd.de/parcelstatus?query=[TRACKING_ID]&locale=de_DE", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>[TRACKING_ID]</b> inklusive der eckigen Klammern durch die Paketnummer.<br>Beim Abscannen des "
         "Codes wird die Sendungsverfolgung aufgerufen, die den Status der Sendung anzeigt. <br><br>Beispiel:<br>"
         "<b>https://tracking.dpd.de/parcelstatus?query=01234567890123&locale=de_DE </b>"),
     "Replace <b>[TRACKING_ID]</b>, including the square brackets, with the consignment number.<br>Scanning the code "
     "calls up the tracking page, which shows the status of the shipment. <br><br>Example:<br>"
     "<b>https://tracking.dpd.de/parcelstatus?query=01234567890123&locale=de_DE </b>"},
    {"E-Mail", "mailto:", Y, N, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>mailto:</b> die E-Mail-Adresse des Empfängers ein.<br>Beim Abscannen des Codes öffnet "
         "sich die Mail-App mit der vorbereiteten E-Mail. <br><br>Beispiel:<br><b>mailto:max.mustermann@example.com </b>"),
     "After the <b>mailto:</b>, enter the recipient's e-mail address.<br>Scanning the code opens the mail app with "
     "the prepared e-mail. <br><br>Example:<br><b>mailto:max.mustermann@example.com </b>"},
    {"Einzeiliger Text", nullptr, N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates", "Geben Sie hier einen <b>einzeiligen</b> Text ein.  "),
     "Enter a <b>single-line</b> text here.  "},
    {"Entwicklerprofil Google Play™", "market://search?q=pub:", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>pub:</b> den Namen eines Entwicklers ein.<br>Beim Abscannen des Codes wird das Profil "
         "dieses Entwicklers in der Google Play App angezeigt. <br><br>Beispiel:<br><b>market://search?q=pub:ExampleSoft "
         "</b>"),
     "After the <b>pub:</b>, enter the name of a developer.<br>The profile of this developer is shown in the Google "
     "Play app when the code is scanned. <br><br>Example:<br><b>market://search?q=pub:ExampleSoft </b>"},
    {"Facebook", "https://www.facebook.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende den Namen eines Facebook-Nutzers, einer Gruppe oder einer Seite ein.<br>"
         "Beim Abscannen des Codes wird diese Seite aufgerufen. <br><br>Beispiel:<br>"
         "<b>https://www.facebook.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter the name of a Facebook user, group or page.<br>This page is called up "
     "when the code is scanned. <br><br>Example:<br><b>https://www.facebook.com/maxmustermann </b>"},
    {"Facebook Messenger", "https://m.me/@", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>@</b> die Facebook-ID des Nutzers ein.<br>Beim Abscannen des Codes wird der Kontakt "
         "dieses Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://m.me/@maxmustermann </b>"),
     "After the <b>@</b>, enter the user's Facebook ID.<br>The contact of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://m.me/@maxmustermann </b>"},
    {"Facetime", "facetime://", Y, N, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>//</b> eine Mobilfunknummer oder die für FaceTime registrierte E-Mail-Adresse ein.<br>"
         "Beim Abscannen des Codes startet der FaceTime-Anruf. <br><br>Beispiel:<br>"
         "<b>facetime://max.mustermann@example.com </b>"),
     "After the <b>//</b>, enter a mobile phone number or the e-mail address registered for FaceTime.<br>Scanning "
     "the code starts the FaceTime call. <br><br>Example:<br><b>facetime://max.mustermann@example.com </b>"},
    {"Flickr Profil", "https://www.flickr.com/photos/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren Flickr-Benutzernamen.<br>Um auf das Profil statt auf den "
         "Fotostream zu verlinken, ersetzen Sie <b>/photos/</b> durch <b>/people/</b>. <br><br>Beispiel:<br>"
         "<b>https://www.flickr.com/photos/maxmustermann </b>"),
     "Replace <b>USERNAME</b> with your Flickr user name.<br>To link to the profile instead of the photostream, "
     "replace <b>/photos/</b> with <b>/people/</b>. <br><br>Example:<br><b>https://www.flickr.com/photos/maxmustermann "
     "</b>"},
    {"GitHub", "https://github.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen GitHub-Benutzernamen ein.<br>Beim Abscannen des Codes öffnet sich "
         "die Profilseite dieses Nutzers. <br><br>Beispiel:<br><b>https://github.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a GitHub user name.<br>The profile page of this user opens when the code "
     "is scanned. <br><br>Example:<br><b>https://github.com/maxmustermann </b>"},
    {"GitLab Profil", "https://gitlab.com/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren GitLab-Benutzernamen.<br>Beim Abscannen des Codes gelangt man zur "
         "Profilseite. <br><br>Beispiel:<br><b>https://gitlab.com/maxmustermann </b>"),
     "Replace <b>USERNAME</b> with your GitLab user name.<br>Scanning the code leads to the profile page. "
     "<br><br>Example:<br><b>https://gitlab.com/maxmustermann </b>"},
    {"GLS Sendungsverfolgung", "https://gls-group.com/track/[TRACKING_ID]/postalcode/[PLZ]", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>[TRACKING_ID]</b> und <b>[PLZ]</b> durch die Paketnummer und die Postleitzahl.<br>Beim "
         "Abscannen des Codes öffnet sich die Sendungsverfolgung, die den Status der Sendung anzeigt. "
         "<br><br>Beispiel:<br><b>https://gls-group.com/track/12345678901/postalcode/10115 </b>"),
     "Replace <b>[TRACKING_ID]</b> and <b>[PLZ]</b> with the consignment number and the postcode.<br>Scanning the "
     "code opens the tracking page, which shows the status of the shipment. <br><br>Example:<br>"
     "<b>https://gls-group.com/track/12345678901/postalcode/10115 </b>"},
    {"Google Bewertung (Direktlink)", "https://search.google.com/local/writereview?placeid=", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>placeid=</b> die Google Place ID des Unternehmens ein, das bewertet werden soll.<br>Wie "
         "Sie Ihre Place ID finden, steht in der Hilfe der Software; Sie können auch im Internet nach „Google Place ID“ "
         "suchen. <br><br>Beispiel:<br><b>https://search.google.com/local/writereview?placeid=DEINE_PLACE_ID </b>"),
     "After the <b>placeid=</b>, enter the Google Place ID of the business to be rated.<br>How to find your Place ID "
     "is explained in the software help; you can also search the web for “Google Place ID”. <br><br>Example:<br>"
     "<b>https://search.google.com/local/writereview?placeid=DEINE_PLACE_ID </b>"},
    {"HERMES Sendungsverfolgung", "https://tracking.hermesworld.com/?TrackID=", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>TrackID=</b> die Sendungsnummer ein.<br>Beim Abscannen des Codes öffnet sich die "
         "Sendungsverfolgung, die den Status der Sendung anzeigt. <br><br>Beispiel:<br>"
         "<b>https://tracking.hermesworld.com/?TrackID=01234567890123 </b>"),
     "After the <b>TrackID=</b>, enter the consignment number.<br>Scanning the code opens the tracking page, which "
     "shows the status of the shipment. <br><br>Example:<br><b>https://tracking.hermesworld.com/?TrackID=01234567890123 "
     "</b>"},
    {"imgbb Profil", "https://BENUTZERNAME.imgbb.com/", Y, N, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> vor dem Hostnamen durch Ihren imgbb-Benutzernamen.<br>Beim Abscannen des "
         "Codes wird Ihr Profil aufgerufen. <br><br>Beispiel:<br><b>https://maxmustermann.imgbb.com/ </b>"),
     "Replace <b>USERNAME</b> in front of the host name with your imgbb user name.<br>Your profile is called up when "
     "the code is scanned. <br><br>Example:<br><b>https://maxmustermann.imgbb.com/ </b>"},
    {"imgur Profil", "https://imgur.com/user/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren imgur-Benutzernamen.<br>Mit <b>/comments</b> nach dem "
         "Benutzernamen verlinken Sie auf die Kommentare des Nutzers.<br>Weitere Tipps finden Sie in der Hilfe der "
         "Software. <br><br>Beispiel:<br><b>https://imgur.com/user/maxmustermann </b>"),
     "Replace <b>USERNAME</b> with your imgur user name.<br>Add <b>/comments</b> after the user name to link to the "
     "user's comments.<br>You will find more tips in the software help. <br><br>Example:<br>"
     "<b>https://imgur.com/user/maxmustermann </b>"},
    {"Instagram", "https://www.instagram.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Benutzernamen ein.<br>Beim Abscannen des Codes wird die Seite dieses "
         "Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://www.instagram.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a user name.<br>The page of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://www.instagram.com/maxmustermann </b>"},
    {"Internet", "https://", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>https://</b> eine URL ein, welche direkt nach dem Scannen des Codes geöffnet werden "
         "soll. <br><br>Beispiel:<br><b>https://www.example.com </b>"),
     "After <b>https://</b>, enter a URL that should be opened directly after scanning the code. "
     "<br><br>Example:<br><b>https://www.example.com </b>"},
    {"Koordinaten (Latitude/Longitude)", "https://maps.google.com/?q=LATITUDE,LONGITUDE", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>LATITUDE</b> und <b>LONGITUDE</b> durch den Breiten- und den Längengrad als Zahlen.<br>Nach "
         "dem Abscannen öffnet sich der Browser mit diesen Koordinaten als Zielpunkt. <br><br>Beispiel:<br>"
         "<b>https://maps.google.com/?q=48.1374,11.5755 </b>"),
     "Replace <b>LATITUDE</b> and <b>LONGITUDE</b> with the latitude and the longitude as numbers.<br>After "
     "scanning, the browser opens with these coordinates as the destination. <br><br>Example:<br>"
     "<b>https://maps.google.com/?q=48.1374,11.5755 </b>"},
    {"LinkedIn Profil", "https://www.linkedin.com/in/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren LinkedIn-Benutzernamen.<br>Beim Abscannen des Codes gelangt man "
         "zur Profilseite. <br><br>Beispiel:<br><b>https://www.linkedin.com/in/maxmustermann </b>"),
     "Replace <b>USERNAME</b> with your LinkedIn user name.<br>Scanning the code leads to the profile page. "
     "<br><br>Example:<br><b>https://www.linkedin.com/in/maxmustermann </b>"},
    {"Listed.to Blog", "https://listed.to/@BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch den Benutzernamen Ihres Listed-Blogs.<br>Mit <b>/ARTIKELNUMMER</b> am "
         "Ende verlinken Sie auf einen einzelnen Artikel.<br>Weitere Tipps finden Sie in der Hilfe der Software. "
         "<br><br>Beispiel:<br><b>https://listed.to/@maxmustermann </b>"),
     "Replace <b>USERNAME</b> with the user name of your Listed blog.<br>Add <b>/ARTICLE-ID</b> at the end to link "
     "to a single article.<br>You will find more tips in the software help. <br><br>Example:<br>"
     "<b>https://listed.to/@maxmustermann </b>"},
    {"Mastodon", "https://mastodon.social/@", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>@</b> Ihren Benutzernamen ein, sofern Ihr Konto auf der Instanz mastodon.social "
         "liegt.<br>Liegt Ihr Konto auf einer anderen Instanz, geben Sie zuerst diese an Stelle von mastodon.social "
         "ein.<br>Beim Abscannen des Codes wird die Profilseite aufgerufen. <br><br>Beispiel:<br>"
         "<b>https://mastodon.social/@maxmustermann </b>"),
     "After the <b>@</b>, enter your user name, provided your account is on the instance mastodon.social.<br>If "
     "your account is on another instance, first enter that instance in place of mastodon.social.<br>The profile "
     "page is called up when the code is scanned. <br><br>Example:<br><b>https://mastodon.social/@maxmustermann </b>"},
    {"Microsoft Teams (Link zu einem Chat)", "https://teams.microsoft.com/l/chat/0/0?users=", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>users=</b> die Teams-Adresse (E-Mail) Ihres Chatpartners ein.<br>Wie Sie einen "
         "dauerhaften Besprechungslink erstellen, steht in der Hilfe der Software. <br><br>Beispiel:<br>"
         "<b>https://teams.microsoft.com/l/chat/0/0?users=max.mustermann@firma.example </b>"),
     "After the <b>users=</b>, enter the Teams address (e-mail) of your chat partner.<br>How to create a permanent "
     "meeting link is explained in the software help. <br><br>Example:<br>"
     "<b>https://teams.microsoft.com/l/chat/0/0?users=max.mustermann@company.example </b>"},
    {"Mixcloud", "https://www.mixcloud.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende Ihren eigenen Mixcloud-Benutzernamen ein.<br>Wer den Code abscannt, "
         "gelangt zu dieser Profilseite. <br><br>Beispiel:<br><b>https://www.mixcloud.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter your own Mixcloud user name.<br>Whoever scans the code reaches this "
     "profile page. <br><br>Example:<br><b>https://www.mixcloud.com/maxmustermann </b>"},
    {"Pinterest Profil", "https://www.pinterest.de/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> durch Ihren Pinterest-Benutzernamen.<br>Beim Abscannen des Codes gelangt man "
         "zur Profilseite. <br><br>Beispiel:<br><b>https://www.pinterest.de/maxmustermann </b>"),
     "Replace <b>USERNAME</b> with your Pinterest user name.<br>Scanning the code leads to the profile page. "
     "<br><br>Example:<br><b>https://www.pinterest.de/maxmustermann </b>"},
    {"Signal Messenger Nachricht an", "https://signal.me/#p/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende die Rufnummer mit Ländervorwahl ein.<br>Beim Abscannen des Codes wird der "
         "Kontakt dieses Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://signal.me/#p/+49123456789 </b>"),
     "After the <b>/</b> at the end, enter the phone number with its country code.<br>The contact of this user is "
     "called up when the code is scanned. <br><br>Example:<br><b>https://signal.me/#p/+49123456789 </b>"},
    {"SMS", "SMSTO:", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>SMSTO:</b> eine Rufnummer ein, an welche die SMS gesendet werden soll.<br>Mit einem "
         "Doppelpunkt und Text nach der Rufnummer kann auch direkt der Nachrichtentext angegeben werden. "
         "<br><br>Beispiel:<br><b>SMSTO:0123456789 </b>"),
     "After the <b>SMSTO:</b>, enter a phone number to which the SMS should be sent.<br>The message text can also be "
     "entered directly with a colon and text after the phone number. <br><br>Example:<br><b>SMSTO:0123456789 </b>"},
    {"SoundCloud", "https://soundcloud.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende Ihren eigenen SoundCloud-Benutzernamen ein.<br>Wer den Code abscannt, "
         "gelangt zu dieser Profilseite. <br><br>Beispiel:<br><b>https://soundcloud.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter your own SoundCloud user name.<br>Whoever scans the code reaches this "
     "profile page. <br><br>Example:<br><b>https://soundcloud.com/maxmustermann </b>"},
    {"Telefonnummer", "tel:", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>tel:</b> eine Rufnummer ein, welche nach dem Abscannen angerufen werden soll. "
         "<br><br>Beispiel:<br><b>tel:0123456789 </b>"),
     "After the <b>tel:</b>, enter a phone number that should be called after scanning.  <br><br>Example:<br>"
     "<b>tel:0123456789 </b>"},
    {"Telegram Messenger", "https://t.me/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Benutzernamen ein.<br>Beim Abscannen des Codes wird der Kontakt "
         "dieses Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://t.me/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a user name.<br>The contact of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://t.me/maxmustermann </b>"},
    {"Threads Profil", "https://www.threads.net/@", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>@</b> Ihren Threads-Profilnamen ein.<br>Beim Abscannen des Codes wird die "
         "Threads-Profilseite aufgerufen. <br><br>Beispiel:<br><b>https://www.threads.net/@maxmustermann </b>"),
     "After the <b>@</b>, enter your Threads profile name.<br>The Threads profile page is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://www.threads.net/@maxmustermann </b>"},
    {"Threema-ID", "https://threema.id/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende Ihre Threema-ID ein.<br>Beim Abscannen des Codes wird Ihr Kontakt "
         "aufgerufen. <br><br>Beispiel:<br><b>https://threema.id/ABCD1234 </b>"),
     "After the <b>/</b> at the end, enter your Threema ID.<br>Your contact is called up when the code is scanned. "
     "<br><br>Example:<br><b>https://threema.id/ABCD1234 </b>"},
    {"TikTok Profil", "https://www.tiktok.com/@BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> nach dem @ durch Ihren TikTok-Benutzernamen.<br>Beim Abscannen des Codes "
         "öffnet sich die Profilseite. <br><br>Beispiel:<br><b>https://www.tiktok.com/@maxmustermann </b>"),
     "Replace <b>BENUTZERNAME</b> after the @ with your TikTok user name.<br>The profile page opens when the code is "
     "scanned. <br><br>Example:<br><b>https://www.tiktok.com/@maxmustermann </b>"},
    {"Tumblr", "https://www.tumblr.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Benutzernamen ein.<br>Beim Abscannen des Codes wird die Seite dieses "
         "Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://www.tumblr.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a user name.<br>The page of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://www.tumblr.com/maxmustermann </b>"},
    {"Viber Chatbot", "viber://pa?chatURI=BENUTZERNAME", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Nutzen Sie einen Bot bei Viber für automatisierte Nachrichten, dann geben Sie Ihre chatURI nach dem "
         "<b>=</b> ein, welche Sie bei dem <br>Messenger Viber verwenden. <br><br>Beispiel:<br>"
         "<b>viber://pa?chatURI=BENUTZERNAME  </b>"),
     "If you use a bot on Viber for automated messages, enter your chatURI after the <b>=</b> that you use on the "
     "<br>Viber messenger. <br><br>Example:<br><b>viber://pa?chatURI=BENUTZERNAME  </b>"},
    {"Vimeo", "https://vimeo.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Vimeo-Benutzernamen oder die ID eines Videos ein.<br>Beim Abscannen "
         "des Codes öffnet sich diese Seite. <br><br>Beispiel:<br><b>https://vimeo.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a Vimeo user name or the ID of a video.<br>This page opens when the code "
     "is scanned. <br><br>Example:<br><b>https://vimeo.com/maxmustermann </b>"},
    {"WhatsApp an Nummer", "https://wa.me/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende eine Rufnummer ohne Klammern, Pluszeichen und Bindestriche ein: "
         "<font color='#ff0000'>ohne führende Null! 49 = Deutschland</font><br>Wer den Code abscannt, kann direkt eine "
         "Nachricht an diese Nummer senden. <br><br>Beispiel:<br><b>https://wa.me/49123456789 </b>"),
     "After the <b>/</b> at the end, enter a phone number without brackets, plus signs or hyphens: "
     "<font color='#ff0000'>without a leading zero! 49 = Germany</font><br>Whoever scans the code can send a message "
     "straight to this number. <br><br>Example:<br><b>https://wa.me/49123456789 </b>"},
    {"WhatsApp Benutzername", "https://wa.me/BENUTZERNAME", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Ersetzen Sie <b>BENUTZERNAME</b> nach dem Schrägstrich durch Ihren bei WhatsApp registrierten "
         "Benutzernamen.<br>Beim Abscannen des Codes öffnet sich direkt ein Chat mit Ihnen. <br><br>Beispiel:<br>"
         "<b>https://wa.me/maxmustermann </b><br><br><font color='#ff0000'><b>Bitte beachten Sie, dass diese Funktion "
         "möglicherweise noch nicht für alle Nutzer verfügbar ist. </b></font>"),
     "Replace <b>USERNAME</b> after the slash with the user name you registered with WhatsApp.<br>Scanning the code "
     "opens a chat with you directly. <br><br>Example:<br><b>https://wa.me/maxmustermann </b><br><br>"
     "<font color='#ff0000'><b>Please note that this feature may not yet be available to all users. </b></font>"},
    {"WhatsApp Channel", "https://www.whatsapp.com/channel/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende die ID des Kanals ein (in WhatsApp unter den Kanalinfos zu finden).<br>Beim "
         "Abscannen des Codes wird der WhatsApp-Kanal aufgerufen. <br><br>Beispiel:<br>"
         "<b>https://www.whatsapp.com/channel/0029VaAbCdEfGhIjKlMnOp12 </b>"),
     "After the <b>/</b> at the end, enter the ID of the channel (shown in WhatsApp under the channel info).<br>"
     "Scanning the code calls up the WhatsApp channel. <br><br>Example:<br>"
     "<b>https://www.whatsapp.com/channel/0029VaAbCdEfGhIjKlMnOp12 </b>"},
    {"WhatsApp Nachrichtentext", "whatsapp://send?text=", N, N, N,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>text=</b> den entsprechenden Nachrichtentext ein, welcher dann vom Nutzer an einen "
         "seiner Kontakte seiner Wahl geschickt werden <br>kann. Ideal für Werbebotschaften (Profile, Produktlinks und "
         "mehr).<br><br>Beispiel:<br><b>whatsapp://send?text=Hier kommt dann einfach der Nachrichtentext hin. </b>"),
     "After the <b>text=</b>, enter the corresponding message text, which the user can then send to a contact of "
     "their choice can. <br>Ideal for advertising messages (profiles, product links and more).<br><br>Example:<br>"
     "<b>whatsapp://send?text=The message text is then simply added here. </b>"},
    {"X ehemals Twitter", "https://x.com/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende einen Benutzernamen ein.<br>Beim Abscannen des Codes wird die Seite dieses "
         "Nutzers aufgerufen. <br><br>Beispiel:<br><b>https://x.com/maxmustermann </b>"),
     "After the <b>/</b> at the end, enter a user name.<br>The page of this user is called up when the code is "
     "scanned. <br><br>Example:<br><b>https://x.com/maxmustermann </b>"},
    {"YouTube Channel", "https://www.youtube.com/channel/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/channel/</b> die ID oder den Namen Ihres Kanals ein.<br>Die ID finden Sie, wenn Sie sich "
         "bei YouTube anmelden und auf „Mein Kanal“ klicken. <br><br>Beispiel:<br>"
         "<b>https://www.youtube.com/channel/UCaBcDeFgHiJkLmNoPqRsTuV </b>"),
     "After the <b>/channel/</b>, enter the ID or the name of your channel.<br>You find the ID by logging in to "
     "YouTube and clicking “My channel”. <br><br>Example:<br>"
     "<b>https://www.youtube.com/channel/UCaBcDeFgHiJkLmNoPqRsTuV </b>"},
    {"YouTube User", "https://www.youtube.com/user/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/user/</b> den Benutzernamen eines YouTube-Nutzers ein, der Filme veröffentlicht.<br>Beim "
         "Abscannen des Codes öffnet sich dieses Profil. <br><br>Beispiel:<br>"
         "<b>https://www.youtube.com/user/maxmustermann </b>"),
     "After the <b>/user/</b>, enter the user name of a YouTube user who publishes films.<br>This profile opens when "
     "the code is scanned. <br><br>Example:<br><b>https://www.youtube.com/user/maxmustermann </b>"},
    {"YouTube Video", "https://youtu.be/", Y, Y, Y,
     QT_TRANSLATE_NOOP("LinkTemplates",
         "Geben Sie nach dem <b>/</b> am Ende die ID eines YouTube-Videos ein.<br>Beim Abscannen des Codes öffnet sich "
         "das Video. <br><br>Beispiel:<br><b>https://youtu.be/AbCdEfGhIjK </b>"),
     "After the <b>/</b> at the end, enter the ID of a YouTube video.<br>The video opens when the code is scanned. "
     "<br><br>Example:<br><b>https://youtu.be/AbCdEfGhIjK </b>"},
};
// clang-format on

QList<LinkTemplate> makeTemplates()
{
    // Built in table order, which thereby becomes the order of all(), rows() and the index given
    // by internetRow().
    QList<LinkTemplate> list;
    // The final size is known, so a single allocation is enough. std::size yields an unsigned
    // size_t while Qt 6 containers count in the signed qsizetype, hence the explicit conversion.
    list.reserve(qsizetype(std::size(kRows)));
    // By reference, as a Row is only read here; its pointers refer to string literals that live as
    // long as the program and are never freed.
    for (const Row& row : kRows) {
        LinkTemplate t;
        // The literals are decoded as UTF-8 because names and help texts contain characters
        // outside ASCII, such as "™" in "App im Google Play™ Store" or the umlauts. A Latin-1
        // conversion would garble them.
        t.row = QString::fromUtf8(row.row);
        // A row without a link gets a null QString, for which isEmpty() is true. That is how
        // "Einzeiliger Text" can be told from the other rows once the nullptr is gone, and it is
        // also why its scheme comes out empty.
        t.link = row.link ? QString::fromUtf8(row.link) : QString();
        // The three flags are assigned by name, so from here on the order of the bools in Row no
        // longer matters.
        t.test = row.test;
        t.shorten = row.shorten;
        t.save = row.save;
        // The order inside the braces counts: German first, English second. Exchanged, helpText()
        // would hand the English text to the translation lookup, where no German source text would
        // match it.
        t.help = {QString::fromUtf8(row.de), QString::fromUtf8(row.en)};
        list << t;
    }
    return list;
}

QString schemeOf(const QString& link)
{
    // The first colon is the one that counts, as later ones belong to the content: in
    // "SMSTO:0123456789:Hallo" the second one separates number and message.
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    // indexOf returns -1 without a colon and 0 for a leading one; both mean that there is no
    // scheme, hence "> 0". Lower case is needed because schemes are case-insensitive by standard,
    // while the lists they are compared with use exact matching.
    return colon > 0 ? link.left(colon).toLower() : QString();
}

// Accepted by openable() whatever the table holds. At present the table contains all three as
// well, http solely through the DHL row, so this list keeps http links working should that row
// change. Entries must be lower case, since schemeOf() delivers lower case and contains() compares
// exactly. As a global object it is built at program start, so openable() should not be called
// from the initialiser of a global in another source file.
const QStringList kWebSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};

} // namespace

QString LinkTemplate::scheme() const
{
    return schemeOf(link);
}

// The single source for every query below. The caller gets a reference to the shared list, not a
// copy, and that list is not altered after it has been built. Pointers and references to its
// elements thus stay valid until the program shuts down.
const QList<LinkTemplate>& LinkTemplates::all()
{
    // A local static is built on the first call, and C++ guarantees that this happens once even if
    // several threads arrive together. It also means that the list is ready when another global
    // object asks for it during program start.
    static const QList<LinkTemplate> templates = makeTemplates();
    return templates;
}

// Collects the row names anew on each call. The index in the result equals the index in all(), so
// a position chosen from these names can be used to fetch the template; sorting or filtering here
// would break that link.
QStringList LinkTemplates::rows()
{
    QStringList rows;
    // all() returns a const reference, so the range loop neither copies the list nor makes the Qt
    // container detach.
    for (const LinkTemplate& t : all())
        rows << t.row;
    return rows;
}

// Position of the general web address template, counted from 0 in table order: 22 with the present
// rows. It is searched for and not written down as a number, so inserting a row before it does no
// harm.
int LinkTemplates::internetRow()
{
    // The match is exact and case-sensitive, unlike in find(). If the row were renamed in the
    // table, indexOf would return -1 and the caller would receive that as the index, so both
    // places must be changed together. The cast narrows qsizetype to int, which is ample for a
    // table of this size.
    return int(rows().indexOf(QStringLiteral("Internet")));
}

// Looks a template up by its row name, ignoring case: "internet" finds "Internet". Spaces are not
// trimmed, and part of a name does not match. The returned pointer leads into the shared list: the
// caller must not delete it and has to expect nullptr for an unknown name.
const LinkTemplate* LinkTemplates::find(const QString& row)
{
    // A plain search from the front; if two rows had the same name apart from case, the first
    // would win and the second could not be reached by name.
    for (const LinkTemplate& t : all()) {
        if (t.row.compare(row, Qt::CaseInsensitive) == 0)
            return &t;
    }
    // Reached for an empty name too, as no row has one.
    return nullptr;
}

// Returns the help markup for one template in the wanted language. For German the stored text is
// looked up in the installed translations under the same context that the table uses for marking;
// the two contexts must stay identical. Without a matching entry Qt returns the source text, so
// the German help appears even if no translation file is loaded.
QString LinkTemplates::helpText(const LinkTemplate& link, const QString& language)
{
    // Makes "de" and "DE" equal. The comparison below takes the whole code, so a longer form such
    // as "de_DE" becomes "DE_DE", does not count as German there and goes to the stored pair of
    // texts instead.
    const QString code = language.toUpper();
    // German is the source text; the English help stands in the table beside it.
    if (code == QLatin1String("DE"))
        return QCoreApplication::translate("LinkTemplates", link.help.de.toUtf8().constData());
    // Skips the translation system: the choice is made from the two texts kept in the template,
    // using the upper-case code.
    return link.help.in(code);
}

// Lists each scheme of the table once, in order of first appearance. The present rows give https,
// market, http, mailto, facetime, smsto, tel, viber, whatsapp. openable() accepts these, so the
// list is more than information for display. It is rebuilt on each call, which is cheap for a
// table this small.
QStringList LinkTemplates::schemes()
{
    QStringList schemes;
    for (const LinkTemplate& t : all()) {
        const QString scheme = t.scheme();
        // Skipping the empty scheme matters beyond tidiness. "Einzeiliger Text" has none, and if
        // "" entered the list, openable() would find the empty scheme of a plain word such as
        // "hello" in it and accept the word as a link. The second test drops repeats, as most rows
        // share https.
        if (!scheme.isEmpty() && !schemes.contains(scheme))
            schemes << scheme;
    }
    return schemes;
}

QUrl LinkTemplates::openable(const QString& link)
{
    // Pasted text often carries spaces or a line break at its ends. Without trimming, a leading
    // space would become part of the scheme, and " https" is in neither list.
    const QString text = link.trimmed();
    // Taken from the trimmed text and not from the QUrl, because its length is needed further down
    // to cut the scheme off that same text.
    const QString scheme = schemeOf(text);
    // Tolerant parsing lets QUrl repair common slips of typed input, such as a space inside the
    // message text of a whatsapp link. Strict mode would reject such a text.
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || !(kWebSchemes.contains(scheme) || schemes().contains(scheme)))
        return {};
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && url.host().isEmpty())
        return {};
    // Something must follow the scheme: "tel:" alone calls nobody.
    QString rest = text.mid(scheme.size() + 1);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest.trimmed().isEmpty() ? QUrl() : url;
}
