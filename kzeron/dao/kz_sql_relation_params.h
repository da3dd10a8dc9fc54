#pragma once

#include "kzeron/dao/kz_dao_save_mode.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/support/kzeron_export.h"

#include <QSet>
#include <QString>
#include <QVariant>

class QSqlDatabase;
class QSqlQuery;

namespace kz {

class JzSqlQueryBuilder;
class KzSqlRelationLinked;

// The parameters of one relation step, handed by reference to every relation
// slot: where the step stands in the statement being written or the row being
// read, and the objects it works on. All per-operation state of a relation
// travels here; the relation objects themselves keep none. A copy carries
// every field; its saved-object set is its own from the first change on.
class KZERON_EXPORT KzSqlRelationParams
{
public:
    KzSqlRelationParams(long index, long offset, QString *sql, JzSqlQueryBuilder *builder,
                        QSqlQuery *query, void *owner, const QVariant &idOwner = QVariant(),
                        JzDataMember::type_batch_values *batchValues = nullptr)
        : m_index(index),
          m_offset(offset),
          m_sql(sql),
          m_builder(builder),
          m_query(query),
          m_owner(owner),
          m_idOwner(idOwner),
          m_batchValues(batchValues)
    {
    }

    // Position of the relation in the statement's relation tree (0: the owner).
    long index() const { return m_index; }
    void setIndex(long index) { m_index = index; }
    long indexOwner() const { return m_indexOwner; }
    void setIndexOwner(long index) { m_indexOwner = index; }
    // Column of the current row where the step starts reading.
    long offset() const { return m_offset; }
    void setOffset(long offset) { m_offset = offset; }

    // The statement text that fragment slots append to.
    QString &sql() { return *m_sql; }
    void setSql(QString *sql) { m_sql = sql; }
    JzSqlQueryBuilder &builder() const { return *m_builder; }
    QSqlQuery &query() const { return *m_query; }
    bool hasQuery() const { return m_query != nullptr; }
    QSqlDatabase *database() const { return m_database; }
    void setDatabase(QSqlDatabase *database) { m_database = database; }
    void *owner() const { return m_owner; }
    void setOwner(void *owner) { m_owner = owner; }
    QVariant idOwner() const { return m_idOwner; }
    JzDataMember::type_batch_values *batchValues() const { return m_batchValues; }
    // A listing of an insert's values, for a writer that binds them by
    // position itself: the slots give it their values with their
    // placeholders instead of binding them, and have no query.
    const JzDataMember::type_value_listing *listing() const { return m_listing; }
    void setListing(const JzDataMember::type_value_listing *listing) { m_listing = listing; }

    QString getTableAlias() const { return m_tableAlias; }
    void setTableAlias(const QString &alias) { m_tableAlias = alias; }
    QString getTableAliasOwner() const { return m_tableAliasOwner; }
    void setTableAliasOwner(const QString &alias) { m_tableAliasOwner = alias; }

    // The relations requested below this step, null when none are.
    const KzSqlRelationLinked *relationX() const { return m_relationX; }
    void setRelationX(const KzSqlRelationLinked *relations) { m_relationX = relations; }

    // Member keys of the related class to read; all when absent or empty.
    void setColumns(const QSet<QString> *columns) { m_columns = columns; }
    bool hasColumnFilter() const { return m_columns && !m_columns->isEmpty(); }
    bool checkColumns(const QString &key) const
    {
        return !m_columns || m_columns->isEmpty() || m_columns->contains(key);
    }

    // Set when the rows carry no id and foreign-key columns for the relation.
    bool isKeyless() const { return m_keyless; }
    void setKeyless(bool keyless) { m_keyless = keyless; }

    // Set by the joined-row reader on the first row of the owner in the
    // statement: what the owner's relation member held before is dropped.
    bool isOwnerFirstRead() const { return m_ownerFirstRead; }
    void setOwnerFirstRead(bool first) { m_ownerFirstRead = first; }

    // Recursive saves: the mode passed down the graph, the recursive flag
    // (off unless a recursive save sets it) and the objects being saved on
    // the path from the first object down.
    dao::save_mode::e_save_mode getSaveMode() const { return m_saveMode; }
    void setSaveMode(dao::save_mode::e_save_mode mode) { m_saveMode = mode; }
    bool isRecursive() const { return m_recursive; }
    void setRecursive(bool recursive) { m_recursive = recursive; }
    bool isSaved(const void *object) const { return m_saved.contains(object); }
    void addSaved(const void *object) { m_saved.insert(object); }

private:
    long m_index;
    long m_indexOwner = 0;
    long m_offset;
    QString *m_sql;
    JzSqlQueryBuilder *m_builder;
    QSqlQuery *m_query;
    QSqlDatabase *m_database = nullptr;
    void *m_owner;
    QVariant m_idOwner;
    JzDataMember::type_batch_values *m_batchValues;
    const JzDataMember::type_value_listing *m_listing = nullptr;
    QString m_tableAlias;
    QString m_tableAliasOwner;
    const KzSqlRelationLinked *m_relationX = nullptr;
    const QSet<QString> *m_columns = nullptr;
    bool m_keyless = false;
    bool m_ownerFirstRead = false;
    dao::save_mode::e_save_mode m_saveMode = dao::save_mode::e_save_none;
    bool m_recursive = false;
    QSet<const void *> m_saved;
};

} // namespace kz
