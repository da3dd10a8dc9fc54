#pragma once

// The writer of SQL DDL scripts: the SQL names and types of the model's
// tables, columns, keys and indexes, which entities get a table, and the
// build run that writes the full-schema script and the evolution scripts of
// the project. Each SQL dialect derives from it and gives the statement texts.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QString>

#include <memory>

namespace tools {
class custom_javascript;
}

namespace plugin {

class ddl_export;
class ddl_export_script_file;

class ddl_export_builder : public QObject
{
    Q_OBJECT

public:
    typedef kz::KzCollection<QString, QString> type_lst_type_mapping;
    typedef kz::KzCollection<QString, model::relationship_ptr> type_lst_extra_table;
    typedef kz::KzCollection<long, model::property_ptr> type_lst_index;

    explicit ddl_export_builder(ddl_export *plugin);
    ~ddl_export_builder() override = 0;

    virtual type_lst_type_mapping getDefaultListTypeMapping() const = 0;
    virtual QString exportBegin() const = 0;
    virtual QString exportEnd() const = 0;
    virtual QString getBuilderName() const = 0;
    virtual QString getDefaultSqlPropertyType(bool enumeration) const = 0;
    virtual QString createTable(model::entity_ptr entity) = 0;
    virtual QString addConstraintFKInCreateTable(model::entity_ptr entity) = 0;
    virtual QString dropTable(model::entity_ptr entity) = 0;
    virtual QString renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity) = 0;
    virtual QString addColumn(model::property_ptr property) = 0;
    virtual QString dropColumn(model::property_ptr property) = 0;
    virtual QString renameColumn(model::property_ptr oldProperty, model::property_ptr newProperty) = 0;
    virtual QString addForeignKey(model::relationship_ptr relation) = 0;
    virtual QString dropForeignKey(model::relationship_ptr relation) = 0;
    virtual QString createIndex(model::property_ptr property) = 0;
    virtual QString dropIndex(model::property_ptr property) = 0;
    virtual QString createExtraTable(model::relationship_ptr relation) = 0;
    // What changes the SQL type of the property's columns from their type in
    // the older state; empty when it stays.
    virtual QString changeColumnType(model::property_ptr before, model::property_ptr property) = 0;
    // The statement that makes the schema of a table name; empty where the
    // dialect has no schemas to make.
    virtual QString createSchema(const QString &schema) const;
    // Whether a dropped column is gone: SQLite keeps it (its drop is a
    // warning), and an evolution step that gives the property its column
    // again says so instead of adding it twice.
    virtual bool dropsColumns() const;
    // The comment written in place of ADD COLUMN for a column kept so.
    QString keptColumnNote(model::property_ptr property, const QString &table) const;

    // The dialect's quoted form of a name: between its quote characters, a
    // quote inside doubled. The default dialect uses double quotes.
    virtual QString quoteSqlIdentifier(const QString &name) const;
    // Whether the dialect reserves the word (case ignored), so that a name
    // spelled so is quoted; none in this base (the generic dialect delimits
    // the words the SQL standard reserves).
    virtual bool isReservedWord(const QString &name) const;
    // Whether the dialect would change the name's case unless it is quoted;
    // none in this base.
    virtual bool foldsCaseOf(const QString &name) const;

    bool canCreateTable(model::entity_ptr entity) const;
    // A name as written into a statement: a plain identifier (ASCII letters,
    // digits, "_" and "$", no leading digit, at most one "schema." prefix)
    // between the name delimiters, any other name quoted. The empty name
    // stays between the delimiters.
    QString getSqlName(const QString &name) const;
    QString getSqlTableName(model::entity_ptr entity, bool delimited) const;
    QString getSqlColumnName(model::property_ptr property, int index, bool delimited) const;
    QString getSqlForeignKeyName(model::relationship_ptr relation) const;
    QString getSqlIndexName(model::property_ptr property, bool currentProject, int index) const;
    QString getSqlPrimaryKeyName(model::property_ptr property, bool currentProject) const;
    QString getSqlPropertyType(model::property_ptr property, int index) const;
    // The SQL type the property keeps whatever the mapping: its forced
    // type, or for a column of a composite key the type its import kept
    // for that column; empty when none.
    QString getKeptSqlType(model::property_ptr property, int index) const;
    // The key property of the target of a many-to-one property, whose types
    // its columns take; null for any other property.
    model::property_ptr getManyToOneTargetKey(model::property_ptr property) const;
    // Whether the property has columns of its own in its entity's table: it
    // is typed, not transient, and carries no relationship or a many-to-one
    // one with a target.
    bool hasSqlColumn(model::property_ptr property) const;
    // Whether the relationship of the entity's table writes a foreign key:
    // a many-to-one (also to its own table), a many-to-many to another
    // entity, and of a one-to-one pair the side that was drawn, never the
    // inverse that the model made for it (the older row where the two look
    // alike).
    bool writesForeignKey(model::relationship_ptr relation, long ownerId) const;
    // The schema of the entity's table name ("sales" of "sales.orders");
    // empty without one.
    QString getSqlSchemaName(model::entity_ptr entity) const;

    kz_bool build(model::project &project);
    kz_bool buildSchemaFull(model::project &project, bool firstVersion);
    kz_bool buildSchemaEvolution(model::project &project);
    kz_bool buildSchemaEvolutionCompare(model::project_ptr previous, model::project_ptr current,
                                        int version);

Q_SIGNALS:
    void onMessage(const QString &msg, int type, int timeout);

protected:
    // A constraint, index, join-table, join-column or soft-delete name as
    // written into a statement: plain names unchanged, others quoted.
    QString getSqlIdentifier(const QString &name) const;
    // The entity of the current project with this id; null without one.
    model::entity_ptr getCurrentEntityById(long id) const;

    ddl_export *m_pPlugin = nullptr;
    type_lst_type_mapping m_lstTypeMapping;
    type_lst_extra_table m_lstExtraTable;
    type_lst_index m_lstIndex;
    model::project *m_pCurrentProject = nullptr;
    model::project *m_pPreviousProject = nullptr;
    std::shared_ptr<tools::custom_javascript> m_pCustomScript;
    bool m_bAddForeignKeyByAlter = true;
    // Whether "schema.table" names are schema and table, each quoted alone.
    bool m_bSchemaQualifiedNames = false;
    // Of an evolution run: the columns that a step could not drop ("<entity
    // id>|<column>"), and the names that the run gave each property's
    // indexes when it made them, by property id.
    QSet<QString> m_setKeptColumns;
    QHash<long, QStringList> m_hIndexNames;
    int m_iNameLengthLimit = -1;
    QString m_sNameDelimiter;

private:
    // Passes the statement through the user script, writes it with a line
    // break and reports the progress; false (also sent at level 3) when the
    // script fails, the file then keeping what was written before.
    kz_bool writeStatement(ddl_export_script_file &file, const QString &statement, const QString &action,
                           model::project *project, model::entity_ptr entity,
                           model::property_ptr property, const QString &progress);
    QString getSqlConstraintName(const QString &prefix, const QString &table,
                                 const QString &column, const QString &replaced) const;
    // The refusal of the first table or column name that is longer than the
    // dialect allows, naming it and its element; empty when none is.
    QString tooLongName(model::project &project) const;
    model::entity_ptr getEntityForName(model::property_ptr property, bool currentProject) const;
    // Writes CREATE SCHEMA for each schema of the tables that the older
    // tables did not use yet.
    kz_bool writeSchemas(ddl_export_script_file &file, const QList<model::entity_ptr> &tables,
                         const QList<model::entity_ptr> &olderTables, model::project *project,
                         const QString &progress);
};

} // namespace plugin
