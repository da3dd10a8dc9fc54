#include "core/tools/model_helper.h"

#include "core/context/ctx_project.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/inverse_answers.h"
#include "core/model/project/project.h"
#include "core/model/project/property_rows.h"
#include "core/model/support/qualified_name.h"
#include "core/plugin/generic_importer.h"
#include "core/tools/entity_row_writer.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sqlite_temp_store.h"
#include "kzeron/database/kz_transaction_scope.h"

#include <QStringList>

namespace tools {

namespace {

const int importMessageType = 1;
const int importWarningType = 2;
const int importMessageTimeout = 10000;

// Tables that a pass skips: none, or without a column collection.
bool isTableToImport(const model::app_table_ptr &table)
{
    return table && table->getListOfColumns();
}

void terminateImportedTables(const std::shared_ptr<model::list_of_app_table> &tables)
{
    if (!tables)
        return;
    for (const auto &entry : *tables) {
        if (entry.second)
            entry.second->terminate();
    }
}

} // namespace

kz_bool model_helper::importGeneric(plugin::generic_importer *importer)
{
    const wait_cursor wait;
    if (!importer->m_pListOfTables || importer->m_pListOfTables->count() == 0)
        return kz_bool(false, 0, QStringLiteral("There is nothing to import"));
    if (importer->m_eDecoration == model::property_type::decoration_none)
        importer->m_eDecoration = model::property_type::decoration_std_shared_ptr;
    if (importer->m_eCollection == model::property_type::collection_none)
        importer->m_eCollection = model::property_type::collection_kz_collection;
    importer->m_pListOfRelationshipTables.reset();
    importer->m_setOneToOnePairs.clear();
    importer->m_iImportCount = 0;
    importer->m_lstWarnings.clear();

    importer->m_pProject = context::ctx_project::getProject();
    if (!importer->m_pProject)
        return kz_bool(false, 0, QStringLiteral("There is no project opened"));

    // The host deletes the namespace's entities; its writes join the
    // transaction open on the connection, if any.
    const auto deleteNamespace = [importer]() {
        if (!importer->m_bDeleteNamespace)
            return;
        importer->emitOnMessage(QStringLiteral("Deleting all entities in namespace '")
                                    + importer->m_sNamespace + QLatin1Char('\''),
                                importMessageType, importMessageTimeout);
        importer->emitOnDeleteListOfEntitiesByNamespace(importer->m_sNamespace, true);
    };
    const auto indexEnumerations = [importer]() {
        importer->m_hEnumerationIndex.clear();
        if (const model::list_of_enumeration_ptr enumerations = importer->m_pProject->getListOfAllEnums()) {
            for (const auto &entry : *enumerations) {
                if (entry.second && entry.second->getId() != 0)
                    importer->m_hEnumerationIndex.insert(entry.second->getKey(), entry.second);
            }
        }
    };

    // The table pass; the messages of the tables that failed.
    const auto tablePass = [importer]() {
        importer->indexStoredNames();
        importer->m_pListOfRelationshipTables.reset();
        importer->m_setOneToOnePairs.clear();
        importer->m_iImportCount = 0;
        importer->m_bWriteFailed = false;
        importer->m_lstWarnings.clear();
        QStringList errors;
        const std::shared_ptr<model::list_of_app_table> tables = importer->m_pListOfTables;
        const int tableCount = static_cast<int>(tables->count());
        int current = 0;
        for (const auto &entry : *tables) {
            const model::app_table_ptr table = entry.second;
            if (!isTableToImport(table))
                continue;
            const kz_bool imported = importer->importTable(table);
            importer->emitOnLoading(++current, tableCount);
            if (imported) {
                importer->emitOnMessage(QStringLiteral("Entity '") + table->getName()
                                            + QStringLiteral("' imported to current project"),
                                        importMessageType, importMessageTimeout);
                ++importer->m_iImportCount;
            } else {
                errors.append(imported.getDescription());
            }
        }
        return errors;
    };
    // The relationship pass, adding the messages of the tables that failed.
    const auto relationshipPass = [importer](QStringList &errors) {
        const std::shared_ptr<model::list_of_app_table> related = importer->m_pListOfRelationshipTables;
        if (!related || related->count() == 0)
            return;
        importer->indexProjectEntities();
        const int relatedCount = static_cast<int>(related->count());
        int current = 0;
        for (const auto &entry : *related) {
            const model::app_table_ptr table = entry.second;
            if (!isTableToImport(table))
                continue;
            const kz_bool imported = importer->importTableWithRelationship(table);
            importer->emitOnLoading(++current, relatedCount);
            if (imported)
                importer->emitOnMessage(QStringLiteral("Relationships of entity '") + table->getName()
                                            + QStringLiteral("' imported to current project"),
                                        importMessageType, importMessageTimeout);
            else
                errors.append(imported.getDescription());
        }
    };
    const auto announce = [importer](std::vector<std::function<void()>> &held) {
        importer->m_pHeldSignals = nullptr;
        for (const std::function<void()> &signal : held)
            signal();
        held.clear();
    };

    // The whole run writes in one transaction. When a write fails, the
    // transaction takes back every row of the run; the run is then made
    // again with each entity in a transaction of its own, so that every
    // table that can be saved is, as when the tables are saved one by one.
    // What the table pass announces waits for its end, and is dropped when
    // a write failed in it; the host then hears of the entities before they
    // carry relationships, as when they are announced one by one. What the
    // relationship pass announces waits for the commit.
    // Whether an entity's name is taken is known from the project and the
    // run: the checks read nothing from the file.
    const model::qualified_name_answers takenNames(
        [importer](const QString &nameSpace, const QString &name, long id) {
            return importer->isNameTaken(nameSpace, name, id);
        });
    // What the inverse relationships made on the run's entities ask of
    // their target is known from the run too.
    const model::inverse_answers inverseAnswers(
        [importer](long entityId, const QString &name) { return importer->isPropertyNameTaken(entityId, name); },
        [importer](long entityId) { return importer->knownRelationCount(entityId); });
    // A namespace-replacing import is one change: the deletion is made in
    // the run's transaction, and a run that cannot commit is not made again
    // table by table, so that a failure or a kill leaves the file as it was.
    QStringList errors;
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    const bool ownTransaction = !kz::KzTransactionScope::isInTransaction(database);
    bool committed = false;
    QString takenBack;
    if (ownTransaction) {
        std::vector<std::function<void()>> held;
        // The run's many-row statements keep their journals in memory, not
        // in a temporary file written page by page.
        const kz::KzSqliteTempStoreInMemory journalsInMemory(database);
        kz::KzSession session(database);
        if (session.isValid()) {
            deleteNamespace();
            indexEnumerations();
        }
        // The table pass's rows go through one writer, prepared once for the
        // run; the retry below saves each entity the usual way.
        entity_row_writer rows(database);
        if (session.isValid()) {
            importer->m_pHeldSignals = &held;
            importer->m_pRowWriter = rows.isValid() ? &rows : nullptr;
            errors = tablePass();
            importer->m_pRowWriter = nullptr;
            const bool announced = !importer->m_bWriteFailed;
            if (announced) {
                announce(held);
                importer->m_pHeldSignals = &held;
                // The relationship pass's rows go through writers prepared
                // once for it, after the table pass's rows are in.
                model::property_rows relationshipRows(database);
                importer->m_pPropertyRows = relationshipRows.isValid() ? &relationshipRows : nullptr;
                relationshipPass(errors);
                importer->m_pPropertyRows = nullptr;
            }
            importer->m_pHeldSignals = nullptr;
            committed = session.close();
            if (committed)
                announce(held);
            else
                importer->forgetRun();
        }
        if (!committed && importer->m_bDeleteNamespace) {
            QStringList reasons = errors;
            reasons.prepend(session.firstError().text());
            takenBack = QStringLiteral("The import into namespace '") + importer->m_sNamespace
                        + QStringLiteral("' was taken back, the project file is left as it was :\n")
                        + reasons.join(QStringLiteral("\n\n"));
        }
    }
    if (!committed && takenBack.isEmpty()) {
        if (!ownTransaction)
            deleteNamespace();
        indexEnumerations();
        errors = tablePass();
        relationshipPass(errors);
    }

    const std::shared_ptr<model::list_of_app_table> related = importer->m_pListOfRelationshipTables;
    const std::shared_ptr<model::list_of_app_table> tables = importer->m_pListOfTables;
    importer->m_pProject.reset();
    importer->endRun();
    terminateImportedTables(related);
    terminateImportedTables(tables);
    importer->m_pListOfRelationshipTables.reset();
    importer->m_pListOfTables.reset();
    importer->emitOnLoading(100, 100);

    if (!takenBack.isEmpty()) {
        importer->m_lstWarnings.clear();
        return kz_bool(false, 0, takenBack);
    }
    for (const QString &warning : std::as_const(importer->m_lstWarnings))
        importer->emitOnMessage(warning, importWarningType, importMessageTimeout);
    if (!errors.isEmpty())
        return kz_bool(false, 0, errors.join(QStringLiteral("\n\n")));
    return kz_bool(true, 0, QString());
}

} // namespace tools
