#pragma once

// The data-access entry functions that read, count, run custom statements and
// create tables. Each fills in what its caller leaves out and forwards to one
// operation; a function over "T" takes one object of a mapped class or a
// container (a list or a keyed collection of shared pointers) of one.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access_read/kz_dao_count.h"
#include "core/mapping/data_access_read/kz_dao_create_table.h"
#include "core/mapping/data_access_read/kz_dao_exist.h"
#include "core/mapping/data_access_read/kz_dao_fetch_all.h"
#include "core/mapping/data_access_read/kz_dao_fetch_all_relation.h"
#include "core/mapping/data_access_read/kz_dao_fetch_by_id.h"
#include "core/mapping/data_access_read/kz_dao_fetch_by_id_relation.h"
#include "core/mapping/data_access_read/kz_dao_query.h"
#include "kzeron/database/kz_sql_query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz::dao {

// Reads one object, or every object of a container, by the id it holds: all
// mapped members, or the listed ones.
template <class T>
[[nodiscard]] QSqlError fetch_by_id(T &target, QSqlDatabase *database = nullptr,
                      const QList<QString> &columns = QList<QString>())
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_FetchById_Container<T>::fetchById(target, database, columns);
    else
        return detail::KzDao_FetchById_Generic<T>::fetchById(target, database, columns);
}

// Replaces the container's contents with the rows that the user query selects.
template <class C>
[[nodiscard]] QSqlError fetch_by_query(const KzSqlQuery &query, C &container, QSqlDatabase *database = nullptr,
                         const QList<QString> &columns = QList<QString>())
{
    return detail::KzDao_FetchAll_Container<C>::fetchAll(query, container, database, columns);
}

// Replaces the container's contents with every row of its class's table.
template <class C>
[[nodiscard]] QSqlError fetch_all(C &container, QSqlDatabase *database = nullptr,
                    const QList<QString> &columns = QList<QString>())
{
    return fetch_by_query(KzSqlQuery(), container, database, columns);
}

// The forms with relations: the named relations ("name", "name->name", "*",
// as the relation tree reads them) are read with the objects, from one
// statement that joins them. A name that is no relation of its class is
// refused before any statement runs.
template <class T>
[[nodiscard]] QSqlError fetch_by_id_with_relation(const QList<QString> &relations, T &target,
                                    QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_FetchById_WithRelation_Container<T>::fetchById(relations, target,
                                                                           database);
    else
        return detail::KzDao_FetchById_WithRelation_Generic<T>::fetchById(relations, target,
                                                                         database);
}

// One object and a copy of it (an object of the same id) from the one
// statement: each gets its own related objects, the copy as equal to the
// object as a second read of the same rows would make it.
template <class T>
[[nodiscard]] QSqlError fetch_by_id_with_relation(const QList<QString> &relations, T &target, T &copy,
                                    QSqlDatabase *database)
{
    return detail::KzDao_FetchById_WithRelation_Generic<T>::fetchById(relations, target, database,
                                                                     &copy);
}

// One object: filled from every row that the user query selects (a project
// with its whole graph). A container: its contents replaced with the objects
// selected.
template <class T>
[[nodiscard]] QSqlError fetch_by_query_with_relation(const QList<QString> &relations, const KzSqlQuery &query,
                                       T &target, QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_FetchAll_WithRelation_Container<T>::fetchAll(relations, query, target,
                                                                         database);
    else
        return detail::KzDao_FetchAll_WithRelation_Generic<T>::fetchAll(relations, query, target,
                                                                       database);
}

template <class T>
[[nodiscard]] QSqlError fetch_all_with_relation(const QList<QString> &relations, T &target,
                                  QSqlDatabase *database = nullptr)
{
    return fetch_by_query_with_relation(relations, KzSqlQuery(), target, database);
}

// Whether the object's row exists; every failure answers false.
template <class T>
KzBool exist(T &object, QSqlDatabase *database = nullptr)
{
    return detail::KzDao_Exist_Generic<T>::exist(object, database);
}

// The number of rows of T that the user query selects (all without one); 0
// after any failure.
template <class T>
long count(const KzSqlQuery &query = KzSqlQuery(), QSqlDatabase *database = nullptr)
{
    return detail::KzDao_Count<T>::count(query, database);
}

// The same count into `counter`, with the error of a failure.
template <class T>
[[nodiscard]] QSqlError count(long &counter, const KzSqlQuery &query = KzSqlQuery(),
                QSqlDatabase *database = nullptr)
{
    return detail::KzDao_Count<T>::count(counter, query, database);
}

// The number of objects of T with the named relations joined.
template <class T>
[[nodiscard]] QSqlError count_with_relation(long &counter, const QList<QString> &relations,
                              const KzSqlQuery &query = KzSqlQuery(),
                              QSqlDatabase *database = nullptr)
{
    return detail::KzDao_Count_WithRelation<T>::count(counter, relations, query, database);
}

// Runs the user query's statement (or stored procedure call) and fills one
// object from its first row, or a container with one element per row.
template <class T>
[[nodiscard]] QSqlError execute_query(KzSqlQuery &query, T &target, QSqlDatabase *database = nullptr)
{
    if constexpr (detail::is_dao_container_v<T>)
        return detail::KzDao_ExecuteQuery_Container<T>::executeQuery(query, target, database);
    else
        return detail::KzDao_ExecuteQuery_Generic<T>::executeQuery(query, target, database);
}

// Creates T's table and its link tables.
template <class T>
[[nodiscard]] QSqlError create_table(QSqlDatabase *database = nullptr)
{
    return detail::KzDao_CreateTable<T>::createTable(database);
}

} // namespace kz::dao
