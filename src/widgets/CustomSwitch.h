#pragma once

#include <QAbstractButton>
#include <QColor>

// An on/off switch: a pill with a round knob that slides to the right when on, filled with
// ButtonColor when on and OffButtonColor when off, with a small "I" and "O" on the free
// side. Its caption is a label beside it. Tab reaches it, a click leaves the focus where it
// was (FocusRing). ValueChanged
// reports every change, made by the user or by code.
class CustomSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CustomSwitch(QWidget* parent = nullptr);

    QColor ButtonColor{51, 106, 233};
    QColor OffButtonColor{176, 176, 176, 255 - 12};
    bool IOSymbolVisible = true;

    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

    QSize sizeHint() const override { return {44, 22}; }

signals:
    void ValueChanged(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
