#pragma once

#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/support/kzeron_export.h"

#include <QObject>

namespace kz {

// A base class for mapped classes that want to be QObjects: it carries the
// persistable interface, whose virtual operations a derived class overrides
// (validation among them), and QObject's signals and slots, which a derived
// class can use for its triggers. An operation that the derived class does
// not override answers as the interface does.
class KZERON_EXPORT KzPersistable : public QObject, public JzPersistable
{
    Q_OBJECT
    Q_INTERFACES(kz::JzPersistable)

public:
    KzPersistable();
    ~KzPersistable() override;
};

} // namespace kz
