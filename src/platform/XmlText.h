#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

class QXmlStreamReader;
class QXmlStreamWriter;

// What a text in one of the program's XML files may hold, for every reader and writer of
// them alike: XML 1.0 carries no control character besides tab and the line ends, no half
// of a surrogate pair and neither U+FFFE nor U+FFFF, not even as a reference. A reader that
// let such a text in would hand the writer something it cannot write; so readers refuse it
// and writers refuse it, naming the value, and check their XML writer's error besides.
class XmlText
{
    Q_DECLARE_TR_FUNCTIONS(XmlText)

public:
    static bool isXmlChar(char32_t c);
    // True when XML can carry every character of the text.
    static bool canHold(QStringView text);
    // The text without the characters XML cannot carry; whole surrogate pairs stay.
    static QString held(QStringView text);
    // The text without halves of surrogate pairs, which no encoding carries; a control
    // character stays, for a file that has a way of its own to keep it.
    static QString whole(QStringView text);
    // True when the reader stopped at a character reference to what XML cannot carry
    // ("&#1;", "&#xFFFE;"): the value holding it is named, as one that arrived in another
    // encoding would be.
    static bool refusedReference(const QXmlStreamReader& xml);

    // Writes the text as the current element's content. A carriage return goes out as a
    // character reference, as a reader would turn a plain one into a line feed. False, and
    // nothing written, when XML cannot carry the text; false as well when the writer failed.
    static bool writeText(QXmlStreamWriter& xml, QStringView text);

    // Why a value was refused: "Der Wert „Name“ enthält ein Zeichen, …".
    static QString notHeld(const QString& name);
    // Why a file was not written when the XML writer itself failed.
    static QString writerFailed();
};
