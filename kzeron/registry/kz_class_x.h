#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QString>

namespace kz {

class JzClass;
class JzDataMember;

// The process-wide registry of class descriptors, keyed by class name.
class KZERON_EXPORT KzClassX
{
public:
    // Builds the descriptor of every class that has a factory, so that every
    // mapped class is registered before any database work.
    static void registerAllClasses(bool initAllRelations = true, bool initValidator = true);

    static void registerClass(JzClass *descriptor);
    // Called by a descriptor that is destroyed, so that no lookup finds it afterwards.
    static void unregisterClass(JzClass *descriptor);
    static JzClass *getClass(const QString &key);
    static JzDataMember *getDataMember(const QString &classKey, const QString &memberKey);
    // Registered descriptors in the order of their class keys.
    static QList<JzClass *> getAllClasses();
};

} // namespace kz
