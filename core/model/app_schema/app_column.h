#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace model {

// A column of an imported table, one row of "t_app_column", linked to its
// table and, when it takes part in them, to a primary and a foreign key.
class app_column : public persistable, public std::enable_shared_from_this<app_column>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(app_column)

    friend void kz::register_class<kz::KzClass<model::app_column>>(
        kz::KzClass<model::app_column> &descriptor);

public:
    app_column();
    explicit app_column(long id);

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    // The SQL type as the database gives it.
    QString getSqlType() const { return m_sqlType; }
    void setSqlType(const QString &sqlType) { m_sqlType = sqlType; }
    // A Qt meta-type id (int); invalid when unknown.
    QVariant getType() const { return m_type; }
    void setType(const QVariant &type) { m_type = type; }
    QString getDefaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QString &value) { m_defaultValue = value; }
    // The referenced column of a foreign key.
    QString getTargetColumn() const { return m_targetColumn; }
    void setTargetColumn(const QString &column) { m_targetColumn = column; }
    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    bool getNotNull() const { return m_notNull; }
    void setNotNull(bool notNull) { m_notNull = notNull; }

    app_table_ptr getTable() const { return m_table; }
    void setTable(app_table_ptr table) { m_table = std::move(table); }
    app_primary_key_ptr getPrimaryKey() const { return m_primaryKey; }
    void setPrimaryKey(app_primary_key_ptr primaryKey) { m_primaryKey = std::move(primaryKey); }
    app_foreign_key_ptr getForeignKey() const { return m_foreignKey; }
    void setForeignKey(app_foreign_key_ptr foreignKey) { m_foreignKey = std::move(foreignKey); }

    // A new column with this column's texts, numbers and flags, made through
    // the JSON of the class.
    app_column_ptr clone() const;

    // Drops the table and key links.
    void terminate() override;

    // Equal stamps, texts, type, version and not-null flag.
    bool operator==(const app_column &other) const;

private:
    QString m_key;
    QString m_name;
    QString m_description;
    QString m_sqlType;
    QVariant m_type;
    QString m_defaultValue;
    QString m_targetColumn;
    long m_version = 0;
    bool m_notNull = true;
    app_table_ptr m_table;
    app_primary_key_ptr m_primaryKey;
    app_foreign_key_ptr m_foreignKey;
};

QDataStream &operator<<(QDataStream &stream, const app_column &object);
QDataStream &operator>>(QDataStream &stream, app_column &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::app_column, model::persistable, 1)
KZ_DECLARE_MAPPED_ARCHIVE(model::app_column)
