#pragma once

#include <QCheckBox>
#include <QColor>

#include "widgets/ToggleFace.h"

// A check box drawn in the program's own colours (ToggleFace): a rounded box filled with
// ButtonColor and a white tick when checked, OffButtonColor when not. Tab reaches it, a
// click leaves the focus where it was (FocusRing). ValueChanged reports every change, made by the user or by code, and says
// which.
class CustomCheckBox : public QCheckBox, public ToggleFace
{
    Q_OBJECT

public:
    explicit CustomCheckBox(QWidget* parent = nullptr);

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
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_byUser = false;
};
