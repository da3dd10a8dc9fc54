// The plug-in scripts dialog and the open project's script list: what it
// shows of the stored list, what OK writes to the project file (one
// [before, after] pair per plug-in shown, nothing else), what Cancel and a
// missing project leave, and how a failed store is told.
#include "context_fixtures.h"
#include "plugin_dialog_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/view/main_wnd/main_wnd.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/plugin/plugin_script.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>


namespace view {

// Opens the project read-only, as "--viewer_mode" does.
class main_wnd_test_access
{
public:
    // Writes the flag directly into the window's private data, which is why main_wnd_private.h is
    // included: the type behind `d` has to be complete here.
    static void setViewerMode(main_wnd &window, bool viewer) { window.d->m_bViewerMode = viewer; }
};

} // namespace view

namespace {

typedef model::project_params::type_lst_plugin_script plugin_scripts;

// "guid=before|after" for each entry, in order.
QStringList scriptEntries(const plugin_scripts &scripts)
{
    // The list keeps its own order, so two results compare equal only when keys, values and order
    // all agree. A one-element value gives "{Cpp}=before_cpp.sh", while ["before_cpp.sh", ""]
    // gives "{Cpp}=before_cpp.sh|"; the trailing bar is how the tests tell a stored pair from a
    // shorter entry.
    QStringList entries;
    for (long i = 0; i < scripts.count(); ++i)
        entries << scripts.getKeyByPosition(i) + QLatin1Char('=') + scripts.getByPosition(i).join(QLatin1Char('|'));
    return entries;
}

// The reverse of scriptEntries. The key ends at the first '=', and everything after it is the
// value, so a script may itself contain '='. "{Gone}=gone_before.sh|gone_after.sh" becomes the key
// "{Gone}" with two elements; a value without '|' becomes a list of one element.
plugin_scripts scriptsOf(const QStringList &entries)
{
    plugin_scripts scripts;
    for (const QString &entry : entries)
        scripts.insert(entry.section(QLatin1Char('='), 0, 0),
                       entry.section(QLatin1Char('='), 1).split(QLatin1Char('|')));
    return scripts;
}

// A project "shop" in a temporary folder, current while this lives, whose
// stored script list is `stored`; an export plug-in "Cpp" and an import
// plug-in "Json" are loaded.
class scripts_project
{
public:
    // Builds the project file in steps that depend on each other: contexts restarted, project made
    // and set as current, parameters row inserted, script list written. `data` and `folder` are
    // members, so both exist before this body runs.
    explicit scripts_project(const QStringList &stored) : plugins({"Cpp"}, {"Json"})
    {
        context_test::restartContexts();
        project = context_test::newProject(folder.path(), QStringLiteral("shop"));
        context::ctx_project::setProject(project);
        const model::project_params_ptr params = project->getParams();
        params->setProject(project);
        // The list is written only when the row was inserted, so `error` holds the first failure.
        // A failure is only logged here; the tests then see it as a stored list that differs from
        // the expected one.
        QSqlError error = kz::dao::insert(*params);
        if (!error.isValid())
            error = params->setListOfPluginScript(scriptsOf(stored));
        if (error.isValid())
            qWarning("unable to store the scripts : %s", qPrintable(error.text()));
    }
    // The project is terminated before the contexts restart. Both happen while the temporary
    // folder and the data directory still exist, because members are destroyed only after this
    // body.
    ~scripts_project()
    {
        project->terminate();
        context_test::restartContexts();
    }

    // The script list as the project file holds it.
    QStringList storedEntries() const
    {
        // Read through a probe on the file and not from the project's parameters in memory, so a
        // change that never reached the file cannot pass for a stored one.
        const QString text = context_test::file_probe(project->getKey())
                                 .value(QStringLiteral("SELECT lst_plugin_script FROM t_project_params"))
                                 .toString();
        plugin_scripts scripts;
        (void)kz::KzArchive_FromString<plugin_scripts>::fromString(scripts, text, 1); // unread: compared empty
        return scriptEntries(scripts);
    }

    // Members are destroyed in reverse order: the plug-ins and the project pointer go before the
    // folder that holds the project file, and the data directory goes last.
    context_test::app_data_dir data;
    QTemporaryDir folder;
    model::project_ptr project;
    plugin_dialog_test::plugin_set plugins;
};

// In both tables column 4 holds the script run before and column 5 the one run after. The fixture
// loads one plug-in of each kind, so row 0 is "Cpp" in the export table and "Json" in the import
// table.
QTableWidget *scriptTable(const QDialog &dialog, bool importTable)
{
    return dialog.findChild<QTableWidget *>(importTable ? QStringLiteral("m_pTablePluginImport")
                                                        : QStringLiteral("m_pTablePluginExport"));
}

// Sends a mouse press and release to the button, unlike QPushButton::click(), so callers open the
// dialog first.
void pressButton(const QDialog &dialog, const QString &name)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(name), Qt::LeftButton);
}

// "{Cpp}" is loaded but has a single element, with no script to run after; "{Gone}" belongs to no
// loaded plug-in. The first shows how a short entry is completed, the second what happens to an
// entry the dialog does not display.
const QStringList storedBeforeDialog{"{Cpp}=before_cpp.sh", "{Gone}=gone_before.sh|gone_after.sh"};

} // namespace

// Each test builds its own project or restarts the contexts, so no script list is carried from one
// test to the next.
class PluginScriptStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void storedScriptsShow();
    void endings_data();
    void endings();
    void withoutProjectOkStoresNothingAndStaysOpen();
    void aFailedStoreIsTold_data();
    void aFailedStoreIsTold();
};

void PluginScriptStoreTest::storedScriptsShow()
{
    scripts_project shop(storedBeforeDialog);
    view::plugin_script dialog;
    dialog.setListOfPlugins(shop.plugins.exports, shop.plugins.imports);

    const QTableWidget *exports = scriptTable(dialog, false);
    const QTableWidget *imports = scriptTable(dialog, true);
    // The single stored element fills "before" and leaves "after" empty. "Json" has no entry at
    // all, and both its cells are present but empty. The dialog is never opened: setListOfPlugins
    // alone fills the tables.
    QCOMPARE(exports->item(0, 4)->text(), QStringLiteral("before_cpp.sh"));
    QCOMPARE(exports->item(0, 5)->text(), QString());
    QCOMPARE(imports->item(0, 4)->text(), QString());
    QCOMPARE(imports->item(0, 5)->text(), QString());
}

void PluginScriptStoreTest::endings_data()
{
    QTest::addColumn<QString>("typedAfterJson");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("stored");

    // The one-element "{Cpp}" entry comes back as a pair, hence its trailing bar; "{Json}" gets a
    // pair of empty strings, written "|"; "{Gone}" disappears.
    QTest::newRow("OK: two elements per plug-in shown, [\"\", \"\"] without an entry, the other entry dropped")
        << QString() << "m_btnOk" << true << QStringList{"{Cpp}=before_cpp.sh|", "{Json}=|"};
    QTest::newRow("OK: a typed relative path is stored unchanged")
        << "./my_script.sh" << "m_btnOk" << true << QStringList{"{Cpp}=before_cpp.sh|", "{Json}=|./my_script.sh"};
    // "{Cpp}" keeps its single element, without the bar that OK adds, so even an unchanged entry
    // was not rewritten.
    QTest::newRow("Cancel: nothing stored, the entry of a plug-in not shown kept")
        << "./my_script.sh" << "m_btnCancel" << false << storedBeforeDialog;
}

void PluginScriptStoreTest::endings()
{
    QFETCH(QString, typedAfterJson);
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    QFETCH(QStringList, stored);
    tvltest::recording_prompter prompter;
    scripts_project shop(storedBeforeDialog);
    view::plugin_script dialog;
    dialog.setListOfPlugins(shop.plugins.exports, shop.plugins.imports);
    // open() returns at once, where exec() would block before the test could type and press a
    // button.
    dialog.open();
    if (!typedAfterJson.isEmpty())
        scriptTable(dialog, true)->item(0, 5)->setText(typedAfterJson);

    pressButton(dialog, button);

    // Both buttons close the dialog, so only its result and the project file tell OK from Cancel.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(shop.storedEntries(), stored);
    QVERIFY(prompter.calls.isEmpty());
}

// The contexts are restarted and no project is set, so OK has nowhere to write. The dialog stays
// open without a message and does not create a project.
void PluginScriptStoreTest::withoutProjectOkStoresNothingAndStaysOpen()
{
    tvltest::recording_prompter prompter;
    context_test::restartContexts();
    const plugin_dialog_test::plugin_set plugins({"Cpp"}, QStringList());
    view::plugin_script dialog;
    dialog.setListOfPlugins(plugins.exports, plugins.imports);
    dialog.open();
    scriptTable(dialog, false)->item(0, 4)->setText(QStringLiteral("before.sh"));

    pressButton(dialog, QStringLiteral("m_btnOk"));

    QVERIFY(dialog.isVisible());
    QVERIFY(prompter.calls.isEmpty());
    QVERIFY(!context::ctx_project::getProject());
    dialog.close();
}

void PluginScriptStoreTest::aFailedStoreIsTold_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("reason");

    // Each reason is a fragment looked for inside the message. In the second row it is the name of
    // the dropped column, which the database error mentions.
    QTest::newRow("a project opened read-only") << true << "' is read-only: nothing was written";
    QTest::newRow("a project file without the script column") << false << "lst_plugin_script";
}

void PluginScriptStoreTest::aFailedStoreIsTold()
{
    QFETCH(bool, viewer);
    QFETCH(QString, reason);
    tvltest::recording_prompter prompter;
    scripts_project shop(storedBeforeDialog);
    view::main_wnd window;
    // The flag is set after the fixture has stored its list, so only the dialog's own write meets
    // a read-only project.
    view::main_wnd_test_access::setViewerMode(window, viewer);
    context::ctx_global::setMainWnd(&window);
    // The column is dropped through a second connection once the fixture has filled it. The
    // project is otherwise complete, and the failure comes from the UPDATE or INSERT behind OK.
    if (!viewer)
        QVERIFY(context_test::file_probe(shop.project->getKey())
                    .exec(QStringLiteral("ALTER TABLE t_project_params DROP COLUMN lst_plugin_script")));
    view::plugin_script dialog;
    dialog.setListOfPlugins(shop.plugins.exports, shop.plugins.imports);
    dialog.open();
    scriptTable(dialog, true)->item(0, 4)->setText(QStringLiteral("before_json.sh"));

    pressButton(dialog, QStringLiteral("m_btnOk"));

    // A failed store keeps the dialog open, with one critical message, so the user can still copy
    // or retry what was typed.
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.first().kind, QStringLiteral("critical"));
    QCOMPARE(prompter.calls.first().title, QStringLiteral("Tavrelo"));
    const QString prefix = QStringLiteral("Error saving plugin scripts : ");
    QVERIFY2(prompter.calls.first().text.startsWith(prefix), qPrintable(prompter.calls.first().text));
    QVERIFY2(prompter.calls.first().text.contains(reason), qPrintable(prompter.calls.first().text));
    // The typed script is still in its cell after the failure.
    QCOMPARE(scriptTable(dialog, true)->item(0, 4)->text(), QStringLiteral("before_json.sh"));
    // Compared for the read-only project only: in the other row the column that storedEntries
    // selects no longer exists.
    if (viewer)
        QCOMPARE(shop.storedEntries(), storedBeforeDialog);
    dialog.close();
    context::ctx_global::setMainWnd(nullptr);
}

TVL_TEST_CLASS(PluginScriptStoreTest);
#include "plugin_script_store_test.moc"
