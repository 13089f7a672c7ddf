#pragma once

#include <QAccessibleWidget>
#include <functional>

#include "widgets/LineEditText.h"

class QAbstractSpinBox;

// A date or time picker to a screen reader: a spin box whose value and text are what it
// shows ("05.03.2024", "09:30"), with the actions Increase and Decrease while Up and Down
// would change it: they step the section the caret is in, as those keys do, because they
// are those keys. It offers no number as its value: no number reads as a date or a time.
// A text set over the bus is typed into its field (TypedText), so the picker's own rule
// takes or refuses it.
class PickerInterface : public QAccessibleWidget, public LineEditText
{
public:
    using LineEditText::text;

    // `canStep` tells whether Up (true) or Down (false) would change the value now.
    PickerInterface(QAbstractSpinBox* picker, std::function<bool(bool up)> canStep);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

protected:
    QAbstractSpinBox* picker() const;
    // What the picker shows: the text of the field inside it.
    QLineEdit* lineEdit() const override;

private:
    void step(bool up);

    std::function<bool(bool)> m_canStep;
};
