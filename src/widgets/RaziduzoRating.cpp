#include "widgets/RaziduzoRating.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr int NarrowWidth = 32;
constexpr int WideWidth = 100;
constexpr int WidthStep = 6;
constexpr int WidthTickMilliseconds = 10;
constexpr double Lowest = 0;
constexpr double Highest = 5;
constexpr double Step = 0.5;

// The nearest half step within 0 .. 5.
double onHalfStep(double value)
{
    return std::clamp(std::round(value / Step) * Step, Lowest, Highest);
}

// One half step up (+1) or down (-1); not rated yet counts as 0, so the first step up gives
// half a star.
double stepped(double value, int direction)
{
    return onHalfStep(std::max(value, Lowest) + direction * Step);
}

// A rating as a screen reader meets it: a slider from 0 to 5 in half steps that its
// increase and decrease actions move, named by its window with the value it holds.
class RatingInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RatingInterface(QWidget* rating)
        : QAccessibleWidget(rating, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? rating()->Caption() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return std::max(rating()->Value(), Lowest); }
    void setCurrentValue(const QVariant& value) override
    {
        if (rating()->isEnabled() && value.canConvert<double>())
            rating()->setValue(onHalfStep(value.toDouble()));
    }
    QVariant maximumValue() const override { return Highest; }
    QVariant minimumValue() const override { return Lowest; }
    QVariant minimumStepSize() const override { return Step; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (rating()->isEnabled())
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& action) override
    {
        const int direction = action == increaseAction() ? 1 : action == decreaseAction() ? -1 : 0;
        if (direction == 0)
            QAccessibleWidget::doAction(action);
        else if (rating()->isEnabled())
            rating()->setValue(stepped(rating()->Value(), direction));
    }

private:
    RaziduzoRating* rating() const { return static_cast<RaziduzoRating*>(widget()); }
};

QAccessibleInterface* ratingFactory(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1String("RaziduzoRating"))
        return new RatingInterface(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

void RaziduzoRating::installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ratingFactory);
    installed = true;
}

RaziduzoRating::RaziduzoRating(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Focus by keyboard only: a click must not keep the star row up once the pointer left.
    setFocusPolicy(Qt::TabFocus);
    installAccessibility();
    BuildIcons();
}

double RaziduzoRating::ScaleFactor() const
{
    return devicePixelRatioF();
}

#define VELTRANO_REPAINTING_SETTER(Setter, Type, Field) \
    void RaziduzoRating::Setter(Type value)             \
    {                                                   \
        Field = value;                                  \
        update();                                       \
    }
VELTRANO_REPAINTING_SETTER(setBackgroundColor, const QColor&, mBackgroundColor)
VELTRANO_REPAINTING_SETTER(setBorderColor, const QColor&, mBorderColor)
VELTRANO_REPAINTING_SETTER(setCaption, const QString&, mCaption)
VELTRANO_REPAINTING_SETTER(setIconBackground, const QColor&, mIconBackground)
VELTRANO_REPAINTING_SETTER(setTextColor, const QColor&, mTextColor)
VELTRANO_REPAINTING_SETTER(setTextFont, const QString&, mTextFont)
VELTRANO_REPAINTING_SETTER(setTextSize, int, mTextSize)
VELTRANO_REPAINTING_SETTER(setValueFormat, const QString&, mValueFormat)
VELTRANO_REPAINTING_SETTER(setView, int, mView)
#undef VELTRANO_REPAINTING_SETTER

void RaziduzoRating::setIconBorder(const QColor& color)
{
    mIconBorder = color;
    BuildIcons();
    update();
}

void RaziduzoRating::setIconColor(const QColor& color)
{
    mIconColor = color;
    BuildIcons();
    update();
}

void RaziduzoRating::setStyle(int style)
{
    mStyle = style;
    BuildIcons();
    update();
}

void RaziduzoRating::setValue(double value)
{
    // Compared once clamped: a value that lands on the stored one changes nothing.
    const double clamped = std::clamp(value, -1.0, 5.0);
    if (clamped == mValue)
        return;
    mValue = clamped;
    update();
    QAccessibleValueChangeEvent said(this, std::max(mValue, Lowest));
    QAccessible::updateAccessibility(&said);
    emit ValueChange();
}

// Within each cell the first quarter gives the whole value before the cell, the second
// quarter the half value and the second half the full value of the cell.
double RaziduzoRating::ValueFromX(int x) const
{
    int w = iconAreaWidth;
    if (w <= 0) // the row has not been drawn yet: the cell width it will have
        w = int((int(width() * ScaleFactor()) - 2 * ScaleFactor()) / 5);
    if (x < 2)
        return 0; // left of the first star is the lowest rating
    for (int i = 1; i <= 5; ++i) {
        const int c = (i - 1) * w + 2;
        const int e = i * w + 2;
        const int q1 = int(c + w / 4.0);
        const int q2 = int(c + w / 2.0);
        if (c <= x && x <= q1)
            return i - 1;
        if (q1 < x && x <= q2)
            return i - 0.5;
        if (q2 < x && x <= e)
            return i;
    }
    return 5;
}

void RaziduzoRating::paintEvent(QPaintEvent*)
{
    QImage picture;
    if (((MouseOver || HasFocus) && isEnabled()) || mView == Rating)
        picture = DrawRating();
    else if (mView == Button)
        picture = DrawButton();
    else if (mView == ButtonIcon)
        picture = DrawButtonIcon();
    if (picture.isNull())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, width(), height()), picture);
}

void RaziduzoRating::enterEvent(QEnterEvent*)
{
    MouseOver = true;
    if (mView == ButtonIcon && isEnabled())
        AnimateWidth();
    update();
}

void RaziduzoRating::leaveEvent(QEvent*)
{
    MouseOver = false;
    if (mView == ButtonIcon && isEnabled())
        AnimateWidth();
    update();
}

void RaziduzoRating::mouseMoveEvent(QMouseEvent* event)
{
    if (isEnabled())
        ValueMouse = ValueFromX(int(event->position().x() * ScaleFactor()));
    update();
}

void RaziduzoRating::mousePressEvent(QMouseEvent* event)
{
    update();
    event->accept();
}

void RaziduzoRating::mouseReleaseEvent(QMouseEvent*)
{
    // The value of the last pointer move before the press, wherever the release happens.
    if (isEnabled())
        setValue(ValueMouse);
    update();
}

void RaziduzoRating::focusInEvent(QFocusEvent*)
{
    HasFocus = true;
    update();
}

void RaziduzoRating::focusOutEvent(QFocusEvent*)
{
    HasFocus = false;
    update();
}

void RaziduzoRating::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    double wanted = 0;
    switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        wanted = stepped(mValue, -1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        wanted = stepped(mValue, 1);
        break;
    case Qt::Key_Home:
        wanted = Lowest;
        break;
    case Qt::Key_End:
        wanted = Highest;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isEnabled())
        setValue(wanted);
}

void RaziduzoRating::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept(); // no context menu, and none of the parent's either
}

void RaziduzoRating::AnimateWidth()
{
    if (!animTimer) {
        animTimer = new QTimer(this);
        connect(animTimer, &QTimer::timeout, this, &RaziduzoRating::AnimateWidthStep);
    }
    if (animTimer->isActive()) {
        // A new animation first finishes the running one.
        animTimer->stop();
        resize(animationStep > 0 ? WideWidth : NarrowWidth, height());
    }
    // The direction follows the width, not whether the pointer came or went.
    animationStep = width() > NarrowWidth ? -WidthStep : WidthStep;
    animTimer->start(WidthTickMilliseconds);
}

void RaziduzoRating::AnimateWidthStep()
{
    if (animationStep > 0) {
        if (width() + animationStep < WideWidth) {
            resize(width() + animationStep, height());
            emit Resizing();
        } else {
            resize(WideWidth, height());
            animationStep = 0;
            if (animTimer)
                animTimer->stop();
            emit Resized();
        }
    } else {
        if (width() + animationStep > NarrowWidth) {
            resize(width() + animationStep, height());
            emit Resizing();
        } else {
            resize(NarrowWidth, height());
            animationStep = 0;
            if (animTimer)
                animTimer->stop();
            emit Resized();
        }
    }
}
