#include "mainwindow/ReadBackArea.h"

#include <QMimeData>
#include <QTextCursor>

void ReadBackArea::setExactText(const QString& text)
{
    m_text = text;
    m_offsets.clear();
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        m_offsets.append(i);
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            shown += QLatin1Char('\n');
        } else {
            shown += c;
        }
    }
    m_offsets.append(text.size());
    setPlainText(shown);
}

QMimeData* ReadBackArea::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    const qsizetype end = cursor.selectionEnd();
    // The user can only read: positions still match the text as set, unless it was set
    // another way (then the area copies as a plain text area does).
    if (end >= m_offsets.size() || document()->characterCount() != m_offsets.size())
        return QPlainTextEdit::createMimeDataFromSelection();
    auto* mime = new QMimeData;
    mime->setText(m_text.mid(m_offsets.at(start), m_offsets.at(end) - m_offsets.at(start)));
    return mime;
}
