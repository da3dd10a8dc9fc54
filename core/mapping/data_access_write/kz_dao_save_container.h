#pragma once

#include "core/mapping/data_access_write/kz_dao_insert_container.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"
#include "core/mapping/members/kz_related_id.h"

namespace kz::dao::detail {

// Saves every object of a container, in container order, each on its own
// (update when its id is valid and its row exists, insert otherwise). Null
// elements are skipped, as the insert and the update of containers skip them.
// A container of new objects only (none has a valid id, so none has a row to
// look for) is written as the container insert writes it, through one
// prepared statement.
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
        if (holdsOnlyNewObjects(container))
            return KzDao_Insert_Container<C>::insert(container, database);
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startSave(helper, database); refused.isValid())
            return refused;
        walkObjects(container, [&helper](T &object) {
            helper.updateError(saveOne(helper, object));
            return helper.isValid();
        });
        return helper.finish();
    }

private:
    static bool holdsOnlyNewObjects(C &container)
    {
        const JzDataMember *id = relatedIdMember<T>();
        bool onlyNew = id != nullptr;
        walkObjects(container, [id, &onlyNew](T &object) {
            onlyNew = !trait::detail::is_valid_primary_key<QVariant>::get(
                id->toVariant(&object, -1, cvt::context::e_ctx_database));
            return onlyNew;
        });
        return onlyNew;
    }
};

} // namespace kz::dao::detail
