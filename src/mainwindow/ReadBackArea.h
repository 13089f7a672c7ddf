#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>

// A read-only text area for text read from a code. A text document keeps no line ends of
// its own: it would turn CR LF into a paragraph break, and copying would give LF. This area
// remembers the text exactly as read, shows each line end as a break, and copies the
// selected part exactly as it was read.
class ReadBackArea : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    void setExactText(const QString& text);
    QString exactText() const { return m_text; }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString m_text;
    QList<qsizetype> m_offsets; // for each position of the document, its place in m_text
};
