// The prompt builder: its three prompts word for word for a table of choices, its pick lists,
// its pages and their navigation, copying, help, the AI buttons and the hand-off to the AI
// chat pages with its consent, its texts in both languages, and how the main window opens it.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/Toolbar_QR.h"
#include "mainwindow/Window1.h"
#include "platform/LineEnd.h"
#include "settings/RaziduzoSettings.h"
#include "settings/ServiceAddresses.h"
#include "support/CaptionFit.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "support/WidgetTestKit.h"
#include "support/WindowControls.h"
#include "tools/prompt/PromptCanvasPage.h"
#include "tools/prompt/PromptHookPage.h"
#include "tools/prompt/PromptIconPage.h"
#include "tools/prompt/PromptPickLists.h"
#include "tools/prompt/PromptTemplates.h"
#include "tools/prompt/frmPrompt.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PagePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

using PromptTemplates::CanvasChoices;
using PromptTemplates::HookChoices;
using PromptTemplates::IconChoices;

// addColumn and QFETCH move table values through Qt's meta-type system, so the three choice
// structs are declared to it here, outside the namespace, as the macro requires. Without that a
// struct could not be relied on as a column type in the data functions below.
Q_DECLARE_METATYPE(PromptTemplates::IconChoices)
Q_DECLARE_METATYPE(PromptTemplates::HookChoices)
Q_DECLARE_METATYPE(PromptTemplates::CanvasChoices)

namespace {

// Expected prompts are joined with this line end and split on it again, so the tests hold the
// builder to the platform's own line end rather than to a fixed "\n".
const QString eol = kNativeEol;

// The icon prompt's sentence up to its flag, with the choices in place.
QString iconBody(const QString& style, const QString& colour, const QString& form, const QString& symbol)
{
    // The four values go in with one arg call, which replaces the markers in a single pass, so a
    // value that itself held "%1" would stay as it is. %2 occurs twice: the colour names the
    // background and again what the symbol has to contrast with. Callers pass values already in
    // upper case and square brackets.
    return QStringLiteral("Erzeuge ein ikonisches Bild (Icon) im 1:1 Format. Das Design soll %1 sein. Verwende als "
                          "Hintergrundfarbe %2 und als Hintergrundform ein %3. Zentriere in dieser Hintergrundform "
                          "das Symbol %4, dargestellt in einer kräftigen Kontrastfarbe zu %2. Stelle sicher, dass "
                          "das finale Bild keinen Text enthält, kein Schatten. Der Hintergrund einfach oder als "
                          "Verlauf. transparent_background: ")
        .arg(style, colour, form, symbol);
}

// Follows the TRUE or FALSE flag directly, so its leading blank is part of the text:
// "transparent_background: FALSE (außerhalb der Hintergrundform)."
const QString kClosing = QStringLiteral(" (außerhalb der Hintergrundform).");

// The four lines after the request and its empty line.
QStringList agreementLines(const QString& date)
{
    // The example date is a parameter because the icon and canvas prompts print different ones.
    // The lines come back without line ends; callers join them. Joiners and variation selectors
    // are written as escapes, because in the source text they would be invisible and easy to lose.
    return {QStringLiteral("\U0001F4C5 Datum: [Setze hier das aktuelle Datum ein, z.B. ") + date + QLatin1Char(']'),
            QStringLiteral("\U0001F6E1\uFE0F Lizenz: Alle Rechte beim Ersteller. [Status der Nutzung einfügen, z.B. "
                           "'Private und kommerzielle Nutzung erlaubt.']"),
            QStringLiteral("\U0001F6AB Verboten: [Liste der Verbote einfügen, z.B. 'Weiterverkauf, Nutzung für "
                           "illegale Zwecke.']"),
            QStringLiteral("\U0001F64B\u200D\u2642\uFE0F Kennzeichnungspflicht: [Wähle EINE der folgenden Optionen: "
                           "'Keine Namensnennung notwendig' ODER 'Erstellt mit [Dein KI-Name]']")};
}

// The blank after the last colon belongs to the expected text; iconPromptLines checks for it.
// Trimming this literal would make the word-for-word comparison fail.
const QString kIconAgreement = QStringLiteral(
    "Gib direkt im Anschluss an das Bild die folgende Nutzungsvereinbarung aus. Halte dich dabei exakt "
    "an das Format (Markdown-Liste mit den Emojis) und fülle die Platzhalter in den eckigen Klammern "
    "aus: ");
// Differs from the icon's request by the word "separat", so the two constants cannot be merged.
const QString kCanvasAgreement = QStringLiteral(
    "Gib direkt im Anschluss an das Bild die folgende Nutzungsvereinbarung separat aus. Halte dich "
    "dabei exakt an das Format (Markdown-Liste mit den Emojis) und fülle die Platzhalter in den "
    "eckigen Klammern aus: ");

// The choices a freshly opened icon page stands at, so both the prompt table and the window tests
// can start from them. The flags keep the struct's defaults, which the expected texts show as an
// opaque background, no emoji and no agreement. The emoji row is filled although the emoji is off,
// so the builder has to ignore it.
IconChoices openingIcon()
{
    IconChoices c;
    c.style = QStringLiteral("Abstrakt");
    c.colour = QStringLiteral("Alabaster");
    c.form = QStringLiteral("Quadrat");
    c.symbol = QStringLiteral("KEINE");
    c.emojiRow = QStringLiteral("😀 \u2013 grinsendes Gesicht");
    return c;
}

// The text is stored exactly as given, outer blanks included, because trimming is the builder's
// job and is what some rows check. Count and limit are strings, as they come out of the pick
// lists.
HookChoices openingHook(const QString& text)
{
    HookChoices c;
    c.text = text;
    c.variantCount = QStringLiteral("3");
    c.limit = QStringLiteral("5");
    c.unit = QStringLiteral("Wörter");
    c.language = QStringLiteral("Deutsch");
    return c;
}

QString hookIntro()
{
    return QStringLiteral("Erzeuge aus dem folgenden Text eine kurze Hook-Werbezeile für die Platzierung unter einem "
                          "QR-Code.");
}

// Counterpart of openingIcon for the canvas page. The description is passed on untrimmed; the
// expected side, canvasLines, has to be given the trimmed form.
CanvasChoices openingCanvas(const QString& description)
{
    CanvasChoices c;
    c.style = QStringLiteral("Abstrakt");
    c.colour = QStringLiteral("Alabaster");
    c.harmony = QStringLiteral("Tints (Hell)");
    c.description = description;
    return c;
}

// Gives the eight lines of a canvas prompt without the agreement, one of them empty. The other
// lines end in a blank that is part of the text, the description's line too, so an empty
// description leaves a line of one blank. Style, colour and harmony must come in upper case and
// brackets. The "QR‑Code" in the second line is written with a non-breaking hyphen, U+2011.
QStringList canvasLines(const QString& style, const QString& colour, const QString& harmony, const QString& description)
{
    return {QStringLiteral("Erstelle eine quadratische Hintergrundleinwand im Format 1:1 mit einer Auflösung von 2024 "
                           "x 2024 Pixel. "),
            QStringLiteral("Die Bildmitte muss vollständig frei von Symbolen, Objekten oder Text bleiben, da dort "
                           "später ein QR\u2011Code platziert wird. "),
            QStringLiteral("Das Bild soll im Stil ") + style + QStringLiteral(" gestaltet sein. "),
            QStringLiteral("Die Hauptfarbe des Bildes ist ") + colour + QStringLiteral(". "),
            QStringLiteral("Alle weiteren beschriebenen Elemente sollen farblich wie in der Beschreibung umgesetzt "
                           "werden. Falls keine Farbangabe vorhanden ist, nutze das Farbkonzept ")
                + harmony + QStringLiteral(". "),
            QString(),
            QStringLiteral("Inhaltliche Beschreibung des Bildes: "),
            description + QLatin1Char(' ')};
}

// A closed window is deleted through a deferred event, which would otherwise wait for the event
// loop. Sending those events now lets the test see the result at once, since the QPointer turns
// null when the window is destroyed. It closes nothing itself: for an open window it returns
// false, and for a pointer that was never set it returns true.
bool gone(QPointer<frmPrompt>& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

// Press and release go straight to the icon at the same inner point, so the real mouse pointer
// plays no part. If the click opens a prompt window, the call still returns while that window is
// up, which openersOfTheMainWindow relies on.
void clickIcon(Canvas* icon)
{
    Send(icon, QEvent::MouseButtonPress, QPoint(4, 4));
    Send(icon, QEvent::MouseButtonRelease, QPoint(4, 4));
}

// The tooltip an icon sets while the pointer is over it.
QString hoverTip(QWidget* w)
{
    // The tip is read between entering and leaving, so the result does not depend on what the icon
    // does with its tooltip once the pointer has gone.
    Enter(w);
    const QString tip = w->toolTip();
    Leave(w);
    return tip;
}

// Puts the labels of the notes on show into one flat list, headings and messages alike. Tests
// therefore ask whether a text is contained, not where it stands, and an older note that is still
// visible counts too.
QStringList toastTexts(ToastControl* toasts)
{
    QStringList texts;
    for (QFrame* note : toasts->Notes()) {
        // findChildren searches at any depth, so a label nested in an inner layout widget of the
        // note is found as well.
        for (QLabel* label : note->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}

} // namespace

// Each data function feeds the test of the same name, and init and cleanup run around every row.
// The fake platform records messages, dialogs, sounds and opened addresses instead of carrying
// them out. The open window is kept in m_window, so it can be closed even when a failed check
// leaves a test early.
class TestPrompt : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // The window deletes itself after closing, so a plain pointer would dangle. The QPointer turns
    // null then, and gone() reads exactly that.
    QPointer<frmPrompt> m_window;

    // Tests open the window through this helper or openOnIcons rather than the static functions,
    // because storing it in m_window is what lets cleanup close it. Settings are passed only where
    // a test replaces the service hosts.
    frmPrompt* openOnStart(RaziduzoSettings* settings = nullptr)
    {
        m_window = frmPrompt::openOnStart(settings);
        return m_window;
    }
    frmPrompt* openOnIcons()
    {
        m_window = frmPrompt::openOnIcons(nullptr);
        return m_window;
    }

    // The prompt page of that number, shown from the start page as the user reaches it.
    PromptPage* showPage(frmPrompt* w, int page)
    {
        // Goes back to the start page first, so the helper works from whichever page is shown. On
        // the start page this button is disabled and there is nothing to go back from.
        w->btnGenerator->click();
        // Indexed by page number, so the order has to match the values of IconPage, HookPage and
        // CanvasPage, 0 to 2. Another number, such as the -1 some rows use for the start page,
        // would read outside the array and must be handled by the caller.
        PictureButton* buttons[] = {w->btnPGlogo, w->btnPGtext, w->btnPGleinwand};
        buttons[page]->click();
        return w->shownPromptPage();
    }

private slots:
    // The fake has to be in place before the first window opens. It is a member of this test
    // object, so cleanupTestCase takes it out again before the object, and the fake with it, goes
    // away.
    void initTestCase() { Platform::setInstance(&m_platform); }
    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        // Tests switch to English and alter the fake's answers, so each row begins again from
        // German, an empty record, a browser that starts and a declined consent question. With
        // Cancel as the default, a hand-off opens nothing unless a test asks for it.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        m_platform.forget();
        m_platform.openUrlWorks = true;
        m_platform.dialogAnswer = Platform::Answer::Cancel;
        // A known marker on the clipboard: a test that finds "vorher" afterwards knows nothing was
        // copied, which an empty clipboard could not show as clearly.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    // Runs after a failed test too. A window left open is application modal and would get in the
    // way of the next row, so it is closed here and its deletion is checked. When the test has
    // already closed it, m_window is null and gone() is true at once.
    void cleanup()
    {
        if (m_window)
            m_window->close();
        QVERIFY(gone(m_window));
    }

    // --- the prompts, word for word ---

    void iconPrompt_data()
    {
        QTest::addColumn<IconChoices>("choices");
        QTest::addColumn<QString>("expected");
        // The sentence up to the flag for the opening choices, shared by the rows that change only
        // the flag or the agreement. It shows the form a choice takes in a prompt: "Abstrakt"
        // becomes "[ABSTRAKT]".
        const QString opening = iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]", "[KEINE]");
        QTest::newRow("opening values") << openingIcon() << opening + QStringLiteral("FALSE") + kClosing;

        IconChoices c = openingIcon();
        c.transparent = true;
        QTest::newRow("transparent") << c << opening + QStringLiteral("TRUE") + kClosing;

        // With the emoji on, only the part of the row before the dash goes in: "😀 – grinsendes
        // Gesicht" gives "[😀]". The symbol "KEINE" is still set in the choices and has to be
        // ignored.
        c = openingIcon();
        c.useEmoji = true;
        QTest::newRow("first emoji row") << c
                                         << iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]", "[😀]")
                                                + QStringLiteral("FALSE") + kClosing;

        // An emoji of several code points goes in whole, never cut after its first one.
        c.emojiRow = QStringLiteral("\u2764\uFE0F \u2013 rotes Herz");
        QTest::newRow("emoji with variation selector")
            << c << iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]", "[\u2764\uFE0F]") + "FALSE" + kClosing;
        // Three code points, face, zero-width joiner and puff of air, form one picture and take
        // five UTF-16 units. Cutting after the first code point would leave a different face, so
        // the whole text before the dash must survive.
        c.emojiRow = QStringLiteral("\U0001F62E\u200D\U0001F4A8 \u2013 erleichtertes Gesicht mit Atem");
        QTest::newRow("joined emoji") << c
                                      << iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]",
                                                  "[\U0001F62E\u200D\U0001F4A8]")
                                             + "FALSE" + kClosing;

        // The emoji list is off: the symbol list supplies the symbol, whatever the emoji row.
        c.useEmoji = false;
        // The headings of the symbol list are ordinary rows that can be chosen, and one goes into
        // the prompt like any symbol, its "#" included.
        c.symbol = QStringLiteral("# Allgemeine Symboltypen");
        QTest::newRow("group header") << c
                                      << iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]",
                                                  "[# ALLGEMEINE SYMBOLTYPEN]")
                                             + "FALSE" + kClosing;
        // The empty rows between the groups can be chosen as well. The brackets then stay in the
        // sentence with nothing between them.
        c.symbol = QString();
        QTest::newRow("empty row") << c
                                   << iconBody("[ABSTRAKT]", "[ALABASTER]", "[QUADRAT]", "[]") + "FALSE" + kClosing;

        // Upper-casing has to turn "ü" into "Ü" and leave slashes and round brackets alone. Mind
        // the order: iconBody takes style, colour, form and symbol, while the fields here are set
        // in another order.
        c = openingIcon();
        c.colour = QStringLiteral("Grün");
        c.style = QStringLiteral("Anime / Manga");
        c.form = QStringLiteral("Pfeil (nach oben)");
        c.symbol = QStringLiteral("Microsoft Teams");
        QTest::newRow("umlaut, slash, brackets")
            << c
            << iconBody("[ANIME / MANGA]", "[GRÜN]", "[PFEIL (NACH OBEN)]", "[MICROSOFT TEAMS]") + "FALSE" + kClosing;

        // The agreement is added behind the finished sentence without changing it: an empty line,
        // the request, an empty line and the four list lines, with no line end after the last. The
        // flag is set as well, to show that the two options do not affect each other.
        c = openingIcon();
        c.usageAgreement = true;
        c.transparent = true;
        QTest::newRow("usage agreement") << c
                                         << opening + "TRUE" + kClosing + eol + eol + kIconAgreement + eol + eol
                                                + agreementLines(QStringLiteral("01. Dezember 2025")).join(eol);
    }
    void iconPrompt()
    {
        QFETCH(IconChoices, choices);
        QFETCH(QString, expected);
        QCOMPARE(PromptTemplates::iconPrompt(choices), expected);
    }

    // Checks the layout apart from the wording. Without the agreement the prompt is a single line.
    // With it there are eight: the prompt at 0, empty lines at 1 and 3, the request at 2 and the
    // list at 4 to 7.
    void iconPromptLines()
    {
        IconChoices c = openingIcon();
        QVERIFY(!PromptTemplates::iconPrompt(c).contains(QLatin1Char('\n')));
        c.usageAgreement = true;
        const QStringList lines = PromptTemplates::iconPrompt(c).split(eol);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(3), QString());
        QVERIFY(lines.at(2).endsWith(QLatin1String("aus: ")));
    }

    void hookPrompt_data()
    {
        QTest::addColumn<HookChoices>("choices");
        QTest::addColumn<QString>("expected");
        // Puts an expected prompt together: intro, empty line, "TEXT:", the text, empty line,
        // "VORGABE:" and one line per rule. Rows then differ only in intro, text and rules. No
        // line end follows the last rule.
        const auto prompt = [](const QString& intro, const QString& text, const QStringList& rules) {
            return QStringList{intro, QString(), QStringLiteral("TEXT:"), text, QString(), QStringLiteral("VORGABE:")}
                       .join(eol)
                   + eol + rules.join(eol);
        };
        // Blanks at both ends of the text are dropped, while the double blank inside stays. With
        // no rule ticked, three lines remain: the limit, the sparing use of emoji and the output
        // language.
        QTest::newRow("opening values") << openingHook(QStringLiteral("  Frische Brötchen  jeden Morgen "))
                                        << prompt(hookIntro(), QStringLiteral("Frische Brötchen  jeden Morgen"),
                                                  {QStringLiteral("- Verwende max. 5 Wörter"),
                                                   QStringLiteral("- Dezent Emojis nutzen"),
                                                   QStringLiteral("- Ausgabetext in Deutsch")});

        // An empty text still keeps its own line, so "TEXT:" is followed by two empty lines and
        // the layout below it does not move up.
        QTest::newRow("empty text") << openingHook(QString())
                                    << prompt(hookIntro(), QString(),
                                              {QStringLiteral("- Verwende max. 5 Wörter"),
                                               QStringLiteral("- Dezent Emojis nutzen"),
                                               QStringLiteral("- Ausgabetext in Deutsch")});

        HookChoices c = openingHook(QStringLiteral("Angebot"));
        // The rules come out in a fixed order with the language last. "Keine Emoji" takes the
        // place of "Dezent Emojis nutzen", so the two never appear together in these rows.
        // Variants stay off, which is why the intro is still the one for a single line.
        c.noEmoji = c.noSpecialCharacters = c.noAbbreviations = c.noHashtags = c.calmTone = c.variedWording = true;
        QTest::newRow("every rule")
            << c
            << prompt(hookIntro(), QStringLiteral("Angebot"),
                      {QStringLiteral("- Verwende max. 5 Wörter"), QStringLiteral("- Keine Emoji"),
                       QStringLiteral("- Keine Sonderzeichen außer (!) und (?)"), QStringLiteral("- Keine Abkürzungen"),
                       QStringLiteral("- Keine Hashtags"), QStringLiteral("- Klar, ruhig, professionell"),
                       QStringLiteral("- Unterschiedliche Wortwahl"), QStringLiteral("- Ausgabetext in Deutsch")});

        // Asking for variants swaps the whole intro sentence and puts the count into it. The count
        // goes in as chosen and the wording around it does not change, even for 1. Limit, unit and
        // language are taken over from the lists in the same way.
        c = openingHook(QStringLiteral("Angebot"));
        c.variants = true;
        c.variantCount = QStringLiteral("1");
        c.limit = QStringLiteral("60");
        c.unit = QStringLiteral("Zeichen");
        c.language = QStringLiteral("Englisch");
        QTest::newRow("one variant, 60 characters, English")
            << c
            << prompt(QStringLiteral("Formuliere aus dem folgenden Text 1 unterschiedliche kurze Hook-Texte für "
                                     "QR-Codes. Gib jede Variante in einer neuen Zeile aus. Ohne Nummerierung."),
                      QStringLiteral("Angebot"),
                      {QStringLiteral("- Verwende max. 60 Zeichen"), QStringLiteral("- Dezent Emojis nutzen"),
                       QStringLiteral("- Ausgabetext in Englisch")});

        // The variant count is read only while variants are asked for.
        c.variants = false;
        // The row goes on from the choices above, so the limit of 60 characters and English still
        // apply. The 7 must not show up anywhere, while the rule on varied wording is printed
        // although no variants are wanted.
        c.variantCount = QStringLiteral("7");
        c.variedWording = true;
        QTest::newRow("varied wording without variants")
            << c
            << prompt(hookIntro(), QStringLiteral("Angebot"),
                      {QStringLiteral("- Verwende max. 60 Zeichen"), QStringLiteral("- Dezent Emojis nutzen"),
                       QStringLiteral("- Unterschiedliche Wortwahl"), QStringLiteral("- Ausgabetext in Englisch")});
    }
    void hookPrompt()
    {
        QFETCH(HookChoices, choices);
        QFETCH(QString, expected);
        const QString prompt = PromptTemplates::hookPrompt(choices);
        QCOMPARE(prompt, expected);
        QVERIFY(!prompt.endsWith(eol));
    }

    void canvasPrompt_data()
    {
        QTest::addColumn<CanvasChoices>("choices");
        QTest::addColumn<QString>("expected");
        // The description loses its outer blanks and then gets the single closing blank that
        // canvasLines adds, so "  Ein Leuchtturm am Meer " ends as "Ein Leuchtturm am Meer ".
        QTest::newRow("opening values")
            << openingCanvas(QStringLiteral("  Ein Leuchtturm am Meer "))
            << canvasLines("[ABSTRAKT]", "[ALABASTER]", "[TINTS (HELL)]", "Ein Leuchtturm am Meer").join(eol);
        QTest::newRow("empty description")
            << openingCanvas(QString()) << canvasLines("[ABSTRAKT]", "[ALABASTER]", "[TINTS (HELL)]", "").join(eol);

        // A marker the user types stays as typed.
        QTest::newRow("markers in the description")
            << openingCanvas(QStringLiteral("[STIL] und [FARBE]"))
            << canvasLines("[ABSTRAKT]", "[ALABASTER]", "[TINTS (HELL)]", "[STIL] und [FARBE]").join(eol);

        // Covers umlauts in two fields, "ü" in the colour and "ö" in the harmony. The description
        // is the user's own text and keeps its case: "Wald" stays "Wald".
        CanvasChoices c = openingCanvas(QStringLiteral("Wald"));
        c.style = QStringLiteral("Watercolor (Aquarell)");
        c.colour = QStringLiteral("Dunkelgrün");
        c.harmony = QStringLiteral("Warme Töne");
        QTest::newRow("upper case with umlauts")
            << c << canvasLines("[WATERCOLOR (AQUARELL)]", "[DUNKELGRÜN]", "[WARME TÖNE]", "Wald").join(eol);

        c = openingCanvas(QStringLiteral("Wald"));
        c.usageAgreement = true;
        c.harmony = QStringLiteral("Shades (Dunkel)");
        // Eight prompt lines, an empty one, the request, another empty one and four list lines
        // make 15, the number canvasPrompt expects when the agreement is on.
        QStringList lines = canvasLines("[ABSTRAKT]", "[ALABASTER]", "[SHADES (DUNKEL)]", "Wald");
        lines << QString() << kCanvasAgreement << QString() << agreementLines(QStringLiteral("01. März 2026"));
        QTest::newRow("usage agreement") << c << lines.join(eol);
    }
    void canvasPrompt()
    {
        QFETCH(CanvasChoices, choices);
        QFETCH(QString, expected);
        const QString prompt = PromptTemplates::canvasPrompt(choices);
        QCOMPARE(prompt, expected);
        // Guards the line count separately: a stray line end in a description or pick-list entry
        // would change it. 15 lines with the agreement, 8 without.
        QCOMPARE(prompt.split(eol).size(), choices.usageAgreement ? 15 : 8);
    }

    // --- the pick lists ---

    void pickLists()
    {
        // Sizes and positions are pinned because the lists are long and a lost or moved row would
        // be hard to notice. "KEINE" stands before the groups. Eleven headings need ten empty rows
        // between the groups, so of 370 rows 370 - 1 - 11 - 10 = 348 are actual symbols.
        const QStringList symbols = PromptPickLists::symbols();
        QCOMPARE(symbols.size(), 370);
        QCOMPARE(symbols.first(), QStringLiteral("KEINE"));
        QCOMPARE(symbols.filter(QRegularExpression(QStringLiteral("^# "))).size(), 11);
        QCOMPARE(symbols.count(QString()), 10);
        QCOMPARE(symbols.at(1), QStringLiteral("# Allgemeine Symboltypen"));
        QCOMPARE(symbols.at(81), QString());
        QCOMPARE(symbols.at(82), QStringLiteral("# Kommunikation & Messaging"));
        QCOMPARE(symbols.at(337), QStringLiteral("# Weitere nützliche Symbole"));

        const QStringList emoji = PromptPickLists::emoji();
        QCOMPARE(emoji.size(), 151);
        QCOMPARE(emoji.first(), QStringLiteral("😀 \u2013 grinsendes Gesicht"));
        // The same row stands in the list twice. Removing the double would shift the rows behind
        // it and change the size checked above, and a search by text finds the earlier one.
        QCOMPARE(emoji.at(8), emoji.at(22));
        QVERIFY(emoji.contains(QStringLiteral("\U0001F62E\u200D\U0001F4A8 \u2013 erleichtertes Gesicht mit Atem")));
        QVERIFY(emoji.contains(QStringLiteral("\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F \u2013 Auge in Sprechblase")));
        // The dash with a blank on each side separates the emoji from its name, and the icon
        // prompt takes what stands before it. A row without that separator would have no clear
        // place to cut.
        for (const QString& row : emoji)
            QVERIFY2(row.contains(QStringLiteral(" \u2013 ")), qPrintable(row));

        QCOMPARE(PromptPickLists::colours().size(), 161);
        QCOMPARE(PromptPickLists::colours().first(), QStringLiteral("Alabaster"));
        QCOMPARE(PromptPickLists::styles().size(), 48);
        QCOMPARE(PromptPickLists::forms().size(), 163);
        QCOMPARE(PromptPickLists::forms().first(), QStringLiteral("Quadrat"));
        const QStringList languages = PromptPickLists::languages();
        QCOMPARE(languages.size(), 92);
        // The kFirst constants are plain positions used for the opening selection. Checking the
        // text at each of them catches a row inserted further up, which would otherwise silently
        // change the value a page opens with.
        QCOMPARE(languages.at(PromptPickLists::kFirstLanguage), QStringLiteral("Deutsch"));
        QVERIFY(languages.contains(QStringLiteral("Haitianisch\u2011Kreolisch")));
        QCOMPARE(PromptPickLists::lengthUnits(), (QStringList{"Zeichen", "Wörter"}));
        // One list of numbers serves both the length limit and the variant count, so it has two
        // opening positions: one at "5" and one at "3".
        const QStringList counts = PromptPickLists::counts();
        QCOMPARE(counts.size(), 60);
        QCOMPARE(counts.at(PromptPickLists::kFirstLimit), QStringLiteral("5"));
        QCOMPARE(counts.at(PromptPickLists::kFirstVariantCount), QStringLiteral("3"));
        QCOMPARE(counts.last(), QStringLiteral("60"));
        const QStringList concepts = PromptPickLists::colourConcepts();
        QCOMPARE(concepts.size(), 12);
        QCOMPARE(concepts.at(PromptPickLists::kFirstColourConcept), QStringLiteral("Tints (Hell)"));
        QCOMPARE(concepts.last(), QStringLiteral("Shades (Dunkel)"));
    }

    // --- the window ---

    void opensInItsDesignState()
    {
        frmPrompt* w = openOnIcons();
        // The window is modal for the application, yet the opening call has already returned. That
        // is what lets the tests drive it from ordinary code without a nested event loop.
        QCOMPARE(QApplication::activeModalWidget(), w);
        QCOMPARE(w->objectName(), QStringLiteral("frmPrompt"));
        QCOMPARE(w->windowTitle(), QStringLiteral("KI Prompt-Generator"));
        QCOMPARE(w->size(), QSize(676, 400));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), int(frmPrompt::IconPage));
        // Opened directly on the icon page, the window still offers the way back to its start
        // page. The AI buttons are off because no prompt has been written yet.
        QVERIFY(w->btnGenerator->isEnabled());
        QCOMPARE(w->btnGenerator->text(), QStringLiteral("Prompt-Generator"));
        QVERIFY(!w->btnChatGPT->isEnabled());
        QVERIFY(!w->btnCopilot->isEnabled());
        // A null backdrop would mean that the picture could not be loaded, which would otherwise
        // only show as an empty spot in the window.
        QVERIFY(!w->canHeaderIcon->Backdrop().isNull());
        QVERIFY(!w->Canvas1->Backdrop().isNull());

        const PromptIconPage* icon = w->iconPage();
        QCOMPARE(icon->popSymbol->currentText(), QStringLiteral("KEINE"));
        QCOMPARE(icon->popSmiley->currentText(), QStringLiteral("😀 \u2013 grinsendes Gesicht"));
        // Of the symbol and emoji lists only one is usable at a time, and the emoji box decides
        // which. The opening state has the box off, so the symbol list is the active one.
        QVERIFY(icon->popSymbol->isEnabled());
        QVERIFY(!icon->popSmiley->isEnabled());
        QCOMPARE(icon->popFarbe->currentText(), QStringLiteral("Alabaster"));
        QCOMPARE(icon->popStil->currentText(), QStringLiteral("Abstrakt"));
        QCOMPARE(icon->popForm->currentText(), QStringLiteral("Quadrat"));
        QVERIFY(icon->txtPrompt->toPlainText().isEmpty());
        QVERIFY(!icon->chkEmoji->isChecked() && !icon->chkHGtransparent->isChecked()
                && !icon->chkNutzungsvereinbarung->isChecked());
        QVERIFY(!icon->canPromptKopieren->Backdrop().isNull());

        const PromptHookPage* hook = w->hookPage();
        QCOMPARE(hook->popSprache->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(hook->popZahlORWort->currentText(), QStringLiteral("Wörter"));
        QCOMPARE(hook->popAnzahl->currentText(), QStringLiteral("5"));
        QCOMPARE(hook->popAnzahlVariationen->currentText(), QStringLiteral("3"));
        QVERIFY(!hook->popAnzahlVariationen->isEnabled());

        const PromptCanvasPage* canvas = w->canvasPage();
        QCOMPARE(canvas->popStil2->currentText(), QStringLiteral("Abstrakt"));
        QCOMPARE(canvas->popFarbe2->currentText(), QStringLiteral("Alabaster"));
        QCOMPARE(canvas->popFarbkonzept->currentText(), QStringLiteral("Tints (Hell)"));

        // The screenshot waits until the window is really on screen, so that it shows a finished
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        saveScreenshot(*w, QStringLiteral("prompt_icons"));
    }

    // The start page, a prompt page, back, another page: nothing on a page is reset.
    void navigation()
    {
        frmPrompt* w = openOnStart();
        QCOMPARE(w->PagePanel1->SelectedPanelIndex(), int(frmPrompt::StartPage));
        QVERIFY(!w->btnGenerator->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        saveScreenshot(*w, QStringLiteral("prompt_start"));

        // Pairs each button of the start page with the page it must lead to. The loop ends each
        // round back on the start page, where the next button can be clicked.
        const struct
        {
            PictureButton* button;
            int page;
        } ways[] = {{w->btnPGlogo, frmPrompt::IconPage},
                    {w->btnPGtext, frmPrompt::HookPage},
                    {w->btnPGleinwand, frmPrompt::CanvasPage}};
        for (const auto& way : ways) {
            way.button->click();
            QCOMPARE(w->PagePanel1->SelectedPanelIndex(), way.page);
            QVERIFY(w->btnGenerator->isEnabled());
            w->btnGenerator->click();
            QCOMPARE(w->PagePanel1->SelectedPanelIndex(), int(frmPrompt::StartPage));
            QVERIFY(!w->btnGenerator->isEnabled());
        }

        // Fills the hook page, leaves it for the empty canvas page and comes back. Text, tick and
        // prompt have to survive the round trip, because changing the page only changes what is
        // shown.
        w->btnPGtext->click();
        w->hookPage()->txtHook->setText(QStringLiteral("Angebot"));
        w->hookPage()->chkNoHashtag->click();
        w->hookPage()->btnPrompt1->click();
        const QString prompt = w->hookPage()->txtPrompt1->toPlainText();
        w->btnGenerator->click();
        w->btnPGleinwand->click();
        // The AI buttons stay as the built prompt left them.
        QVERIFY(w->btnChatGPT->isEnabled());
        w->btnGenerator->click();
        w->btnPGtext->click();
        QCOMPARE(w->hookPage()->txtHook->text(), QStringLiteral("Angebot"));
        QVERIFY(w->hookPage()->chkNoHashtag->isChecked());
        QCOMPARE(w->hookPage()->txtPrompt1->toPlainText(), prompt);
    }

    // Each create button writes its page's prompt from the page's choices, replacing what
    // the area held, and enables the AI buttons.
    void createButtonsWriteThePrompt()
    {
        frmPrompt* w = openOnStart();
        // showPage returns the common base class, so the cast names the concrete page to reach its
        // own controls. It is only right while the page number passed matches the type.
        auto* icon = static_cast<PromptIconPage*>(showPage(w, frmPrompt::IconPage));
        icon->popFarbe->setCurrentText(QStringLiteral("Grün"));
        icon->chkHGtransparent->click();
        icon->txtPrompt->setPlainText(QStringLiteral("eigene Änderung"));
        icon->btnPrompt->click();
        // The expected prompt comes from PromptTemplates itself, as its wording is already checked
        // in the tables above. What is tested here is that the controls end up in the right fields
        // of the choices.
        IconChoices ic = openingIcon();
        ic.colour = QStringLiteral("Grün");
        ic.transparent = true;
        QCOMPARE(icon->txtPrompt->toPlainText(), PromptTemplates::iconPrompt(ic));
        QVERIFY(w->btnChatGPT->isEnabled() && w->btnCopilot->isEnabled());

        auto* hook = static_cast<PromptHookPage*>(showPage(w, frmPrompt::HookPage));
        hook->txtHook->setText(QStringLiteral(" Neu eröffnet "));
        hook->chkVarianten->click();
        QVERIFY(hook->popAnzahlVariationen->isEnabled());
        hook->popAnzahlVariationen->setCurrentText(QStringLiteral("4"));
        hook->btnPrompt1->click();
        HookChoices hc = openingHook(QStringLiteral(" Neu eröffnet "));
        hc.variants = true;
        hc.variantCount = QStringLiteral("4");
        QCOMPARE(hook->txtPrompt1->toPlainText(), PromptTemplates::hookPrompt(hc));
        hook->chkVarianten->click();
        QVERIFY(!hook->popAnzahlVariationen->isEnabled());
        // Switching variants off only disables the count list. The chosen 4 stays there, ready for
        // when the box is ticked again.
        QCOMPARE(hook->popAnzahlVariationen->currentText(), QStringLiteral("4"));

        auto* canvas = static_cast<PromptCanvasPage*>(showPage(w, frmPrompt::CanvasPage));
        canvas->txtBeschLeinwand->setText(QStringLiteral("Berge"));
        canvas->chkNutzungsver_Leinwand->click();
        canvas->btnPrompt2->click();
        CanvasChoices cc = openingCanvas(QStringLiteral("Berge"));
        cc.usageAgreement = true;
        QCOMPARE(canvas->txtPrompt2->toPlainText(), PromptTemplates::canvasPrompt(cc));
    }

    // The emoji box switches the list that supplies the symbol; a chosen emoji row goes in at
    // the caret, in place of a selection.
    void emojiList()
    {
        frmPrompt* w = openOnIcons();
        PromptIconPage* icon = w->iconPage();
        icon->chkEmoji->click();
        QVERIFY(!icon->popSymbol->isEnabled());
        QVERIFY(icon->popSmiley->isEnabled());

        icon->txtPrompt->setPlainText(QStringLiteral("abcdef"));
        QTextCursor cursor = icon->txtPrompt->textCursor();
        // Selects "cd": the anchor is set at 2 and the caret is drawn on to 4.
        cursor.setPosition(2);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        icon->txtPrompt->setTextCursor(cursor);
        // The row is looked up by text so the test does not depend on its position. It has to lie
        // beyond 0, because 0 is the opening row and selecting that again would change nothing.
        const int heart = int(PromptPickLists::emoji().indexOf(QStringLiteral("\u2764\uFE0F \u2013 rotes Herz")));
        QVERIFY(heart > 0);
        icon->popSmiley->setCurrentIndex(heart);
        QCOMPARE(icon->txtPrompt->toPlainText(), QStringLiteral("abcdef")); // the program's choice inserts nothing
        // Qt emits activated only when a user picks a row, not when code sets the index, so the
        // test emits it by hand to stand in for the user's choice.
        emit icon->popSmiley->activated(heart);
        const QString row = QStringLiteral("\u2764\uFE0F \u2013 rotes Herz");
        QCOMPARE(icon->txtPrompt->toPlainText(), QStringLiteral("ab") + row + QStringLiteral("ef"));
        // The whole row goes in, name included, unlike in the built prompt. Positions count UTF-16
        // units: the heart takes 2, the dash with its blanks 3 and the name 10, so the caret moves
        // from 2 to 17.
        QCOMPARE(icon->txtPrompt->textCursor().position(), 2 + int(row.size()));
        QVERIFY(!icon->txtPrompt->textCursor().hasSelection());
        // The insertion is one step of the area's undo.
        icon->txtPrompt->undo();
        QCOMPARE(icon->txtPrompt->toPlainText(), QStringLiteral("abcdef"));

        icon->btnPrompt->click();
        QVERIFY(icon->txtPrompt->toPlainText().contains(QStringLiteral("Symbol [\u2764\uFE0F], dargestellt")));

        icon->chkEmoji->click();
        QVERIFY(icon->popSymbol->isEnabled());
        QVERIFY(!icon->popSmiley->isEnabled());
        // The emoji list still stands at the heart, but with the box off the symbol list counts
        // again and the prompt returns to "KEINE".
        icon->btnPrompt->click();
        QVERIFY(icon->txtPrompt->toPlainText().contains(QStringLiteral("Symbol [KEINE], dargestellt")));
    }

    void insertAtCursorInAField()
    {
        QLineEdit field;
        field.setText(QStringLiteral("abcdef"));
        // A line edit takes start and length, so this selects "cd". The X replaces it and the
        // caret lands behind it at 3. The second insertion has no selection and appends at the
        // end, moving the caret from 5 to 7.
        field.setSelection(2, 2);
        frmPrompt::InsertAtCursorTXT(&field, QStringLiteral("X"));
        QCOMPARE(field.text(), QStringLiteral("abXef"));
        QCOMPARE(field.cursorPosition(), 3);
        QVERIFY(!field.hasSelectedText());
        field.setCursorPosition(5);
        frmPrompt::InsertAtCursorTXT(&field, QStringLiteral("YZ"));
        QCOMPARE(field.text(), QStringLiteral("abXefYZ"));
        QCOMPARE(field.cursorPosition(), 7);
    }

    // Tab visits the controls of the page shown in their tab order, on through the prompt
    // area, and it is never typed into a prompt area.
    void tabOrder_data()
    {
        // The first name in a row is where the focus starts, and each further name is what the
        // next Tab must reach. The names are object names, so renaming a control in the window
        // breaks its row.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("icon page") << int(frmPrompt::IconPage)
                                   << QStringList{"popSymbol", "txtPrompt", "popFarbe", "popStil", "popForm"};
        QTest::newRow("hook-text page") << int(frmPrompt::HookPage)
                                        << QStringList{"txtPrompt1", "canHelpPrompt1", "chkNoSonderzeichen",
                                                       "chkNoAbk",   "chkAussprache",  "chkNoHashtag",
                                                       "txtHook",    "popSprache",     "popZahlORWort",
                                                       "popAnzahl"};
        QTest::newRow("canvas page") << int(frmPrompt::CanvasPage)
                                     << QStringList{"popFarbe2",        "popStil2",
                                                    "txtBeschLeinwand", "chkNutzungsver_Leinwand",
                                                    "btnPrompt2",       "canLeinwandKopieren",
                                                    "canHelpPrompt2",   "txtPrompt2",
                                                    "popFarbkonzept"};
    }
    void tabOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        frmPrompt* w = openOnStart();
        showPage(w, page);
        // Qt reports a focus widget only for an active window, so the test waits for that before
        // it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->findChild<QWidget*>(order.first())->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus at that moment, as for a real user. When a
            // prompt area is on the way it must pass Tab on; had it typed a tab character, the
            // emptiness check at the end would fail.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
        QVERIFY(w->shownPromptPage()->promptArea()->toPlainText().isEmpty());
    }

    // --- copy, help, input watch ---

    void copy_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("icon page") << int(frmPrompt::IconPage);
        QTest::newRow("hook-text page") << int(frmPrompt::HookPage);
        QTest::newRow("canvas page") << int(frmPrompt::CanvasPage);
    }
    void copy()
    {
        QFETCH(int, page);
        frmPrompt* w = openOnStart();
        PromptPage* shown = showPage(w, page);
        // One copy icon per page, in the order of the page numbers. findChild is called on the
        // page shown, so the icon of another page could not be picked up by mistake.
        const char* icons[] = {"canPromptKopieren", "canPromptKopieren1", "canLeinwandKopieren"};
        auto* icon = shown->findChild<Canvas*>(QLatin1String(icons[page]));
        QVERIFY(icon);

        // An empty area leaves the clipboard alone and says there is nothing to copy.
        shown->promptArea()->setPlainText(QStringLiteral(" \n\t "));
        clickIcon(icon);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(m_platform.sounds.isEmpty());
        QVERIFY(toastTexts(w->NotificationProvider1).contains(QStringLiteral("Zwischenablage")));
        QVERIFY(!toastTexts(w->NotificationProvider1)
                     .contains(QStringLiteral("Der generierte Prompt wurde an die Zwischenablage übergeben.")));

        // Only the ends are trimmed for the clipboard; the line break in the middle stays. The
        // area itself is not touched by copying, and the sound is played only now that something
        // has been copied.
        const QString area = QStringLiteral("\n  Ein Prompt\nmit zwei Zeilen \n\n");
        shown->promptArea()->setPlainText(area);
        clickIcon(icon);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ein Prompt\nmit zwei Zeilen"));
        QCOMPARE(shown->promptArea()->toPlainText(), area);
        QCOMPARE(m_platform.sounds, QStringList{QStringLiteral("notification-1.mp3")});
        QVERIFY(toastTexts(w->NotificationProvider1)
                    .contains(QStringLiteral("Der generierte Prompt wurde an die Zwischenablage übergeben.")));
        QCOMPARE(w->NotificationProvider1->Placement, 1);
        QCOMPARE(w->NotificationProvider1->NotificationWidth, 300);
        QCOMPARE(hoverTip(icon), QStringLiteral("Der generierte Prompt wird an die Zwischenablage übergeben."));
    }

    void copyToastWidthFollowsTheSetting()
    {
        App::instance()->settNotifiFull = true;
        frmPrompt* w = openOnIcons();
        w->iconPage()->btnPrompt->click();
        clickIcon(w->iconPage()->canPromptKopieren);
        // The setting belongs to the application object and outlives this test. It is put back
        // before the comparison, because a failed QCOMPARE returns at once and would leave the
        // wide notes on for later tests.
        App::instance()->settNotifiFull = false;
        QCOMPARE(w->NotificationProvider1->NotificationWidth, 0);
    }

    void helpOpensTheSamePageEverywhere()
    {
        frmPrompt* w = openOnStart();
        const char* icons[] = {"canHelpPrompt", "canHelpPrompt1", "canHelpPrompt2"};
        // The three icons are clicked one after the other, so the fake platform must have recorded
        // three addresses, each equal to helpPage().
        for (int page = 0; page < 3; ++page) {
            PromptPage* shown = showPage(w, page);
            auto* icon = shown->findChild<Canvas*>(QLatin1String(icons[page]));
            QVERIFY(icon);
            QCOMPARE(hoverTip(icon), QStringLiteral("Hilfe zum Prompt-Generator."));
            clickIcon(icon);
        }
        QCOMPARE(m_platform.opened.size(), 3);
        for (const QUrl& url : std::as_const(m_platform.opened))
            QCOMPARE(url, w->helpPage());
        const QString help = w->helpPage().toString(QUrl::FullyEncoded);
        QVERIFY2(help.startsWith(QLatin1String("https://help.veltrano.example/")), qPrintable(help));
        // The page name holds an umlaut and an en dash. In the encoded address they must appear as
        // their UTF-8 bytes, %C3%BC and %E2%80%93.
        QVERIFY2(help.endsWith(QLatin1String("/K%C3%BCnstliche-Intelligenz-%E2%80%93-ganz-ohne-A")), qPrintable(help));
    }

    // The AI buttons follow whether the prompt area shown holds text, as it is after each key.
    void aiButtonsFollowTheArea()
    {
        frmPrompt* w = openOnIcons();
        QPlainTextEdit* area = w->iconPage()->txtPrompt;
        QTest::keyClick(area, Qt::Key_A);
        QCOMPARE(area->toPlainText(), QStringLiteral("a"));
        QVERIFY(w->btnChatGPT->isEnabled() && w->btnCopilot->isEnabled());
        QTest::keyClick(area, Qt::Key_Backspace);
        QVERIFY(area->toPlainText().isEmpty());
        QVERIFY(!w->btnChatGPT->isEnabled() && !w->btnCopilot->isEnabled());
        // A blank and a line break alone do not count as text, so the buttons stay off. The
        // hand-off applies the same rule when it refuses such an area.
        QTest::keyClick(area, Qt::Key_Space);
        QTest::keyClick(area, Qt::Key_Return);
        QVERIFY(!w->btnChatGPT->isEnabled());

        // Text typed on another page enables them too; the hand-off reads the page shown.
        w->btnGenerator->click();
        w->btnPGtext->click();
        QTest::keyClicks(w->hookPage()->txtPrompt1, QStringLiteral("Hallo"));
        QVERIFY(w->btnChatGPT->isEnabled());
    }

    // --- the AI chat hand-off ---

    void handOffRefusesWithoutAPrompt_data()
    {
        QTest::addColumn<int>("page"); // -1: start page
        QTest::addColumn<QString>("area");
        QTest::newRow("start page") << -1 << QString();
        QTest::newRow("empty area") << int(frmPrompt::HookPage) << QString();
        QTest::newRow("blanks and line breaks") << int(frmPrompt::CanvasPage) << QStringLiteral(" \n \t\n");
    }
    void handOffRefusesWithoutAPrompt()
    {
        QFETCH(int, page);
        QFETCH(QString, area);
        frmPrompt* w = openOnStart();
        // A prompt on the icon page is not the one of the page shown.
        w->iconPage()->buildPrompt();
        // -1 must not reach showPage, which would use it as an array index. The start page has no
        // prompt area to fill, so that row only makes sure no prompt page is shown.
        if (page >= 0)
            showPage(w, page)->promptArea()->setPlainText(area);
        else
            w->btnGenerator->click();
        for (CustomButton* button : {w->btnChatGPT, w->btnCopilot}) {
            // The buttons are switched on by force, so that the check made on the click itself is
            // tested and not merely the disabled state.
            button->setEnabled(true);
            button->click();
        }
        // One message per button. The refusal comes before any other step: no consent question, no
        // browser and an untouched clipboard.
        QCOMPARE(m_platform.messages, (QStringList{QStringLiteral("Bitte zuerst einen Prompt eingeben."),
                                                   QStringLiteral("Bitte zuerst einen Prompt eingeben.")}));
        QVERIFY(m_platform.dialogs.isEmpty());
        QVERIFY(m_platform.opened.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }

    void handOff_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Platform::Answer>("answer");
        QTest::addColumn<QString>("opened"); // "chat", "policy" or ""
        // Two buttons with three answers each give six rows. The last column says what must have
        // been opened after the answer; an empty one means nothing.
        for (const char* button : {"btnChatGPT", "btnCopilot"}) {
            QTest::addRow("%s: open", button) << button << Platform::Answer::Action << "chat";
            QTest::addRow("%s: policy", button) << button << Platform::Answer::Alternate << "policy";
            QTest::addRow("%s: declined", button) << button << Platform::Answer::Cancel << "";
        }
    }
    void handOff()
    {
        QFETCH(QString, button);
        QFETCH(Platform::Answer, answer);
        QFETCH(QString, opened);
        const bool chatGpt = button == QLatin1String("btnChatGPT");
        frmPrompt* w = openOnStart();
        PromptPage* page = showPage(w, frmPrompt::HookPage);
        // Made of characters that mean something in an address: "&" would start a new query item,
        // "#" a fragment, "%" an escape, and "+" is read as a blank by some readers. Umlauts and a
        // line break are in it too. The blanks and line ends added around it in the area have to
        // be trimmed away.
        const QString prompt = QStringLiteral("Grüße & Küsse #1?\nq=2+3 100% /Weg;a,b@c'\"<>[]{}|\\^`~ ende");
        page->promptArea()->setPlainText(QStringLiteral("  \n") + prompt + QStringLiteral("\n\n "));
        QVERIFY(w->btnChatGPT->isEnabled());
        m_platform.dialogAnswer = answer;
        w->findChild<CustomButton*>(button)->click();

        // The prompt is on the clipboard before the question, whatever the answer.
        QCOMPARE(QGuiApplication::clipboard()->text(), prompt);
        QCOMPARE(m_platform.dialogs.size(), 1);
        const TestPlatform::Dialog& dialog = m_platform.dialogs.constFirst();
        QCOMPARE(dialog.icon, Platform::Icon::Warning);
        QCOMPARE(dialog.title, chatGpt ? QStringLiteral("Externer KI-Dienst: ChatGPT (OpenAI)")
                                       : QStringLiteral("Externer KI-Dienst: Microsoft Copilot"));
        QCOMPARE(dialog.action, chatGpt ? QStringLiteral("In ChatGPT öffnen") : QStringLiteral("In Copilot öffnen"));
        QCOMPARE(dialog.alternate, chatGpt ? QStringLiteral("OpenAI-Richtlinien anzeigen")
                                           : QStringLiteral("Microsoft-Copilot-Richtlinien anzeigen"));
        QCOMPARE(dialog.cancel, QStringLiteral("Abbrechen"));
        const QStringList paragraphs = dialog.message.split(eol + eol);
        // Paragraphs are separated by an empty line, in the platform's line end. The count is
        // checked before the third and fourth are read, since at() needs a valid index.
        QCOMPARE(paragraphs.size(), 4);
        QVERIFY(paragraphs.at(2).startsWith(QLatin1String("Der Prompt wird zugleich auch an die Zwischenablage")));
        QCOMPARE(paragraphs.at(3), QStringLiteral("Hinweis: Markennamen beschreiben nur das Symbol \u2013 es werden "
                                                  "stets abstrahierte, nicht offizielle Logos erzeugt. Es liegt in "
                                                  "Ihrer Verantwortung."));

        // Declining ends the matter with nothing opened, though the prompt is on the clipboard by
        // then. The policy answer likewise returns before the checks of the chat address.
        if (opened.isEmpty()) {
            QVERIFY(m_platform.opened.isEmpty());
            return;
        }
        QCOMPARE(m_platform.opened.size(), 1);
        const QUrl url = m_platform.opened.constFirst();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        if (opened == QLatin1String("policy")) {
            QCOMPARE(url.host(), chatGpt ? QStringLiteral("openai.com") : QStringLiteral("www.microsoft.com"));
            QCOMPARE(url.path(), chatGpt
                                     ? QStringLiteral("/policies")
                                     : QStringLiteral("/en-us/copilot/microsoft-365/microsoft-365-copilot-privacy"));
            return;
        }
        QCOMPARE(url.host(), chatGpt ? QStringLiteral("chatgpt.com") : QStringLiteral("www.bing.com"));
        QCOMPARE(url.path(), chatGpt ? QStringLiteral("/") : QStringLiteral("/search"));
        const QUrlQuery query(url);
        const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        // One service takes the prompt as its only query item. The other has two switches in front
        // of it, which makes three. In both cases the prompt comes last, under the name "q".
        QCOMPARE(items.size(), chatGpt ? 1 : 3);
        if (!chatGpt) {
            QCOMPARE(items.at(0), (QPair<QString, QString>("showconv", "1")));
            QCOMPARE(items.at(1), (QPair<QString, QString>("sendquery", "1")));
        }
        QCOMPARE(items.last().first, QStringLiteral("q"));
        QCOMPARE(items.last().second, prompt);
        // Every reserved character is encoded: the value reads back the same in any reader.
        const QString encoded = url.toString(QUrl::FullyEncoded).section(QStringLiteral("q="), -1);
        QCOMPARE(encoded, QString::fromLatin1(QUrl::toPercentEncoding(prompt)));
        QCOMPARE(QUrl::fromPercentEncoding(encoded.toLatin1()), prompt);
        QVERIFY(m_platform.messages.isEmpty());
    }

    // The browser does not start, at once or when the launcher gives up: the message gives
    // the address to open by hand.
    void handOffReportsABrowserThatDoesNotStart_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("closed"); // the window is closed before the launcher gives up
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason"); // the program's own words after the prefix
        const QString german = QStringLiteral("Der Standardbrowser konnte nicht gestartet werden.");
        const QString english = QStringLiteral("The default browser could not be started.");
        // The rows vary the moment of failure, the language and whether the window is still there.
        // In the rows with closed set, the failure arrives after the window has been deleted.
        QTest::newRow("at once") << false << false << "DE" << german;
        QTest::newRow("launcher gives up") << true << false << "DE" << german;
        QTest::newRow("launcher gives up after closing") << true << true << "DE" << german;
        QTest::newRow("English, at once") << false << false << "EN" << english;
        QTest::newRow("English, launcher gives up after closing") << true << true << "EN" << english;
    }
    void handOffReportsABrowserThatDoesNotStart()
    {
        QFETCH(bool, later);
        QFETCH(bool, closed);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QVERIFY(Language::apply(language));
        QList<QPointer<QWidget>> parents;
        // Notes which window each message belongs to at the moment it is shown. QPointers are
        // used, so a parent that has been destroyed would read as null instead of dangling.
        m_platform.duringMessage = [&parents](QWidget* parent) { parents << parent; };
        // The callback refers to a local list, so it must be removed before this function ends.
        // The guard does that on the early return of a failed check as well.
        const auto noMoreParents = qScopeGuard([this] { m_platform.duringMessage = nullptr; });
        frmPrompt* w = openOnIcons();
        w->iconPage()->btnPrompt->click();
        // False makes the opening fail straight away. True lets it appear to succeed, and the
        // failure then comes from launchersFail below.
        m_platform.openUrlWorks = later;
        m_platform.dialogAnswer = Platform::Answer::Action;
        w->btnChatGPT->click();
        QCOMPARE(m_platform.opened.size(), 1);
        const QString prompt = w->iconPage()->txtPrompt->toPlainText();
        if (later) {
            QVERIFY(m_platform.messages.isEmpty());
            if (closed) {
                // Escape closes the window, and gone() makes sure it is really deleted before the
                // launcher gives up. The report therefore cannot lean on the window any more.
                QTest::keyClick(w->iconPage()->txtPrompt, Qt::Key_Escape);
                QVERIFY(gone(m_window));
            }
            m_platform.launchersFail();
        }
        QCOMPARE(m_platform.messages.size(), 1);
        // The prefix is German in both languages; the reason is in the user's language.
        const QString address = m_platform.opened.constFirst().toString(QUrl::FullyEncoded);
        // The address stands at the end after an empty line, so the user can pick it out. These
        // breaks are plain "\n", unlike the platform line ends in the consent text.
        QCOMPARE(m_platform.messages.constFirst(),
                 QStringLiteral("Fehler beim Öffnen der URL: ") + reason + QStringLiteral("\n\n") + address);
        QCOMPARE(parents.size(), 1);
        // While the window is open the message belongs to it. After closing, the message must
        // still come, but with no parent.
        QCOMPARE(parents.constFirst().data(), closed ? nullptr : static_cast<QWidget*>(m_window.data()));
        QCOMPARE(QGuiApplication::clipboard()->text(), prompt);
        // A failed start does not close the window: it is gone only in the rows that closed it
        // themselves. The prompt is still on the clipboard in either case.
        QCOMPARE(gone(m_window), closed);
    }

    // The hand-off's texts are German in the English interface too.
    void handOffTextsStayGerman()
    {
        QVERIFY(Language::apply(QStringLiteral("EN")));
        frmPrompt* w = openOnStart();
        // With nothing typed the button is disabled, so it is switched on by hand to bring up the
        // refusal message.
        w->btnChatGPT->setEnabled(true);
        w->btnChatGPT->click();
        QCOMPARE(m_platform.messages, QStringList{QStringLiteral("Bitte zuerst einen Prompt eingeben.")});
        showPage(w, frmPrompt::CanvasPage);
        w->canvasPage()->btnPrompt2->click();
        w->btnCopilot->click();
        QCOMPARE(m_platform.dialogs.size(), 1);
        QCOMPARE(m_platform.dialogs.constFirst().title, QStringLiteral("Externer KI-Dienst: Microsoft Copilot"));
        QVERIFY(w->canvasPage()->txtPrompt2->toPlainText().startsWith(QLatin1String("Erstelle eine quadratische")));
    }

    void chatHostsComeFromTheSettings()
    {
        RaziduzoSettings store(QStringLiteral("prompt-test-settings.xml"));
        store.AlwaysSave = false;
        store.SetValue(QString::fromLatin1(ServiceAddresses::ChatGPTHost.key), QStringLiteral("127.0.0.1"));
        // This value carries a path and a query besides the host. Put into an address as it
        // stands, it would change more than the host, so the built-in host is expected instead.
        // The plain loopback address above is accepted.
        store.SetValue(QString::fromLatin1(ServiceAddresses::CopilotHost.key), QStringLiteral("evil.example/x?y=1"));
        store.SetValue(QString::fromLatin1(ServiceAddresses::HelpHost.key), QStringLiteral("hilfe.example.org"));
        frmPrompt* w = openOnStart(&store);
        showPage(w, frmPrompt::CanvasPage);
        w->canvasPage()->btnPrompt2->click();
        m_platform.dialogAnswer = Platform::Answer::Action;
        w->btnChatGPT->click();
        w->btnCopilot->click();
        QCOMPARE(m_platform.opened.size(), 2);
        QCOMPARE(m_platform.opened.at(0).host(), QStringLiteral("127.0.0.1"));
        // Anything more than a host name is not used.
        QCOMPARE(m_platform.opened.at(1).host(), QStringLiteral("www.bing.com"));
        QCOMPARE(m_platform.opened.at(1).path(), QStringLiteral("/search"));
        QCOMPARE(w->helpPage().host(), QStringLiteral("hilfe.example.org"));
    }

    // --- closing ---

    void escCloses_data()
    {
        QTest::addColumn<QString>("target");
        // The targets lie on different pages, although the window opens on the icon page.
        // findChild reaches controls on hidden pages too, and Escape has to close the window from
        // each of them.
        QTest::newRow("window") << "frmPrompt";
        QTest::newRow("page panel") << "PagePanel1";
        QTest::newRow("close button") << "btnClose";
        QTest::newRow("symbol list") << "popSymbol";
        QTest::newRow("icon prompt area") << "txtPrompt";
        QTest::newRow("hook text") << "txtHook";
        QTest::newRow("language list") << "popSprache";
        QTest::newRow("hook prompt area") << "txtPrompt1";
        QTest::newRow("description") << "txtBeschLeinwand";
        QTest::newRow("colour harmony") << "popFarbkonzept";
        QTest::newRow("canvas prompt area") << "txtPrompt2";
    }
    void escCloses()
    {
        QFETCH(QString, target);
        frmPrompt* w = openOnIcons();
        w->iconPage()->btnPrompt->click();
        w->iconPage()->chkEmoji->click();
        // findChild looks only among the children, so the window itself needs its own case.
        QWidget* receiver = target == w->objectName() ? w : w->findChild<QWidget*>(target);
        QVERIFY(receiver);
        // An ordinary key comes first and must leave the window open, which shows that it is
        // Escape that closes it and not just any key.
        QTest::keyClick(receiver, Qt::Key_B);
        QVERIFY(!gone(m_window));
        QTest::keyClick(receiver, Qt::Key_Escape);
        QVERIFY(gone(m_window));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));

        // The next opening starts from the design values.
        w = openOnIcons();
        QVERIFY(w->iconPage()->txtPrompt->toPlainText().isEmpty());
        QVERIFY(!w->iconPage()->chkEmoji->isChecked());
        QVERIFY(w->iconPage()->popSymbol->isEnabled());
        QVERIFY(!w->btnChatGPT->isEnabled());
    }

    void closeButtonCloses()
    {
        frmPrompt* w = openOnStart();
        w->btnClose->click();
        QVERIFY(gone(m_window));
    }

    // --- texts ---

    void englishTexts()
    {
        // The language is set before the window opens, so these texts come from its construction.
        // The later switch back to German checks the other way, an update while it is open.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        frmPrompt* w = openOnStart();
        QCOMPARE(w->windowTitle(), QStringLiteral("AI Prompt Generator"));
        QCOMPARE(w->lblHeaderTitel->text(), QStringLiteral("AI Prompt Generator"));
        QCOMPARE(w->btnClose->text(), QStringLiteral("Close"));
        QCOMPARE(w->btnGenerator->text(), QStringLiteral("Prompt-Generator"));
        QCOMPARE(w->btnChatGPT->text(), QStringLiteral("ChatGPT"));
        QCOMPARE(w->btnPGleinwand->text(), QStringLiteral("Canvases for creative minds"));
        QCOMPARE(w->iconPage()->chkEmoji->text(), QStringLiteral("Emoji instead of symbol:"));
        QCOMPARE(w->hookPage()->chkNoAbk->text(), QStringLiteral("No shortcuts"));
        QCOMPARE(w->canvasPage()->lblStilrichtung1->text(), QStringLiteral("Style Direction:"));
        // The choices stay German.
        QCOMPARE(w->hookPage()->popSprache->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(w->hookPage()->popZahlORWort->itemText(0), QStringLiteral("Zeichen"));
        QCOMPARE(w->canvasPage()->popFarbkonzept->currentText(), QStringLiteral("Tints (Hell)"));
        QCOMPARE(hoverTip(w->iconPage()->canHelpPrompt), QStringLiteral("Help for Prompt generator."));
        QCOMPARE(hoverTip(w->canvasPage()->canLeinwandKopieren),
                 QStringLiteral("The generated prompt is transferred to the clipboard."));

        showPage(w, frmPrompt::IconPage);
        w->iconPage()->btnPrompt->click();
        clickIcon(w->iconPage()->canPromptKopieren);
        QVERIFY(toastTexts(w->NotificationProvider1).contains(QStringLiteral("Clipboard")));
        QVERIFY(toastTexts(w->NotificationProvider1)
                    .contains(QStringLiteral("The generated prompt has been copied to the clipboard.")));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        saveScreenshot(*w, QStringLiteral("prompt_icons_EN"));

        // An open window follows a switch of language.
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(w->windowTitle(), QStringLiteral("KI Prompt-Generator"));
        QCOMPARE(w->iconPage()->chkEmoji->text(), QStringLiteral("Emoji statt Symbol:"));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "DE";
        QTest::newRow("English") << "EN";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QVERIFY(Language::apply(language));
        frmPrompt* w = openOnStart();
        // The start page, number 3, comes first, then the three prompt pages. Each has to be
        // selected before it is measured. windowMisfits returns an empty text when the captions
        // fit; otherwise the comparison prints what it found.
        for (const int page : {3, 0, 1, 2}) {
            w->PagePanel1->setSelectedPanelIndex(page);
            QCOMPARE(CaptionFit::windowMisfits(w), QString());
        }
        // The extra pictures are taken only on request through the environment variable. Pages 1
        // and 2 suffice here, because other tests already save the icon page and the start page.
        if (qEnvironmentVariableIsSet("VELTRANO_SHOTS")) {
            for (const int page : {1, 2}) {
                w->PagePanel1->setSelectedPanelIndex(page);
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w));
                saveScreenshot(*w, QStringLiteral("prompt_page%1_%2").arg(page).arg(language));
            }
        }
    }

    // --- the openers of the main window ---

    void openersOfTheMainWindow()
    {
        Window1* main = Window1::instance();
        // The main window's timer is stopped before the window is shown, and the test then waits
        // up to 30 seconds until no check is pending. That keeps the main window's own activity
        // out of the clicks below.
        main->Timer1->stop();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_VERIFY_WITH_TIMEOUT(!main->CheckPending(), 30000);

        // The logo tab's icon: the icon page.
        clickIcon(windowControl<Canvas>("canPromptGen"));
        // The cast gives null when no window is up or when another kind of window is the modal
        // one, so the check after it covers both. Each window has to be closed and gone before the
        // next opener is tried.
        m_window = qobject_cast<frmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(m_window);
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmPrompt::IconPage));
        QVERIFY(m_window->btnGenerator->isEnabled());
        m_window->close();
        QVERIFY(gone(m_window));

        // The text-line tab's icon: the hook-text page with the line, trimmed, in focus.
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("  Zwei Worte  "));
        clickIcon(windowControl<Canvas>("canPromptGen1"));
        m_window = qobject_cast<frmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(m_window);
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmPrompt::HookPage));
        QCOMPARE(m_window->hookPage()->txtHook->text(), QStringLiteral("Zwei Worte"));
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QCOMPARE(QApplication::focusWidget(), m_window->hookPage()->txtHook);
        m_window->close();
        QVERIFY(gone(m_window));

        // A line of blanks trims to nothing, so the hook page opens with an empty field rather
        // than with the blanks.
        windowControl<QLineEdit>("txtText")->setText(QStringLiteral("   "));
        clickIcon(windowControl<Canvas>("canPromptGen1"));
        m_window = qobject_cast<frmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(m_window);
        QVERIFY(m_window->hookPage()->txtHook->text().isEmpty());
        m_window->close();
        QVERIFY(gone(m_window));

        // The toolbar's entry: the start page with the back button greyed out.
        QAction* entry = nullptr;
        QAction* tools = main->Toolbar_QR1->item(QStringLiteral("tbWerkzeuge"));
        QVERIFY(tools);
        // The entry is found by its caption, with the "&" that marks the shortcut letter removed
        // first. It stays null when nothing matches, which the check after the loop reports.
        for (QAction* action : tools->menu()->findChildren<QAction*>()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == QLatin1String("Prompt-Generator"))
                entry = action;
        }
        QVERIFY(entry);
        // Triggering the action does the same as choosing it in the menu, without having to open
        // the menu, which would wait for input.
        entry->trigger();
        m_window = qobject_cast<frmPrompt*>(QApplication::activeModalWidget());
        QVERIFY(m_window);
        QCOMPARE(m_window->PagePanel1->SelectedPanelIndex(), int(frmPrompt::StartPage));
        QVERIFY(!m_window->btnGenerator->isEnabled());
        QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
    }
};

// The macro from TestMain.h supplies the program's entry point. The class with Q_OBJECT is defined
// in this source file and not in a header, so the generated moc code has to be included here,
// after the class.
VELTRANO_TEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
