#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/data_access_write/kz_dao_write_frame.h"
#include "core/mapping/data_access_write/kz_dao_write_triggers.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"
#include "core/mapping/support/kz_validation.h"

namespace kz::dao::detail {

// Binds one object's values to the prepared insert.
template <class T>
void bindInsert(JzDao_Helper &helper, T &object)
{
    const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
    JzSqlQueryBuilder::resolveInput_Insert(&object, helper.query(), helper.builder());
}

// Builds the insert statement, lets the SQL generator rewrite it and prepares
// it (in the call's own transaction when no database was given). False when
// any step fails: the error is recorded.
inline bool prepareInsert(JzDao_Helper &helper, QSqlDatabase *database)
{
    QString sql = helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
    if (sql.isEmpty()) {
        helper.errEmpty();
        return false;
    }
    hookInsertSql(helper, sql);
    return prepareWrite(helper, database, sql);
}

// Writes one object of mapped class T as a new row and reads an
// auto-increment id back into it.
template <class T>
struct KzDao_Insert_Generic
{
    // A null database means the default connection and a transaction of this
    // call's own. The flag is the batch flag of the container form; one object
    // ignores it.
    [[nodiscard]] static QSqlError insert(T &object, QSqlDatabase *database, bool = false)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Insert<T>(), nullptr);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("insert"));
            refused.isValid())
            return refused;
        helper.addInvalidValues(
            validator::detail::KzValidator_Helper_Generic<T>::validate(object, QString()));
        if (!helper.isValid())
            return helper.error();

        if (!prepareInsert(helper, database))
            return helper.finish();

        KzDao_Triggers<T>::beforeInsert(helper, object);
        if (!helper.isValid())
            return helper.finish();
        bindInsert(helper, object);
        if (!helper.exec(true)) {
            helper.errFailed(false);
            return helper.finish();
        }
        helper.updateLastInsertId(object);
        KzDao_Triggers<T>::afterInsert(helper, object);
        return helper.finish();
    }
};

// The insert of one object as the recursive save reaches it.
template <class T>
struct KzDao_Insert
{
    [[nodiscard]] static QSqlError insert(T &object, QSqlDatabase *database, bool = false)
    {
        return KzDao_Insert_Generic<T>::insert(object, database);
    }
};

} // namespace kz::dao::detail
