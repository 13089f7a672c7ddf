// The quit confirmation. The menu's quit command lays the overlay "okcancel" over the
// window; its first button quits through the window's closing (which saves the settings),
// its second button or Esc closes the overlay and the program runs on.
#include "mainwindow/Window1.h"

#include <QColor>

#include "app/App.h"
#include "mainwindow/WindowSplitter.h"
#include "mainwindow/modalContainerExit.h"
#include "widgets/modal/RaziduzoModal.h"

namespace {
const QString kQuitOverlay = QStringLiteral("okcancel");
} // namespace

RaziduzoModal* Window1::CreateModalAppBeenden()
{
    // The window becomes its host when it opens (attachQuitOverlay).
    auto* modal = new RaziduzoModal(this);
    modal->setObjectName(QStringLiteral("modalAppBeenden"));
    connect(modal, &RaziduzoModal::DataAvailable, this,
            [this, modal](RaziduzoModalInstance* overlay, QVariantMap& data) {
                modalAppBeenden_DataAvailable(modal, overlay, data);
            });
    connect(modal, &RaziduzoModal::Hidden, this,
            [this, modal](RaziduzoModalInstance* overlay) { modalAppBeenden_Hidden(modal, overlay); });
    connect(modal, &RaziduzoModal::Shown, this,
            [this, modal](RaziduzoModalInstance* overlay) { modalAppBeenden_Shown(modal, overlay); });
    return modal;
}

void Window1::attachQuitOverlay()
{
    modalAppBeenden->Window = this;
}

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
    App* app = App::instance();
    // The preview's tooltip stays quiet under the overlay; the user's own choice comes
    // back with the answer, so quitting never stores the switch as off.
    if (!m_toolTipBeforeQuit)
        m_toolTipBeforeQuit = app->settToolTippQR;
    app->settToolTippQR = false;
    modalAppBeenden->Show(overlay);
}

void Window1::modalAppBeenden_DataAvailable(RaziduzoModal* sender, RaziduzoModalInstance* overlay, QVariantMap& data)
{
    Q_UNUSED(sender);
    Q_UNUSED(data);
    const QString name = overlay->objectName();
    if (name != kQuitOverlay && name != QLatin1String("yesnocancel") && name != QLatin1String("form"))
        return;
    if (name == kQuitOverlay && m_toolTipBeforeQuit) {
        App::instance()->settToolTippQR = *m_toolTipBeforeQuit;
        m_toolTipBeforeQuit.reset();
    }
    overlay->Hide();
}

void Window1::modalAppBeenden_Hidden(RaziduzoModal* sender, RaziduzoModalInstance* overlay)
{
    Q_UNUSED(sender);
    Q_UNUSED(overlay);
    // The view menu's choice to hide the lower controls outlasts the confirmation.
    if (!LowerControlsHidden())
        WindowSplitter1->setVisible(true);
    if (m_toolTipBeforeQuit) {
        App::instance()->settToolTippQR = *m_toolTipBeforeQuit;
        m_toolTipBeforeQuit.reset();
    }
}

void Window1::modalAppBeenden_Shown(RaziduzoModal* sender, RaziduzoModalInstance* overlay)
{
    Q_UNUSED(sender);
    Q_UNUSED(overlay);
}
