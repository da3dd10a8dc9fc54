// Opening a file that is no sound project of this program: the message names
// the file and what is wrong, the status bar does not say it loaded, the
// window goes back to the welcome page and the file keeps every byte. A good
// project moved to another folder gets its new location written, after the
// load.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

namespace {

using main_wnd_test::fileBytes;

// Makes an unsound file for each row, opens it in a main window and checks that the load leaves
// nothing behind. brokenFileIsRefused_data gives a kind and a message; brokenFileIsRefused builds
// the file for that kind, keeps a copy of its bytes, loads it, and reads the outcome from the
// prompter, the status bar and the central page. The bytes are compared last, once the window has
// let go of its project and the databases are cleared. The other test loads a sound project copied
// into a new folder and reads the stored location through a separate connection.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check in this helper marks the test as failed but returns from the helper only; the
    // calling test goes on to its next line.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Runs the statements on the file through a connection of its own.
void runSql(const QString &path, const QStringList &statements)
{
    for (const QString &statement : statements)
        QCOMPARE(main_wnd_test::runOnFile(path, statement), QString());
}

QString storedLocation(const QString &path)
{
    return main_wnd_test::readFromFile(path, QStringLiteral("SELECT location FROM t_project")).value(0);
}

} // namespace

class MainWndBrokenFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each test function. The
    // prompter thus starts without records for every row, which is why the tests can compare its
    // contents with fixed counts.
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup()
    {
        m_installation.reset();
        kz::KzSqlDatabase::clearAllDatabases();
    }
    void brokenFileIsRefused_data();
    void brokenFileIsRefused();
    void movedProjectGetsItsLocationAfterTheLoad();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

void MainWndBrokenFilesTest::brokenFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    // What follows the first line of every load failure; "<path>" stands for
    // the file's path.
    QTest::addColumn<QString>("message");
    const QString notProject = QStringLiteral("'<path>' is not a project file of this program");
    QTest::newRow("empty file") << "empty" << notProject;
    QTest::newRow("text file renamed .tvl") << "text" << notProject;
    QTest::newRow("foreign SQLite file") << "foreign" << notProject;
    // A message that ends in a colon and a blank is only a prefix. The test then asks for further
    // text after it, whose wording is left open.
    QTest::newRow("truncated project") << "truncated" << "'<path>' is damaged: ";
    // The %1 is filled here with the running version, while "<path>" stays in the text until the
    // test knows the file's path.
    QTest::newRow("project of a newer version")
        << "newer"
        << QStringLiteral("'<path>' was written by a newer version of this program (9.9.9): version %1 cannot "
                          "open it")
               .arg(context::ctx_global::getAppVersionStr());
    QTest::newRow("project missing one table") << "missing table"
                                               << "'<path>' is damaged: the table 't_comment' is missing";
    QTest::newRow("project missing one column, read fails after the check")
        << "missing column" << "'<path>' is damaged: ";
}

void MainWndBrokenFilesTest::brokenFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("x.tvl"));
    if (kind == QLatin1String("empty")) {
        writeBytes(path, QByteArray());
    } else if (kind == QLatin1String("text")) {
        writeBytes(path, "Some notes about the model.\nNot a project.\n");
    } else if (kind == QLatin1String("foreign")) {
        runSql(path, {QStringLiteral("CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT)"),
                      QStringLiteral("INSERT INTO customers (name) VALUES ('Ann')")});
    } else {
        // A project made elsewhere, so that a load would have a location to write.
        const QTemporaryDir elsewhere;
        // The folder named by this file's stored location is removed at the end of this block, so
        // by the time of the load the location differs from where the copy lies.
        const QString made = main_wnd_test::makeProjectFile(elsewhere.path(), QStringLiteral("x"));
        QVERIFY(QFile::copy(made, path));
        if (kind == QLatin1String("truncated")) {
            const QByteArray whole = fileBytes(path);
            // Half of more than 8192 bytes is still more than 4096, so the cut file keeps its
            // SQLite header and looks like a database: 12288 bytes leave 6144. This keeps the row
            // apart from the text file.
            QVERIFY(whole.size() > 8192);
            writeBytes(path, whole.left(whole.size() / 2));
        } else if (kind == QLatin1String("newer")) {
            // One above the running program's number is the smallest step that counts as newer.
            // The text '9.9.9' is what the message has to quote.
            runSql(path, {QStringLiteral("UPDATE t_app_version SET version_num = %1, version_str = '9.9.9'")
                              .arg(context::ctx_global::getAppVersion() + 1)});
        } else if (kind == QLatin1String("missing table")) {
            runSql(path, {QStringLiteral("DROP TABLE t_comment")});
        } else {
            runSql(path, {QStringLiteral("ALTER TABLE t_comment DROP COLUMN comment_text")});
        }
    }
    // Taken after the file has been spoiled and before a window exists, so a later difference can
    // come only from the load or the unload.
    const QByteArray before = fileBytes(path);
    message = QStringLiteral("An error occurred loading the project :\n") + message.replace(QStringLiteral("<path>"), path);

    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);

    const QStringList shown = m_installation->prompter.texts(QStringLiteral("critical"));
    QCOMPARE(shown.size(), 1);
    // For an open-ended message both halves matter: the shown text must begin with it and must
    // also be longer, so a bare "is damaged: " without a reason fails.
    QVERIFY2(message.endsWith(QLatin1String(": ")) ? shown.first().startsWith(message) && shown.first() != message
                                                   : shown.first() == message,
             qPrintable(shown.first()));
    QVERIFY(!main_wnd_test_access::project(*window));
    const QString status = main_wnd_test_access::statusMessage(*window)->text();
    QVERIFY2(!status.contains(QLatin1String("loaded")), qPrintable(status));
    // QCOMPARE wants the same type on both sides, hence the cast of the welcome page to QWidget.
    QCOMPARE(main_wnd_test_access::centralPage(*window),
             static_cast<QWidget *>(view::main_wnd_internals::of(*window)->m_pProjectWelcome));
    // A null project takes the place of whatever the window holds, and the databases are cleared,
    // before the bytes are read. A write made on the way out would be caught too.
    window.get()->doLoadProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    QCOMPARE(fileBytes(path), before);
}

void MainWndBrokenFilesTest::movedProjectGetsItsLocationAfterTheLoad()
{
    const QTemporaryDir elsewhere;
    const QTemporaryDir dir;
    const QString made = main_wnd_test::makeProjectFile(elsewhere.path(), QStringLiteral("x"));
    const QString path = dir.filePath(QStringLiteral("x.tvl"));
    QVERIFY(QFile::copy(made, path));
    // Without this check the last comparison could pass on a file that held the new folder from
    // the start.
    QCOMPARE(storedLocation(path), elsewhere.path());

    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);

    QVERIFY(m_installation->prompter.calls.isEmpty());
    QVERIFY(main_wnd_test_access::project(*window));
    QCOMPARE(main_wnd_test_access::statusMessage(*window)->text(), QStringLiteral("Project loaded : x"));
    QCOMPARE(storedLocation(path), dir.path());
}

TVL_TEST_CLASS(MainWndBrokenFilesTest);

#include "main_wnd_broken_files_test.moc"
