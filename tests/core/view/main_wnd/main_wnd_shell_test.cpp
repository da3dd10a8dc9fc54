// The window as `init` leaves it: docks, menus, pages, toolbar, title, and
// the status bar's messages and progress.
#include "main_wnd_fixture.h"

#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using view::main_wnd_test_access;

// Every test builds an installation first and a window second, so on return the window is
// destroyed before the installation it was started on. The tables in the _data slots feed the test
// slot of the same name one row at a time, with a new window for each row. The window's slots are
// invoked by name through the meta-object, while its inner widgets are reached through
// main_wnd_test_access. Since Q_OBJECT stands in a .cpp file here, the .moc include at the end of
// the file is required.
class MainWndShellTest : public QObject
{
    Q_OBJECT

private slots:
    void builtWindow();
    void menusInOrder_data();
    void menusInOrder();
    void statusMessage_data();
    void statusMessage();
    void statusMessageTimeOut();
    void progress_data();
    void progress();
};

void MainWndShellTest::builtWindow()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();

    // Name and title are joined into one text for each dock, so a single comparison catches a
    // missing dock, an extra one and a wrong title. Sorting makes the result independent of the
    // order in which the docks were created.
    QStringList docks;
    for (const QDockWidget *dock : window->findChildren<QDockWidget *>())
        docks << dock->objectName() + QStringLiteral(":") + dock->windowTitle();
    docks.sort();
    QCOMPARE(docks, (QStringList{"NavigatorDockWidget:Navigator",
                                 "ParametersDockWidget:Parameters",
                                 "ProjectTreeViewDockWidget:Project Explorer"}));
    const auto *explorer = window->findChild<QDockWidget *>("ProjectTreeViewDockWidget");
    // The cast is there because dockWidgetArea() takes a non-const pointer; the dock is not
    // changed.
    QCOMPARE(window->dockWidgetArea(const_cast<QDockWidget *>(explorer)), Qt::LeftDockWidgetArea);
    QCOMPARE(explorer->features(), QDockWidget::NoDockWidgetFeatures);
    const auto *parameters = window->findChild<QDockWidget *>("ParametersDockWidget");
    QCOMPARE(parameters->features(), QDockWidget::DockWidgetClosable);
    // isHidden() reads the dock's own state. isVisible() would also be false merely because the
    // window around the dock is not shown, so it would prove nothing here.
    QVERIFY(parameters->isHidden());

    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::centralTabs(*window)),
             (QStringList{"Entities viewer", "Entity", "Property", "Relationship", "Enumeration"}));
    // Outside split mode the four element pages sit beside the viewer in the central tabs, which
    // leaves the parameters tabs empty.
    QVERIFY(main_wnd_test::tabTexts(main_wnd_test_access::parametersTabs(*window)).isEmpty());
    QVERIFY(main_wnd_test_access::centralPage(*window));
    QCOMPARE(main_wnd_test_access::centralPage(*window)->objectName(),
             QStringLiteral("wnd_project_welcome"));

    const auto toolBars = window->findChildren<QToolBar *>();
    // The size is compared first because a failed QCOMPARE leaves the test, so first() is not
    // reached on an empty list.
    QCOMPARE(toolBars.size(), 1);
    QCOMPARE(toolBars.first()->objectName(), QStringLiteral("MainToolBarWidget"));
    QCOMPARE(toolBars.first()->windowTitle(), QStringLiteral("Main ToolBar"));
    QCOMPARE(toolBars.first()->iconSize(), QSize(16, 16));
    QVERIFY(!toolBars.first()->isMovable());
    QVERIFY(!toolBars.first()->isFloatable());
    QCOMPARE(toolBars.first()->actions().first()->text(), QStringLiteral("&Exit"));

    QCOMPARE(window->windowTitle(), QStringLiteral("Tavrelo"));
    // QMainWindow offers a context menu for toggling docks and toolbars unless this method returns
    // null.
    QVERIFY(!window->createPopupMenu());
}

void MainWndShellTest::menusInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");

    // An empty menu name selects the menu bar itself; the other rows name one of its menus.
    QTest::newRow("the menu bar, left to right")
        << QString() << QStringList{"&File", "&Import", "&Export", "&View", "&Actions",
                                    "&Naming convention", "&Tools", "&Help"};
    // An empty entry matches an action without text, which is what a separator has. The ampersands
    // belong to the action text and must be part of the expected strings.
    QTest::newRow("file: project roads, recent projects, exit")
        << "&File" << QStringList{"&New project", "&Open project", "&Reload project",
                                  "&Recent projects", "", "&Exit"};
    QTest::newRow("tools: settings, then the plug-in scripts")
        << "&Tools" << QStringList{"&Global settings", "", "&Project settings", "&Plugins scripts"};
    QTest::newRow("help: plug-ins, program, manual")
        << "&Help" << QStringList{"&About plugins", "&About Tavrelo",
                                  "&Documentation - Manual - User guide"};
    QTest::newRow("naming convention: a disabled note first")
        << "&Naming convention"
        << QStringList{"Note : naming convention actions iterate over each entity/property/enum "
                       "to change the displayed name",
                       "", "&snake_case (for example : my_entity)",
                       "&camelCase (for example : myEntity)",
                       "&PascalCase or upper CamelCase (for example : MyEntity)"};
}

void MainWndShellTest::menusInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();

    QList<QAction *> actions = window->menuBar()->actions();
    if (!menu.isEmpty()) {
        QAction *menuAction = main_wnd_test::findAction(*window, menu);
        // findAction() may yield null and an action may have no menu; both are ruled out before
        // the menu is dereferenced.
        QVERIFY(menuAction && menuAction->menu());
        actions = menuAction->menu()->actions();
    }
    // actions() returns the entries in the order in which they are displayed, so comparing the
    // lists checks their order as well as their texts.
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    QCOMPARE(texts, entries);
}

void MainWndShellTest::statusMessage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("logged");

    // Levels 1 to 3 choose an icon and a log tag. The value 4 lies just above that range and is
    // handled like 0: plain text, logged as a trace.
    QTest::newRow("level 0: no icon, a trace")
        << 0 << "" << "[Tavrelo] [TRACE] : saved";
    QTest::newRow("level 1: information icon")
        << 1 << "<img src=':/images/info.png' width='16' height='16' />   "
        << "[Tavrelo] [INFO] : saved";
    QTest::newRow("level 2: warning icon")
        << 2 << "<img src=':/images/warning.png' width='16' height='16' />   "
        << "[Tavrelo] [WARNING] : saved";
    QTest::newRow("level 3: error icon")
        << 3 << "<img src=':/images/error.png' width='16' height='16' />   "
        << "[Tavrelo] [ERROR] : saved";
    QTest::newRow("level 4: no icon, a trace")
        << 4 << "" << "[Tavrelo] [TRACE] : saved";
}

void MainWndShellTest::statusMessage()
{
    QFETCH(int, level);
    QFETCH(QString, prefix);
    QFETCH(QString, logged);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    // Constructed after the window, so the capture's lifetime does not cover the start-up.
    const tvltest::DebugCapture capture;

    // invokeMethod() returns false when the slot's name or argument types do not match, so a
    // renamed slot fails here. Window and test share a thread, so the call is direct and the label
    // can be read straight afterwards.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "doStatusBarMessage",
                                      Q_ARG(QString, QStringLiteral("saved")), Q_ARG(int, level),
                                      Q_ARG(int, 0)));

    // For level 1 the expected text is the img tag, three spaces and then "saved"; for levels 0
    // and 4 it is just "saved".
    QCOMPARE(main_wnd_test_access::statusMessage(*window)->text(), prefix + "saved");
    QCOMPARE(capture.count(logged), 1);
}

void MainWndShellTest::statusMessageTimeOut()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    QLabel *label = main_wnd_test_access::statusMessage(*window);

    QMetaObject::invokeMethod(window.get(), "doStatusBarMessage",
                              Q_ARG(QString, QStringLiteral("kept")), Q_ARG(int, 0), Q_ARG(int, 0));
    // A time-out of 0 means the message stays. qWait() runs the event loop, so a timer wrongly
    // started with 0 would fire during these 30 ms and clear the label.
    QTest::qWait(30);
    QCOMPARE(label->text(), QStringLiteral("kept"));

    QMetaObject::invokeMethod(window.get(), "doStatusBarMessage",
                              Q_ARG(QString, QStringLiteral("brief")), Q_ARG(int, 0), Q_ARG(int, 10));
    // The macro polls and goes on as soon as the label is empty, normally soon after the 10 ms.
    // The large limit costs time only when the test fails.
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString(), 120000);

    // A new message stops the pending time-out of the previous one.
    QMetaObject::invokeMethod(window.get(), "doStatusBarMessage",
                              Q_ARG(QString, QStringLiteral("brief")), Q_ARG(int, 0), Q_ARG(int, 10));
    QMetaObject::invokeMethod(window.get(), "doStatusBarMessage",
                              Q_ARG(QString, QStringLiteral("stays")), Q_ARG(int, 0), Q_ARG(int, 0));
    // The wait of 50 ms is longer than the 10 ms of "brief", so a timer left running from that
    // message would have emptied the label by now.
    QTest::qWait(50);
    QCOMPARE(label->text(), QStringLiteral("stays"));
}

void MainWndShellTest::progress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("shown");

    // The bar stays up while the value is below the maximum: 0 and 3 of 5 are shown, 5 of 5 and 6
    // of 5 are not.
    QTest::newRow("0 of 5: shown, empty") << 0 << 5 << true;
    QTest::newRow("3 of 5: shown") << 3 << 5 << true;
    QTest::newRow("5 of 5: the sequence ends, hidden") << 5 << 5 << false;
    QTest::newRow("6 of 5: hidden") << 6 << 5 << false;
}

void MainWndShellTest::progress()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(bool, shown);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    QProgressBar *bar = main_wnd_test_access::progressBar(*window);
    QVERIFY(bar->isHidden());

    // Starting with 1 of 5 puts a sequence under way. Without it, the rows for 5 and 6 would pass
    // on a bar that had never appeared, since it is hidden at the start.
    QMetaObject::invokeMethod(window.get(), "doProgressBar", Q_ARG(int, 1), Q_ARG(int, 5));
    QMetaObject::invokeMethod(window.get(), "doProgressBar", Q_ARG(int, value),
                              Q_ARG(int, maximum));

    QCOMPARE(!bar->isHidden(), shown);
    // Which value the bar keeps once it is hidden is left open.
    if (shown) {
        QCOMPARE(bar->value(), value);
        QCOMPARE(bar->maximum(), maximum);
    }
}

TVL_TEST_CLASS(MainWndShellTest);
#include "main_wnd_shell_test.moc"
