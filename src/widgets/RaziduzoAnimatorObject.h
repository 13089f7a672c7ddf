#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// Common base of everything a timeline queues. Entries are shared: the creator and the
// timeline's queue both hold them, so they are always handled through shared pointers.
class RaziduzoAnimatorObject
{
public:
    virtual ~RaziduzoAnimatorObject() = default;

    // Identifies the entry inside a timeline; compared without regard to letter case.
    QString Name;
    // Free for the creator; the engine never reads it.
    QVariant Tag;
};

using RaziduzoAnimatorObjectPtr = std::shared_ptr<RaziduzoAnimatorObject>;
