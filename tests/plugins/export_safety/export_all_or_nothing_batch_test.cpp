// Exports that fail part-way, run without a window: on a file system that
// fills up during the run, and over an earlier tree with a name that the
// tree refuses. The run fails naming the fault, and the output folder and
// the project file are as they were: no part of a new set, and every file
// of the earlier one.

#include "export_safety_fixture.h"

#include "context_fixtures.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class ExportAllOrNothingBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullDisk_data();
    void fullDisk();
    void refusedNameKeepsTree();

private:
    safety_test::export_program m_program;
};

TVL_TEST_CLASS(ExportAllOrNothingBatchTest);

namespace {

// The bytes that the files below the folder take on a file system that
// gives whole pages.
qint64 safetyPagesOf(const QMap<QString, QByteArray> &files)
{
    qint64 bytes = 0;
    for (const QByteArray &content : files)
        bytes += (content.size() + 4095) / 4096 * 4096;
    return bytes;
}

} // namespace

void ExportAllOrNothingBatchTest::initTestCase()
{
    QVERIFY(m_program.install());
}

void ExportAllOrNothingBatchTest::fullDisk_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("source control") << QStringLiteral("TvlSourceControlExport")
                                    << QStringList{QStringLiteral("--TvlSourceControlExport_path=<out>")};
    QTest::newRow("C++ entities") << QStringLiteral("TvlCppExport")
                                  << QStringList{QStringLiteral("--TvlCppExport_path=<out>")};
    QTest::newRow("C++ services") << QStringLiteral("TvlCppServicesExport")
                                  << QStringList{QStringLiteral("--TvlCppServicesExport_path=<out>"),
                                                 QStringLiteral("--TvlCppServicesExport_server_app_path=<out>/../server"),
                                                 QStringLiteral("--TvlCppExport_path=<out>/../entities")};
    QTest::newRow("C++ model/view") << QStringLiteral("TvlCppModelViewExport")
                                    << QStringList{QStringLiteral("--TvlCppModelViewExport_path=<out>"),
                                                   QStringLiteral("--TvlCppExport_path=<out>/../entities")};
    QTest::newRow("DDL") << QStringLiteral("TvlGenericDDLExport")
                         << QStringList{QStringLiteral("--TvlGenericDDLExport_path=<out>")};
}

void ExportAllOrNothingBatchTest::fullDisk()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, options);

    safety_test::small_disk disk(64);
    if (!disk.isMounted())
        QSKIP("a file system of its own needs the right to mount one (root)");
    const QString project = m_program.copyProject();
    QVERIFY(!project.isEmpty());
    QVERIFY(m_program.open(project));
    const QDir root(disk.path());
    for (const char *folder : {"entities", "server", "out", "scratch"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    // What the whole set takes, written once where there is room.
    const tvltest::program_run whole =
        m_program.run(project, plugin, options, root.filePath(QStringLiteral("scratch")));
    QVERIFY2(whole.finished && whole.status == 0, qPrintable(whole.report()));
    const qint64 needed = safetyPagesOf(safety_test::listing(root.filePath(QStringLiteral("scratch"))))
                          + safetyPagesOf(safety_test::listing(root.filePath(QStringLiteral("server"))));
    QVERIFY(needed > 0);
    QVERIFY(QDir(root.filePath(QStringLiteral("scratch"))).removeRecursively());
    QVERIFY(QDir(root.filePath(QStringLiteral("server"))).removeRecursively());
    QVERIFY(root.mkpath(QStringLiteral("server")));
    // Room for half of it: the run fills the disk part-way.
    QVERIFY(disk.fillUntil(needed / 2));

    const QString out = root.filePath(QStringLiteral("out"));
    const QByteArray projectBefore = safety_test::bytesOf(project);
    const QMap<QString, QByteArray> before = safety_test::listing(disk.path());
    const tvltest::program_run done = m_program.run(project, plugin, options, out);
    QVERIFY2(done.finished, qPrintable(done.report()));
    QVERIFY2(done.status == 1, qPrintable(done.errors));
    QVERIFY2(done.errors.contains(disk.path()), qPrintable(done.errors));
    QCOMPARE(safety_test::listing(disk.path()).keys(), before.keys());
    QCOMPARE(safety_test::listing(disk.path()), before);
    QCOMPARE(safety_test::bytesOf(project), projectBefore);
}

void ExportAllOrNothingBatchTest::refusedNameKeepsTree()
{
    const QString project = m_program.copyProject();
    QVERIFY(!project.isEmpty());
    QVERIFY(m_program.open(project));
    const QString out = QDir(QFileInfo(project).absolutePath()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QStringList options{QStringLiteral("--TvlSourceControlExport_path=<out>")};
    const tvltest::program_run first = m_program.run(project, QStringLiteral("TvlSourceControlExport"), options, out);
    QVERIFY2(first.finished && first.status == 0, qPrintable(first.report()));
    const QMap<QString, QByteArray> tree = safety_test::listing(out);
    QVERIFY(tree.size() > 20);
    {
        // A name that an older version let in; a new comment gets a GUID
        // when it is first exported.
        const context_test::file_probe probe(project);
        QVERIFY(probe.exec(QStringLiteral("UPDATE t_entity SET name = 'Tag/..' WHERE name = 'Tag'")));
        QVERIFY(probe.exec(QStringLiteral("UPDATE t_comment SET list_meta_data_new = NULL")));
    }
    QVERIFY(m_program.open(project));
    const QByteArray projectBefore = safety_test::bytesOf(project);

    const tvltest::program_run done = m_program.run(project, QStringLiteral("TvlSourceControlExport"), options, out);
    QVERIFY2(done.finished, qPrintable(done.report()));
    QVERIFY2(done.status == 1, qPrintable(done.errors));
    QVERIFY2(done.errors.contains(QStringLiteral("'Tag/..' cannot be used as a file name")), qPrintable(done.errors));
    QCOMPARE(safety_test::listing(out), tree);
    QCOMPARE(safety_test::bytesOf(project), projectBefore);
}

#include "export_all_or_nothing_batch_test.moc"
