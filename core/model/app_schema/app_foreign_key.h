#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// A foreign key of an imported table, one row of "t_app_foreign_key": the
// referenced table and its schema, the constraint name and the key's columns.
class app_foreign_key : public persistable, public std::enable_shared_from_this<app_foreign_key>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(app_foreign_key)

    friend void kz::register_class<kz::KzClass<model::app_foreign_key>>(
        kz::KzClass<model::app_foreign_key> &descriptor);

public:
    // Both start with an empty column list.
    app_foreign_key();
    explicit app_foreign_key(long id);

    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    QString getTargetTable() const { return m_targetTable; }
    void setTargetTable(const QString &table) { m_targetTable = table; }
    QString getTargetTableNamespace() const { return m_targetTableNamespace; }
    void setTargetTableNamespace(const QString &name) { m_targetTableNamespace = name; }
    QString getConstraintName() const { return m_constraintName; }
    void setConstraintName(const QString &name) { m_constraintName = name; }
    app_table_ptr getTable() const { return m_table; }
    void setTable(app_table_ptr table) { m_table = std::move(table); }
    list_of_app_column_ptr getListColumns() const { return m_listColumns; }
    void setListColumns(list_of_app_column_ptr columns) { m_listColumns = std::move(columns); }

    // The columns' names joined by "|", descriptions by "\n", types (meta-type
    // ids) by "|", target columns by "|"; empty texts add nothing.
    QString getName() const;
    QString getDescription() const;
    QString getType() const;
    QString getTargetColumnName() const;
    bool isCompositeForeignKey() const;
    // "1-1" when the key's columns are exactly a primary key, else "n-1".
    QString getRelationType() const;

    // Drops the table link, terminates every column, then lets go of the list.
    void terminate() override;

    // Equal stamps, version, target table and schema, constraint name.
    bool operator==(const app_foreign_key &other) const;

private:
    long m_version = 0;
    QString m_targetTable;
    QString m_targetTableNamespace;
    QString m_constraintName;
    app_table_ptr m_table;
    list_of_app_column_ptr m_listColumns;
};

QDataStream &operator<<(QDataStream &stream, const app_foreign_key &object);
QDataStream &operator>>(QDataStream &stream, app_foreign_key &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::app_foreign_key, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::app_foreign_key)
