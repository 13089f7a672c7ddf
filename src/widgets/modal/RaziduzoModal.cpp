#include "widgets/modal/RaziduzoModal.h"

#include <QWidget>

RaziduzoModal::RaziduzoModal(QObject* parent)
    : QObject(parent)
{
}

void RaziduzoModal::Add(RaziduzoModalInstance* overlay)
{
    if (!Window || !overlay)
        return;
    const bool listed = modals.contains(overlay);
    modals.append(overlay);
    if (overlay->parentWidget() != Window)
        overlay->setParent(Window);
    // The overlay takes the keyboard itself only while its content comes in (Show); then the
    // content's first control has it. The filler over the window is never a Tab stop.
    overlay->setFocusPolicy(Qt::NoFocus);
    // An overlay listed twice still reports each event once.
    if (listed)
        return;
    connect(overlay, &RaziduzoModalInstance::Shown, this, [this, overlay] { emit Shown(overlay); });
    connect(overlay, &RaziduzoModalInstance::Hidden, this, [this, overlay] { emit Hidden(overlay); });
    connect(overlay, &RaziduzoModalInstance::DataAvailable, this,
            [this, overlay](QVariantMap& data) { emit DataAvailable(overlay, data); });
}

void RaziduzoModal::Hide(RaziduzoModalInstance* overlay)
{
    if (overlay)
        overlay->Hide();
}

RaziduzoModalInstance* RaziduzoModal::ModalWithName(const QString& name) const
{
    for (const QPointer<RaziduzoModalInstance>& overlay : modals) {
        if (overlay && overlay->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return overlay;
    }
    return nullptr;
}

void RaziduzoModal::Remove(RaziduzoModalInstance* overlay)
{
    if (!overlay)
        return;
    disconnect(overlay, nullptr, this, nullptr);
    modals.removeOne(overlay);
    overlay->hide();
    overlay->deleteLater();
}

void RaziduzoModal::Show(RaziduzoModalInstance* overlay)
{
    if (!Window || !overlay || !modals.contains(overlay))
        return;
    overlay->show();
    overlay->Show();
}
