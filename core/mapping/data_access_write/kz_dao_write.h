#pragma once

// The entry functions of the writing data access. Each takes one object of a
// mapped class, or a container of shared pointers to such objects (a list, or
// a keyed collection), fills in what its caller does not give and returns the
// operation's QSqlError unchanged: an invalid error means success. A null
// database means the default connection, and then the operation runs in a
// transaction of its own (or joins the session running on it). The forms
// with relations take relation names as the relation tree reads them
// ("name", "name->name", "*"): the related objects an object points to are
// saved before it, its children and link rows after it, all in that one
// transaction.

#include "core/mapping/data_access_write/kz_dao_delete_all.h"
#include "core/mapping/data_access_write/kz_dao_delete_by_id.h"
#include "core/mapping/data_access_write/kz_dao_delete_by_id_container.h"
#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/data_access_write/kz_dao_insert_container.h"
#include "core/mapping/data_access_write/kz_dao_insert_relation.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_save_container.h"
#include "core/mapping/data_access_write/kz_dao_save_recursive.h"
#include "core/mapping/data_access_write/kz_dao_save_recursive_container.h"
#include "core/mapping/data_access_write/kz_dao_save_relation.h"
#include "core/mapping/data_access_write/kz_dao_session_update.h"
#include "core/mapping/data_access_write/kz_dao_update.h"
#include "core/mapping/data_access_write/kz_dao_update_container.h"
#include "core/mapping/data_access_write/kz_dao_update_relation.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"

namespace kz::dao {

// New rows; a container in batch mode is written by one run, without id
// read-back or after-insert triggers.
template <class T>
[[nodiscard]] QSqlError insert(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Insert_Container<T>::insert(object, database, useExecBatch);
    else
        return detail::KzDao_Insert_Generic<T>::insert(object, database);
}

// The rows of the objects' ids, narrowed by the user query's conditions; an
// empty column list, or "*" first, writes every mapped column.
template <class T>
[[nodiscard]] QSqlError update_by_query(const KzSqlQuery &query, T &object, QSqlDatabase *database = nullptr,
                          const QList<QString> &columns = QList<QString>(),
                          bool useExecBatch = false)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Update_Container<T>::update(query, object, database, columns,
                                                         useExecBatch);
    else
        return detail::KzDao_Update_Generic<T>::update(query, object, database, columns);
}

template <class T>
[[nodiscard]] QSqlError update(T &object, QSqlDatabase *database = nullptr,
                 const QList<QString> &columns = QList<QString>(), bool useExecBatch = false)
{
    return update_by_query(KzSqlQuery(), object, database, columns, useExecBatch);
}

// Update when the id is valid and the row exists, insert otherwise.
template <class T>
[[nodiscard]] QSqlError save(T &object, QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Save_Container<T>::save(object, database);
    else
        return detail::KzDao_Save_Generic<T>::save(object, database);
}

// The forms with relations; containers are written object by object.
template <class T>
[[nodiscard]] QSqlError insert_with_relation(const QList<QString> &relations, T &object,
                               QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Insert_WithRelation_Container<T>::insert(relations, object, database);
    else
        return detail::KzDao_Insert_WithRelation_Generic<T>::insert(relations, object, database);
}

// Every column of each object; the user query narrows each object's own row.
template <class T>
[[nodiscard]] QSqlError update_by_query_with_relation(const QList<QString> &relations, const KzSqlQuery &query,
                                        T &object, QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Update_WithRelation_Container<T>::update(relations, query, object,
                                                                      database);
    else
        return detail::KzDao_Update_WithRelation_Generic<T>::update(relations, query, object,
                                                                    database);
}

template <class T>
[[nodiscard]] QSqlError update_with_relation(const QList<QString> &relations, T &object,
                               QSqlDatabase *database = nullptr)
{
    return update_by_query_with_relation(relations, KzSqlQuery(), object, database);
}

template <class T>
[[nodiscard]] QSqlError save_with_relation(const QList<QString> &relations, T &object,
                             QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Save_WithRelation_Container<T>::save(relations, object, database);
    else
        return detail::KzDao_Save_WithRelation_Generic<T>::save(relations, object, database);
}

// Saves the object, or every object of the container, and the graph below
// through all relations, under the save mode: insert or update by whether
// each row exists, insert only, or update only; any other mode writes
// nothing. The related objects an object points to are not saved. An object
// met again below itself on the path is passed over.
template <class T>
[[nodiscard]] QSqlError save_with_relation_recursive(
    T &object, save_mode::e_save_mode mode = save_mode::e_save_insert_or_update,
    QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Save_WithRelation_Recursive_Container<T>::save(object, mode, database,
                                                                            nullptr);
    else
        return detail::KzDao_Save_WithRelation_Recursive_Generic<T>::save(object, mode, database,
                                                                          nullptr);
}

namespace detail {

template <class T>
[[nodiscard]] QSqlError deleteById(T &object, QSqlDatabase *database, bool softDelete, bool useExecBatch)
{
    if constexpr (is_dao_container_v<T>)
        return KzDao_DeleteById_Container<T>::deleteById(object, database, softDelete,
                                                         useExecBatch);
    else
        return KzDao_DeleteById_Generic<T>::deleteById(object, database, softDelete);
}

} // namespace detail

// The rows of the objects' ids. The delete forms mark the rows of a class
// with a soft-delete column; the destroy forms always remove them.
template <class T>
[[nodiscard]] QSqlError delete_by_id(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    return detail::deleteById(object, database, true, useExecBatch);
}

template <class T>
[[nodiscard]] QSqlError destroy_by_id(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    return detail::deleteById(object, database, false, useExecBatch);
}

// Every row of T's table, or the rows that the user query selects.
template <class T>
[[nodiscard]] QSqlError delete_by_query(const KzSqlQuery &query, QSqlDatabase *database = nullptr)
{
    return detail::KzDao_DeleteAll<T>::deleteAll(query, database, true);
}

template <class T>
[[nodiscard]] QSqlError destroy_by_query(const KzSqlQuery &query, QSqlDatabase *database = nullptr)
{
    return detail::KzDao_DeleteAll<T>::deleteAll(query, database, false);
}

template <class T>
[[nodiscard]] QSqlError delete_all(QSqlDatabase *database = nullptr)
{
    return delete_by_query<T>(KzSqlQuery(), database);
}

template <class T>
[[nodiscard]] QSqlError destroy_all(QSqlDatabase *database = nullptr)
{
    return destroy_by_query<T>(KzSqlQuery(), database);
}

} // namespace kz::dao
