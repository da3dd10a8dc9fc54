#pragma once

#include "core/mapping/data_access_write/kz_dao_insert.h"

namespace kz::dao::detail {

// Inserts every object of a container through one prepared statement, in
// container order; null elements are skipped. One by one, each object is run
// on its own, gets its id back and passes its after-insert steps; in batch
// mode every object is bound first and one run writes them all, without id
// read-back or after-insert steps.
template <class C>
struct KzDao_Insert_Container
{
    using T = typename KzDao_Container<C>::type_data;

    // A null database means the default connection and one transaction for
    // the whole container. The first failure ends the call.
    [[nodiscard]] static QSqlError insert(C &container, QSqlDatabase *database, bool useExecBatch = false)
    {
        if (KzDao_Container<C>::count(container) == 0)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Insert<T>(), nullptr);
        if (const QSqlError refused = startWrite(helper, database, QStringLiteral("insert"));
            refused.isValid())
            return refused;
        if (!helper.validateInstance(container))
            return helper.error();
        helper.setUseExecBatch(useExecBatch);

        if (!prepareInsert(helper, database))
            return helper.finish();
        return writeContainer(helper, container, useExecBatch,
                              [&helper](T &object, KzDao_BatchValues &batch) {
                                  return insertOne(helper, batch, object);
                              });
    }

private:
    // False ends the walk.
    static bool insertOne(JzDao_Helper &helper, KzDao_BatchValues &batch, T &object)
    {
        KzDao_Triggers<T>::beforeInsert(helper, object);
        if (!helper.isValid())
            return false;
        bindInsert(helper, object);
        if (runBound(helper, batch)) {
            helper.updateLastInsertId(object);
            KzDao_Triggers<T>::afterInsert(helper, object);
        }
        return helper.isValid();
    }
};

} // namespace kz::dao::detail
