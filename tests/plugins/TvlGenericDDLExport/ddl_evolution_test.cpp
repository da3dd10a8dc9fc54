// Evolution scripts from the project history on disk: the file series, the
// failures of a bad state, a user script failing in the middle, the private
// folder of the states, the project context afterwards, and the series run
// on SQLite from version 1 to the schema of the current full script.

#include "ddl_history_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

namespace {

// A plug-in that writes the scripts of the schema kind into the fixture's
// export folder, in the default dialect, without foreign keys.
void ddlSetUpEvolution(plugin::ddl_export &ddl, const ddl_test::project_on_disk &disk,
                       plugin::ddl_export::export_db_schema schema)
{
    // A QVERIFY that fails in this helper marks the test as failed but returns only from the
    // helper; the calling test goes on.
    ddl.setDDLExportPath(disk.exportDir());
    ddl.setDatabaseType(plugin::ddl_export::default_db);
    ddl.setExportDatabaseSchema(schema);
    // saveSettings() returns an error object, and a valid one means that saving failed, hence the
    // negation. Settings a test makes itself, such as the script file, are set before this helper
    // is called.
    QVERIFY(!ddl.saveSettings().isValid());
}

// A history row holding the bytes as its project-file image.
void ddlAddHistoryRow(const QByteArray &image)
{
    // The bytes are stored as given, without compressing or checking them, so a test can plant a
    // broken state.
    auto state = std::make_shared<model::project_historic>();
    state->setProjectFile(image);
    QVERIFY(!kz::dao::insert(*state).isValid());
}

// The entries of the system's temporary folder made by this application.
QStringList ddlTemporaryEntries()
{
    // The tests take this list before and after an export and compare the two; a difference means
    // that the run left a folder or file behind. Both name patterns are needed: one for entries
    // named after the application, one for the states, which are named after the project and
    // version.
    return QDir(QDir::tempPath()).entryList({QCoreApplication::applicationName() + QStringLiteral("*"),
                                             QStringLiteral("shop_v*")},
                                            QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The suffix picks the script: "_v1" is the first version, "_v1_to_v2" a step and "_full" the full
// script.
QString ddlSeriesFile(const ddl_test::project_on_disk &disk, const QString &suffix)
{
    return QDir(disk.exportDir()).filePath(QStringLiteral("shop_default_db_schema") + suffix + QStringLiteral(".sql"));
}

} // namespace

class DdlEvolutionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row too, so neither the script permission nor an open context reaches
    // the next run.
    void cleanup();
    void fileSeries_data();
    void fileSeries();
    void badState_data();
    void badState();
    void scriptFailingInTheSecondStep();
    void projectContextAfterTheRun();
    void seriesRunOnSqlite();
};

TVL_TEST_CLASS(DdlEvolutionTest);

void DdlEvolutionTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    context_test::restartContexts();
}

void DdlEvolutionTest::fileSeries_data()
{
    // The number of history rows left in the project file. From one row on, the series has one
    // file more than there are rows: three rows give version 1 and three steps, the last of them
    // leading to the current project.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("no history row: no file") << 0 << QStringList();
    QTest::newRow("one row: version 1 and the step to the current project")
        << 1 << QStringList{"shop_default_db_schema_v1.sql", "shop_default_db_schema_v1_to_v2.sql"};
    QTest::newRow("three rows: version 1 and three steps")
        << 3
        << QStringList{"shop_default_db_schema_v1.sql", "shop_default_db_schema_v1_to_v2.sql",
                       "shop_default_db_schema_v2_to_v3.sql", "shop_default_db_schema_v3_to_v4.sql"};
}

void DdlEvolutionTest::fileSeries()
{
    QFETCH(int, rows);
    QFETCH(QStringList, files);

    ddl_test::history_fixture disk;
    const context_test::file_probe probe(disk.filePath());
    // Keeps the rows with ids up to the number wanted, relying on ids that count from 1. It has to
    // run before the export, which reads the history from this file.
    QVERIFY(probe.exec(QStringLiteral("DELETE FROM t_project_historic WHERE id > ") + QString::number(rows)));
    plugin::ddl_export ddl;
    ddlSetUpEvolution(ddl, disk, plugin::ddl_export::evolution);

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY2(result, qPrintable(result.getDescription()));
    // Compares the whole folder, so a file too many fails as well as a missing one.
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), files);
}

void DdlEvolutionTest::badState_data()
{
    QTest::addColumn<QByteArray>("image");
    // Only the start of the message: the path of the state follows it, and that differs from run
    // to run.
    QTest::addColumn<QString>("message");

    QTest::newRow("an image that does not uncompress")
        << QByteArray("not compressed") << "Cannot uncompress project file : ";
    // This image uncompresses correctly to 4096 bytes of 'x', so it passes the first stage and
    // fails only when the result is read as a database.
    QTest::newRow("an image that is no database")
        << qCompress(QByteArray(4096, 'x')) << "An error occurred loading project tag '";
    // 80 MiB of zeros take 80 KB compressed: far past what a row of that size
    // may inflate to.
    const QByteArray bomb = qCompress(QByteArray(80 * 1024 * 1024, '\0'), 9);
    QTest::newRow("an image stating a size past the bound") << bomb << "Cannot uncompress project file : ";
    // qCompress() puts the size in front as four bytes, highest first. Here they are replaced by
    // 00 00 10 00, which states 4096 bytes, while the data behind them still inflates to 80 MiB.
    // The length 4 is needed because the literal starts with a zero byte, where a plain C string
    // would end.
    QTest::newRow("an image that inflates past the size it states")
        << QByteArray("\x00\x00\x10\x00", 4) + bomb.mid(4) << "Cannot uncompress project file : ";
}

void DdlEvolutionTest::badState()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, message);

    ddl_test::project_on_disk disk;
    ddlAddHistoryRow(image);
    plugin::ddl_export ddl;
    ddlSetUpEvolution(ddl, disk, plugin::ddl_export::full_and_evolution);
    // Taken after the setup and right before the export, so the comparison below sees only what
    // the export leaves.
    const QStringList before = ddlTemporaryEntries();

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith(message), qPrintable(result.getDescription()));
    // Cuts the state's path out of the message: the text after the known start, up to the first
    // quote. The uncompress message has no quote, and section() then returns all the rest.
    const QString statePath = result.getDescription().mid(message.length()).section(QLatin1Char('\''), 0, 0);
    QVERIFY2(QFileInfo(statePath).fileName().startsWith(QStringLiteral("shop_v1_")), qPrintable(statePath));
    // Checks the folder that held the state, not just the file: the whole folder must be gone
    // after the failure.
    QVERIFY(!QFileInfo::exists(QFileInfo(statePath).path()));
    QCOMPARE(ddlTemporaryEntries(), before);
    // The run that fails writes none of its scripts, the full one included.
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList());
}

void DdlEvolutionTest::scriptFailingInTheSecondStep()
{
    ddl_test::history_fixture disk;
    const QString script = QDir(disk.location()).filePath(QStringLiteral("step.js"));
    // args[4] carries the name of the script being written and args[5] the action. Only an
    // ADD_COLUMN in the step from 2 to 3 returns the error mark, and all else passes unchanged, so
    // the failure comes after version 1 and the first step were produced.
    QVERIFY(ddl_test::writeScript(script, "({ customProcess: function (args) {\n"
                                          "    if (args[4].indexOf('_v2_to_v3') >= 0 && args[5] === 'ADD_COLUMN')\n"
                                          "        return '[CustomScriptError] step';\n"
                                          "    return args[0];\n"
                                          "} })\n"));
    tools::trust_service::instance().trustForRun(script);
    plugin::ddl_export ddl;
    ddl.setCustomScriptFile(script);
    ddlSetUpEvolution(ddl, disk, plugin::ddl_export::evolution);
    const QStringList before = ddlTemporaryEntries();

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY(!result);
    // The script's own text must arrive unchanged as the error of the run.
    QCOMPARE(result.getDescription(), QStringLiteral("[CustomScriptError] step"));
    // The run that fails writes none of its scripts, the steps before the
    // failing one included.
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList());
    QCOMPARE(ddlTemporaryEntries(), before);
}

void DdlEvolutionTest::projectContextAfterTheRun()
{
    ddl_test::history_fixture disk;
    plugin::ddl_export ddl;
    ddlSetUpEvolution(ddl, disk, plugin::ddl_export::full_and_evolution);
    const QStringList before = ddlTemporaryEntries();

    QVERIFY(ddl.exportProject(*disk.project()));
    QCOMPARE(ddlTemporaryEntries(), before);
    // Saved after the export has worked through the states of the history. If the context still
    // pointed to one of them, this entity would not land in the project's file.
    const model::entity_ptr written = ddl_test::entity(0, QStringLiteral("afterwards"), QStringLiteral("t_afterwards"));
    ddl_test::property(written, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(written, 0, QStringLiteral("text"), QStringLiteral("QString"));
    disk.save(written);
    // Reads the project file by its path through a probe, so the check looks at the file itself
    // and not at what the project holds in memory.
    const context_test::file_probe probe(disk.filePath());
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_entity WHERE name = 'afterwards'")).toInt(), 1);
}

void DdlEvolutionTest::seriesRunOnSqlite()
{
    ddl_test::history_fixture disk;
    plugin::ddl_export ddl;
    ddlSetUpEvolution(ddl, disk, plugin::ddl_export::full_and_evolution);
    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QString evolved = QDir(disk.location()).filePath(QStringLiteral("evolved.db"));
    // The default dialect's DROP INDEX names its table, which SQLite does not take.
    static const QRegularExpression dropIndexTable(QStringLiteral("^(DROP INDEX \\S+) ON \\S+;$"),
                                                   QRegularExpression::MultilineOption);
    // The order matters: each step runs on the same evolved.db and needs the schema that the one
    // before it left. An empty list means that no statement failed.
    for (const QString &suffix : {QStringLiteral("_v1"), QStringLiteral("_v1_to_v2"), QStringLiteral("_v2_to_v3"),
                                  QStringLiteral("_v3_to_v4")})
        QCOMPARE(ddl_test::runOnSqlite(
                     evolved, ddl_test::readText(ddlSeriesFile(disk, suffix)).replace(dropIndexTable, QStringLiteral("\\1;"))),
                 QStringList());
    // The full script gets a database of its own, so its schema is built from nothing and can be
    // compared with the evolved one.
    const QString full = QDir(disk.location()).filePath(QStringLiteral("full.db"));
    QCOMPARE(ddl_test::runOnSqlite(full, ddl_test::readText(ddlSeriesFile(disk, QStringLiteral("_full")))),
             QStringList());

    QStringList reached = ddl_test::sqliteCatalog(evolved);
    // The steps leave this join table in place, while the full script does not create it. It must
    // therefore appear exactly once here and is taken out before the comparison. The space after
    // the name keeps longer names with the same start from matching.
    const QStringList gone = reached.filter(QRegularExpression(QStringLiteral("^") + disk.goneJoinTable() + " "));
    QCOMPARE(gone.count(), 1);
    reached.removeAll(gone.first());
    QCOMPARE(reached, ddl_test::sqliteCatalog(full));
    // Equal catalogs alone would also pass if both lacked the index, so its presence is checked
    // separately.
    QVERIFY(ddl_test::sqliteCatalog(full).contains(QStringLiteral("t_books index (book_title)")));
}

#include "ddl_evolution_test.moc"
