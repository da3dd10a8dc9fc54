#pragma once

#include "core/mapping/data_access_write/kz_dao_relation_steps.h"
#include "core/mapping/data_access_write/kz_dao_update.h"

namespace kz::dao::detail {

// Updates one object of mapped class T, in every column, with the named
// relations: the related objects it points to are saved first, then its row
// is rewritten, then its children and link rows are saved. The user query
// narrows the object's own update only. An object without a valid id is
// refused before anything runs; the first error stops the call, and a null
// database means one transaction for all of it, which that error rolls back.
template <class T>
struct KzDao_Update_WithRelation_Generic
{
    [[nodiscard]] static QSqlError update(const QList<QString> &relations, const KzSqlQuery &query, T &object,
                            QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused =
                startWrite(helper, database, QStringLiteral("update with relation"));
            refused.isValid())
            return refused;
        if (!helper.isValidPrimaryKey(object))
            return helper.errInvalidId();
        if (const QSqlError refused = acceptRelations(helper, database, relations);
            refused.isValid())
            return refused;
        writeWithRelations(helper, object, [&helper, &query](T &owner) {
            return KzDao_Update_Generic<T>::update(query, owner, &helper.database());
        });
        return helper.finish();
    }
};

// Updates every object of a container, each with the named relations as for
// one object, in container order under one helper; null elements are
// skipped and the first error ends the walk. An object without a valid id
// has its before-save steps run, then its update refuses it.
template <class C>
struct KzDao_Update_WithRelation_Container
{
    using T = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError update(const QList<QString> &relations, const KzSqlQuery &query,
                            C &container, QSqlDatabase *database)
    {
        return writeContainerWithRelations<KzSqlQueryBuilder_Update<T>>(
            QStringLiteral("update with relation"), relations, container, database,
            [&query](T &object, QSqlDatabase *connection) {
                return KzDao_Update_Generic<T>::update(query, object, connection);
            });
    }
};

} // namespace kz::dao::detail
