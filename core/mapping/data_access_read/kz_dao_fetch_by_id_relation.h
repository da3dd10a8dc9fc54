#pragma once

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/statements/kz_sql_query_builder_relation.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

namespace kz::dao::detail {

// The current row into the object: with the helper's relation tree, its own
// members and the related objects the row carries; without, its members.
template <class T>
void readRelationRow(T &object, JzDao_Helper &helper)
{
    if (KzSqlRelationLinked *tree = helper.getSqlRelationLinked())
        JzSqlQueryBuilder::resolveOutput_FetchAll_WithRelation(tree, &object, helper.query(),
                                                               helper.builder());
    else
        JzSqlQueryBuilder::resolveOutput_FetchAll(&object, helper.query(), helper.builder());
}

// The rows of one run of the statement into the object, and into its copy
// when there is one: all of them when the joined relations can repeat its
// row, else the first. No row records the no-data error; a row that leaves
// an error ends the reading.
template <class T>
void readRelationRows(T &object, T *copy, JzDao_Helper &helper)
{
    if (!helper.nextRecord()) {
        helper.errNoData();
        return;
    }
    const bool cartesian = helper.getCartesianProduct();
    do {
        const KzDao_TimerScope timer(helper, JzDao_Helper::timer_read);
        readRelationRow(object, helper);
        if (copy && helper.isValid())
            readRelationRow(*copy, helper);
    } while (cartesian && helper.isValid() && helper.nextRecord());
}

// One object's turn on a prepared fetch-by-id statement with relations: its
// id bound, the statement run, the before-fetch hook, its rows and then its
// after-fetch hook. A copy of the same id, when given, takes the same hooks
// and rows beside it, each object building its own related objects. False,
// with the error recorded, when it failed.
template <class T>
bool readObjectWithRelations(T &object, JzDao_Helper &helper, T *copy = nullptr)
{
    {
        const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
        KzSqlQueryHelper_FetchById_WithRelation<T>::resolveInput(
            helper.getSqlRelationLinked(), object, helper.query(), helper.builder());
    }
    if (!helper.exec(true)) {
        helper.errFailed(false);
        return false;
    }
    callOnBeforeFetch(object, helper);
    if (copy && helper.isValid())
        callOnBeforeFetch(*copy, helper);
    if (!helper.isValid())
        return false;
    readRelationRows(object, copy, helper);
    if (!helper.isValid())
        return false;
    callOnAfterFetch(object, helper);
    if (copy && helper.isValid())
        callOnAfterFetch(*copy, helper);
    return helper.isValid();
}

// Checks the relation names, then builds and prepares the fetch-by-id
// statement with their joins. False, with the error recorded, on failure.
inline bool prepareFetchByIdWithRelations(JzDao_Helper &helper, const QList<QString> &relations)
{
    if (!helper.updateSqlRelationX(relations)) {
        helper.errInvalidRelation();
        return false;
    }
    QString sql = helper.builder().buildSql({}, helper.getSqlRelationLinked()).getSqlQuery();
    if (!helper.getDataId() || sql.isEmpty()) {
        helper.errEmpty();
        return false;
    }
    if (!helper.prepare(sql)) {
        helper.errFailed(true);
        return false;
    }
    return true;
}

// Reads one object of mapped class T by the id it holds, with the named
// relations, in one statement: every row it returns goes into the object and
// its related objects, and into the copy's when one is given (an object of
// the same id, which ends up as a read of its own would leave it). A failure
// leaves what the rows before it gave.
template <class T>
struct KzDao_FetchById_WithRelation_Generic
{
    [[nodiscard]] static QSqlError fetchById(const QList<QString> &relations, T &object, QSqlDatabase *database,
                               T *copy = nullptr)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_FetchById_WithRelation<T>(), nullptr);
        helper.init(database, QStringLiteral("fetch by id with relation"));
        if (!helper.isValid())
            return helper.error();
        if (!helper.isValidPrimaryKey(object))
            return helper.errInvalidId();
        if (prepareFetchByIdWithRelations(helper, relations))
            readObjectWithRelations(object, helper, copy);
        return helper.finish();
    }
};

// Re-reads every object of a container (a list or a keyed collection of
// shared pointers) by the id each holds, with the named relations: one
// statement prepared once, run once per object. The container itself is not
// changed; null elements are skipped; the first failing object ends the walk.
template <class C>
struct KzDao_FetchById_WithRelation_Container
{
    using type_data = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError fetchById(const QList<QString> &relations, C &container,
                               QSqlDatabase *database)
    {
        if (KzDao_Container<C>::count(container) < 1)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_FetchById_WithRelation<type_data>(),
                                         nullptr);
        helper.init(database, QStringLiteral("fetch by id with relation"));
        if (!helper.isValid())
            return helper.error();
        if (!prepareFetchByIdWithRelations(helper, relations))
            return helper.finish();
        KzDao_Container<C>::walk(container, [&helper](const std::shared_ptr<type_data> &element) {
            if (!element)
                return true;
            if (!helper.isValidPrimaryKey(*element)) {
                helper.errInvalidId();
                return false;
            }
            return readObjectWithRelations(*element, helper);
        });
        return helper.finish();
    }
};

} // namespace kz::dao::detail
