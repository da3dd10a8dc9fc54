// The real program without a window on project files that cannot be used as
// usual: a copy of the sample under another name, a file or folder that
// cannot be written, a disk that takes no more bytes, a file that cannot be
// read. A file that can be read opens and exports, and what the load would
// store is skipped with one line saying why; a file that cannot be read is
// refused for that reason. No run changes the file.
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

using launcher_test::fileBytes;
using launcher_test::run_result;
using tvltest::runsAsRoot;

namespace {

// The name and location stored in row 1 of "t_project".
QString storedNameAndLocation(const QString &path)
{
    const QString connection = QStringLiteral("access_probe_") + QUuid::createUuid().toString(QUuid::Id128);
    QString stored;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(database);
        if (database.open() && query.exec(QStringLiteral("SELECT name, location FROM t_project WHERE id = 1"))
            && query.next())
            stored = query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }
    QSqlDatabase::removeDatabase(connection);
    return stored;
}

} // namespace

class ProjectFileAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyUnderAnotherNameOpens();
    void fileThatCannotBeStored_data();
    void fileThatCannotBeStored();
    void unreadableFileIsCalledUnreadable();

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
    QVERIFY(QFile::exists(output));
    QCOMPARE(storedNameAndLocation(project), QStringLiteral("shop-copy|") + QFileInfo(project).absolutePath());
}

void ProjectFileAccessTest::fileThatCannotBeStored_data()
{
    // `blocked`: "file" or "folder" made read-only, or "disk" full.
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("line");
    QTest::newRow("read-only file") << "file" << "'<p>' is read-only";
    QTest::newRow("file in a read-only folder") << "folder" << "'<p>' is read-only";
    QTest::newRow("full disk") << "disk" << "are not stored in '<p>': ";
}

void ProjectFileAccessTest::fileThatCannotBeStored()
{
    QFETCH(QString, blocked);
    QFETCH(QString, line);

    const QTemporaryDir scratch;
    QDir folder(scratch.path());
    QVERIFY(folder.mkpath(QStringLiteral("projects")));
    QVERIFY(folder.mkpath(QStringLiteral("out")));
    // The sample was stored elsewhere: opening it here would store its new
    // location.
    const QString project = folder.filePath(QStringLiteral("projects/shop.tvl"));
    const QString output = folder.filePath(QStringLiteral("out/lines.txt"));
    const QString dataHome = folder.filePath(QStringLiteral("data"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));
    QVERIFY(QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                               | QFile::ReadOther));
    const QString storedBefore = storedNameAndLocation(project);
    const QByteArray before = fileBytes(project);
    // The global database exists already, as on a disk that filled up later.
    const QString earlier = folder.filePath(QStringLiteral("earlier.tvl"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), earlier));
    QVERIFY(m_copy.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + earlier}, dataHome,
                       tvltest::programHangGuardMs)
                .finished);
    const QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                                QStringLiteral("--plugin=TestBatchExport"),
                                QStringLiteral("--TestBatchExport_path=") + output};

    run_result result;
    if (blocked == QLatin1String("disk")) {
        const tvltest::file_size_limit full(1024);
        result = m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    } else {
        const tvltest::write_protection protection(blocked == QLatin1String("file") ? project
                                                                           : folder.filePath(QStringLiteral("projects")));
        QVERIFY(protection.made());
        result = m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    }

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(line.replace(QStringLiteral("<p>"), project)), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("not stored")), qPrintable(result.output));
    QVERIFY2(!result.output.contains(QLatin1String("damaged")), qPrintable(result.output));
    QVERIFY(QFile::exists(output));
    QVERIFY2(fileBytes(project) == before, "the project file changed");
    QCOMPARE(storedNameAndLocation(project), storedBefore);
}

void ProjectFileAccessTest::unreadableFileIsCalledUnreadable()
{
    const QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    const QString dataHome = scratch.filePath(QStringLiteral("data"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), project));
    QVERIFY(QFile::setPermissions(project, QFile::Permissions()));
    QVERIFY(QDir().mkpath(dataHome));
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(scratch.path(), everyone));
    QVERIFY(QFile::setPermissions(dataHome, everyone | QFile::WriteOther | QFile::WriteGroup));
    const QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project};

    // Root reads every file whatever its mode: the run is then made as a
    // user without rights, who can reach the program and the folders.
    const run_result result = runsAsRoot() ? m_copy.runAsNobody(arguments, dataHome, tvltest::programHangGuardMs)
                                           : m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(QStringLiteral("An error occurred loading the project :\n'") + project
                                    + QStringLiteral("' cannot be read: permission denied")),
             qPrintable(result.output));
    QVERIFY2(!result.output.contains(QLatin1String("not a project file")), qPrintable(result.output));
}

#include "project_file_access_test.moc"
