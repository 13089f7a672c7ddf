#include "widgets/RaziduzoAnimatorOperation.h"

#include <algorithm>
#include <climits>
#include <cmath>

int RaziduzoAnimatorOperation::WholeMilliseconds(double length)
{
    if (std::isnan(length))
        return 0;
    return int(std::clamp(std::trunc(length), double(INT_MIN), double(INT_MAX)));
}

RaziduzoAnimatorOperation::RaziduzoAnimatorOperation(const QString& name, double startValue, double endValue,
                                                     double length, int easing)
    : mStartValue(startValue)
    , mEndValue(endValue)
    , mLength(WholeMilliseconds(length))
    , mEasing(easing)
{
    Name = name;
}
