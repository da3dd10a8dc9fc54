#pragma once

#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/data_access_write/kz_dao_relation_steps.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_update.h"
#include "kzeron/dao/kz_dao_save_mode.h"

namespace kz::dao::detail {

// The recursive save walks an object graph downwards: each object is written
// under the save mode, then the after-save steps of its relations hand their
// child collections, with the object's relation parameters, back to the
// recursive save of containers. The parameters carry the save mode, the
// connection and the path: the objects being saved from the first one down to
// the current one, so that an object met again below itself stops there,
// while an object reached by two branches is saved on each. Many-to-one
// relations write nothing in a recursive save.

// The relation parameters of one object: a copy of the caller's with the
// object as owner (the caller's stay as they were), or, at the top of the
// save, the helper's connection, the mode and the recursive flag.
inline KzSqlRelationParams recursiveParams(JzDao_Helper &helper, void *owner,
                                           save_mode::e_save_mode mode,
                                           const KzSqlRelationParams *caller)
{
    KzSqlRelationParams params = relationParams(helper, owner);
    if (caller) {
        params = *caller;
        params.setOwner(owner);
    } else {
        params.setSaveMode(mode);
        params.setRecursive(true);
    }
    return params;
}

// Initialises the helper of a recursive save over every relation of the
// class: refuses a read-only connection and begins the call's own transaction
// when no database was given.
[[nodiscard]] inline QSqlError startRecursiveSave(JzDao_Helper &helper, QSqlDatabase *database)
{
    if (const QSqlError refused =
            startWrite(helper, database, QStringLiteral("save with relation recursive"));
        refused.isValid())
        return refused;
    return acceptRelations(helper, database, {QStringLiteral("*")});
}

// One object's own statement under the mode: update when stored and insert
// otherwise, insert, update; any other mode writes nothing.
template <class T>
[[nodiscard]] QSqlError writeInMode(JzDao_Helper &helper, T &object, save_mode::e_save_mode mode)
{
    switch (mode) {
    case save_mode::e_save_insert_or_update:
        return saveOne(helper, object);
    case save_mode::e_save_insert:
        return KzDao_Insert<T>::insert(object, &helper.database());
    case save_mode::e_save_update:
        return KzDao_Update_Generic<T>::update(KzSqlQuery(), object, &helper.database());
    default:
        return QSqlError();
    }
}

// One object of a recursive save with its relation steps, unless it is
// already on the path. False once the helper holds an error.
template <class T>
bool saveRecursiveOne(JzDao_Helper &helper, T &object, save_mode::e_save_mode mode,
                      const KzSqlRelationParams *caller)
{
    KzSqlRelationParams params = recursiveParams(helper, &object, mode, caller);
    if (params.isSaved(&object))
        return helper.isValid();
    params.addSaved(&object);
    return writeWithRelations(helper, params, object, [&helper, mode](T &owner) {
        return writeInMode(helper, owner, mode);
    });
}

} // namespace kz::dao::detail
