#pragma once

#include "widgets/RaziduzoAnimatorObject.h"

// One named value that runs from ValueStart to ValueEnd over Length milliseconds along an
// easing curve. The five values are fixed once constructed (no public setters); the timeline
// and the control animator adjust some of them through the set... calls below.
class RaziduzoAnimatorOperation : public RaziduzoAnimatorObject
{
public:
    // length is truncated toward zero (249.9 -> 249, -0.5 -> 0); easing is a value of
    // RaziduzoAnimator::Easings. Nothing is validated.
    RaziduzoAnimatorOperation(const QString& name, double startValue, double endValue, double length, int easing);

    double ValueStart() const { return mStartValue; }
    double ValueEnd() const { return mEndValue; }
    int Length() const { return mLength; }
    int Easing() const { return mEasing; }
    // Clock time (microseconds) of the first tick that processed the operation; 0 before.
    double StartTime() const { return mStartTime; }

    // Set by the timeline when it raises the start event.
    bool hasStarted = false;
    // A cancel request: the next tick that processes the operation ends it.
    bool Cancel = false;

    // Used by the timeline (start time, shortened replacement) and the control animator
    // (start from the control's current position); not meant for other callers.
    void setLength(int length) { mLength = length; }
    void setStartTime(double time) { mStartTime = time; }
    void setValueStart(double value) { mStartValue = value; }

    // A length in whole milliseconds: truncated toward zero and kept within int (a length
    // that is not a number gives 0).
    static int WholeMilliseconds(double length);

private:
    double mStartValue;
    double mEndValue;
    int mLength;
    int mEasing;
    double mStartTime = 0;
};

using RaziduzoAnimatorOperationPtr = std::shared_ptr<RaziduzoAnimatorOperation>;
