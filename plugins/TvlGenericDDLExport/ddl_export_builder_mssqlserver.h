#pragma once

// The SQL Server dialect: names between brackets, a one-column numeric key
// IDENTITY(1,1), string keys VARCHAR(255) and unique or indexed strings
// VARCHAR(900), a composite key as a named constraint, new names through
// sp_rename, columns added with ADD and indexes dropped as table.index.

#include "ddl_export_builder_default.h"

namespace plugin {

class ddl_export_builder_mssqlserver : public ddl_export_builder_default
{
    Q_OBJECT

public:
    explicit ddl_export_builder_mssqlserver(ddl_export *plugin);
    ~ddl_export_builder_mssqlserver() override;

    type_lst_type_mapping getDefaultListTypeMapping() const override;
    QString getBuilderName() const override;
    // SQL Server's reserved key words.
    bool isReservedWord(const QString &name) const override;
    QString getDefaultSqlPropertyType(bool enumeration) const override;
    QString renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity) override;
    QString dropIndex(model::property_ptr property) override;

    // Between brackets, a closing bracket inside doubled.
    QString quoteSqlIdentifier(const QString &name) const override;

protected:
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    // A composite key is the constraint "pk_" + table + "_" + columns.
    QString getPrimaryKeyClause(model::property_ptr key) const override;
    // TEXT and IMAGE can be neither a key, unique nor indexed: VARCHAR(900).
    QString getIndexableType(const QString &cppType, const QString &sqlType) const override;
    QString getChangeColumnTypeStatement(const QString &table, const QString &column, const QString &sqlType,
                                         bool notNull) const override;
    QString getAddColumnWords() const override;
    QString getRenameColumnStatement(const QString &table, const QString &before, const QString &after,
                                     model::property_ptr property, int index) const override;
};

} // namespace plugin
