#pragma once

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/statements/kz_sql_query_builder_fetch.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

namespace kz::dao::detail {

// One object's turn on a prepared fetch-by-id statement: the before-fetch
// hook, the id bound, the statement run, its first row read into the object
// (all or the listed members) and the after-fetch hook. False, with the error
// recorded in the helper, when the object could not be read.
template <class T>
bool readObjectById(T &object, JzDao_Helper &helper, const QList<QString> &columns)
{
    callOnBeforeFetch(object, helper);
    if (!helper.isValid())
        return false;
    {
        const KzDao_TimerScope timer(helper, JzDao_Helper::timer_bind);
        KzSqlQueryHelper_FetchById<T>::resolveInput(object, helper.query(), helper.builder(),
                                                     columns);
    }
    if (!helper.exec(true)) {
        helper.errFailed(false);
        return false;
    }
    if (!helper.nextRecord()) {
        helper.errNoData();
        return false;
    }
    const KzDao_TimerScope timer(helper, JzDao_Helper::timer_read);
    KzSqlQueryHelper_FetchAll<T>::resolveOutput(object, helper.query(), helper.builder(), columns);
    if (!helper.isValid())
        return false;
    callOnAfterFetch(object, helper);
    return helper.isValid();
}

// Reads one object of mapped class T by the id it holds.
template <class T>
struct KzDao_FetchById_Generic
{
    [[nodiscard]] static QSqlError fetchById(T &object, QSqlDatabase *database, const QList<QString> &columns)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_FetchById<T>(), nullptr);
        helper.init(database, QStringLiteral("fetch by id"));
        if (!helper.isValid())
            return helper.error();
        if (!helper.isValidPrimaryKey(object))
            return helper.errInvalidId();
        QString sql = helper.builder().buildSql(columns, nullptr).getSqlQuery();
        if (sql.isEmpty())
            return helper.errEmpty();
        if (!helper.prepare(sql))
            return helper.errFailed(true);
        readObjectById(object, helper, columns);
        return helper.finish();
    }
};

// Re-reads every object of a container (a list or a keyed collection of
// shared pointers) by the id each one holds: one statement prepared once, run
// once per object. The container itself (elements, order, keys) is not
// changed; null elements are skipped; the first failing object ends the walk.
template <class C>
struct KzDao_FetchById_Container
{
    using type_data = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError fetchById(C &container, QSqlDatabase *database,
                               const QList<QString> &columns)
    {
        if (KzDao_Container<C>::count(container) <= 0)
            return QSqlError();
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_FetchById<type_data>(), nullptr);
        helper.init(database, QStringLiteral("fetch by id"));
        if (!helper.isValid())
            return helper.error();
        QString sql = helper.builder().buildSql(columns, nullptr).getSqlQuery();
        if (!helper.getDataId() || sql.isEmpty())
            return helper.errEmpty();
        if (!helper.prepare(sql))
            return helper.errFailed(true);
        helper.setSqlColumns(columns);
        KzDao_Container<C>::walk(container, [&helper](const std::shared_ptr<type_data> &element) {
            if (!element)
                return true;
            if (!helper.isValidPrimaryKey(*element)) {
                helper.errInvalidId();
                return false;
            }
            return readObjectById(*element, helper, helper.getSqlColumns());
        });
        return helper.finish();
    }
};

} // namespace kz::dao::detail
