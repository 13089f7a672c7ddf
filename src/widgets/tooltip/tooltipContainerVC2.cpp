/*
 * Hands Note::NameDe to the base class and adds no behaviour.
 */
#include "widgets/tooltip/tooltipContainerVC2.h"

tooltipContainerVC2::tooltipContainerVC2(QWidget* parent)
    : ContactTooltipContent(Note::NameDe, parent)
{
}
