#pragma once

// The Oracle dialect: constraint and index names cut to 30 characters,
// string keys and unique or indexed strings VARCHAR2(4000), a composite key
// as a named constraint, a numeric key filled by a sequence and a trigger,
// columns added with ADD and indexes dropped by their name alone.

#include "ddl_export_builder_default.h"

namespace plugin {

class ddl_export_builder_oracle : public ddl_export_builder_default
{
    Q_OBJECT

public:
    explicit ddl_export_builder_oracle(ddl_export *plugin);
    ~ddl_export_builder_oracle() override;

    type_lst_type_mapping getDefaultListTypeMapping() const override;
    QString getBuilderName() const override;
    // Oracle's reserved words.
    bool isReservedWord(const QString &name) const override;
    // Oracle has no TEXT: soft-delete columns and unmapped types are CLOB.
    QString getDefaultSqlPropertyType(bool enumeration) const override;
    // The table, then for a numeric key the sequence and the trigger that
    // give each new row its key.
    QString createTable(model::entity_ptr entity) override;

protected:
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    // A composite key is the constraint "pk_" + table + "_" + columns.
    QString getPrimaryKeyClause(model::property_ptr key) const override;
    // CLOB and BLOB can be neither a key, unique nor indexed: VARCHAR2(4000).
    QString getIndexableType(const QString &cppType, const QString &sqlType) const override;
    // Oracle cannot modify a LOB column into another type: the values move
    // to a new column of the type, which takes the old one's name.
    QString getChangeColumnTypeStatement(const QString &table, const QString &column, const QString &sqlType,
                                         bool notNull) const override;
    QString getAddColumnWords() const override;
    // An index is dropped by its name alone.
    QString getDropIndexTable(const QString &table) const override;
};

} // namespace plugin
