/*
 * Ages database files and opens them again, to check that the upgrade brings each stored version
 * to the current schema. A context first creates a current file; restartContexts() lets go of it,
 * and a file_probe then takes away the later tables and columns and lowers the stored version.
 * Opening the file again runs the upgrade, and a DebugCapture counts its messages, which pins the
 * number of steps for each version. The last three tests make a step fail or store an impossible
 * version, and look at the version or at the bytes of the file. Contexts have to be restarted
 * before a file is altered and before its bytes are compared.
 */
#include "context_fixtures.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using namespace context_test;

namespace {

const long current = 0x10209001;

// Columns that a table lacks are passed over, so callers can give the same list for any table. A
// failed check returns from this helper alone; the test is marked as failed but its function goes
// on.
void dropColumns(const file_probe &probe, const QString &table, const QStringList &columns)
{
    for (const QString &column : columns) {
        if (probe.columns(table).contains(column))
            QVERIFY2(probe.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)),
                     qPrintable(table + QLatin1Char('.') + column));
    }
}

void dropTables(const file_probe &probe, const QStringList &tables)
{
    for (const QString &table : tables)
        QVERIFY(probe.exec(QStringLiteral("DROP TABLE IF EXISTS ") + table));
}

// Goes through all tables of the file, because the meta-data column is not tied to a single one;
// dropColumns() skips those without it.
void dropNewMetaData(const file_probe &probe)
{
    for (const QString &table : probe.tables())
        dropColumns(probe, table, {QStringLiteral("list_meta_data_new")});
}

// There is no WHERE, so every row of the version table gets the number.
void setVersion(const file_probe &probe, long version)
{
    QVERIFY(probe.exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(version)));
}

// Used both to age the history table and to check the upgraded one, so the two cannot drift apart.
const QStringList historicColumns{"serialized_xml", "serialized_json", "tvl_version", "tvl_version_str"};

// Meta data that old files hold in their hash form, and its pairs in the
// order the keyed form keeps them.
const QStringList oldMetaData{"zone=north", "author=ann", "level=3"};
const QStringList convertedMetaData{"author=ann", "level=3", "zone=north"};

// "key=value" of each pair of the record's meta data, in its order.
QStringList metaDataOf(const model::persistable &record)
{
    QStringList pairs;
    for (const QString &key : record.getAllMetaDataKeys())
        pairs << key + QLatin1Char('=') + record.getMetaData(key).toString();
    return pairs;
}

// Turns a new project file into one of the stored version: the tables and
// columns that later versions added are taken away again.
void makeOldProjectFile(const QString &path, long version)
{
    // Each threshold is the last version that still lacks the item, hence "<=". A file of 0x10105
    // keeps t_comment and lst_plugin_script, loses is_unique and order_level, and loses everything
    // named further down as well.
    const file_probe probe(path);
    QVERIFY(probe.exec("BEGIN"));
    if (version <= 0x10101)
        dropTables(probe, {"t_comment", "t_view_comment_item", "t_view_project_tree"});
    if (version <= 0x10104)
        dropColumns(probe, "t_project_params", {"lst_plugin_script"});
    if (version <= 0x10105)
        dropColumns(probe, "t_property", {"is_unique", "order_level"});
    if (version <= 0x10106)
        dropTables(probe, {"t_view_color_settings", "t_view_namespace_item"});
    if (version <= 0x10109001)
        dropColumns(probe, "t_project_historic", historicColumns);
    if (version <= 0x10201001)
        dropTables(probe, {"t_app_primary_key", "t_app_foreign_key"});
    if (version <= 0x10205001)
        dropNewMetaData(probe);
    // The ids are given out of order on purpose, so that numbering by id can be told from
    // numbering by insertion. The statement names just id and name, which lets it work for all
    // versions, with or without order_level.
    QVERIFY(probe.exec("INSERT INTO t_property (id, name) VALUES (7, 'a'), (3, 'b'), (5, 'c')"));
    // The old form is written for each version, also for those past the migration. There the new
    // column stays empty, and the entity still has to read its meta data from the old one.
    QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_entity (id, name, list_meta_data) VALUES (4, 'Book', '%1')")
                           .arg(oldMetaDataText(oldMetaData))));
    setVersion(probe, version);
    QVERIFY(probe.exec("COMMIT"));
}

// Reads the file itself and not its tables, so even a change that leaves the same rows behind is
// noticed.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A closed project file of that version without "t_project_params": the
// step from 1.1.4 to 1.1.5 fails on it.
model::project_ptr oldProjectWithoutParams(const QTemporaryDir &directory, long version)
{
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("retry"));
    context::ctx_project::setProject(project);
    restartContexts();
    makeOldProjectFile(project->getKey(), version);
    file_probe(project->getKey()).exec("DROP TABLE t_project_params");
    return project;
}

// The same for the global database: its settings table grows with the
// versions. Row 1 keeps a value and gets meta data of the old form.
void makeOldGlobalFile(const QString &path, long version)
{
    const file_probe probe(path);
    QVERIFY(probe.exec("BEGIN"));
    const QString table = QStringLiteral("t_global_params");
    if (version <= 0x10101)
        dropColumns(probe, table, {"display_property_type_in_entities_viewer"});
    if (version <= 0x10102)
        dropColumns(probe, table, {"entity_width", "enumeration_width", "comment_width"});
    if (version <= 0x10107000)
        dropColumns(probe, table, {"use_old_style_to_draw_relationship"});
    if (version <= 0x10201001) {
        dropColumns(probe, table, {"disable_undo_redo"});
        dropTables(probe, {"t_app_primary_key", "t_app_foreign_key"});
    }
    if (version <= 0x10205001)
        dropNewMetaData(probe);
    // Updates instead of inserting, because the global database already has its settings row 1.
    // The location shows later that the upgrade kept this row and did not make a new one.
    QVERIFY(probe.exec(QStringLiteral("UPDATE t_global_params SET last_project_location = '/old/place', "
                                      "list_meta_data = '%1' WHERE id = 1")
                           .arg(oldMetaDataText(oldMetaData))));
    setVersion(probe, version);
    QVERIFY(probe.exec("COMMIT"));
}

// Defines the columns that both data functions fill, so it has to run before their first newRow().
void addVersionRows()
{
    QTest::addColumn<long>("version");
    // The number of "update database schema" messages expected, one for each step.
    QTest::addColumn<int>("stepsRun");
}

// From 1.2.1.001 on, both chains have the same steps with the same thresholds.
void addSharedLastVersionRows()
{
    QTest::newRow("1.2.1.001: from the imported-schema rebuild on") << 0x10201001L << 8;
    QTest::newRow("1.2.1.002: from 1.2.1 to 1.2.2 on") << 0x10201002L << 7;
    QTest::newRow("1.2.2.001: from 1.2.2 to 1.2.3 on") << 0x10202001L << 6;
    QTest::newRow("1.2.3.001: from 1.2.3 to 1.2.4 on") << 0x10203001L << 5;
    QTest::newRow("1.2.4.001: from 1.2.4 to 1.2.5 on") << 0x10204001L << 4;
    QTest::newRow("1.2.5.001: from the meta-data migration on") << 0x10205001L << 3;
    QTest::newRow("1.2.5.002: the meta-data migration skipped") << 0x10205002L << 2;
    QTest::newRow("1.2.6.001: only the last step") << 0x10206001L << 1;
}

} // namespace

// Each test makes its own directory and files. Qt Test calls init() and cleanup() around every
// data row, so no row meets a context that still holds the file of the one before.
class UpgradeChainTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void projectFilesReachTheCurrentSchema_data();
    void projectFilesReachTheCurrentSchema();
    void globalDatabasesReachTheCurrentSchema_data();
    void globalDatabasesReachTheCurrentSchema();
    void aFailedStepLeavesTheVersionForTheNextOpening();
    void aFailedStepTakesBackEveryStep();
    void aVersionBelowTheOldestRunsNoStep_data();
    void aVersionBelowTheOldestRunsNoStep();
};

void UpgradeChainTest::projectFilesReachTheCurrentSchema_data()
{
    addVersionRows();
    QTest::newRow("1.1.1: every project step") << 0x10101L << 18;
    QTest::newRow("1.1.2: from 1.1.2 to 1.1.3 on") << 0x10102L << 17;
    QTest::newRow("1.1.3: from 1.1.3 to 1.1.4 on") << 0x10103L << 16;
    QTest::newRow("1.1.4: from the plug-in scripts column on") << 0x10104L << 15;
    QTest::newRow("1.1.5: from the property numbering on") << 0x10105L << 14;
    QTest::newRow("1.1.6: from the colour and namespace tables on") << 0x10106L << 13;
    QTest::newRow("1.1.7.000: from 1.1.7 to 1.1.8 on") << 0x10107000L << 12;
    QTest::newRow("1.1.7.001: from 1.1.7 to 1.1.8 on") << 0x10107001L << 12;
    QTest::newRow("1.1.8.001: from 1.1.8 to 1.1.9 on") << 0x10108001L << 11;
    QTest::newRow("1.1.9.001: from the history columns on") << 0x10109001L << 10;
    QTest::newRow("1.1.9.002: the history columns skipped") << 0x10109002L << 9;
    addSharedLastVersionRows();
}

void UpgradeChainTest::projectFilesReachTheCurrentSchema()
{
    QFETCH(long, version);
    const QTemporaryDir directory;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("old"));
    context::ctx_project::setProject(project);
    // Taken from a file made new, before it is aged, as the list of tables that an upgraded file
    // must have again.
    const QStringList newTables = file_probe(project->getKey()).tables();
    restartContexts();
    makeOldProjectFile(project->getKey(), version);

    // Created after the first opening and the ageing, so the count holds just the messages of the
    // upgrade that the next line starts.
    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(project);

    QCOMPARE(storedVersion(project->getKey()), current);
    // QTEST compares with the "stepsRun" value of the current data row.
    QTEST(capture.count(QStringLiteral("[Tavrelo] context::ctx_project : update database schema ")), "stepsRun");
    QCOMPARE(capture.count(QStringLiteral("[Tavrelo] context::ctx_project : an error occurred")), 0);
    const file_probe probe(project->getKey());
    for (const QString &table : newTables)
        QVERIFY2(probe.tables().contains(table), qPrintable(table));
    QVERIFY(probe.columns("t_property").contains("is_unique"));
    QVERIFY(probe.columns("t_property").contains("order_level"));
    if (version <= 0x10104)
        QVERIFY(probe.columns("t_project_params").contains("lst_plugin_script"));
    for (const QString &column : historicColumns)
        QVERIFY2(probe.columns("t_project_historic").contains(column), qPrintable(column));
    QVERIFY(probe.columns("t_entity").contains("list_meta_data_new"));
    QVERIFY(probe.columns("t_comment").contains("list_meta_data_new"));
    // The rows went in as 7, 3, 5 and have to be numbered by id: 3 gets 0, 5 gets 1, 7 gets 2.
    // Later versions skip the numbering step and the inserted rows have no number, so the check
    // stops at 0x10105. The inner ORDER BY sets the order in which the pairs are joined.
    if (version <= 0x10105)
        QCOMPARE(probe.value("SELECT group_concat(id || ':' || order_level, ',') FROM "
                             "(SELECT id, order_level FROM t_property ORDER BY id)")
                     .toString(),
                 QStringLiteral("3:0,5:1,7:2"));
    QCOMPARE(probe.value("SELECT list_meta_data_new FROM t_entity WHERE id = 4").toString(),
             version <= 0x10205001 ? newMetaDataText(convertedMetaData) : QString());
    model::entity book(4);
    QVERIFY(!kz::dao::fetch_by_id(book).isValid());
    QCOMPARE(book.getName(), QStringLiteral("Book"));
    QCOMPARE(metaDataOf(book), convertedMetaData);
}

// The global chain has nine steps ahead of the shared eight, 17 in all.
void UpgradeChainTest::globalDatabasesReachTheCurrentSchema_data()
{
    addVersionRows();
    QTest::newRow("1.1.1: every global step") << 0x10101L << 17;
    QTest::newRow("1.1.2: from the width columns on") << 0x10102L << 16;
    QTest::newRow("1.1.3: from 1.1.3 to 1.1.4 on") << 0x10103L << 15;
    QTest::newRow("1.1.4: from 1.1.4 to 1.1.5 on") << 0x10104L << 14;
    QTest::newRow("1.1.5: from 1.1.5 to 1.1.6 on") << 0x10105L << 13;
    QTest::newRow("1.1.6: from 1.1.6 to 1.1.7 on") << 0x10106L << 12;
    QTest::newRow("1.1.7.000: 1.1.6 to 1.1.7 still runs") << 0x10107000L << 12;
    QTest::newRow("1.1.7.001: from 1.1.7 to 1.1.8 on") << 0x10107001L << 11;
    QTest::newRow("1.1.8.001: from 1.1.8 to 1.1.9 on") << 0x10108001L << 10;
    QTest::newRow("1.1.9.002: from 1.1.9 to 1.2.1 on") << 0x10109002L << 9;
    addSharedLastVersionRows();
}

void UpgradeChainTest::globalDatabasesReachTheCurrentSchema()
{
    QFETCH(long, version);
    // Has to live to the end of the test, because the global database lies in it and both calls of
    // loadContext() work on that file.
    const app_data_dir data;
    context::ctx_global::loadContext();
    const QString path = data.filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    restartContexts();
    makeOldGlobalFile(path, version);

    const tvltest::DebugCapture capture;
    context::ctx_global::loadContext();

    QCOMPARE(storedVersion(path), current);
    QTEST(capture.count(QStringLiteral("[Tavrelo] context::ctx_global : update database schema ")), "stepsRun");
    const file_probe probe(path);
    for (const char *column : {"display_property_type_in_entities_viewer", "entity_width",
                                  "enumeration_width", "comment_width",
                                  "use_old_style_to_draw_relationship", "disable_undo_redo"})
        QVERIFY2(probe.columns("t_global_params").contains(column), qPrintable(QString(column)));
    QVERIFY(probe.tables().contains("t_app_primary_key"));
    QVERIFY(probe.columns("t_plugin_params").contains("list_meta_data_new"));
    QCOMPARE(probe.value("SELECT list_meta_data_new FROM t_global_params WHERE id = 1").toString(),
             version <= 0x10205001 ? newMetaDataText(convertedMetaData) : QString());
    // Read through the settings record, so the check covers the way the program gets at the
    // upgraded row and not just the columns.
    const std::shared_ptr<model::global_params> settings = context::ctx_global::getGlobalParams();
    QCOMPARE(settings->getLastProjectLocation(), QStringLiteral("/old/place"));
    QCOMPARE(metaDataOf(*settings), convertedMetaData);
}

// Opens the same file twice: the first upgrade fails and has to leave 1.1.4 stored, so that the
// second, with the table back, starts from there and runs to the end.
void UpgradeChainTest::aFailedStepLeavesTheVersionForTheNextOpening()
{
    const QTemporaryDir directory;
    const model::project_ptr project = oldProjectWithoutParams(directory, 0x10104);

    context::ctx_project::setProject(project);
    QCOMPARE(storedVersion(project->getKey()), 0x10104L);

    restartContexts();
    // The table comes back without lst_plugin_script, so finding that column at the end proves
    // that the step which failed before has now run.
    QVERIFY(file_probe(project->getKey()).exec("CREATE TABLE t_project_params (id INTEGER PRIMARY KEY, list_meta_data TEXT)"));
    context::ctx_project::setProject(project);
    QCOMPARE(storedVersion(project->getKey()), current);
    QVERIFY(file_probe(project->getKey()).columns("t_project_params").contains("lst_plugin_script"));
}

// The step from 1.1.4 to 1.1.5 fails; the step before it wrote and the
// ones after it would: the file keeps every byte.
void UpgradeChainTest::aFailedStepTakesBackEveryStep()
{
    const QTemporaryDir directory;
    // Starting at 1.1.1 puts three steps in front of the failing one, so there is work to take
    // back. From 1.1.4 the first step would fail and nothing would be written before it.
    const model::project_ptr project = oldProjectWithoutParams(directory, 0x10101);
    const QStringList tablesBefore = file_probe(project->getKey()).tables();
    const QByteArray before = bytesOf(project->getKey());

    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(project);
    // The contexts let go of the file before its bytes are read again, as they did before the
    // first reading.
    restartContexts();

    QVERIFY2(bytesOf(project->getKey()) == before, "a failed upgrade kept some of its steps");
    QCOMPARE(file_probe(project->getKey()).tables(), tablesBefore);
    // One message for the whole chain: the steps are taken back together, not one by one.
    QCOMPARE(capture.count(QStringLiteral("[Tavrelo] context::ctx_project : every step taken back")), 1);
}

// The values are pieces of SQL, pasted into the UPDATE as they stand, so the blob and the real
// number reach SQLite as such and not as text.
void UpgradeChainTest::aVersionBelowTheOldestRunsNoStep_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("negative") << "-1";
    QTest::newRow("zero") << "0";
    QTest::newRow("a blob") << "x'01'";
    QTest::newRow("a real number") << "1.5";
}

// A current file whose version is no version of this program: no step runs,
// so the numbering of the properties is not made again.
void UpgradeChainTest::aVersionBelowTheOldestRunsNoStep()
{
    QFETCH(QString, stored);
    const QTemporaryDir directory;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("odd"));
    context::ctx_project::setProject(project);
    restartContexts();
    QVERIFY(file_probe(project->getKey()).exec(QStringLiteral("UPDATE t_app_version SET version_num = ") + stored));
    // Read after the odd version was stored, so that change is part of the expected bytes and a
    // difference can come just from the opening that follows.
    const QByteArray before = bytesOf(project->getKey());

    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(project);
    restartContexts();

    QCOMPARE(capture.count(QStringLiteral("[Tavrelo] context::ctx_project : update database schema ")), 0);
    QVERIFY2(bytesOf(project->getKey()) == before, "the file was upgraded");
}

TVL_TEST_CLASS(UpgradeChainTest);
#include "upgrade_chain_test.moc"
