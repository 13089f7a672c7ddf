/*
 * Hands Note::VCard4De to the base class and adds no behaviour.
 */
#include "widgets/tooltip/tooltipContainerVC.h"

tooltipContainerVC::tooltipContainerVC(QWidget* parent)
    : ContactTooltipContent(Note::VCard4De, parent)
{
}
