// Markup in the coloured HTML text areas: whatever the user types, pastes or opens, and any
// edit of it. The roles kept up to date edit by edit must be those of the whole new text.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "FuzzSupport.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"
#include "widgets/htmlarea/HtmlAnalysis.h"
#include "widgets/htmlarea/HtmlHighlighter.h"
#include "widgets/htmlarea/SyntaxColorizer.h"

namespace {

// Each group of four leading bytes chooses one edit of the text, one after the other: where,
// how much goes, and which piece of the text comes in its place.
void checkEdits(const QString& text, const uint8_t* data, size_t size)
{
    HtmlAnalysis analysis;
    analysis.reset(text);
    QString edited = text;
    for (size_t at = 0; at + 4 <= std::min<size_t>(size, 12); at += 4) {
        const uint8_t* edit = data + at;
        const qsizetype position = edit[0] % (edited.size() + 1);
        const qsizetype removed = edit[1] % (edited.size() - position + 1);
        const QString inserted = text.mid(edit[2] % (text.size() + 1), edit[3] % 16);
        edited.replace(position, removed, inserted);
        analysis.update(edited, position, removed, inserted.size());
        if (analysis.roles() != HTMLColorizer::analyse(edited))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const QByteArray roles = HTMLColorizer::analyse(text);
    if (roles.size() != text.size())
        __builtin_trap();
    HTMLColorizer::isHTML(text);
    checkEdits(text, data, size);

    // The area as the user meets it: the text set, then an edit in the middle.
    static HTMLColoredTextArea* area = new HTMLColoredTextArea;
    area->setPlainText(text);
    QTextCursor cursor(area->document());
    cursor.setPosition(area->document()->characterCount() / 2);
    cursor.insertText(QStringLiteral("<b title=\"x\">&amp;"));
    // The sweep that recolours lines around the edit runs from the event loop.
    QCoreApplication::processEvents();
    area->highlighter()->rehighlight();
    return 0;
}
