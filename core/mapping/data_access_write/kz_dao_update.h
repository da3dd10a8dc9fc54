#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/data_access_read/kz_dao_exist.h"
#include "core/mapping/data_access_write/kz_dao_write_frame.h"
#include "core/mapping/data_access_write/kz_dao_write_triggers.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"
#include "core/mapping/support/kz_validation.h"
#include "kzeron/database/kz_sql_query.h"

namespace kz::dao::detail {

// Binds one object's values to the prepared update: every mapped column, or
// the listed ones (the statement was built for the same list).
template <class T>
void bindUpdate(JzDao_Helper &helper, T &object, const QList<QString> &columns)
{
    const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
    if (JzSqlQueryBuilder::isExplicitColumnList(columns))
        JzSqlQueryBuilder::resolveInput_Update(&object, helper.query(), helper.builder(), columns);
    else
        JzSqlQueryBuilder::resolveInput_Update(&object, helper.query(), helper.builder());
}

// The update statement for the columns, with a non-empty user query appended
// (its values are bound by the caller); empty when none could be built.
inline QString buildUpdate(JzDao_Helper &helper, const KzSqlQuery &query,
                           const QList<QString> &columns)
{
    const QString sql = helper.builder().buildSql(columns, nullptr).getSqlQuery();
    if (sql.isEmpty() || query.isEmpty())
        return sql;
    helper.addQuery(false);
    return helper.builder().getSqlQuery();
}

// Rewrites the row of one object of mapped class T, found by the object's id
// (a class without columns besides its id rewrites nothing). No row to
// rewrite is an error; its transaction, when it owns one, is rolled
// back.
template <class T>
struct KzDao_Update_Generic
{
    // A non-empty user query is appended to the statement (its conditions
    // narrow the row) and its values are bound after the object's. An empty
    // column list, or "*" first, writes every mapped column. A null database
    // means the default connection and a transaction of this call's own. The
    // flag is the batch flag of the container form; one object ignores it.
    [[nodiscard]] static QSqlError update(const KzSqlQuery &query, T &object, QSqlDatabase *database,
                            const QList<QString> &columns = QList<QString>(), bool = false)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Update<T>(), &query);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("update"));
            refused.isValid())
            return refused;
        if (!helper.isValidPrimaryKey(object))
            return helper.errInvalidId();
        helper.addInvalidValues(
            validator::detail::KzValidator_Helper_Generic<T>::validate(object, QString()));
        if (!helper.isValid())
            return helper.error();

        QString sql = buildUpdate(helper, query, columns);
        if (sql.isEmpty() && columns.isEmpty() && query.isEmpty())
            return updateIdOnly(helper, object);
        if (sql.isEmpty())
            return helper.errEmpty();
        if (!prepareWrite(helper, database, sql))
            return helper.finish();

        KzDao_Triggers<T>::beforeUpdate(helper, object);
        if (!helper.isValid())
            return helper.finish();
        bindUpdate(helper, object, columns);
        if (!query.isEmpty())
            query.resolve(helper.query());
        if (!helper.exec(true)) {
            helper.errFailed(false);
            return helper.finish();
        }
        if (!updatedEveryRow(helper))
            return helper.finish();
        KzDao_Triggers<T>::afterUpdate(helper, object);
        return helper.finish();
    }

private:
    // A class whose only column is its id (its other members are relations
    // held elsewhere) has nothing to rewrite: the update finds its row, or
    // fails as one that found none, between the same triggers.
    [[nodiscard]] static QSqlError updateIdOnly(KzDao_Helper<T> &helper, T &object)
    {
        KzDao_Triggers<T>::beforeUpdate(helper, object);
        if (!helper.isValid())
            return helper.finish();
        if (!KzDao_Exist_Generic<T>::exist(object, &helper.database()).getValue()) {
            helper.errNoRowUpdated();
            return helper.finish();
        }
        KzDao_Triggers<T>::afterUpdate(helper, object);
        return helper.finish();
    }
};

} // namespace kz::dao::detail
