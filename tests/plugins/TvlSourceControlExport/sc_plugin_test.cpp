// The plug-in's checks before a build: a project without name and a missing
// export directory stop the export without asking and without writing.

#include "source_control_export.h"

#include "core/model/project.h"
#include "support/test_registry.h"

#include <QtTest>

class ScPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
};

TVL_TEST_CLASS(ScPluginTest);

void ScPluginTest::refused_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("exportPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("an empty project name is refused first")
        << QString() << QStringLiteral("missing")
        << QStringLiteral("Cannot export project to source control JSON files : project name is empty");
    QTest::newRow("an unset export path is refused")
        << QStringLiteral("shop") << QString()
        << QStringLiteral("Export path to create source control JSON files doesn't exist : ''");
    QTest::newRow("a missing export path is refused as entered")
        << QStringLiteral("shop") << QStringLiteral("missing/tree")
        << QStringLiteral("Export path to create source control JSON files doesn't exist : 'missing/tree'");
}

void ScPluginTest::refused()
{
    QFETCH(QString, projectName);
    QFETCH(QString, exportPath);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    plugin::source_control_export plugin;
    plugin.setExportPath(exportPath);
    model::project project(1);
    project.setName(projectName);
    int messages = 0;
    connect(&plugin, &plugin::base_interface::onMessage, this, [&messages] { ++messages; });

    const kz_bool result = plugin.exportProject(project);
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    QCOMPARE(messages, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

#include "sc_plugin_test.moc"
