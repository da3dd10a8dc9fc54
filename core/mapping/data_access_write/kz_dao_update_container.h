#pragma once

#include "core/mapping/data_access_write/kz_dao_update.h"

namespace kz::dao::detail {

// Rewrites the rows of every object of a container, each by its id, through
// one prepared statement, in container order; null elements are skipped. One
// by one, each object is run on its own and passes its after-update steps; in
// batch mode every object is bound first and one run writes them all,
// without after-update steps. An object without a row is an error either way.
template <class C>
struct KzDao_Update_Container
{
    using T = typename KzDao_Container<C>::type_data;

    // The user query and the column list work as for one object; the user
    // query's values are bound again for every object. A null database means
    // the default connection and one transaction for the whole container. The
    // first failure ends the call.
    [[nodiscard]] static QSqlError update(const KzSqlQuery &query, C &container, QSqlDatabase *database,
                            const QList<QString> &columns = QList<QString>(),
                            bool useExecBatch = false)
    {
        if (KzDao_Container<C>::count(container) == 0)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), &query);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("update"));
            refused.isValid())
            return refused;
        if (!helper.validateInstance(container))
            return helper.error();
        helper.setUseExecBatch(useExecBatch);

        QString sql = buildUpdate(helper, query, columns);
        if (!helper.getDataId() || sql.isEmpty())
            return helper.errEmpty();
        if (!prepareWrite(helper, database, sql))
            return helper.finish();
        helper.setSqlColumns(columns);
        return writeContainer(helper, container, useExecBatch,
                              [&helper](T &object, KzDao_BatchValues &batch) {
                                  return updateOne(helper, batch, object);
                              },
                              true);
    }

private:
    // False ends the walk.
    static bool updateOne(JzDao_Helper &helper, KzDao_BatchValues &batch, T &object)
    {
        if (!helper.isValidPrimaryKey(object)) {
            helper.errInvalidId();
            return false;
        }
        KzDao_Triggers<T>::beforeUpdate(helper, object);
        if (!helper.isValid())
            return false;
        bindUpdate(helper, object, helper.getSqlColumns());
        helper.resolveQuery();
        if (runBound(helper, batch) && updatedEveryRow(helper))
            KzDao_Triggers<T>::afterUpdate(helper, object);
        return helper.isValid();
    }
};

} // namespace kz::dao::detail
