#pragma once

#include "core/mapping/statements/kz_sql_query_builder.h"

namespace kz {

// Inserts one row of T.
template <class T>
class KzSqlQueryBuilder_Insert : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        // The form that numbers ids by the column's sequence is cached apart.
        const QString suffix = this->numbersIdBySequence() ? QStringLiteral("InsertBySequence")
                                                           : QStringLiteral("Insert");
        this->buildCached(suffix, KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              JzSqlQueryBuilder::sql_Insert(sql, *this);
                              return true;
                          });
        return *this;
    }
};

// Updates the row of one id: every mapped column (cached), or an explicit
// column list (generated on every call, never cached).
template <class T>
class KzSqlQueryBuilder_Update : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &columns, KzSqlRelationLinked *) override
    {
        if (!this->getDataId()) {
            KzSqlQueryBuilder<T>::logNoIdRegistered();
            return *this;
        }
        if (JzSqlQueryBuilder::isExplicitColumnList(columns)) {
            this->buildForColumns(columns, [this, &columns](QString &sql) {
                JzSqlQueryBuilder::sql_Update(sql, *this, columns);
            });
            return *this;
        }
        this->buildCached(QStringLiteral("Update"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              JzSqlQueryBuilder::sql_Update(sql, *this);
                              return true;
                          });
        return *this;
    }
};

// Creates T's table.
template <class T>
class KzSqlQueryBuilder_CreateTable : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("CreateTable"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              JzSqlQueryBuilder::sql_CreateTable(sql, *this);
                              return true;
                          });
        return *this;
    }
};

} // namespace kz
