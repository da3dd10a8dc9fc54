#pragma once

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/data_access_read/kz_dao_fetch_by_id_relation.h"
#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/statements/kz_sql_query_builder_relation.h"
#include "kzeron/database/kz_sql_query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

namespace kz::dao::detail {

// Checks the relation names, builds the fetch-all statement with their joins,
// adds a user query that is not empty and runs it. False, with the error
// recorded, on failure.
inline bool runFetchAllWithRelations(JzDao_Helper &helper, const QList<QString> &relations,
                                     const KzSqlQuery &query)
{
    if (!helper.updateSqlRelationX(relations)) {
        helper.errInvalidRelation();
        return false;
    }
    if (helper.builder().buildSql({}, helper.getSqlRelationLinked()).getSqlQuery().isEmpty()) {
        helper.errEmpty();
        return false;
    }
    if (!query.isEmpty())
        helper.addQuery(true);
    if (!helper.exec(false)) {
        helper.errFailed(false);
        return false;
    }
    return true;
}

// Reads the rows of one statement with the named relations joined, which the
// user query selects, into ONE object of mapped class T: its own columns and
// the related objects the rows carry. One statement loads a whole graph (a
// project with its entities and their properties). Its hooks run once, around
// all its rows; no row at all is no error.
template <class T>
struct KzDao_FetchAll_WithRelation_Generic
{
    [[nodiscard]] static QSqlError fetchAll(const QList<QString> &relations, const KzSqlQuery &query, T &object,
                              QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_FetchAll_WithRelation<T>(), &query);
        helper.init(database, QStringLiteral("fetch all with relation"));
        if (!helper.isValid())
            return helper.error();
        if (!runFetchAllWithRelations(helper, relations, query))
            return helper.finish();
        callOnBeforeFetch(object, helper);
        if (!helper.isValid())
            return helper.finish();
        const bool cartesian = helper.getCartesianProduct();
        while (helper.nextRecord()) {
            const KzDao_TimerScope timer(helper, JzDao_Helper::timer_read);
            readRelationRow(object, helper);
            if (!cartesian || !helper.isValid())
                break;
        }
        if (helper.isValid())
            callOnAfterFetch(object, helper);
        return helper.finish();
    }
};

// Replaces a container's contents (a list or a keyed collection of shared
// pointers) with the objects of one statement with the named relations
// joined: one element per object, made from the first row of its id, in the
// order of those rows; the later rows of an id (one per related child) go into
// the element already made. Each element's hooks run once, around its first
// row. The container is emptied first, so it is empty after every failure
// that comes before the rows; a failing row leaves the elements before it.
template <class C>
struct KzDao_FetchAll_WithRelation_Container
{
    using type_data = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError fetchAll(const QList<QString> &relations, const KzSqlQuery &query,
                              C &container, QSqlDatabase *database)
    {
        KzDao_Container<C>::clear(container);
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_FetchAll_WithRelation<type_data>(),
                                         &query);
        helper.init(database, QStringLiteral("fetch all with relation"));
        if (!helper.isValid())
            return helper.error();
        if (!runFetchAllWithRelations(helper, relations, query))
            return helper.finish();
        const bool cartesian = helper.getCartesianProduct();
        const bool reserved = helper.hasFeature(QSqlDriver::QuerySize) && helper.query().size() > 0;
        if (reserved)
            KzDao_Container<C>::reserve(container, helper.query().size());
        bool complete = false;
        while (helper.isValid()) {
            if (!helper.nextRecord()) {
                complete = true;
                break;
            }
            const QVariant id = helper.getIdFromQuery(-1);
            auto *built = cartesian ? static_cast<type_data *>(helper.builder().existIdX(0, id, id))
                                    : nullptr;
            if (built)
                readRelationRow(*built, helper);
            else
                insertHelper<true, 0>::insertNewItem(container, helper);
        }
        if (complete && reserved)
            KzDao_Container<C>::reserve(container, KzDao_Container<C>::count(container));
        return helper.finish();
    }

    // Makes the element of a row that starts a new object.
    template <bool, int>
    struct insertHelper
    {
        // The new element, read from the current row between its hooks, goes
        // to the end of the container unless a step left an error; it is
        // then dropped.
        static void insertNewItem(C &container, KzDao_Helper_Container<C> &helper)
        {
            auto element = std::make_shared<type_data>();
            const JzDataMember *id = helper.getDataId();
            const KzDao_TimerScope timer(helper, JzDao_Helper::timer_read);
            QVariant key;
            for (int i = 0; id && i < id->getNameCount(); ++i)
                key = helper.getIdFromQuery(i);
            callOnBeforeFetch(*element, helper);
            if (!helper.isValid())
                return;
            readRelationRow(*element, helper);
            if (!helper.isValid())
                return;
            callOnAfterFetch(*element, helper);
            if (!helper.isValid())
                return;
            KzDao_Container<C>::add(container, key, element);
        }
    };
};

} // namespace kz::dao::detail
