/*
 * Keeps one section's state and passes changes on to its accordion. The setters here store the new
 * value first and then call UpdateProperty on the observer with a property name, so an observer
 * that reads the section back sees the new state. The constructor also takes over the container's
 * size.
 */
#include "widgets/RaziduzoAccordionItem.h"

#include <stdexcept>

#include "widgets/RaziduzoUpdateInterface.h"

RaziduzoAccordionItem::RaziduzoAccordionItem(const QIcon& icon, const QString& caption, QWidget* container)
    : mCaption(caption)
    , mIcon(icon)
    , mChildContainer(container)
{
    if (!container)
        throw std::invalid_argument("RaziduzoAccordionItem needs a container");
    // The height has to be read before setupContainer, which sets it to 0 for a closed section: a
    // container 200 high gives ExpandedHeight 200.
    ExpandedHeight = container->height();
    setupContainer();
}

RaziduzoAccordionItem::RaziduzoAccordionItem(const QString& caption, QWidget* container)
    : RaziduzoAccordionItem(QIcon(), caption, container)
{
}

void RaziduzoAccordionItem::setupContainer()
{
    mChildContainer->resize(mChildContainer->width(), mExpanded ? ExpandedHeight : 0);
}

void RaziduzoAccordionItem::notify(const QString& name)
{
    // Without an observer the change is just stored, so a section can be filled in before it joins
    // an accordion.
    if (mObserver)
        mObserver->UpdateProperty(this, name);
}

void RaziduzoAccordionItem::setCaption(const QString& caption)
{
    mCaption = caption;
    notify(QStringLiteral("caption"));
}

void RaziduzoAccordionItem::setIcon(const QIcon& icon)
{
    mIcon = icon;
    notify(QStringLiteral("icon"));
}

void RaziduzoAccordionItem::setExpanded(bool expanded)
{
    mExpanded = expanded;
    // The container is not resized here; that is left to the accordion.
    notify(QStringLiteral("expand"));
}

void RaziduzoAccordionItem::setCustomColors(bool custom)
{
    mCustomColors = custom;
    notify(QString());
}

void RaziduzoAccordionItem::setBackgroundColor(const QColor& color)
{
    mBackgroundColor = color;
    notify(QString());
}

void RaziduzoAccordionItem::setBackgroundColorOver(const QColor& color)
{
    mBackgroundColorOver = color;
    notify(QString());
}

void RaziduzoAccordionItem::setBackgroundColorExpanded(const QColor& color)
{
    mBackgroundColorExpanded = color;
    notify(QString());
}

void RaziduzoAccordionItem::setTextColor(const QColor& color)
{
    mTextColor = color;
    notify(QString());
}

void RaziduzoAccordionItem::setTextColorOver(const QColor& color)
{
    mTextColorOver = color;
    notify(QString());
}

void RaziduzoAccordionItem::setTextColorExpanded(const QColor& color)
{
    mTextColorExpanded = color;
    notify(QString());
}
