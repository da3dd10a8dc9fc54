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
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    // Every key, also of one column.
    QString getPrimaryKeyClause(model::property_ptr key) const override;
    // TEXT and BLOB columns take no key, unique constraint or index without
    // a length: strings become VARCHAR(255), bytes and variants
    // VARBINARY(255).
    QString getIndexableType(const QString &cppType, const QString &sqlType) const override;
    QString getRenameColumnStatement(const QString &table, const QString &before, const QString &after,
                                     model::property_ptr property, int index) const override;
    QString getChangeColumnTypeStatement(const QString &table, const QString &column, const QString &sqlType,
                                         bool notNull) const override;
};

} // namespace plugin
