#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "widgets/RaziduzoAnimator.h"
#include "widgets/modal/RaziduzoModalContainer.h"

class QTimer;

// One named modal overlay of a window. While shown it covers the window with a dimmed
// still picture of it, keeps the window's controls disabled and carries one content in its
// middle, which it animates in and out as a picture. What the content sends comes out as
// DataAvailable. The overlay controller places it on its window and shows it.
class RaziduzoModalInstance : public QWidget
{
    Q_OBJECT

public:
    // How the content's picture enters (and, run backwards, leaves).
    enum AnimationStyles {
        FadeIn = 0,
        SlideFromBottom = 1,
        SlideFromTop = 2,
        SlideFromRight = 3,
        SlideFromLeft = 4,
        Grow = 5,
        OpenFromCentre = 6,
        OpenSideways = 7,
        OpenUpAndDown = 8,
        UnrollDown = 9,
        Squeeze = 10,
        NoAnimation = 11
    };

    // The content may be nullptr: such an overlay never shows and never reports.
    RaziduzoModalInstance(const QString& name, RaziduzoModalContainer* content, QWidget* parent = nullptr);
    ~RaziduzoModalInstance() override;

    // Read at the next showing, hiding or painting.
    int AnimationEasing = RaziduzoAnimator::Linear;
    // Milliseconds; showing and hiding set it to 0 for NoAnimation.
    int AnimationLength = 750;
    int AnimationStyle = FadeIn;
    // The panel behind the content when the content has no background of its own;
    // invalid: the system window colour.
    QColor BackgroundColor;
    // Corner radius of the panel, in points.
    int BorderRadius = 0;
    // Hide on a press released outside the content while no animation runs.
    bool DismissOnPress = false;
    // The layer over the window's picture; invalid: black at about 90 % opacity.
    QColor OverlayColor;
    QVariant Tag;

    RaziduzoModalContainer* Container() const { return m_container; }

    // Freezes the window into a dimmed picture, disables its controls and animates the
    // content in. The controller makes the overlay visible first. Asked again while it
    // comes in or stands, it stays as it is; while it leaves, it turns round. While shown it
    // covers its window at every size, the content in the middle.
    // It takes the keyboard at once: a key pressed while the content comes in brings the
    // content in at once and then goes to it, so a quick answer is never lost. Once the
    // content stands, its default button (else its first Tab stop) has the keyboard. Until
    // it has gone, the window's own shortcuts and menu keys wait (holdsWindowKey).
    void Show();
    // Animates the content out; the controls come back when it has gone. Does nothing
    // unless the content is shown. A Show while it leaves turns it round.
    void Hide();

    // The animation timeline, made by the first showing; for stepping it by hand.
    RaziduzoAnimator* Animator() const { return imageAnimator.get(); }
    bool IsAnimating() const { return isAnimating; }
    double AnimationValue() const { return animationValue; }
    // Where the content's picture (or the panel) is drawn for an animation value.
    QRectF DestinationFor(double v) const;

signals:
    void DataAvailable(QVariantMap& data);
    void Hidden();
    // After the overlay has painted itself, for an owner to draw over it.
    void Paint(QPainter& g);
    void Shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void getControls(QWidget* parent, QList<QWidget*>& list) const;
    void setControlsEnabled(QWidget* parent, bool value);
    void drawOverlay();
    void drawContainer();
    void onAnimationProgress(const RaziduzoAnimatorOperationPtr& operation, double percent, double value);
    void onAnimationComplete(const RaziduzoAnimatorOperationPtr& operation);
    QColor panelColor() const;
    // The content with its rounded panel, in a picture of the content's size.
    QImage takeContainerImage() const;
    void startAnimation(const QString& name, double from, double to, int length);
    // The dimmed still picture of the window, without this overlay in it.
    void takeWindowImage();
    // Covers the window again after it changed its size, the content in the middle.
    void followWindow();
    void drawShadow(QPainter& g, const QImage& shape, const QRectF& destination) const;
    // Ends the entrance now, as its last step would.
    void finishEntering();
    // Gives the keyboard to the content once it stands.
    void focusContent();
    // Whether a key event of the application belongs to the covered window and is kept from
    // its commands; true: the event goes no further.
    bool holdsWindowKey(QObject* watched, QEvent* event) const;
    // Notes the keys pressed in the window; true for the release of an answer key that went
    // down before the overlay came, which goes no further.
    bool dropsKeyFromBefore(QObject* watched, QEvent* event);

    QPointer<RaziduzoModalContainer> m_container;
    QImage windowImage;
    QImage containerImage;
    // The colour the snapshot's layers are laid with.
    QColor overlayDrawingColor;
    std::unique_ptr<RaziduzoAnimator> imageAnimator;
    // Where the overlay stands; a second Show while entering or shown changes nothing.
    enum class Phase { Hidden, Entering, Shown, Leaving };
    Phase phase = Phase::Hidden;
    // The step now running; a step that was turned round still ends on the timeline, but
    // its events are not this overlay's any more.
    RaziduzoAnimatorOperationPtr currentStep;
    double animationValue = 0.0;
    bool isAnimating = false;
    bool isReducedTransparency = false;
    // Counts started animations, so that a handler of Shown or Hidden that starts the
    // next one keeps isAnimating set.
    int startedAnimations = 0;
    // The second layer of the overlay colour, laid 10 ms after a showing.
    QTimer* overlayTimer = nullptr;
    // The controls this overlay disabled, and only those, are enabled again.
    QList<QPointer<QWidget>> disabledControls;
    // Keys pressed in the window since the overlay came.
    QSet<int> keysDown;
    // The control that had the keyboard before the overlay came.
    QPointer<QWidget> m_focusBefore;
};
