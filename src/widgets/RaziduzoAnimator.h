#pragma once

#include <QObject>
#include <QVector>

#include <memory>

#include "widgets/RaziduzoAnimatorKeyframe.h"
#include "widgets/RaziduzoAnimatorObject.h"
#include "widgets/RaziduzoAnimatorOperation.h"

class QTimer;

// A non-visual animation timeline. The owner queues operations and keyframes and calls
// Play(); a 10 ms single-shot timer then moves every operation in front of the first
// keyframe side by side and reports start, progress and completion; a keyframe holds the
// entries behind it back until everything in front of it has ended and its wait is over.
// Progress is measured on Platform::instance().microseconds(), never by counting ticks, so
// tests step time by hand: a fake clock plus animTimer_Action().
class RaziduzoAnimator : public QObject
{
    Q_OBJECT

public:
    enum Easings : int {
        Linear = 0,
        QuadIn,
        QuadOut,
        QuadInOut,
        CubicIn,
        CubicOut,
        CubicInOut,
        QuartIn,
        QuartOut,
        QuartInOut,
        QuintIn,
        QuintOut,
        QuintInOut,
        SineIn,
        SineOut,
        SineInOut,
        ExpoIn,
        ExpoOut,
        ExpoInOut,
        CircIn,
        CircOut,
        CircInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut
    };
    Q_ENUM(Easings)

    enum States : int { Stopped = 0, Running = 1 };
    Q_ENUM(States)

    // A curve maps (start value, end value, progress t) to a value.
    using EasingFunction = double (*)(double start, double end, double t);

    explicit RaziduzoAnimator(QObject* parent = nullptr);
    ~RaziduzoAnimator() override;

    // A replacement for a queued operation of the same name is shortened by the time the
    // replaced one has already run.
    bool PreserveTimes = true;
    // Running while the timer is armed for its next tick.
    States State() const;

    // Queues an operation; one of the same name behind the last keyframe is replaced in
    // place (without events). Does not start the timer.
    void AddAnimation(const RaziduzoAnimatorOperationPtr& operation);
    // Appends a keyframe; without one, an empty keyframe (name "", no wait).
    void AddKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe = nullptr);
    // Asks the next tick that processes the operation to end it.
    void Cancel(const RaziduzoAnimatorOperationPtr& operation);
    // Flags every queued operation of that name (any letter case): only those in front of
    // the first keyframe when currentSegmentOnly is true and there is a keyframe.
    void Cancel(const QString& name, bool currentSegmentOnly);
    // Ends every operation in front of the first keyframe on the next tick.
    void NextKeyframe();
    // The entry at that position, or nullptr outside the queue.
    RaziduzoAnimatorObjectPtr Operation(int index) const;
    // With currentSegmentOnly and a keyframe after the head: the operations in front of it;
    // otherwise every entry, keyframes included.
    int OperationCount(bool currentSegmentOnly) const;
    void Play();
    // The next tick ends every operation it processes (keyframe waits still take their time).
    void Stop();

    // The curve of an Easings value, or nullptr for a value outside the enumeration.
    static EasingFunction Easing(int easing);

    // The timer's tick. Public so that owners and tests can step the timeline by hand.
    void animTimer_Action();

signals:
    void AnimationComplete(const RaziduzoAnimatorOperationPtr& operation);
    // percentage is 100 x progress, not clamped; the last report carries ValueEnd.
    void AnimationProgress(const RaziduzoAnimatorOperationPtr& operation, double percentage, double value);
    void AnimationStart(const RaziduzoAnimatorOperationPtr& operation);
    // When the keyframe reaches the head of the queue, before its wait.
    void AtKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe);

private:
    int animQueue_IndexOf(const RaziduzoAnimatorOperationPtr& operation) const;
    int animQueue_IndexOfKeyframe(const QString& name) const;

    static double easeLinear(double s, double e, double t);
    static double easeQuadIn(double s, double e, double t);
    static double easeQuadOut(double s, double e, double t);
    static double easeQuadInOut(double s, double e, double t);
    static double easeCubicIn(double s, double e, double t);
    static double easeCubicOut(double s, double e, double t);
    static double easeCubicInOut(double s, double e, double t);
    static double easeQuartIn(double s, double e, double t);
    static double easeQuartOut(double s, double e, double t);
    static double easeQuartInOut(double s, double e, double t);
    static double easeQuintIn(double s, double e, double t);
    static double easeQuintOut(double s, double e, double t);
    static double easeQuintInOut(double s, double e, double t);
    static double easeSineIn(double s, double e, double t);
    static double easeSineOut(double s, double e, double t);
    static double easeSineInOut(double s, double e, double t);
    static double easeExpoIn(double s, double e, double t);
    static double easeExpoOut(double s, double e, double t);
    static double easeExpoInOut(double s, double e, double t);
    static double easeCircIn(double s, double e, double t);
    static double easeCircOut(double s, double e, double t);
    static double easeCircInOut(double s, double e, double t);
    static double easeElasticIn(double s, double e, double t);
    static double easeElasticOut(double s, double e, double t);
    static double easeElasticInOut(double s, double e, double t);
    static double easeBackIn(double s, double e, double t);
    static double easeBackOut(double s, double e, double t);
    static double easeBackInOut(double s, double e, double t);
    static double easeBounceIn(double s, double e, double t);
    static double easeBounceOut(double s, double e, double t);
    static double easeBounceInOut(double s, double e, double t);

    struct CurveEntry
    {
        Easings easing;
        EasingFunction curve;
    };
    static const CurveEntry easingFunctions[31];

    QVector<RaziduzoAnimatorObjectPtr> animQueue;
    QTimer* animTimer = nullptr;
    bool doCancel = false;
    double keyframeStart = -1;
    // Cleared by the destructor, so a tick whose handler destroyed the timeline stops
    // touching it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
