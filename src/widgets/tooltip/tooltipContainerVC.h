#pragma once

#include "widgets/tooltip/ContactTooltipContent.h"

// The German note on the contact page's vCard 4 option.
class tooltipContainerVC : public ContactTooltipContent
{
    Q_OBJECT

public:
    explicit tooltipContainerVC(QWidget* parent = nullptr);
};
