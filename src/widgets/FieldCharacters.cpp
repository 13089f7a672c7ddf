/*
 * Locates a character by asking the field, pixel by pixel, where a click would put the caret, so
 * the field's own margins and scrolling are already counted in.
 */
#include "widgets/FieldCharacters.h"

#include <QFontMetrics>
#include <QLineEdit>

QRect FieldCharacters::characterRect(QLineEdit* field, int offset)
{
    const QString shown = field->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(field->font());
    const int middle = field->height() / 2;
    // A character's middle is where a click stops putting the caret before it.
    int x = 0;
    // With no match, x stops at the field's width: a character scrolled out to the right is placed
    // at that edge.
    while (x < field->width() && field->cursorPositionAt(QPoint(x, middle)) <= offset)
        ++x;
    const int width = qMax(1, metrics.horizontalAdvance(shown.at(offset)));
    const QRect place(x - width / 2, middle - metrics.height() / 2, width, metrics.height());
    return QRect(field->mapToGlobal(place.topLeft()), place.size());
}
