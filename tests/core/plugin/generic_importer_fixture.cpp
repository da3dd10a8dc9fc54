/*
 * Prepares the data an importer run works on, drives the run and reads the outcome back. For a run
 * through the driver, open_project comes first: it registers the model classes and fills the
 * current project from its file. Tables come from makeTable and the foreign key helpers, are
 * numbered by tableList and go in through runDriver. A signal_log has to be connected before that
 * call; besides writing lines it inserts announced entities into the current project, so it takes
 * part in the import. The lookup helpers then inspect the current project, or a copy from reload()
 * that shows what reached the file.
 */
#include "core/plugin/generic_importer_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/plugin/generic_importer.h"
#include "core/model/registration/model_registration.h"
#include "core/tools/model_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/end_of_class.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace importer_test {

open_project::open_project()
{
    // Registration comes before reopen(), whose fetch maps rows onto these classes.
    model::registerAllClasses();
    // The switch sits on a singleton and the destructor does not set it back, so it outlasts this
    // object.
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    reopen();
}

open_project::~open_project()
{
    // std::as_const keeps the range loop from detaching the list. The destructor body runs before
    // the members are destroyed, so m_file can still hand out the current project for the last
    // call.
    for (const model::project_ptr &loaded : std::as_const(m_loaded))
        loaded->terminate();
    project()->terminate();
}

void open_project::reopen()
{
    const QSqlError error = tools::model_helper::fetchByIdProject(project().get(), nullptr);
    // A failed fetch is only logged, and the constructor completes all the same; a test notices it
    // as missing data.
    if (error.isValid())
        qWarning("opening the project: %s", qPrintable(error.text()));
}

// A statement that fails gives the same invalid QVariant as one without rows, so a mistyped query
// looks like an empty result. The order of the conditions matters: next() needs an executed
// statement, and value(0) a current row.
QVariant open_project::value(const QString &sql) const
{
    QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
    return statement.exec(sql) && statement.next() ? statement.value(0) : QVariant();
}

model::project_ptr open_project::reload() const
{
    auto loaded = std::make_shared<model::project>();
    // Stored before the fetch, so that the destructor terminates the copy even when reading it
    // fails. The list is mutable because this method is const.
    m_loaded.append(loaded);
    // The fetch is handed nothing but the new, blank object, so location and name are copied onto
    // it beforehand.
    loaded->setLocation(project()->getLocation());
    loaded->setName(project()->getName());
    const QSqlError error = tools::model_helper::fetchByIdProject(loaded.get(), nullptr);
    if (error.isValid())
        qWarning("loading the project: %s", qPrintable(error.text()));
    return loaded;
}

kz_bool runDriver(plugin::generic_importer &importer,
                  const std::shared_ptr<model::list_of_app_table> &tables)
{
    // The driver receives the importer alone, so the tables must be set on it before the call.
    importer.setListOfTables(tables);
    return tools::model_helper::importGeneric(&importer);
}

model::entity_ptr entityByKey(const model::project_ptr &project, const QString &key)
{
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    // Scans in list order and returns the first match. A null project or a null list skips the
    // loop and ends in the null result.
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr found = entities->getByPosition(i);
        if (found && found->getKey() == key)
            return found;
    }
    return model::entity_ptr();
}

model::property_ptr propertyByName(const model::entity_ptr &owner, const QString &name)
{
    if (!owner)
        return model::property_ptr();
    // The key property is fetched separately and tried first, so it wins over a list property of
    // the same name.
    const model::property_ptr key = owner->getPropertyId(false);
    if (key && key->getName() == name)
        return key;
    const model::list_of_property_ptr properties = owner->getListOfProperty(false, true, false);
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr item = properties->getByPosition(i);
        if (item && item->getName() == name)
            return item;
    }
    return model::property_ptr();
}

QStringList propertyNames(const model::entity_ptr &owner)
{
    QStringList names;
    const model::list_of_property_ptr properties =
        owner ? owner->getListOfProperty(false, true, false) : nullptr;
    const model::property_ptr key = owner ? owner->getPropertyId(false) : nullptr;
    // A null entry is written as "-" so that it shows up in a comparison instead of vanishing. The
    // key is recognised by its id, not by its name: a list of key, "name" and a null entry gives
    // "name", "-".
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr item = properties->getByPosition(i);
        if (!item)
            names.append(QStringLiteral("-"));
        else if (!key || item->getId() != key->getId())
            names.append(item->getName());
    }
    return names;
}

QStringList entityKeys(const model::project_ptr &project)
{
    QStringList keys;
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long i = 0; entities && i < entities->count(); ++i)
        keys.append(entities->getByPosition(i)->getKey());
    return keys;
}

model::app_column_ptr makeColumn(const QString &name, int type, const QString &sqlType)
{
    auto made = std::make_shared<model::app_column>();
    made->setName(name);
    made->setType(type);
    made->setSqlType(sqlType);
    return made;
}

model::app_table_ptr makeTable(const QString &name, const QStringList &columns,
                               const QStringList &keyColumns, const QString &schema,
                               const QString &root)
{
    auto made = std::make_shared<model::app_table>();
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setNamespace(schema);
    if (!root.isEmpty())
        made->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), root);
    auto list = std::make_shared<model::list_of_app_column>();
    // The counter runs on from the plain columns into the key columns. With columns "name" and
    // "total" and the key "id", they get 1, 2 and 3, so a position is not used twice within the
    // table.
    long next = 1;
    for (const QString &column : columns) {
        const model::app_column_ptr item = makeColumn(column);
        item->setTable(made);
        list->insert(next++, item);
    }
    made->setListOfColumns(list);
    // Key columns go into the primary key's list only, not into the table's list of columns.
    // Without key names the table gets no primary key object, and addKeyForeignKey cannot be used
    // on it.
    if (!keyColumns.isEmpty()) {
        auto key = std::make_shared<model::app_primary_key>();
        auto keyList = std::make_shared<model::list_of_app_column>();
        for (const QString &column : keyColumns) {
            const model::app_column_ptr item = makeColumn(column, QMetaType::LongLong);
            item->setTable(made);
            item->setPrimaryKey(key);
            keyList->insert(next++, item);
        }
        key->setListColumns(keyList);
        key->setTable(made);
        made->setPrimaryKey(key);
    }
    return made;
}

static model::app_foreign_key_ptr importerTestForeignKey(const model::app_table_ptr &table,
                                                         const QString &targetTable,
                                                         const QString &targetSchema)
{
    auto key = std::make_shared<model::app_foreign_key>();
    key->setTable(table);
    key->setTargetTable(targetTable);
    key->setTargetTableNamespace(targetSchema);
    // The relation list is created with the first foreign key. Keys are then inserted at count +
    // 1, so the first sits at 1 and the second at 2.
    if (!table->getListOfRelations())
        table->setListOfRelations(std::make_shared<model::list_of_app_foreign_key>());
    table->getListOfRelations()->insert(table->getListOfRelations()->count() + 1, key);
    return key;
}

model::app_foreign_key_ptr addForeignKey(const model::app_table_ptr &table,
                                         const QList<QPair<QString, QString>> &columns,
                                         const QString &targetTable, const QString &targetSchema)
{
    const model::app_foreign_key_ptr key = importerTestForeignKey(table, targetTable, targetSchema);
    const model::list_of_app_column_ptr keyColumns = key->getListColumns();
    for (const auto &column : columns) {
        const model::app_column_ptr item = makeColumn(column.first, QMetaType::LongLong);
        item->setTargetColumn(column.second);
        item->setTable(table);
        item->setForeignKey(key);
        // Positions start at 100, which keeps them apart from makeTable's numbers while the table
        // has fewer than 100 columns. Two columns land at 100 and 101, in the order given.
        keyColumns->insert(100 + keyColumns->count(), item);
    }
    return key;
}

// Needs a table that has a primary key, since the key is dereferenced without a check.
model::app_foreign_key_ptr addKeyForeignKey(const model::app_table_ptr &table,
                                            const QString &targetTable)
{
    const model::app_foreign_key_ptr key = importerTestForeignKey(table, targetTable, QString());
    const model::list_of_app_column_ptr primary = table->getPrimaryKey()->getListColumns();
    for (long i = 0; i < primary->count(); ++i) {
        // New column objects are made because they carry the foreign key and a target column,
        // which the originals should not gain. The target column takes the same name, and the copy
        // keeps the original's position: an "id" stored at 3 is copied to 3.
        const model::app_column_ptr copy = makeColumn(primary->getByPosition(i)->getName(),
                                                      QMetaType::LongLong);
        copy->setTargetColumn(primary->getByPosition(i)->getName());
        copy->setPrimaryKey(table->getPrimaryKey());
        copy->setForeignKey(key);
        key->getListColumns()->insert(primary->getKeyByPosition(i), copy);
    }
    return key;
}

std::shared_ptr<model::list_of_app_table> tableList(const QList<model::app_table_ptr> &tables)
{
    auto list = std::make_shared<model::list_of_app_table>();
    long position = 1;
    // A null table gets no mark but still uses up a position: for A, null, B the marks are 1 and
    // 3. The explicit qlonglong gives the stored value the same type on platforms where long
    // differs in size.
    for (const model::app_table_ptr &table : tables) {
        if (table)
            table->setMetaData(QStringLiteral("TABLE_HASH_ID"), QVariant::fromValue<qlonglong>(position));
        list->insert(position++, table);
    }
    return list;
}

signal_log::signal_log(plugin::generic_importer &importer)
{
    using plugin::generic_importer;
    // Passing this as context ends the connection with the log, so the captured pointer does not
    // dangle. A failing QVERIFY2 leaves only the lambda: the test is marked as failed, no line is
    // written and the importer carries on.
    connect(&importer, &generic_importer::onMessage, this,
            [this](const QString &text, int type, int timeout) {
                // Information is type 1, a warning type 2.
                QVERIFY2(type == 1 || type == 2, qPrintable(text));
                lines.append((type == 2 ? QStringLiteral("warning ") : QStringLiteral("message ")) + text);
                // Checked after the line is stored, so a wrong timeout fails the test but the text
                // stays in the log.
                QCOMPARE(timeout, 10000);
            });
    connect(&importer, &generic_importer::onLoading, this, [this](int current, int total) {
        lines.append(QStringLiteral("loading %1/%2").arg(current).arg(total));
    });
    // The project is looked up at each signal, not when the log is built, so the entity goes into
    // whichever project is current then, keyed by its id.
    connect(&importer, &generic_importer::onInsertEntity, this, [this](const model::entity_ptr &item) {
        lines.append(QStringLiteral("insert ") + item->getKey());
        const model::project_ptr current = context::ctx_project::getProject();
        if (current && current->getListOfAllEntities())
            current->getListOfAllEntities()->insert(item->getId(), item);
    });
    connect(&importer, &generic_importer::onUpdateEntity, this,
            [this](const model::entity_ptr &item) { lines.append(QStringLiteral("update ") + item->getKey()); });
    connect(&importer, &generic_importer::onDeleteListOfEntitiesByNamespace, this,
            [this](const QString &name, bool recursive) {
                lines.append(QStringLiteral("delete namespace %1 %2").arg(name).arg(recursive));
                // Read when the signal arrives, so a test may set the callback after building the
                // log; an unset one is skipped. The flag in the line above is written as 1 or 0.
                if (onDeleteNamespace)
                    onDeleteNamespace(name);
            });
    // Builds a slot without parameters. Qt lets a functor take fewer arguments than the signal
    // sends, so one form fits signals of different signatures. Only the pointer to the name is
    // captured, so it must be a string literal or live as long.
    const auto other = [this](const char *name) {
        return [this, name]() { lines.append(QStringLiteral("other ") + QLatin1String(name)); };
    };
    connect(&importer, &generic_importer::onDeleteEntity, this, other("onDeleteEntity"));
    connect(&importer, &generic_importer::onSelectEntity, this, other("onSelectEntity"));
    connect(&importer, &generic_importer::onInsertProperty, this, other("onInsertProperty"));
    connect(&importer, &generic_importer::onUpdateProperty, this, other("onUpdateProperty"));
    connect(&importer, &generic_importer::onDeleteProperty, this, other("onDeleteProperty"));
    connect(&importer, &generic_importer::onSelectProperty, this, other("onSelectProperty"));
    connect(&importer, &generic_importer::onInsertEnumeration, this, other("onInsertEnumeration"));
    connect(&importer, &generic_importer::onUpdateEnumeration, this, other("onUpdateEnumeration"));
    connect(&importer, &generic_importer::onDeleteEnumeration, this, other("onDeleteEnumeration"));
    connect(&importer, &generic_importer::onSelectEnumeration, this, other("onSelectEnumeration"));
    connect(&importer, &generic_importer::onInsertComment, this, other("onInsertComment"));
    connect(&importer, &generic_importer::onUpdateComment, this, other("onUpdateComment"));
    connect(&importer, &generic_importer::onDeleteComment, this, other("onDeleteComment"));
    connect(&importer, &generic_importer::onSelectComment, this, other("onSelectComment"));
}

// Case-sensitive and in order of arrival; an empty prefix returns all lines.
QStringList signal_log::linesStartingWith(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

void deleteNamespace(const model::project_ptr &project, const QString &name)
{
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    // Walks backwards because removeByIndex shifts the later entries, which have been visited by
    // then. A null list starts at -1 and skips the loop.
    for (long i = entities ? entities->count() - 1 : -1; i >= 0; --i) {
        const model::entity_ptr item = entities->getByPosition(i);
        const QString space = item ? item->getNamespace() : QString();
        // The "::" keeps namespaces that merely begin alike apart: for "shop", both "shop" and
        // "shop::order" match, but "shopping" does not.
        if (space != name && !space.startsWith(name + QStringLiteral("::")))
            continue;
        model::list_of_entity changed;
        const QSqlError error = item->kzDeleteById(nullptr, changed);
        if (error.isValid())
            qWarning("deleting %s: %s", qPrintable(item->getKey()), qPrintable(error.text()));
        // Also reached after a failed delete, which is only logged; the entity then leaves the
        // project while its row may remain in the file.
        entities->removeByIndex(i);
    }
}

} // namespace importer_test
