#pragma once

#include "widgets/RaziduzoAnimatorObject.h"

// A named barrier in a timeline's queue: the entries behind it start only after every
// operation in front of it has ended and WaitTime milliseconds have passed.
class RaziduzoAnimatorKeyframe : public RaziduzoAnimatorObject
{
public:
    RaziduzoAnimatorKeyframe() = default;
    RaziduzoAnimatorKeyframe(const QString& name, int waitTime);

    // 0 or less: no wait.
    int WaitTime = 0;
};

using RaziduzoAnimatorKeyframePtr = std::shared_ptr<RaziduzoAnimatorKeyframe>;
