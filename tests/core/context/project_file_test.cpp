/*
 * Follows project files through ctx_project::setProject(): creation with all tables, reopening
 * with the version check, and the ways in which opening or creating can fail. After a failure the
 * tests look at three things together, namely the files in the folder, the current context and the
 * name of the open database, since a failed switch must leave the earlier one in use. File
 * contents are read and altered through file_probe, apart from the program's connection. Because
 * the contexts are singletons, restartContexts() surrounds each test and also stands wherever a
 * test needs a file to be closed and truly opened again.
 */
#include "context_fixtures.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/context/database_schema.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"
#include "support/write_protection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace context_test;

namespace {

// Compared as a whole list, so the order counts: a new table has to be entered at its alphabetical
// place, and the same holds for the indexes below.
const QStringList projectTables{
    "t_app_column", "t_app_foreign_key", "t_app_primary_key", "t_app_table", "t_app_version",
    "t_comment", "t_entity", "t_entity_historic", "t_enumeration", "t_function", "t_group",
    "t_group_entity", "t_plugin_params", "t_project", "t_project_historic", "t_project_params", "t_property", "t_property_type", "t_relationship",
    "t_view_color_settings", "t_view_comment_item", "t_view_entity_item",
    "t_view_enumeration_item", "t_view_main_view", "t_view_namespace_item", "t_view_project_tree"};

const QStringList projectIndexes{
    "idx_t_entity_name", "idx_t_entity_namespace", "idx_t_entity_parent_id",
    "idx_t_entity_property_id", "idx_t_enumeration_name", "idx_t_enumeration_namespace",
    "idx_t_plugin_params_plugin_guid", "idx_t_property_entity_id", "idx_t_property_name",
    "idx_t_property_property_type_id", "idx_t_property_relation_id",
    "idx_t_property_type_entity_id", "idx_t_property_type_enumeration_id",
    "idx_t_property_type_property_id", "idx_t_relationship_inverse_property_id",
    "idx_t_relationship_property_id"};

// An unreadable file yields an empty array, just like an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ProjectFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void firstLoadCreatesEveryTableIndexAndRow();
    void settingTheSameProjectAgainSwitchesNothing();
    void openingChecksTheVersion_data();
    void openingChecksTheVersion();
    void aLocationThatCannotBeMadeKeepsThePreviousDatabase();
    void aFailedCreationLeavesNoFile();
    void aFailedTableCreationKeepsThePreviousDatabase_data();
    void aFailedTableCreationKeepsThePreviousDatabase();
    void checkDatabaseVersionUpgradesTheCustomCopy();
    void aFileThatCannotBeWrittenOpensForReading_data();
    void aFileThatCannotBeWrittenOpensForReading();
};

void ProjectFileTest::firstLoadCreatesEveryTableIndexAndRow()
{
    const QTemporaryDir directory;
    // Neither "new" nor "sub" exists yet; the load has to create both levels.
    const QString location = directory.filePath(QStringLiteral("new/sub"));
    const model::project_ptr project = newProject(location, QStringLiteral("shop"));

    context::ctx_project::setProject(project);

    const QString path = QDir(location).filePath(QStringLiteral("shop.tvl"));
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), path);
    QCOMPARE(context::ctx_base::getCurrentContext(),
             static_cast<context::ctx_base *>(context::ctx_project::getSingleton()));
    // The load writes the id of the stored row back into the object that was passed in.
    QCOMPARE(project->getId(), 1L);
    const file_probe probe(path);
    QCOMPARE(probe.tables(), projectTables);
    QCOMPARE(probe.indexes(), projectIndexes);
    QCOMPARE(probe.value("SELECT app_name || '|' || version_num || '|' || version_str FROM t_app_version "
                         "WHERE id = 1").toString(),
             QStringLiteral("Tavrelo|270569473|1.2.9"));
    QCOMPARE(probe.value("SELECT name FROM t_project WHERE id = 1").toString(), QStringLiteral("shop"));
    QCOMPARE(QDir(location).entryList(QDir::Files), QStringList{QStringLiteral("shop.tvl")});
}

void ProjectFileTest::settingTheSameProjectAgainSwitchesNothing()
{
    const QTemporaryDir directory;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("again"));
    context::ctx_project::setProject(project);
    // 66817 is below the current version. If the second call opened the file again, it would raise
    // the number and log a message, and both are checked.
    QVERIFY(file_probe(project->getKey()).exec("UPDATE t_app_version SET version_num = 66817"));

    // Starts after the first setProject(), so that only lines of the second call are caught.
    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(project);

    QCOMPARE(capture.lines(), QStringList());
    QCOMPARE(storedVersion(project->getKey()), 66817L);
}

void ProjectFileTest::openingChecksTheVersion_data()
{
    // -1 stands for a file without a version row, both as the state to prepare and as what
    // storedVersion() gives afterwards. The message column holds the start of the expected log
    // line, or nothing when the log must stay silent.
    QTest::addColumn<long>("stored");
    QTest::addColumn<long>("afterOpening");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("message");

    QTest::newRow("current version: untouched, no message") << 0x10209001L << 0x10209001L << true << "";
    QTest::newRow("older version: upgraded and stamped")
        << 0x10206001L << 0x10209001L << true << "version number has been changed";
    QTest::newRow("newer version: never stamped down, opened read-only")
        << 0x10300001L << 0x10300001L << false << "project database written by a newer program version";
    QTest::newRow("no version row: opened without upgrade or message") << -1L << -1L << true << "";
}

void ProjectFileTest::openingChecksTheVersion()
{
    QFETCH(long, stored);
    const QTemporaryDir directory;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("versions"));
    context::ctx_project::setProject(project);
    // Without the restart the project would still be current and the second setProject() would
    // skip the version check.
    restartContexts();
    {
        const file_probe probe(project->getKey());
        // A negative number selects the DELETE. Any other is written in decimal: 0x10206001
        // becomes 270557185.
        QVERIFY(stored < 0 ? probe.exec("DELETE FROM t_app_version")
                           : probe.exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(stored)));
    }

    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(project);

    QTEST(storedVersion(project->getKey()), "afterOpening");
    QFETCH(QString, message);
    const QString prefix = QStringLiteral("[Tavrelo] context::ctx_project : ");
    // Both messages are counted in every row, and the first word of the expected text decides
    // which count is 1. "version number ..." gives 1 and 0, "project database ..." 0 and 1, an
    // empty text 0 and 0.
    QCOMPARE(capture.count(prefix + QStringLiteral("version number has been changed")),
             message.startsWith(QLatin1String("version")) ? 1 : 0);
    QCOMPARE(capture.count(prefix + QStringLiteral("project database written by a newer")),
             message.startsWith(QLatin1String("project")) ? 1 : 0);
    // Goes through the program's own connection, because the read-only state belongs to that
    // connection; a separate probe could still write to the file.
    QSqlQuery insert(kz::KzSqlDatabase::getDatabase());
    QTEST(insert.exec("INSERT INTO t_comment (comment_title) VALUES ('x')"), "writable");
}

void ProjectFileTest::aLocationThatCannotBeMadeKeepsThePreviousDatabase()
{
    const QTemporaryDir directory;
    // A plain file stands where the path needs a folder, so "plain-file/sub" cannot be created
    // whatever the permissions are.
    const QString blocker = directory.filePath(QStringLiteral("plain-file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const model::project_ptr first = newProject(directory.path(), QStringLiteral("first"));
    context::ctx_project::setProject(first);

    const tvltest::DebugCapture capture;
    context::ctx_project::setProject(newProject(blocker + QStringLiteral("/sub"), QStringLiteral("second")));

    // The first project's file is still the open database, although setProject() was called with
    // the second.
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), first->getKey());
    QCOMPARE(capture.count(QStringLiteral("[Tavrelo] context::ctx_project : unable to create path")), 1);
}

void ProjectFileTest::aFailedCreationLeavesNoFile()
{
    const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("half.tvl"));

    // The first statement is valid and the second is cut short, so the creation fails with a table
    // already made. The texts are joined, and any text at all counts as a failure.
    const QString errors = context::schema::createDatabaseFile(path, [](QSqlDatabase &database) {
        return context::schema::runStatement(QStringLiteral("CREATE TABLE t_made (id INTEGER)"), &database)
               + context::schema::runStatement(QStringLiteral("CREATE TABLE"), &database);
    });

    QVERIFY(errors.startsWith(QLatin1Char('\n')));
    // Hidden files are listed too, so a leftover under a dotted temporary name would be noticed.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void ProjectFileTest::aFailedTableCreationKeepsThePreviousDatabase_data()
{
    QTest::addColumn<bool>("global");
    QTest::newRow("project file: the open project's file stays current") << false;
    QTest::newRow("global database: the custom connection stays current") << true;
}

// The disk refuses every write, so the first table cannot be made. Nothing is
// left in the folder, the database current before stays current, and the
// next load, with room again, creates the file.
void ProjectFileTest::aFailedTableCreationKeepsThePreviousDatabase()
{
    QFETCH(bool, global);
    const QTemporaryDir directory;
    const app_data_dir data;
    const model::project_ptr previous = newProject(directory.path(), QStringLiteral("previous"));
    const model::project_ptr failing = newProject(directory.filePath(QStringLiteral("new")), QStringLiteral("full"));
    // Each row first makes a database current that is not the one about to fail. For the global
    // row this is the custom connection, because a global database that is already current would
    // not be loaded again.
    if (global) {
        context::ctx_custom *custom = context::ctx_custom::getSingleton();
        custom->clear();
        custom->m_sDriverName = QStringLiteral("QSQLITE");
        custom->m_sDatabaseName = directory.filePath(QStringLiteral("previous.db"));
        custom->load();
    } else {
        context::ctx_project::setProject(previous);
    }
    // Context and file name are noted separately: a half-finished switch could restore one and not
    // the other.
    context::ctx_base *const previousContext = context::ctx_base::getCurrentContext();
    const QString previousFile = kz::KzSqlDatabase::getSingleton()->getDatabaseName();
    const QString folder = global ? data.path() : failing->getLocation();
    const QString created = global ? data.filePath(QStringLiteral("Tavrelo_1_2_1.db")) : failing->getKey();

    // Runs twice, first while files cannot grow and then with room again, so both attempts take
    // exactly the same path.
    const auto load = [&]() {
        if (global)
            context::ctx_global::loadContext();
        else
            context::ctx_project::setProject(failing);
    };
    {
        const tvltest::DebugCapture capture;
        {
            // Limited to the inner block: the lock on file growth ends before the checks, while
            // the capture around it lives on and can still be read.
            const no_file_growth full;
            load();
        }
        // This part of the message shows that the load came as far as making tables and did not
        // already fail at the folder.
        QVERIFY(capture.lines().join(QLatin1Char('\n')).contains(QStringLiteral("(create table)")));
        QCOMPARE(capture.count(global ? QStringLiteral("[Tavrelo] context::ctx_global : error creating global database !")
                                      : QStringLiteral("[Tavrelo] context::ctx_project : error creating project database !")),
                 1);
    }

    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), previousFile);
    QCOMPARE(context::ctx_base::getCurrentContext(), previousContext);
    if (global) {
        // The settings record exists even though no row could be stored; it carries the default
        // width of 150, the same value that a first start writes.
        QVERIFY(context::ctx_global::getGlobalParams());
        QCOMPARE(context::ctx_global::getGlobalParams()->getEntityWidth(), 150);
    }

    // The failed attempt must not leave a state that makes this one return early; the created file
    // and its current stamp prove a full load.
    load();
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), created);
    QCOMPARE(storedVersion(created), 0x10209001L);
}

// checkDatabaseVersion() works on the database that is current, not on the project's own file.
// That matters when a copy is opened through the custom context while a project is set.
void ProjectFileTest::checkDatabaseVersionUpgradesTheCustomCopy()
{
    const QTemporaryDir directory;
    const model::project_ptr project = newProject(directory.path(), QStringLiteral("origin"));
    context::ctx_project::setProject(project);
    const QString copy = directory.filePath(QStringLiteral("copy.tvl"));
    QVERIFY(QFile::copy(project->getKey(), copy));
    // Both files get the same old number, so an upgrade that hits the wrong one shows up in either
    // comparison.
    QVERIFY(file_probe(copy).exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(0x10206001)));
    QVERIFY(file_probe(project->getKey()).exec(QStringLiteral("UPDATE t_app_version SET version_num = %1").arg(0x10206001)));

    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = copy;
    {
        // Within this block the copy is the current database, which is what the call below depends
        // on.
        const context::ctx_scoped scope(custom);
        context::ctx_project::checkDatabaseVersion();
        QCOMPARE(storedVersion(copy), 0x10209001L);
        QCOMPARE(storedVersion(project->getKey()), 0x10206001L);
    }
}

// In a read-only folder the file itself may be writable, but SQLite cannot create its journal
// beside it, so such a file has to open for reading as well.
void ProjectFileTest::aFileThatCannotBeWrittenOpensForReading_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("a read-only file") << false;
    QTest::newRow("a file in a read-only folder") << true;
}

void ProjectFileTest::aFileThatCannotBeWrittenOpensForReading()
{
    QFETCH(bool, folder);
    const QTemporaryDir directory;
    const QString location = directory.filePath(QStringLiteral("projects"));
    context::ctx_project::setProject(newProject(location, QStringLiteral("shop")));
    const QString path = QDir(location).filePath(QStringLiteral("shop.tvl"));
    // Closes the file before its bytes are taken and before the protection is set; a connection
    // opened earlier would keep its write access.
    restartContexts();
    const QByteArray before = fileBytes(path);
    // Declared after the directory and therefore destroyed before it, while the folder still
    // exists.
    const tvltest::write_protection protection(folder ? location : path);
    // If the protection did not take effect, the file would open writable and the checks below
    // would fail for an unrelated reason.
    QVERIFY(protection.made());

    const model::project_ptr project = newProject(location, QStringLiteral("shop"));
    context::ctx_project::setProject(project);
    QVERIFY(kz::KzSqlDatabase::getSingleton()->isReadOnly());
    // An invalid QSqlError means that no error occurred: reading the project row still works.
    QVERIFY(!project->kzFetchById(nullptr).isValid());
    auto note = std::make_shared<model::comment>();
    note->setTitle(QStringLiteral("note"));
    // The insert has to be refused with a message that names the file, so that a user can tell
    // which one is read-only.
    const QSqlError refused = kz::dao::insert(*note);

    QVERIFY2(refused.text().contains(QStringLiteral("'") + path + QStringLiteral("' is read-only")),
             qPrintable(refused.text()));
    // Closing comes first, so the comparison also covers anything written while the connection
    // shuts down.
    restartContexts();
    QVERIFY(fileBytes(path) == before);
}

TVL_TEST_CLASS(ProjectFileTest);
#include "project_file_test.moc"
