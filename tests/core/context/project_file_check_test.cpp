/*
 * Exercises context::projectFileProblem(), which returns an empty text for a usable project file
 * and otherwise a message that names the file and its problem. The tests mostly make a real
 * project through ctx_project, close it with restartContexts(), alter the file from outside and
 * then run the check on the path alone. Besides the message they look at what the check does to
 * the file: an interrupted transaction is rolled back, while a file with a bad version keeps every
 * byte.
 */
#include "context_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/context/project_file_check.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace context_test;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one.
QByteArray checkedFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A project file of its own, closed again.
QString madeProject(const QString &location, const QString &name)
{
    const model::project_ptr project = newProject(location, name);
    context::ctx_project::setProject(project);
    // Closes the connection, so that the tests can copy or alter the file; the project object
    // outlives it and its key is the file's path.
    restartContexts();
    return project->getKey();
}

} // namespace

class ProjectFileCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void aHotJournalIsRolledBackByAWritableOpen();
    void aFileThatIsNotRegularIsRefusedUnread_data();
    void aFileThatIsNotRegularIsRefusedUnread();
    void aStoredVersionMustBeAVersion_data();
    void aStoredVersionMustBeAVersion();
};

TVL_TEST_CLASS(ProjectFileCheckTest);

void ProjectFileCheckTest::aHotJournalIsRolledBackByAWritableOpen()
{
    const QTemporaryDir written;
    const QTemporaryDir crashed;
    const QString path = madeProject(written.path(), QStringLiteral("p"));
    const QString copy = QDir(crashed.path()).filePath(QStringLiteral("p.tvl"));
    QVERIFY(leaveHotJournal(path, copy));
    // Makes sure the copy really holds an unfinished transaction; with equal bytes the test would
    // pass without any recovery.
    QVERIFY(checkedFileBytes(copy) != checkedFileBytes(path));

    QCOMPARE(context::projectFileProblem(copy), QString());

    // SQLite deletes the journal once its rollback is complete, so its absence and the missing
    // t_crash_filler table belong together.
    QVERIFY(!QFile::exists(copy + QStringLiteral("-journal")));
    const file_probe recovered(copy);
    QCOMPARE(recovered.value(QStringLiteral("SELECT name FROM t_project WHERE id = 1")).toString(),
             QStringLiteral("p"));
    QVERIFY(!recovered.tables().contains(QStringLiteral("t_crash_filler")));
    QCOMPARE(recovered.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void ProjectFileCheckTest::aFileThatIsNotRegularIsRefusedUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO without a writer") << "fifo";
    QTest::newRow("a device") << "device";
}

// A read of a FIFO waits for a writer: the check must not read it at all.
void ProjectFileCheckTest::aFileThatIsNotRegularIsRefusedUnread()
{
    QFETCH(QString, kind);
    const QTemporaryDir directory;
    // Reading this device would succeed at once with no data, so the refusal has to come from the
    // kind of file, not from a failed read.
    QString path = QStringLiteral("/dev/null");
    if (kind == QLatin1String("fifo")) {
        path = directory.filePath(QStringLiteral("p.tvl"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    const QString problem = context::projectFileProblem(path);

    QCOMPARE(problem, QStringLiteral("'%1' is not a regular file").arg(path));
}

void ProjectFileCheckTest::aStoredVersionMustBeAVersion_data()
{
    // The text is pasted into the UPDATE as an SQL literal, so each row also picks the stored
    // type: x'0102' is a blob, 'abc' a text. The detail is only the beginning of the expected
    // message.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("detail");
    QTest::newRow("negative") << "-1" << "the version of the file (-1) is below 65793, the oldest version";
    QTest::newRow("zero") << "0" << "the version of the file (0) is below 65793, the oldest version";
    QTest::newRow("below the oldest") << "65792" << "the version of the file (65792) is below 65793";
    QTest::newRow("a real number") << "1.5" << "the version of the file (1.5) is not a whole number";
    // Larger than the current 270569473, yet it must be reported as no whole number and not as a
    // newer version.
    QTest::newRow("a real number above the current version")
        << "270569473.5" << "the version of the file (270569473.5) is not a whole number";
    QTest::newRow("a blob") << "x'0102'" << "the version of the file (X'0102') is not a whole number";
    QTest::newRow("text") << "'abc'" << "the version of the file ('abc') is not a number";
}

void ProjectFileCheckTest::aStoredVersionMustBeAVersion()
{
    QFETCH(QString, stored);
    QFETCH(QString, detail);
    const QTemporaryDir directory;
    const QString path = madeProject(directory.path(), QStringLiteral("p"));
    QVERIFY(file_probe(path).exec(QStringLiteral("UPDATE t_app_version SET version_num = ") + stored));
    // Taken after the UPDATE, so that the last comparison covers the check alone.
    const QByteArray before = checkedFileBytes(path);

    const QString problem = context::projectFileProblem(path);

    QVERIFY2(problem.startsWith(QStringLiteral("'%1' is damaged: %2").arg(path, detail)), qPrintable(problem));
    QVERIFY2(!problem.contains(QLatin1String("newer")), qPrintable(problem));
    QCOMPARE(checkedFileBytes(path), before);
}

#include "project_file_check_test.moc"
