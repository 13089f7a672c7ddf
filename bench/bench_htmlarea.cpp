// What the HTML colouring costs in a document of 20,000 characters (an HTML page of
// paragraphs, links with attributes, quoted values and entities): the text set into the
// area and coloured; the whole text coloured again (a change of scheme); one character
// typed in the middle, with the lines that change recoloured; and the analysis of the
// text alone. Typing should stay far below one frame (16 ms). Run:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_htmlarea
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "BenchSetup.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"
#include "widgets/htmlarea/HtmlHighlighter.h"
#include "widgets/htmlarea/SyntaxColorizer.h"

namespace {

QString htmlDocument(int characters)
{
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<body>\n");
    for (int i = 0; text.size() < characters; ++i)
        text += QStringLiteral("<p class=\"absatz\" id='p%1'>Zeile %1 mit <a href=\"https://example.org/?a=%1&amp;b=2\" "
                               "title=\u201CLink\u201D>Verweis</a>, Gr&uuml;&szlig;e &amp; mehr&nbsp;</p>\n")
                    .arg(i);
    text.truncate(characters);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    constexpr int Rounds = 15;

    for (const int size : {20000, 200000}) {
        const QString text = htmlDocument(size);
        HTMLColoredTextArea area;
        area.resize(600, 400);

        const double set = medianMs(Rounds, [&] {
            area.clear();
            area.setPlainText(text);
            QCoreApplication::processEvents();
        });
        const double again = medianMs(Rounds, [&] { area.highlighter()->rehighlight(); });

        int at = size / 2;
        const double typed = medianMs(Rounds, [&] {
            QTextCursor cursor(area.document());
            cursor.setPosition(at++);
            cursor.insertText(QStringLiteral(">"));
            QCoreApplication::processEvents();
        });
        const double analysis = medianMs(Rounds, [&] { HTMLColorizer::analyse(text); });

        std::printf("%d characters, %d lines: set and coloured %.2f ms, coloured again %.2f ms, "
                    "one character typed %.2f ms, analysis alone %.2f ms\n",
                    size, area.document()->blockCount(), set, again, typed, analysis);
    }
    return 0;
}
