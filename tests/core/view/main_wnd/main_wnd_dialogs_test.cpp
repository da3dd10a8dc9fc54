// The settings and history dialogs opened from the window's menus, and the
// reload that a settings dialog asks for.
#include "main_wnd_fixture.h"

#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "support/test_registry.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

// The dialogs are replaced by functions set in main_wnd_dialogs::current(), so no modal dialog
// waits for a user and the tests see how often each was opened.
class MainWndDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsDialogs_data();
    void settingsDialogs();
    void historyDialogNeedsAProject_data();
    void historyDialogNeedsAProject();
};

void MainWndDialogsTest::settingsDialogs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("askReload");
    // The expected number of further loads: one if the dialog returns true, none if it returns
    // false.
    QTest::addColumn<int>("reloads");

    QTest::newRow("global settings asking for a reload: exactly one")
        << "&Global settings" << true << 1;
    QTest::newRow("global settings without a change to draw: none")
        << "&Global settings" << false << 0;
    QTest::newRow("project settings asking for a reload: exactly one")
        << "&Project settings" << true << 1;
    QTest::newRow("project settings without a change to draw: none")
        << "&Project settings" << false << 0;
}

void MainWndDialogsTest::settingsDialogs()
{
    QFETCH(QString, entry);
    QFETCH(bool, askReload);
    QFETCH(int, reloads);
    const main_wnd_test::installation installation;
    const QTemporaryDir folder;
    const QString file = main_wnd_test::makeProjectFile(folder.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(file);
    QVERIFY(main_wnd_test_access::project(*window));
    int runs = 0;
    // True asks for a reload. A wrong parent gives false, so the rows that expect one load would
    // count none.
    const auto dialog = [&](view::main_wnd *parent) {
        ++runs;
        return parent == window.get() && askReload;
    };
    // Both dialogs get the same function, so one run in total shows that the menu entry opened a
    // single dialog.
    view::main_wnd_dialogs::current().globalSettings = dialog;
    view::main_wnd_dialogs::current().projectSettings = dialog;
    // The spy is made after the first load, which is therefore not counted.
    const QSignalSpy loads(window.get(), &view::main_wnd::onLoadProject);

    main_wnd_test::findAction(*window, entry)->trigger();

    QCOMPARE(runs, 1);
    QCOMPARE(loads.count(), reloads);
    QVERIFY(main_wnd_test_access::project(*window));
}

void MainWndDialogsTest::historyDialogNeedsAProject_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("runs");

    QTest::newRow("with a project: shown on it") << true << false << 1;
    QTest::newRow("without a project: not shown") << false << false << 0;
    // A project is present here, so the loading flag alone must keep the dialog away.
    QTest::newRow("while a project loads: not shown") << true << true << 0;
}

void MainWndDialogsTest::historyDialogNeedsAProject()
{
    QFETCH(bool, project);
    QFETCH(bool, loading);
    QFETCH(int, runs);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    // A bare project without a file is enough, as the replaced dialog does nothing but note the
    // pointer.
    const auto current = project ? std::make_shared<model::project>() : model::project_ptr();
    main_wnd_test_access::setProject(*window, current);
    main_wnd_test_access::setLoadingProject(*window, loading);
    QList<model::project_ptr> shown;
    view::main_wnd_dialogs::current().tagProjectState =
        [&](view::main_wnd *, const model::project_ptr &p) { shown << p; };

    // The slot is called by name, and the check fails if no slot of that name can be invoked.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doTagProjectState"));

    QCOMPARE(shown.size(), runs);
    // The list is empty when no dialog is expected, and first() must not be called on an empty
    // list.
    if (runs)
        QCOMPARE(shown.first(), current);
}

TVL_TEST_CLASS(MainWndDialogsTest);
#include "main_wnd_dialogs_test.moc"
