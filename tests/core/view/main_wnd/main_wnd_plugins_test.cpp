// Plug-in hosting with a window: the test plug-ins of the three spare
// identifiers in the menus, the toolbar, the settings entries and the preview
// tabs; their signals reaching the window; settings dialogs and runs that
// fail; and the start-up run of a named plug-in.
#include "main_wnd_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/plugin/host.h"
#include "core/view/diagram/scene.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using view::main_wnd_test_access;

namespace {

// The menu rows below tie each identifier to its plug-in: spare_1 is TvlTestExport, spare_2 is
// TvlTestImport and spare_3 is TestBatchExport, so two export and one import.
const QString testExportGuid = QString::fromLatin1(plugin::guid::spare_1);
const QString testImportGuid = QString::fromLatin1(plugin::guid::spare_2);
const QString batchExportGuid = QString::fromLatin1(plugin::guid::spare_3);

// Sets an environment variable for the length of a scope.
class scoped_plugin_env
{
public:
    // Keeps the name pointer, not a copy, so the name must outlive the object; the tests pass
    // string literals. The destructor removes the variable and does not bring back a value it had
    // before, so two of these for the same name must not be nested.
    scoped_plugin_env(const char *name, const QString &value) : m_name(name)
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~scoped_plugin_env() { qunsetenv(m_name); }

private:
    const char *m_name;
};

// A separator has no text and so appears as an empty string, which is how the expected lists below
// mark it, as in {"", "TvlTestExport (settings)"}.
QStringList hostedActionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

// A title that is not found and an action without a submenu both give an empty list, so a missing
// menu shows up as a failed list comparison in the caller and not as a null pointer access.
QList<QAction *> hostedEntriesOfMenu(const view::main_wnd &window, const QString &title)
{
    const QAction *menu = main_wnd_test::findAction(window, title);
    return menu && menu->menu() ? menu->menu()->actions() : QList<QAction *>();
}

// Joins title and text as "title|text", for example "Plugin error|Missing option
// --TestBatchExport_path". The kind of call is not looked at, so an expected empty list means that
// the prompter was not called at all.
QStringList hostedShownBoxes(const tvltest::recording_prompter &prompter)
{
    QStringList shown;
    for (const auto &call : prompter.calls)
        shown << call.title + QStringLiteral("|") + call.text;
    return shown;
}

// Records, for every dialog run, the titles of its plug-in groups.
class group_title_prompter : public tvltest::recording_prompter
{
public:
    QStringList titles;

    // The titles are read while the dialog is at hand, before the call goes on to the base class,
    // which records it. A group that is not found adds nothing, so the list gets shorter; the
    // export title comes before the import title.
    int execDialog(QDialog *dialog) override
    {
        for (const char *name : {"m_grpPluginExport", "m_grpPluginImport"})
            if (const auto *group = dialog->findChild<QGroupBox *>(QLatin1String(name)))
                titles << group->title();
        return recording_prompter::execDialog(dialog);
    }
};

} // namespace

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// every row gets its own installation and folder. The windows are locals of the test functions and
// are therefore destroyed before cleanup() runs.
class MainWndPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuEntries_data();
    void menuEntries();
    void toolbarAndProjectMenuHoldThem();
    void settingsEntries_data();
    void settingsEntries();
    void previewTabsAfterEditorPages();
    void messageAndProgressSignals();
    void commentSignalsRelayed_data();
    void commentSignalsRelayed();
    void settingsErrors_data();
    void settingsErrors();
    void pluginDialogs_data();
    void pluginDialogs();
    void runningStateInsideTheCall();
    void hostAndSceneSeeTheRun();
    void reloadAskedDuringARun();
    void startupRunWithAWindow_data();
    void startupRunWithAWindow();

private:
    // A window with the project "shop" of a temporary folder loaded.
    std::unique_ptr<view::main_wnd> windowWithProject();

    // Owns the prompter whose recorded calls the tests inspect, so it has to exist for as long as
    // a test body runs.
    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void MainWndPluginsTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void MainWndPluginsTest::cleanup()
{
    // Goes in the reverse order of init(): first the folder with the project files, then the
    // installation.
    m_dir.reset();
    m_installation.reset();
}

// Callers use the project as soon as this returns, with no event loop in between, so
// doLoadProject() has to finish the load before it returns. Its outcome is not checked here; a
// test that depends on the project verifies that itself.
std::unique_ptr<view::main_wnd> MainWndPluginsTest::windowWithProject()
{
    const QString file = main_wnd_test::makeProjectFile(m_dir->path(), QStringLiteral("shop"));
    auto window = main_wnd_test::newWindow();
    window->doLoadProject(file);
    return window;
}

void MainWndPluginsTest::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<QStringList>("guids");

    // "TestBatchExport" sorts before "TvlTestExport" because 'e' comes before 'v'. The order does
    // not follow the spare numbers: spare_3 stands before spare_1.
    QTest::newRow("export plug-ins in \"&Export\", in file name order")
        << "&Export" << QStringList{"TestBatchExport", "TvlTestExport"}
        << QStringList{"TestBatchExport : TestBatchExport", "TvlTestExport : TvlTestExport"}
        << QStringList{batchExportGuid, testExportGuid};
    QTest::newRow("import plug-ins in \"&Import\"")
        << "&Import" << QStringList{"TvlTestImport"} << QStringList{"TvlTestImport : TvlTestImport"}
        << QStringList{testImportGuid};
}

void MainWndPluginsTest::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, toolTips);
    QFETCH(QStringList, guids);
    const auto window = main_wnd_test::newWindow();

    // Texts, tool tips and identifiers are collected in menu order and compared as whole lists, so
    // a swapped, missing or extra entry fails as well as a wrong one.
    const QList<QAction *> entries = hostedEntriesOfMenu(*window, menu);
    QCOMPARE(hostedActionTexts(entries), texts);
    QStringList shownToolTips;
    QStringList data;
    for (const QAction *entry : entries) {
        shownToolTips << entry->toolTip();
        data << entry->data().toString();
        // Without a project no plug-in can run.
        QVERIFY(!entry->isEnabled());
    }
    QCOMPARE(shownToolTips, toolTips);
    QCOMPARE(data, guids);
}

void MainWndPluginsTest::toolbarAndProjectMenuHoldThem()
{
    const auto window = main_wnd_test::newWindow();
    QAction *batchExport = main_wnd_test::pluginRunAction(*window, batchExportGuid);
    QAction *testExport = main_wnd_test::pluginRunAction(*window, testExportGuid);
    QAction *testImport = main_wnd_test::pluginRunAction(*window, testImportGuid);
    QVERIFY(batchExport && testExport && testImport);

    const QList<QAction *> toolbar = window->findChild<QToolBar *>()->actions();
    // Looks at the last five toolbar entries: separator, two exports, separator, import. With 20
    // actions these are positions 15 to 19. The two separators have no known pointer, so the
    // expected list takes them from the toolbar itself and those two places match by construction;
    // the next two checks are what test them.
    QCOMPARE(toolbar.mid(toolbar.size() - 5),
             (QList<QAction *>{toolbar.at(toolbar.size() - 5), batchExport, testExport,
                               toolbar.at(toolbar.size() - 2), testImport}));
    QVERIFY(toolbar.at(toolbar.size() - 5)->isSeparator());
    QVERIFY(toolbar.at(toolbar.size() - 2)->isSeparator());

    // Both lists stay empty if the submenu is not found, which then fails the comparison. The
    // comparison is by pointer: the context menu must hold the very same actions as the toolbar,
    // not equal copies.
    QList<QAction *> exportEntries;
    QList<QAction *> importEntries;
    for (const QAction *entry : main_wnd_test_access::projectContextMenu(*window)->actions()) {
        if (!entry->menu())
            continue;
        if (entry->text() == QLatin1String("Export"))
            exportEntries = entry->menu()->actions();
        if (entry->text() == QLatin1String("Import"))
            importEntries = entry->menu()->actions();
    }
    QCOMPARE(exportEntries, (QList<QAction *>{batchExport, testExport}));
    QCOMPARE(importEntries, QList<QAction *>{testImport});
}

void MainWndPluginsTest::settingsEntries_data()
{
    QTest::addColumn<QString>("withSettings");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("no plug-in with settings: no separator") << QString() << QStringList();
    QTest::newRow("one export plug-in: a separator, its entry")
        << "TvlTestExport" << QStringList{"", "TvlTestExport (settings)"};
    QTest::newRow("only the import plug-in: its own separator")
        << "TvlTestImport" << QStringList{"", "TvlTestImport (settings)"};
    // The variable names the import plug-in first and the batch export last, yet the expected
    // entries start with the batch export: the order comes from the plug-in table and not from the
    // variable. Each of the two groups has its own leading separator.
    QTest::newRow("every plug-in: exports in table order, then imports")
        << "TvlTestImport,TvlTestExport,TestBatchExport"
        << QStringList{"", "TestBatchExport (settings)", "TvlTestExport (settings)", "",
                       "TvlTestImport (settings)"};
}

void MainWndPluginsTest::settingsEntries()
{
    QFETCH(QString, withSettings);
    QFETCH(QStringList, added);
    // Set before the window is created, because the window builds the entries. Locals are
    // destroyed in reverse order, so the variable also stays set until the window is gone.
    const scoped_plugin_env settings("TVL_TEST_PLUGIN_SETTINGS", withSettings);
    const auto window = main_wnd_test::newWindow();

    const QStringList tools = hostedActionTexts(hostedEntriesOfMenu(*window, QStringLiteral("&Tools")));
    // The four entries that precede those of the plug-ins, one of them a separator. Their count is
    // also the offset at which the loop below starts, so a new fixed entry in the menu has to be
    // added here.
    const QStringList fixed{"&Global settings", "", "&Project settings", "&Plugins scripts"};
    QCOMPARE(tools, fixed + added);
    for (QAction *entry : hostedEntriesOfMenu(*window, QStringLiteral("&Tools")).mid(fixed.size())) {
        if (entry->isSeparator())
            continue;
        // Takes the part before the first space: "TvlTestExport (settings)" gives "TvlTestExport".
        // The identifier stored in the entry must lead to the plug-in of that name, which shows
        // that text and data belong together.
        const QString name = entry->text().section(QLatin1Char(' '), 0, 0);
        const auto *owner = main_wnd_test_access::plugin(*window, entry->data().toString());
        QVERIFY(owner);
        QCOMPARE(owner->getName(), name);
    }
}

void MainWndPluginsTest::previewTabsAfterEditorPages()
{
    // Names the import plug-in first, while the expected tabs start with the export plug-in, so
    // the tab order does not come from the variable.
    const scoped_plugin_env preview("TVL_TEST_PLUGIN_PREVIEW",
                                    QStringLiteral("TvlTestImport,TvlTestExport"));
    const auto window = windowWithProject();
    QTabWidget *central = main_wnd_test_access::centralTabs(*window);
    QTabWidget *parameters = main_wnd_test_access::parametersTabs(*window);
    const QStringList editors{"Entity", "Property", "Relationship", "Enumeration"};
    const QStringList previews{"TvlTestExport preview", "TvlTestImport preview"};

    QCOMPARE(main_wnd_test::tabTexts(central), QStringList{"Entities viewer"} + editors + previews);
    // Goes to the split layout and back. The editor pages and the previews move together to the
    // parameters tabs and return in the same order, leaving that widget empty; only the viewer
    // page stays in the central tabs throughout.
    window->switchModeSplitter(true);
    QCOMPARE(main_wnd_test::tabTexts(central), QStringList{"Entities viewer"});
    QCOMPARE(main_wnd_test::tabTexts(parameters), editors + previews);
    window->switchModeSplitter(false);
    QCOMPARE(main_wnd_test::tabTexts(central), QStringList{"Entities viewer"} + editors + previews);
    QCOMPARE(parameters->count(), 0);
}

void MainWndPluginsTest::messageAndProgressSignals()
{
    const auto window = main_wnd_test::newWindow();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*window, testImportGuid);
    QVERIFY(plugin);
    // Created after the window, so lines logged while the window was being built are not captured.
    const tvltest::DebugCapture log;

    // Level 2 is the warning level: it selects the warning icon in the status bar and the
    // [WARNING] mark in the log line.
    emit plugin->onMessage(QStringLiteral("hi"), 2, 0);
    QCOMPARE(main_wnd_test_access::statusMessage(*window)->text(),
             QStringLiteral("<img src=':/images/warning.png' width='16' height='16' />   hi"));
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [WARNING] : hi")), 1);

    QProgressBar *bar = main_wnd_test_access::progressBar(*window);
    emit plugin->onLoading(1, 5);
    // isHidden() reports the bar's own hidden state, so it gives a useful answer even if the
    // window is not on screen, where isVisible() would be false in any case.
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->value(), 1);
    QCOMPARE(bar->maximum(), 5);
    // Progress that reaches its maximum, here 5 of 5, hides the bar again.
    emit plugin->onLoading(5, 5);
    QVERIFY(bar->isHidden());
}

void MainWndPluginsTest::commentSignalsRelayed_data()
{
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("insert") << QByteArray("onInsertComment");
    QTest::newRow("update") << QByteArray("onUpdateComment");
    QTest::newRow("delete") << QByteArray("onDeleteComment");
    QTest::newRow("select") << QByteArray("onSelectComment");
}

void MainWndPluginsTest::commentSignalsRelayed()
{
    QFETCH(QByteArray, signal);
    const auto window = main_wnd_test::newWindow();
    const QByteArray signature = signal + QByteArray("(model::comment_ptr)");
    // The leading "2" is what Qt's SIGNAL() macro puts before a signature, giving for example
    // "2onInsertComment(model::comment_ptr)". It is built by hand because the name comes from the
    // data row. If the window has no such signal, the spy is invalid and the next check fails.
    QSignalSpy relayed(window.get(), QByteArray("2" + signature).constData());
    QVERIFY(relayed.isValid());
    const auto comment = std::make_shared<model::comment>();

    QObject *plugin = main_wnd_test_access::plugin(*window, testExportGuid);
    // Emits the signal by name. Q_ARG passes the type name as written, so it must match the one in
    // the signal's declaration. The direct connection makes the call complete before the spy is
    // read.
    QVERIFY(QMetaObject::invokeMethod(plugin, signal.constData(), Qt::DirectConnection,
                                      Q_ARG(model::comment_ptr, comment)));
    // A selection also travels through the explorer, which hands it back to
    // the window's own select slot: the relay is the first emission.
    if (signal == "onSelectComment")
        QVERIFY(!relayed.isEmpty());
    else
        QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().first().value<model::comment_ptr>(), comment);
}

void MainWndPluginsTest::settingsErrors_data()
{
    // "thrown" selects what the plug-in throws and "state" what is changed in the window before
    // the entry is triggered. An empty "error" means that nothing may be logged, as the plug-in is
    // not called; "box" tells whether the user also sees the error.
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("box");

    QTest::newRow("standard exception: its text")
        << "std" << "open" << "standard exception of the plug-in" << true;
    QTest::newRow("mapping library exception: its description")
        << "kz" << "open" << "thrown by the plug-in" << true;
    QTest::newRow("anything else: the plug-in named")
        << "other" << "open" << "Unknow error during plugin settings execution (TvlTestImport)"
        << true;
    QTest::newRow("without a window: the log line only")
        << "std" << "no window" << "standard exception of the plug-in" << false;
    QTest::newRow("no project: not called") << "std" << "no project" << QString() << false;
    QTest::newRow("while loading: not called") << "std" << "loading" << QString() << false;
    QTest::newRow("viewer mode: not called") << "std" << "viewer" << QString() << false;
}

void MainWndPluginsTest::settingsErrors()
{
    QFETCH(QString, thrown);
    QFETCH(QString, state);
    QFETCH(QString, error);
    QFETCH(bool, box);
    const scoped_plugin_env settings("TVL_TEST_PLUGIN_SETTINGS", QStringLiteral("TvlTestImport"));
    const auto window = windowWithProject();
    QAction *entry = main_wnd_test::findAction(*window, QStringLiteral("TvlTestImport (settings)"));
    QVERIFY(entry);
    main_wnd_test_access::plugin(*window, testImportGuid)
        ->setProperty("tvl_test_throw", thrown);
    // The states are set only after the project is loaded and the entry is found, so loading runs
    // the same way for every row. With "open" none of these branches applies.
    if (state == QLatin1String("no window"))
        main_wnd_test_access::setNoGui(*window, true);
    if (state == QLatin1String("no project"))
        main_wnd_test_access::setProject(*window, model::project_ptr());
    if (state == QLatin1String("loading"))
        main_wnd_test_access::setLoadingProject(*window, true);
    if (state == QLatin1String("viewer"))
        main_wnd_test_access::setViewerMode(*window, true);
    // Drops what was recorded while the window was created and the project loaded, so that only
    // the calls made by the trigger are compared.
    m_installation->prompter.calls.clear();
    const tvltest::DebugCapture log;

    entry->trigger();

    QCOMPARE(hostedShownBoxes(m_installation->prompter),
             box ? QStringList{QStringLiteral("Plugin settings error|") + error} : QStringList());
    const QString logLine = QStringLiteral("[Tavrelo] [ERROR] Plugin settings error : ");
    // Filtering by the prefix and comparing the whole list demands exactly one such line, and for
    // an empty error none. The text in the log is the same as the one in the box.
    QCOMPARE(log.lines().filter(logLine),
             error.isEmpty() ? QStringList() : QStringList{logLine + error});
    // Ends the loading state before the window is destroyed. Setting an invalid QVariant removes a
    // dynamic property, so the plug-in object no longer carries the request to throw.
    main_wnd_test_access::setLoadingProject(*window, false);
    main_wnd_test_access::plugin(*window, testImportGuid)->setProperty("tvl_test_throw", QVariant());
}

void MainWndPluginsTest::pluginDialogs_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("about plug-ins") << "&About plugins";
    QTest::newRow("plug-in scripts") << "&Plugins scripts";
}

void MainWndPluginsTest::pluginDialogs()
{
    QFETCH(QString, action);
    const auto window = windowWithProject();
    QAction *entry = main_wnd_test::findAction(*window, action);
    QVERIFY(entry && entry->isEnabled());
    // Creating the object is enough to make it the prompter in use: it is handed to nobody, yet
    // the dialog call is recorded in it. It must therefore exist before the entry is triggered.
    group_title_prompter dialogs;

    entry->trigger();

    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls.first().kind, QStringLiteral("execDialog"));
    // The numbers in the titles are plug-in counts: two export plug-ins and one import plug-in.
    // Both dialogs show the same two groups.
    QCOMPARE(dialogs.titles, (QStringList{"Export plugins (2)", "Import plugins (1)"}));
}

void MainWndPluginsTest::runningStateInsideTheCall()
{
    const auto window = windowWithProject();
    QAction *run = main_wnd_test::pluginRunAction(*window, testExportGuid);
    QAction *reload = main_wnd_test::findAction(*window, QStringLiteral("&Reload project"));
    QVERIFY(run && run->isEnabled() && reload->isEnabled());
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*window, testExportGuid);
    QList<bool> seen;
    // The plug-in emits onMessage from within its run, so the lambda sees the window's state in
    // the middle of the call. It captures locals by reference, which is why the connection is cut
    // right after the run.
    const QMetaObject::Connection watch =
        connect(plugin, &plugin::base_interface::onMessage, this, [&]() {
            seen << window->isExecutingPlugin() << run->isEnabled() << reload->isEnabled();
        });

    run->trigger();
    disconnect(watch);

    // Three values are added per message, so the run must send exactly one: none would leave the
    // list empty and two would give six values. During the run both the run action and the reload
    // action are disabled; afterwards both are enabled again.
    QCOMPARE(seen, (QList<bool>{true, false, false}));
    QVERIFY(!window->isExecutingPlugin());
    QVERIFY(run->isEnabled() && reload->isEnabled());
    // On failure the first recorded call is printed. value(0) gives a default-constructed call for
    // an empty list, so building the text is also fine when nothing was recorded.
    QVERIFY2(m_installation->prompter.calls.isEmpty(),
             qPrintable(m_installation->prompter.calls.value(0).kind + QLatin1Char(' ')
                        + m_installation->prompter.calls.value(0).text));
}

void MainWndPluginsTest::hostAndSceneSeeTheRun()
{
    // Not const, unlike in the other tests, because the window is destroyed by hand further down.
    auto window = windowWithProject();
    view::scene *diagram = view::main_wnd_internals::of(*window)->m_pScene;
    QVERIFY(diagram);
    // The window is itself the plug-in host. The casts go to the base class pointers that the host
    // functions return, so that equal types are compared.
    QCOMPARE(plugin::host::instance(), static_cast<plugin::host *>(window.get()));
    QCOMPARE(plugin::host::window(), static_cast<QWidget *>(window.get()));
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*window, testExportGuid);
    QList<bool> seen;
    const QMetaObject::Connection watch =
        connect(plugin, &plugin::base_interface::onMessage, this, [&]() {
            // Here "plugin::" still means the namespace although a local variable has the same
            // name: before "::" the language ignores variables in the lookup.
            seen << diagram->isPluginRunning() << plugin::host::instance()->isExecutingPlugin();
        });

    main_wnd_test::pluginRunAction(*window, testExportGuid)->trigger();
    disconnect(watch);

    QCOMPARE(seen, (QList<bool>{true, true}));
    QVERIFY(!diagram->isPluginRunning());
    // The scene is checked before this line because it is reached through the window. Destroying
    // the window must withdraw it as host, leaving both the instance and the window pointer null.
    window.reset();
    QVERIFY(!plugin::host::instance());
    QVERIFY(!plugin::host::window());
}

void MainWndPluginsTest::reloadAskedDuringARun()
{
    const auto window = windowWithProject();
    // Holding the old project keeps it alive across the reload. Its address then cannot be reused
    // for the new project, so the pointer comparison below is meaningful, and its key can still be
    // read.
    const model::project_ptr before = main_wnd_test_access::project(*window);
    QVERIFY(before);
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*window, testExportGuid);
    // Makes the plug-in ask for a reload from inside its run.
    plugin->setProperty("tvl_test_reload", true);

    main_wnd_test::pluginRunAction(*window, testExportGuid)->trigger();
    plugin->setProperty("tvl_test_reload", QVariant());

    const model::project_ptr after = main_wnd_test_access::project(*window);
    // A different object with the same key shows that the same project was loaded anew. There is
    // no waiting here: the reload must be done by the time the trigger returns.
    QVERIFY(after && after != before);
    QCOMPARE(after->getKey(), before->getKey());
    QVERIFY(!window->isExecutingPlugin());
}

void MainWndPluginsTest::startupRunWithAWindow_data()
{
    // "<o>" in an option stands for the output file, whose path is known only once the temporary
    // folder exists. "boxes" uses the "title|text" form of hostedShownBoxes().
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
    // This row and the next one still pass an output path, so a plug-in that ran by mistake would
    // leave a file behind and be noticed.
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
    const QString project = main_wnd_test::makeProjectFile(m_dir->path(), QStringLiteral("shop"));
    const QString output = m_dir->filePath(QStringLiteral("lines.txt"));
    // Laid out like a command line: the program name first, then the project file, then the
    // options.
    QStringList arguments{QStringLiteral("Tavrelo"), project};
    for (const QString &option : options)
        arguments << QString(option).replace(QStringLiteral("<o>"), output);
    const auto window = main_wnd_test::newWindow();
    const tvltest::DebugCapture log;

    main_wnd_test_access::checkAppArguments(*window, arguments);
    // Loading and the plug-in run go on in the event loop, which this macro keeps turning for up
    // to 120000 ms, that is two minutes. The start-up file name becoming empty marks the end of
    // both, and the checks below do not wait any further.
    QTRY_VERIFY_WITH_TIMEOUT(main_wnd_test_access::projectFileToLoadAtStartup(*window).isEmpty(), 120000);

    // The project must be loaded in every row, even where the plug-in fails, is unknown or is
    // refused.
    QVERIFY(main_wnd_test_access::project(*window));
    QVERIFY(!window->isExecutingPlugin());
    QCOMPARE(QFile::exists(output), written);
    QCOMPARE(hostedShownBoxes(m_installation->prompter), boxes);
    // Every box has exactly one error line in the log. The failure without a message, the unknown
    // name and viewer mode therefore produce neither.
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [ERROR] Plugin error : ")), boxes.size());
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [ERROR] Plugin '")), 0);
}

TVL_TEST_CLASS(MainWndPluginsTest);

#include "main_wnd_plugins_test.moc"
