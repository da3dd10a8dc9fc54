#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/statements/kz_sql_query_builder_exist_count.h"
#include "kzeron/database/kz_sql_query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz::dao::detail {

// Runs the count statement that the helper's builder holds, with the user
// query added, and takes the first column of the first row as the count (a
// value that does not convert counts 0). The counter is written only on success.
template <class T>
[[nodiscard]] QSqlError runCount(KzDao_Helper<T> &helper, const KzSqlQuery &query, long &counter)
{
    if (helper.builder().getSqlQuery().isEmpty())
        return helper.errEmpty();
    if (!query.isEmpty())
        helper.addQuery(true);
    if (!helper.exec(false))
        return helper.errFailed(false);
    if (!helper.nextRecord())
        return helper.errNoData();
    counter = static_cast<long>(helper.query().value(0).toLongLong());
    return helper.finish();
}

// Counts the rows of mapped class T's table: all of them, or those the user
// query selects.
template <class T>
struct KzDao_Count
{
    // The count; 0 after any failure, whose error is dropped.
    static long count(const KzSqlQuery &query, QSqlDatabase *database)
    {
        long counter = 0;
        (void)count(counter, query, database); // this overload answers 0 instead
        return counter;
    }

    // The count in `counter`, which holds 0 after any failure.
    [[nodiscard]] static QSqlError count(long &counter, const KzSqlQuery &query, QSqlDatabase *database)
    {
        counter = 0;
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Count<T>(), &query);
        helper.init(database, QStringLiteral("count"));
        if (!helper.isValid())
            return helper.error();
        helper.builder().buildSql({}, nullptr);
        return runCount(helper, query, counter);
    }
};

// Counts the objects of mapped class T with the named relations joined.
template <class T>
struct KzDao_Count_WithRelation
{
    [[nodiscard]] static QSqlError count(long &counter, const QList<QString> &relations,
                           const KzSqlQuery &query, QSqlDatabase *database)
    {
        counter = 0;
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Count_WithRelation<T>(), &query);
        helper.init(database, QStringLiteral("count with relation"));
        if (!helper.isValid())
            return helper.error();
        if (!helper.updateSqlRelationX(relations))
            return helper.errInvalidRelation();
        helper.builder().buildSql({}, helper.getSqlRelationLinked());
        return runCount(helper, query, counter);
    }
};

} // namespace kz::dao::detail
