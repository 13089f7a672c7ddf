#pragma once

#include "widgets/tooltip/ContactTooltipContent.h"

// The German note on the contact page's name field.
class tooltipContainerVC2 : public ContactTooltipContent
{
    Q_OBJECT

public:
    explicit tooltipContainerVC2(QWidget* parent = nullptr);
};
