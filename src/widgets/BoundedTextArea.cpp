/*
 * Catches the user's text on each of three ways in, keys, input method and mime data, before the
 * document takes it, and measures it against room(), which is worked out anew on each call. Keys
 * and commits that fit go on to the base class unchanged, while mime text under a limit is cut and
 * inserted through the cursor.
 */
#include "widgets/BoundedTextArea.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <limits>

#include "generation/content/Characters.h"

BoundedTextArea::BoundedTextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

void BoundedTextArea::setMaximumCharactersAllowed(int maximum)
{
    // A negative maximum becomes 0 and so lifts the limit. Text already present is not trimmed.
    m_maximum = maximum < 0 ? 0 : maximum;
}

int BoundedTextArea::room() const
{
    if (m_maximum == 0)
        return std::numeric_limits<int>::max();
    const QTextCursor cursor = textCursor();
    // The selection is about to be replaced, so it does not count: with a maximum of 10, 8
    // characters present and 3 of them selected, 5 still fit.
    const qsizetype length = Characters::count(toPlainText()) - Characters::count(cursor.selectedText());
    // Text set by code may exceed the maximum; the room is then 0, not negative.
    return m_maximum > length ? int(m_maximum - length) : 0;
}

void BoundedTextArea::keyPressEvent(QKeyEvent* event)
{
    QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        text = QStringLiteral("\n");
    // Control characters (Ctrl+V, Backspace, …) add nothing themselves; pasting comes
    // through insertFromMimeData.
    const bool adds = !text.isEmpty() && (text == QLatin1String("\n") || text.at(0) >= QChar(0x20));
    if (adds && m_maximum > 0) {
        const int fits = room();
        if (fits <= 0) {
            event->accept();
            return;
        }
        if (Characters::count(text) > fits) {
            textCursor().insertText(Characters::left(text, fits));
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_maximum > 0 && !event->commitString().isEmpty()) {
        const int fits = room();
        if (Characters::count(event->commitString()) > fits) {
            // The event is rebuilt instead of dropped, so the preedit text and its attributes
            // still reach the base class.
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(Characters::left(event->commitString(), fits), event->replacementStart(),
                                event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void BoundedTextArea::insertFromMimeData(const QMimeData* source)
{
    if (m_maximum == 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = Characters::left(source->text(), room());
    if (!text.isEmpty())
        textCursor().insertText(text);
    ensureCursorVisible();
}
