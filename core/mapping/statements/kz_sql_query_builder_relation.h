#pragma once

#include "core/mapping/statements/kz_sql_query_builder.h"
#include "kzeron/registry/jz_data_member.h"

#include <QSqlQuery>

namespace kz {

// Reads all rows of T with the requested relations joined in; without a
// relation tree, the plain fetch-all statement under this form's key.
template <class T>
class KzSqlQueryBuilder_FetchAll_WithRelation : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *relation) override
    {
        this->buildCached(QStringLiteral("FetchAll_WithRelation"),
                          KzSqlQueryBuilder<T>::key_form::with_relation,
                          [this, relation](QString &sql) {
                              if (relation)
                                  JzSqlQueryBuilder::sql_FetchAll_WithRelation(relation, sql,
                                                                               *this);
                              else
                                  JzSqlQueryBuilder::sql_FetchAll(sql, *this);
                              return true;
                          });
        return *this;
    }
};

// Reads the row(s) of one id with the requested relations joined in. The
// generator works through a fetch-all-with-relations copy of the builder,
// which shares the builder's alias record.
template <class T>
class KzSqlQueryBuilder_FetchById_WithRelation : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *relation) override
    {
        this->buildCached(QStringLiteral("FetchById_WithRelation"),
                          KzSqlQueryBuilder<T>::key_form::with_relation,
                          [this, relation](QString &sql) {
                              if (!this->getDataId()) {
                                  KzSqlQueryBuilder<T>::logNoIdRegistered();
                                  return false;
                              }
                              KzSqlQueryBuilder_FetchAll_WithRelation<T> copy;
                              copy.clone(*this);
                              if (relation)
                                  JzSqlQueryBuilder::sql_FetchById_WithRelation(relation, sql,
                                                                                copy);
                              else
                                  JzSqlQueryBuilder::sql_FetchById(sql, copy);
                              return true;
                          });
        return *this;
    }
};

namespace dao::detail {

// Binds the object's id into a prepared fetch-by-id-with-relations statement.
template <class T>
struct KzSqlQueryHelper_FetchById_WithRelation
{
    static void resolveInput(KzSqlRelationLinked *, T &object, QSqlQuery &query,
                             JzSqlQueryBuilder &builder)
    {
        builder.getDataId()->setSqlPlaceHolder(query, &object, QString(), QString(), false,
                                               nullptr);
    }
};

} // namespace dao::detail
} // namespace kz
