// Times the PostgreSQL full-script export of a large project against what a
// PostgreSQL user would otherwise run to get the same DDL, pg_dump
// --schema-only of the database that the script created, and prints the
// medians of five runs and their ratio; the time psql takes to apply the
// script is printed for scale. The server is the test servers' PostgreSQL
// (see setup.sh), started on 127.0.0.1 in a temporary folder.
//
// The project, built once and untimed in a temporary folder: 1000 entities of
// 20 properties of mixed types (every fifth indexed, every seventh unique),
// each with a many-to-one to the entity before it (the first to the last),
// whose one-to-many inverse the save makes in the target; relationships are
// exported as foreign keys.

#include "bench_prompter.h"
#include "bench_median.h"
#include "ddl_real_database.h"
#include "support/db_server_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kEntities = 1000;
constexpr int kProperties = 20;
constexpr double kGoal = 1.0;
constexpr int kClientMilliseconds = 600000;

[[noreturn]] void ddlBenchFail(const QString &what)
{
    std::fprintf(stderr, "ddl_bench: %s\n", qPrintable(what));
    std::exit(1);
}

double ddlBenchMilliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Entity n of the project with its plain properties, not saved yet.
model::entity_ptr ddlBenchEntity(int n)
{
    static const char *const types[] = {"QString", "int", "long", "double", "bool", "QDate", "QDateTime",
                                        "qint64", "QString", "QByteArray", "float", "short", "QTime", "QUuid",
                                        "std::string", "unsigned int", "QString", "long long", "QVariant",
                                        "QString"};
    const QString name = QStringLiteral("e%1").arg(n, 4, 10, QLatin1Char('0'));
    const model::entity_ptr made = ddl_test::entity(0, name, QStringLiteral("t_") + name);
    ddl_test::property(made, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    for (int p = 0; p < kProperties; ++p) {
        const model::property_ptr column =
            ddl_test::property(made, 0, QStringLiteral("p%1").arg(p, 2, 10, QLatin1Char('0')),
                               QString::fromLatin1(types[p]));
        column->setOrder(p + 1);
        column->setIsIndex(p % 5 == 4);
        column->setUnique(p % 7 == 6);
    }
    return made;
}

// The many-to-one from the entity to the target, added to the entity.
void ddlBenchLink(const model::entity_ptr &owner, const model::entity_ptr &target)
{
    const model::property_ptr link = ddl_test::relation(owner, 0, QStringLiteral("previous"), target,
                                                        model::relationship::many_to_one, 0);
    link->setColumnName(QStringLiteral("previous_id"));
    link->setOrder(kProperties + 1);
}

void ddlBenchBuildProject(ddl_test::project_on_disk &disk)
{
    QList<model::entity_ptr> made;
    for (int n = 0; n < kEntities; ++n) {
        made << ddlBenchEntity(n);
        if (n > 0)
            ddlBenchLink(made.last(), made.at(n - 1));
        disk.save(made.last());
        if (made.last()->getId() == 0)
            ddlBenchFail(QStringLiteral("cannot save entity %1").arg(n));
    }
    ddlBenchLink(made.first(), made.last());
    disk.saveChanged(made.first());
    if (!disk.project() || disk.project()->getListOfAllEntities()->count() != kEntities)
        ddlBenchFail(QStringLiteral("the project does not hold its entities"));
}

// Milliseconds of the program run to its end; fails the bench on an error.
double ddlBenchRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(kClientMilliseconds) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        ddlBenchFail(program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()));
    return ddlBenchMilliseconds(timer);
}

void ddlBenchPrintRow(const char *name, double time, double reference)
{
    std::printf("%-46s | %10.1fms | %6.2f |\n", name, time, time / reference);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bench_prompter unattended;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("ddl_bench"));

    const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
    if (!server.isRunning())
        ddlBenchFail(server.error());
    const QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"),
                                                          {QStringLiteral("/usr/lib/postgresql/15/bin")});
    if (pgDump.isEmpty())
        ddlBenchFail(QStringLiteral("pg_dump is not installed"));

    ddl_test::project_on_disk disk;
    QElapsedTimer building;
    building.start();
    ddlBenchBuildProject(disk);
    std::printf("project of %d entities of %d properties built in %.1fs (untimed)\n", kEntities, kProperties,
                ddlBenchMilliseconds(building) / 1000.0);

    plugin::ddl_export ddl;
    ddl.setDDLExportPath(disk.exportDir());
    ddl.setDatabaseType(plugin::ddl_export::postgresql);
    ddl.setExportRelationships(true);
    ddl.setExportDatabaseSchema(plugin::ddl_export::full);
    if (ddl.saveSettings().isValid())
        ddlBenchFail(QStringLiteral("cannot store the export settings"));
    const QString script = ddl_test::realDbScript(disk, ddl_test::real_db::postgresql, QStringLiteral("_full"));
    const QString dump = QDir(disk.location()).filePath(QStringLiteral("dump.sql"));

    std::vector<double> exports;
    std::vector<double> applies;
    std::vector<double> dumps;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const kz_bool exported = ddl.exportProject(*disk.project());
        exports.push_back(ddlBenchMilliseconds(timer));
        if (!exported)
            ddlBenchFail(exported.getDescription());

        const QString name = QStringLiteral("ddl_bench_%1").arg(run);
        const ddl_test::real_database database(ddl_test::real_db::postgresql, name);
        if (!database.error().isEmpty())
            ddlBenchFail(database.error());
        timer.restart();
        const QString applied = database.runScript(script);
        applies.push_back(ddlBenchMilliseconds(timer));
        if (!applied.isEmpty())
            ddlBenchFail(applied);

        dumps.push_back(ddlBenchRun(pgDump,
                                    {QStringLiteral("-h"), server.host(), QStringLiteral("-p"),
                                     QString::number(server.port()), QStringLiteral("-U"), server.user(),
                                     QStringLiteral("--schema-only"), QStringLiteral("-f"), dump, name},
                                    server.clientEnvironment()));
        QFile dumped(dump);
        if (!dumped.open(QIODevice::ReadOnly)
            || QString::fromUtf8(dumped.readAll()).count(QStringLiteral("CREATE TABLE ")) != kEntities)
            ddlBenchFail(QStringLiteral("pg_dump did not give the %1 tables").arg(kEntities));
    }

    const double reference = benchMedian(dumps);
    const double ratio = benchMedian(exports) / reference;
    std::printf("medians of %d runs; PostgreSQL dialect, relationships exported\n", kRuns);
    std::printf("%-46s | %12s | %6s |\n", "operation", "time", "ratio");
    ddlBenchPrintRow("pg_dump --schema-only (reference)", reference, reference);
    ddlBenchPrintRow("full-script export (exportProject)", benchMedian(exports), reference);
    ddlBenchPrintRow("psql applying the script (for scale)", benchMedian(applies), reference);
    std::printf("export / pg_dump = %.2f, goal <= %.1f: %s\n", ratio, kGoal, ratio <= kGoal ? "ok" : "over");
    return 0;
}
