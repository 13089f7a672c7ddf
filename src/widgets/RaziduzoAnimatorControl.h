#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "widgets/RaziduzoAnimator.h"

// Moves, resizes and shakes one control through a timeline of its own. Calls chain:
//     auto a = std::make_shared<RaziduzoAnimatorControl>(card);
//     a->Move(10, 20, 500, RaziduzoAnimator::QuadIn).AddKeyframe(0).Resize(...).Play(true);
// After Play the object keeps itself alive: with true until the animation has completed,
// with false until Destructor() is called. Create it with std::make_shared.
class RaziduzoAnimatorControl : public RaziduzoAnimatorObject,
                                public std::enable_shared_from_this<RaziduzoAnimatorControl>
{
public:
    using AnimationComplete = std::function<void(RaziduzoAnimatorControl& animator)>;
    using AnimationProgress = std::function<void(RaziduzoAnimatorControl& animator,
                                                 const RaziduzoAnimatorOperationPtr& operation, double value)>;
    using AtKeyframe = std::function<void(const RaziduzoAnimatorKeyframePtr& keyframe)>;

    explicit RaziduzoAnimatorControl(QWidget* target);
    ~RaziduzoAnimatorControl() override;

    // The animated control.
    QPointer<QWidget> Target;
    // The timeline's state. Only valid until Destructor() has run.
    RaziduzoAnimator::States State() const;

    RaziduzoAnimatorControl& AddKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe);
    RaziduzoAnimatorControl& AddKeyframe(int waitTime);
    RaziduzoAnimatorControl& AddKeyframe(const QString& name, int waitTime);
    // Queues the operation unchanged. Its name up to the first "_" (left, top, width,
    // height, any letter case) says which property of the control it drives, if any.
    RaziduzoAnimatorControl& AddOperation(const RaziduzoAnimatorOperationPtr& operation);
    RaziduzoAnimatorControl& Move(double left, double top, int length, int easing);
    RaziduzoAnimatorControl& Resize(double width, double height, int length, int easing);
    // swings + 2 steps of length / (swings + 1) ms: out, back across, ..., home.
    RaziduzoAnimatorControl& Shake(int swings, int dx, int dy, int length);
    RaziduzoAnimatorControl& OnComplete(AnimationComplete callback);
    RaziduzoAnimatorControl& OnKeyframe(AtKeyframe callback);
    RaziduzoAnimatorControl& OnProgress(AnimationProgress callback);
    RaziduzoAnimatorControl& Play(bool autoDestroyWhenDone);
    // The timeline ends its queued operations at their end values on its next tick.
    RaziduzoAnimatorControl& Stop();
    // Tears the object down while it is still held: stops and releases the timeline.
    void Destructor();

    // The owned timeline, for stepping it by hand; nullptr after Destructor().
    RaziduzoAnimator* Timeline() const { return myAnimator.get(); }

private:
    void animation_Starting(const RaziduzoAnimatorOperationPtr& operation);
    void animation_Progress(const RaziduzoAnimatorOperationPtr& operation, double percentage, double value);
    void animation_Complete(const RaziduzoAnimatorOperationPtr& operation);
    void animation_atKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe);
    RaziduzoAnimatorControl& Destroy();
    void ReleaseSelfLater();

    std::unique_ptr<RaziduzoAnimator> myAnimator;
    std::shared_ptr<RaziduzoAnimatorControl> myRef;
    bool autoDestroy = false;
    AnimationComplete callbackFinish;
    AtKeyframe callbackKeyframe;
    AnimationProgress callbackProgress;
};

using RaziduzoAnimatorControlPtr = std::shared_ptr<RaziduzoAnimatorControl>;
