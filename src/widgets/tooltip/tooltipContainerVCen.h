#pragma once

#include "widgets/tooltip/ContactTooltipContent.h"

// The English note on the contact page's vCard 4 option.
class tooltipContainerVCen : public ContactTooltipContent
{
    Q_OBJECT

public:
    explicit tooltipContainerVCen(QWidget* parent = nullptr);
};
