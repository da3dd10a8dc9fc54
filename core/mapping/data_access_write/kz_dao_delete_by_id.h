#pragma once

#include "core/mapping/data_access_write/kz_dao_delete_builder.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/data_access_write/kz_dao_write_frame.h"
#include "core/mapping/data_access_write/kz_dao_write_triggers.h"
#include "core/mapping/statements/kz_sql_query_builder_delete.h"

namespace kz::dao::detail {

// Binds one object's id to the prepared delete.
template <class T>
void bindDeleteById(JzDao_Helper &helper, T &object)
{
    const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
    JzSqlQueryBuilder::resolveInput_DeleteById(&object, helper.query(), helper.builder());
}

// The builder of a delete by id of T: physical, or soft when asked for and T
// has a soft-delete column.
template <class T>
JzSqlQueryBuilder *newDeleteByIdBuilder(bool softDelete)
{
    return newDeleteBuilder<KzSqlQueryBuilder_DeleteById<T>, KzSqlQueryBuilder_SoftDeleteById<T>>(
               softDelete)
        .release();
}

// Deletes the row of one object of mapped class T, chosen by the object's id.
// The object keeps its id and members; its delete triggers are where rows of
// other classes are reached.
template <class T>
struct KzDao_DeleteById_Generic
{
    // A soft delete marks the row instead, for a class with a soft-delete
    // column. A null database means the default connection and a transaction
    // of this call's own, so that what the triggers write is kept only with
    // the row's delete. The batch flag belongs to the container form.
    [[nodiscard]] static QSqlError deleteById(T &object, QSqlDatabase *database, bool softDelete = true,
                                bool = false)
    {
        KzDao_Helper<T> helper(newDeleteByIdBuilder<T>(softDelete), nullptr);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("delete by id"));
            refused.isValid())
            return refused;
        if (!helper.isValidPrimaryKey(object))
            return helper.errInvalidId();

        QString sql = helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
        if (sql.isEmpty())
            return helper.errEmpty();
        if (!prepareWrite(helper, database, sql))
            return helper.finish();

        KzDao_Triggers<T>::beforeDelete(helper, object);
        if (!helper.isValid())
            return helper.finish();
        bindDeleteById(helper, object);
        if (!helper.exec(true)) {
            helper.errFailed(false);
            return helper.finish();
        }
        KzDao_Triggers<T>::afterDelete(helper, object);
        return helper.finish();
    }
};

} // namespace kz::dao::detail
