// Times the source-control import of the export bench's tree (500 entities
// of 20 properties, one box and one colour record per entity, written by the
// built export plug-in) against hand-written code that reads the same files
// with RapidJSON and inserts the rows with QSqlQuery in one transaction into
// a copy of the project file, and prints the ratio. Each side runs once to
// warm up, then the median of several runs counts, of wall and of
// processor time.

#include "bench_prompter.h"
#include "bench_generated_project.h"

#include "source_control_import.h"
#include "source_control_import_process.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/model_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_class_x.h"

#include <rapidjson/document.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Saves a generated project, reads it back through a new project object and has the export plug-in
// write it out once as a JSON tree, all untimed. Then two importers of that tree are timed. The
// plug-in's process imports into the open project; benchHandWritten works on a copy of the project
// file, over a connection of its own, and leaves its result beside the original. Tree, project
// file and copy share one temporary directory. In the hand-written import entities must come
// first, since boxes and colours refer to them by keys that only then have row ids.
constexpr int kEntities = 500;
constexpr int kProperties = 20;
constexpr int kRuns = 5;
constexpr double kGoal = 1.5;

// Names derive from the index, with ten namespaces in rotation: index 123 gives ns3::sub,
// Entity123 and t_entity_123.
model::entity_ptr benchEntity(int index)
{
    auto made = std::make_shared<model::entity>();
    made->setNamespace(QStringLiteral("ns%1::sub").arg(index % 10));
    made->setName(QStringLiteral("Entity%1").arg(index));
    made->setTableName(QStringLiteral("t_entity_%1").arg(index));
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    // The bound is inclusive: p = 0 is the primary key and 1 to 20 are the ordinary properties, so
    // an entity has 21 in total.
    for (int p = 0; p <= kProperties; ++p) {
        auto property = std::make_shared<model::property>(0, p == 0);
        property->setName(p == 0 ? QStringLiteral("id") : QStringLiteral("property_%1").arg(p));
        property->getType()->setPrimitiveType(p == 0 ? QStringLiteral("long") : QStringLiteral("QString"));
        property->setEntity(made);
        // The primary key is held through setPropertyId and stays out of the list. The others go
        // in under keys -1 to -20, a different one for each.
        if (p == 0)
            made->setPropertyId(property);
        else
            made->getListOfPropertyHelper(true)->insert(-p, property);
    }
    return made;
}

// The project file with the entities, one box and one colour record each.
bool benchFillProject(const model::project_ptr &project)
{
    QList<long> ids;
    for (int i = 0; i < kEntities; ++i) {
        const model::entity_ptr made = benchEntity(i);
        made->setProject(project);
        // Declared inside the loop, so each save is handed a fresh null list.
        model::list_of_property_ptr none;
        // For QSqlError, isValid() means that there is an error.
        const QSqlError saved = tools::model_helper::saveEntity(made.get(), &none, nullptr);
        if (saved.isValid()) {
            std::printf("saving entity %d: %s\n", i, qPrintable(saved.text()));
            return false;
        }
        // Read after the save, because the entity is built without an id and the view rows below
        // need the stored one.
        ids << made->getId();
    }
    QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    // Covers the box and colour rows only; the entities were saved before it starts.
    database.transaction();
    for (int i = 0; i < ids.size(); ++i) {
        QSqlQuery box(database);
        box.prepare(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, expand_all_properties, "
                                   "expand_all_relations) VALUES (?, ?, ?, 1, 0)"));
        box.addBindValue(QStringLiteral("ITEM_%1").arg(ids.at(i)));
        box.addBindValue(10.5 * i);
        box.addBindValue(-2.0 * i);
        QSqlQuery color(database);
        color.prepare(QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) VALUES (?, ?)"));
        color.addBindValue(QStringLiteral("ENTITY"));
        // The id follows a bar, as in ENTITY_DEFAULT|42. The import side has to build this form
        // again with new ids.
        color.addBindValue(QStringLiteral("ENTITY_DEFAULT|%1").arg(ids.at(i)));
        if (!box.exec() || !color.exec())
            return false;
    }
    return database.commit();
}

// Walks all subfolders, which the entity tree needs because namespaces are folders. QDirIterator
// promises no order, so nothing may depend on which file comes first. A folder that does not exist
// gives an empty list.
QStringList benchFiles(const QString &dir)
{
    QStringList files;
    QDirIterator walk(dir, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    return files;
}

// Parse copies the strings into the document, so bytes may go out of scope on return. A root that
// is not an object counts as a failure, because callers look up members on it straight away.
bool benchParse(const QString &path, rapidjson::Document &doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    doc.Parse(bytes.constData(), static_cast<size_t>(bytes.size()));
    return !doc.HasParseError() && doc.IsObject();
}

QString benchText(const rapidjson::Value &object, const char *member)
{
    if (!object.IsObject() || !object.HasMember(member) || !object[member].IsString())
        return QString();
    return QString::fromUtf8(object[member].GetString());
}

// Prints the driver's message and returns false, so that calls can be chained with &&.
bool benchExec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    std::printf("reference statement: %s\n", qPrintable(query.lastError().text()));
    return false;
}

// Inserts one property with its type; the property id.
qint64 benchInsertProperty(QSqlDatabase &database, const rapidjson::Value &json, qint64 entityId)
{
    // Property and type rows point at each other, so it takes three statements: the property
    // without its type, the type with the property's id, then an update that sets
    // property_type_id.
    QSqlQuery property(database);
    property.prepare(QStringLiteral("INSERT INTO t_property (name, column_name, is_primary_key, allow_null, accessibility, "
                                    "dt_creation, dt_modification, entity_id) VALUES (?, ?, ?, ?, 0, ?, ?, ?)"));
    property.addBindValue(benchText(json, "name"));
    property.addBindValue(benchText(json, "column_name"));
    // The tree stores flags as text, so only the exact string "true" sets the column.
    property.addBindValue(benchText(json, "is_primary_key") == QLatin1String("true"));
    property.addBindValue(benchText(json, "allow_null") == QLatin1String("true"));
    property.addBindValue(benchText(json, "dt_creation"));
    property.addBindValue(benchText(json, "dt_modification"));
    property.addBindValue(entityId);
    if (!benchExec(property))
        return 0;
    const qint64 propertyId = property.lastInsertId().toLongLong();
    // operator[] requires the member to exist, so each property object in the tree must carry a
    // property_type.
    const rapidjson::Value &type = json["property_type"];
    QSqlQuery typeRow(database);
    typeRow.prepare(QStringLiteral("INSERT INTO t_property_type (primitive_type, default_value, property_id) VALUES (?, ?, ?)"));
    typeRow.addBindValue(benchText(type, "primitive_type"));
    typeRow.addBindValue(benchText(type, "default_value"));
    typeRow.addBindValue(propertyId);
    if (!benchExec(typeRow))
        return 0;
    QSqlQuery link(database);
    link.prepare(QStringLiteral("UPDATE t_property SET property_type_id = ? WHERE id = ?"));
    link.addBindValue(typeRow.lastInsertId());
    link.addBindValue(propertyId);
    // 0 stands for failure in any of the three statements; the caller tests for it.
    return benchExec(link) ? propertyId : 0;
}

// The same rows from the same files, by hand, into a copy that then
// replaces the project file.
bool benchHandWritten(const QString &treeDir, const QString &projectFile, const QString &copyDir)
{
    const QString copy = QDir(copyDir).filePath(QStringLiteral("reference.tvl"));
    // QFile::copy does not overwrite, so the copy from the previous run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(projectFile, copy))
        return false;
    // Declared outside the block because it is needed after the connection has been removed. The
    // block exists to destroy the database handle and all queries before removeDatabase, which
    // expects none to be left in use.
    bool done = false;
    {
        // A connection name of its own keeps this one apart from those that kz manages.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_reference"));
        database.setDatabaseName(copy);
        // Everything from the deletes to the last colour row belongs to this one transaction.
        if (!database.open() || !database.transaction())
            return false;
        QSqlQuery statement(database);
        // Empties just the tables that are refilled below; the rest of the copied file, its
        // project row included, stays as it is.
        for (const char *table : {"t_entity", "t_property", "t_property_type", "t_view_entity_item", "t_view_color_settings"})
            statement.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // Maps the tree's entity key to the new row id. Ids are assigned afresh here, so the key
        // is the only link between an entity file and its box and colour files.
        QHash<QString, qint64> ids;
        done = true;
        for (const QString &file : benchFiles(QDir(treeDir).filePath(QStringLiteral("entity")))) {
            rapidjson::Document doc;
            if (!benchParse(file, doc))
                return false;
            QSqlQuery entity(database);
            // The literal project_id 1 matches the setId(1) in main. property_id is left out
            // because the primary key row does not exist yet.
            entity.prepare(QStringLiteral("INSERT INTO t_entity (name, namespace, table_name, description, dt_creation, "
                                          "dt_modification, project_id) VALUES (?, ?, ?, ?, ?, ?, 1)"));
            entity.addBindValue(benchText(doc, "name"));
            entity.addBindValue(benchText(doc, "namespace"));
            entity.addBindValue(benchText(doc, "table_name"));
            entity.addBindValue(benchText(doc, "description"));
            entity.addBindValue(benchText(doc, "dt_creation"));
            entity.addBindValue(benchText(doc, "dt_modification"));
            if (!benchExec(entity))
                return false;
            const qint64 entityId = entity.lastInsertId().toLongLong();
            ids.insert(benchText(doc, "key"), entityId);
            // The primary key has its own member in the file, outside list_properties. Its row
            // needs entityId, so the entity is inserted first and linked to it by the update
            // below.
            const qint64 key = benchInsertProperty(database, doc["property_primary_key"], entityId);
            // Once done is false the && skips the remaining inserts, so a single failure carries
            // through to the end.
            for (const rapidjson::Value &property : doc["list_properties"].GetArray())
                done = done && benchInsertProperty(database, property, entityId) != 0;
            QSqlQuery link(database);
            link.prepare(QStringLiteral("UPDATE t_entity SET property_id = ? WHERE id = ?"));
            link.addBindValue(key);
            link.addBindValue(entityId);
            done = done && key != 0 && benchExec(link);
        }
        for (const QString &file : benchFiles(QDir(treeDir).filePath(QStringLiteral("view/entity_items")))) {
            rapidjson::Document doc;
            done = done && benchParse(file, doc);
            QSqlQuery box(database);
            box.prepare(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, expand_all_properties, "
                                       "expand_all_relations) VALUES (?, ?, ?, ?, ?)"));
            // Rebuilds the box key with the new id: an entity now stored as row 7 gives ITEM_7.
            box.addBindValue(QStringLiteral("ITEM_%1").arg(ids.value(benchText(doc, "entity_key"))));
            // Coordinates are strings in the tree as well: "10.5" is bound as the number 10.5.
            box.addBindValue(benchText(doc, "pos_x").toDouble());
            box.addBindValue(benchText(doc, "pos_y").toDouble());
            box.addBindValue(benchText(doc, "expand_all_properties") == QLatin1String("true"));
            box.addBindValue(benchText(doc, "expand_all_relations") == QLatin1String("true"));
            done = done && benchExec(box);
        }
        for (const QString &file : benchFiles(QDir(treeDir).filePath(QStringLiteral("view/color_settings")))) {
            rapidjson::Document doc;
            done = done && benchParse(file, doc);
            QSqlQuery color(database);
            color.prepare(QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) VALUES (?, ?)"));
            color.addBindValue(benchText(doc, "color_level"));
            // Joins the stored text and the new id with a bar: ENTITY_DEFAULT and row 7 give
            // ENTITY_DEFAULT|7.
            color.addBindValue(benchText(doc, "color_key") + QLatin1Char('|') + QString::number(ids.value(benchText(doc, "entity_key"))));
            done = done && benchExec(color);
        }
        // Commits only if every step succeeded; otherwise the open transaction is dropped when the
        // connection closes.
        done = done && database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_reference"));
    // Again removed first because QFile::copy refuses an existing target. The result gets the
    // .reference suffix, so the project file itself is only read by this function.
    QFile::remove(projectFile + QStringLiteral(".reference"));
    return done && QFile::copy(copy, projectFile + QStringLiteral(".reference"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench_prompter unattended;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TavreloSourceControlImportBench"));
    QTemporaryDir work;
    kz::KzClassX::registerAllClasses(true, true);
    context::ctx_global::loadContext();

    // Location, name and id are all that is set by hand; the entities are added by
    // benchFillProject.
    auto project = std::make_shared<model::project>();
    project->setLocation(work.path());
    project->setName(QStringLiteral("shop"));
    project->setId(1);
    // Made current before filling, since benchFillProject asks for its connection without naming a
    // project or file.
    context::ctx_project::setProject(project);
    if (!benchFillProject(project)) {
        std::printf("could not build the generated project\n");
        return 1;
    }
    // The project as the window reads it from its file.
    project->terminate();
    project = std::make_shared<model::project>();
    project->setLocation(work.path());
    project->setName(QStringLiteral("shop"));
    project->setId(1);
    // The context still refers to the terminated object, so the new one has to be set before it is
    // fetched.
    context::ctx_project::setProject(project);
    if (const QSqlError read = project->kzFetchById(nullptr); read.isValid()) {
        std::printf("project not read: %s\n", qPrintable(read.text()));
        return 1;
    }

    // The tree, written by the built export plug-in.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/libTvlSourceControlExport.so"));
    // instance() returns null if loading fails, and qobject_cast passes null through, so one check
    // below covers a failed load and a wrong interface.
    auto *exporter = qobject_cast<plugin::export_interface *>(loader.instance());
    const QString treeDir = QDir(work.path()).filePath(QStringLiteral("tree"));
    QDir().mkpath(treeDir);
    // exportProject takes no path, so the target folder is stored beforehand as a settings row
    // under the plug-in's GUID. The || keeps a null exporter from being used.
    if (!exporter || plugin::settings_rows::save(exporter->getGuid(), {{QStringLiteral("SOURCE_CONTROL_EXPORT_PATH"), treeDir}}).isValid()) {
        std::printf("could not load the export plug-in: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    // Runs once and outside the timing; both importers read this same tree.
    const kz_bool exported = exporter->exportProject(*project);
    if (!exported) {
        std::printf("could not write the tree: %s\n", qPrintable(exported.getDescription()));
        return 1;
    }
    // The plug-in is given this root file, whereas the hand-written side gets the folder and
    // searches it.
    const QString rootFile = QDir(treeDir).filePath(QStringLiteral("shop.tvl.export.json"));

    plugin::source_control_import plugin;
    plugin.setImportPath(rootFile);
    // Each run uses a new process object on the same project. Reloading the context is part of the
    // measured time and happens whether or not the import succeeded.
    const auto importOnce = [&plugin, &project] {
        plugin::source_control_import_process process;
        const kz_bool result = process.import(&plugin, *project);
        context::ctx_project::loadContext();
        if (!result)
            std::printf("import failed: %s\n", qPrintable(result.getDescription()));
    };
    const QString projectFile = project->getKey();
    // Clears kz's databases before the project file is copied on disk; that call is timed too. The
    // copy holds whatever the last import left, but its five tables are emptied first, so the rows
    // inserted come from the tree alone.
    const auto referenceOnce = [&treeDir, &projectFile, &work] {
        kz::KzSqlDatabase::clearAllDatabases();
        if (!benchHandWritten(treeDir, projectFile, work.path()))
            std::printf("reference failed\n");
    };

    // The sizes in the label are plain text and do not follow kEntities and kProperties.
    benchPrintInterleavedRatio("source-control tree, 500 entities x 20 properties", "import", kRuns, kGoal,
                               importOnce, referenceOnce);
    // Closes the project while the temporary directory still exists; that is deleted when main
    // returns.
    project->terminate();
    return 0;
}
