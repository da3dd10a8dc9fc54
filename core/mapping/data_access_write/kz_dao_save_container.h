#pragma once

#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"

namespace kz::dao::detail {

// Saves every object of a container, in container order, each on its own
// (update when its id is valid and its row exists, insert otherwise). Null
// elements are skipped, as the insert and the update of containers skip them.
template <class C>
struct KzDao_Save_Container
{
    using T = typename KzDao_Container<C>::type_data;

    // A null database means the default connection and one transaction for
    // the whole container. The first object that fails ends the call.
    [[nodiscard]] static QSqlError save(C &container, QSqlDatabase *database)
    {
        if (KzDao_Container<C>::count(container) == 0)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startSave(helper, database); refused.isValid())
            return refused;
        walkObjects(container, [&helper](T &object) {
            helper.updateError(saveOne(helper, object));
            return helper.isValid();
        });
        return helper.finish();
    }
};

} // namespace kz::dao::detail
