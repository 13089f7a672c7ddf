#pragma once

#include <QDateTimeEdit>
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
