// The settings records write through their contexts: with a project open,
// each setter of the installation's settings writes its one column of the
// global database, each setter of the project's settings its one column of
// the project file, at once, and the context current before the call is
// current again after it; window-state records keep the global database
// current while they live. Seen from a second connection on each file.

#include "context_fixtures.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/settings/global_params.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/widget_state.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>

using namespace context_test;

namespace {

// Both the probes and the expected database name use this path, so the text has to match the file
// name under which the global context creates its database.
const QString globalFileName = QStringLiteral("Tavrelo_1_2_1.db");

// One setter with the cell it should fill. Adding a setter to the checks means adding one entry to
// setterCases(), since the data function and the test both take their work from there.
struct setter_case
{
    QString name;
    // Chooses the file, the table and the row id together: t_global_params with id 1, or
    // t_project_params with the id of the open project's settings.
    bool global;
    QString column;
    // Compared as text through toString(), so a flag set to true is given as 1 and expected as "1"
    // in the row.
    QVariant stored;
    // Takes both records, so that one signature fits the two kinds of setter; each entry uses one
    // and leaves the other parameter unnamed.
    std::function<void(model::global_params &, model::project_params &)> call;
};

// One plug-in has just its first script and the other just its second, so an empty string on
// either side of the pair has to survive. The same list serves as argument and, in its archived
// form, as expected value.
model::project_params::type_lst_plugin_script someScripts()
{
    model::project_params::type_lst_plugin_script scripts;
    scripts.insert(QStringLiteral("{plugin-b}"), QList<QString>{QStringLiteral("before.sh"), QString()});
    scripts.insert(QStringLiteral("{plugin-a}"), QList<QString>{QString(), QStringLiteral("after.sh")});
    return scripts;
}

// Produces the column text for a list with the archive class whose reading half recentProjectsIn()
// uses. Both sides pass 1 as the last argument, and a change to one has to be made to the other.
QString archiveOf(const QStringList &list)
{
    return kz::KzArchive_ToString<QStringList>::toString(list, 1);
}

// The list is built on the first call and then kept, so an index handed out by the data function
// still means the same entry when the test looks it up.
const QList<setter_case> &setterCases()
{
    using G = model::global_params;
    using P = model::project_params;
    // Each case reads the stored row, which says more than the setter's result.
    static const QList<setter_case> cases{
        {"setLastProjectLocation", true, "last_project_location", "/work/last",
         [](G &g, P &) { (void)g.setLastProjectLocation("/work/last"); }},
        {"setAutoLoadLastProjectAtStartup", true, "auto_load_last_project_at_startup", 1,
         [](G &g, P &) { (void)g.setAutoLoadLastProjectAtStartup(true); }},
        {"setKzeronPath (stored unexpanded)", true, "kzeron_path", "$$(KZ_HOME)/include",
         [](G &g, P &) { (void)g.setKzeronPath("$$(KZ_HOME)/include"); }},
        {"setDisplayPropertyTypeInEntitiesViewer", true, "display_property_type_in_entities_viewer", 1,
         [](G &g, P &) { (void)g.setDisplayPropertyTypeInEntitiesViewer(true); }},
        {"setEntityWidth (out of range, stored as given)", true, "entity_width", 20,
         [](G &g, P &) { (void)g.setEntityWidth(20); }},
        {"setEnumerationWidth", true, "enumeration_width", 321, [](G &g, P &) { (void)g.setEnumerationWidth(321); }},
        {"setCommentWidth", true, "comment_width", 444, [](G &g, P &) { (void)g.setCommentWidth(444); }},
        {"setOldStyleToDrawRelationship", true, "use_old_style_to_draw_relationship", 1,
         [](G &g, P &) { (void)g.setOldStyleToDrawRelationship(true); }},
        {"setDisableUndoRedo", true, "disable_undo_redo", 1, [](G &g, P &) { (void)g.setDisableUndoRedo(true); }},
        {"addToRecentProject", true, "list_recent_projects", archiveOf({"/p|shop"}),
         [](G &g, P &) { g.addToRecentProject("/p|shop"); }},
        {"setDefaultEntityNamespace", false, "default_entity_namespace", "shop::model",
         [](G &, P &p) { (void)p.setDefaultEntityNamespace("shop::model"); }},
        {"setTableNamePrefix", false, "table_name_prefix", "tbl_", [](G &, P &p) { (void)p.setTableNamePrefix("tbl_"); }},
        {"setTableNameSuffix", false, "table_name_suffix", "_s", [](G &, P &p) { (void)p.setTableNameSuffix("_s"); }},
        {"setPrimaryKeyPrefix", false, "primary_key_prefix", "pk_", [](G &, P &p) { (void)p.setPrimaryKeyPrefix("pk_"); }},
        {"setPrimaryKeySuffix", false, "primary_key_suffix", "_key", [](G &, P &p) { (void)p.setPrimaryKeySuffix("_key"); }},
        {"setDefaultPrimaryKeyType", false, "default_primary_key_type", "qlonglong",
         [](G &, P &p) { (void)p.setDefaultPrimaryKeyType("qlonglong"); }},
        {"setDefaultPropertyType", false, "default_property_type", "int",
         [](G &, P &p) { (void)p.setDefaultPropertyType("int"); }},
        {"setListOfPluginScript", false, "lst_plugin_script",
         kz::KzArchive_ToString<P::type_lst_plugin_script>::toString(someScripts(), 1),
         [](G &, P &p) { (void)p.setListOfPluginScript(someScripts()); }},
    };
    return cases;
}

// "column=value" of the row with one column's value replaced.
QStringList withColumn(QStringList row, const QString &column, const QString &value)
{
    // The row was passed by value, so replacing entries here leaves the caller's list as it was.
    for (QString &entry : row) {
        // Compares the whole text before the first "=", so a value that contains "=" does no harm
        // and "entity_width" cannot match a longer column name. For "table_name_prefix=tbl_" the
        // compared part is "table_name_prefix".
        if (entry.section(QLatin1Char('='), 0, 0) == column)
            entry = column + QLatin1Char('=') + value;
    }
    return row;
}

// Reads the list from the file, not from the settings record, so it shows what was really stored.
// A NULL or empty column gives an empty list.
QStringList recentProjectsIn(const QString &globalFile)
{
    QStringList list;
    const QString text =
        file_probe(globalFile).value("SELECT list_recent_projects FROM t_global_params WHERE id = 1").toString();
    if (!text.isEmpty())
        (void)kz::KzArchive_FromString<QStringList>::fromString(list, text, 1); // unread: compared empty
    return list;
}

// The numbers start at 0: numbered("/p|", 3) gives "/p|0", "/p|1", "/p|2". The expected lists
// below count positions from that.
QStringList numbered(const QString &stem, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << stem + QString::number(i);
    return list;
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and they share one project and one
// global database. A test therefore has to leave the project file current and both tables with all
// their columns for those that follow.
class SettingsSettersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void eachSetterWritesItsColumnInItsDatabase_data();
    void eachSetterWritesItsColumnInItsDatabase();
    void recentProjects_data();
    void recentProjects();
    void windowStateRecordsLandInTheGlobalDatabase();
    void aFailedWriteIsReported_data();
    void aFailedWriteIsReported();
    void theScriptListSetterHandsBackItsError_data();
    void theScriptListSetterHandsBackItsError();

private:
    // A global database and an open project whose settings row is stored.
    void openProject();
    // Valid from initTestCase() until cleanupTestCase() releases m_data.
    QString globalFile() const { return m_data->filePath(globalFileName); }

    // Held by pointer, like the project directory, so that cleanupTestCase() decides when it goes
    // instead of the destructor of the test object.
    std::unique_ptr<app_data_dir> m_data;
    std::unique_ptr<QTemporaryDir> m_projectDir;
    model::project_ptr m_project;
};

// One global database and one open project serve every case: each case
// checks whole rows before and after its own call.
void SettingsSettersTest::initTestCase()
{
    restartContexts();
    m_data = std::make_unique<app_data_dir>();
    m_projectDir = std::make_unique<QTemporaryDir>();
    // A failed check in openProject() returns from that method alone, but it marks initTestCase()
    // as failed, and Qt Test then skips the test functions.
    openProject();
}

// Takes things down in the reverse order of their use: the project and the contexts go first, the
// directories with their files last. Otherwise the directories would be removed while the
// databases in them may still be open.
void SettingsSettersTest::cleanupTestCase()
{
    // The pointer is still null when openProject() stopped at its check of the global settings.
    if (m_project)
        m_project->terminate();
    m_project.reset();
    restartContexts();
    m_projectDir.reset();
    m_data.reset();
}

// The global context is loaded first and the project set after it, so the project file ends up as
// the current database. The last check pins this, because the tests take it as their starting
// state.
void SettingsSettersTest::openProject()
{
    context::ctx_global::loadContext();
    QVERIFY(context::ctx_global::getGlobalParams());
    m_project = newProject(m_projectDir->path(), QStringLiteral("open"));
    context::ctx_project::setProject(m_project);
    const model::project_params_ptr params = m_project->getParams();
    params->setProject(m_project);
    // The setters are checked by reading back a stored row, so the project's settings need one
    // before the first test. The call returns an error object, and one that is not valid means
    // success.
    QVERIFY(!kz::dao::insert(*params).isValid());
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), m_project->getKey());
}

// Runs the whole table twice, once from each starting database: 18 setters give 36 rows. A row
// carries the index of its case, not the case itself.
void SettingsSettersTest::eachSetterWritesItsColumnInItsDatabase_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fromGlobal");
    for (const bool fromGlobal : {false, true}) {
        for (int i = 0; i < setterCases().size(); ++i) {
            const setter_case &setter = setterCases().at(i);
            const QString row = setter.name + QStringLiteral(" writes ") + setter.column + QStringLiteral(" of the ")
                                + (setter.global ? QStringLiteral("global database") : QStringLiteral("project file"))
                                + (fromGlobal ? QStringLiteral(", called with the global database current")
                                              : QStringLiteral(", called with the project file current"));
            QTest::newRow(qPrintable(row)) << i << fromGlobal;
        }
    }
}

// Empties one column from outside, calls the setter and compares the whole row, so a write to a
// second column fails the test just as a missing write does.
void SettingsSettersTest::eachSetterWritesItsColumnInItsDatabase()
{
    QFETCH(int, index);
    QFETCH(bool, fromGlobal);
    const setter_case &setter = setterCases().at(index);
    model::project_params &params = *m_project->getParams();
    const QString file = setter.global ? globalFile() : m_project->getKey();
    const QString otherFile = setter.global ? m_project->getKey() : globalFile();
    const QString table = setter.global ? QStringLiteral("t_global_params") : QStringLiteral("t_project_params");
    const long id = setter.global ? 1 : params.getId();
    // Without a row the UPDATE below would still succeed, and the comparison would set one empty
    // list against another and pass.
    QVERIFY(!file_probe(file).row(table, id).isEmpty());
    const QStringList otherTables = file_probe(otherFile).tables();

    // The previous value is back in the row, so that the call has to write.
    QVERIFY(file_probe(file).exec(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(table, setter.column)));
    // Read after the column was emptied, so the expected row differs from it in one entry. For
    // setEntityWidth(20) that is "entity_width=20"; the other columns must come back as they are
    // here.
    const QStringList before = file_probe(file).row(table, id);
    {
        // Leaving the block ends this scope, also when a failed check returns early, so the next
        // data row does not inherit the global database as the current one.
        const context::ctx_scoped global(fromGlobal ? context::ctx_global::getSingleton() : nullptr);
        // Taken after the scope has switched, so each variant is compared with its own starting
        // point: the global context in one half of the rows, the project's in the other.
        context::ctx_base *const current = context::ctx_base::getCurrentContext();
        const QString currentFile = kz::KzSqlDatabase::getSingleton()->getDatabaseName();

        setter.call(*context::ctx_global::getGlobalParams(), params);

        QCOMPARE(file_probe(file).row(table, id), withColumn(before, setter.column, setter.stored.toString()));
        QCOMPARE(file_probe(otherFile).tables(), otherTables);
        // Neither file holds the settings table of the other, so together with the unchanged table
        // list this shows that the call did not create one in the wrong place.
        QVERIFY(!otherTables.contains(table));
        QCOMPARE(context::ctx_base::getCurrentContext(), current);
        QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), currentFile);
    }
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), m_project->getKey());
}

// Each row gives the stored list, the entry added and the list expected afterwards. The order of
// the rows matters, because recentProjects() requires each stored list to differ from the one the
// previous row left in memory.
void SettingsSettersTest::recentProjects_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("expected");

    QStringList ten = numbered("/p|", 10);
    QStringList movedFifth = ten;
    // Turns 0 1 2 3 4 5 6 7 8 9 into 5 0 1 2 3 4 6 7 8 9: the entry is moved, not copied, so the
    // length stays 10.
    movedFifth.move(5, 0);
    QTest::newRow("an entry at position 5 of 10 moves to the front, 10 entries kept")
        << ten << "/p|5" << movedFifth;
    QTest::newRow("a new entry on 25 others: it and the old positions 0 to 19, 21 entries")
        << numbered("/p|", 25) << "/new|x" << (QStringList{"/new|x"} + numbered("/p|", 20));
    // Both old copies of "/a|a" have to go before the new one is put in front; removing just the
    // first would leave three entries.
    QTest::newRow("every copy of the entry goes")
        << QStringList{"/a|a", "/b|b", "/a|a"} << "/a|a" << QStringList{"/a|a", "/b|b"};
    QTest::newRow("letter case makes a different entry")
        << QStringList{"/a|Shop"} << "/a|shop" << QStringList{"/a|shop", "/a|Shop"};
    QTest::newRow("an empty text changes nothing") << QStringList{"/a|a", "/b|b"} << "" << QStringList{"/a|a", "/b|b"};
}

void SettingsSettersTest::recentProjects()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, added);
    QFETCH(QStringList, expected);
    // Written from outside while the project is current: the setter's switch
    // to the global database reads it in.
    QVERIFY(file_probe(globalFile()).exec(QStringLiteral("UPDATE t_global_params SET list_recent_projects = '%1'")
                                              .arg(archiveOf(stored))));
    const std::shared_ptr<model::global_params> settings = context::ctx_global::getGlobalParams();
    const QStringList inMemory = settings->getRecentProjects();
    // Makes sure the final comparison can prove a reading of the row. If the empty-text row came
    // right after the one for "every copy", both lists would be "/a|a", "/b|b" and this check
    // would fail.
    QVERIFY(inMemory != stored);

    settings->addToRecentProject(added);

    QCOMPARE(recentProjectsIn(globalFile()), expected);
    // An empty text does not even switch, so the row is not read in.
    QCOMPARE(settings->getRecentProjects(), added.isEmpty() ? inMemory : expected);
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), m_project->getKey());
}

// While a window-state record lives the global database is current, so its
// row and the editor layouts saved meanwhile go there, not to the project.
void SettingsSettersTest::windowStateRecordsLandInTheGlobalDatabase()
{
    // Taken before the records exist, so a table created in the project file by one of the saves
    // shows up at the end.
    const QStringList projectTables = file_probe(m_project->getKey()).tables();
    {
        // The block sets the life of this record: creating it makes the global database current,
        // and its end has to bring the project back. The layout is saved inside the block for that
        // reason.
        view::widget_state state;
        QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), globalFile());
        state.setKey(QStringLiteral("view::main_wnd"));
        state.setGeometry(QByteArray("geometry"));
        state.setSplitter(true);
        QVERIFY(!kz::dao::save(state).isValid());
        view::entity_params layout(nullptr, QStringLiteral("main_window"));
        layout.setExpandMetaData(false);
        QVERIFY(!kz::dao::save(layout).isValid());
    }
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), m_project->getKey());
    QCOMPARE(context::ctx_base::getCurrentContext(),
             static_cast<context::ctx_base *>(context::ctx_project::getSingleton()));
    const file_probe global(globalFile());
    // In SQL, joining with NULL gives NULL, so one comparison covers both columns: an unset
    // geometry or splitter would not give "geometry|1".
    QCOMPARE(global.value("SELECT geometry || '|' || splitter FROM t_widget_state WHERE key = 'view::main_wnd'")
                 .toString(),
             QStringLiteral("geometry|1"));
    QCOMPARE(global.value("SELECT expand_meta_data FROM t_view_entity_params WHERE context_key = 'main_window'")
                 .toInt(),
             0);
    QCOMPARE(file_probe(m_project->getKey()).tables(), projectTables);
}

void SettingsSettersTest::aFailedWriteIsReported_data()
{
    QTest::addColumn<bool>("global");
    QTest::newRow("installation settings") << true;
    QTest::newRow("project settings") << false;
}

// Drops a column from outside, so that the setter's own write fails, then checks both the returned
// error and the message. The column has to be the one that the setter called below writes.
void SettingsSettersTest::aFailedWriteIsReported()
{
    QFETCH(bool, global);
    const QString file = global ? globalFile() : m_project->getKey();
    const QString table = global ? QStringLiteral("t_global_params") : QStringLiteral("t_project_params");
    const QString column = global ? QStringLiteral("comment_width") : QStringLiteral("table_name_suffix");
    QVERIFY(file_probe(file).exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)));

    // Starts right before the call, so the count holds the setter's messages and none from earlier
    // tests.
    const tvltest::DebugCapture capture;
    const QSqlError error = global ? context::ctx_global::getGlobalParams()->setCommentWidth(300)
                                   : m_project->getParams()->setTableNameSuffix(QStringLiteral("_x"));
    QVERIFY(error.isValid());

    const QString owner = global ? QStringLiteral("model::global_params") : QStringLiteral("model::project_params");
    const int reported =
        capture.count(QStringLiteral("[Tavrelo] %1 : unable to save the column '%2'").arg(owner, column));
    // The count is already taken, and the column is put back before it is compared, because a
    // failing QCOMPARE returns at once and would leave the shared table short of a column. The new
    // column is NULL in each row.
    QVERIFY(file_probe(file).exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(table, column)));
    QCOMPARE(reported, 1);
}

void SettingsSettersTest::theScriptListSetterHandsBackItsError_data()
{
    QTest::addColumn<bool>("columnMissing");
    QTest::newRow("a stored list: no error") << false;
    QTest::newRow("a file without the column: the write's error") << true;
}

void SettingsSettersTest::theScriptListSetterHandsBackItsError()
{
    QFETCH(bool, columnMissing);
    const QString dropColumn = QStringLiteral("ALTER TABLE t_project_params DROP COLUMN lst_plugin_script");
    if (columnMissing)
        QVERIFY(file_probe(m_project->getKey()).exec(dropColumn));

    // The result is kept and checked after the column is back, so that a wrong result does not
    // leave the table changed.
    const QSqlError error = m_project->getParams()->setListOfPluginScript(someScripts());

    if (columnMissing)
        QVERIFY(file_probe(m_project->getKey()).exec(QStringLiteral("ALTER TABLE t_project_params ADD COLUMN lst_plugin_script TEXT")));
    // Covers both rows at once: an error is expected exactly when the column was dropped.
    QCOMPARE(error.isValid(), columnMissing);
    if (columnMissing)
        QVERIFY2(error.text().contains(QStringLiteral("lst_plugin_script")), qPrintable(error.text()));
    else
        QCOMPARE(file_probe(m_project->getKey())
                     .value(QStringLiteral("SELECT lst_plugin_script FROM t_project_params"))
                     .toString(),
                 kz::KzArchive_ToString<model::project_params::type_lst_plugin_script>::toString(someScripts(), 1));
}

TVL_TEST_CLASS(SettingsSettersTest);
#include "settings_setters_test.moc"
