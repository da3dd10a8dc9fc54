// Whole scripts of the dialects that no server here runs, compared with the
// golden files beside this test: the full script of the dialect fixture and
// the evolution series of the history fixture, relationships exported or
// not. A mismatch names the first line that differs.

#include "ddl_dialect_fixture.h"
#include "ddl_history_fixture.h"

#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

namespace {

// Where a case's golden files lie: golden/<dialect>/<relationships>.
QString ddlGoldenFolder(const QString &dialect, bool relationships)
{
    // QFINDTESTDATA gives an empty string when it finds no folder; the path then starts at the
    // root and the check for the golden file fails with that path in its message. For oracle
    // without relationships the folder is golden/oracle/no_relationships.
    return QFINDTESTDATA("golden") + QLatin1Char('/') + dialect + QLatin1Char('/')
           + (relationships ? QStringLiteral("relationships") : QStringLiteral("no_relationships"));
}

// Empty when the texts are equal; else the first line that differs, with
// both versions.
QString ddlGoldenDifference(const QString &expected, const QString &actual)
{
    if (expected == actual)
        return QString();
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    int line = 0;
    while (line < want.count() && line < got.count() && want.at(line) == got.at(line))
        ++line;
    // The two lines go into one arg call, which fills %2 and %3 in a single pass; a script line
    // that itself holds a %3 is therefore printed as it is.
    return QStringLiteral("line %1 differs:\n  golden: %2\n  script: %3")
        .arg(line + 1)
        .arg(line < want.count() ? want.at(line) : QStringLiteral("<end of file>"),
             line < got.count() ? got.at(line) : QStringLiteral("<end of file>"));
}

// The tables of the SQLite database, without SQLite's own.
QStringList ddlGoldenSqliteTables(const QString &database)
{
    QStringList tables;
    for (const QString &line : ddl_test::sqliteCatalog(database)) {
        // Lines about an index are passed over; of the rest the first word is taken as the table's
        // name, so a table whose name has a space would be cut short.
        if (!line.contains(QLatin1String(" index (")))
            tables << line.section(QLatin1Char(' '), 0, 0);
    }
    return tables;
}

} // namespace

class DdlDialectGoldenTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fixtureMakesItsTables();
    void scripts_data();
    void scripts();
};

TVL_TEST_CLASS(DdlDialectGoldenTest);

void DdlDialectGoldenTest::cleanup()
{
    context_test::restartContexts();
}

void DdlDialectGoldenTest::fixtureMakesItsTables()
{
    ddl_test::dialect_fixture disk;
    const QString script = disk.exportFull(plugin::ddl_export::sqlite, true);
    QVERIFY(!script.isEmpty());
    const QString database = QDir(disk.location()).filePath(QStringLiteral("fixture.db"));
    QCOMPARE(ddl_test::runOnSqlite(database, script), QStringList());
    // t_draft is absent because its metadata excludes it, and t_book_category is present though no
    // entity has that table: the many-to-many makes it.
    QCOMPARE(ddlGoldenSqliteTables(database),
             (QStringList{"t_author", "t_book", "t_book_category", "t_category", "t_contract", "t_copy",
                          "t_edition", "t_person", "t_publisher"}));
}

void DdlDialectGoldenTest::scripts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<bool>("relationships");
    QTest::addColumn<bool>("evolution");

    // Two dialects, two relationship settings and two kinds of script give eight rows. The type
    // travels as an int, which needs no metatype declaration, and is cast back in scripts().
    for (const auto &dialect : {std::make_pair(int(plugin::ddl_export::oracle), QStringLiteral("oracle")),
                                std::make_pair(int(plugin::ddl_export::mssqlserver), QStringLiteral("mssqlserver"))}) {
        for (const bool relationships : {true, false}) {
            const QString with = relationships ? QStringLiteral(", relationships exported")
                                               : QStringLiteral(", relationships not exported");
            QTest::newRow(qPrintable(dialect.second + QStringLiteral(": full script of the dialect fixture") + with))
                << dialect.first << dialect.second << relationships << false;
            QTest::newRow(qPrintable(dialect.second + QStringLiteral(": evolution series of the history fixture") + with))
                << dialect.first << dialect.second << relationships << true;
        }
    }
}

// Set TVL_DDL_GOLDEN_OUT to a folder to receive the scripts as written.
void DdlDialectGoldenTest::scripts()
{
    QFETCH(int, type);
    QFETCH(QString, dialect);
    QFETCH(bool, relationships);
    QFETCH(bool, evolution);

    const auto databaseType = static_cast<plugin::ddl_export::database_type>(type);
    QMap<QString, QString> scripts;
    if (evolution) {
        ddl_test::history_fixture disk;
        scripts = ddl_test::exportScripts(disk, databaseType, relationships, plugin::ddl_export::evolution);
    } else {
        ddl_test::dialect_fixture disk;
        scripts = ddl_test::exportScripts(disk, databaseType, relationships, plugin::ddl_export::full);
    }
    QVERIFY(!scripts.isEmpty());

    const QString out = qEnvironmentVariable("TVL_DDL_GOLDEN_OUT");
    const QDir golden(ddlGoldenFolder(dialect, relationships));
    // The scripts are written out before any comparison, so a run that fails on a difference still
    // leaves all of this case's files, in the same dialect and relationships layout as the golden
    // folder.
    if (!out.isEmpty()) {
        const QString folder = QDir(out).filePath(dialect + QLatin1Char('/') + golden.dirName());
        QDir().mkpath(folder);
        for (auto script = scripts.cbegin(); script != scripts.cend(); ++script)
            QVERIFY(ddl_test::writeScript(QDir(folder).filePath(script.key()), script.value().toUtf8()));
    }
    for (auto script = scripts.cbegin(); script != scripts.cend(); ++script) {
        const QString path = golden.filePath(script.key());
        QVERIFY2(QFileInfo::exists(path), qPrintable(QStringLiteral("no golden file ") + path));
        const QString difference = ddlGoldenDifference(ddl_test::readText(path), script.value());
        QVERIFY2(difference.isEmpty(), qPrintable(path + QLatin1Char(' ') + difference
                                                  + QStringLiteral("\n  (TVL_DDL_GOLDEN_OUT=<folder> writes the scripts there)")));
    }
    // The folder holds the full script and the evolution series.
    QStringList expectedFiles;
    // One folder serves both kinds of case. With evolution false, a name ending in _full.sql gives
    // true != false and is expected; with evolution true the same name gives true != true and is
    // left out, and the other names are expected.
    for (const QString &file : ddl_test::fileNames(golden.path())) {
        if (file.endsWith(QLatin1String("_full.sql")) != evolution)
            expectedFiles << file;
    }
    // This catches a golden file that no script matches, which the loop above can't see. The lists
    // are compared in order: keys() is sorted by name, so fileNames has to list in that order too.
    QCOMPARE(scripts.keys(), expectedFiles);
}

#include "ddl_dialect_golden_test.moc"
