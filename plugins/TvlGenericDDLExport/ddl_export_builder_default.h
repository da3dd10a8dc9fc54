#pragma once

// The generic SQL dialect: the statement texts that the database dialects
// inherit and partly replace.

#include "ddl_export_builder.h"

#include <functional>

namespace plugin {

class ddl_export_builder_default : public ddl_export_builder
{
    Q_OBJECT

public:
    explicit ddl_export_builder_default(ddl_export *plugin);
    ~ddl_export_builder_default() override;

    type_lst_type_mapping getDefaultListTypeMapping() const override;
    QString exportBegin() const override;
    QString exportEnd() const override;
    QString getBuilderName() const override;
    QString getDefaultSqlPropertyType(bool enumeration) const override;
    QString createTable(model::entity_ptr entity) override;
    QString addConstraintFKInCreateTable(model::entity_ptr entity) override;
    QString dropTable(model::entity_ptr entity) override;
    QString renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity) override;
    QString addColumn(model::property_ptr property) override;
    QString dropColumn(model::property_ptr property) override;
    QString renameColumn(model::property_ptr oldProperty, model::property_ptr newProperty) override;
    QString addForeignKey(model::relationship_ptr relation) override;
    QString dropForeignKey(model::relationship_ptr relation) override;
    QString createIndex(model::property_ptr property) override;
    QString dropIndex(model::property_ptr property) override;
    QString createExtraTable(model::relationship_ptr relation) override;

protected:
    // The clause that makes a key column count up by itself, written after
    // its type, NOT NULL and (single column) PRIMARY KEY.
    virtual QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const;
    // The end of the statement that adds column n of a unique property to
    // the table, from where its type and NOT NULL stop.
    virtual QString getAddedColumnUnique(model::property_ptr property, int index, const QString &table) const;
    // One statement per column of the property, made from its owner's table
    // name and the column index, joined by line breaks; empty when the
    // current project has no owner for the property.
    QString getStatementPerColumn(model::property_ptr property,
                                  const std::function<QString(const QString &, int)> &statement) const;
};

} // namespace plugin
