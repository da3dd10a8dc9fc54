#pragma once

// The MySQL dialect: names between backticks, numeric keys AUTO_INCREMENT
// and every key in its own PRIMARY KEY clause, string keys and indexes with
// a length, new names through RENAME TABLE and CHANGE.

#include "ddl_export_builder_default.h"

namespace plugin {

class ddl_export_builder_mysql : public ddl_export_builder_default
{
    Q_OBJECT

public:
    explicit ddl_export_builder_mysql(ddl_export *plugin);
    ~ddl_export_builder_mysql() override;

    type_lst_type_mapping getDefaultListTypeMapping() const override;
    QString getBuilderName() const override;
    QString renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity) override;

    // Between backticks, a backtick inside doubled.
    QString quoteSqlIdentifier(const QString &name) const override;

protected:
    // A string key column is VARCHAR(255) when relationships are exported:
    // a foreign key can refer to it.
    QString getKeyColumnType(model::property_ptr key, int index) const override;
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    // Every key, also of one column; a string key column that stays TEXT is
    // listed with the length "(255)".
    QString getPrimaryKeyClause(model::property_ptr key) const override;
    // A column that refers to a string key column takes its VARCHAR(255):
    // MySQL refuses a foreign key from TEXT.
    QString getReferenceSqlType(model::property_ptr key, int index) const override;
    // A string column (or one referring to a string key) is indexed over its
    // first 255 characters.
    QString getIndexedColumn(model::property_ptr property, int index) const override;
    QString getRenameColumnStatement(const QString &table, const QString &before, const QString &after,
                                     model::property_ptr property, int index) const override;

private:
    bool isExportRelationships() const;
};

} // namespace plugin
