#pragma once

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;

// The layout shared by the notes on two fields of the contact page: a coloured title band
// with a bold white title, and a black body text below it. The four contents differ only
// in their texts, band colour and size, given as one record each.
class ContactTooltipContent : public QWidget
{
    Q_OBJECT

public:
    // The four notes: on the vCard 4 option and on the name field, German and English.
    enum class Note { VCard4De, VCard4En, NameDe, NameEn };

    QFrame* Rectangle1() const { return m_rectangle1; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }

    // Gives the body its reading size; shared with the preview information content.
    static void Label2_Opening(QLabel* label);

protected:
    ContactTooltipContent(Note note, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* m_rectangle1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    int m_bodyBottomGap = 0;
};
