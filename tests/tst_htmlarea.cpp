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
    static const char letters[] = ".gkase";
    QString out;
    for (const char role : HTMLColorizer::analyse(text))
        out += QLatin1Char(letters[int(role)]);
    return out;
}

QString letterOf(const QColor& color)
{
    const ColorScheme scheme = HTMLColorizer::defaultScheme();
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
        for (int i = 0; i < block.length() - 1; ++i)
            out += letterOf(area.highlighter()->colorAt(block.position() + i));
    }
    return out;
}

ColorScheme schemeWithout(const QString& key)
{
    ColorScheme scheme = HTMLColorizer::defaultScheme();
    scheme.remove(key);
    return scheme;
}

} // namespace

class TestHtmlArea : public QObject
{
    Q_OBJECT

private slots:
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
        lower.insert(QStringLiteral("keywords"), lower.take(QStringLiteral("Keywords")));
        QTest::newRow("a name in other letter case") << lower;
    }
    void schemeLackingANameIsRefused()
    {
        QFETCH(ColorScheme, scheme);
        HTMLColorizer colorizer;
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

        const QList<QColor> five = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
        colorizer.setColors(five);
        QCOMPARE(colorizer.color(HTMLColorizer::Tag), QColor(Qt::red));         // general
        QCOMPARE(colorizer.color(HTMLColorizer::String), QColor(Qt::green));    // strings
        QCOMPARE(colorizer.color(HTMLColorizer::Keyword), QColor(Qt::blue));    // Keywords
        QCOMPARE(colorizer.color(HTMLColorizer::Entity), QColor(Qt::cyan));     // Entities
        QCOMPARE(colorizer.color(HTMLColorizer::Attribute), QColor(Qt::magenta)); // Attributes
        QCOMPARE(colorizer.defaultColors(), HTMLColorizer::defaultScheme());
        colorizer.resetColors();
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());

        colorizer.setColors(QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::cyan});
        QCOMPARE(colorizer.colors(), HTMLColorizer::defaultScheme());
    }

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

    void vocabulary()
    {
        QCOMPARE(HTMLColorizer::vocabulary().size(), 276);
        for (const char* name : {"!DOCTYPE", "h1", "xml:space", "http-equiv", "accept-charset", "title", "href",
                                 "wbr", "xmlns", "TITLE"})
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
        row("line break with slash", QStringLiteral("<br/>"), "ggggg");
        row("upper-case name", QStringLiteral("</DIV>"), "ggkkkg");
        row("doctype", QStringLiteral("<!DOCTYPE html>"), "gkkkkkkkkgggggg");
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
        row("greater-than in a value", QStringLiteral("<a title=\"x>y\">"), "gkgaaaaagggg...");
        row("tag over lines", QStringLiteral("<a\nhref='x'\n>"), "gggaaaaggsggg");
        row("comment", QStringLiteral("<!-- a href=x -->"), "gggggggaaaagggggg");
        row("entities", QStringLiteral("a&amp;b&nbsp;&#160;&amp"), ".eeeee.eeeeeeeeeeee....");
        row("upper-case entity", QStringLiteral("&AMP;"), ".....");
        row("entity in a value", QStringLiteral("<a title=\"&amp;\">"), "gkgaaaaaggeeeeegg");
        row("umlauts before a tag", QStringLiteral("äö“<b>"), "...gkg");
        row("gaps of five and one", QStringLiteral("<i>abcde<b>x<u>"), "gkg.....gkg.gkg");
        row("empty brackets", QStringLiteral("a<>b"), "....");
        row("blank only", QStringLiteral("< >"), "ggg");
        row("less-than with no end", QStringLiteral("a < b <c"), "........");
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
        QCOMPARE(shownRoles(area), QStringLiteral("gg|aaaaggsg|geeeee.."));
        QCOMPARE(area.toPlainText(), QStringLiteral("<a\nhref='x'\n>&amp; b"));
    }

    // A ">" typed at the end makes the "<" lines above the start of a tag, and deleting it
    // turns them back: every line shows what the whole text says, never a leftover colour.
    void aLaterEditRecoloursEarlierLines()
    {
        HTMLColoredTextArea area;
        area.setPlainText(QStringLiteral("<p\nclass='x'\n"));
        QTRY_COMPARE(shownRoles(area), QStringLiteral("..|.........|"));
        QTextCursor end(area.document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(">"));
        QTRY_COMPARE(shownRoles(area), QStringLiteral("gg|aaaaaggsg|g"));
        end.deletePreviousChar();
        QTRY_COMPARE(shownRoles(area), QStringLiteral("..|.........|"));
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
            QCOMPARE(area->textCursor().position(), i + 1);
            QVERIFY(!area->textCursor().hasSelection());
        }
        QCoreApplication::processEvents();
        QVERIFY(area->hasFocus());
        QCOMPARE(area->toPlainText(), typed);
        QCOMPARE(shownRoles(*area), rolesOf(typed));
        saveScreenshot(window, QStringLiteral("htmlarea_typed"));
        const int steps = area->document()->availableUndoSteps();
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
        selection.setPosition(text.size() - 10);
        selection.setPosition(text.size() - 3, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        const int scroll = area->verticalScrollBar()->value();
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
        QVERIFY_THROWS_EXCEPTION(ColorSchemeError, area->changeColorSchemeTo(schemeWithout(QStringLiteral("strings"))));
        QCOMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(Qt::darkGreen));
        area->resetColors();
        QCOMPARE(area->highlighter()->colorAt(text.size() - 8), QColor(186, 10, 147));

        QCOMPARE(area->textCursor().anchor(), int(text.size()) - 10);
        QCOMPARE(area->textCursor().position(), int(text.size()) - 3);
        QCOMPARE(area->verticalScrollBar()->value(), scroll);
        QVERIFY(area->hasFocus());
    }
};

VELTRANO_TEST_MAIN(TestHtmlArea)
#include "tst_htmlarea.moc"
