#pragma once

#include "core/mapping/data_access_write/kz_dao_insert_container.h"
#include "core/mapping/data_access_write/kz_dao_save_recursive_steps.h"
#include "core/mapping/data_access_write/kz_dao_update_container.h"

namespace kz::dao::detail {

// Saves every object of a container and the graph below each through all
// their relations, under the save mode, in container order; null elements
// are skipped, as the other saves of containers skip them. Insert or update
// (mode 1) saves each object with its relation steps as the recursive save
// of one object does. Insert (2) and update (3) run the before-save steps of
// every object, write the whole container with one container statement, then
// run the after-save steps of every object. Any other mode writes nothing.
// The one-to-many and many-to-many relations call back into this save for the
// containers below, with their owner's parameters. The first error ends the
// save; a null database means one transaction for the whole graph, which
// that error rolls back.
template <class C>
struct KzDao_Save_WithRelation_Recursive_Container
{
    using T = typename KzDao_Container<C>::type_data;

    // The relation steps of one element around the container statement.
    template <class U, bool>
    struct saveItem_Helper
    {
        // Run also for an element already on the path.
        static bool hierarchyOnBeforeSave(save_mode::e_save_mode mode, KzSqlRelationParams *params,
                                          U &t, KzDao_Helper_Container<C> &dao)
        {
            KzSqlRelationParams element = recursiveParams(dao, &t, mode, params);
            return runBeforeSave(dao, element);
        }

        // Passes over an element already on the path; the relations below see
        // the element on it.
        static bool hierarchyOnAfterSave(save_mode::e_save_mode mode, KzSqlRelationParams *params,
                                         U &t, KzDao_Helper_Container<C> &dao)
        {
            KzSqlRelationParams element = recursiveParams(dao, &t, mode, params);
            if (element.isSaved(&t))
                return true;
            element.addSaved(&t);
            return runAfterSave(dao, element);
        }
    };

    [[nodiscard]] static QSqlError save(C &container, save_mode::e_save_mode mode, QSqlDatabase *database,
                          KzSqlRelationParams *params)
    {
        if (KzDao_Container<C>::count(container) < 1)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startRecursiveSave(helper, database); refused.isValid())
            return refused;
        if (mode == save_mode::e_save_insert_or_update)
            walkObjects(container, [&helper, params](T &object) {
                return saveRecursiveOne(helper, object, save_mode::e_save_insert_or_update, params);
            });
        else if (mode == save_mode::e_save_insert || mode == save_mode::e_save_update)
            saveAll(container, mode, params, helper);
        return helper.finish();
    }

private:
    using Steps = saveItem_Helper<T, false>;

    static void saveAll(C &container, save_mode::e_save_mode mode, KzSqlRelationParams *params,
                        KzDao_Helper_Container<C> &helper)
    {
        walkObjects(container, [&](T &object) {
            return Steps::hierarchyOnBeforeSave(mode, params, object, helper);
        });
        if (!helper.isValid())
            return;
        QSqlDatabase *database = &helper.database();
        if (mode == save_mode::e_save_insert)
            helper.updateError(KzDao_Insert_Container<C>::insert(container, database, false));
        else
            helper.updateError(KzDao_Update_Container<C>::update(KzSqlQuery(), container,
                                                                database, QList<QString>(), false));
        if (!helper.isValid())
            return;
        walkObjects(container, [&](T &object) {
            return Steps::hierarchyOnAfterSave(mode, params, object, helper);
        });
    }
};

} // namespace kz::dao::detail
