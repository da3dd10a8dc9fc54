// Plug-in hosting with a window: the accepted plug-in's menu entry, and the
// start-up run of a named plug-in, whose failures show a box only when they
// carry a message.
#include "main_wnd_fixture.h"

#include "core/model/project.h"
#include "core/plugin/accepted_guids.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using view::main_wnd_test_access;

class MainWndPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup() { m_installation.reset(); }

    void acceptedPluginEntry();
    void startupRunWithAWindow_data();
    void startupRunWithAWindow();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

void MainWndPluginsTest::acceptedPluginEntry()
{
    const auto window = main_wnd_test::newWindow();
    const QAction *exportMenu = main_wnd_test::findAction(*window, QStringLiteral("&Export"));
    QVERIFY(exportMenu && exportMenu->menu());
    const QList<QAction *> entries = exportMenu->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), QStringLiteral("TestBatchExport"));
    QCOMPARE(entries.first()->toolTip(), QStringLiteral("TestBatchExport : TestBatchExport"));
    QCOMPARE(entries.first()->data().toString(), QString::fromLatin1(plugin::guid::spare_3));
    // Without a project the plug-in cannot run.
    QVERIFY(!entries.first()->isEnabled());
    const QAction *importMenu = main_wnd_test::findAction(*window, QStringLiteral("&Import"));
    QVERIFY(importMenu && importMenu->menu()->actions().isEmpty());
    QCOMPARE(window->findChild<QToolBar *>()->actions().last(), entries.first());
}

void MainWndPluginsTest::startupRunWithAWindow_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("success: file written, no box")
        << QStringList{"--plugin=TestBatchExport", "--TestBatchExport_path=<o>"} << true
        << QStringList();
    QTest::newRow("failure with a message: a box")
        << QStringList{"--plugin=TestBatchExport"} << false
        << QStringList{"Plugin error|Missing option --TestBatchExport_path"};
    QTest::newRow("failure without a message: no box")
        << QStringList{"--plugin=TestBatchExport", "--TestBatchExport_path=<o>",
                       "--TestBatchExport_fail=1"}
        << false << QStringList();
    QTest::newRow("mapping library exception: its description")
        << QStringList{"--plugin=TestBatchExport", "--TestBatchExport_throw=kz"} << false
        << QStringList{"Plugin error|thrown by the plug-in"};
    QTest::newRow("standard exception: its text")
        << QStringList{"--plugin=TestBatchExport", "--TestBatchExport_throw=std"} << false
        << QStringList{"Plugin error|standard exception of the plug-in"};
    QTest::newRow("anything else thrown: the plug-in named")
        << QStringList{"--plugin=TestBatchExport", "--TestBatchExport_throw=other"} << false
        << QStringList{"Plugin error|Unknow error during plugin execution (TestBatchExport)"};
    QTest::newRow("unknown name: nothing runs, nothing said")
        << QStringList{"--plugin=Nope", "--TestBatchExport_path=<o>"} << false << QStringList();
    QTest::newRow("viewer mode: refused without a word")
        << QStringList{"--viewer_mode", "--plugin=TestBatchExport", "--TestBatchExport_path=<o>"}
        << false << QStringList();
}

void MainWndPluginsTest::startupRunWithAWindow()
{
    QFETCH(QStringList, options);
    QFETCH(bool, written);
    QFETCH(QStringList, boxes);
    const QTemporaryDir dir;
    const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const QString output = dir.filePath(QStringLiteral("lines.txt"));
    QStringList arguments{QStringLiteral("Tavrelo"), project};
    for (const QString &option : options)
        arguments << QString(option).replace(QStringLiteral("<o>"), output);
    const auto window = main_wnd_test::newWindow();
    const tvltest::DebugCapture log;

    main_wnd_test_access::checkAppArguments(*window, arguments);
    QTRY_VERIFY(main_wnd_test_access::projectFileToLoadAtStartup(*window).isEmpty());

    QVERIFY(main_wnd_test_access::project(*window));
    QVERIFY(!window->isExecutingPlugin());
    QCOMPARE(QFile::exists(output), written);
    QStringList shown;
    for (const auto &call : m_installation->prompter.calls)
        shown << call.title + QStringLiteral("|") + call.text;
    QCOMPARE(shown, boxes);
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [ERROR] Plugin error : ")), boxes.size());
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [ERROR] Plugin '")), 0);
}

TVL_TEST_CLASS(MainWndPluginsTest);

#include "main_wnd_plugins_test.moc"
