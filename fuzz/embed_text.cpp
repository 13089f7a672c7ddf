// Text that the embedded-picture exports put into markup, and Base64 text read back as a
// picture.
#include <QXmlStreamReader>

#include "FuzzSupport.h"
#include "export/embed/EmbedText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));

    // Whatever was typed, the escaped text is well-formed XML content and reads back as
    // the typed text without the characters XML cannot hold (line ends read as LF).
    const QString escaped = EmbedText::xmlEscaped(text);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QXmlStreamReader reader(QStringLiteral("<a>") + escaped + QStringLiteral("</a>"));
    QString read;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            read += reader.text();
    }
    if (reader.hasError() || EmbedText::xmlEscaped(read) != EmbedText::xmlEscaped(lines))
        __builtin_trap();

    // The Markdown escape never leaves a line end or a quote that would end the title.
    const QString markdown = EmbedText::markdownEscaped(text);
    if (markdown.contains(QLatin1Char('\n')) || markdown.contains(QLatin1Char('\r'))
        || markdown.contains(QLatin1Char('"')))
        __builtin_trap();

    EmbedText::Base642Pic(text);
    return 0;
}
