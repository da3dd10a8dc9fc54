// The database contexts follow the registered window's options: in viewer
// mode the project file's connection refuses every write while the global
// database stays writable, and with "--log_sql" every switch to the global
// database or a project file traces SQL while a custom connection does not.

#include "main_wnd_fixture.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/model/settings/global_params.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Starts a window with a chosen mix of command line options, then switches between the project,
// global and custom contexts and checks at each switch whether the database is read-only and
// traces SQL. One shared database object is read again after every switch, because it shows the
// settings of whichever context is current. The scoped contexts live in inner blocks, and the end
// of a block brings the project context back before the next check. The options must reach the
// window before the project is set.
class MainWndContextTest : public QObject
{
    Q_OBJECT

private slots:
    void contextsFollowTheWindowsOptions_data();
    void contextsFollowTheWindowsOptions();
};

void MainWndContextTest::contextsFollowTheWindowsOptions_data()
{
    // The two columns are the options given to the window, and the expected results are worked out
    // from them in the test itself.
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<bool>("logSql");

    QTest::newRow("no option: both databases writable, nothing traced") << false << false;
    QTest::newRow("viewer mode: the project file refuses writes, the global database takes them")
        << true << false;
    QTest::newRow("log SQL: the global database and the project file trace, a custom connection does not")
        << false << true;
}

void MainWndContextTest::contextsFollowTheWindowsOptions()
{
    QFETCH(bool, viewer);
    QFETCH(bool, logSql);
    const main_wnd_test::installation installation;
    const QTemporaryDir directory;
    main_wnd_test::makeProjectFile(directory.path(), QStringLiteral("seen"));
    const std::unique_ptr<view::main_wnd> window = main_wnd_test::newWindow();
    QStringList arguments{QStringLiteral("Tavrelo")};
    if (viewer)
        arguments << QStringLiteral("--viewer_mode");
    if (logSql)
        arguments << QStringLiteral("--log_sql");
    view::main_wnd_test_access::checkAppArguments(*window, arguments);
    QCOMPARE(context::ctx_global::isViewerMode(), viewer);

    const model::project_ptr project = context_test::newProject(directory.path(), QStringLiteral("seen"));
    context::ctx_project::setProject(project);

    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    // The database name equals the project's key, which proves that the switch to the project took
    // place before its flags are judged.
    QCOMPARE(setting->getDatabaseName(), project->getKey());
    QCOMPARE(setting->isReadOnly(), viewer);
    QCOMPARE(setting->getTraceSqlQuery(), logSql);
    QSqlQuery insert(kz::KzSqlDatabase::getDatabase());
    // A real write backs up the flag: with viewer true the insert has to return false, with viewer
    // false it has to return true.
    QCOMPARE(insert.exec(QStringLiteral("INSERT INTO t_comment (comment_title) VALUES ('x')")), !viewer);
    {
        const context::ctx_scoped global(context::ctx_global::getSingleton());
        QVERIFY(!setting->isReadOnly());
        QCOMPARE(setting->getTraceSqlQuery(), logSql);
        (void)context::ctx_global::getGlobalParams()->setEntityWidth(222);
        // The value is read back from the global database file by SQL, so 222 must have been
        // stored and not just kept in the parameter object.
        QCOMPARE(context_test::file_probe(installation.globalDatabase())
                     .value(QStringLiteral("SELECT entity_width FROM t_global_params WHERE id = 1"))
                     .toInt(),
                 222);
    }
    // The scope has ended, so the flag must be the project's again: true in viewer mode, although
    // it was false a moment ago.
    QCOMPARE(setting->isReadOnly(), viewer);

    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    // The custom context is a singleton, so it is emptied before the driver and file name are set.
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = directory.filePath(QStringLiteral("custom.db"));
    {
        const context::ctx_scoped scope(custom);
        // In the row with logSql true, tracing has to go off here and come back on after the
        // block.
        QVERIFY(!setting->getTraceSqlQuery());
        QVERIFY(!setting->isReadOnly());
    }
    QCOMPARE(setting->getTraceSqlQuery(), logSql);
    // Takes the project out of the context while the temporary directory still exists; the
    // directory is deleted when the locals go.
    context::ctx_project::setProject(nullptr);
}

TVL_TEST_CLASS(MainWndContextTest);
#include "main_wnd_context_test.moc"
