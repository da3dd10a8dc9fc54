#pragma once

#include "core/mapping/data_access_write/kz_dao_insert_container.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_update_container.h"
#include "kzeron/kz_dao_save_mode.h"
#include "kzeron/kz_sql_relation_linked.h"
#include "kzeron/kz_sql_relation_params.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <memory>

namespace kz::dao::detail {

// Saves a container of mapped objects with everything below them through all
// of their relations, under a save mode: 1 inserts or updates each object by
// whether its row exists, 2 inserts and 3 updates the whole container in one
// statement; any other mode writes nothing. The one-to-many and many-to-many
// relations of each object call back into this save for the containers
// below it, so one call walks the graph depth first, on one connection. An
// object already being saved on the path from the first object down is not
// saved again below itself. The first failure ends the save; without a
// database the save runs in one transaction of its own, which that failure
// rolls back.
template <class C>
struct KzDao_Save_WithRelation_Recursive_Container
{
    using T = typename KzDao_Container<C>::type_data;

    static QSqlError save(C &container, save_mode::e_save_mode mode, QSqlDatabase *database,
                          KzSqlRelationParams *params)
    {
        if (KzDao_Container<C>::count(container) < 1)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startWrite(helper, database,
                                                 QStringLiteral("save with relation recursive"));
            refused.isValid())
            return refused;
        if (!helper.updateSqlRelationX({QStringLiteral("*")}))
            return helper.errInvalidRelation();
        if (!database)
            helper.transaction();
        helper.quiet();
        if (mode == save_mode::e_save_insert_or_update)
            saveEach(container, params, helper);
        else if (mode == save_mode::e_save_insert || mode == save_mode::e_save_update)
            saveAll(container, mode, params, helper);
        return helper.finish();
    }

    // The relation steps of one element around the container statement.
    template <class U, bool>
    struct saveItem_Helper
    {
        // The before-save steps of the element's relations.
        static bool hierarchyOnBeforeSave(save_mode::e_save_mode mode, KzSqlRelationParams *params,
                                          U &t, KzDao_Helper_Container<C> &dao)
        {
            KzSqlRelationParams element = elementParams(mode, params, t, dao);
            if (const KzSqlRelationLinked *tree = dao.getSqlRelationLinked())
                dao.updateError(tree->hierarchyOnBeforeSave(element));
            return dao.isValid();
        }

        // The after-save steps, unless the element is already being saved on
        // the path: the relations below see it in the saved-object set.
        static bool hierarchyOnAfterSave(save_mode::e_save_mode mode, KzSqlRelationParams *params,
                                         U &t, KzDao_Helper_Container<C> &dao)
        {
            KzSqlRelationParams element = elementParams(mode, params, t, dao);
            if (element.isSaved(&t))
                return true;
            element.addSaved(&t);
            if (const KzSqlRelationLinked *tree = dao.getSqlRelationLinked())
                dao.updateError(tree->hierarchyOnAfterSave(element));
            return dao.isValid();
        }
    };

private:
    using Steps = saveItem_Helper<T, false>;

    // The element's relation parameters: the caller's with the element as
    // owner, or at the top the helper's connection, the mode and the
    // recursive flag.
    static KzSqlRelationParams elementParams(save_mode::e_save_mode mode,
                                             KzSqlRelationParams *params, T &object,
                                             KzDao_Helper_Container<C> &helper)
    {
        KzSqlRelationParams element(0, 0, nullptr, &helper.builder(), &helper.query(), &object);
        if (params) {
            element = *params;
            element.setOwner(&object);
            return element;
        }
        element.setDatabase(&helper.database());
        element.setSaveMode(mode);
        element.setRecursive(true);
        return element;
    }

    // Mode 1: each element in turn, its relations around its own insert or
    // update. A null element ends the save.
    static void saveEach(C &container, KzSqlRelationParams *params,
                         KzDao_Helper_Container<C> &helper)
    {
        KzDao_Container<C>::walk(container, [&](const std::shared_ptr<T> &element) {
            if (!element)
                return false;
            KzSqlRelationParams record =
                elementParams(save_mode::e_save_insert_or_update, params, *element, helper);
            if (record.isSaved(element.get()))
                return true;
            record.addSaved(element.get());
            const KzSqlRelationLinked *tree = helper.getSqlRelationLinked();
            if (tree)
                helper.updateError(tree->hierarchyOnBeforeSave(record));
            if (!helper.isValid())
                return false;
            helper.updateError(saveOne(helper, *element));
            if (!helper.isValid())
                return false;
            if (tree)
                helper.updateError(tree->hierarchyOnAfterSave(record));
            return helper.isValid();
        });
    }

    // Modes 2 and 3: every element's before-save steps, one container
    // statement, every element's after-save steps. A null element met
    // before the statement means nothing is written.
    static void saveAll(C &container, save_mode::e_save_mode mode, KzSqlRelationParams *params,
                        KzDao_Helper_Container<C> &helper)
    {
        bool complete = true;
        KzDao_Container<C>::walk(container, [&](const std::shared_ptr<T> &element) {
            complete = element && Steps::hierarchyOnBeforeSave(mode, params, *element, helper);
            return complete;
        });
        if (!complete)
            return;
        QSqlDatabase *database = &helper.database();
        if (mode == save_mode::e_save_insert)
            helper.updateError(KzDao_Insert_Container<C>::insert(container, database, false));
        else
            helper.updateError(KzDao_Update_Container<C>::update(KzSqlQuery(), container,
                                                                database, {}, false));
        if (!helper.isValid())
            return;
        KzDao_Container<C>::walk(container, [&](const std::shared_ptr<T> &element) {
            return element && Steps::hierarchyOnAfterSave(mode, params, *element, helper);
        });
    }
};

} // namespace kz::dao::detail
