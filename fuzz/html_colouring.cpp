// Markup in the coloured HTML text areas: whatever the user types, pastes or opens.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "FuzzSupport.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"
#include "widgets/htmlarea/HtmlHighlighter.h"
#include "widgets/htmlarea/SyntaxColorizer.h"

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

    // The area as the user meets it: the text set, then an edit in the middle.
    static HTMLColoredTextArea* area = new HTMLColoredTextArea;
    area->setPlainText(text);
    QTextCursor cursor(area->document());
    cursor.setPosition(area->document()->characterCount() / 2);
    cursor.insertText(QStringLiteral("<b title=\"x\">&amp;"));
    // The sweep that recolours lines above the edit runs from the event loop.
    QCoreApplication::processEvents();
    area->highlighter()->rehighlight();
    return 0;
}
