#pragma once

// The entry functions of the writing data access. Each takes one object of a
// mapped class, or a container of shared pointers to such objects (a list, or
// a keyed collection), fills in what its caller does not give and returns the
// operation's QSqlError unchanged: an invalid error means success. A null
// database means the default connection, and then the operation runs in a
// transaction of its own (or joins the session running on it).

#include "core/mapping/data_access_write/kz_dao_delete_all.h"
#include "core/mapping/data_access_write/kz_dao_delete_by_id.h"
#include "core/mapping/data_access_write/kz_dao_delete_by_id_container.h"
#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/data_access_write/kz_dao_insert_container.h"
#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_save_container.h"
#include "core/mapping/data_access_write/kz_dao_update.h"
#include "core/mapping/data_access_write/kz_dao_update_container.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"

namespace kz::dao {

// New rows; a container in batch mode is written by one run, without id
// read-back or after-insert triggers.
template <class T>
QSqlError insert(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Insert_Container<T>::insert(object, database, useExecBatch);
    else
        return detail::KzDao_Insert_Generic<T>::insert(object, database);
}

// The rows of the objects' ids, narrowed by the user query's conditions; an
// empty column list, or "*" first, writes every mapped column.
template <class T>
QSqlError update_by_query(const KzSqlQuery &query, T &object, QSqlDatabase *database = nullptr,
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
QSqlError update(T &object, QSqlDatabase *database = nullptr,
                 const QList<QString> &columns = QList<QString>(), bool useExecBatch = false)
{
    return update_by_query(KzSqlQuery(), object, database, columns, useExecBatch);
}

// Update when the id is valid and the row exists, insert otherwise.
template <class T>
QSqlError save(T &object, QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_Save_Container<T>::save(object, database);
    else
        return detail::KzDao_Save_Generic<T>::save(object, database);
}

namespace detail {

template <class T>
QSqlError deleteById(T &object, QSqlDatabase *database, bool softDelete, bool useExecBatch)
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
QSqlError delete_by_id(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    return detail::deleteById(object, database, true, useExecBatch);
}

template <class T>
QSqlError destroy_by_id(T &object, QSqlDatabase *database = nullptr, bool useExecBatch = false)
{
    return detail::deleteById(object, database, false, useExecBatch);
}

// Every row of T's table, or the rows that the user query selects.
template <class T>
QSqlError delete_by_query(const KzSqlQuery &query, QSqlDatabase *database = nullptr)
{
    return detail::KzDao_DeleteAll<T>::deleteAll(query, database, true);
}

template <class T>
QSqlError destroy_by_query(const KzSqlQuery &query, QSqlDatabase *database = nullptr)
{
    return detail::KzDao_DeleteAll<T>::deleteAll(query, database, false);
}

template <class T>
QSqlError delete_all(QSqlDatabase *database = nullptr)
{
    return delete_by_query<T>(KzSqlQuery(), database);
}

template <class T>
QSqlError destroy_all(QSqlDatabase *database = nullptr)
{
    return destroy_by_query<T>(KzSqlQuery(), database);
}

} // namespace kz::dao
