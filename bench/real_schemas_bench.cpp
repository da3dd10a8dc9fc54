// The import round trip on schemas of real applications: each schema file
// given ("<reader>:<name>:<file>", reader sqlite, mysql or postgresql) is
// loaded into a fresh database of its server (the test servers' PostgreSQL
// and MariaDB on 127.0.0.1, or an SQLite file) by the server's own client,
// imported into a new project by the program in batch mode, exported as the
// full DDL for the same server and applied to a fresh empty database; the
// C++ entities of the imported project are exported and built against the
// SDK. Prints one line per schema: tables, columns, primary and foreign keys
// and NOT NULL columns of the source; how many of each the round trip kept;
// the apply errors; the columns whose type holds less than the source's; the
// import and export seconds; whether the C++ built. The exit status is 0 only
// when every source loaded whole and its round trip lost, changed and left
// unbuilt nothing. Run by bench/real_schemas.sh, which fetches the schema files.

#include "batch_program.h"
#include "column_narrowing.h"
#include "generated_cpp_build.h"
#include "import_fixture_schema.h"
#include "support/db_server_fixture.h"
#include "text_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Tally of one catalogue, or of the part of it found again in another. `keys` counts the primary
// key lines, and `notNull` is a subset of `columns`, so the five numbers are not meant to be added
// up.
struct catalogue_counts
{
    int tables = 0;
    int columns = 0;
    int keys = 0;
    int foreignKeys = 0;
    int notNull = 0;
};

// The counts of the catalogue's lines, or of those also in `kept` when given.
catalogue_counts countCatalogue(const QStringList &catalogue, const QStringList *kept = nullptr)
{
    // Each catalogue line reads "table: item", and the item's text decides what it is: "orders:
    // primary key (id)" adds a key, and whatever is neither a primary nor a foreign key counts as
    // a column. Tables have no line of their own, so they are gathered from the prefixes in a set,
    // which counts a table of twenty columns once.
    catalogue_counts counts;
    QSet<QString> tables;
    QSet<QString> keptTables;
    for (const QString &line : catalogue) {
        const QString table = line.section(QStringLiteral(": "), 0, 0);
        tables.insert(table);
        if (kept) {
            // A table is kept as soon as one line of the other catalogue starts with its name and
            // ": ", even when none of its lines matches in full. The separator belongs to the
            // test: without it "order" would be found through a line of "order_items".
            bool seen = false;
            for (const QString &other : *kept)
                seen = seen || other.startsWith(table + QStringLiteral(": "));
            if (seen)
                keptTables.insert(table);
        }
        // From here on only whole lines count as kept. A column whose text differs at all, say by
        // a missing " NOT NULL", is counted neither as a column nor as a NOT NULL column, while
        // its table has already been counted above.
        if (kept && !kept->contains(line))
            continue;
        // The 2 is the length of ": ", the separator the table name was split at.
        const QString item = line.mid(table.length() + 2);
        if (item.startsWith(QLatin1String("primary key (")))
            ++counts.keys;
        else if (item.startsWith(QLatin1String("foreign key (")))
            ++counts.foreignKeys;
        else {
            ++counts.columns;
            if (item.endsWith(QLatin1String(" NOT NULL")))
                ++counts.notNull;
        }
    }
    counts.tables = static_cast<int>(kept ? keptTables.count() : tables.count());
    return counts;
}

// The columns of both catalogues whose target type holds less than the
// source's, "table: column: source -> target (how)", in the catalogue's order.
QStringList narrowedColumns(const QMap<QString, QString> &source, const QMap<QString, QString> &target,
                            const QString &reader)
{
    QStringList narrowed;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        // A column missing from the target is passed over here, as there are no two types to
        // compare; its absence shows in the kept counts and among the "lost" lines instead.
        const auto found = target.constFind(it.key());
        if (found == target.cend())
            continue;
        // An empty answer means nothing to report. The reader is passed along because the
        // comparison is made for that server's types, unlike the one in `retypedColumns`.
        const QString how = real_schemas::narrowing(it.value(), found.value(), reader);
        if (!how.isEmpty())
            narrowed << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + found.value()
                            + QStringLiteral(" (") + how + QLatin1Char(')');
    }
    return narrowed;
}

// The columns of both catalogues whose target type changed the source's kind,
// "table: column: source -> target (how)".
QStringList retypedColumns(const QMap<QString, QString> &source, const QMap<QString, QString> &target)
{
    // Same walk and same output form as `narrowedColumns`, but the question put to each pair of
    // types is whether the kind changed. The two are asked independently, so one column can appear
    // in both lists.
    QStringList retyped;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        const auto found = target.constFind(it.key());
        if (found == target.cend())
            continue;
        const QString how = real_schemas::retyping(it.value(), found.value());
        if (!how.isEmpty())
            retyped << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + found.value()
                           + QStringLiteral(" (") + how + QLatin1Char(')');
    }
    return retyped;
}

// The import's messages that name a foreign key as left out.
QStringList leftOutForeignKeys(const QString &importOutput)
{
    // Both fragments must be in the same line, which ties this to the wording of the import's
    // message: if that wording changes, the keys are no longer recognised and the report moves
    // them from "named as left out" to "neither", which fails the schema.
    QStringList named;
    for (const QString &line : importOutput.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("' : foreign key (")) && line.contains(QLatin1String(") left out")))
            named << line.trimmed();
    return named;
}

// "table: column" of the defaults that the import's messages name as left
// out, lower case as the source's defaults are keyed.
QSet<QString> leftOutDefaults(const QString &importOutput)
{
    // The value is matched greedily so that a default which itself contains quotes is still passed
    // over whole, whereas the column and table names stop at their first quote. Being static, the
    // expression is built once for all schemas.
    static const QRegularExpression named(
        QStringLiteral("Default value '.*' of column '([^']*)' of table '([^']*)' left out"));
    QSet<QString> keys;
    for (const QString &line : importOutput.split(QLatin1Char('\n')))
        if (const QRegularExpressionMatch match = named.match(line); match.hasMatch())
            keys.insert(match.captured(2).section(QLatin1Char('.'), -1).toLower() + QStringLiteral(": ")
                        + match.captured(1).toLower());
    return keys;
}

// "3 fewer bytes, 1 time zone dropped": the narrowed columns counted by how.
QString narrowedByHow(const QStringList &narrowed)
{
    QMap<QString, int> counts;
    // The reason is what follows the last "(", less the closing bracket. Taking the last one
    // matters because types carry brackets too: "t: c: varchar(20) -> varchar(10) (fewer bytes)"
    // yields "fewer bytes". A reason that itself held a "(" would be cut short.
    for (const QString &line : narrowed)
        ++counts[line.section(QLatin1Char('('), -1).chopped(1)];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QString::number(it.value()) + QLatin1Char(' ') + it.key();
    return parts.join(QStringLiteral(", "));
}

// The build's error line that best tells the cause: the first one in a
// generated class file (not the export macros' header), its folder left out,
// else the first one.
QString causeOf(const tvltest::cpp_build_result &build)
{
    for (const QString &line : build.errors) {
        // Of a path such as "/tmp/x/source/a.h:5: error: ..." only "a.h:5: error: ..." is
        // returned; the 8 added below is the length of "/source/".
        const qsizetype source = line.indexOf(QLatin1String("/source/"));
        if (source >= 0 && !line.contains(QLatin1String("_export.gen.h")) && line.contains(QLatin1String("error:")))
            return line.mid(source + 8);
    }
    return build.firstError;
}

// The build's failures counted by cause: composite keys, one-to-many
// collections keyed by an id other than long or QString, and any other
// failure by its first line.
QString causesOf(const tvltest::cpp_build_result &build)
{
    // Every error line lands in exactly one group, the first whose test it meets, so a line naming
    // both `std::pair<` and `KzCollection<` counts as a composite key. The numbers are error
    // lines, not distinct mistakes: one bad key can account for many of them.
    int composite = 0;
    int collectionKeys = 0;
    QString other;
    int others = 0;
    for (const QString &line : build.errors) {
        if (line.contains(QLatin1String("std::pair<")) || line.contains(QLatin1String("std::tuple<"))
            || line.contains(QLatin1String("QPair<")))
            ++composite;
        else if (line.contains(QLatin1String("KzCollection<")) || line.contains(QLatin1String("keys its collections")))
            ++collectionKeys;
        else if (others++ == 0)
            other = line.section(QLatin1String("error: "), 1).left(160);
    }
    QStringList causes;
    if (composite > 0)
        causes << QStringLiteral("composite key (%1 lines)").arg(composite);
    if (collectionKeys > 0)
        causes << QStringLiteral("collection keyed by another id type (%1 lines)").arg(collectionKeys);
    if (others > 0)
        causes << QStringLiteral("other (%1 lines, first: %2)").arg(others).arg(other);
    return causes.join(QStringLiteral("; "));
}

// Only for readers that have a server: any reader but "mysql" gives PostgreSQL, "sqlite" included,
// so callers must deal with SQLite before they ask.
tvltest::db_server::server_kind serverKind(const QString &reader)
{
    return reader == QLatin1String("mysql") ? tvltest::db_server::server_kind::mariadb
                                            : tvltest::db_server::server_kind::postgresql;
}

// Runs the script through the server's own client on the database, going on
// after errors; the number of errors it reported.
int applyScript(const QString &reader, const QString &database, const QString &script, QString &firstError)
{
    // `database` is a file path for SQLite and a database name for the servers, as `freshDatabase`
    // hands it out in `clientName`. `firstError` is written only when an error is found, so the
    // caller should pass it in empty.
    QProcess client;
    QStringList arguments;
    QString program;
    if (reader == QLatin1String("sqlite")) {
        program = QStringLiteral("sqlite3");
        arguments << database;
    } else {
        const tvltest::db_server &server = tvltest::db_server::instance(serverKind(reader));
        program = server.clientProgram();
        arguments = server.clientArguments();
        if (reader == QLatin1String("postgresql")) {
            // The server's stock arguments name a database of their own, which is replaced in this
            // copy of the list. For psql it is the value after "-d"; that option has to be
            // present, as otherwise the index would come out as 0 and the first argument would be
            // overwritten.
            arguments[arguments.indexOf(QStringLiteral("-d")) + 1] = database;
            arguments << QStringLiteral("-q") << QStringLiteral("-v") << QStringLiteral("ON_ERROR_STOP=0");
        } else {
            // For the MariaDB client the database is the last argument. It is replaced before the
            // insertion, and "--force", which makes the client go on after an SQL error, goes in
            // second so that both the first and the last argument keep their places.
            arguments.last() = database;
            arguments.insert(1, QStringLiteral("--force"));
        }
        client.setProcessEnvironment(server.clientEnvironment());
    }
    // The script is fed through standard input, so all three clients are driven alike whatever
    // options they have for reading a file.
    client.setStandardInputFile(script);
    client.start(program, arguments);
    // Without a time limit, since the default of 30 seconds could cut off the load of a large
    // schema and leave a partial catalogue to compare.
    client.waitForFinished(-1);
    const QStringList lines = QString::fromLocal8Bit(client.readAllStandardError()).split(QLatin1Char('\n'));
    int errors = 0;
    for (const QString &line : lines) {
        // Errors are recognised by their text, because psql told to go on after errors still exits
        // with 0. "ERROR" is what psql and the MariaDB client print, "Error:" and "Parse error"
        // come from sqlite3. Notices and warnings on the same stream are passed over.
        if (line.contains(QLatin1String("ERROR")) || line.contains(QLatin1String("Error:"))
            || line.startsWith(QLatin1String("Parse error"))) {
            if (errors++ == 0)
                firstError = line.left(160);
        }
    }
    return errors;
}

// A fresh empty database of the reader: its name for the client and an open
// connection under the connection name.
QSqlDatabase freshDatabase(const QString &reader, const QString &name, const QString &folder, QString &clientName)
{
    // In both branches the connection is registered under `name`, so the caller must close it, let
    // its copies go and then call `QSqlDatabase::removeDatabase` with that name before it can be
    // used afresh.
    if (reader == QLatin1String("sqlite")) {
        clientName = QDir(folder).filePath(name + QStringLiteral(".db"));
        // A file left by an earlier use would bring its old tables along, so it is deleted before
        // the connection creates it anew.
        QFile::remove(clientName);
        return import_test::freshSqliteDatabase(clientName, {}, name);
    }
    clientName = name;
    return import_test::freshServerDatabase(reader, name, name);
}

// The name serves twice in `main`: as the value of "--plugin=" and as the prefix of that plugin's
// own options, as in "--TvlMySQLImport_db_name=".
QString pluginOf(const QString &reader)
{
    if (reader == QLatin1String("sqlite"))
        return QStringLiteral("TvlSQLiteImport");
    return reader == QLatin1String("mysql") ? QStringLiteral("TvlMySQLImport") : QStringLiteral("TvlPostgreSQLImport");
}

// The value of the DDL export's `db_type` option. It has to agree with `pluginOf`, so that the
// script is written for the kind of server the schema was read from and is later applied to.
QString dialectOf(const QString &reader)
{
    if (reader == QLatin1String("sqlite"))
        return QStringLiteral("1");
    return reader == QLatin1String("mysql") ? QStringLiteral("2") : QStringLiteral("3");
}

} // namespace

// After the one-time setup, each schema goes through the same steps in a fixed order: load, read
// the catalogue, import, export, apply, read again, compare, build the C++, report. A failed step
// does not end the run; later steps cope with its missing result and the next schema follows.
// Status 1 also covers wrong usage and a failed setup.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.count() < 2) {
        std::fprintf(stderr, "usage: real_schemas_bench <folder of the built program> <reader>:<name>:<file> ...\n");
        return 1;
    }
    const QString built = arguments.takeFirst();
    tvltest::batch_program program;
    // One import plugin for each reader plus the two exports are installed with the program. They
    // are looked for as "lib<name>.so", so the bench expects a build with the names used on Linux.
    QStringList plugins;
    for (const char *plugin :
         {"TvlMySQLImport", "TvlPostgreSQLImport", "TvlSQLiteImport", "TvlGenericDDLExport", "TvlCppExport"})
        plugins << built + QStringLiteral("/plugins/lib%1.so").arg(QLatin1String(plugin));
    if (!program.install(built + QStringLiteral("/Tavrelo"), built, plugins)) {
        std::fprintf(stderr, "cannot copy the program from %s\n", qPrintable(built));
        return 1;
    }
    if (!tvltest::shipSdkWith(program, QStringLiteral(TVL_KZERON_SDK_FOLDER))) {
        std::fprintf(stderr, "cannot lay out the SDK %s beside the program\n", TVL_KZERON_SDK_FOLDER);
        return 1;
    }
    // One folder serves all schemas. What is put into it carries the schema's running number,
    // which keeps the entries of one run apart.
    const QString work = program.folder(QStringLiteral("work"));
    tvltest::cpp_build_tools tools;
    // The `TVL_` macros are set when the bench is compiled, so the generated C++ is built with the
    // tools that this configuration names rather than with whatever the PATH offers.
    tools.cmake = QStringLiteral(TVL_CMAKE_COMMAND);
    tools.generator = QStringLiteral(TVL_CMAKE_GENERATOR);
    tools.compiler = QStringLiteral(TVL_CXX_COMPILER);
    tools.launcher = QStringLiteral(TVL_CXX_LAUNCHER);
    tools.jobs = 4;
    // REAL_SCHEMAS_CPP=0 measures the schemas alone, without the C++ builds.
    const bool buildCpp = qEnvironmentVariable("REAL_SCHEMAS_CPP") != QLatin1String("0");

    std::printf("%-28s | %-41s | %-41s | %6s | %8s | %8s | %8s | %5s\n", "schema (server)",
                "source: tables cols pk fk not-null", "kept: tables cols pk fk not-null", "errors", "narrowed",
                "import s", "export s", "C++");
    int failed = 0;
    int number = 0;
    int importedCount = 0;
    int builtCount = 0;
    int narrowedTotal = 0;
    int retypedTotal = 0;
    int errorsTotal = 0;
    int keysUnaccounted = 0;
    int keysLeftOut = 0;
    int defaultsEqual = 0;
    int defaultsLeftOut = 0;
    int defaultsTotal = 0;
    for (const QString &entry : std::as_const(arguments)) {
        // The file is everything after the second colon, so a path may itself contain colons:
        // "mysql:shop:/tmp/a:b.sql" gives "mysql", "shop" and "/tmp/a:b.sql".
        const QString reader = entry.section(QLatin1Char(':'), 0, 0);
        const QString name = entry.section(QLatin1Char(':'), 1, 1);
        const QString file = entry.section(QLatin1Char(':'), 2);
        ++number;
        // Databases are named by number and not by the schema's name, which only labels the
        // report. The same name can therefore be given for two readers, and its characters never
        // reach an SQL statement.
        const QString sourceName = QStringLiteral("rs_source_%1").arg(number);
        const QString targetName = QStringLiteral("rs_target_%1").arg(number);

        QString sourceClient;
        QStringList source;
        QMap<QString, QString> sourceTypes;
        QMap<QString, QString> sourceDefaults;
        QString loadError;
        {
            // The braces end the life of `made` before `removeDatabase` is called, since Qt warns
            // about a connection that is still in use and breaks its queries. It is closed while
            // the client loads the script, so that it holds no lock on an SQLite file, and
            // reopened to read what the client wrote.
            QSqlDatabase made = freshDatabase(reader, sourceName, work, sourceClient);
            made.close();
            applyScript(reader, sourceClient, file, loadError);
            made.open();
            source = import_test::schemaCatalog(made, reader);
            sourceTypes = real_schemas::columnTypes(made, reader);
            sourceDefaults = real_schemas::sourceTextDefaults(made, reader);
            made.close();
        }
        QSqlDatabase::removeDatabase(sourceName);

        const QString project = import_test::emptyProjectFile(work, QStringLiteral("rs_%1").arg(number));
        const QString prefix = QStringLiteral("--") + pluginOf(reader) + QLatin1Char('_');
        // With `import_default_value` on, the defaults end up in the project, where
        // `projectDefaults` looks for them below; without it they could not be compared.
        QStringList importArguments{QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=") + pluginOf(reader),
                                    prefix + QStringLiteral("organize_diagram=0"),
                                    prefix + QStringLiteral("import_default_value=1")};
        // The import reads the very database the client has just filled: SQLite by its file path,
        // a server by address, login and `sourceName`, which for servers is also the client's name
        // for it.
        if (reader == QLatin1String("sqlite")) {
            importArguments << prefix + QStringLiteral("db_path=") + sourceClient;
        } else {
            const tvltest::db_server &server = tvltest::db_server::instance(serverKind(reader));
            importArguments << prefix + QStringLiteral("db_ip=") + server.host()
                            << prefix + QStringLiteral("db_port=") + QString::number(server.port())
                            << prefix + QStringLiteral("db_name=") + sourceName
                            << prefix + QStringLiteral("login=") + server.user()
                            << prefix + QStringLiteral("pwd=") + server.password();
        }
        QElapsedTimer timer;
        // The time is that of the whole program run, so it includes starting the process and
        // loading its plugins. The timer is restarted before the export, which leaves out the work
        // between the two runs.
        timer.start();
        const tvltest::program_run imported = program.run(importArguments, work);
        const double importSeconds = timer.elapsed() / 1000.0;
        const QString scripts = program.folder(QStringLiteral("ddl_%1").arg(number));
        timer.restart();
        // The export is started even when the import failed; the check before `applyScript` then
        // keeps its result from being used.
        const tvltest::program_run exported =
            program.run({QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlGenericDDLExport"),
                         QStringLiteral("--TvlGenericDDLExport_path=") + scripts,
                         QStringLiteral("--TvlGenericDDLExport_db_type=") + dialectOf(reader),
                         QStringLiteral("--TvlGenericDDLExport_relation_as_fk=1"),
                         QStringLiteral("--TvlGenericDDLExport_schema_type=0")},
                        work);
        const double exportSeconds = timer.elapsed() / 1000.0;
        const QStringList written = QDir(scripts).entryList({QStringLiteral("*_full.sql")}, QDir::Files);

        QString targetClient;
        QStringList target;
        QMap<QString, QString> targetTypes;
        QString applyError;
        // -1 stands for a script that was never applied. It appears as such in the table and fails
        // the schema because it is not 0, while `qMax(errors, 0)` keeps it out of the total of
        // apply errors.
        int errors = -1;
        {
            // The target database is made and read even when there is nothing to apply. Its
            // catalogue is then that of an empty database, and the source's tables and columns
            // show as not kept instead of the comparison being skipped.
            QSqlDatabase made = freshDatabase(reader, targetName, work, targetClient);
            made.close();
            // Exactly one full script is expected: with none there is nothing to apply, and with
            // several it would be unclear which one belongs to this schema.
            if (imported.status == 0 && exported.status == 0 && written.count() == 1)
                errors = applyScript(reader, targetClient, QDir(scripts).filePath(written.first()), applyError);
            made.open();
            target = import_test::schemaCatalog(made, reader);
            targetTypes = real_schemas::columnTypes(made, reader);
            made.close();
        }
        QSqlDatabase::removeDatabase(targetName);
        const QStringList narrowed = narrowedColumns(sourceTypes, targetTypes, reader);
        const QStringList retyped = retypedColumns(sourceTypes, targetTypes);
        const QMap<QString, QString> storedDefaults = real_schemas::projectDefaults(project);
        // The import's messages are searched in both output streams, so it does not matter which
        // of the two a message was written to.
        const QSet<QString> namedDefaults = leftOutDefaults(imported.output + imported.errors);
        int equalDefaults = 0;
        QStringList namedLeftOutDefaults;
        QStringList otherDefaults;
        // Each text default of the source falls into one of three groups. With the source's 'new',
        // a stored 'new' is equal; nothing stored and a message naming the column is left out; a
        // stored 'ne' is other, even if a message names it. Only the last group fails the schema.
        for (auto it = sourceDefaults.cbegin(); it != sourceDefaults.cend(); ++it) {
            if (storedDefaults.value(it.key()) == it.value())
                ++equalDefaults;
            else if (storedDefaults.value(it.key()).isEmpty() && namedDefaults.contains(it.key()))
                namedLeftOutDefaults << it.key() + QStringLiteral(": '") + it.value() + QLatin1Char('\'');
            else
                otherDefaults << it.key() + QStringLiteral(": '") + it.value() + QStringLiteral("' stored as '")
                                     + storedDefaults.value(it.key()) + QLatin1Char('\'');
        }
        const QStringList namedKeys = leftOutForeignKeys(imported.output + imported.errors);
        const int namedLeftOut = static_cast<int>(namedKeys.count());

        tvltest::cpp_build_result cpp;
        // Only projects that were imported are built, and `importedCount` rises here, so the
        // closing "built / imported" ratio compares like with like and reads 0 / 0 when the builds
        // are switched off.
        if (imported.status == 0 && buildCpp) {
            ++importedCount;
            const QString cppFolder = program.folder(QStringLiteral("cpp_%1").arg(number));
            cpp = tvltest::exportAndBuildCpp(program, project, cppFolder, tools);
            builtCount += cpp.built ? 1 : 0;
            // The result is read: the build's objects go, so that a run needs the disk of one build.
            QDir(cppFolder).removeRecursively();
        }

        const catalogue_counts all = countCatalogue(source);
        const catalogue_counts kept = countCatalogue(source, &target);
        const QString label = name + QStringLiteral(" (") + reader + QLatin1Char(')');
        std::printf("%-28s | %6d %6d %6d %6d %8d        | %6d %6d %6d %6d %8d        | %6d | %8d | %8.2f | %8.2f | %5s\n",
                    qPrintable(label), all.tables, all.columns, all.keys, all.foreignKeys, all.notNull, kept.tables,
                    kept.columns, kept.keys, kept.foreignKeys, kept.notNull, errors,
                    static_cast<int>(narrowed.count()), importSeconds, exportSeconds,
                    imported.status != 0 || !buildCpp ? "-" : cpp.built ? "built" : "fails");
        if (!loadError.isEmpty())
            std::printf("    source load: %s\n", qPrintable(loadError));
        if (imported.status != 0)
            std::printf("    import failed (%d): %s\n", imported.status,
                        qPrintable((imported.output + imported.errors).right(400).simplified()));
        if (exported.status != 0)
            std::printf("    export failed (%d): %s\n", exported.status,
                        qPrintable((exported.output + exported.errors).right(400).simplified()));
        if (!applyError.isEmpty())
            std::printf("    first apply error: %s\n", qPrintable(applyError));
        if (!narrowed.isEmpty())
            std::printf("    narrowed: %s\n", qPrintable(narrowedByHow(narrowed)));
        // Foreign keys that disappeared without a word from the import. With 40 in the source, 36
        // kept and 3 named, 1 remains and fails the schema; had 4 been named, it would pass. The
        // result drops below zero when more are named than are missing, hence the `qMax` where it
        // is printed and summed.
        const int unaccounted = all.foreignKeys - kept.foreignKeys - namedLeftOut;
        std::printf("    foreign keys: %d kept, %d named as left out, %d neither; retyped columns: %d; "
                    "text defaults equal to the source's value: %d / %d, named as left out: %d\n",
                    kept.foreignKeys, namedLeftOut, qMax(unaccounted, 0), static_cast<int>(retyped.count()),
                    equalDefaults, static_cast<int>(sourceDefaults.count()),
                    static_cast<int>(namedLeftOutDefaults.count()));
        for (const QString &line : namedKeys)
            std::printf("    left out: %s\n", qPrintable(line.left(300)));
        for (const QString &line : std::as_const(namedLeftOutDefaults))
            std::printf("    default left out: %s\n", qPrintable(line.left(200)));
        for (const QString &line : retyped)
            std::printf("    retyped: %s\n", qPrintable(line));
        for (const QString &line : std::as_const(otherDefaults))
            std::printf("    default: %s\n", qPrintable(line.left(200)));
        const bool cppFailed = imported.status == 0 && buildCpp && !cpp.built;
        if (cppFailed)
            std::printf("    first C++ error: %s\n    C++ causes: %s\n", qPrintable(causeOf(cpp).left(300)),
                        qPrintable(causesOf(cpp)));
        for (const QString &line : narrowed) {
            // Being set is enough to switch the details on, whatever the value, so
            // REAL_SCHEMAS_VERBOSE=0 prints them as well.
            if (std::getenv("REAL_SCHEMAS_VERBOSE"))
                std::printf("    narrowed: %s\n", qPrintable(line));
        }
        for (const QString &line : std::as_const(source)) {
            if (!target.contains(line) && std::getenv("REAL_SCHEMAS_VERBOSE"))
                std::printf("    lost: %s\n", qPrintable(line));
        }
        // Output to a pipe or file is buffered in blocks; flushing shows each schema as it
        // finishes, and keeps the finished ones if a long run is stopped.
        std::fflush(stdout);
        // A schema passes when its source loaded whole and nothing of it was lost, changed or left unbuilt.
        failed += !loadError.isEmpty() || errors != 0 || !narrowed.isEmpty() || !retyped.isEmpty() || unaccounted > 0
                          || !otherDefaults.isEmpty() || cppFailed
                      ? 1
                      : 0;
        narrowedTotal += static_cast<int>(narrowed.count());
        retypedTotal += static_cast<int>(retyped.count());
        errorsTotal += qMax(errors, 0);
        keysUnaccounted += qMax(unaccounted, 0);
        keysLeftOut += namedLeftOut;
        defaultsEqual += equalDefaults;
        defaultsLeftOut += static_cast<int>(namedLeftOutDefaults.count());
        defaultsTotal += static_cast<int>(sourceDefaults.count());
    }
    // Sums over all schemas, not averages, so one large schema can dominate them. The exit status
    // follows `failed` alone.
    std::printf("all: %d apply errors, %d narrowed columns, %d retyped columns, foreign keys named as left out: %d, "
                "neither kept nor named: %d, text defaults equal to the source's value: %d / %d (named as left out: "
                "%d), C++ built / imported: %d / %d\n",
                errorsTotal, narrowedTotal, retypedTotal, keysLeftOut, keysUnaccounted, defaultsEqual, defaultsTotal,
                defaultsLeftOut, builtCount, importedCount);
    return failed == 0 ? 0 : 1;
}
