#pragma once

#include <QPushButton>
#include <array>

#include "widgets/modal/RaziduzoModalContainer.h"

class QLabel;

// The content of the quit confirmation: a bold title, the question and two buttons. The
// first button ("Ja") sends its caption and quits the program; the second ("Nein") only
// sends its caption, and the overlay's owner closes the overlay. Both are Tab stops, and
// Return or Enter press the one that has the focus; the question opens on the first, so
// Return at once quits. Escape presses the second.
class modalContainerExit : public RaziduzoModalContainer
{
    Q_OBJECT

public:
    explicit modalContainerExit(QWidget* parent = nullptr);

    QLabel* Label1() const { return m_label1; } // the question
    QLabel* Label2() const { return m_label2; } // the title
    // The two answer buttons share one handler and are told apart by their index.
    QPushButton* buttonAction(int index) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Event_Opening();
    void buttonAction_Pressed(int index);

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    std::array<QPushButton*, 2> m_buttonAction{};
};
