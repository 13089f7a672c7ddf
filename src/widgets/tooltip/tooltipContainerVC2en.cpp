/*
 * Hands Note::NameEn to the base class and adds no behaviour.
 */
#include "widgets/tooltip/tooltipContainerVC2en.h"

tooltipContainerVC2en::tooltipContainerVC2en(QWidget* parent)
    : ContactTooltipContent(Note::NameEn, parent)
{
}
