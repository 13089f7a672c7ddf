// The HTML colouring: the scheme and its checks, which character of a snippet gets which
// colour, and the text area that colours as the user types without disturbing the caret,
// the selection, the focus or the scroll position.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "support/Shots.h"
#include "support/TestMain.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"
#include "widgets/htmlarea/HtmlHighlighter.h"
#include "widgets/htmlarea/SyntaxColorizer.h"

namespace {

// One letter per character: . plain, g tag, k element name, a attribute name, s quoted
// value, e entity.
QString rolesOf(const QString& text)
{
    // The string is indexed by the number of the role, so its order must follow that numbering: 0
    // plain, 1 tag, 2 element name, 3 attribute name, 4 quoted value, 5 entity. A role added or
    // moved in HTMLColorizer needs the same change here, or the letters shift.
    static const char letters[] = ".gkase";
    QString out;
    for (const char role : HTMLColorizer::analyse(text))
        out += QLatin1Char(letters[int(role)]);
    return out;
}

// Works back from a colour to the letter of its role by comparing with the default scheme. It is
// therefore only meaningful while the area shows the default colours, and only because those five
// differ from one another.
QString letterOf(const QColor& color)
{
    const ColorScheme scheme = HTMLColorizer::defaultScheme();
    // An uncoloured character yields an invalid QColor. It is sorted out before the comparisons
    // because value() also returns an invalid QColor for a name the scheme lacks, and the two
    // would be equal.
    if (!color.isValid())
        return QStringLiteral(".");
    if (color == scheme.value(QStringLiteral("general")))
        return QStringLiteral("g");
    if (color == scheme.value(QStringLiteral("Keywords")))
        return QStringLiteral("k");
    if (color == scheme.value(QStringLiteral("Attributes")))
        return QStringLiteral("a");
    if (color == scheme.value(QStringLiteral("strings")))
        return QStringLiteral("s");
    if (color == scheme.value(QStringLiteral("Entities")))
        return QStringLiteral("e");
    // No expected string holds a question mark, so a colour from outside the scheme fails the
    // comparison rather than passing for plain text.
    return QStringLiteral("?");
}

// The colours the area shows, one letter per character; line breaks read as "|".
QString shownRoles(const HTMLColoredTextArea& area)
{
    QString out;
    const QTextDocument* document = area.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            out += QLatin1Char('|');
        // A block's length() counts its line separator, hence the one less: a line of two letters
        // has length 3. colorAt() is asked with a position in the whole document, so the block's
        // own position is added.
        for (int i = 0; i < block.length() - 1; ++i)
            out += letterOf(area.highlighter()->colorAt(block.position() + i));
    }
    return out;
}

// The colours the whole text gives, as shownRoles() shows them.
QString expectedShown(const QString& text)
{
    QString roles = rolesOf(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The analysis gives a line break inside a tag the tag's colour, while shownRoles() puts
        // "|" there. Overwriting it lets both strings be compared index by index: an opening tag
        // broken after its name starts ggg in the analysis and gg| in the area.
        if (text[i] == QLatin1Char('\n'))
            roles[i] = QLatin1Char('|');
    }
    return roles;
}

ColorScheme schemeWithout(const QString& key)
{
    ColorScheme scheme = HTMLColorizer::defaultScheme();
    scheme.remove(key);
    return scheme;
}

} // namespace

// A slot whose name ends in _data fills a table, and QTest runs the slot of the same name once per
// row. The slots share no members; one that needs a colouriser or an area makes its own, so each
// can run alone.
class TestHtmlArea : public QObject
{
    Q_OBJECT

private slots:
    // Two names are in lower case and three have a capital, and the letter case counts. letterOf()
    // looks up the same names, and recolouringKeepsSelectionAndScroll() spells out the attribute
    // colour as a literal, so a changed default must be carried through to there.
    void defaultSchemeHasTheFiveColours()
    {
        const HTMLColorizer colorizer;
        const ColorScheme& colors = colorizer.colors();
        QCOMPARE(colors.size(), 5);
        QCOMPARE(colors.value(QStringLiteral("general")), QColor(30, 0, 239));
        QCOMPARE(colors.value(QStringLiteral("strings")), QColor(7, 128, 34));
        QCOMPARE(colors.value(QStringLiteral("Keywords")), QColor(186, 50, 10));
        QCOMPARE(colors.value(QStringLiteral("Entities")), QColor(255, 0, 0));
        QCOMPARE(colors.value(QStringLiteral("Attributes")), QColor(186, 10, 147));
        QCOMPARE(colorizer.defaultColors(), colors);
    }

    void schemeLackingANameIsRefused_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        for (const QString& key : HTMLColorizer::schemeKeys())
            QTest::newRow(qPrintable(QStringLiteral("no ") + key)) << schemeWithout(key);
        QTest::newRow("empty") << ColorScheme();
        ColorScheme lower = HTMLColorizer::defaultScheme();
        // take() removes the capitalised name and hands its colour to the lower-case one, so this
        // scheme still has five entries. It has to be refused for the missing name, not for a
        // wrong count.
        lower.insert(QStringLiteral("keywords"), lower.take(QStringLiteral("Keywords")));
        QTest::newRow("a name in other letter case") << lower;
    }
    void schemeLackingANameIsRefused()
    {
        QFETCH(ColorScheme, scheme);
        HTMLColorizer colorizer;
        // This has to be a copy, because it is compared after the refused call. It shows that the
        // setter changes nothing before it throws, not even the colours whose names were present.
        const ColorScheme before = colorizer.colors();
        try {
            colorizer.setColors(scheme);
            QFAIL("the scheme was taken");
        } catch (const ColorSchemeError& error) {
            QCOMPARE(ColorSchemeError::number, 101);
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("The provided Dictionary lacks one or more expected Keys for a proper "
                                    "HTMLColorizer Color Scheme"));
        }
        QCOMPARE(colorizer.colors(), before);
    }

    // Schemes are values: a taken scheme is the colouriser's own, a reset always brings back
    // the colours it was made with, and so does a reset after the positional setter.
    void schemesAreValues()
    {
        HTMLColorizer colorizer;
        ColorScheme mine = HTMLColorizer::defaultScheme();
        mine[QStringLiteral("general")] = Qt::black;
        mine[QStringLiteral("comments")] = Qt::gray; // more names are fine
        colorizer.setColors(mine);
        QCOMPARE(colorizer.colors(), mine);
        QCOMPARE(colorizer.defaultColors(), HTMLColorizer::defaultScheme());
        mine[QStringLiteral("general")] = Qt::white;
        QCOMPARE(colorizer.color(HTMLColorizer::Tag), QColor(Qt::black));

        colorizer.resetColors();
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());
        colorizer.resetColors();
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());

        // The positional order is general, strings, Keywords, Entities, Attributes. The role
        // numbers run differently, with quoted values and entities last, so a position in this
        // list cannot be used as a role.
        const QList<QColor> five = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
        colorizer.setColors(five);
        QCOMPARE(colorizer.color(HTMLColorizer::Tag), QColor(Qt::red));           // general
        QCOMPARE(colorizer.color(HTMLColorizer::String), QColor(Qt::green));      // strings
        QCOMPARE(colorizer.color(HTMLColorizer::Keyword), QColor(Qt::blue));      // Keywords
        QCOMPARE(colorizer.color(HTMLColorizer::Entity), QColor(Qt::cyan));       // Entities
        QCOMPARE(colorizer.color(HTMLColorizer::Attribute), QColor(Qt::magenta)); // Attributes
        QCOMPARE(colorizer.defaultColors(), HTMLColorizer::defaultScheme());
        colorizer.resetColors();
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());

        // Four colours are too few. A scheme lacking a name throws, but the short list is dropped
        // without an error. The reset just before makes the default scheme the proof that none of
        // the four was taken.
        colorizer.setColors(QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::cyan});
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());
    }

    // Unlike HTMLColorizer, the base class does not throw for a scheme it will not take: a single
    // entry is dropped and the colours stay empty. It starts without colours, yet a reset after
    // taking five keeps them instead of going back to none.
    void baseSetterTakesOnlyFiveOrMore()
    {
        SyntaxColorizer base;
        base.setColors(ColorScheme{{QStringLiteral("a"), Qt::red}});
        QVERIFY(base.colors().isEmpty());
        const ColorScheme five = HTMLColorizer::defaultScheme();
        base.setColors(five);
        QCOMPARE(base.colors(), five);
        base.resetColors();
        QCOMPARE(base.colors(), five);
    }

    // The rows look at shape alone: a "<", a later ">", and at least one character between them.
    // So a comparison followed by an arrow counts as HTML, while the two signs in the wrong order,
    // or with nothing between them, do not.
    void isHTML_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::newRow("bold tag") << QStringLiteral("<b>") << true;
        QTest::newRow("bold tag in text") << QStringLiteral("so <b>fett</b> hier") << true;
        QTest::newRow("comparison and arrow") << QStringLiteral("if a < b then c -> d") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("less-than only") << QStringLiteral("a < b") << false;
        QTest::newRow("greater-than before") << QStringLiteral("a > b < c") << false;
        QTest::newRow("empty brackets") << QStringLiteral("<>") << false;
        QTest::newRow("empty brackets, then a tag") << QStringLiteral("<> <i>") << true;
    }
    void isHTML()
    {
        QFETCH(QString, text);
        QFETCH(bool, html);
        QCOMPARE(HTMLColorizer::isHTML(text), html);
    }

    // The count pins the whole list, so adding or dropping a name means changing 276 too. Names
    // are matched whole and without regard to letter case: TITLE is known, titles is not.
    void vocabulary()
    {
        QCOMPARE(HTMLColorizer::vocabulary().size(), 276);
        for (const char* name :
             {"!DOCTYPE", "h1", "xml:space", "http-equiv", "accept-charset", "title", "href", "wbr", "xmlns", "TITLE"})
            QVERIFY2(HTMLColorizer::knownName(QString::fromLatin1(name)), name);
        for (const char* name : {"", "data-x", "blink", "titles", "h7", "br/"})
            QVERIFY2(!HTMLColorizer::knownName(QString::fromLatin1(name)), name);
    }

    // Which colour each character takes: g tag, k element name, a attribute name, s quoted
    // value, e entity, . the area's own colour.
    void coloursPerCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("roles");
        const auto row = [](const char* name, const QString& text, const char* roles) {
            QTest::newRow(name) << text << QString::fromLatin1(roles);
        };
        row("paragraph", QStringLiteral("<p>Hello</p>"), "gkg.....ggkg");
        row("one character between tags", QStringLiteral("<b>x</b>"), "gkg.ggkg");
        row("line break", QStringLiteral("<br>"), "gkkg");
        row("line break with blank", QStringLiteral("<br >"), "gkkgg");
        // The slash sticks to the name, and "br/" is not in the vocabulary, so the letters keep
        // the tag's colour. With a blank or ">" straight after it, as in the rows above, the name
        // is found.
        row("line break with slash", QStringLiteral("<br/>"), "ggggg");
        row("upper-case name", QStringLiteral("</DIV>"), "ggkkkg");
        row("doctype", QStringLiteral("<!DOCTYPE html>"), "gkkkkkkkkgggggg");
        // A line break or tab after the name does not end it the way a blank does: the p stays in
        // the tag's colour here, yet the attribute that follows is still found.
        row("name then line break", QStringLiteral("<p\nclass=x>"), "gggaaaaaggg");
        row("name then tab", QStringLiteral("<p\tid=x>"), "gggaaggg");
        row("value holds a=b", QStringLiteral("<a title=\"a=b\">"), "gkgaaaaaggsssgg");
        row("unknown attribute", QStringLiteral("<div data-x=\"1\">"), "gkkkgggggggggsgg");
        row("http-equiv and xml:space", QStringLiteral("<meta http-equiv=1 xml:space=2>"),
            "gkkkkgaaaaaaaaaagggaaaaaaaaaggg");
        row("blank before =", QStringLiteral("<a href \n= 'x'>"), "gkgaaaagggggsgg");
        row("empty value", QStringLiteral("<p title=\"\">"), "gkgaaaaagggg");
        row("single quotes", QStringLiteral("<p id='ab'>"), "gkgaaggssgg");
        row("curly quotes", QStringLiteral("<p id=\u201Cab\u201D>"), "gkgaaggssgg");
        row("curly value to the last closing quote", QStringLiteral("<p id=\u201Ca\u201Db\u201D>"), "gkgaaggsssgg");
        // The first ">" ends the tag, even between quotes. The value then has no closing quote
        // inside the tag, so the x takes the tag's colour instead of the value's, and the last
        // three characters are plain.
        row("greater-than in a value", QStringLiteral("<a title=\"x>y\">"), "gkgaaaaagggg...");
        row("tag over lines", QStringLiteral("<a\nhref='x'\n>"), "gggaaaaggsggg");
        // Comments get no treatment of their own: they are coloured as tags, and a known attribute
        // name before "=" is picked out inside them too.
        row("comment", QStringLiteral("<!-- a href=x -->"), "gggggggaaaagggggg");
        row("entities", QStringLiteral("a&amp;b&nbsp;&#160;&amp"), ".eeeee.eeeeeeeeeeee....");
        // Entities, unlike element names, are matched with their letter case.
        row("upper-case entity", QStringLiteral("&AMP;"), ".....");
        row("entity in a value", QStringLiteral("<a title=\"&amp;\">"), "gkgaaaaaggeeeeegg");
        row("umlauts before a tag", QStringLiteral("äö“<b>"), "...gkg");
        row("gaps of five and one", QStringLiteral("<i>abcde<b>x<u>"), "gkg.....gkg.gkg");
        row("empty brackets", QStringLiteral("a<>b"), "....");
        row("blank only", QStringLiteral("< >"), "ggg");
        row("less-than with no end", QStringLiteral("a < b <c"), "........");
        // The tag starts at the first "<", so the b does not directly follow the sign that opens
        // the tag and gets no element colour.
        row("less-than inside a tag", QStringLiteral("<<b>"), "gggg");
        row("no markup", QStringLiteral("Mein erster QR-Code!"), "....................");
        row("empty", QString(), "");
    }
    void coloursPerCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, roles);
        QCOMPARE(rolesOf(text), roles);
    }

    // The area shows the same colours, line by line, and the scheme's colours.
    void areaShowsTheColours()
    {
        HTMLColoredTextArea area;
        area.setPlainText(QStringLiteral("<a\nhref='x'\n>&amp; b"));
        // No event loop runs between setting the text and this comparison, so the colours of a
        // newly set text have to be there at once.
        QCOMPARE(shownRoles(area), QStringLiteral("gg|aaaaggsg|geeeee.."));
        QCOMPARE(area.toPlainText(), QStringLiteral("<a\nhref='x'\n>&amp; b"));
    }

    // A ">" typed at the end makes the "<" lines above the start of a tag, and deleting it
    // turns them back: every line shows what the whole text says, never a leftover colour.
    void aLaterEditRecoloursEarlierLines()
    {
        HTMLColoredTextArea area;
        area.setPlainText(QStringLiteral("<p\nclass='x'\n"));
        // Without a ">" nothing is a tag yet, so both lines are plain; the last "|" stands before
        // the empty third line. QTRY_COMPARE repeats the comparison while events are processed, so
        // colours that arrive shortly after an edit also count.
        QTRY_COMPARE(shownRoles(area), QStringLiteral("..|.........|"));
        QTextCursor end(area.document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(">"));
        QTRY_COMPARE(shownRoles(area), QStringLiteral("gg|aaaaaggsg|g"));
        end.deletePreviousChar();
        QTRY_COMPARE(shownRoles(area), QStringLiteral("..|.........|"));
    }

    // An edit can change the colours of lines before it (a ">" that closes a "<" above) and
    // after it (a quote that opens a value); every line ends up with the colours the whole
    // text gives, and undoing the edit brings the old colours back.
    void editsRecolourWhatTheyReach_data()
    {
        QTest::addColumn<QString>("text");
        // Positions count from 0, with a line break as one character. In the first row the two
        // lines before Text take 3 and 10 characters with their breaks, so 13 is just before the
        // T. The removed characters start at the position.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        const auto row = [](const char* name, const QString& text, int position, int removed, const QString& inserted) {
            QTest::newRow(name) << text << position << removed << inserted;
        };
        row("a \">\" closes a tag begun lines above", QStringLiteral("<p\nclass='x'\nText"), 13, 0,
            QStringLiteral(">"));
        row("deleting the \">\" opens it again", QStringLiteral("<p\nclass='x'\n>Text"), 13, 1, QString());
        row("deleting the \"<\" of a tag", QStringLiteral("a <b title='x'>c</b>"), 2, 1, QString());
        row("a \"<\" typed before text", QStringLiteral("abc def> ghi"), 0, 0, QStringLiteral("<"));
        row("a \"<\" with no \">\" after it", QStringLiteral("<a>x</a> a < b\nmehr"), 13, 0, QStringLiteral(" c"));
        row("a \">\" after the \"<\" the scan stopped at", QStringLiteral("<i>x</i> a < b\n<b title='t'\n"), 28, 0,
            QStringLiteral(">"));
        row("an entity finished after a \"<\" with no \">\"", QStringLiteral("a < b\nc &am\n"), 11, 0,
            QStringLiteral("p;"));
        row("removing the \"<\" the scan stopped at", QStringLiteral("<i>x</i> a < b <c"), 11, 1, QString());
        row("\"<>\" made", QStringLiteral("a <b> c"), 3, 1, QStringLiteral(">"));
        row("\"<>\" broken up", QStringLiteral("x <> y >"), 3, 1, QStringLiteral("b"));
        row("entity joined", QStringLiteral("&am p;"), 3, 1, QString());
        row("entity split", QStringLiteral("<b>&amp;</b>"), 5, 0, QStringLiteral(" "));
        row("a blank ends the name on the next line", QStringLiteral("<p\nclass=x>"), 2, 0, QStringLiteral(" "));
        // With the new quote the value runs from the x across the line break to the quote after
        // href=, so href stops being an attribute name.
        row("a quote opens a value over lines", QStringLiteral("<a\ntitle=x\nhref='y'>"), 9, 0, QStringLiteral("'"));
        row("a curly quote moves a value's end", QStringLiteral("<p id=\u201Ca\u201Db>"), 9, 0,
            QStringLiteral("\u201D"));
        row("the first character", QStringLiteral("<b>x</b>"), 0, 1, QString());
        row("everything replaced", QStringLiteral("<b>x</b>"), 0, 8, QStringLiteral("&lt;<p>&gt;"));
        row("lines with tags pasted", QStringLiteral("ab\ncd"), 3, 0, QStringLiteral("<i\nclass='k'>x</i>\n"));
        row("a line break inside a tag", QStringLiteral("<a href='x'>y</a>"), 2, 0, QStringLiteral("\n"));
        row("a line joined into a tag", QStringLiteral("<a\nhref='x'>y</a>"), 2, 1, QString());
        row("the last character", QStringLiteral("x <b"), 3, 1, QStringLiteral("b>"));
    }
    void editsRecolourWhatTheyReach()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        HTMLColoredTextArea area;
        area.setPlainText(text);
        QTRY_COMPARE(shownRoles(area), expectedShown(text));
        QTextCursor cursor(area.document());
        cursor.setPosition(position);
        cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
        // insertText() replaces the selected characters in a single undo step, also when the
        // inserted text is empty. That is why one undo() below is enough to bring the old text
        // back.
        cursor.insertText(inserted);
        const QString edited = text.left(position) + inserted + text.mid(position + removed);
        QCOMPARE(area.toPlainText(), edited);
        QTRY_COMPARE(shownRoles(area), expectedShown(edited));
        area.document()->undo();
        QCOMPARE(area.toPlainText(), text);
        QTRY_COMPARE(shownRoles(area), expectedShown(text));
    }

    // A key press in a long text looks again only at the tags around it, not at the text.
    void aKeyPressInALongTextLooksOnlyAround_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        // This line has 41 characters and the plain one below has 24, so the repeated texts have
        // 4100 and 2400. From the middle to the end is still 2050 or 1200, far above the limit of
        // 200 in the test.
        const QString html = QStringLiteral("<p class='c'\nid=\"p\">Zeile &amp; mehr</p>\n");
        QTest::newRow("letter") << html << "x";
        QTest::newRow("less-than") << html << "<";
        QTest::newRow("greater-than") << html << ">";
        QTest::newRow("quote") << html << "'";
        QTest::newRow("ampersand") << html << "&";
        QTest::newRow("line break") << html << "\n";
        // A "<" near the top that no ">" follows leaves the rest plain.
        const QString plain = QStringLiteral("Zeile &amp; mehr, a < b\n");
        QTest::newRow("letter after a lone less-than") << plain << "x";
        QTest::newRow("ampersand after a lone less-than") << plain << "&";
    }
    void aKeyPressInALongTextLooksOnlyAround()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QWidget window;
        auto* area = new HTMLColoredTextArea(&window);
        area->resize(300, 120);
        // Long enough that looking again at the whole text, or from the key to its end,
        // reaches several times further than looking around the key.
        const QString text = line.repeated(100);
        area->setPlainText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        area->setFocus();
        QTextCursor middle(area->document());
        // The search starts in the middle of the text, and the 2 puts the caret inside the word,
        // so the key lands in text between tags with plenty of text on both sides.
        middle.setPosition(int(text.indexOf(QStringLiteral("Zeile"), text.size() / 2)) + 2);
        area->setTextCursor(middle);

        if (key == QLatin1String("\n"))
            QTest::keyClick(area, Qt::Key_Return);
        else
            QTest::keyClicks(area, key);
        QVERIFY2(area->highlighter()->analysis().lastReach() < 200,
                 qPrintable(QString::number(area->highlighter()->analysis().lastReach())));
        QTRY_COMPARE(shownRoles(*area), expectedShown(area->toPlainText()));
    }

    // Typing keeps the caret where the typing goes, the focus in the area and the text as
    // typed; colouring adds no undo steps.
    void typingKeepsCaretAndFocus()
    {
        QWidget window;
        auto* area = new HTMLColoredTextArea(&window);
        area->resize(300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        area->setFocus();
        const QString typed = QStringLiteral("<p class=\"x\">Hi &amp; bye</p>");
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClicks(area, typed.mid(i, 1));
            // The typed text has no line break and each key adds one character, so the caret has
            // to stand at i + 1. Colouring that replaced text or reset the cursor would move it.
            QCOMPARE(area->textCursor().position(), i + 1);
            QVERIFY(!area->textCursor().hasSelection());
        }
        QCoreApplication::processEvents();
        QVERIFY(area->hasFocus());
        QCOMPARE(area->toPlainText(), typed);
        QCOMPARE(shownRoles(*area), rolesOf(typed));
        saveScreenshot(window, QStringLiteral("htmlarea_typed"));
        const int steps = area->document()->availableUndoSteps();
        // Colours the whole document again. Were colours applied as edits, they would add undo
        // steps, and the user would have to undo colouring before getting back to the text.
        area->highlighter()->rehighlight();
        QCOMPARE(area->document()->availableUndoSteps(), steps);
    }

    // Colouring runs while the user has a selection and has scrolled: an edit elsewhere that
    // recolours the selected lines, and a change of scheme, leave the selection, the focus
    // and the scroll position as they were.
    void recolouringKeepsSelectionAndScroll()
    {
        QWidget window;
        auto* area = new HTMLColoredTextArea(&window);
        area->resize(300, 120);
        QString text;
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("line %1 <b class='c'>x</b>\n").arg(i);
        text += QStringLiteral("<p\ntitle='t'\n");
        area->setPlainText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        area->setFocus();

        QTextCursor selection(area->document());
        // The text ends with title='t' and a line break, 10 characters. The selection from 10 to 3
        // before the end therefore covers title=' and the position 8 before the end, read further
        // down, is the second t of title.
        selection.setPosition(text.size() - 10);
        selection.setPosition(text.size() - 3, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
        // Set after the caret, since placing a caret can scroll the view. Halfway down, a jump in
        // either direction would show.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        const int scroll = area->verticalScrollBar()->value();
        // Guards the test itself: with the bar at 0, the comparison at the end would hold even if
        // the view had jumped to the top.
        QVERIFY(scroll > 0);

        // Another cursor types the ">" that makes the selected lines part of a tag.
        QTextCursor other(area->document());
        other.movePosition(QTextCursor::End);
        other.insertText(QStringLiteral(">"));
        QTRY_COMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(186, 10, 147));

        ColorScheme dark = HTMLColorizer::defaultScheme();
        dark[QStringLiteral("Attributes")] = Qt::darkGreen;
        area->changeColorSchemeTo(dark);
        QCOMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(Qt::darkGreen));
        // The refused scheme carries the default attribute colour, so the dark green still shown
        // afterwards proves that nothing of it was applied.
        QVERIFY_THROWS_EXCEPTION(ColorSchemeError, area->changeColorSchemeTo(schemeWithout(QStringLiteral("strings"))));
        QCOMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(Qt::darkGreen));
        area->resetColors();
        QCOMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(186, 10, 147));

        // Anchor and position are checked separately, which also catches a selection that kept its
        // range but changed its direction.
        QCOMPARE(area->textCursor().anchor(), int(text.size()) - 10);
        QCOMPARE(area->textCursor().position(), int(text.size()) - 3);
        QCOMPARE(area->verticalScrollBar()->value(), scroll);
        QVERIFY(area->hasFocus());
    }
};

VELTRANO_TEST_MAIN(TestHtmlArea)
#include "tst_htmlarea.moc"
