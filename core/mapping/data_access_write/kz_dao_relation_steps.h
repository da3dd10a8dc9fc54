#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access_write/kz_dao_write_frame.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/dao/kz_sql_relation_params.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

namespace kz::dao::detail {

// The steps that the writes with relations share, in the order they run them.

// Makes the relation tree of the names; then, without a database given,
// begins the call's own transaction (or joins the session running on the
// default connection), and quiets the helper. Refused names record the
// invalid-relation error before any transaction. An invalid error lets the
// write go on.
[[nodiscard]] inline QSqlError acceptRelations(JzDao_Helper &helper, QSqlDatabase *database,
                                 const QList<QString> &relations)
{
    if (!helper.updateSqlRelationX(relations))
        return helper.errInvalidRelation();
    if (!database)
        helper.transaction();
    helper.quiet();
    return QSqlError();
}

// The relation parameters of one object written under the helper: the object
// as owner, the helper's builder, statement and connection. Not recursive.
inline KzSqlRelationParams relationParams(JzDao_Helper &helper, void *owner)
{
    KzSqlRelationParams params(0, 0, nullptr, &helper.builder(), &helper.query(), owner,
                               QVariant(), nullptr);
    params.setDatabase(&helper.database());
    return params;
}

// The before-save steps of the helper's relation tree for the params' owner
// (the related objects it points to), on the params' connection; the result
// goes to the helper. False once the helper holds an error.
inline bool runBeforeSave(JzDao_Helper &helper, KzSqlRelationParams &params)
{
    if (const KzSqlRelationLinked *tree = helper.getSqlRelationLinked())
        helper.updateError(tree->hierarchyOnBeforeSave(params));
    return helper.isValid();
}

// The after-save steps likewise: the owner's children and link rows, which
// then see its id.
inline bool runAfterSave(JzDao_Helper &helper, KzSqlRelationParams &params)
{
    if (const KzSqlRelationLinked *tree = helper.getSqlRelationLinked())
        helper.updateError(tree->hierarchyOnAfterSave(params));
    return helper.isValid();
}

// Writes one object, the params' owner, between the before-save and the
// after-save steps, all on the helper's connection. write(object) ->
// QSqlError is the object's own statement. False once the helper holds an
// error: the steps after it did not run.
template <class T, class Write>
bool writeWithRelations(JzDao_Helper &helper, KzSqlRelationParams &params, T &object,
                        Write write)
{
    if (!runBeforeSave(helper, params))
        return false;
    helper.updateError(write(object));
    return helper.isValid() && runAfterSave(helper, params);
}

// The same with the plain relation parameters of the object.
template <class T, class Write>
bool writeWithRelations(JzDao_Helper &helper, T &object, Write write)
{
    KzSqlRelationParams params = relationParams(helper, &object);
    return writeWithRelations(helper, params, object, write);
}

// Writes every object of a container with its relations, in container order,
// under one helper (context text given) over a new statement builder of the
// class: null elements are skipped, the first error ends the walk.
// write(object, database) -> QSqlError is one object's own statement. An
// empty container is done at once, without a connection. A null database
// means the default connection and one transaction for the whole container.
template <class Builder, class C, class Write>
[[nodiscard]] QSqlError writeContainerWithRelations(const QString &context, const QList<QString> &relations,
                                      C &container, QSqlDatabase *database, Write write)
{
    if (KzDao_Container<C>::count(container) < 1)
        return QSqlError();
    KzDao_Helper_Container<C> helper(new Builder(), nullptr);
    if (const QSqlError refused = startWrite(helper, database, context); refused.isValid())
        return refused;
    if (const QSqlError refused = acceptRelations(helper, database, relations);
        refused.isValid())
        return refused;
    walkObjects(container, [&helper, &write](auto &object) {
        return writeWithRelations(helper, object, [&helper, &write](auto &element) {
            return write(element, &helper.database());
        });
    });
    return helper.finish();
}

} // namespace kz::dao::detail
