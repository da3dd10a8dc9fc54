#pragma once

#include "core/mapping/statements/kz_sql_query_builder.h"
#include "kzeron/registry/kz_sql_name.h"

namespace kz {

// Removes every row of T's table.
template <class T>
class KzSqlQueryBuilder_DeleteAll : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("DeleteAll"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              sql = QStringLiteral("DELETE FROM ") + KzSqlName::table(this->table());
                              return true;
                          });
        return *this;
    }
};

// Marks every row of T's table deleted; an empty statement (cached as such)
// for a class without a soft-delete description.
template <class T>
class KzSqlQueryBuilder_SoftDeleteAll : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("SoftDeleteAll"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              if (!this->softDelete().isEmpty())
                                  sql = QStringLiteral("UPDATE ") + KzSqlName::table(this->table())
                                        + QStringLiteral(" SET ")
                                        + this->softDelete().buildSqlQueryToUpdate();
                              return true;
                          });
        return *this;
    }
};

// Removes the row of one id.
template <class T>
class KzSqlQueryBuilder_DeleteById : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("DeleteById"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              if (!this->getDataId()) {
                                  KzSqlQueryBuilder<T>::logNoIdRegistered();
                                  return false;
                              }
                              JzSqlQueryBuilder::sql_DeleteById(sql, *this, false);
                              return true;
                          });
        return *this;
    }
};

// Marks the row of one id deleted; builds nothing (and caches nothing) for a
// class without a soft-delete description.
template <class T>
class KzSqlQueryBuilder_SoftDeleteById : public KzSqlQueryBuilder<T>
{
public:
    JzSqlQueryBuilder &buildSql(const QList<QString> &, KzSqlRelationLinked *) override
    {
        this->buildCached(QStringLiteral("SoftDeleteById"), KzSqlQueryBuilder<T>::key_form::plain,
                          [this](QString &sql) {
                              if (!this->getDataId()) {
                                  KzSqlQueryBuilder<T>::logNoIdRegistered();
                                  return false;
                              }
                              if (this->softDelete().isEmpty())
                                  return false;
                              JzSqlQueryBuilder::sql_DeleteById(sql, *this, true);
                              return true;
                          });
        return *this;
    }
};

} // namespace kz
