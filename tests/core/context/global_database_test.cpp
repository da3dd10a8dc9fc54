/*
 * Drives context::ctx_global::loadContext() against the database files of an application data
 * folder and judges the result from two sides: the program's own connection and a separate
 * file_probe on the same file. The contexts and the connection are singletons, so each test starts
 * and ends with restartContexts(), and a test that needs a second real load either restarts them
 * or makes another database current first. The cases cover a first start, a switch away and back,
 * the takeover of an older file, and files whose stored version is lower or higher than the
 * current one.
 */
#include "context_fixtures.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/model/settings/global_params.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace context_test;

namespace {

// The load opens this name; the older name below serves only as the source of a copy when this
// file does not exist yet.
const QString fileName = QStringLiteral("Tavrelo_1_2_1.db");
const QString oldFileName = QStringLiteral("Tavrelo.db");

// A small database with a version row and a marker naming the file.
void makeVersionedFile(const QString &path, long version, const QString &marker)
{
    // QVERIFY returns from this helper only, so after a failed statement the calling test is
    // marked as failed but still runs on.
    const file_probe probe(path);
    QVERIFY(probe.exec("CREATE TABLE t_app_version (id INTEGER PRIMARY KEY, app_name TEXT, "
                       "version_num INTEGER, version_str TEXT)"));
    QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_app_version VALUES (1, 'Tavrelo', %1, '')").arg(version)));
    QVERIFY(probe.exec("CREATE TABLE t_marker (name TEXT)"));
    QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_marker VALUES ('%1')").arg(marker)));
}

} // namespace

class GlobalDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    // Without the restart a global database left current by the test before would make
    // loadContext() return without opening anything.
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void firstStartCreatesEveryTableIndexAndRow();
    void switchingBackReadsTheSettingsIntoTheSameRecord();
    void theOldFileIsCopiedOnce_data();
    void theOldFileIsCopiedOnce();
    void loadingTheCurrentGlobalDatabaseAgainChecksNothing();
    void aNewerGlobalDatabaseIsNeverStampedDown();
};

void GlobalDatabaseTest::firstStartCreatesEveryTableIndexAndRow()
{
    // Has to exist before the load, which puts its file into this folder.
    const app_data_dir data;

    context::ctx_global::loadContext();

    const QString path = data.filePath(fileName);
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), path);
    QCOMPARE(context::ctx_base::getCurrentContext(),
             static_cast<context::ctx_base *>(context::ctx_global::getSingleton()));
    const file_probe probe(path);
    QCOMPARE(probe.tables(),
             (QStringList{"t_app_column", "t_app_foreign_key", "t_app_primary_key", "t_app_table",
                          "t_app_version", "t_global_params", "t_plugin_params", "t_view_entity_params",
                          "t_view_enumeration_params", "t_view_property_params",
                          "t_view_relationship_params", "t_widget_state"}));
    QCOMPARE(probe.indexes(), QStringList{"idx_t_plugin_params_plugin_guid"});
    // 270569473 is the decimal form of 0x10209001, the current version the other tests compare
    // with.
    QCOMPARE(probe.value("SELECT app_name || '|' || version_num || '|' || version_str FROM t_app_version "
                         "WHERE id = 1").toString(),
             QStringLiteral("Tavrelo|270569473|1.2.9"));
    QCOMPARE(probe.value("SELECT count(*) || '|' || entity_width || '|' || enumeration_width || '|' || "
                         "comment_width || '|' || disable_undo_redo FROM t_global_params WHERE id = 1")
                 .toString(),
             QStringLiteral("1|150|150|200|0"));
    // The exact list also shows that no journal or other visible helper file stays beside the
    // database.
    QCOMPARE(QDir(data.path()).entryList(QDir::Files), QStringList{fileName});
    const std::shared_ptr<model::global_params> settings = context::ctx_global::getGlobalParams();
    QVERIFY(settings);
    QCOMPARE(settings->getId(), 1L);
    QCOMPARE(settings->getCommentWidth(), 200);
}

// The record is the same object for the whole run, and every switch back to
// the global database reads its row into it again.
void GlobalDatabaseTest::switchingBackReadsTheSettingsIntoTheSameRecord()
{
    const app_data_dir data;
    // No record exists before the first load; the pointer fetched after it is the one the later
    // comparison needs.
    QVERIFY(!context::ctx_global::getGlobalParams());
    context::ctx_global::loadContext();
    const std::shared_ptr<model::global_params> settings = context::ctx_global::getGlobalParams();
    const QString path = data.filePath(fileName);
    const QTemporaryDir directory;
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = directory.filePath(QStringLiteral("other.db"));
    // Makes another database current. Without this step the scope below would find the global
    // database already current and read nothing.
    custom->load();
    // Written through a separate connection while the record in memory still holds the old values,
    // so 321 can reach it only by a new read of the row.
    QVERIFY(file_probe(path).exec("UPDATE t_global_params SET kzeron_path = '/opt/kz', entity_width = 321"));

    {
        // Switches to the global database for this block; when the scope ends, the custom database
        // is current again, as the last check shows.
        const context::ctx_scoped scope(context::ctx_global::getSingleton());
        // Compares the pointers, not the values: holders of the earlier pointer see the new
        // settings too.
        QCOMPARE(context::ctx_global::getGlobalParams(), settings);
        QCOMPARE(settings->getKzeronPath(false), QStringLiteral("/opt/kz"));
        QCOMPARE(settings->getEntityWidth(), 321);
        // Already current: nothing is read again.
        QVERIFY(file_probe(path).exec("UPDATE t_global_params SET kzeron_path = '/elsewhere'"));
        context::ctx_global::loadContext();
        QCOMPARE(settings->getKzeronPath(false), QStringLiteral("/opt/kz"));
    }
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), custom->m_sDatabaseName);
}

// The version column is long, and QTest insists on the exact type, hence the L suffix on the
// values.
void GlobalDatabaseTest::theOldFileIsCopiedOnce_data()
{
    QTest::addColumn<bool>("newFileExists");
    QTest::addColumn<QString>("usedMarker");
    QTest::addColumn<long>("oldVersionAfter");

    QTest::newRow("only the old file: copied, the copy upgraded, the old one kept")
        << false << "old" << 0x10206001L;
    QTest::newRow("both files: nothing copied, the new one used") << true << "new" << 0x10206001L;
}

void GlobalDatabaseTest::theOldFileIsCopiedOnce()
{
    QFETCH(bool, newFileExists);
    const app_data_dir data;
    // SQLite creates a missing file but not a missing folder.
    QVERIFY(QDir().mkpath(data.path()));
    makeVersionedFile(data.filePath(oldFileName), 0x10206001, QStringLiteral("old"));
    // The new file already has the current version, so its marker alone tells whether the old file
    // was copied over it.
    if (newFileExists)
        makeVersionedFile(data.filePath(fileName), 0x10209001, QStringLiteral("new"));

    context::ctx_global::loadContext();

    const QString path = data.filePath(fileName);
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), path);
    // The marker travels with a copy: "old" under the new name proves the copy, "new" proves that
    // the existing file was left in place.
    QTEST(file_probe(path).value("SELECT name FROM t_marker").toString(), "usedMarker");
    // The same for both rows: the copy rises from 0x10206001 to 0x10209001, the existing new file
    // had that number from the start.
    QCOMPARE(storedVersion(path), 0x10209001L);
    QTEST(storedVersion(data.filePath(oldFileName)), "oldVersionAfter");
}

void GlobalDatabaseTest::loadingTheCurrentGlobalDatabaseAgainChecksNothing()
{
    const app_data_dir data;
    context::ctx_global::loadContext();
    const QString path = data.filePath(fileName);
    // Lowers the stamp behind the open connection. A version check in the second load would raise
    // it to 0x10209001 again, so the unchanged number shows that none ran.
    QVERIFY(file_probe(path).exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(0x10206001)));

    context::ctx_global::loadContext();

    QCOMPARE(storedVersion(path), 0x10206001L);
}

void GlobalDatabaseTest::aNewerGlobalDatabaseIsNeverStampedDown()
{
    const app_data_dir data;
    context::ctx_global::loadContext();
    const QString path = data.filePath(fileName);
    // Needed so that the next load really opens the file; with the global database still current
    // it would not look at the version.
    restartContexts();
    QVERIFY(file_probe(path).exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(0x10300001)));

    const tvltest::DebugCapture capture;
    context::ctx_global::loadContext();

    QCOMPARE(storedVersion(path), 0x10300001L);
    QVERIFY(kz::KzSqlDatabase::getSingleton()->isReadOnly());
    QCOMPARE(capture.count(QStringLiteral("[Tavrelo] context::ctx_global : global database written by a newer "
                                          "program version")),
             1);
    // A database opened read-only still delivers its settings.
    QCOMPARE(context::ctx_global::getGlobalParams()->getCommentWidth(), 200);
}

TVL_TEST_CLASS(GlobalDatabaseTest);
#include "global_database_test.moc"
