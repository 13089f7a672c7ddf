#include "widgets/RaziduzoAnimatorOperation.h"

#include <cmath>
#include <limits>

namespace {
int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}
} // namespace

RaziduzoAnimatorOperation::RaziduzoAnimatorOperation(const QString& name, double startValue,
                                                     double endValue, double length, int easing)
    : mStartValue(startValue), mEndValue(endValue), mLength(TruncateToInt(length)), mEasing(easing)
{
    Name = name;
}
