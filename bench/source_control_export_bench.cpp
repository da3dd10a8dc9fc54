// Times the source-control export of a generated project (500 entities of
// 20 properties, one box and one colour record per entity) against
// hand-written code that writes the same tree (root file, entity files,
// entity boxes, colour files) with RapidJSON from QSqlQuery rows of the same
// project file, and prints the ratio. Each side runs once to warm up, then
// the median of several runs counts.

#include "bench_prompter.h"
#include "bench_generated_project.h"

#include "source_control_export.h"
#include "source_control_export_builder.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_class_x.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Fills a project file with rows, closes it, loads it again and times two writers that turn it
// into a JSON tree. One is the plug-in's builder, which walks the loaded model; the other is
// benchHandWritten, which never touches the model and queries the tables over the connection from
// kz::KzSqlDatabase. Each side writes to its own folder under one temporary directory. The small
// helpers below serve only the hand-written side, and inside it the entity pass must run first
// because the box and colour passes look up the keys it collects.
constexpr int kEntities = 500;
constexpr int kProperties = 20;
constexpr int kRuns = 5;
constexpr double kGoal = 1.5;

typedef rapidjson::Document bench_doc;
typedef rapidjson::Value bench_val;

// The project file with the entities, one box and one colour record each.
bool benchFillProject(const QString &dir)
{
    // Filled by benchMakeProject; these ids are what ties each box and colour row to its entity.
    QList<long> ids;
    const model::project_ptr project = benchMakeProject(dir, kEntities, kProperties, &ids);
    if (!project)
        return false;
    QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    // One transaction for both inserts of each entity, so the rows are committed together instead
    // of one by one.
    database.transaction();
    for (int i = 0; i < ids.size(); ++i) {
        QSqlQuery box(database);
        box.prepare(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, expand_all_properties, "
                                   "expand_all_relations) VALUES (?, ?, ?, 1, 0)"));
        // The id is embedded in the text key: entity 42 gets ITEM_42, and benchHandWritten cuts
        // the prefix off again.
        box.addBindValue(QStringLiteral("ITEM_%1").arg(ids.at(i)));
        // Positions differ from box to box and include fractions and negatives: i = 3 gives 31.5
        // and -6.
        box.addBindValue(10.5 * i);
        box.addBindValue(-2.0 * i);
        QSqlQuery color(database);
        color.prepare(QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) VALUES (?, ?)"));
        color.addBindValue(QStringLiteral("ENTITY"));
        color.addBindValue(QStringLiteral("ENTITY_DEFAULT|%1").arg(ids.at(i)));
        // The || stops at a failed box, so the colour statement then never runs and its error text
        // is empty; the message shows just the one that failed.
        if (!box.exec() || !color.exec()) {
            std::printf("box or colour row %d: %s%s\n", i, qPrintable(box.lastError().text()),
                        qPrintable(color.lastError().text()));
            return false;
        }
    }
    // The result is kept in a variable because the project still has to be terminated before
    // returning; main opens the same file again afterwards.
    const bool committed = database.commit();
    project->terminate();
    return committed;
}

QString benchText(const bench_doc &doc)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    doc.Accept(writer);
    return QString::fromUtf8(buffer.GetString(), int(buffer.GetSize()));
}

// The constructor that takes an allocator copies the bytes, which is needed because utf8 dies on
// return. The value lives in doc's allocator, so it may only be added to that same document.
bench_val benchString(const QString &text, bench_doc &doc)
{
    const QByteArray utf8 = text.toUtf8();
    return bench_val(utf8.constData(), rapidjson::SizeType(utf8.size()), doc.GetAllocator());
}

// QFile creates the file but not its folder, so callers run mkpath first.
void benchWrite(const QString &path, const QString &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(text.toUtf8());
}

// Every column of the row but the excluded ones, as strings.
void benchRowMembers(const QSqlQuery &query, bench_val &target, bench_doc &doc, const QStringList &excluded)
{
    // The target can be the document itself, as for entities, or an object nested in it; doc is
    // then needed just for its allocator. Values go through toString, so 10.5 is written as "10.5"
    // and a NULL column as an empty string.
    const QSqlRecord record = query.record();
    for (int column = 0; column < record.count(); ++column) {
        if (excluded.contains(record.fieldName(column)))
            continue;
        target.AddMember(benchString(record.fieldName(column), doc), benchString(query.value(column).toString(), doc),
                         doc.GetAllocator());
    }
}

// The same tree from the project file's rows, written by hand.
void benchHandWritten(const QString &outDir)
{
    // Starts each run from an empty folder, so files are created rather than overwritten.
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    {
        bench_doc doc;
        doc.SetObject();
        bench_val project(rapidjson::kObjectType);
        // This constructor executes the statement at once, so next() can follow directly. Without
        // a row, "project" stays an empty object.
        QSqlQuery row(QStringLiteral("SELECT * FROM t_project"), database);
        if (row.next())
            benchRowMembers(row, project, doc, {QStringLiteral("id")});
        doc.AddMember("project", project, doc.GetAllocator());
        benchWrite(QDir(outDir).filePath(QStringLiteral("shop.tvl.export.json")), benchText(doc));
    }

    // Entity id to full key, filled in the entity loop and read by the two view loops further
    // down.
    QHash<qint64, QString> keys;
    const QStringList hidden = {QStringLiteral("id"), QStringLiteral("user_id_creation"),
                                QStringLiteral("user_id_modification"), QStringLiteral("app_version"),
                                QStringLiteral("list_meta_data"), QStringLiteral("list_meta_data_new")};
    QSqlQuery entities(QStringLiteral("SELECT * FROM t_entity ORDER BY id"), database);
    QSqlQuery properties(database);
    // Prepared once and executed again for each entity. The LEFT JOIN keeps a property that has no
    // type row; its type columns then come out as empty strings.
    properties.prepare(QStringLiteral("SELECT p.*, t.decoration, t.collection, t.primitive_type, t.default_value "
                                      "FROM t_property p LEFT JOIN t_property_type t ON t.id = p.property_type_id "
                                      "WHERE p.entity_id = ? ORDER BY p.id"));
    while (entities.next()) {
        const qint64 id = entities.value(QStringLiteral("id")).toLongLong();
        const QString nameSpace = entities.value(QStringLiteral("namespace")).toString();
        const QString name = entities.value(QStringLiteral("name")).toString();
        // Namespace a::b and name Order give a::b::Order; a property total below it gets
        // a::b::Order::total.
        const QString key = nameSpace + QStringLiteral("::") + name;
        keys.insert(id, key);
        bench_doc doc;
        doc.SetObject();
        doc.AddMember("key", benchString(key, doc), doc.GetAllocator());
        benchRowMembers(entities, doc, doc, hidden);
        bench_val list(rapidjson::kArrayType);
        // exec() resets the positional binding, so each pass binds the single placeholder anew.
        properties.addBindValue(id);
        properties.exec();
        while (properties.next()) {
            bench_val property(rapidjson::kObjectType);
            property.AddMember("key", benchString(key + QStringLiteral("::") + properties.value(QStringLiteral("name")).toString(), doc),
                               doc.GetAllocator());
            benchRowMembers(properties, property, doc, hidden);
            // PushBack moves the value into the array and leaves property null, hence a new object
            // for each row.
            list.PushBack(property, doc.GetAllocator());
        }
        doc.AddMember("list_properties", list, doc.GetAllocator());
        // No relationship rows are read here; the member is written as an empty array.
        doc.AddMember("list_relationships", bench_val(rapidjson::kArrayType), doc.GetAllocator());
        // Namespaces become nested folders: a::b with Order ends up as entity/a/b/Order.json.
        // replace() edits in place, so it works on a copy of the const string.
        const QString dir = QDir(outDir).filePath(QStringLiteral("entity/") + QString(nameSpace).replace(QStringLiteral("::"), QStringLiteral("/")));
        QDir().mkpath(dir);
        benchWrite(QDir(dir).filePath(name + QStringLiteral(".json")), benchText(doc));
    }

    const QString boxDir = QDir(outDir).filePath(QStringLiteral("view/entity_items"));
    QDir().mkpath(boxDir);
    QSqlQuery boxes(QStringLiteral("SELECT * FROM t_view_entity_item"), database);
    while (boxes.next()) {
        // Reads the first column of SELECT *, so the query depends on key being that column.
        // mid(5) drops "ITEM_", turning ITEM_42 into 42.
        const QString key = keys.value(boxes.value(0).toString().mid(5).toLongLong());
        bench_doc doc;
        doc.SetObject();
        doc.AddMember("entity_key", benchString(key, doc), doc.GetAllocator());
        benchRowMembers(boxes, doc, doc, {QStringLiteral("key")});
        // Box files share one flat folder, so the namespace goes into the file name: a::b::Order
        // becomes a_b_Order.json.
        benchWrite(QDir(boxDir).filePath(QString(key).replace(QStringLiteral("::"), QStringLiteral("_")) + QStringLiteral(".json")),
                   benchText(doc));
    }

    const QString colorDir = QDir(outDir).filePath(QStringLiteral("view/color_settings"));
    QDir().mkpath(colorDir);
    QSqlQuery colors(QStringLiteral("SELECT * FROM t_view_color_settings"), database);
    while (colors.next()) {
        const QString colorKey = colors.value(QStringLiteral("color_key")).toString();
        // ENTITY_DEFAULT|42 is split at the bar: the part after it is the entity id, the part
        // before it goes into the file name.
        const QString key = keys.value(colorKey.section(QLatin1Char('|'), 1).toLongLong());
        bench_doc doc;
        doc.SetObject();
        doc.AddMember("entity_key", benchString(key, doc), doc.GetAllocator());
        benchRowMembers(colors, doc, doc, {QStringLiteral("color_id")});
        // For ENTITY_DEFAULT and a::b::Order this yields entity_entity_default_a_b_order,
        // lower-cased as a whole.
        QString base = QStringLiteral("entity_") + colorKey.section(QLatin1Char('|'), 0, 0) + QStringLiteral("_") + key;
        base = base.replace(QStringLiteral("::"), QStringLiteral("_")).toLower();
        benchWrite(QDir(colorDir).filePath(base + QStringLiteral(".json")), benchText(doc));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, whose constructor chooses the platform plug-in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench_prompter unattended;
    QStandardPaths::setTestModeEnabled(true);
    // Name and test mode both influence the paths QStandardPaths returns, so they are set before
    // the context is loaded.
    QCoreApplication::setApplicationName(QStringLiteral("TavreloSourceControlBench"));
    // Declared ahead of the project and the plug-in, so it is destroyed, and its folder deleted,
    // after them.
    QTemporaryDir work;
    kz::KzClassX::registerAllClasses(true, true);
    context::ctx_global::loadContext();

    if (!benchFillProject(work.path())) {
        std::printf("could not build the generated project\n");
        return 1;
    }
    const model::project_ptr loaded = benchLoadProject(work.path());

    const QString ours = QDir(work.path()).filePath(QStringLiteral("export"));
    const QString theirs = QDir(work.path()).filePath(QStringLiteral("reference"));
    QDir().mkpath(ours);
    plugin::source_control_export plugin;
    plugin.setExportPath(ours);
    // A new builder for each run, while the plug-in with its export path and the loaded project
    // are shared by all runs.
    const auto exportOnce = [&plugin, &loaded] {
        plugin::source_control_export_builder builder(&plugin);
        const kz_bool result = builder.build(*loaded);
        if (!result)
            std::printf("export failed: %s\n", qPrintable(result.getDescription()));
    };
    const auto referenceOnce = [&theirs] { benchHandWritten(theirs); };

    // The label is literal text; a change to kEntities or kProperties has to be repeated in it.
    benchPrintInterleavedRatio("source-control tree, 500 entities x 20 properties", "export", kRuns, kGoal,
                               exportOnce, referenceOnce);
    loaded->terminate();
    return 0;
}
