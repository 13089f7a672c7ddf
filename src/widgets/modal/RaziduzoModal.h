#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "widgets/modal/RaziduzoModalInstance.h"

class QWidget;

// Keeps the modal overlays of one window: places them on it, shows and hides them, finds
// them by name and raises their data, shown and hidden events again with the overlay, so
// that the window handles every overlay in three handlers.
class RaziduzoModal : public QObject
{
    Q_OBJECT

public:
    explicit RaziduzoModal(QObject* parent = nullptr);

    // The window that hosts the overlays; until it is set, Add and Show do nothing.
    QPointer<QWidget> Window;

    // Lists the overlay and puts it on the window; does not show it.
    void Add(RaziduzoModalInstance* overlay);
    void Hide(RaziduzoModalInstance* overlay);
    // The first listed overlay of that name, in any letter case; nullptr when none.
    RaziduzoModalInstance* ModalWithName(const QString& name) const;
    // Forgets the overlay and closes it, which takes it out of its window.
    void Remove(RaziduzoModalInstance* overlay);
    // Makes a listed overlay visible and shows it.
    void Show(RaziduzoModalInstance* overlay);

signals:
    void DataAvailable(RaziduzoModalInstance* overlay, QVariantMap& data);
    void Hidden(RaziduzoModalInstance* overlay);
    void Shown(RaziduzoModalInstance* overlay);

private:
    QList<QPointer<RaziduzoModalInstance>> modals;
};
