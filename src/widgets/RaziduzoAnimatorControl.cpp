#include "widgets/RaziduzoAnimatorControl.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace {
enum class Property { None, Width, Height, Left, Top };

// The word in front of the first "_" of an operation's name names the property it drives.
Property PropertyOf(const RaziduzoAnimatorOperationPtr& operation)
{
    static const struct
    {
        const char* word;
        Property property;
    } words[] = {{"width", Property::Width},
                 {"height", Property::Height},
                 {"left", Property::Left},
                 {"top", Property::Top}};
    const QString word = operation->Name.section(QLatin1Char('_'), 0, 0);
    for (const auto& w : words)
        if (word.compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0)
            return w.property;
    return Property::None;
}
} // namespace

RaziduzoAnimatorControl::RaziduzoAnimatorControl(QWidget* target)
    : Target(target)
    , myAnimator(std::make_unique<RaziduzoAnimator>())
{
    RaziduzoAnimator* a = myAnimator.get();
    QObject::connect(a, &RaziduzoAnimator::AnimationProgress, a,
                     [this](const RaziduzoAnimatorOperationPtr& op, double percentage, double value) {
                         animation_Progress(op, percentage, value);
                     });
    QObject::connect(a, &RaziduzoAnimator::AnimationComplete, a,
                     [this](const RaziduzoAnimatorOperationPtr& op) { animation_Complete(op); });
    QObject::connect(a, &RaziduzoAnimator::AnimationStart, a,
                     [this](const RaziduzoAnimatorOperationPtr& op) { animation_Starting(op); });
    QObject::connect(a, &RaziduzoAnimator::AtKeyframe, a,
                     [this](const RaziduzoAnimatorKeyframePtr& k) { animation_atKeyframe(k); });
    // A step that replaces a queued one of the same name runs its full length from where
    // the control is.
    a->PreserveTimes = false;
}

RaziduzoAnimatorControl::~RaziduzoAnimatorControl()
{
    Destructor();
}

RaziduzoAnimator::States RaziduzoAnimatorControl::State() const
{
    return myAnimator ? myAnimator->State() : RaziduzoAnimator::Stopped;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::AddKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe)
{
    if (keyframe && myAnimator)
        myAnimator->AddKeyframe(keyframe);
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::AddKeyframe(int waitTime)
{
    return AddKeyframe(QString(), waitTime);
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::AddKeyframe(const QString& name, int waitTime)
{
    auto keyframe = std::make_shared<RaziduzoAnimatorKeyframe>();
    if (!name.isEmpty())
        keyframe->Name = name;
    if (waitTime > 0)
        keyframe->WaitTime = waitTime;
    return AddKeyframe(keyframe);
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::AddOperation(const RaziduzoAnimatorOperationPtr& operation)
{
    if (myAnimator)
        myAnimator->AddAnimation(operation);
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Move(double left, double top, int length, int easing)
{
    if (!myAnimator || !Target)
        return *this;
    const QString name = Target->objectName();
    myAnimator->AddAnimation(
        std::make_shared<RaziduzoAnimatorOperation>(QStringLiteral("left_") + name, Target->x(), left, length, easing));
    myAnimator->AddAnimation(
        std::make_shared<RaziduzoAnimatorOperation>(QStringLiteral("top_") + name, Target->y(), top, length, easing));
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Resize(double width, double height, int length, int easing)
{
    if (!myAnimator || !Target)
        return *this;
    const QString name = Target->objectName();
    myAnimator->AddAnimation(std::make_shared<RaziduzoAnimatorOperation>(QStringLiteral("width_") + name,
                                                                         Target->width(), width, length, easing));
    myAnimator->AddAnimation(std::make_shared<RaziduzoAnimatorOperation>(QStringLiteral("height_") + name,
                                                                         Target->height(), height, length, easing));
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Shake(int swings, int dx, int dy, int length)
{
    if (!myAnimator || !Target)
        return *this;
    // A negative count of swings would divide by zero or less; it shakes once instead.
    swings = std::max(swings, 0);
    const int step = int(std::trunc(double(length) / double(swings + 1)));
    const int left = Target->x();
    const int top = Target->y();
    for (int i = 0; i <= swings; ++i) {
        if (i % 2 == 0)
            Move(left + dx, top + dy, step, RaziduzoAnimator::CubicOut);
        else
            Move(left - dx, top - dy, step, RaziduzoAnimator::CubicOut);
        AddKeyframe(0);
    }
    return Move(left, top, step, RaziduzoAnimator::CubicOut);
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::OnComplete(AnimationComplete callback)
{
    callbackFinish = std::move(callback);
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::OnKeyframe(AtKeyframe callback)
{
    callbackKeyframe = std::move(callback);
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::OnProgress(AnimationProgress callback)
{
    callbackProgress = std::move(callback);
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Play(bool autoDestroyWhenDone)
{
    myRef = weak_from_this().lock();
    if (myAnimator)
        myAnimator->Play();
    autoDestroy = autoDestroyWhenDone;
    return *this;
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Stop()
{
    if (myAnimator)
        myAnimator->Stop();
    return *this;
}

void RaziduzoAnimatorControl::Destructor()
{
    ReleaseSelfLater();
    Tag = QVariant();
    Target = nullptr;
    callbackFinish = nullptr;
    callbackKeyframe = nullptr;
    if (myAnimator) {
        myAnimator->Stop();
        QObject::disconnect(myAnimator.get(), nullptr, nullptr, nullptr);
        myAnimator.reset();
    }
}

RaziduzoAnimatorControl& RaziduzoAnimatorControl::Destroy()
{
    ReleaseSelfLater();
    return *this;
}

void RaziduzoAnimatorControl::ReleaseSelfLater()
{
    if (!myRef)
        return;
    // The self-reference is usually dropped inside a tick of the timeline this object
    // owns; releasing it from the event loop keeps the timeline alive until the tick ends.
    auto* app = QCoreApplication::instance();
    if (!app) {
        myRef.reset();
        return;
    }
    QMetaObject::invokeMethod(
        app, [keep = std::move(myRef)]() {}, Qt::QueuedConnection);
    myRef.reset();
}

void RaziduzoAnimatorControl::animation_Starting(const RaziduzoAnimatorOperationPtr& operation)
{
    if (!Target)
        return;
    switch (PropertyOf(operation)) {
    case Property::Width:
        operation->setValueStart(Target->width());
        break;
    case Property::Height:
        operation->setValueStart(Target->height());
        break;
    case Property::Left:
        operation->setValueStart(Target->x());
        break;
    case Property::Top:
        operation->setValueStart(Target->y());
        break;
    case Property::None:
        break;
    }
}

void RaziduzoAnimatorControl::animation_Progress(const RaziduzoAnimatorOperationPtr& operation, double /*percentage*/,
                                                 double value)
{
    // A value that is not a number leaves the control where it is; huge ones are clamped.
    if (Target && !std::isnan(value)) {
        const int v = int(std::clamp(std::trunc(value), double(INT_MIN / 2), double(INT_MAX / 2)));
        switch (PropertyOf(operation)) {
        case Property::Width:
            Target->resize(v, Target->height());
            break;
        case Property::Height:
            Target->resize(Target->width(), v);
            break;
        case Property::Left:
            Target->move(v, Target->y());
            break;
        case Property::Top:
            Target->move(Target->x(), v);
            break;
        case Property::None:
            break;
        }
    }
    if (callbackProgress)
        callbackProgress(*this, operation, value);
}

void RaziduzoAnimatorControl::animation_Complete(const RaziduzoAnimatorOperationPtr& /*operation*/)
{
    if (!myAnimator || myAnimator->OperationCount(false) != 0)
        return;
    if (callbackFinish)
        callbackFinish(*this);
    if (autoDestroy)
        ReleaseSelfLater();
}

void RaziduzoAnimatorControl::animation_atKeyframe(const RaziduzoAnimatorKeyframePtr& keyframe)
{
    if (callbackKeyframe)
        callbackKeyframe(keyframe);
}
