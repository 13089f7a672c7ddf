#pragma once

#include "widgets/tooltip/ContactTooltipContent.h"

// The English note on the contact page's name field.
class tooltipContainerVC2en : public ContactTooltipContent
{
    Q_OBJECT

public:
    explicit tooltipContainerVC2en(QWidget* parent = nullptr);
};
