#pragma once

#include "kzeron/registry/kz_soft_delete.h"
#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlDriver;
class QSqlQuery;

namespace kz {

namespace dao::detail {
class JzDao_Helper;
} // namespace dao::detail

class JzClass;
class JzDataMember;
class JzDataMemberX;
class JzSqlRelation;
class KzSqlRelationLinked;

namespace detail {
class KzSqlColumnPlanCache;
class KzSqlRelationReader;
} // namespace detail

// Base of every statement builder: the state of one builder (member registry,
// soft-delete description, data-access helper, the statement being built and
// the built statement, the relation hash and the table aliases of a build),
// the process-wide statement cache, and the SQLite statement generators and
// row binders that the builders of each class call.
//
// Names that the generators write (table, columns, relations) come from the
// member registry only; every value reaches a statement as a bound parameter.
// A statement's first table keeps its own name as alias, so that callers can
// append conditions such as "t_project.id = :id".
class KZERON_EXPORT JzSqlQueryBuilder
{
public:
    JzSqlQueryBuilder();
    virtual ~JzSqlQueryBuilder();

    JzSqlQueryBuilder(const JzSqlQueryBuilder &) = delete;
    JzSqlQueryBuilder &operator=(const JzSqlQueryBuilder &) = delete;

    // Completes the initialisation; isInitDone() is true afterwards.
    virtual void init();
    // Takes another builder's state; the two then share one alias record, so
    // that aliases written through a copy are the source's.
    virtual void clone(const JzSqlQueryBuilder &other);
    virtual JzSqlQueryBuilder &buildSql(const QList<QString> &columns,
                                        KzSqlRelationLinked *relation) = 0;

    bool isInitDone() const { return m_initDone; }

    JzDataMemberX *getDataMemberX() const { return m_pDataMemberX; }
    void setDataMemberX(JzDataMemberX *registry) { m_pDataMemberX = registry; }
    const KzSoftDelete &softDelete() const { return m_softDelete; }
    KzSoftDelete getSoftDelete() const { return m_softDelete; }
    void setSoftDelete(const KzSoftDelete &softDelete) { m_softDelete = softDelete; }

    // The data-access helper of the running operation; null outside one.
    dao::detail::JzDao_Helper *getDaoHelper() const { return m_pDaoHelper; }
    void setDaoHelper(dao::detail::JzDao_Helper *helper) { m_pDaoHelper = helper; }

    // The class's table name; empty before a registry is set.
    QString table() const;
    // The class's id member, or null.
    JzDataMember *getDataId() const;
    // The class's relations one by one, each set up, index starting at 0;
    // null after the last.
    JzSqlRelation *nextRelation(long &index) const;

    // The hash of the relation tree that the operation asked for.
    QString getHashRelation() const { return m_hashRelation; }
    void setHashRelation(const QString &hash) { m_hashRelation = hash; }
    // The join hash of the helper's user query, and its ignore-soft-delete
    // hash; both empty without a helper.
    QString getJoinQueryHash() const;
    QString getIgnoreSoftDeleteHash() const;
    // True when the insert asks the id column's sequence for the id of an
    // object without one and returns the row's id (RETURNING): on a
    // PostgreSQL connection, for an auto-increment id of one column, since
    // that server refuses a null key where SQLite and MariaDB number the row.
    bool numbersIdBySequence() const;
    // The driver of the helper's connection, whose quoting the statement's
    // names take; null without a helper.
    const QSqlDriver *sqlDriver() const;
    // The placeholders of that insert that take the table and the id column
    // whose sequence numbers the row, after the id's own placeholder.
    static QString sequenceTablePlaceholder(const JzDataMember &id);
    static QString sequenceColumnPlaceholder(const JzDataMember &id);
    // Starts and stops the helper's build timer; nothing without a helper.
    void timerStartBuild() const;
    void timerStopBuild() const;

    // The statement being built, which the generators fill.
    QString &getCurrentBuildingSql() { return m_currentBuildingSql; }
    // The builder's statement.
    QString getSqlQuery() const { return m_sqlQuery; }
    // Makes `sql` the builder's statement and caches it under a non-empty key.
    void setSqlQuery(const QString &sql, const QString &key = QString());
    // True when the key is cached: its statement becomes the builder's.
    bool findSqlQuery(const QString &key);

    // Table aliases of the current build, by relation index (0: the class's own table).
    QStringList getSqlAlias() const { return *m_sqlAlias; }
    // Starts an alias record whose first alias is the class's table.
    void resetSqlAlias();
    // Records the alias of relation `index` for a table: the table's own name
    // at its first occurrence in the statement, else the name and the index
    // as one identifier (a schema's dot becomes '_').
    QString addSqlAlias(long index, const QString &tableName);
    // Records the aliases of this build under the key; restores them.
    void insertSqlAlias(const QString &key);
    bool findSqlAlias(const QString &key);

    // The column plan of the statement that this builder's operation runs, kept
    // for all its rows (a copy made by clone keeps its own).
    detail::KzSqlColumnPlanCache &columnPlans() { return *m_columnPlans; }

    // True when every entry names a persisted member of the class.
    bool verifyColumns(const QList<QString> &columns) const;
    // A list that names columns: not empty, and its first entry not exactly "*"
    // (an empty list, or "*" first, asks for all columns).
    static bool isExplicitColumnList(const QList<QString> &columns)
    {
        return !columns.isEmpty() && columns.first() != QStringLiteral("*");
    }

    // Generators: each writes a whole SQLite statement into `sql` for the
    // builder's class. A column list names members by key; a refused or
    // empty selection leaves `sql` empty.
    static void sql_FetchAll(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_FetchAll(QString &sql, JzSqlQueryBuilder &builder,
                             const QList<QString> &columns);
    static void sql_FetchById(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_FetchById(QString &sql, JzSqlQueryBuilder &builder,
                              const QList<QString> &columns);
    static void sql_Update(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_Update(QString &sql, JzSqlQueryBuilder &builder,
                           const QList<QString> &columns);
    static void sql_Exist(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_Insert(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_DeleteById(QString &sql, JzSqlQueryBuilder &builder, bool softDelete);
    static void sql_CreateTable(QString &sql, JzSqlQueryBuilder &builder);
    static void sql_FetchAll_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                          JzSqlQueryBuilder &builder);
    static void sql_FetchById_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                           JzSqlQueryBuilder &builder);
    static void sql_Count_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                       JzSqlQueryBuilder &builder);

    // Hands one column value of the current row to the member of `object`, an
    // object of class `rowClass`. A value that the member cannot take fails
    // the operation (null and empty values leave the member as it was made):
    // the data-access helper then records the class, the member, the row id
    // and the file. False then.
    bool readColumn(const JzClass *rowClass, JzDataMember &member, void *object,
                    const QVariant &value, const QString &format, int index);
    bool readColumn(const JzClass *rowClass, JzDataMember &member, void *object,
                    const QVariant &value, int index);

    // Row reader: the current row of a fetch statement into the object, in
    // the column order of the statement built with the same column list.
    static void resolveOutput_FetchAll(void *object, QSqlQuery &query,
                                       JzSqlQueryBuilder &builder);
    static void resolveOutput_FetchAll(void *object, QSqlQuery &query, JzSqlQueryBuilder &builder,
                                       const QList<QString> &columns);
    // Row reader of a statement with the tree's relations joined: the row
    // into the object, and along the tree into its related objects, adding
    // to what the operation's earlier rows gave. An object already built from
    // an earlier row is not built again.
    static void resolveOutput_FetchAll_WithRelation(KzSqlRelationLinked *relation, void *object,
                                                    QSqlQuery &query, JzSqlQueryBuilder &builder);
    // The object of the builder's class that an earlier row of this
    // operation with the id filled (level 0, the id given twice), or null.
    void *existIdX(long level, const QVariant &idOwner, const QVariant &id) const;
    // Binders: the object's values to the placeholders of a prepared statement.
    static void resolveInput_Insert(void *object, QSqlQuery &query, JzSqlQueryBuilder &builder);
    static void resolveInput_Update(void *object, QSqlQuery &query, JzSqlQueryBuilder &builder);
    static void resolveInput_Update(void *object, QSqlQuery &query, JzSqlQueryBuilder &builder,
                                    const QList<QString> &columns);
    static void resolveInput_DeleteById(void *object, QSqlQuery &query,
                                        JzSqlQueryBuilder &builder);
    // The values that resolveInput_Insert binds, in the same order, each with
    // its placeholder: for a writer that binds them by position itself. The
    // lists are cleared first.
    static void resolveValues_Insert(void *object, JzSqlQueryBuilder &builder,
                                     QList<QString> &placeholders, QList<QVariant> &values);
    // The same values given one by one to `listing`, without lists: the
    // placeholders are the same for every object of the class, so that a
    // writer can place them once and bind each value as it comes.
    // (The listing's type is JzDataMember::type_value_listing.)
    static void listValues_Insert(
        void *object, JzSqlQueryBuilder &builder,
        const std::function<void(const QString &placeholder, const QVariant &value)> &listing);

private:
    bool m_initDone = false;
    JzDataMemberX *m_pDataMemberX = nullptr;
    KzSoftDelete m_softDelete;
    dao::detail::JzDao_Helper *m_pDaoHelper = nullptr;
    QString m_currentBuildingSql;
    QString m_sqlQuery;
    QString m_hashRelation;
    std::shared_ptr<QStringList> m_sqlAlias;
    std::unique_ptr<detail::KzSqlColumnPlanCache> m_columnPlans;
    std::shared_ptr<detail::KzSqlRelationReader> m_relationReader;
};

} // namespace kz
