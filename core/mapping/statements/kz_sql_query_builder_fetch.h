#pragma once

#include "core/mapping/statements/kz_sql_query_builder.h"
#include "kzeron/registry/jz_data_member.h"

#include <QSqlQuery>

namespace kz {

// Reads all rows of T's table: every mapped column (cached), or an explicit
// column list (generated on every call, never cached).
template <class T>
class KzSqlQueryBuilder_FetchAll : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &columns, KzSqlRelationLinked *) override
    {
        if (JzSqlQueryBuilder::isExplicitColumnList(columns)) {
            this->buildForColumns(columns, [this, &columns](QString &sql) {
                JzSqlQueryBuilder::sql_FetchAll(sql, *this, columns);
            });
            return *this;
        }
        this->buildCached(QStringLiteral("FetchAll"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              JzSqlQueryBuilder::sql_FetchAll(sql, *this);
                              return true;
                          });
        return *this;
    }
};

// Reads the row of one id. The generator works through a fetch-all copy of
// the builder.
template <class T>
class KzSqlQueryBuilder_FetchById : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &columns, KzSqlRelationLinked *) override
    {
        if (!this->getDataId()) {
            KzSqlQueryBuilder<T>::logNoIdRegistered();
            return *this;
        }
        KzSqlQueryBuilder_FetchAll<T> copy;
        copy.clone(*this);
        if (JzSqlQueryBuilder::isExplicitColumnList(columns)) {
            this->buildForColumns(columns, [&copy, &columns](QString &sql) {
                JzSqlQueryBuilder::sql_FetchById(sql, copy, columns);
            });
            return *this;
        }
        this->buildCached(QStringLiteral("FetchById"), KzSqlQueryBuilder<T>::key_form::plain,
                          [&copy](QString &sql) {
                              JzSqlQueryBuilder::sql_FetchById(sql, copy);
                              return true;
                          });
        return *this;
    }
};

namespace dao::detail {

// Reads the current row of a fetch statement into an object, in the form
// (all or listed columns) that the statement was built in.
template <class T>
struct KzSqlQueryHelper_FetchAll
{
    static void resolveOutput(T &object, QSqlQuery &query, JzSqlQueryBuilder &builder,
                              const QList<QString> &columns)
    {
        if (JzSqlQueryBuilder::isExplicitColumnList(columns))
            JzSqlQueryBuilder::resolveOutput_FetchAll(&object, query, builder, columns);
        else
            JzSqlQueryBuilder::resolveOutput_FetchAll(&object, query, builder);
    }
};

// Binds the object's id into a prepared fetch-by-id statement.
template <class T>
struct KzSqlQueryHelper_FetchById
{
    static void resolveInput(T &object, QSqlQuery &query, JzSqlQueryBuilder &builder,
                             const QList<QString> &)
    {
        builder.getDataId()->setSqlPlaceHolder(query, &object, QString(), QString(), false,
                                               nullptr);
    }
};

} // namespace dao::detail
} // namespace kz
