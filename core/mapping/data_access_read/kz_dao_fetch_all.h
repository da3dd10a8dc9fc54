#pragma once

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access/kz_dao_timer.h"
#include "core/mapping/statements/kz_sql_query_builder_fetch.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/database/kz_sql_query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

namespace kz::dao::detail {

// Reads the rows of a mapped class's table, all of them or those a user query
// selects, into a container: one new element per row, in row order, a keyed
// collection keying each by the row's id (a number, or its text).
template <class C>
struct KzDao_FetchAll_Container
{
    using type_data = typename KzDao_Container<C>::type_data;

    // Empties the container first, so that it is empty after every failure
    // that comes before the rows; a failing row leaves the rows before it.
    [[nodiscard]] static QSqlError fetchAll(const KzSqlQuery &query, C &container, QSqlDatabase *database,
                              const QList<QString> &columns)
    {
        KzDao_Container<C>::clear(container);
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_FetchAll<type_data>(), &query);
        helper.init(database, QStringLiteral("fetch all"));
        if (!helper.isValid())
            return helper.error();
        if (helper.builder().buildSql(columns, nullptr).getSqlQuery().isEmpty())
            return helper.errEmpty();
        if (!query.isEmpty())
            helper.addQuery(true);
        if (!helper.exec(false))
            return helper.errFailed(false);
        helper.setSqlColumns(columns);
        if (helper.hasFeature(QSqlDriver::QuerySize) && helper.query().size() > 0)
            KzDao_Container<C>::reserve(container, helper.query().size());
        while (helper.nextRecord()) {
            insertNewItem(container, helper);
            if (!helper.isValid())
                break;
        }
        return helper.finish();
    }

    // Turns the helper's current row into a new element and adds it, unless a
    // hook recorded an error or a stored value did not read: the element is
    // then dropped.
    static void insertNewItem(C &container, KzDao_Helper_Container<C> &helper)
    {
        auto element = std::make_shared<type_data>();
        const JzDataMember *id = helper.getDataId();
        const QList<QString> &columns = helper.getSqlColumns();
        const KzDao_TimerScope timer(helper, JzDao_Helper::timer_read);
        // The key is taken from the row before any hook runs or any member is set.
        QVariant key;
        for (int i = 0; id && i < id->getNameCount(); ++i)
            key = helper.getIdFromQuery(i);
        callOnBeforeFetch(*element, helper);
        if (!helper.isValid())
            return;
        KzSqlQueryHelper_FetchAll<type_data>::resolveOutput(*element, helper.query(),
                                                            helper.builder(), columns);
        if (!helper.isValid())
            return;
        callOnAfterFetch(*element, helper);
        if (!helper.isValid())
            return;
        KzDao_Container<C>::add(container, key, element);
    }
};

} // namespace kz::dao::detail
