#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QString>

namespace kz {

namespace dao::detail {
class JzDao_Helper;
} // namespace dao::detail

// Hooks a database-specific SQL generator can attach to the write operations.
// Each hook receives the running operation's helper (which it may give an
// error with updateError) and the object being written; the statement hook
// may rewrite an insert statement before it is prepared. The operations call
// them only when their helper has a generator.
class KZERON_EXPORT JzSqlGenerator
{
public:
    JzSqlGenerator() = default;
    virtual ~JzSqlGenerator();

    JzSqlGenerator(const JzSqlGenerator &) = delete;
    JzSqlGenerator &operator=(const JzSqlGenerator &) = delete;

    virtual void hookBeforeInsert(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookAfterInsert(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookBeforeUpdate(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookAfterUpdate(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookBeforeDelete(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookAfterDelete(dao::detail::JzDao_Helper *helper, void *owner) = 0;
    virtual void hookInsertSql(dao::detail::JzDao_Helper *helper, QString &sql) = 0;
};

} // namespace kz
