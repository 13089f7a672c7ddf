// The quit confirmation. The menu's quit command lays the overlay "okcancel" over the
// window; its first button quits through the window's closing (which saves the settings),
// its second button or Esc closes the overlay and the program runs on.
#include "mainwindow/Window1.h"

#include <QColor>
#include <QEvent>
#include <functional>

#include "app/App.h"
#include "mainwindow/modalContainerExit.h"
#include "widgets/modal/RaziduzoModal.h"

namespace {
const QString kQuitOverlay = QStringLiteral("okcancel");
const QString kCloseWatch = QStringLiteral("quitCloseWatch");

// Runs a call when its window receives the close event, before the window's own closing
// (which saves the settings) sees it.
class CloseWatch : public QObject
{
public:
    CloseWatch(QWidget* window, std::function<void()> call)
        : QObject(window)
        , m_call(std::move(call))
    {
        setObjectName(kCloseWatch);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Close)
            m_call();
        return false;
    }

private:
    std::function<void()> m_call;
};
} // namespace

void Window1::QuitRequest()
{
    // Made on the first request and shown again on every later one.
    RaziduzoModalInstance* overlay = modalAppBeenden->ModalWithName(kQuitOverlay);
    if (!overlay) {
        overlay = new RaziduzoModalInstance(kQuitOverlay, new modalContainerExit);
        overlay->AnimationStyle = RaziduzoModalInstance::FadeIn;
        overlay->AnimationEasing = RaziduzoAnimator::Linear;
        overlay->AnimationLength = 1050;
        overlay->BorderRadius = 10;
        overlay->DismissOnPress = false;
        overlay->BackgroundColor = QColor(255, 255, 0);
        modalAppBeenden->Add(overlay);
    }
    // Closing the window while the question stands (the title bar, Alt+F4, the session
    // ending) saves the settings too: the user's tooltip choice goes back first.
    if (!findChild<QObject*>(kCloseWatch, Qt::FindDirectChildrenOnly))
        new CloseWatch(this, [this] { RestoreToolTipAfterQuit(false); });
    App* app = App::instance();
    // The preview's tooltip stays quiet under the overlay. The user's own choice comes back
    // with the answer, so quitting never stores the switch as off, and cancelling never
    // switches on a tooltip the user had turned off.
    if (!m_toolTipBeforeQuit)
        m_toolTipBeforeQuit = app->settToolTippQR;
    app->settToolTippQR = false;
    hidePreviewTooltip();
    modalAppBeenden->Show(overlay);
}

void Window1::RestoreToolTipAfterQuit(bool hidden)
{
    App* app = App::instance();
    if (m_toolTipBeforeQuit)
        app->settToolTippQR = *m_toolTipBeforeQuit;
    else if (hidden)
        app->settToolTippQR = true; // an overlay that did not come through QuitRequest
    if (hidden)
        m_toolTipBeforeQuit.reset();
}
