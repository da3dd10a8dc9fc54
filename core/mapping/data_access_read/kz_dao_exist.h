#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/statements/kz_sql_query_builder_exist_count.h"

#include <QSqlDatabase>
#include <QString>

namespace kz::dao::detail {

// Whether the table of mapped class T holds a row with the object's id. The
// answer is all a caller sees: every failure (no connection, no id member, a
// statement that cannot be prepared or run) answers false, its error dropped
// with the helper. The id is not tested first: an id of 0 is looked up too.
template <class T>
struct KzDao_Exist_Generic
{
    static KzBool exist(T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Exist<T>(), nullptr);
        helper.init(database, QStringLiteral("exist"));
        if (!helper.isValid())
            return KzBool(false, 0, QString());
        QString sql = helper.builder().buildSql({}, nullptr).getSqlQuery();
        if (!helper.getDataId() || sql.isEmpty()) {
            helper.errEmpty();
            return KzBool(false, 0, QString());
        }
        if (!helper.prepare(sql)) {
            helper.errFailed(true);
            return KzBool(false, 0, QString());
        }
        {
            const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
            KzSqlQueryHelper_Exist<T>::resolveInput(object, helper.query(), helper.builder());
        }
        if (!helper.exec(true)) {
            helper.errFailed(false);
            return KzBool(false, 0, QString());
        }
        return KzBool(helper.nextRecord(), 0, QString());
    }
};

} // namespace kz::dao::detail
