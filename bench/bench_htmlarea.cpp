// What the HTML colouring costs in texts from 20,000 characters up to 1.2 MB (an HTML page of
// short lines: paragraphs, links whose tags run over two lines, quoted values and entities):
// the text set into the area and coloured; the whole text coloured again (a change of
// scheme); keys typed by the user in the middle of the text, each measured from the key
// press until the event loop is idle again (per-key mean and longest); and the analysis of
// the text alone. A key press should stay below one frame (16 ms). Run:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_htmlarea
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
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
        text += QStringLiteral(
                    "<p class=\"absatz\" id='p%1'>\nZeile %1 mit\n<a href=\"https://example.org/?a=%1&amp;b=2\"\n"
                    "title=\u201CLink\u201D>Verweis</a>,\nGr&uuml;&szlig;e &amp; mehr&nbsp;\n</p>\n")
                    .arg(i);
    text.truncate(characters);
    return text;
}

struct KeyTimes
{
    double mean = 0;
    double longest = 0;
};

// Keys typed at the caret, each timed until every event it caused has been handled.
KeyTimes typeKeys(HTMLColoredTextArea& area, const QString& keys)
{
    KeyTimes times;
    QElapsedTimer timer;
    for (const QChar key : keys) {
        timer.start();
        QTest::keyClick(&area, key.toLatin1());
        QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        times.mean += ms;
        times.longest = std::max(times.longest, ms);
    }
    times.mean /= double(keys.size());
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    // Letters, and the characters that open and close tags and values.
    const QString keys = QStringLiteral("<b title=\"x\">Hallo &amp; Welt</b> <i>ok</i> abc");

    for (const int size : {20000, 200000, 600000, 1200000}) {
        const QString text = htmlDocument(size);
        const int rounds = size > 200000 ? 3 : 9;
        HTMLColoredTextArea area;
        area.resize(600, 400);
        area.show();
        QCoreApplication::processEvents();

        const double set = medianMs(rounds, [&] {
            area.clear();
            area.setPlainText(text);
            QCoreApplication::processEvents();
        });
        const double again = medianMs(rounds, [&] { area.highlighter()->rehighlight(); });

        QTextCursor middle(area.document());
        middle.setPosition(size / 2);
        area.setTextCursor(middle);
        area.setFocus();
        QCoreApplication::processEvents();
        const KeyTimes typed = typeKeys(area, keys);
        const double analysis = medianMs(rounds, [&] { HTMLColorizer::analyse(text); });

        std::printf("%d characters, %d lines: set and coloured %.1f ms, coloured again %.1f ms, "
                    "per key mean %.2f ms, longest %.2f ms (%lld keys), analysis alone %.2f ms\n",
                    size, area.document()->blockCount(), set, again, typed.mean, typed.longest,
                    static_cast<long long>(keys.size()), analysis);
        std::fflush(stdout);
    }
    return 0;
}
