/*
 * Writes the complete database schema of one project as a SQL script, statement by statement.
 * buildSchemaFull drives the run: it picks the tables, opens the file and emits schemas, tables,
 * extra tables, indexes and foreign keys in that order, framed by the texts of exportBegin and
 * exportEnd. The SQL itself comes from builder methods such as createTable and createIndex, while
 * writeStatement passes each text through the optional custom script and into the file. A kz_bool
 * carries success or the error text along, and the first failure stops the remaining steps. The
 * members m_lstExtraTable and m_lstIndex are shared state, emptied at the start and read once the
 * tables are written.
 */
#include "ddl_export_builder.h"

#include "ddl_export.h"
#include "ddl_export_script_file.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/custom_javascript.h"

#include <QDir>
#include <QSet>

namespace plugin {

// Sends one statement to the file, letting the custom script rewrite or refuse it first. The
// entity and property are context for that script and may be null, as they are for the begin and
// end texts. The progress message goes out after the line is written, so a refused statement
// reports its error instead.
kz_bool ddl_export_builder::writeStatement(ddl_export_script_file &file, const QString &statement,
                                           const QString &action, model::project *project,
                                           model::entity_ptr entity, model::property_ptr property,
                                           const QString &progress)
{
    QString text = statement;
    if (m_pCustomScript) {
        const kz_bool result = m_pCustomScript->executeScript(project, entity.get(), property.get(),
                                                              nullptr, file.params(text, action));
        if (!result) {
            Q_EMIT onMessage(result.getDescription(), 3, 10000);
            return result;
        }
        // On success the description of the result holds the text to write, not an error, so
        // whatever the script returned replaces the statement that was passed in.
        text = result.getDescription();
    }
    file.writeLine(text);
    Q_EMIT onMessage(progress, 1, 10000);
    return kz_bool(true);
}

// Creates each schema once, ahead of the tables that live in it. Schemas used by olderTables count
// as existing and are skipped; a full export passes an empty list there. With tables in schemas
// "a", "a" and "b" and an older table in "b", a single statement is written, for "a".
kz_bool ddl_export_builder::writeSchemas(ddl_export_script_file &file, const QList<model::entity_ptr> &tables,
                                          const QList<model::entity_ptr> &olderTables, model::project *project,
                                          const QString &progress)
{
    QSet<QString> written;
    for (const model::entity_ptr &older : olderTables)
        written.insert(getSqlSchemaName(older));
    kz_bool result(true);
    for (int i = 0; result && i < tables.count(); ++i) {
        const QString schema = getSqlSchemaName(tables.at(i));
        const QString statement = schema.isEmpty() ? QString() : createSchema(schema);
        // An entity without a schema, or a builder whose createSchema gives no text, leads to an
        // empty statement, and nothing is written for it.
        if (statement.isEmpty() || written.contains(schema))
            continue;
        written.insert(schema);
        result = writeStatement(file, statement, QStringLiteral("CREATE_SCHEMA"), project, tables.at(i), nullptr,
                                progress + QStringLiteral("create schema DDL SQL script for schema '") + schema
                                    + QLatin1Char('\''));
    }
    return result;
}

// Success does not imply that a script was written: when the export mode does not ask for a full
// schema, the method returns true before touching any file. With firstVersion set, the script is
// written whatever the mode.
kz_bool ddl_export_builder::buildSchemaFull(model::project &project, bool firstVersion)
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the DDL builder class"));
    const ddl_export::export_db_schema schema = m_pPlugin->getExportDatabaseSchema();
    if (schema != ddl_export::full && schema != ddl_export::full_and_evolution && !firstVersion)
        return kz_bool(true);

    // Emptied before any createTable call, so that entries gathered for an earlier project or run
    // cannot end up in this script.
    m_lstExtraTable.clear();
    m_lstIndex.clear();
    m_pCurrentProject = &project;
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    if (!entities)
        return kz_bool(false, 0, QStringLiteral("This project doesn't have a valid list of entities"));

    const QString location = m_pPlugin->getDDLExportPath(true);
    // For a project named "blog" and the builder name "mysql", the file is
    // blog_mysql_db_schema_v1.sql for a first version and blog_mysql_db_schema_full.sql otherwise.
    const QString path = QDir(location).absoluteFilePath(project.getName()) + QLatin1Char('_')
                         + getBuilderName() + QStringLiteral("_db_schema")
                         + (firstVersion ? QStringLiteral("_v1") : QStringLiteral("_full"))
                         + QStringLiteral(".sql");
    ddl_export_script_file file(path, m_pPlugin->getName(), location);
    const kz_bool opened = file.open();
    if (!opened)
        return opened;

    const QString suffix = QStringLiteral(" (") + path + QStringLiteral(")");
    const QString prefix = QStringLiteral("Full database schema : ");
    kz_bool result = writeStatement(file, exportBegin(), QStringLiteral("DDL_EXPORT_BEGIN"), &project,
                                    nullptr, nullptr, prefix + QStringLiteral("DDL export begin") + suffix);

    // The entities that get a table are chosen once. Schemas, tables and foreign keys all work
    // from this list, so no foreign key statement is written on behalf of an entity whose table
    // was left out.
    QList<model::entity_ptr> tables;
    for (const auto &pair : *entities) {
        const model::entity_ptr entity = pair.second;
        if (entity && entity->getId() != 0 && canCreateTable(entity))
            tables.append(entity);
    }
    if (result)
        result = writeSchemas(file, tables, {}, &project, prefix);
    for (int i = 0; result && i < tables.count(); ++i) {
        const model::entity_ptr entity = tables.at(i);
        result = writeStatement(file, createTable(entity), QStringLiteral("CREATE_TABLE"), &project,
                                entity, nullptr,
                                prefix + QStringLiteral("create table DDL SQL script for entity '")
                                    + entity->getKey() + QLatin1Char('\'') + suffix);
    }

    // Read after the table loop because the list was cleared above. Walking a copy keeps the
    // iterators valid even if building a statement changes the member.
    const type_lst_extra_table extraTables = m_lstExtraTable;
    for (auto it = extraTables.begin(); result && it != extraTables.end(); ++it) {
        const model::relationship_ptr relation = it->second;
        if (!relation)
            continue;
        const model::property_ptr property = relation->getProperty();
        // A relationship without a property still gets its statement; the script then receives a
        // null owner and a null property.
        const model::entity_ptr owner =
            property ? project.getEntityById(property->getEntityId()) : model::entity_ptr();
        result = writeStatement(
            file, createExtraTable(relation), QStringLiteral("CREATE_EXTRA_TABLE"), &project, owner,
            property,
            prefix + QStringLiteral("create extra-table DDL SQL script for relationship n-n '")
                + relation->getExtraTable() + QLatin1Char('\'') + suffix);
    }

    const type_lst_index indexes = m_lstIndex;
    for (auto it = indexes.begin(); result && it != indexes.end(); ++it) {
        const model::property_ptr property = it->second;
        if (!property)
            continue;
        result = writeStatement(file, createIndex(property), QStringLiteral("CREATE_INDEX"), &project,
                                project.getEntityById(property->getEntityId()), property,
                                prefix + QStringLiteral("create index DDL SQL script for property '")
                                    + property->getKey() + QLatin1Char('\'') + suffix);
    }

    // Foreign keys come last because a table may refer to one created further down, or two tables
    // to each other. When m_bAddForeignKeyByAlter is off, this script gets no separate foreign key
    // statements.
    if (m_pPlugin->getExportRelationships() && m_bAddForeignKeyByAlter) {
        for (int i = 0; result && i < tables.count(); ++i) {
            const model::entity_ptr entity = tables.at(i);
            const model::list_of_relationship_ptr relations = entity->getListOfRelation();
            for (auto it = relations->begin(); result && it != relations->end(); ++it) {
                const model::relationship_ptr relation = it->second;
                const model::property_ptr property = relation ? relation->getProperty() : nullptr;
                const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
                // This test must stay ahead of the statement, which dereferences the property and
                // the target to build its message.
                if (!writesForeignKey(relation, entity->getId()))
                    continue;
                result = writeStatement(
                    file, addForeignKey(relation), QStringLiteral("ADD_FOREIGN_KEY"), &project, entity,
                    property,
                    prefix + QStringLiteral("add foreign key DDL SQL script for entity '")
                        + entity->getKey() + QStringLiteral("' : property '") + property->getName()
                        + QStringLiteral("', target entity '") + target->getKey() + QLatin1Char('\'')
                        + suffix);
            }
        }
    }

    if (result)
        result = writeStatement(file, exportEnd(), QStringLiteral("DDL_EXPORT_END"), &project, nullptr,
                                nullptr, prefix + QStringLiteral("DDL export end") + suffix);
    if (!result)
        return result;
    // Closing is checked as well, so that an error at this last step is returned rather than
    // followed by the success message.
    if (!file.close())
        return kz_bool(false, 0, QStringLiteral("An error occurred writing SQL file : ") + path);
    Q_EMIT onMessage(QStringLiteral("Full database schema DDL SQL script created for project '")
                         + project.getName() + QStringLiteral("' : '") + path + QLatin1Char('\''),
                     1, 10000);
    return kz_bool(true);
}

} // namespace plugin
