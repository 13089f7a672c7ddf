/*
 * Turns the choices made on the prompt pages into German text for an AI. Each of the three prompt
 * builders starts from fixed sentences, adds optional parts and returns one string. The icon and
 * canvas builders work with markers such as [STIL], which they replace at the end, while the hook
 * builder puts its lines together directly. Nothing is kept between calls, so a result depends on
 * the choices passed in alone.
 */
#include "tools/prompt/PromptTemplates.h"

#include <QStringList>

#include "platform/LineEnd.h"

namespace {

// Has to end with "transparent_background: ", because iconPrompt appends TRUE or FALSE right
// there.
const QString kIconTemplate = QStringLiteral(
    "Erzeuge ein ikonisches Bild (Icon) im 1:1 Format. Das Design soll [STIL] sein. Verwende als "
    "Hintergrundfarbe [FARBE] und als Hintergrundform ein [FORM]. Zentriere in dieser Hintergrundform das "
    "Symbol [SYMBOL], dargestellt in einer kräftigen Kontrastfarbe zu [FARBE]. Stelle sicher, dass das "
    "finale Bild keinen Text enthält, kein Schatten. Der Hintergrund einfach oder als Verlauf. "
    "transparent_background: ");

// The AI is asked to state under the picture what the user may do with it; the bracketed
// parts are for the AI to fill.
QStringList usageAgreement(const QString& request, const QString& dateExample)
{
    return {request,
            QString(),
            QStringLiteral("\U0001F4C5 Datum: [Setze hier das aktuelle Datum ein, z.B. %1]").arg(dateExample),
            QStringLiteral("\U0001F6E1\uFE0F Lizenz: Alle Rechte beim Ersteller. [Status der Nutzung einfügen, "
                           "z.B. 'Private und kommerzielle Nutzung erlaubt.']"),
            QStringLiteral("\U0001F6AB Verboten: [Liste der Verbote einfügen, z.B. 'Weiterverkauf, Nutzung für "
                           "illegale Zwecke.']"),
            QStringLiteral("\U0001F64B\u200D\u2642\uFE0F Kennzeichnungspflicht: [Wähle EINE der folgenden "
                           "Optionen: 'Keine Namensnennung notwendig' ODER 'Erstellt mit [Dein KI-Name]']")};
}

// An empty entry becomes a blank line, since it still has a line end on either side.
QString joined(const QStringList& lines)
{
    return lines.join(kNativeEol);
}

} // namespace

namespace PromptTemplates {

// The brackets stay in the finished prompt: "Gold" gives "[GOLD]", and an empty row gives "[]".
QString bracketed(const QString& row)
{
    return QLatin1Char('[') + row.toUpper() + QLatin1Char(']');
}

QString emojiOf(const QString& emojiRow)
{
    static const QString separator = QStringLiteral(" \u2013 ");
    const qsizetype end = emojiRow.indexOf(separator);
    // "🤖 – Roboter" gives "🤖"; a row without the separator comes back whole.
    return end < 0 ? emojiRow : emojiRow.left(end);
}

QString iconPrompt(const IconChoices& choices)
{
    QString prompt = kIconTemplate + QLatin1String(choices.transparent ? "TRUE" : "FALSE")
                     + QStringLiteral(" (außerhalb der Hintergrundform).");
    if (choices.usageAgreement) {
        // Two line ends leave a blank line between the picture's description and the agreement.
        prompt += kNativeEol + kNativeEol
                  + joined(usageAgreement(
                      QStringLiteral("Gib direkt im Anschluss an das Bild die folgende Nutzungsvereinbarung aus. Halte "
                                     "dich dabei exakt an das Format (Markdown-Liste mit den Emojis) und fülle die "
                                     "Platzhalter in den eckigen Klammern aus: "),
                      QStringLiteral("01. Dezember 2025")));
    }
    // The agreement is already in the text here, but its own brackets match none of the markers
    // and reach the AI unfilled. replace() changes every occurrence, which the colour needs, as
    // [FARBE] stands in the template twice.
    prompt.replace(QStringLiteral("[FARBE]"), bracketed(choices.colour));
    prompt.replace(QStringLiteral("[FORM]"), bracketed(choices.form));
    prompt.replace(QStringLiteral("[SYMBOL]"),
                   bracketed(choices.useEmoji ? emojiOf(choices.emojiRow) : choices.symbol));
    prompt.replace(QStringLiteral("[STIL]"), bracketed(choices.style));
    return prompt;
}

QString hookPrompt(const HookChoices& choices)
{
    const QString intro =
        choices.variants
            ? QStringLiteral("Formuliere aus dem folgenden Text %1 unterschiedliche kurze Hook-Texte für QR-Codes. Gib "
                             "jede Variante in einer neuen Zeile aus. Ohne Nummerierung.")
                  .arg(choices.variantCount)
            : QStringLiteral("Erzeuge aus dem folgenden Text eine kurze Hook-Werbezeile für die Platzierung unter "
                             "einem QR-Code.");

    // The heading, the limit, one of the two emoji lines and the language are there in any case;
    // each rule between them hangs on a flag of its own.
    QStringList rules{QStringLiteral("VORGABE:"),
                      QStringLiteral("- Verwende max. ") + choices.limit + QLatin1Char(' ') + choices.unit,
                      choices.noEmoji ? QStringLiteral("- Keine Emoji") : QStringLiteral("- Dezent Emojis nutzen")};
    if (choices.noSpecialCharacters)
        rules << QStringLiteral("- Keine Sonderzeichen außer (!) und (?)");
    if (choices.noAbbreviations)
        rules << QStringLiteral("- Keine Abkürzungen");
    if (choices.noHashtags)
        rules << QStringLiteral("- Keine Hashtags");
    if (choices.calmTone)
        rules << QStringLiteral("- Klar, ruhig, professionell");
    if (choices.variedWording)
        rules << QStringLiteral("- Unterschiedliche Wortwahl");
    rules << QStringLiteral("- Ausgabetext in ") + choices.language;

    // The rules are joined first and go in as one entry; both levels use the same line end, so
    // they read as one run of lines. Trimming the text keeps its outer blank lines from adding to
    // those set here.
    return joined({intro, QString(), QStringLiteral("TEXT:"), choices.text.trimmed(), QString(), joined(rules)});
}

QString canvasPrompt(const CanvasChoices& choices)
{
    QStringList lines{
        QStringLiteral("Erstelle eine quadratische Hintergrundleinwand im Format 1:1 mit einer Auflösung von 2024 x "
                       "2024 Pixel. "),
        // A non-breaking hyphen, so "QR-Code" is never split at the end of a line.
        QStringLiteral("Die Bildmitte muss vollständig frei von Symbolen, Objekten oder Text bleiben, da dort später "
                       "ein QR\u2011Code platziert wird. "),
        QStringLiteral("Das Bild soll im Stil [STIL] gestaltet sein. "),
        QStringLiteral("Die Hauptfarbe des Bildes ist [FARBE]. "),
        QStringLiteral("Alle weiteren beschriebenen Elemente sollen farblich wie in der Beschreibung umgesetzt "
                       "werden. Falls keine Farbangabe vorhanden ist, nutze das Farbkonzept [FARBHARMONIE]. "),
        QString(), QStringLiteral("Inhaltliche Beschreibung des Bildes: "), QStringLiteral("[BESCHREIBUNG] ")};
    // The empty entry in front sets the agreement off by a blank line, as the list is joined with
    // single line ends.
    if (choices.usageAgreement) {
        lines << QString()
              << usageAgreement(
                     QStringLiteral("Gib direkt im Anschluss an das Bild die folgende Nutzungsvereinbarung separat "
                                    "aus. Halte dich dabei exakt an das Format (Markdown-Liste mit den Emojis) und "
                                    "fülle die Platzhalter in den eckigen Klammern aus: "),
                     QStringLiteral("01. März 2026"));
    }
    QString prompt = joined(lines);
    // These three choices go in capitalised and bracketed, while the description keeps its own
    // case and gets no brackets.
    prompt.replace(QStringLiteral("[STIL]"), bracketed(choices.style));
    prompt.replace(QStringLiteral("[FARBE]"), bracketed(choices.colour));
    prompt.replace(QStringLiteral("[FARBHARMONIE]"), bracketed(choices.harmony));
    // Last, so that a marker the user typed into the description stays as typed.
    prompt.replace(QStringLiteral("[BESCHREIBUNG]"), choices.description.trimmed());
    return prompt;
}

} // namespace PromptTemplates
