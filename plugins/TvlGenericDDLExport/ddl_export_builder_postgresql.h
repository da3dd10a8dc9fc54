#pragma once

// The PostgreSQL dialect: numeric keys are of the serial type of their width
// (join-table columns take the key's plain type),
// every table is made WITH (OIDS = FALSE), and an index is dropped by its
// name in its table's schema.

#include "ddl_export_builder_default.h"

namespace plugin {

class ddl_export_builder_postgresql : public ddl_export_builder_default
{
    Q_OBJECT

public:
    explicit ddl_export_builder_postgresql(ddl_export *plugin);
    ~ddl_export_builder_postgresql() override;

    type_lst_type_mapping getDefaultListTypeMapping() const override;
    QString getBuilderName() const override;
    // CREATE SCHEMA IF NOT EXISTS, the name quoted as table names are.
    QString createSchema(const QString &schema) const override;
    // PostgreSQL's reserved key words ("user", "order", "table" ...).
    bool isReservedWord(const QString &name) const override;
    // A bare name is folded to lower case: one with capitals is quoted, so
    // that the tables keep the names the mapping layer's quoted statements use.
    bool foldsCaseOf(const QString &name) const override;

protected:
    QString getKeyColumnType(model::property_ptr key, int index) const override;
    // A serial type counts up by itself: no keyword.
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    QString getCreateTableEnd() const override;
    QString getDropIndexTable(const QString &table) const override;
    // The index name qualified by its table's schema.
    QString getDroppedIndexName(model::property_ptr property, int index) const override;
};

} // namespace plugin
