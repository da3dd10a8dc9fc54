#pragma once

// The SQLite dialect: foreign keys inside CREATE TABLE, warning comments for
// the ALTER TABLE forms SQLite lacks, and every script in one transaction
// with foreign-key enforcement off.

#include "ddl_export_builder_default.h"

namespace plugin {

class ddl_export_builder_sqlite : public ddl_export_builder_default
{
    Q_OBJECT

public:
    explicit ddl_export_builder_sqlite(ddl_export *plugin);
    ~ddl_export_builder_sqlite() override;

    QString exportBegin() const override;
    QString exportEnd() const override;
    QString getBuilderName() const override;
    // Any SQLite key word.
    bool isReservedWord(const QString &name) const override;
    QString addConstraintFKInCreateTable(model::entity_ptr entity) override;
    QString dropColumn(model::property_ptr property) override;
    // A dropped column stays: its drop is only a warning.
    bool dropsColumns() const override;
    QString renameColumn(model::property_ptr oldProperty, model::property_ptr newProperty) override;
    QString addForeignKey(model::relationship_ptr relation) override;
    QString dropForeignKey(model::relationship_ptr relation) override;

protected:
    // SQLite counts up only a one-column key typed INTEGER (any letter case)
    // and refuses AUTOINCREMENT anywhere else.
    QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const override;
    // SQLite cannot add a UNIQUE column: the column comes without it and a
    // unique index follows.
    QString getAddedColumnUnique(model::property_ptr property, int index, const QString &table) const override;
    // SQLite drops an index by its name alone.
    QString getDropIndexTable(const QString &table) const override;
    // The join table's columns refer to the keys of both sides, as the other
    // dialects' ALTER TABLE statements make them.
    QString getJoinTableForeignKeys(model::relationship_ptr relation, model::entity_ptr owner,
                                    model::entity_ptr target) const override;

private:
    // The four-line comment that stands for a statement SQLite cannot run.
    static QString getWarning(const QString &statement, const QString &detail);
    // The foreign-key warning for a many-to-one or one-to-one relationship.
    QString getForeignKeyWarning(model::relationship_ptr relation, const QString &statement,
                                 const QString &action) const;
    // The key property that a one-to-one clause starts from, null when the
    // carrying entity's saved key cannot be found.
    model::property_ptr getOneToOneSourceKey(model::property_ptr carrier) const;
    // "FOREIGN KEY (<referring's columns>) REFERENCES <referred> (<its key's
    // columns>), "; empty without both.
    QString foreignKeyClause(model::property_ptr referring, model::entity_ptr referred) const;
    // The same from the referring columns' SQL text, each delimited already.
    QString foreignKeyClause(const QStringList &columns, model::entity_ptr referred) const;
};

} // namespace plugin
