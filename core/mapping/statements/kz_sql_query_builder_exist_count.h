#pragma once

#include "core/mapping/statements/kz_sql_query_builder.h"
#include "kzeron/registry/jz_data_member.h"

#include <QSqlQuery>

namespace kz {

// Tests whether the row of one id exists: the statement returns a row exactly
// when it does.
template <class T>
class KzSqlQueryBuilder_Exist : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("Exist"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              if (!this->getDataId()) {
                                  KzSqlQueryBuilder<T>::logNoIdRegistered();
                                  return false;
                              }
                              JzSqlQueryBuilder::sql_Exist(sql, *this);
                              return true;
                          });
        return *this;
    }
};

// Counts the rows of T's table (those not marked deleted, for a class with a
// soft-delete description).
template <class T>
class KzSqlQueryBuilder_Count : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("Count"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              sql = QStringLiteral("SELECT COUNT(*) FROM ")
                                    + JzDataMember::getSqlFromTable(this->table(), QString());
                              if (!this->softDelete().isEmpty())
                                  sql += QStringLiteral(" WHERE ")
                                         + this->softDelete().buildSqlQueryToFetch(QString());
                              return true;
                          });
        return *this;
    }
};

// Counts the objects of T with the requested relations joined.
template <class T>
class KzSqlQueryBuilder_Count_WithRelation : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *relation) override
    {
        this->buildCached(QStringLiteral("Count_WithRelation"),
                          KzSqlQueryBuilder<T>::key_form::with_relation,
                          [this, relation](QString &sql) {
                              JzSqlQueryBuilder::sql_Count_WithRelation(relation, sql, *this);
                              return true;
                          });
        return *this;
    }
};

namespace dao::detail {

// Binds the object's id into a prepared exist statement; called once per
// object on the same statement, each call replacing the previous id.
template <class T>
struct KzSqlQueryHelper_Exist
{
    static void resolveInput(T &object, QSqlQuery &query, JzSqlQueryBuilder &builder)
    {
        builder.getDataId()->setSqlPlaceHolder(query, &object, QString(), QString(), false,
                                               nullptr);
    }
};

} // namespace dao::detail
} // namespace kz
