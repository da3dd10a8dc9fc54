#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/statements/kz_sql_query_builder_exist_count.h"

#include <QSqlDatabase>
#include <QString>

namespace kz::dao::detail {

// Makes the helper (built over an exist builder) ready to look objects up:
// initialised on the database, its statement built and prepared. False, with
// the error recorded, when no lookup can run (no connection, no id member, a
// statement that cannot be prepared).
inline bool prepareExist(JzDao_Helper &helper, QSqlDatabase *database)
{
    helper.init(database, QStringLiteral("exist"));
    if (!helper.isValid())
        return false;
    QString sql = helper.builder().buildSql({}, nullptr).getSqlQuery();
    if (!helper.getDataId() || sql.isEmpty()) {
        helper.errEmpty();
        return false;
    }
    if (helper.prepare(sql))
        return true;
    helper.errFailed(true);
    return false;
}

// Looks the object's id up with the prepared exist statement: whether its row
// exists. A statement that fails to run records its error and answers false.
// The id is not tested first: an id of 0 is looked up too.
template <class T>
bool existOnPrepared(JzDao_Helper &helper, T &object)
{
    {
        const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
        KzSqlQueryHelper_Exist<T>::resolveInput(object, helper.query(), helper.builder());
    }
    if (!helper.exec(true)) {
        helper.errFailed(false);
        return false;
    }
    return helper.nextRecord();
}

// Whether the table of mapped class T holds a row with the object's id. The
// answer is all a caller sees: every failure answers false, its error dropped
// with the helper.
template <class T>
struct KzDao_Exist_Generic
{
    static KzBool exist(T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Exist<T>(), nullptr);
        const bool exists = prepareExist(helper, database) && existOnPrepared(helper, object);
        return KzBool(exists, 0, QString());
    }
};

} // namespace kz::dao::detail
