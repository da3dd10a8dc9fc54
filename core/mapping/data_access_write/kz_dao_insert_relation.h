#pragma once

#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/data_access_write/kz_dao_relation_steps.h"

namespace kz::dao::detail {

// Inserts one object of mapped class T with the named relations: the related
// objects it points to are saved first, then the object gets its row and its
// new id, then its children and link rows are saved with that id. The first
// error stops the call; a null database means one transaction for all of it,
// which that error rolls back.
template <class T>
struct KzDao_Insert_WithRelation_Generic
{
    [[nodiscard]] static QSqlError insert(const QList<QString> &relations, T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Insert<T>(), nullptr);
        if (const QSqlError refused =
                startWrite(helper, database, QStringLiteral("insert with relation"));
            refused.isValid())
            return refused;
        if (const QSqlError refused = acceptRelations(helper, database, relations);
            refused.isValid())
            return refused;
        writeWithRelations(helper, object, [&helper](T &owner) {
            return KzDao_Insert_Generic<T>::insert(owner, &helper.database());
        });
        return helper.finish();
    }
};

// Inserts every object of a container, each with the named relations as for
// one object, in container order under one helper; null elements are
// skipped and the first error ends the walk.
template <class C>
struct KzDao_Insert_WithRelation_Container
{
    using T = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError insert(const QList<QString> &relations, C &container, QSqlDatabase *database)
    {
        return writeContainerWithRelations<KzSqlQueryBuilder_Insert<T>>(
            QStringLiteral("insert with relation"), relations, container, database,
            [](T &object, QSqlDatabase *connection) {
                return KzDao_Insert_Generic<T>::insert(object, connection);
            });
    }
};

} // namespace kz::dao::detail
