#include "widgets/RaziduzoAccordionHeader.h"

#include "widgets/Pressable.h"
#include "widgets/RaziduzoAccordion.h"
#include "widgets/RaziduzoAccordionItem.h"

RaziduzoAccordionHeader::RaziduzoAccordionHeader(RaziduzoAccordion* accordion, RaziduzoAccordionItem* item)
    : QWidget(accordion)
    , m_accordion(accordion)
    , m_item(item)
{
    setObjectName(QStringLiteral("RaziduzoAccordionHeader"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Pressable::make(this, [this] { m_accordion->pressHeader(m_item); });
}

void RaziduzoAccordionHeader::follow(const QColor& captionColor)
{
    if (accessibleName() != m_item->Caption())
        setAccessibleName(m_item->Caption());
    setProperty("expanded", m_item->Expanded());
    // The ring in the caption's colour reads on the header at rest and open alike.
    if (palette().color(QPalette::Highlight) != captionColor) {
        QPalette pal = palette();
        pal.setColor(QPalette::Highlight, captionColor);
        setPalette(pal);
    }
}
