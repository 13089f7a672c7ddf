#pragma once

#include <QCheckBox>
#include <QColor>

// A check box drawn in the program's own colours: a rounded box filled with ButtonColor
// and a white tick when checked, OffButtonColor when not. It never takes the keyboard
// focus. ValueChanged reports every change, made by the user or by code, and says which.
class CustomCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CustomCheckBox(QWidget* parent = nullptr);

    QColor ButtonColor{51, 106, 233};
    QColor OffButtonColor{255, 255, 255};
    QColor ButtonDownColor{30, 144, 255};
    QColor DisabledButtonColor{255, 255, 255};
    QColor TextColor{0, 0, 0};
    QColor DisabledTextColor{0, 0, 0};
    bool HasTextColor = false;

    // 0 unchecked, 1 checked, 2 mixed.
    int VisualState() const;
    void setVisualState(int state);

signals:
    void ValueChanged(bool invokedByUser);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_byUser = false;
};
