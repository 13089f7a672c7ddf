#include "widgets/modal/RaziduzoModalInstance.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "platform/AccessibleActionGate.h"
#include "widgets/ColorHelpers.h"

namespace {

constexpr int SecondLayerDelay = 10; // ms after a showing
// The content's drop shadow: straight below it, black at transparency 75, blur 10.
constexpr int ShadowTransparency = 75;
constexpr int ShadowBlur = 10;

// One pass of a box blur over a row-major array of alpha values.
void boxBlur(std::vector<int>& alpha, int width, int height, int radius, bool horizontal)
{
    std::vector<int> out(alpha.size());
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> int& {
            return horizontal ? alpha[size_t(line) * width + i] : alpha[size_t(i) * width + line];
        };
        auto outAt = [&](int i) -> int& {
            return horizontal ? out[size_t(line) * width + i] : out[size_t(i) * width + line];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? at(i) : 0;
        for (int i = 0; i < length; ++i) {
            outAt(i) = sum / window;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= (leaving >= 0) ? at(leaving) : 0;
            sum += (entering < length) ? at(entering) : 0;
        }
    }
    alpha.swap(out);
}

// A source rectangle that reaches past the picture is cut to the picture, and the
// destination in proportion.
void drawClipped(QPainter& g, const QRectF& destination, const QImage& picture, const QRectF& source)
{
    if (destination.isEmpty() || source.isEmpty())
        return;
    const QRectF bounds(0, 0, picture.width(), picture.height());
    const QRectF cut = source.intersected(bounds);
    if (cut.isEmpty())
        return;
    const double sx = destination.width() / source.width();
    const double sy = destination.height() / source.height();
    const QRectF target(destination.left() + (cut.left() - source.left()) * sx,
                        destination.top() + (cut.top() - source.top()) * sy, cut.width() * sx, cut.height() * sy);
    g.drawImage(target, picture, cut);
}

} // namespace

RaziduzoModalInstance::RaziduzoModalInstance(const QString& name, RaziduzoModalContainer* content, QWidget* parent)
    : QWidget(parent)
    , m_container(content)
{
    setObjectName(name);
    // While it shows, the window below takes no input from an assistive tool either.
    AccessibleActionGate::markCover(this);
    if (content) {
        connect(content, &RaziduzoModalContainer::Action, this,
                [this](QVariantMap& values) { emit DataAvailable(values); });
        // The content lives inside the overlay, hidden until it has been animated in.
        content->hide();
        content->setParent(this);
    }
    overlayTimer = new QTimer(this);
    overlayTimer->setObjectName(QStringLiteral("drawOverlay"));
    overlayTimer->setSingleShot(true);
    overlayTimer->setInterval(SecondLayerDelay);
    connect(overlayTimer, &QTimer::timeout, this, &RaziduzoModalInstance::drawOverlay);
}

RaziduzoModalInstance::~RaziduzoModalInstance()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // An overlay removed while it covers its window gives the window its controls back.
    for (const QPointer<QWidget>& control : std::as_const(disabledControls)) {
        if (control)
            control->setEnabled(true);
    }
}

// ---------------------------------------------------------------- colours

QColor RaziduzoModalInstance::panelColor() const
{
    if (m_container && m_container->autoFillBackground())
        return m_container->palette().color(m_container->backgroundRole());
    if (BackgroundColor.isValid())
        return BackgroundColor;
    return SystemWindowColor();
}

// ---------------------------------------------------------------- showing and hiding

QImage RaziduzoModalInstance::takeContainerImage() const
{
    const double scale = devicePixelRatioF();
    const int cw = m_container->width();
    const int ch = m_container->height();
    QImage picture(qMax(1, int(cw * scale)), qMax(1, int(ch * scale)), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(panelColor());
    g.drawRoundedRect(QRectF(0, 0, cw, ch), BorderRadius, BorderRadius);
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (m_container->autoFillBackground())
        flags |= QWidget::DrawWindowBackground;
    m_container->render(&g, QPoint(0, 0), QRegion(), flags);
    return picture;
}

void RaziduzoModalInstance::startAnimation(const QString& name, double from, double to, int length)
{
    if (AnimationStyle == NoAnimation)
        AnimationLength = length = 0;
    auto step = std::make_shared<RaziduzoAnimatorOperation>(name, from, to, length, AnimationEasing);
    // A step of no length ends on the very next tick instead of waiting for the clock to
    // move on.
    if (step->Length() <= 0)
        step->Cancel = true;
    if (currentStep)
        imageAnimator->Cancel(currentStep);
    currentStep = step;
    isAnimating = true;
    ++startedAnimations;
    imageAnimator->AddAnimation(step);
    imageAnimator->Play();
}

void RaziduzoModalInstance::takeWindowImage()
{
    QWidget* window = parentWidget();
    const double windowScale = window->devicePixelRatioF();
    windowImage = QImage(qMax(1, int(window->width() * windowScale)), qMax(1, int(window->height() * windowScale)),
                         QImage::Format_ARGB32_Premultiplied);
    windowImage.setDevicePixelRatio(windowScale);
    windowImage.fill(Qt::black);
    isReducedTransparency = SystemReducedTransparency();
    if (!isReducedTransparency) {
        QPainter g(&windowImage);
        // The window and its controls, but not this overlay: taken again while it covers
        // the window (after a resize), it would lay its own dimmed picture into the new one.
        window->render(&g, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground);
        for (QObject* child : window->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control == this || control->isWindow() || !control->isVisible())
                continue;
            control->render(&g, control->pos(), QRegion(), QWidget::DrawChildren);
        }
        overlayDrawingColor = ColorWithAlpha(Qt::black, 25);
    } else {
        overlayDrawingColor = QColor(Qt::black);
    }
    if (OverlayColor.isValid())
        overlayDrawingColor = OverlayColor;
}

void RaziduzoModalInstance::Show()
{
    QWidget* window = parentWidget();
    if (!window || !m_container)
        return;
    // Asked again while it enters or stands: one overlay, left as it is.
    if (phase == Phase::Entering || phase == Phase::Shown) {
        raise();
        return;
    }
    if (!imageAnimator) {
        imageAnimator = std::make_unique<RaziduzoAnimator>();
        // A step that replaces one of the same name runs its full length.
        imageAnimator->PreserveTimes = false;
        connect(imageAnimator.get(), &RaziduzoAnimator::AnimationProgress, this,
                &RaziduzoModalInstance::onAnimationProgress);
        connect(imageAnimator.get(), &RaziduzoAnimator::AnimationComplete, this,
                &RaziduzoModalInstance::onAnimationComplete);
    }
    if (phase == Phase::Leaving) {
        // Asked again while it leaves: it turns round from where it stands, and the window
        // stays covered.
        phase = Phase::Entering;
        raise();
        setFocus();
        const double rest = qBound(0.0, (100.0 - animationValue) / 100.0, 1.0);
        startAnimation(QStringLiteral("in"), animationValue, 100, int(AnimationLength * rest));
        return;
    }

    // The keyboard goes back where it was once the overlay has gone.
    QWidget* focus = QApplication::focusWidget();
    m_focusBefore = focus && focus != this && window->isAncestorOf(focus) ? focus : nullptr;
    takeWindowImage();
    // The snapshot already shows the controls as they were.
    setControlsEnabled(window, false);
    drawOverlay();
    overlayTimer->start();
    window->installEventFilter(this);
    // Put in front of the program's other key rules, so none of them sees a held key.
    qApp->installEventFilter(this);

    setGeometry(0, 0, window->width(), window->height());
    raise();
    // Keys come here from the first moment, not only once the content has come in.
    keysDown.clear();
    setFocus();
    const int cw = m_container->width();
    const int ch = m_container->height();
    m_container->show();
    containerImage = takeContainerImage();
    m_container->hide();
    // Integer division cuts towards zero, as the place of the content is defined.
    m_container->setGeometry((width() - cw) / 2, (height() - ch) / 2, cw, ch);

    phase = Phase::Entering;
    startAnimation(QStringLiteral("in"), 0, 100, AnimationLength);
}

void RaziduzoModalInstance::Hide()
{
    if (!parentWidget() || !m_container || !imageAnimator)
        return;
    // Only shown content can leave: a hide during the show animation is dropped.
    if (phase != Phase::Shown || !isVisibleTo(parentWidget()))
        return;
    containerImage = takeContainerImage();
    m_container->hide();
    phase = Phase::Leaving;
    startAnimation(QStringLiteral("out"), 100, 0, AnimationLength);
}

void RaziduzoModalInstance::followWindow()
{
    QWidget* window = parentWidget();
    if (!window || !m_container)
        return;
    takeWindowImage();
    drawOverlay();
    // The second layer, unless its timer is still to lay it.
    if (!overlayTimer->isActive())
        drawOverlay();
    setGeometry(0, 0, window->width(), window->height());
    m_container->move((width() - m_container->width()) / 2, (height() - m_container->height()) / 2);
    update();
}

bool RaziduzoModalInstance::eventFilter(QObject* watched, QEvent* event)
{
    if (phase != Phase::Hidden && dropsKeyFromBefore(watched, event))
        return true;
    if (phase != Phase::Hidden && holdsWindowKey(watched, event))
        return true;
    if (watched == parentWidget() && event->type() == QEvent::Resize && phase != Phase::Hidden)
        followWindow();
    return QWidget::eventFilter(watched, event);
}

void RaziduzoModalInstance::drawOverlay()
{
    if (windowImage.isNull())
        return;
    QPainter g(&windowImage);
    g.fillRect(QRectF(0, 0, windowImage.width(), windowImage.height()), overlayDrawingColor);
}

void RaziduzoModalInstance::drawContainer()
{
    if (containerImage.isNull() || !m_container)
        return;
    QPainter g(&containerImage);
    m_container->render(&g, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
}

void RaziduzoModalInstance::onAnimationProgress(const RaziduzoAnimatorOperationPtr& operation, double, double value)
{
    if (operation != currentStep)
        return;
    if (operation->Name.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0
        || operation->Name.compare(QLatin1String("out"), Qt::CaseInsensitive) == 0)
        animationValue = value;
    update();
}

void RaziduzoModalInstance::onAnimationComplete(const RaziduzoAnimatorOperationPtr& operation)
{
    if (operation != currentStep)
        return;
    currentStep.reset();
    const int before = startedAnimations;
    if (operation->Name.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0) {
        phase = Phase::Shown;
        if (m_container)
            m_container->show();
        focusContent();
        emit Shown();
        if (m_container)
            m_container->RaiseShown();
    } else if (operation->Name.compare(QLatin1String("out"), Qt::CaseInsensitive) == 0) {
        phase = Phase::Hidden;
        qApp->removeEventFilter(this);
        hide();
        if (parentWidget())
            setControlsEnabled(parentWidget(), true);
        // Not left in the content's hidden button, where a key would still press it.
        if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        emit Hidden();
    }
    // Still set inside the handlers; left set when they started the next animation.
    if (startedAnimations == before)
        isAnimating = false;
}

// ---------------------------------------------------------------- the window's controls

void RaziduzoModalInstance::getControls(QWidget* parent, QList<QWidget*>& list) const
{
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || control == this || control == m_container)
            continue;
        // The menu bar stays usable, as a window's menu does beside its controls.
        if (qobject_cast<QMenuBar*>(control))
            continue;
        // Plain panels are walked; everything else is a control of its own.
        const char* kind = control->metaObject()->className();
        const bool panel = qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0
                           || qobject_cast<RaziduzoModalContainer*>(control);
        if (panel)
            getControls(control, list);
        else
            list.append(control);
    }
}

void RaziduzoModalInstance::setControlsEnabled(QWidget* parent, bool value)
{
    if (value) {
        for (const QPointer<QWidget>& control : std::as_const(disabledControls)) {
            if (control)
                control->setEnabled(true);
        }
        disabledControls.clear();
        return;
    }
    QList<QWidget*> controls;
    getControls(parent, controls);
    for (QWidget* control : controls) {
        // A control disabled before stays disabled afterwards.
        if (control->testAttribute(Qt::WA_ForceDisabled))
            continue;
        control->setEnabled(false);
        disabledControls.append(control);
    }
}

// ---------------------------------------------------------------- keys and mouse

void RaziduzoModalInstance::keyPressEvent(QKeyEvent* event)
{
    // Noted by the window's watch (dropsKeyFromBefore), wherever in the window it went.
    event->accept();
}

void RaziduzoModalInstance::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!m_container || event->isAutoRepeat())
        return;
    // A key pressed since the overlay came is an answer: the content is brought in for it.
    // The release of a key pressed before (the shortcut that asked for the overlay) leaves
    // the entrance running.
    if (keysDown.remove(event->key()) && phase == Phase::Entering)
        finishEntering();
    m_container->onKeyUp(*event);
}

// Every key pressed in the window while the overlay covers it is noted, whether the overlay
// or a control of the content has the keyboard. Letting go of Return, Enter or Escape that
// went down before (the Return that chose "Beenden" in a menu) answers nothing.
bool RaziduzoModalInstance::dropsKeyFromBefore(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType() || !parentWidget()
        || static_cast<QWidget*>(watched)->window() != parentWidget()->window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) {
        // A key held down since before repeats; its repeats are not a new press.
        if (!key->isAutoRepeat())
            keysDown.insert(key->key());
        return false;
    }
    return !keysDown.contains(key->key())
           && RaziduzoModalContainer::meaningOf(*key) != RaziduzoModalContainer::KeyMeaning::Other;
}

// The overlay is modal for the keys as a dialog is: while it covers its window, the window's
// keyboard commands wait and only the content answers. Every shortcut override inside the
// window is taken here, as a field takes the keys it types, so no shortcut of the window
// fires (menu commands, the menu bar's access letters, any QShortcut), and the menu bar,
// which learns of Alt pressed alone from that override, never takes the keys. The key then
// reaches the content as a plain key: Return, Escape, Tab and Space work there as before.
// F10 opens the menu bar by the key itself and is dropped. Keys of other windows are theirs.
bool RaziduzoModalInstance::holdsWindowKey(QObject* watched, QEvent* event) const
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType() || !parentWidget())
        return false;
    if (static_cast<QWidget*>(watched)->window() != parentWidget()->window())
        return false;
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void RaziduzoModalInstance::focusContent()
{
    // The content's default button, else its first control that Tab reaches; a content
    // without one leaves the keyboard with the overlay, which hands keys on to it.
    QWidget* first = nullptr;
    for (QWidget* w = m_container ? m_container->nextInFocusChain() : nullptr; w && w != m_container;
         w = w->nextInFocusChain()) {
        if (!m_container->isAncestorOf(w) || !w->isVisibleTo(m_container) || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        auto* button = qobject_cast<QPushButton*>(w);
        if (button && button->isDefault()) {
            first = w;
            break;
        }
        if (!first)
            first = w;
    }
    if (first) {
        // Return presses the control that has the focus, so its ring shows from the start,
        // as after a Tab, also when the question was asked with the mouse.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        first->setFocus(Qt::TabFocusReason);
        first->update();
    } else {
        setFocus();
    }
}

void RaziduzoModalInstance::finishEntering()
{
    if (!currentStep)
        return;
    // The timeline still ends the step on its next tick, but no longer as this overlay's.
    const RaziduzoAnimatorOperationPtr step = currentStep;
    imageAnimator->Cancel(step);
    animationValue = 100;
    onAnimationComplete(step);
    update();
}

void RaziduzoModalInstance::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void RaziduzoModalInstance::mouseReleaseEvent(QMouseEvent* event)
{
    if (isAnimating || !DismissOnPress || !m_container)
        return;
    if (!m_container->geometry().contains(event->position().toPoint()))
        Hide();
}

// ---------------------------------------------------------------- painting

QRectF RaziduzoModalInstance::DestinationFor(double v) const
{
    if (!m_container)
        return {};
    const double W = width();
    const double H = height();
    const double L = m_container->x();
    const double T = m_container->y();
    const double cw = m_container->width();
    const double ch = m_container->height();
    const double T_ch = double(int(T) + int(ch));
    const double L_cw = double(int(L) + int(cw));
    switch (AnimationStyle) {
    case FadeIn:
    case Squeeze:
        return {L, T, cw, ch};
    case UnrollDown:
        return {L, T, cw, ch / 100 * v};
    case SlideFromBottom:
        return {L, H - T_ch / 100 * v, cw, ch};
    case SlideFromTop:
        return {L, -ch + T_ch / 100 * v, cw, ch};
    case SlideFromRight:
        return {W - L_cw / 100 * v, T, cw, ch};
    case SlideFromLeft:
        return {-cw + L_cw / 100 * v, T, cw, ch};
    case Grow:
    case OpenFromCentre:
    case NoAnimation:
        return {(W - cw / 100 * v) / 2, (H - ch / 100 * v) / 2, cw / 100 * v, ch / 100 * v};
    case OpenSideways:
        return {(W - cw / 100 * v) / 2, T, cw / 100 * v, ch};
    case OpenUpAndDown:
        return {L, (H - ch / 100 * v) / 2, cw, ch / 100 * v};
    default:
        return {};
    }
}

void RaziduzoModalInstance::drawShadow(QPainter& g, const QImage& shape, const QRectF& destination) const
{
    if (destination.width() < 1 || destination.height() < 1)
        return;
    const int margin = ShadowBlur;
    const int w = int(std::ceil(destination.width())) + 2 * margin;
    const int h = int(std::ceil(destination.height())) + 2 * margin;
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(margin, margin, destination.width(), destination.height()), shape);
    }
    std::vector<int> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Three box passes each way come close to a gaussian blur.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, w, h, ShadowBlur / 4, true);
        boxBlur(alpha, w, h, ShadowBlur / 4, false);
    }
    const int opacity = 255 - ShadowTransparency;
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qPremultiply(qRgba(0, 0, 0, alpha[size_t(y) * w + x] * opacity / 255));
    }
    g.drawImage(QPointF(destination.left() - margin, destination.top() - margin), shadow);
}

void RaziduzoModalInstance::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (windowImage.isNull() || containerImage.isNull() || !m_container) {
        // Nothing has been shown yet: nothing to draw.
        emit Paint(g);
        return;
    }
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::Antialiasing);
    g.drawImage(QPointF(0, 0), windowImage);

    const double v = animationValue;
    const QRectF destination = DestinationFor(v);
    const double iw = containerImage.width();
    const double ih = containerImage.height();
    const double cw = m_container->width();
    const double ch = m_container->height();

    // The picture as the style shows it, at the destination's size.
    QImage picture(qMax(1, int(std::ceil(destination.width() * devicePixelRatioF()))),
                   qMax(1, int(std::ceil(destination.height() * devicePixelRatioF()))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    if (isAnimating && !destination.isEmpty()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF whole(0, 0, destination.width(), destination.height());
        switch (AnimationStyle) {
        case FadeIn:
            p.setOpacity(qBound(0.0, v / 100, 1.0));
            p.drawImage(whole, containerImage);
            break;
        case OpenFromCentre:
            drawClipped(p, whole, containerImage,
                        {(iw - iw / 100 * v) / 2, (ih - ih / 100 * v) / 2, iw / 100 * v, ih / 100 * v});
            break;
        case OpenSideways:
            drawClipped(p, whole, containerImage, {(iw - iw / 100 * v) / 2, 0, iw / 100 * v, ih});
            break;
        case OpenUpAndDown:
            drawClipped(p, whole, containerImage, {0, (ih - ih / 100 * v) / 2, iw, ih / 100 * v});
            break;
        case UnrollDown:
            drawClipped(p, whole, containerImage, {0, 0, iw, ih / 100 * v});
            break;
        case Squeeze: {
            // The whole content squeezed into a growing left strip, and a second copy cut
            // at its left moving in from the right.
            const double sf = containerImage.devicePixelRatio();
            const double s = cw / 2 * (v / 100);
            drawClipped(p, {0, 0, s, ch}, containerImage, {0, 0, iw, ih});
            const int a = int(cw - cw / 2 / 100 * v);
            const int b = int(cw - a);
            drawClipped(p, {double(a), 0, cw / 2, ch}, containerImage, {(cw - b) * sf, 0, iw, ih});
            break;
        }
        default:
            p.drawImage(whole, containerImage);
            break;
        }
    } else if (!destination.isEmpty()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(panelColor());
        p.drawRoundedRect(QRectF(0, 0, destination.width(), destination.height()), BorderRadius, BorderRadius);
    }

    if (!destination.isEmpty()) {
        if (!isReducedTransparency)
            drawShadow(g, picture, destination);
        g.drawImage(destination, picture);
    }
    emit Paint(g);
}
