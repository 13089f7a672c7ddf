#pragma once

#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

// A click into the shown text of a date or time picker, as a user makes it: at the caret
// place `position` of the text (between its characters), through the window system, so the
// press lands on the control under the pointer and gives the picker the focus. False when
// the text has no such place.
inline bool clickIntoPicker(QDateTimeEdit* picker, int position)
{
    auto* text = picker->findChild<QLineEdit*>();
    if (!text)
        return false;
    // The middle of the pixels where a press puts the caret at that place.
    const int middle = text->height() / 2;
    int sum = 0;
    int count = 0;
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, middle)) == position) {
            sum += x;
            ++count;
        }
    }
    if (count == 0)
        return false;
    QWidget* top = picker->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      text->mapTo(top, QPoint(sum / count, middle)));
    return true;
}

// A click on the first pixel column of the character at `position` of the picker's text (the
// left edge of a section when `position` is where the section begins). False when the text
// has no such character.
inline bool clickFirstColumnOf(QDateTimeEdit* picker, int position)
{
    auto* text = picker->findChild<QLineEdit*>();
    if (!text || position < 0 || position >= text->text().size())
        return false;
    const int middle = text->height() / 2;
    // A press left of a character's middle puts the caret before it: the first pixel where
    // the caret goes after the first character is that character's middle.
    int firstMiddle = -1;
    for (int x = 0; x < text->width() && firstMiddle < 0; ++x) {
        if (text->cursorPositionAt(QPoint(x, middle)) >= 1)
            firstMiddle = x;
    }
    if (firstMiddle < 0)
        return false;
    const QFontMetrics metrics(text->font());
    const QString shown = text->text();
    const int origin = firstMiddle - metrics.horizontalAdvance(shown.left(1)) / 2;
    const int x = origin + metrics.horizontalAdvance(shown.left(position));
    QWidget* top = picker->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, text->mapTo(top, QPoint(x, middle)));
    return true;
}
