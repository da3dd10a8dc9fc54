#pragma once

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/statements/kz_sql_query_builder_exist_count.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_cvt_context.h"
#include "kzeron/registry/kz_sql_name.h"
#include "kzeron/database/kz_sql_query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace kz::dao::detail {

// Result columns matched to members: (column position, member), in column order.
using KzDao_ColumnMap = QList<std::pair<int, JzDataMember *>>;

// Runs the caller's statement (the user query's whole text) on the helper:
// its values bound, and its output parameters read back into the user query.
// The helper's builder builds nothing; it carries the text. False, with the
// error recorded in the helper, when the statement did not run.
inline bool runCustomQuery(JzDao_Helper &helper, KzSqlQuery &query)
{
    const KzSqlNameScope names(helper.database().driver());
    QString sql = query.query();
    if (sql.isEmpty()) {
        helper.errEmpty();
        return false;
    }
    helper.builder().setSqlQuery(sql, QString());
    if (!helper.prepare(sql)) {
        helper.errFailed(true);
        return false;
    }
    query.resolve(helper.query());
    if (!helper.exec(true)) {
        helper.errFailed(false);
        return false;
    }
    query.resolveOutput(helper.query(), false);
    return true;
}

// Matches the columns of a result record to the members of a class by name
// (a column's name or its alias in the statement) under the class's
// inheritance strategy; columns without such a member are left out.
inline KzDao_ColumnMap matchColumns(const JzDataMemberX &registry, const QSqlRecord &record)
{
    KzDao_ColumnMap columns;
    columns.reserve(record.count());
    for (int position = 0; position < record.count(); ++position) {
        const QString name = record.fieldName(position);
        if (!registry.exist_WithDaoStrategy(name))
            continue;
        if (JzDataMember *member = registry.get_WithDaoStrategy(name))
            columns.append({position, member});
    }
    return columns;
}

// Writes the matched columns of the current row into the object, in column
// order (a repeated column's later value stays); a value that its member
// cannot take is passed over. Returns the value written into the id member,
// invalid when no column writes it.
inline QVariant writeColumns(void *object, const QSqlQuery &query, const KzDao_ColumnMap &columns,
                             const JzDataMember *id)
{
    QVariant idValue;
    for (const auto &[position, member] : columns) {
        const QVariant value = query.value(position);
        (void)member->fromVariant(object, value, -1, cvt::context::e_ctx_database); // passed over
        if (member == id)
            idValue = value;
    }
    return idValue;
}

// Runs a custom statement or stored procedure and fills one object of mapped
// class T from the first row of its result. No row is success and leaves the
// object untouched.
template <class T>
struct KzDao_ExecuteQuery_Generic
{
    [[nodiscard]] static QSqlError executeQuery(KzSqlQuery &query, T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Count<T>(), nullptr);
        helper.init(database, QStringLiteral("execute custom sql query or stored procedure"));
        if (!helper.isValid())
            return helper.error();
        if (!runCustomQuery(helper, query) || !helper.nextRecord())
            return helper.finish();
        callOnBeforeFetch(object, helper);
        if (!helper.isValid())
            return helper.finish();
        const JzDataMemberX *registry = helper.builder().getDataMemberX();
        if (!registry)
            return helper.finish();
        writeColumns(&object, helper.query(), matchColumns(*registry, helper.query().record()),
                     helper.getDataId());
        callOnAfterFetch(object, helper);
        return helper.finish();
    }
};

// Runs a custom statement or stored procedure and turns every row of its
// result into a new element of a container, in row order. The container is
// emptied first, so that it is empty after any failure before the rows.
template <class C>
struct KzDao_ExecuteQuery_Container
{
    using type_data = typename KzDao_Container<C>::type_data;

    [[nodiscard]] static QSqlError executeQuery(KzSqlQuery &query, C &container, QSqlDatabase *database)
    {
        KzDao_Container<C>::clear(container);
        KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Count<type_data>(), nullptr);
        helper.init(database, QStringLiteral("execute custom sql query or stored procedure"));
        if (!helper.isValid())
            return helper.error();
        if (!runCustomQuery(helper, query))
            return helper.finish();
        KzDao_ColumnMap columns;
        if (helper.hasFeature(QSqlDriver::QuerySize) && helper.query().size() > 0)
            KzDao_Container<C>::reserve(container, helper.query().size());
        while (helper.nextRecord()) {
            insertNewItem(container, helper, columns);
            if (!helper.isValid())
                break;
        }
        return helper.finish();
    }

    // Makes one element from the helper's current row and adds it, unless a
    // hook recorded an error. The columns are matched on the first row and
    // reused for the later ones. A keyed collection keys the element by the
    // id column, or, when no column writes the id, by the number of elements
    // already held, so that the keys count 0, 1, 2 in row order.
    static void insertNewItem(C &container, KzDao_Helper_Container<C> &helper,
                              KzDao_ColumnMap &columns)
    {
        auto element = std::make_shared<type_data>();
        callOnBeforeFetch(*element, helper);
        if (!helper.isValid())
            return;
        if (columns.isEmpty()) {
            const JzDataMemberX *registry = helper.builder().getDataMemberX();
            if (!registry)
                return;
            columns = matchColumns(*registry, helper.query().record());
        }
        QVariant id = writeColumns(element.get(), helper.query(), columns, helper.getDataId());
        if (!id.isValid())
            id = static_cast<qint64>(KzDao_Container<C>::count(container));
        callOnAfterFetch(*element, helper);
        if (helper.isValid())
            KzDao_Container<C>::add(container, id, element);
    }
};

} // namespace kz::dao::detail
