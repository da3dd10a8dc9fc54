// Times the JSON export and the JSON import of a generated project (500
// entities of 20 properties) against hand-written code on the same rows:
// the export against QSqlQuery reads of the model tables written as one
// indented QJsonDocument, the import against parsing that document and
// writing its rows into a copy of the project file with prepared QSqlQuery
// inserts in one transaction. Each side runs once to warm up, then the
// median of several runs counts; both ratios are printed, of wall and of
// processor time.

#include "bench_prompter.h"
#include "bench_generated_project.h"

#include "json_import.h"
#include "json_import_process.h"
#include "xml_export_file.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_class_x.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kEntities = 500;
constexpr int kProperties = 20;
constexpr int kRuns = 5;
constexpr double kGoal = 1.5;

// Both directions walk this one list, so the import looks up the same keys that the export wrote.
// The names are joined into the SQL text, as a table name cannot be a bound value.
const char *const kTables[] = {"t_project", "t_project_params", "t_entity", "t_enumeration", "t_comment",
                               "t_property", "t_property_type", "t_relationship"};

// The connection stays registered under its name until the caller removes it. Callers keep the
// handle and its queries in an inner block, because removeDatabase must come after the last of
// them is destroyed.
QSqlDatabase jsonBenchOpen(const QString &file, const QString &name)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(file);
    database.open();
    return database;
}

// Every row of the model tables as JSON objects of their columns, one array
// per table, written as one indented document.
void jsonBenchWriteByHand(const QString &projectFile, const QString &path)
{
    {
        QSqlDatabase database = jsonBenchOpen(projectFile, QStringLiteral("bench_export"));
        QJsonObject root;
        for (const char *table : kTables) {
            QJsonArray rows;
            QSqlQuery query(QStringLiteral("SELECT * FROM ") + QLatin1String(table), database);
            while (query.next()) {
                const QSqlRecord record = query.record();
                QJsonObject row;
                // Values are keyed by column name, and QJsonObject keeps its keys sorted, so the
                // table's own column order is not preserved in the document.
                for (int column = 0; column < record.count(); ++column)
                    row.insert(record.fieldName(column), QJsonValue::fromVariant(query.value(column)));
                rows.append(row);
            }
            root.insert(QLatin1String(table), rows);
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_export"));
}

// The document written above, read into a copy of the project file: every
// table emptied and its rows inserted, in one transaction.
void jsonBenchReadByHand(const QString &path, const QString &projectFile, const QString &copyFile)
{
    // QFile::copy refuses to overwrite, so without the removal every run after the first would
    // keep working on the previous copy.
    QFile::remove(copyFile);
    QFile::copy(projectFile, copyFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    {
        QSqlDatabase database = jsonBenchOpen(copyFile, QStringLiteral("bench_import"));
        // Outside a transaction SQLite would commit each insert on its own, which would dominate
        // the measured time.
        database.transaction();
        for (const char *table : kTables) {
            // The constructor runs the statement at once. The copy arrives with the project's
            // rows, which would otherwise collide with the same rows inserted again.
            QSqlQuery(QStringLiteral("DELETE FROM ") + QLatin1String(table), database);
            const QJsonArray rows = root.value(QLatin1String(table)).toArray();
            // Without a first row there are no column names to build the insert from; the table
            // simply stays empty.
            if (rows.isEmpty())
                continue;
            // The first row stands for all of them, since the export writes every column into
            // every row. Keys id and name give "(id,name) VALUES (?,?)".
            const QStringList columns = rows.first().toObject().keys();
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            // Prepared once for the table and executed for each row; values are bound by position,
            // so they must follow the order of the column list.
            QSqlQuery insert(database);
            insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QLatin1String(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const QJsonValue &row : rows) {
                const QJsonObject values = row.toObject();
                for (int i = 0; i < columns.size(); ++i)
                    insert.bindValue(i, values.value(columns.at(i)).toVariant());
                // A failed row is reported and the loop goes on, so the commit still keeps the
                // other rows.
                if (!insert.exec())
                    std::printf("hand-written insert into %s: %s\n", table, qPrintable(insert.lastError().text()));
            }
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_import"));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plug-in while QApplication is constructed, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench_prompter unattended;
    // Sends the standard paths to test locations, away from the user's own settings; it is set
    // before the global context is loaded.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TavreloJsonBench"));
    QTemporaryDir work;
    kz::KzClassX::registerAllClasses(true, true);
    context::ctx_global::loadContext();

    // The project is closed after it is made and then loaded again from the work folder, so the
    // runs use the loaded instance.
    if (const model::project_ptr made = benchMakeProject(work.path(), kEntities, kProperties))
        made->terminate();
    else
        return 1;
    const model::project_ptr loaded = benchLoadProject(work.path());

    // The project's key serves as the path of its SQLite file, which the hand-written side opens
    // directly.
    const QString projectFile = loaded->getKey();
    const QString ours = QDir(work.path()).filePath(QStringLiteral("shop.json"));
    const QString theirs = QDir(work.path()).filePath(QStringLiteral("reference.json"));
    const QString referenceCopy = QDir(work.path()).filePath(QStringLiteral("reference.tvl"));
    // A failure is printed but does not stop the bench, and the run's time still counts, so the
    // figures hold only when no such message appears.
    const auto exportOnce = [&] {
        const kz_bool result = plugin::xml_export_file::writeJson(*loaded, ours);
        if (!result)
            std::printf("export failed: %s\n", qPrintable(result.getDescription()));
    };
    const auto exportByHand = [&] { jsonBenchWriteByHand(projectFile, theirs); };
    plugin::json_import importer;
    importer.setImportFile(ours);
    // Imports the file of the latest exportOnce back into the loaded project itself, so the
    // following rounds export what was imported. The settings object is shared by the runs, while
    // the process object is new for each.
    const auto importOnce = [&] {
        plugin::json_import_process process;
        const kz_bool result = process.import(&importer, *loaded);
        if (!result)
            std::printf("import failed: %s\n", qPrintable(result.getDescription()));
        // Loading the project context again is part of the import's measured time.
        context::ctx_project::loadContext();
    };
    const auto importByHand = [&] { jsonBenchReadByHand(theirs, projectFile, referenceCopy); };

    // The warm-up also creates the files: each import reads the document its own side exported, so
    // the exports have to run first.
    exportOnce();
    exportByHand();
    importOnce();
    importByHand();
    std::vector<bench_times> exportTimes;
    std::vector<bench_times> exportReference;
    std::vector<bench_times> importTimes;
    std::vector<bench_times> importReference;
    // The two sides alternate within each round, so a slow spell of the machine tends to touch
    // both rather than one alone.
    for (int run = 0; run < kRuns; ++run) {
        exportTimes.push_back(benchTimes(exportOnce));
        exportReference.push_back(benchTimes(exportByHand));
        importTimes.push_back(benchTimes(importOnce));
        importReference.push_back(benchTimes(importByHand));
    }
    std::printf("%-62s | %9s %9s | %s\n", "case (500 entities x 20 properties)", "ours", "reference", "ratio");
    benchPrintRatioRows("JSON export (save + indented document)", exportTimes, exportReference, kGoal);
    benchPrintRatioRows("JSON import (read, validate, rewrite, swap)", importTimes, importReference, kGoal);
    loaded->terminate();
    return 0;
}
