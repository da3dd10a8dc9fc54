// The real program without a window on project files that cannot be used as
// usual: a copy of the sample under another name, a file or folder that
// cannot be written, a disk that takes no more bytes, a file that cannot be
// read. A file that can be read opens and exports, and what the load would
// store is skipped with one line saying why; a file that cannot be read is
// refused for that reason. No run changes the file.
#include "context_fixtures.h"
#include "launcher_fixture.h"

#include "support/file_size_limit.h"
#include "support/program_run.h"
#include "support/test_registry.h"
#include "support/write_protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

using launcher_test::fileBytes;
using launcher_test::run_result;
using tvltest::runsAsRoot;

namespace {

// What a run killed in the middle of a transaction leaves at `path`, a copy
// of the sample: its synced journal beside it, and changed pages in it.
bool leaveHotJournalAt(const QString &path)
{
    // The transaction is played on a copy in a folder that vanishes on return, so the sample
    // itself is not written to.
    const QTemporaryDir writing;
    const QString live = QDir(writing.path()).filePath(QStringLiteral("shop.tvl"));
    return QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), live) && context_test::leaveHotJournal(live, path);
}

// The first value of a statement, read on a connection of its own.
QString probeValue(const QString &path, const QString &sql)
{
    // Connection names are shared by the whole process, and adding a name twice replaces the first
    // connection; a fresh UUID rules that out.
    const QString connection = QStringLiteral("access_value_") + QUuid::createUuid().toString(QUuid::Id128);
    QString value;
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // would otherwise warn that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        // Read-only, so a probe neither creates a missing file nor changes bytes that a test
        // compares later.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(database);
        // A file that does not open, a failing statement, no row and a NULL all leave the value
        // empty. Comparing with an expected text that is not empty therefore fails on a broken
        // probe too.
        if (database.open() && query.exec(sql) && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

// The name and location stored in row 1 of "t_project".
QString storedNameAndLocation(const QString &path)
{
    // A NULL in either column makes the joined text NULL, which arrives as an empty string.
    return probeValue(path, QStringLiteral("SELECT name || '|' || location FROM t_project WHERE id = 1"));
}

} // namespace

// The tests share one copy of the program but nothing else: each makes its own scratch folder with
// its project and its data folder, so settings made by one run do not reach another test.
class ProjectFileAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyUnderAnotherNameOpens();
    void fileThatCannotBeStored_data();
    void fileThatCannotBeStored();
    void unreadableFileIsCalledUnreadable();
    void aHotJournalIsRecovered_data();
    void aHotJournalIsRecovered();
    void aFifoIsRefusedWithoutWaiting();
    void aForeignFileIsLeftAsItWas();
    void aDamagedGlobalDatabaseIsSaidAndKept();

private:
    QTemporaryDir m_work;
    launcher_test::program_copy m_copy;
};

TVL_TEST_CLASS(ProjectFileAccessTest);

void ProjectFileAccessTest::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(TVL_SAMPLE_FILE)));
    QVERIFY(m_work.isValid());
    QVERIFY(m_copy.make(m_work.path()));
}

void ProjectFileAccessTest::copyUnderAnotherNameOpens()
{
    const QTemporaryDir scratch;
    // The file name differs from the project name stored inside, which is what makes the load
    // store something.
    const QString project = scratch.filePath(QStringLiteral("shop-copy.tvl"));
    const QString output = scratch.filePath(QStringLiteral("lines.txt"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));

    const run_result result = m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                                          QStringLiteral("--plugin=TestBatchExport"),
                                          QStringLiteral("--TestBatchExport_path=") + output},
                                         scratch.filePath(QStringLiteral("data")), tvltest::programHangGuardMs);

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 0, qPrintable(result.output));
    QVERIFY2(!result.output.contains(QLatin1String("An error occurred loading the project")),
             qPrintable(result.output));
    // The export file shows that the plug-in ran after the load, which status 0 alone does not
    // say.
    QVERIFY(QFile::exists(output));
    // The load has put the file's name without .tvl and its folder into the row: shop-copy.tvl in
    // /tmp/x gives "shop-copy|/tmp/x".
    QCOMPARE(storedNameAndLocation(project), QStringLiteral("shop-copy|") + QFileInfo(project).absolutePath());
}

void ProjectFileAccessTest::fileThatCannotBeStored_data()
{
    // `blocked`: "file" or "folder" made read-only, or "disk" full.
    QTest::addColumn<QString>("blocked");
    // The temporary folder is not known while the rows are made, so <p> holds the place of the
    // project's path until the check.
    QTest::addColumn<QString>("line");
    QTest::newRow("read-only file") << "file" << "'<p>' is read-only";
    // SQLite creates its journal beside the database, so a writable file in a folder that takes no
    // new files cannot be changed either.
    QTest::newRow("file in a read-only folder") << "folder" << "'<p>' is read-only";
    // The text stops at the colon: the reason that follows it is not compared.
    QTest::newRow("full disk") << "disk" << "are not stored in '<p>': ";
}

void ProjectFileAccessTest::fileThatCannotBeStored()
{
    QFETCH(QString, blocked);
    QFETCH(QString, line);

    const QTemporaryDir scratch;
    QDir folder(scratch.path());
    // The project gets a folder of its own, so that making it read-only leaves the export and the
    // data folder writable.
    QVERIFY(folder.mkpath(QStringLiteral("projects")));
    QVERIFY(folder.mkpath(QStringLiteral("out")));
    // The sample was stored elsewhere: opening it here would store its new
    // location.
    const QString project = folder.filePath(QStringLiteral("projects/shop.tvl"));
    const QString output = folder.filePath(QStringLiteral("out/lines.txt"));
    const QString dataHome = folder.filePath(QStringLiteral("data"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));
    // Mode 0644 whatever the sample's own mode is, so that the protection set below is what stops
    // the write.
    QVERIFY(QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                               | QFile::ReadOther));
    // Both records are taken before anything is blocked and before the program sees the file.
    const QString storedBefore = storedNameAndLocation(project);
    const QByteArray before = fileBytes(project);
    // The global database exists already, as on a disk that filled up later.
    const QString earlier = folder.filePath(QStringLiteral("earlier.tvl"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), earlier));
    // This run uses the same data folder as the run under test but another project, so the file
    // measured above stays untouched.
    QVERIFY(m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + earlier}, dataHome,
                       tvltest::programHangGuardMs)
                .finished);
    const QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                                QStringLiteral("--plugin=TestBatchExport"),
                                QStringLiteral("--TestBatchExport_path=") + output};

    // Declared outside the branches because the three rows share the checks below.
    run_result result;
    if (blocked == QLatin1String("disk")) {
        // No file may grow past 1024 bytes during this run, which stands in for a disk without
        // room.
        const tvltest::file_size_limit full(1024);
        result = m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    } else {
        // The row "file" protects the project itself, the row "folder" the folder around it.
        const tvltest::write_protection protection(blocked == QLatin1String("file") ? project
                                                                           : folder.filePath(QStringLiteral("projects")));
        // If the protection could not be set, the run would simply store its data and prove
        // nothing, so the test ends here.
        QVERIFY(protection.made());
        result = m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    }

    QVERIFY2(result.finished, qPrintable(result.report));
    // A blocked write must not turn into a failed run: the project was readable, so it opens and
    // exports.
    QVERIFY2(result.status == 0, qPrintable(result.output));
    // For a project at /tmp/x/projects/shop.tvl the first row looks for
    // "'/tmp/x/projects/shop.tvl' is read-only".
    QVERIFY2(result.output.contains(line.replace(QStringLiteral("<p>"), project)), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("not stored")), qPrintable(result.output));
    // A write that is refused says nothing about the content, so the message must not blame the
    // file.
    QVERIFY2(!result.output.contains(QLatin1String("damaged")), qPrintable(result.output));
    QVERIFY(QFile::exists(output));
    QVERIFY2(fileBytes(project) == before, "the project file changed");
    // Besides having the same bytes, the file must still open as a database and give the same row.
    QCOMPARE(storedNameAndLocation(project), storedBefore);
}

void ProjectFileAccessTest::unreadableFileIsCalledUnreadable()
{
    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    const QString dataHome = scratch.filePath(QStringLiteral("data"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));
    // Mode 0000, set after the copy is complete: not even the owner may read the file now.
    QVERIFY(QFile::setPermissions(project, QFile::Permissions()));
    QVERIFY(QDir().mkpath(dataHome));
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    // The folder can be entered by any user, so the refusal comes from the file's own mode and not
    // from the way to it.
    QVERIFY(QFile::setPermissions(scratch.path(), everyone));
    // The data folder is open for writing to any user as well, since the run may be made by one
    // who does not own it.
    QVERIFY(QFile::setPermissions(dataHome, everyone | QFile::WriteOther | QFile::WriteGroup));
    const QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project};

    // Root reads every file whatever its mode: the run is then made as a
    // user without rights, who can reach the program and the folders.
    const run_result result = runsAsRoot() ? m_copy.runAsNobody(arguments, dataHome, tvltest::programHangGuardMs)
                                           : m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 1, qPrintable(result.output));
    // The message puts the path on a second line, so the line break is part of the text looked
    // for.
    QVERIFY2(result.output.contains(QStringLiteral("An error occurred loading the project :\n'") + project
                                    + QStringLiteral("' cannot be read: permission denied")),
             qPrintable(result.output));
    // Without read access the content is unknown, so the program must not judge what kind of file
    // it is.
    QVERIFY2(!result.output.contains(QLatin1String("not a project file")), qPrintable(result.output));
}

void ProjectFileAccessTest::aHotJournalIsRecovered_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::newRow("opened for writing: rolled back and exported") << false;
    QTest::newRow("viewer mode: asks for one writable open") << true;
}

// A crash after SQLite synced its journal: the next writable open takes the
// unfinished write back, whole; a viewer cannot, and says what to do.
void ProjectFileAccessTest::aHotJournalIsRecovered()
{
    QFETCH(bool, viewer);
    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    const QString output = scratch.filePath(QStringLiteral("lines.txt"));
    // This leaves two files, the database with some pages already changed and its journal, which
    // holds what is needed to undo them.
    QVERIFY(leaveHotJournalAt(project));
    // The bytes as the broken-off write left them. The viewer must keep them; the writable run is
    // expected to change them, so the comparison belongs to the viewer branch.
    const QByteArray before = fileBytes(project);
    // Counted in the intact sample: the number a complete rollback has to bring back.
    const QString entities = probeValue(QStringLiteral(TVL_SAMPLE_FILE), QStringLiteral("SELECT count(*) FROM t_entity"));
    QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                          QStringLiteral("--plugin=TestBatchExport"),
                          QStringLiteral("--TestBatchExport_path=") + output};
    if (viewer)
        arguments << QStringLiteral("--viewer_mode");

    const run_result result = m_copy.run(arguments, scratch.filePath(QStringLiteral("data")), tvltest::programHangGuardMs);

    QVERIFY2(result.finished, qPrintable(result.report));
    // In both modes an unfinished write is a state that can be recovered and must not be reported
    // as damage.
    QVERIFY2(!result.output.contains(QLatin1String("damaged")), qPrintable(result.output));
    if (viewer) {
        QVERIFY2(result.status == 1, qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1Char('\'') + project + QStringLiteral("' was left in the middle of a write")),
                 qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1String("it must be opened once for writing")), qPrintable(result.output));
        QVERIFY2(fileBytes(project) == before, "a viewer changed the file");
        // The journal is the one way back from the half-written pages, so a viewer that removed it
        // would make the loss final.
        QVERIFY(QFile::exists(project + QStringLiteral("-journal")));
        // The checks below describe a finished rollback, which a viewer does not perform.
        return;
    }
    QVERIFY2(result.status == 0, qPrintable(result.output));
    QVERIFY(QFile::exists(output));
    // SQLite removes the journal as the last step of a rollback, so a journal still there would
    // mean the recovery did not finish.
    QVERIFY(!QFile::exists(project + QStringLiteral("-journal")));
    QCOMPARE(probeValue(project, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // In LIKE the underscore matches any one character, so the pattern finds names that end in
    // "half" with at least one character before it, such as Book_half. A failed probe gives an
    // empty text, not "0", and so does not pass.
    QCOMPARE(probeValue(project, QStringLiteral("SELECT count(*) FROM t_entity WHERE name LIKE '%_half'")),
             QStringLiteral("0"));
    // Rows added and rows lost by the unfinished write would both show as a different count.
    QCOMPARE(probeValue(project, QStringLiteral("SELECT count(*) FROM t_entity")), entities);
    // An empty text converts to 0, so a failed read fails this check too.
    QVERIFY(probeValue(project, QStringLiteral("SELECT count(*) FROM t_property")).toInt() > 0);
}

void ProjectFileAccessTest::aFifoIsRefusedWithoutWaiting()
{
    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    // Opening a FIFO for reading waits until someone opens it for writing, and nobody does here:
    // the program has to look at the kind of file first. Mode 0600 keeps missing rights from being
    // the reason for the refusal.
    QCOMPARE(::mkfifo(QFile::encodeName(project).constData(), 0600), 0);

    const run_result result = m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project},
                                         scratch.filePath(QStringLiteral("data")), tvltest::programHangGuardMs);

    // A program that waited on the FIFO would be ended by the time-out and fail here.
    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(QStringLiteral("An error occurred loading the project :\n'") + project
                                    + QStringLiteral("' is not a regular file")),
             qPrintable(result.output));
}

// Another program's SQLite file that happens to hold tables of these names.
void ProjectFileAccessTest::aForeignFileIsLeftAsItWas()
{
    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("other.tvl"));
    const QString connection = QStringLiteral("foreign_file_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        // As in probeValue, the block ends the handle and the query before the connection is
        // removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(project);
        QVERIFY(database.open());
        QSqlQuery query(database);
        // The table has the right name and a row 1, but a title where a project has its name and
        // location.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t_project (id INTEGER PRIMARY KEY, title TEXT)")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t_app_version (id INTEGER PRIMARY KEY, version_num "
                                          "INTEGER, version_str TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t_project VALUES (1, 'minutes')")));
        // 65793 is 1 * 65536 + 1 * 256 + 1, the number for 1.1.1 and the oldest version accepted,
        // so the refusal cannot come from a version that is too low.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t_app_version VALUES (1, 65793, '1.1.1')")));
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    const QByteArray before = fileBytes(project);

    const run_result result = m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project},
                                         scratch.filePath(QStringLiteral("data")), tvltest::programHangGuardMs);

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 1, qPrintable(result.output));
    // The check ends at the path, so the reason given after it may change freely.
    QVERIFY2(result.output.contains(QStringLiteral("An error occurred loading the project :\n'") + project),
             qPrintable(result.output));
    QVERIFY2(fileBytes(project) == before, "a refused file was changed");
    // No journal, backup or other file may be left beside the refused one; the data folder is not
    // listed because the filter takes files alone.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files), QStringList{QStringLiteral("other.tvl")});
}

// A global database cut short: a warning says so, the run goes on with the
// default settings, and the file keeps its bytes.
void ProjectFileAccessTest::aDamagedGlobalDatabaseIsSaidAndKept()
{
    const QTemporaryDir scratch;
    const QString dataHome = scratch.filePath(QStringLiteral("data"));
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));
    QVERIFY(QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner));
    const QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project};
    // The first run makes the global database that is cut below, so it has to end well.
    QVERIFY(m_copy.run(arguments, dataHome, tvltest::programHangGuardMs).status == 0);
    const QString global = QDir(dataHome).filePath(QStringLiteral("Tavrelo/Tavrelo/Tavrelo_1_2_1.db"));
    QFile file(global);
    QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(global));
    // SQLite files are whole pages of at least 512 bytes, so 100 bytes less leaves a partial last
    // page: 20480 bytes become 20380, which is no multiple of 4096.
    QVERIFY(file.resize(file.size() - 100));
    file.close();
    // Taken after the cut: the damaged bytes are the ones to be kept, for a later repair or a look
    // by the user.
    const QByteArray before = fileBytes(global);

    // The same arguments and data folder as the first run, so the cut database is the one
    // difference.
    const run_result result = m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 0, qPrintable(result.output));
    // The two texts are looked for separately in the whole output, so they need not stand on one
    // line.
    QVERIFY2(result.output.contains(QStringLiteral("[warning]")) && result.output.contains(QStringLiteral("'") + global
                                                                                          + QStringLiteral("' is damaged")),
             qPrintable(result.output));
    QVERIFY2(fileBytes(global) == before, "the damaged global database was written");
}

#include "project_file_access_test.moc"
