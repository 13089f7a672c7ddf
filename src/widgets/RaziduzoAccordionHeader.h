#pragma once

#include <QWidget>

class RaziduzoAccordion;
class RaziduzoAccordionItem;

// The keyboard's and a screen reader's way to a section's header: a Tab stop over the header
// band, named after the caption, that Space, Return or its press action press as a click on
// the header does (the section opens or closes). The pointer passes through it: the accordion
// itself answers the mouse, hover and all.
class RaziduzoAccordionHeader : public QWidget
{
    Q_OBJECT

public:
    RaziduzoAccordionHeader(RaziduzoAccordion* accordion, RaziduzoAccordionItem* item);

    RaziduzoAccordionItem* item() const { return m_item; }
    // Takes the section's caption, open state and caption colour over.
    void follow(const QColor& captionColor);

private:
    RaziduzoAccordion* m_accordion;
    RaziduzoAccordionItem* m_item;
};
