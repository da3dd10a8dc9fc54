/*
 * Replays the saved states of a project, oldest first, and writes SQL scripts that lead a database
 * from one state to the next and finally to the live project. buildSchemaEvolution unpacks each
 * history row into a temporary project file, loads it as the current project and hands
 * neighbouring states to buildSchemaEvolutionCompare, which writes one script per pair. Two states
 * are held at a time, as a window that slides along the history. The builder's members carry data
 * between calls: kept columns and index names last for the whole run, while the queued join tables
 * and indexes last for one script. A step that fails ends the run with its error.
 */
#include "ddl_export_builder.h"

#include "ddl_export.h"
#include "ddl_export_script_file.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/support/bounded_inflate.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace plugin {

namespace {

// History rows by id. The run depends on the collection handing them back in the order of the
// query, since version numbers and the pairs to compare both follow from it.
typedef kz::KzCollection<long, std::shared_ptr<model::project_historic>> type_lst_ddl_historic;

// The entities of the state that get a table, in project order.
QList<model::entity_ptr> ddlTableEntities(const ddl_export_builder &builder,
                                          const model::project &state)
{
    // A null list gives an empty result, and entities with id 0 are left out because the states
    // are matched by id.
    QList<model::entity_ptr> found;
    const model::list_of_entity_ptr entities = state.getListOfAllEntities();
    for (const auto &pair : entities ? *entities : model::list_of_entity()) {
        if (pair.second && pair.second->getId() != 0 && builder.canCreateTable(pair.second))
            found.append(pair.second);
    }
    return found;
}

// The older state's entity with the entity's id, when it had a table; an
// entity without one there counts as new.
model::entity_ptr ddlOlderTable(const ddl_export_builder &builder, const model::project &older,
                                const model::entity_ptr &entity)
{
    // The lookup goes by id, so an entity that was renamed between the two states is still found.
    // A null result makes the caller take the path for a new table.
    const model::entity_ptr found = older.getEntityById(entity->getId());
    return builder.canCreateTable(found) ? found : model::entity_ptr();
}

// The join tables of the state's many-to-many relationships.
QSet<QString> ddlJoinTables(const ddl_export_builder &builder, const model::project &state)
{
    // Being a set, it holds a name once even when the relationships on both sides name the same
    // join table.
    QSet<QString> names;
    for (const model::entity_ptr &entity : ddlTableEntities(builder, state)) {
        const model::list_of_relationship_ptr relations = entity->getListOfRelation();
        for (const auto &pair : *relations) {
            if (pair.second && pair.second->getType() == model::relationship::many_to_many
                && !pair.second->getExtraTable().isEmpty())
                names.insert(pair.second->getExtraTable());
        }
    }
    return names;
}

// The key of a column of the entity's table in the builder's set of columns
// that a step could not drop.
QString ddlKeptColumn(const model::entity_ptr &entity, const QString &column)
{
    // The entity id stays the same when the table is renamed, so the key stays valid too. Column
    // "note" of entity 7 gives "7|note"; an empty column gives "7|", which is a prefix of that
    // entity's keys but not of "71|note", thanks to the separator.
    return QString::number(entity->getId()) + QLatin1Char('|') + column;
}

// The state's properties, with those of its bases and with relationships,
// keyed by id.
model::list_of_property_ptr ddlAllProperties(const model::entity_ptr &entity)
{
    // A missing list becomes an empty one, so callers can iterate and look up ids without a null
    // check.
    const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
    return properties ? properties : std::make_shared<model::list_of_property>();
}

} // namespace

// The project must be owned by a shared_ptr, because shared_from_this is called on it further
// down. While the run lasts, the current project of the context is one of the loaded states, so
// code called from here must not take it for the live one.
kz_bool ddl_export_builder::buildSchemaEvolution(model::project &project)
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the DDL builder class"));
    // The other export modes want no evolution scripts, which counts as success and leaves the
    // members untouched.
    const ddl_export::export_db_schema schema = m_pPlugin->getExportDatabaseSchema();
    if (schema != ddl_export::evolution && schema != ddl_export::full_and_evolution)
        return kz_bool(true);

    // Both are cleared here and not in buildSchemaEvolutionCompare, because they must outlive a
    // single script: a column that could not be dropped on the way to v2 may be asked for again on
    // the way to v4.
    m_setKeptColumns.clear();
    m_hIndexNames.clear();
    type_lst_ddl_historic historics;
    kz::KzSqlQuery query;
    // Ascending order matters: each row is compared with the one before it, so another order would
    // write scripts that undo changes.
    query.orderAsc(QStringLiteral("t_project_historic.dt_creation"));
    const QSqlError error = kz::dao::fetch_by_query(query, historics);
    if (error.isValid())
        return kz_bool(false, 0, QStringLiteral("Error loading all project historics :\n") + error.text());
    // Without a saved state there is nothing to compare the live project with, so the run succeeds
    // and writes no script.
    if (historics.count() == 0)
        return kz_bool(true);

    // The states are extracted into a directory of this run only, removed
    // with everything in it when the run ends.
    const QTemporaryDir temporary;
    if (!temporary.isValid())
        return kz_bool(false, 0, QStringLiteral("Cannot get temp directory to extract tag project state"));

    // When v3 is loaded, previous moves from v1 to v2 and newest from v2 to v3. Both are null
    // until the first state has been unpacked.
    model::project_ptr previous;
    model::project_ptr newest;
    int version = 0;
    kz_bool result(true);
    for (const auto &pair : historics) {
        const std::shared_ptr<model::project_historic> historic = pair.second;
        if (!historic)
            continue;
        // Counted only for rows that hold an object, so the version numbers in the script names
        // have no gaps.
        ++version;
        const QString stateName = project.getName() + QStringLiteral("_v") + QString::number(version)
                                  + QLatin1Char('_')
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        const QString stateFile = QDir(temporary.path()).absoluteFilePath(stateName + QStringLiteral(".tvl"));
        QString inflateFailure;
        const QByteArray content = model::boundedUncompress(historic->getProjectFile(), inflateFailure);
        // Empty content is treated as a failure, whether or not a reason was given. The message
        // names the history row because the state file does not exist yet at this point.
        if (content.isEmpty()) {
            result = kz_bool(false, 0,
                             QStringLiteral("Cannot uncompress project file : ") + stateFile
                                 + QStringLiteral(" (history row %1: %2)").arg(historic->getId()).arg(inflateFailure));
            break;
        }
        QFile file(stateFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result = kz_bool(false, 0, QStringLiteral("An error occurred opening project file : ") + stateFile);
            break;
        }
        // A short write counts as a failure as well. The error is read after close(), so that one
        // raised while closing is noticed before the file is loaded.
        const bool written = file.write(content) == content.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            result = kz_bool(false, 0, QStringLiteral("An error occurred writing project file : ") + stateFile);
            break;
        }

        kz::KzSqlDatabase::clearAllDatabases();
        // The state in previous has served in its last comparison and is released before the
        // window moves on. It is replaced straight away, so the clean-up at the end cannot
        // terminate it a second time.
        if (previous)
            previous->terminate();
        previous = newest;
        newest = std::make_shared<model::project>(1);
        // Location and name together must match the path of the file written above, which is this
        // name plus the extension.
        newest->setLocation(temporary.path());
        newest->setName(stateName);
        // This changes the current project for the whole program. The loop therefore leaves with
        // break and never with return, so that the live project is put back below after a failure
        // too.
        context::ctx_project::setProject(newest);
        const QSqlError loading = newest->kzFetchById(nullptr);
        if (!loading.isValid()) {
            // The temporary name carries a version and a time stamp. It has to go before the
            // scripts are built, since their file names start with the name of the state.
            newest->setName(project.getName());
            // The first state has no predecessor and gets a full schema script; later ones get the
            // difference. Three saved states give a full script for v1, then v1 to v2 and v2 to
            // v3, and the step after the loop adds v3 to v4.
            result = version == 1 ? buildSchemaFull(*newest, true)
                                  : buildSchemaEvolutionCompare(previous, newest, version);
        } else {
            result = kz_bool(false, 0, QStringLiteral("An error occurred loading project tag '") + stateFile
                                           + QStringLiteral("' :\n") + loading.text());
        }
        kz::KzSqlDatabase::clearAllDatabases();
        QFile::remove(stateFile);
        if (!result)
            break;
    }

    kz::KzSqlDatabase::clearAllDatabases();
    // Comes before the last comparison, which must run with the live project as the current one,
    // and is reached after a failed state as well.
    context::ctx_project::setProject(project.shared_from_this());
    // The live project counts as one version after the last saved state. A failure in the loop
    // skips this step.
    if (result && newest)
        result = buildSchemaEvolutionCompare(newest, project.shared_from_this(), version + 1);
    // Only the states loaded by this run are terminated; the caller's project is not among them.
    for (const model::project_ptr &state : {previous, newest}) {
        if (state)
            state->terminate();
    }
    return result;
}

// Entities, properties and relationships are matched by id, so the same id under another name is a
// rename and not a drop followed by a create. An entity whose version number is equal in both
// states is taken as unchanged and its columns are not compared.
kz_bool ddl_export_builder::buildSchemaEvolutionCompare(model::project_ptr previous,
                                                        model::project_ptr current, int version)
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the DDL builder class"));
    if (!previous)
        return kz_bool(false, 0, QStringLiteral("Invalid previous project"));
    if (!current)
        return kz_bool(false, 0, QStringLiteral("Invalid current project"));
    // ddlTableEntities reads a null list as a state without tables. Checking here turns a missing
    // list into an error instead of a script built on that reading.
    if (!previous->getListOfAllEntities())
        return kz_bool(false, 0, QStringLiteral("Previous project doesn't have a valid list of entities"));
    if (!current->getListOfAllEntities())
        return kz_bool(false, 0, QStringLiteral("Current project doesn't have a valid list of entities"));

    // Plain pointers without ownership: the two shared_ptr parameters keep the states alive while
    // the statement builders use them.
    m_pCurrentProject = current.get();
    m_pPreviousProject = previous.get();
    // Emptied for each script, so that join tables and indexes queued for an earlier pair are not
    // written again.
    m_lstExtraTable.clear();
    m_lstIndex.clear();

    const QString location = m_pPlugin->getDDLExportPath(true);
    // The version given is the one the script leads to. For a project "shop", a builder name
    // "Generic" and version 3 the file is shop_Generic_db_schema_v2_to_v3.sql.
    const QString path = QDir(location).absoluteFilePath(current->getName()) + QLatin1Char('_')
                         + getBuilderName() + QStringLiteral("_db_schema_v") + QString::number(version - 1)
                         + QStringLiteral("_to_v") + QString::number(version) + QStringLiteral(".sql");
    ddl_export_script_file file(path, m_pPlugin->getName(), location);
    const kz_bool opened = file.open();
    if (!opened)
        return opened;

    model::project *project = current.get();
    const QString suffix = QStringLiteral("' (") + path + QStringLiteral(")");
    const QString prefix = QStringLiteral("Database schema evolution : ");
    const QList<model::entity_ptr> olderTables = ddlTableEntities(*this, *previous);
    const QList<model::entity_ptr> newerTables = ddlTableEntities(*this, *current);
    // Governs the two foreign-key loops of this method, the dropping and the adding one. The
    // join-table loop does not look at it.
    const bool relationships = m_pPlugin->getExportRelationships();

    // From here on result is tested before each further statement, so the first failure stops the
    // loops that follow.
    kz_bool result = writeStatement(file, exportBegin(), QStringLiteral("DDL_EXPORT_BEGIN"), project, nullptr,
                                    nullptr, prefix + QStringLiteral("DDL export begin (") + path
                                                 + QLatin1Char(')'));

    // Foreign keys go first: a server refuses to drop a referenced table, or
    // a constraint whose column is gone.
    for (int i = 0; relationships && result && i < newerTables.count(); ++i) {
        const model::entity_ptr entity = newerTables.at(i);
        const model::entity_ptr older = ddlOlderTable(*this, *previous, entity);
        if (!older || older->getVersion() == entity->getVersion())
            continue;
        // A foreign key is dropped only when the id of its relationship is gone from the newer
        // entity; an id found in both lists is left alone.
        const model::list_of_relationship_ptr kept = entity->getListOfRelation();
        const model::list_of_relationship_ptr relations = older->getListOfRelation();
        for (auto it = relations->begin(); result && it != relations->end(); ++it) {
            const model::relationship_ptr relation = it->second;
            const model::property_ptr property = relation ? relation->getProperty() : nullptr;
            if (!property || kept->contains(relation->getId()) || !writesForeignKey(relation, older->getId()))
                continue;
            result = writeStatement(file, dropForeignKey(relation), QStringLiteral("DROP_FOREIGN_KEY"), project,
                                    entity, property,
                                    prefix + QStringLiteral("drop foreign key DDL SQL script for relationship '")
                                        + property->getKey() + suffix);
        }
    }

    for (int i = 0; result && i < olderTables.count(); ++i) {
        const model::entity_ptr entity = olderTables.at(i);
        // Covers an entity that was removed and one that still exists but no longer gets a table.
        if (canCreateTable(current->getEntityById(entity->getId())))
            continue;
        // Columns that could not be dropped disappear together with their table. Were their keys
        // kept, a later table for the same entity id would be thought to have them already.
        const QString keptPrefix = ddlKeptColumn(entity, QString());
        m_setKeptColumns.removeIf([&keptPrefix](const QString &kept) { return kept.startsWith(keptPrefix); });
        result = writeStatement(file, dropTable(entity), QStringLiteral("DROP_TABLE"), project, entity, nullptr,
                                prefix + QStringLiteral("drop table DDL SQL script for entity '")
                                    + entity->getKey() + suffix);
    }

    if (result)
        result = writeSchemas(file, newerTables, olderTables, project, prefix);
    for (int i = 0; result && i < newerTables.count(); ++i) {
        const model::entity_ptr entity = newerTables.at(i);
        const model::entity_ptr older = ddlOlderTable(*this, *previous, entity);
        // CREATE TABLE covers the columns of a new table, so there is nothing to compare them
        // with.
        if (!older) {
            result = writeStatement(file, createTable(entity), QStringLiteral("CREATE_TABLE"), project, entity,
                                    nullptr, prefix + QStringLiteral("create table DDL SQL script for entity '")
                                                 + entity->getKey() + suffix);
            continue;
        }
        if (older->getVersion() == entity->getVersion())
            continue;
        // Written before the column changes, so that the statements after it can address the table
        // by its new name.
        if (getSqlTableName(older, true) != getSqlTableName(entity, true))
            result = writeStatement(file, renameTable(older, entity), QStringLiteral("RENAME_TABLE"), project,
                                    entity, nullptr,
                                    prefix + QStringLiteral("rename table DDL SQL script for entity '")
                                        + entity->getKey() + suffix);

        const model::list_of_property_ptr olderProperties = ddlAllProperties(older);
        const model::list_of_property_ptr newerProperties = ddlAllProperties(entity);
        // Drops run before additions, so a new property may take over the column name of a removed
        // one.
        for (auto it = olderProperties->begin(); result && it != olderProperties->end(); ++it) {
            const model::property_ptr property = it->second;
            if (!property || property->getId() == 0 || !hasSqlColumn(property))
                continue;
            // Being present in the newer state is not enough: a property that stays but no longer
            // has a column loses its old one.
            if (newerProperties->contains(property->getId())
                && hasSqlColumn(newerProperties->getByKey(property->getId())))
                continue;
            result = writeStatement(file, dropColumn(property), QStringLiteral("DROP_COLUMN"), project, entity,
                                    property, prefix + QStringLiteral("drop column DDL SQL script for property '")
                                                  + property->getKey() + suffix);
            // In a dialect that cannot drop columns the column stays in the database. It is
            // remembered under its name, for a later step or for the additions just below.
            if (!dropsColumns())
                m_setKeptColumns.insert(ddlKeptColumn(entity, getSqlColumnName(property, -1, false)));
        }
        for (auto it = newerProperties->begin(); result && it != newerProperties->end(); ++it) {
            const model::property_ptr property = it->second;
            if (!property || property->getId() == 0 || !hasSqlColumn(property))
                continue;
            // Null for a property new to the entity. The branches below rely on hasSqlColumn
            // refusing null, because the code after them reads from it.
            const model::property_ptr before = olderProperties->contains(property->getId())
                                                   ? olderProperties->getByKey(property->getId())
                                                   : model::property_ptr();
            const QString key = property->getKey();
            const QString kept = ddlKeptColumn(entity, getSqlColumnName(property, -1, false));
            // remove() both tests for the key and takes it out. If "note" was dropped from entity
            // 7 on the way to v2 but stayed in the table, adding it again on the way to v4 finds
            // "7|note" and writes a note, where ADD COLUMN would clash with the existing column.
            if (!hasSqlColumn(before) && m_setKeptColumns.remove(kept)) {
                result = writeStatement(file, keptColumnNote(property, getSqlTableName(entity, true)),
                                        QStringLiteral("ADD_COLUMN"), project, entity, property,
                                        prefix + QStringLiteral("add column DDL SQL script for property '") + key
                                            + suffix);
                continue;
            }
            if (!hasSqlColumn(before)) {
                result = writeStatement(file, addColumn(property), QStringLiteral("ADD_COLUMN"), project, entity,
                                        property, prefix + QStringLiteral("add column DDL SQL script for property '")
                                                      + key + suffix);
                // The index can only be made once its column exists.
                if (result && property->isIndex())
                    result = writeStatement(file, createIndex(property), QStringLiteral("CREATE_INDEX"), project,
                                            entity, property,
                                            prefix + QStringLiteral("create index DDL SQL script for property '")
                                                + key + suffix);
                continue;
            }
            if (getSqlColumnName(before, -1, true) != getSqlColumnName(property, -1, true))
                result = writeStatement(file, renameColumn(before, property), QStringLiteral("RENAME_COLUMN"),
                                        project, entity, property,
                                        prefix + QStringLiteral("rename column DDL SQL script for property '")
                                            + key + suffix);
            // A column that becomes indexable changes its type before its
            // index is made, one that stops being so after its index is gone.
            const QString typeChange = changeColumnType(before, property);
            // Splits the order of the type change: an index about to go is dropped first and the
            // type changed after it; otherwise the type comes first. The two conditions exclude
            // each other, so the change is written at most once.
            const bool dropsIndex = before->isIndex() && !property->isIndex();
            const QString typeProgress = prefix + QStringLiteral("change column type DDL SQL script for property '")
                                         + key + suffix;
            if (result && !typeChange.isEmpty() && !dropsIndex)
                result = writeStatement(file, typeChange, QStringLiteral("CHANGE_COLUMN_TYPE"), project, entity,
                                        property, typeProgress);
            // dropIndex gets the older property, since the index still bears the name it was made
            // under.
            if (result && property->isIndex() && !before->isIndex())
                result = writeStatement(file, createIndex(property), QStringLiteral("CREATE_INDEX"), project,
                                        entity, property,
                                        prefix + QStringLiteral("create index DDL SQL script for property '")
                                            + key + suffix);
            else if (result && dropsIndex)
                result = writeStatement(file, dropIndex(before), QStringLiteral("DROP_INDEX"), project, entity,
                                        property, prefix + QStringLiteral("drop index DDL SQL script for property '")
                                                      + key + suffix);
            if (result && !typeChange.isEmpty() && dropsIndex)
                result = writeStatement(file, typeChange, QStringLiteral("CHANGE_COLUMN_TYPE"), project, entity,
                                        property, typeProgress);
        }

        // A many-to-many relationship new to the entity needs its join table.
        const model::list_of_relationship_ptr olderRelations = older->getListOfRelation();
        const model::list_of_relationship_ptr relations = entity->getListOfRelation();
        for (const auto &pair : *relations) {
            // The first relationship that names a join table stands for it, so a many-to-many
            // relationship seen from both entities leads to one CREATE TABLE.
            const model::relationship_ptr relation = pair.second;
            if (relation && relation->getType() == model::relationship::many_to_many
                && !olderRelations->contains(relation->getId()) && !relation->getExtraTable().isEmpty()
                && !m_lstExtraTable.contains(relation->getExtraTable()))
                m_lstExtraTable.insert(relation->getExtraTable(), relation);
        }
    }

    // A join table that the older state had exists already.
    const QSet<QString> olderJoinTables = ddlJoinTables(*this, *previous);
    // Iterates over a copy, so a builder that adds to the member during the loop cannot invalidate
    // the iterators. Join tables follow the entity tables because some dialects put the foreign
    // keys inside them, and those need the referenced tables to exist.
    const type_lst_extra_table extraTables = m_lstExtraTable;
    for (auto it = extraTables.begin(); result && it != extraTables.end(); ++it) {
        const model::relationship_ptr relation = it->second;
        if (!relation || olderJoinTables.contains(it->first))
            continue;
        const model::property_ptr property = relation->getProperty();
        // The owner may stay null here; the statement is written all the same.
        const model::entity_ptr owner =
            property ? current->getEntityById(property->getEntityId()) : model::entity_ptr();
        result = writeStatement(file, createExtraTable(relation), QStringLiteral("CREATE_EXTRA_TABLE"), project,
                                owner, property,
                                prefix + QStringLiteral("create extra-table DDL SQL script for relationship n-n '")
                                    + relation->getExtraTable() + suffix);
    }

    // Nothing in this method fills the list directly; it holds what the statement builders queued.
    // The copy is taken after the join tables, so indexes queued while making those are included.
    const type_lst_index indexes = m_lstIndex;
    for (auto it = indexes.begin(); result && it != indexes.end(); ++it) {
        const model::property_ptr property = it->second;
        if (!property)
            continue;
        result = writeStatement(file, createIndex(property), QStringLiteral("CREATE_INDEX"), project,
                                current->getEntityById(property->getEntityId()), property,
                                prefix + QStringLiteral("create index DDL SQL script for property '")
                                    + property->getKey() + suffix);
    }

    // Added last, when the tables on both ends exist, whatever order they were created in. With
    // m_bAddForeignKeyByAlter off, this script adds no foreign key through a separate statement.
    for (int i = 0; relationships && m_bAddForeignKeyByAlter && result && i < newerTables.count(); ++i) {
        const model::entity_ptr entity = newerTables.at(i);
        const model::entity_ptr older = ddlOlderTable(*this, *previous, entity);
        if (older && older->getVersion() == entity->getVersion())
            continue;
        // A new table has no earlier relationships, so the empty list lets through all those for
        // which writesForeignKey agrees.
        const model::list_of_relationship_ptr existing =
            older ? older->getListOfRelation() : std::make_shared<model::list_of_relationship>();
        const model::list_of_relationship_ptr relations = entity->getListOfRelation();
        for (auto it = relations->begin(); result && it != relations->end(); ++it) {
            const model::relationship_ptr relation = it->second;
            const model::property_ptr property = relation ? relation->getProperty() : nullptr;
            const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
            if (!property || !target || existing->contains(relation->getId())
                || !writesForeignKey(relation, entity->getId()))
                continue;
            result = writeStatement(file, addForeignKey(relation), QStringLiteral("ADD_FOREIGN_KEY"), project,
                                    entity, property,
                                    prefix + QStringLiteral("add foreign key DDL SQL script for entity '")
                                        + entity->getKey() + QStringLiteral("' : property '") + property->getName()
                                        + QStringLiteral("', target entity '") + target->getKey() + suffix);
        }
    }

    if (result)
        result = writeStatement(file, exportEnd(), QStringLiteral("DDL_EXPORT_END"), project, nullptr, nullptr,
                                prefix + QStringLiteral("DDL export end (") + path + QLatin1Char(')'));
    if (!result)
        return result;
    // Success is announced only after close() has succeeded, since writing can still fail at that
    // point.
    if (!file.close())
        return kz_bool(false, 0, QStringLiteral("An error occurred writing SQL file : ") + path);
    Q_EMIT onMessage(QStringLiteral("Database schema evolution DDL SQL script created for project '")
                         + current->getName() + QStringLiteral("' : '") + path + QLatin1Char('\''),
                     1, 10000);
    return kz_bool(true);
}

} // namespace plugin
