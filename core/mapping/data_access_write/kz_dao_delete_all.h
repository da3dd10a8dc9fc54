#pragma once

#include "core/mapping/data_access_write/kz_dao_delete_builder.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access_write/kz_dao_write_frame.h"
#include "core/mapping/statements/kz_sql_query_builder_delete.h"
#include "kzeron/database/kz_sql_query.h"

namespace kz::dao::detail {

// Deletes, with one statement, every row of mapped class T's table, or the
// rows that a user query selects. No object is made and no trigger runs.
template <class T>
struct KzDao_DeleteAll
{
    // An empty user query means every row; a non-empty one is appended with
    // its values ("WHERE ..."). A soft delete marks the rows instead, for a
    // class with a soft-delete column. A null database means the default
    // connection and a transaction of this call's own.
    [[nodiscard]] static QSqlError deleteAll(const KzSqlQuery &query, QSqlDatabase *database,
                               bool softDelete = true)
    {
        KzDao_Helper<T> helper(
            newDeleteBuilder<KzSqlQueryBuilder_DeleteAll<T>, KzSqlQueryBuilder_SoftDeleteAll<T>>(
                softDelete)
                .release(),
            &query);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("delete all"));
            refused.isValid())
            return refused;
        if (helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery().isEmpty())
            return helper.errEmpty();
        if (!database)
            helper.transaction();
        if (!query.isEmpty())
            helper.addQuery(true);
        if (!helper.exec(false))
            helper.errFailed(false);
        return helper.finish();
    }
};

} // namespace kz::dao::detail
