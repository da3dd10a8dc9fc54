#pragma once

#include "core/mapping/data_access_write/kz_dao_insert_relation.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_update_relation.h"

namespace kz::dao::detail {

// Inserts the new object with the relations of the save's tree under the
// save's own helper, as its insert with relations would: refused on a
// read-only connection or of a read-only class, under that write's name,
// before the related objects it points to are saved.
template <class T>
[[nodiscard]] QSqlError insertWithSaveRelations(JzDao_Helper &helper, T &object)
{
    if (const QSqlError refused = helper.refuseReadOnlyWrite(QStringLiteral("insert with relation"));
        refused.isValid())
        return refused;
    writeWithRelations(helper, object, [&helper](T &owner) {
        return KzDao_Insert_Generic<T>::insert(owner, &helper.database());
    });
    return helper.error();
}

// Updates the object with the named relations when it is stored, and inserts
// it with them otherwise, on the helper's connection.
template <class T>
[[nodiscard]] QSqlError saveOneWithRelations(JzDao_Helper &helper, const QList<QString> &relations, T &object)
{
    if (isStored(helper, object))
        return KzDao_Update_WithRelation_Generic<T>::update(relations, KzSqlQuery(), object,
                                                            &helper.database());
    return insertWithSaveRelations(helper, object);
}

// Initialises the helper of a save with relations and checks the names. The
// read-only test is left to the insert or update.
[[nodiscard]] inline QSqlError startSaveWithRelations(JzDao_Helper &helper, QSqlDatabase *database,
                                        const QList<QString> &relations)
{
    helper.init(database, QStringLiteral("save with relation"));
    if (!helper.isValid())
        return helper.error();
    return acceptRelations(helper, database, relations);
}

// Saves one object of mapped class T with the named relations, inserting or
// updating it as the plain save decides. A null database means one
// transaction for the object and everything its relations write.
template <class T>
struct KzDao_Save_WithRelation_Generic
{
    [[nodiscard]] static QSqlError save(const QList<QString> &relations, T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startSaveWithRelations(helper, database, relations);
            refused.isValid())
            return refused;
        helper.updateError(saveOneWithRelations(helper, relations, object));
        return helper.finish();
    }
};

// Saves every object of a container with the named relations, each as for one
// object, in container order under one helper. Null elements are skipped, as
// the plain save of containers skips them; the first error ends the walk.
template <class C>
struct KzDao_Save_WithRelation_Container
{
    using T = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError save(const QList<QString> &relations, C &container, QSqlDatabase *database)
    {
        if (KzDao_Container<C>::count(container) < 1)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startSaveWithRelations(helper, database, relations);
            refused.isValid())
            return refused;
        walkObjects(container, [&helper, &relations](T &object) {
            helper.updateError(saveOneWithRelations(helper, relations, object));
            return helper.isValid();
        });
        return helper.finish();
    }
};

} // namespace kz::dao::detail
