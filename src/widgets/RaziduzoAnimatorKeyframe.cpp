#include "widgets/RaziduzoAnimatorKeyframe.h"

RaziduzoAnimatorKeyframe::RaziduzoAnimatorKeyframe(const QString& name, int waitTime)
    : WaitTime(waitTime)
{
    Name = name;
}
