#pragma once

#include <QRadioButton>

#include "widgets/ToggleFace.h"

// A radio button drawn in the program's own colours. Selecting one clears the other
// radio buttons of the same parent (tab or page). Tab reaches it, a click leaves the focus where
// it was (FocusRing).
// ValueChanged reports every change, made by the user or by code, and says which.
class CustomRadioButton : public QRadioButton, public ToggleFace
{
    Q_OBJECT

public:
    explicit CustomRadioButton(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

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
