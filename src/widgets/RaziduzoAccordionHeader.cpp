#include "widgets/RaziduzoAccordionHeader.h"

#include <QAccessible>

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
    const QVariant expanded = property("expanded");
    if (!expanded.isValid() || expanded.toBool() != m_item->Expanded()) {
        setProperty("expanded", m_item->Expanded());
        // A screen reader on the header hears the section open or close.
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    // The ring in the caption's colour reads on the header at rest and open alike.
    if (palette().color(QPalette::Highlight) != captionColor) {
        QPalette pal = palette();
        pal.setColor(QPalette::Highlight, captionColor);
        setPalette(pal);
    }
}
