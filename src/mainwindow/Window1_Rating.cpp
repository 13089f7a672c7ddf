// The random thank-you prompt that asks for a rating.
#include "mainwindow/Window1.h"

#include <QUrl>

#include "app/App.h"
#include "platform/Platform.h"

namespace {

// One wording of the prompt in both languages. A single index into kTexts picks both fields
// together, so the two strings of an entry have to carry the same message. Both are pointers to
// string literals, which live as long as the program, so an entry owns nothing and needs no
// clean-up.
struct RatingText
{
    // Shown only when Sprache is exactly "DE". It is read through QString::fromUtf8, so the bytes
    // have to be UTF-8; the umlauts and the emoji depend on that.
    const char* german;
    // Shown for every other value of Sprache, an empty one included. It comes second in each
    // entry: the initialisers in kTexts go by position, so swapping the two fields would swap the
    // languages without a compile error.
    const char* english;
};

// Paragraphs are parted by an empty line; in the first text the second and third
// paragraphs belong together and are parted by a single line end.
// clang-format off
const RatingText kTexts[] = {
    {"\u2728 Danke, dass Sie unsere Software nutzen! \u2728\n\n"
     "Wir haben viel \u2764\uFE0F in die Entwicklung gesteckt – und jetzt sind wir natürlich "
     "sehr gespannt auf Ihre Meinung.\n"
     "Eine kleine Bewertung von Ihnen würde uns unglaublich freuen und hilft uns dabei, die "
     "Software stetig zu verbessern.\n\n"
     "Auch Wünsche, Anregungen oder konstruktive Kritik sind jederzeit willkommen. Ihr Feedback "
     "macht unsere Arbeit noch besser! \U0001F31F\n\n"
     "Und wenn Sie künftig keine spannenden Funktionen verpassen möchten, melden Sie sich gerne "
     "bei unserem kostenlosen Newsletter an. "
     "Dort teilen wir in lockeren Abständen auch Tipps & Tricks rund um den Einsatz von QR-Codes. "
     "Natürlich können Sie sich jederzeit ohne Nachteile wieder abmelden.\n\n"
     "Vielen Dank für Ihre Unterstützung – Sie sind ein wichtiger Teil unserer Reise! \U0001F64F",

     "\u2728 Thank you for using our software! \u2728\n\n"
     "We have put a lot of \u2764\uFE0F into its development — and now we are truly interested "
     "in your opinion.\n"
     "A short review from you would mean a great deal to us and helps us continuously improve "
     "the software.\n\n"
     "Suggestions, ideas, or constructive feedback are always welcome. Your feedback helps make "
     "our work even better! \U0001F31F\n\n"
     "And if you would like to stay informed about new and exciting features, feel free to "
     "subscribe to our free newsletter. "
     "We occasionally share tips and tricks on how to make the most of QR codes. Of course, you "
     "can unsubscribe at any time without any disadvantages.\n\n"
     "Thank you for your support — you are an important part of our journey! \U0001F64F"},

    {"Vielen Dank, dass Sie den Veltrano nutzen! \U0001F60A\n\n"
     "Ihre Bewertung hilft uns dabei, die Software kontinuierlich weiterzuentwickeln und "
     "Qualität sowie Stabilität langfristig sicherzustellen.\n\n"
     "Auch Anregungen oder konstruktives Feedback sind jederzeit willkommen und fließen direkt "
     "in die Weiterentwicklung ein.\n\n"
     "Optional können Sie unseren kostenlosen Newsletter abonnieren, um über neue Funktionen und "
     "hilfreiche Tipps informiert zu bleiben. "
     "Eine Abmeldung ist jederzeit möglich.\n\n"
     "Vielen Dank für Ihre Unterstützung \U0001F31F",

     "Thank you for using the Veltrano! \U0001F60A\n\n"
     "Your review helps us continuously improve the software and ensure long-term quality and "
     "stability.\n\n"
     "Suggestions or constructive feedback are always welcome and directly contribute to "
     "further development.\n\n"
     "Optionally, you can subscribe to our free newsletter to stay informed about new features "
     "and helpful tips. "
     "You can unsubscribe at any time.\n\n"
     "Thank you for your support \U0001F31F"},

    {"Vielen Dank für die Nutzung des Veltranos.\n\n"
     "Ihre Rückmeldung unterstützt die kontinuierliche Pflege, Qualitätssicherung und "
     "Weiterentwicklung der Software.\n\n"
     "Hinweise oder Verbesserungsvorschläge nehmen wir jederzeit gerne entgegen.\n\n"
     "Vielen Dank für Ihre Unterstützung.",

     "Thank you for using the Veltrano.\n\n"
     "Your feedback supports the ongoing maintenance, quality assurance, and development of the "
     "software.\n\n"
     "Comments or improvement suggestions are welcome at any time.\n\n"
     "Thank you for your support."},

    {"Schön, dass Sie den Veltrano nutzen \U0001F60A\n\n"
     "Ihre Meinung ist für uns besonders wichtig und hilft uns, die Software gezielt "
     "weiterzuentwickeln.\n\n"
     "Ob Feedback, Idee oder Anregung – wir freuen uns über jede Rückmeldung.\n\n"
     "Vielen Dank für Ihr Vertrauen!",

     "We’re glad you’re using the Veltrano \U0001F60A\n\n"
     "Your opinion is very important to us and helps us further develop the software in a "
     "targeted way.\n\n"
     "Whether feedback, ideas, or suggestions — we appreciate every response.\n\n"
     "Thank you for your trust!"},

    {"Vielen Dank, dass Sie Teil des Veltranos sind \U0001F31F\n\n"
     "In diese Software fließt viel Herzblut – umso mehr bedeutet uns Ihre Rückmeldung.\n\n"
     "Ihr Feedback hilft uns, den Veltrano mit jeder Version ein Stück besser zu machen.\n\n"
     "Danke für Ihre Unterstützung!",

     "Thank you for being part of the Veltrano \U0001F31F\n\n"
     "A lot of passion goes into this software — which makes your feedback especially valuable "
     "to us.\n\n"
     "Your feedback helps make the Veltrano a little better with every release.\n\n"
     "Thank you for your support!"},

    {"Vielen Dank für die Nutzung des Veltranos.\n\n"
     "Ihre Bewertung hilft uns dabei, die Software zuverlässig zu pflegen und sinnvoll "
     "weiterzuentwickeln.\n\n"
     "Mit Ihrem Feedback unterstützen Sie aktiv zukünftige Verbesserungen.\n\n"
     "Vielen Dank für Ihren Beitrag!",

     "Thank you for using the Veltrano.\n\n"
     "Your review helps us maintain the software reliably and continue developing it in a "
     "meaningful way.\n\n"
     "With your feedback, you actively support future improvements.\n\n"
     "Thank you for your contribution!"},

    {"Vielen Dank für Ihr Vertrauen in den Veltrano.\n\n"
     "Ihre Rückmeldung ist für uns von großem Wert und fließt direkt in die Weiterentwicklung "
     "ein.\n\n"
     "Gemeinsam gestalten wir eine stabile und hochwertige Software.\n\n"
     "Vielen Dank für Ihre Unterstützung!",

     "Thank you for your trust in the Veltrano.\n\n"
     "Your feedback is highly valued and directly contributes to further development.\n\n"
     "Together, we are building a stable and high-quality software solution.\n\n"
     "Thank you for your support!"},
};
// clang-format on

constexpr int kTextCount = int(sizeof(kTexts) / sizeof(kTexts[0]));

} // namespace

// Entry point that leaves everything to Bewertung_zufall, the draw included. A call therefore
// mostly shows nothing, and the caller gets no sign of whether the user was asked.
void Window1::askForRating()
{
    Bewertung_zufall(true);
}

// Draws twice: first whether to ask at all, then which wording to show. Nothing is stored about
// the outcome, so a user who has rated or cancelled can be asked again by a later call.
void Window1::Bewertung_zufall(bool unused)
{
    // The argument has no influence on the draw or on the dialog; true and false behave alike.
    Q_UNUSED(unused);
    Platform& platform = Platform::instance();
    // One start in ten.
    if (platform.randomInt(0, 9) != 5)
        return;
    // The comparison is exact and case-sensitive: "DE" gives German, while "de" would give
    // English. The one flag selects the message and the button captions, so the dialog never mixes
    // languages.
    const bool german = App::instance()->Sprache == QLatin1String("DE");
    // The bounds are inclusive, hence the minus one: with seven entries the draw runs from 0 to 6.
    // kTextCount comes from the array's size, so an added entry joins the draw by itself. A
    // reference is enough, since kTexts outlives the call.
    const RatingText& text = kTexts[platform.randomInt(0, kTextCount - 1)];

    // A star followed by the variation selector U+FE0F, which asks for the coloured emoji form.
    // Repeating the whole string keeps each star together with its selector.
    const QString star = QStringLiteral("\u2B50\uFE0F");
    // The title is five stars in either language. The three captions belong to the answers Action,
    // Alternate and Cancel handled below, so their order has to match the cases. "Newsletter"
    // reads the same in both languages and needs no choice.
    const Platform::Answer answer = platform.messageDialog(
        nullptr, Platform::Icon::Question, star.repeated(5), QString::fromUtf8(german ? text.german : text.english),
        german ? star + QStringLiteral(" Bewerten") : star + QStringLiteral(" Rate"), QStringLiteral("Newsletter"),
        german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));

    // There is no default branch, so a compiler with switch warnings on can point out an answer
    // added to the enumeration but not handled here.
    switch (answer) {
    case Platform::Answer::Action:
        // The rating itself is left to a window of the program, opened by its name; the prompt
        // only leads there.
        App::OpenWindow(QStringLiteral("frmBewertung"));
        break;
    case Platform::Answer::Alternate:
        // The address is looked up by its key and not written here. It opens as a link outside
        // this dialog, unlike the rating window above.
        Platform::openLink(QUrl(App::WebAddress(QStringLiteral("KostenlosenNewsletter"))));
        break;
    // Declining changes nothing: no setting is touched, and the chance of the next prompt stays
    // one in ten.
    case Platform::Answer::Cancel:
        break;
    }
}
