// The private folders that hold copies of a project: named after the process
// that made them, and removed by a later start once that process has ended.

#include "core/tools/private_temp_dir.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    // Zero tells the caller that no process was started; `foldersOfEndedRunsGo` checks for it
    // before building a name.
    if (!process.waitForStarted(120000))
        return 0;
    // Read while the process runs, since `QProcess` reports 0 as the id once it has finished.
    const qint64 pid = process.processId();
    process.waitForFinished(120000);
    return pid;
}

// A folder of the temporary folder with one file in it.
bool makeFolderWithCopy(const QString &name)
{
    const QDir temporary = QDir::temp();
    if (!temporary.mkpath(name))
        return false;
    QFile copy(temporary.filePath(name + QStringLiteral("/shop_1.tvl")));
    // The file makes the folder non-empty, so a removal that handles only empty folders would fail
    // the test.
    return copy.open(QIODevice::WriteOnly) && copy.write("copy") == 4;
}

} // namespace

class PrivateTempDirTest : public QObject
{
    Q_OBJECT

private slots:
    void templateNamesThisProcess();
    void foldersOfEndedRunsGo_data();
    void foldersOfEndedRunsGo();
};

TVL_TEST_CLASS(PrivateTempDirTest);

void PrivateTempDirTest::templateNamesThisProcess()
{
    // `QTemporaryDir` adds random characters to the template and deletes the folder when the
    // object goes, so this test leaves nothing behind.
    const QTemporaryDir folder(tools::private_temp_dir::folderTemplate(QStringLiteral("tvl_import")));
    QVERIFY(folder.isValid());
    QCOMPARE(QFileInfo(folder.path()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // The underscore after the id matters: without it, id 42 would also match a folder of process
    // 421.
    QVERIFY2(QFileInfo(folder.path()).fileName().startsWith(
                 QStringLiteral("tvl_import_%1_").arg(QCoreApplication::applicationPid())),
             qPrintable(folder.path()));
    // A running process's folder stays.
    tools::private_temp_dir::removeLeftByEndedRuns();
    QVERIFY(QFileInfo::exists(folder.path()));
}

void PrivateTempDirTest::foldersOfEndedRunsGo_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("removed");
    QTest::newRow("an import copy of an ended run goes") << QStringLiteral("tvl_import") << true << true;
    QTest::newRow("undo copies of an ended run go") << QStringLiteral("tvl_undo_redo") << true << true;
    QTest::newRow("a tag copy of an ended run goes") << QStringLiteral("tvl_tag") << true << true;
    QTest::newRow("a folder of this run stays") << QStringLiteral("tvl_import") << false << false;
    // The process has ended here too, so the prefix alone has to keep the folder.
    QTest::newRow("a folder of another program stays") << QStringLiteral("other_import") << true << false;
}

void PrivateTempDirTest::foldersOfEndedRunsGo()
{
    QFETCH(QString, prefix);
    QFETCH(bool, ended);
    QFETCH(bool, removed);
    const qint64 pid = ended ? endedProcessId() : QCoreApplication::applicationPid();
    QVERIFY(pid > 0);
    // Has the shape of a real folder name, for example "tvl_tag_4242_aB3xYz". It is made by hand
    // because a `QTemporaryDir` would delete the folder itself and hide the result.
    const QString name = QStringLiteral("%1_%2_aB3xYz").arg(prefix).arg(pid);
    QVERIFY(makeFolderWithCopy(name));
    const QString path = QDir::temp().filePath(name);

    tools::private_temp_dir::removeLeftByEndedRuns();
    QCOMPARE(!QFileInfo::exists(path), removed);
    // Clears the folders that were meant to stay; where the folder is already gone this does
    // nothing.
    QDir(path).removeRecursively();
}

#include "private_temp_dir_test.moc"
