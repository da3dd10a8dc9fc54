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
    // The words the SQL standard reserves.
    bool isReservedWord(const QString &name) const override;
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
    // The index named as the run created it, else after the older state's
    // table and column names when there is an older state.
    QString dropIndex(model::property_ptr property) override;
    QString createExtraTable(model::relationship_ptr relation) override;
    // The type change of each column whose type differs between the two
    // states of the property (a column that became unique or indexed).
    QString changeColumnType(model::property_ptr before, model::property_ptr property) override;

protected:
    // The SQL type of key column n in CREATE TABLE.
    virtual QString getKeyColumnType(model::property_ptr key, int index) const;
    // The clause that makes a key column count up by itself, written after
    // its type, NOT NULL and (single column) PRIMARY KEY.
    virtual QString getKeyAutoIncrement(model::property_ptr key, const QString &sqlType, bool composite) const;
    // The separate "PRIMARY KEY (...), " clause of CREATE TABLE, here for a
    // key of several columns only; a key without it is declared on its
    // column.
    virtual QString getPrimaryKeyClause(model::property_ptr key) const;
    // The type of a column that refers to column n of the key: many-to-one
    // columns and join-table columns.
    virtual QString getReferenceSqlType(model::property_ptr key, int index) const;
    // The type of a join-table column that refers to column n of the key.
    virtual QString getJoinColumnType(model::property_ptr key, int index) const;
    // The foreign-key clauses inside the join table's CREATE TABLE, for a
    // dialect that cannot add them later ("..., " each); none here.
    virtual QString getJoinTableForeignKeys(model::relationship_ptr relation, model::entity_ptr owner,
                                            model::entity_ptr target) const;
    // What closes CREATE TABLE after the column list.
    virtual QString getCreateTableEnd() const;
    // The name of index n of the property as it was made (see dropIndex).
    QString getCreatedIndexName(model::property_ptr property, int index) const;
    // Column n of the indexed property as CREATE INDEX lists it.
    virtual QString getIndexedColumn(model::property_ptr property, int index) const;
    // The index name in DROP INDEX, delimited where it needs to be.
    virtual QString getDroppedIndexName(model::property_ptr property, int index) const;
    // What follows the index name in DROP INDEX, before ";".
    virtual QString getDropIndexTable(const QString &table) const;
    // The statement that gives an existing column of the table the type,
    // keeping its values; empty where the dialect needs none.
    virtual QString getChangeColumnTypeStatement(const QString &table, const QString &column, const QString &sqlType,
                                                 bool notNull) const;
    // The statement that renames column n of the table from one name to the
    // other, for the property as it is now.
    virtual QString getRenameColumnStatement(const QString &table, const QString &before, const QString &after,
                                             model::property_ptr property, int index) const;
    // The SQL type of column n of the property as CREATE TABLE writes it: a
    // many-to-one column takes the type that refers to the target's key.
    QString getColumnSqlType(model::property_ptr property, int index) const;
    // The SQL type of column n of a property without relationship, in
    // CREATE TABLE and in added columns.
    virtual QString getPlainColumnType(model::property_ptr property, int index) const;
    // The type that the dialect can index in place of the SQL type of a
    // column of that C++ type; empty when the SQL type can be indexed.
    virtual QString getIndexableType(const QString &cppType, const QString &sqlType) const;
    // Type n of a key, unique or indexed column, or of one that a foreign key
    // points at: the dialect's indexable type where its own type cannot be
    // indexed, unless the user forced a type or it holds an enumeration.
    QString getIndexedColumnType(model::property_ptr property, int index) const;
    // The composite key as the named constraint "CONSTRAINT pk_... PRIMARY
    // KEY (...), "; empty for a key of one column.
    QString getConstraintPrimaryKeyClause(model::property_ptr key) const;
    // The words between the table and the column of an added column.
    virtual QString getAddColumnWords() const;
    // Whether the property's columns are NOT NULL as CREATE TABLE writes
    // them, many-to-one columns included.
    bool isColumnNotNull(model::property_ptr property) const;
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
