#pragma once

#include "core/mapping/data_access_write/kz_dao_delete_by_id.h"

#include <memory>

namespace kz::dao::detail {

// Deletes the rows of every object of a container, each by its id, through
// one prepared statement, in container order; null elements are skipped. One
// by one, each object is run on its own and passes its after-delete steps; in
// batch mode every id is bound first and one run deletes them all, without
// after-delete steps. The container keeps its objects.
template <class C>
struct KzDao_DeleteById_Container
{
    using T = typename KzDao_Container<C>::type_data;

    // A null database means the default connection and one transaction for
    // the whole container. The first failure ends the call.
    [[nodiscard]] static QSqlError deleteById(C &container, QSqlDatabase *database, bool softDelete = true,
                                bool useExecBatch = false)
    {
        std::unique_ptr<JzSqlQueryBuilder> builder(newDeleteByIdBuilder<T>(softDelete));
        if (KzDao_Container<C>::count(container) == 0)
            return QSqlError();
        KzDao_Helper_Container<C> helper(builder.release(), nullptr);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("delete by id"));
            refused.isValid())
            return refused;
        helper.setUseExecBatch(useExecBatch);

        QString sql = helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
        if (sql.isEmpty())
            return helper.errEmpty();
        if (!prepareWrite(helper, database, sql))
            return helper.finish();
        return writeContainer(helper, container, useExecBatch,
                              [&helper](T &object, KzDao_BatchValues &batch) {
                                  return deleteOne(helper, batch, object);
                              });
    }

private:
    // False ends the walk.
    static bool deleteOne(JzDao_Helper &helper, KzDao_BatchValues &batch, T &object)
    {
        if (!helper.isValidPrimaryKey(object)) {
            helper.errInvalidId();
            return false;
        }
        KzDao_Triggers<T>::beforeDelete(helper, object);
        if (!helper.isValid())
            return false;
        bindDeleteById(helper, object);
        if (runBound(helper, batch))
            KzDao_Triggers<T>::afterDelete(helper, object);
        return helper.isValid();
    }
};

} // namespace kz::dao::detail
