#include "widgets/RaziduzoRating.h"

#include <QContextMenuEvent>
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
} // namespace

RaziduzoRating::RaziduzoRating(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Focus by keyboard only: a click must not keep the star row up once the pointer left.
    setFocusPolicy(Qt::TabFocus);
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
