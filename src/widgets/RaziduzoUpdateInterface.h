#pragma once

#include <QString>
#include <QVariant>

class RaziduzoAccordionItem;

// How an accordion section tells its accordion that one of its properties changed.
class RaziduzoUpdateInterface
{
public:
    virtual ~RaziduzoUpdateInterface() = default;

    // item changed; name says what: "caption", "icon", "expand", or "" for its colours.
    virtual void UpdateProperty(RaziduzoAccordionItem* item, const QString& name) = 0;
    virtual void UpdatePropertyMultiple(const QString& name, const QVariant& value1, const QVariant& value2) = 0;
};
