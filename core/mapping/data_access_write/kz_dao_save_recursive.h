#pragma once

#include "core/mapping/data_access_write/kz_dao_save_recursive_steps.h"

namespace kz::dao::detail {

// Saves one object of mapped class T and the graph below it through all its
// relations, under the save mode. `params` are the relation parameters of the
// level above, null at the top. A null database means one transaction for the
// whole graph, which the first error anywhere in it rolls back.
template <class T>
struct KzDao_Save_WithRelation_Recursive_Generic
{
    [[nodiscard]] static QSqlError save(T &object, save_mode::e_save_mode mode, QSqlDatabase *database,
                          KzSqlRelationParams *params)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startRecursiveSave(helper, database); refused.isValid())
            return refused;
        saveRecursiveOne(helper, object, mode, params);
        return helper.finish();
    }
};

} // namespace kz::dao::detail
