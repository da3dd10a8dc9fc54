// Every exporting plug-in, run without a window, with a symbolic link in its
// output folder named as one of its output files or folders: the run fails
// naming the link, and neither the link, nor what it points to, nor anything
// else in the folder, nor the project file changes.

#include "export_safety_fixture.h"

#include "core/plugin/accepted_guids.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The rows share one installed program, but each takes its own project copy, output folder and
// outside target, so a row can't see what an earlier one left behind.
class ExportLinksBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkRefused_data();
    void linkRefused();

private:
    safety_test::export_program m_program;
};

TVL_TEST_CLASS(ExportLinksBatchTest);

void ExportLinksBatchTest::initTestCase()
{
    // When this check fails in initTestCase, Qt Test runs none of the rows.
    QVERIFY(m_program.install());
}

void ExportLinksBatchTest::linkRefused_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("options");
    // The output file or folder that is a link, relative to the output folder.
    QTest::addColumn<QString>("link");
    // The link leads to a file (true) or to a folder (false) outside.
    QTest::addColumn<bool>("toFile");

    // The mark "<out>" stays in the options here because the output folder exists only once a row
    // has its project copy; `run` puts the real path in.
    const QStringList xml{QStringLiteral("--TvlXmlExport_path=<out>")};
    const QStringList json{QStringLiteral("--TvlXmlExport_path=<out>"), QStringLiteral("--TvlXmlExport_as_json=1")};
    const QStringList ddl{QStringLiteral("--TvlGenericDDLExport_path=<out>")};
    const QStringList sc{QStringLiteral("--TvlSourceControlExport_path=<out>")};
    const QStringList cpp{QStringLiteral("--TvlCppExport_path=<out>")};
    // The server and entities folders lie beside the output folder, not in it, so the listing of
    // the output folder does not cover them.
    const QStringList services{QStringLiteral("--TvlCppServicesExport_path=<out>"),
                               QStringLiteral("--TvlCppServicesExport_server_app_path=<out>/../server"),
                               QStringLiteral("--TvlCppExport_path=<out>/../entities")};
    const QStringList modelView{QStringLiteral("--TvlCppModelViewExport_path=<out>"),
                                QStringLiteral("--TvlCppExport_path=<out>/../entities")};
    // Each entry gives two rows: `file` becomes a link to a file and `folder` a link to a folder.
    // Where an export writes a single file, both hold the same name, so "shop.xml" is tried once
    // leading to a file and once to a folder. The printer has no options, as its output paths come
    // from settings rows in the project.
    const struct
    {
        const char *plugin;
        QStringList options;
        const char *file;
        const char *folder;
    } kinds[] = {{"TvlXmlExport", xml, "shop.xml", "shop.xml"},
                 {"TvlXmlExport", json, "shop.json", "shop.json"},
                 {"TvlGenericDDLExport", ddl, "shop_sqlite_db_schema_full.sql", "shop_sqlite_db_schema_full.sql"},
                 {"TvlSourceControlExport", sc, "shop.tvl.export.json", "entity"},
                 {"TvlSourceControlExport", sc, "entity/shop/Order.json", "entity/shop"},
                 {"TvlCppExport", cpp, "CMakeLists.txt", "include"},
                 {"TvlCppServicesExport", services, "CMakeLists.txt", "src"},
                 {"TvlCppModelViewExport", modelView, "CMakeLists.txt", "custom"},
                 {"TvlPrinter", QStringList(), "shop.png", "shop.png"},
                 {"TvlPrinter", QStringList(), "shop.pdf", "shop.pdf"}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s: %s a link to a file", kind.plugin, kind.file)
            << QString::fromLatin1(kind.plugin) << kind.options << QString::fromLatin1(kind.file) << true;
        QTest::addRow("%s: %s a link to a folder", kind.plugin, kind.folder)
            << QString::fromLatin1(kind.plugin) << kind.options << QString::fromLatin1(kind.folder) << false;
    }
}

void ExportLinksBatchTest::linkRefused()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, options);
    QFETCH(QString, link);
    QFETCH(bool, toFile);

    // A folder apart from the project's, so that anything written through the link shows in a
    // listing of its own.
    const QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(toFile ? QStringLiteral("target.txt") : QStringLiteral("target"));
    if (toFile)
        QVERIFY(safety_test::writeBytes(target, "outside\n"));
    else
        QVERIFY(QDir().mkpath(target));

    QString project = m_program.copyProject();
    QVERIFY(!project.isEmpty());
    const QString out = QDir(QFileInfo(project).absolutePath()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    for (const char *folder : {"entities", "server"})
        QVERIFY(QDir(QFileInfo(project).absolutePath()).mkpath(QLatin1String(folder)));
    // The printer's settings name the output folder, which is known only after a first copy is
    // made. That copy is removed and a second one made with the rows in it.
    if (plugin == QLatin1String("TvlPrinter")) {
        QVERIFY(QFile::remove(project));
        project = m_program.copyProject(safety_test::printerSettings(out));
        QVERIFY(!project.isEmpty());
    }
    QVERIFY(m_program.open(project));
    const QString linkPath = QDir(out).filePath(link);
    // Only the last part of the path is the link. For "entity/shop/Order.json" the folders entity
    // and entity/shop are real ones, made first.
    QVERIFY(QDir().mkpath(QFileInfo(linkPath).absolutePath()));
    QVERIFY(QFile::link(target, linkPath));

    const QByteArray projectBefore = safety_test::bytesOf(project);
    // Taken after the link is made, so the link is an entry of its own, "-> " and its target. A
    // run that replaced it with a plain file or folder would change that entry.
    const QMap<QString, QByteArray> outBefore = safety_test::listing(out);
    const QMap<QString, QByteArray> outsideBefore = safety_test::listing(outside.path());

    const tvltest::program_run done = m_program.run(project, plugin, options, out);
    QVERIFY2(done.finished, qPrintable(done.report()));
    QVERIFY2(done.status == 1, qPrintable(done.errors));
    // Status 1 alone could come from another failure, so the message must also hold the full path
    // of the link in quotes.
    QVERIFY2(done.errors.contains(QStringLiteral("'") + linkPath + QStringLiteral("' : it is a symbolic link")),
             qPrintable(done.errors));
    // For a link to a folder this is the comparison that shows files written through it, since the
    // listing of the output folder does not enter links.
    QCOMPARE(safety_test::listing(outside.path()), outsideBefore);
    QCOMPARE(safety_test::listing(out), outBefore);
    QCOMPARE(safety_test::bytesOf(project), projectBefore);
}

#include "export_links_batch_test.moc"
