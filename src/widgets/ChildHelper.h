#pragma once

#include <QObject>
#include <QString>

// A helper object that a control carries as a child of a known name (its keys, its namer),
// found again by that name and its type; nullptr while the control carries none.
template <typename Helper>
Helper* childHelper(const QObject* control, const QString& name)
{
    for (QObject* child : control->children()) {
        if (child->objectName() == name) {
            if (auto* helper = dynamic_cast<Helper*>(child))
                return helper;
        }
    }
    return nullptr;
}
