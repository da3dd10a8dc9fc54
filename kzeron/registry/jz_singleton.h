#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QString>

namespace kz {

// Base of every process-wide singleton: keeps the instance's key.
class KZERON_EXPORT JzSingleton
{
public:
    explicit JzSingleton(const QString &key);
    virtual ~JzSingleton();

    JzSingleton(const JzSingleton &) = delete;
    JzSingleton &operator=(const JzSingleton &) = delete;

    // Destroys the process-wide instance this object is, through its own type.
    virtual void deleteInstance() = 0;

    QString getSingletonKey() const { return m_key; }

    // One-time set-up of the core, run before the first singleton is built:
    // the core's own registries are created first so that they outlive every
    // singleton. Harmless to call any number of times.
    static void initKzSingletonX();

private:
    QString m_key;
};

} // namespace kz
