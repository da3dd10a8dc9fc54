// Times the PostgreSQL schema import of a large database against what a
// PostgreSQL user would otherwise run to read the same schema, pg_dump
// --schema-only, and prints the medians of five runs (--runs N: of N) and
// their ratios. The server is the test servers' PostgreSQL (see setup.sh),
// started on 127.0.0.1 in a temporary folder.
//
// The database, made once and untimed: 1000 tables of 20 columns of mixed
// types, each with a key and one foreign key to the table before it (the
// first to the last).
//
// Each plug-in run is paired with a pg_dump right after it, and the plug-in
// ratios are the medians of the pairs' ratios, so that a machine busy for a
// while slows both sides of a pair alike.
//
// Timed, each run in its own child process so that the plug-in's first run
// reads the command line: TvlPostgreSQLImport, and TvlOdbcImport through
// psqlODBC with the PostgreSQL catalogue, without dialog (organize off)
// into an empty project, hosted by an offscreen window and started by its
// menu action as the command line starts it; the timer covers that run.
// The native child also times a load of the imported project in a new
// window (doLoadProject), the reference of the window's part of the run.
// Also timed: in this process, the schema reader alone on an open
// connection; in a child, the reader with the generic importer into a
// window's project that hears nothing of the import (the import's own work,
// without the window's reactions). Run once, when installed and not skipped
// with --no-pgmodeler: pgmodeler-cli importing the same database
// (offscreen, its configuration made first in a temporary HOME).
//
// For profiling: --tables N makes a database of N tables instead of 1000,
// and --wrap-child "<command>" starts every child run under that command
// (for example "valgrind --tool=callgrind").

#include "bench_median.h"
#include "bench_paired_figure.h"
#include "import_fixture_schema.h"
#include "main_wnd_fixture.h"
#include "postgresql_import_process.h"
#include "support/db_server_fixture.h"

#include "core/model/app_schema/app_table.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/generic_importer.h"
#include "core/tools/model_helper.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kDefaultRuns = 5;
constexpr int kDefaultTables = 1000;
constexpr int kColumns = 20;
// The whole plug-in run, its reload of the project included, against pg_dump.
constexpr double kRunGoal = 8.0;
constexpr double kImporterGoal = 2.0;
constexpr double kWindowGoal = 1.2;
constexpr double kPgModelerGoal = 0.01;
constexpr int kClientMilliseconds = 1800000;
const char *const kDatabase = "import_bench";

// The number of tables of the database, set once from --tables.
int importBenchTables = kDefaultTables;
// The command that every child run starts under (--wrap-child), none when empty.
QStringList importBenchWrapper;

[[noreturn]] void importBenchFail(const QString &what)
{
    std::fprintf(stderr, "import_bench: %s\n", qPrintable(what));
    std::exit(1);
}

double importBenchMilliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QString importBenchTable(int n)
{
    return QStringLiteral("t%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The statements of the database: the tables, then their foreign keys.
QStringList importBenchStatements()
{
    static const char *const types[] = {"varchar(50)", "integer", "bigint", "double precision", "boolean",
                                        "date", "timestamp", "text", "numeric(10,2)", "smallint",
                                        "real", "time", "uuid", "bytea", "varchar(200)", "char(3)",
                                        "integer", "text"};
    QStringList statements;
    for (int n = 0; n < importBenchTables; ++n) {
        QString create = QStringLiteral("CREATE TABLE ") + importBenchTable(n)
                         + QStringLiteral(" (id bigint PRIMARY KEY, previous_id bigint");
        for (int c = 0; c < kColumns - 2; ++c)
            create += QStringLiteral(", c%1 %2").arg(c, 2, 10, QLatin1Char('0')).arg(QLatin1String(types[c]));
        statements << create + QStringLiteral(");");
    }
    for (int n = 0; n < importBenchTables; ++n)
        statements << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT fk_%1_previous FOREIGN KEY (previous_id) "
                                     "REFERENCES %2 (id);")
                          .arg(importBenchTable(n),
                               importBenchTable((n + importBenchTables - 1) % importBenchTables));
    return statements;
}

void importBenchMakeDatabase()
{
    const QString connection = QStringLiteral("import_bench_setup");
    {
        QSqlDatabase database =
            import_test::freshServerDatabase(QStringLiteral("postgresql"), QString::fromLatin1(kDatabase), connection);
        if (!database.isOpen())
            importBenchFail(QStringLiteral("cannot create the database: ") + database.lastError().text());
        const QStringList statements = importBenchStatements();
        for (int first = 0; first < statements.count(); first += 100) {
            QSqlQuery query(database);
            if (!query.exec(statements.mid(first, 100).join(QLatin1Char('\n'))))
                importBenchFail(query.lastError().text());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Milliseconds of the program run to its end, and its standard output;
// fails the bench on an error.
double importBenchRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(kClientMilliseconds) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        importBenchFail(program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()));
    if (output)
        *output = process.readAllStandardOutput();
    return importBenchMilliseconds(timer);
}

// Where the child of a run finds the parent's server: host, port and user
// as arguments, the password in PGPASSWORD.
struct import_bench_server
{
    QString host;
    QString port;
    QString user;
    QString password;
};

// A connection to the bench database on the server; a failure ends the run.
QSqlDatabase importBenchOpen(const QString &connection, const import_bench_server &server)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    database.setHostName(server.host);
    database.setPort(server.port.toInt());
    database.setDatabaseName(QString::fromLatin1(kDatabase));
    database.setUserName(server.user);
    database.setPassword(server.password);
    if (!database.open())
        importBenchFail(database.lastError().text());
    return database;
}

// Child mode: one import without dialog into a new empty project, by the
// PostgreSQL plug-in or, with `odbc`, by the ODBC plug-in through psqlODBC
// (data source bench_pg, PostgreSQL catalogue); prints the milliseconds of
// the plug-in run.
int importBenchImportOnce(const import_bench_server &server, bool odbc)
{
    QTemporaryDir dir;
    main_wnd_test::installation installation;
    const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("bench"));
    const auto window = main_wnd_test::newWindow();
    const QString prefix = odbc ? QStringLiteral("--TvlOdbcImport_") : QStringLiteral("--TvlPostgreSQLImport_");
    QStringList line{QStringLiteral("/opt/tavrelo/Tavrelo"), prefix + QStringLiteral("login=") + server.user,
                     prefix + QStringLiteral("pwd=") + server.password, prefix + QStringLiteral("organize_diagram=0")};
    if (odbc)
        line << prefix + QStringLiteral("dsn=bench_pg") << prefix + QStringLiteral("db_type=1");
    else
        line << prefix + QStringLiteral("db_ip=") + server.host << prefix + QStringLiteral("db_port=") + server.port
             << prefix + QStringLiteral("db_name=") + QString::fromLatin1(kDatabase);
    view::main_wnd_test_access::checkAppArguments(*window, line);
    window->doLoadProject(project);
    QAction *run = main_wnd_test::pluginRunAction(
        *window, QString::fromLatin1(odbc ? plugin::guid::odbc_import : plugin::guid::postgresql_import));
    if (!run)
        importBenchFail(QStringLiteral("the import plug-in is not loaded"));
    QElapsedTimer timer;
    timer.start();
    run->trigger();
    const double elapsed = importBenchMilliseconds(timer);
    // A failed run shows the plug-in error; a run without the command line
    // would have asked for its dialog.
    for (const auto &call : installation.prompter.calls)
        importBenchFail(call.kind + QStringLiteral(": ") + call.text);
    const model::project_ptr result = view::main_wnd_test_access::project(*window);
    if (!result || result->getListOfAllEntities()->count() != importBenchTables)
        importBenchFail(QStringLiteral("the import did not give the %1 entities").arg(importBenchTables));
    // The reference of the window's part: a load of the imported project in a
    // window of its own, as the user opens it.
    const auto reader = main_wnd_test::newWindow();
    timer.restart();
    reader->doLoadProject(project);
    const double load = importBenchMilliseconds(timer);
    std::printf("%.3f %.3f\n", elapsed, load);
    return 0;
}

// Child mode: the PostgreSQL reader and the generic importer alone into a
// new empty project of a window that hears nothing of the import: the
// import's own work, without the window's reactions to it; prints its
// milliseconds.
int importBenchImporterOnce(const import_bench_server &server)
{
    QTemporaryDir dir;
    main_wnd_test::installation installation;
    const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("bench"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(project);
    const QString connection = QStringLiteral("import_bench_importer");
    double elapsed = 0;
    {
        QSqlDatabase database = importBenchOpen(connection, server);
        QElapsedTimer timer;
        timer.start();
        plugin::postgresql_import_process reader(&database);
        const kz_bool read = reader.startProcess();
        if (!read)
            importBenchFail(read.getDescription());
        for (const auto &entry : *reader.getListOfTables())
            entry.second->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), QString());
        plugin::generic_importer importer;
        importer.setProcessName(QStringLiteral("TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN"));
        importer.setImportComment(false);
        importer.setImportDefaultValue(false);
        importer.setListOfTables(reader.getListOfTables());
        const kz_bool imported = tools::model_helper::importGeneric(&importer);
        elapsed = importBenchMilliseconds(timer);
        if (!imported || importer.getImportCount() != importBenchTables)
            importBenchFail(QStringLiteral("the importer did not give the %1 entities: ").arg(importBenchTables)
                            + imported.getDescription());
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    std::printf("%.3f\n", elapsed);
    return 0;
}

double importBenchReaderAlone(const tvltest::db_server &server)
{
    const QString connection = QStringLiteral("import_bench_reader");
    double elapsed = 0;
    {
        QSqlDatabase database = importBenchOpen(connection,
                                                {server.host(), QString::number(server.port()),
                                                 server.user(), server.password()});
        QElapsedTimer timer;
        timer.start();
        plugin::postgresql_import_process reader(&database);
        const kz_bool read = reader.startProcess();
        elapsed = importBenchMilliseconds(timer);
        if (!read || reader.getListOfTables()->count() != importBenchTables)
            importBenchFail(QStringLiteral("the reader did not give the %1 tables: ").arg(importBenchTables)
                            + read.getDescription());
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return elapsed;
}

// The environment of the ODBC child: unixODBC reads the bench's own drivers
// and data source (bench_pg, the bench database) from `folder`, never /etc.
QProcessEnvironment importBenchOdbcEnvironment(const tvltest::db_server &server, const QString &folder)
{
    QFile drivers(folder + QStringLiteral("/odbcinst.ini"));
    QFile sources(folder + QStringLiteral("/odbc.ini"));
    if (!drivers.open(QIODevice::WriteOnly) || !sources.open(QIODevice::WriteOnly))
        importBenchFail(QStringLiteral("cannot write the ODBC configuration"));
    drivers.write("[PostgreSQL Unicode]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so\n");
    sources.write(QStringLiteral("[bench_pg]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n")
                      .arg(server.host(), QString::number(server.port()), QString::fromLatin1(kDatabase))
                      .toUtf8());
    QProcessEnvironment environment = server.clientEnvironment();
    environment.insert(QStringLiteral("ODBCSYSINI"), folder);
    environment.insert(QStringLiteral("ODBCINI"), sources.fileName());
    return environment;
}

// One child run of a plug-in ("native" or "odbc"); its milliseconds, and
// those of the load of the imported project where the child prints them.
double importBenchChild(const tvltest::db_server &server, const QString &kind, const QProcessEnvironment &environment,
                        double *load = nullptr)
{
    QByteArray printed;
    QStringList line = importBenchWrapper;
    line << QCoreApplication::applicationFilePath() << QStringLiteral("--import-once") << kind << server.host()
         << QString::number(server.port()) << server.user() << QStringLiteral("--tables")
         << QString::number(importBenchTables);
    importBenchRun(line.first(), line.mid(1), environment, &printed);
    const QString times = QString::fromLatin1(printed).trimmed().section(QLatin1Char('\n'), -1);
    if (load)
        *load = times.section(QLatin1Char(' '), 1, 1).toDouble();
    return times.section(QLatin1Char(' '), 0, 0).toDouble();
}

// pgmodeler-cli's import of the database, once; negative when not installed.
double importBenchPgModeler(const tvltest::db_server &server)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pgmodeler-cli"));
    if (program.isEmpty())
        return -1;
    QTemporaryDir home;
    QProcessEnvironment environment = server.clientEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    importBenchRun(program, {QStringLiteral("--create-configs"), QStringLiteral("--silent")}, environment);
    return importBenchRun(program,
                          {QStringLiteral("--import-db"), QStringLiteral("--input-db"), QString::fromLatin1(kDatabase),
                           QStringLiteral("--host"), server.host(), QStringLiteral("--port"),
                           QString::number(server.port()), QStringLiteral("--user"), server.user(),
                           QStringLiteral("--passwd"), server.password(), QStringLiteral("--output"),
                           home.filePath(QStringLiteral("import.dbm")), QStringLiteral("--silent")},
                          environment);
}

// pg_dump --schema-only of the bench database into `dump`; its milliseconds.
// Fails the bench when the dump does not hold every table.
double importBenchDump(const QString &pgDump, const tvltest::db_server &server, const QString &dump)
{
    const double elapsed = importBenchRun(pgDump,
                                          {QStringLiteral("-h"), server.host(), QStringLiteral("-p"),
                                           QString::number(server.port()), QStringLiteral("-U"), server.user(),
                                           QStringLiteral("--schema-only"), QStringLiteral("-f"), dump,
                                           QString::fromLatin1(kDatabase)},
                                          server.clientEnvironment());
    QFile dumped(dump);
    if (!dumped.open(QIODevice::ReadOnly)
        || QString::fromUtf8(dumped.readAll()).count(QStringLiteral("CREATE TABLE ")) != importBenchTables)
        importBenchFail(QStringLiteral("pg_dump did not give the %1 tables").arg(importBenchTables));
    return elapsed;
}

void importBenchPrintRow(const char *name, double time, double reference)
{
    std::printf("%-52s | %10.1fms | %7.3f |\n", name, time, time / reference);
}

// A plug-in run against the pg_dump of its pairs: medians and the median of
// the pairs' ratios.
void importBenchPrintPaired(const char *name, const paired_figure &figure)
{
    std::printf("%-52s | %10.1fms | %7.3f | pg_dump of its pairs %.1fms\n", name, figure.oursMs(), figure.ratio(),
                figure.referenceMs());
}

void importBenchPrintGoal(const char *name, double ratio, double goal)
{
    std::printf("%s = %.2f, goal <= %.1f: %s\n", name, ratio, goal, ratio <= goal ? "ok" : "over");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("import_bench"));
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype tablesAt = arguments.indexOf(QStringLiteral("--tables"));
    if (tablesAt > 0 && arguments.value(tablesAt + 1).toInt() > 1)
        importBenchTables = arguments.value(tablesAt + 1).toInt();
    const qsizetype wrapperAt = arguments.indexOf(QStringLiteral("--wrap-child"));
    if (wrapperAt > 0)
        importBenchWrapper = QProcess::splitCommand(arguments.value(wrapperAt + 1));
    const qsizetype child = arguments.indexOf(QStringLiteral("--import-once"));
    if (child > 0 && arguments.count() > child + 4) {
        const import_bench_server childServer{arguments.at(child + 2), arguments.at(child + 3),
                                              arguments.at(child + 4), qEnvironmentVariable("PGPASSWORD")};
        if (arguments.at(child + 1) == QLatin1String("importer"))
            return importBenchImporterOnce(childServer);
        return importBenchImportOnce(childServer, arguments.at(child + 1) == QLatin1String("odbc"));
    }

    const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
    if (!server.isRunning())
        importBenchFail(server.error());

    const QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"),
                                                          {QStringLiteral("/usr/lib/postgresql/15/bin")});
    if (pgDump.isEmpty())
        importBenchFail(QStringLiteral("pg_dump is not installed"));
    QElapsedTimer building;
    building.start();
    importBenchMakeDatabase();
    std::printf("database of %d tables of %d columns, one foreign key each, made in %.1fs (untimed)\n",
                importBenchTables, kColumns, importBenchMilliseconds(building) / 1000.0);
    std::fflush(stdout);

    // --runs N takes the medians of N runs instead of five.
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 && arguments.value(runsAt + 1).toInt() > 0 ? arguments.value(runsAt + 1).toInt()
                                                                         : kDefaultRuns;
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("dump.sql"));
    const QProcessEnvironment odbcEnvironment = importBenchOdbcEnvironment(server, dir.path());
    paired_figure imports;
    paired_figure odbcImports;
    std::vector<double> readers;
    std::vector<double> importers;
    std::vector<double> dumps;
    std::vector<double> loads;
    std::vector<double> windowGoals;
    for (int run = 0; run < runs; ++run) {
        double load = 0;
        const double native = importBenchChild(server, QStringLiteral("native"), server.clientEnvironment(), &load);
        imports.add(native, importBenchDump(pgDump, server, dump));
        loads.push_back(load);
        const double odbc = importBenchChild(server, QStringLiteral("odbc"), odbcEnvironment);
        odbcImports.add(odbc, importBenchDump(pgDump, server, dump));
        dumps.push_back(imports.reference.back());
        dumps.push_back(odbcImports.reference.back());
        readers.push_back(importBenchReaderAlone(server));
        importers.push_back(importBenchChild(server, QStringLiteral("importer"), server.clientEnvironment()));
        windowGoals.push_back(native / (importers.back() + kWindowGoal * load));
        std::printf("run %d: plug-in run %.1fms (pg_dump %.1fms), ODBC plug-in run %.1fms (pg_dump %.1fms), "
                    "reader and importer %.1fms, load %.1fms, "
                    "plug-in run / (reader and importer + %.1f x load) = %.2f\n",
                    run + 1, native, imports.reference.back(), odbc, odbcImports.reference.back(),
                    importers.back(), load, kWindowGoal, windowGoals.back());
        std::fflush(stdout);
    }

    const double reference = benchMedian(dumps);
    std::printf("medians of %d runs (ratios of the plug-in runs: medians of their pairs' ratios)\n", runs);
    std::printf("%-52s | %12s | %7s |\n", "operation", "time", "ratio");
    importBenchPrintRow("pg_dump --schema-only (reference, every pair)", reference, reference);
    importBenchPrintPaired("TvlPostgreSQLImport without dialog (plug-in run)", imports);
    importBenchPrintRow("PostgreSQL schema reader alone", benchMedian(readers), reference);
    importBenchPrintRow("reader and generic importer, no window reactions", benchMedian(importers), reference);
    importBenchPrintPaired("TvlOdbcImport type 1 through psqlODBC (plug-in run)", odbcImports);
    importBenchPrintRow("doLoadProject of the imported project (window)", benchMedian(loads), reference);
    importBenchPrintGoal("plug-in run, reload included / pg_dump", imports.ratio(), kRunGoal);
    importBenchPrintGoal("ODBC plug-in run, reload included / pg_dump", odbcImports.ratio(), kRunGoal);
    importBenchPrintGoal("reader and importer / pg_dump", benchMedian(importers) / reference, kImporterGoal);
    const double windowRatio = benchMedian(windowGoals);
    std::printf("plug-in run / (reader and importer + %.1f x load), same run = %.2f, goal <= 1: %s\n", kWindowGoal,
                windowRatio, windowRatio <= 1 ? "ok" : "over");
    if (arguments.contains(QStringLiteral("--no-pgmodeler"))) {
        std::printf("pgmodeler-cli: skipped (--no-pgmodeler)\n");
        return 0;
    }
    const double pgModeler = importBenchPgModeler(server);
    if (pgModeler < 0) {
        std::printf("pgmodeler-cli: not installed (see setup.sh)\n");
        return 0;
    }
    const double pgModelerRatio = imports.oursMs() / pgModeler;
    importBenchPrintRow("pgmodeler-cli --import-db (once, second reference)", pgModeler, reference);
    std::printf("import / pgmodeler-cli = %.3f, goal <= %.2f: %s\n", pgModelerRatio, kPgModelerGoal,
                pgModelerRatio <= kPgModelerGoal ? "ok" : "over");
    return 0;
}
