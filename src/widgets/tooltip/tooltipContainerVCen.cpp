/*
 * Hands the base class its fixed note and adds no behaviour.
 */
#include "widgets/tooltip/tooltipContainerVCen.h"

tooltipContainerVCen::tooltipContainerVCen(QWidget* parent)
    : ContactTooltipContent(Note::VCard4En, parent)
{
}
