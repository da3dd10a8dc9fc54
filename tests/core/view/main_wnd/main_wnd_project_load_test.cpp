// The roads by which a project becomes current: open by path, reload, new
// project, the recent list, the clean-up of an emptied file and the
// read-only load of viewer mode.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"
#include "support/write_protection.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// A project file holding one entity "shop::old" with a key, a plain property
// and a relationship to itself.
QString makeFilledProjectFile(const QString &location, const QString &name)
{
    // The project is made current before the entity is created and saved, and the list, the back
    // reference and the self-relation are all in place before kzSave().
    const model::project_ptr project = context_test::newProject(location, name);
    context::ctx_project::setProject(project);
    const model::entity_ptr old = entity_test::savedEntity("shop", "old", {QStringLiteral("label")});
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(old->getId(), old);
    project->setListOfAllEntities(entities);
    old->setProject(project);
    // The target is the owner itself, so a single entity is enough to put a row into
    // t_relationship; resetOfAnEmptiedFile checks that this row is there before it starts the
    // clean-up.
    entity_test::addProperty(old, entity_test::relationProperty("parent", old, 0, 2));
    // A failed save only logs a warning, because QVERIFY leaves by a plain return and cannot be
    // used in a function that returns a value. newProjectOverAnExistingFile therefore counts the
    // stored entities before it relies on the file.
    const QSqlError saved = old->kzSave(model::list_of_property_ptr(), nullptr);
    if (saved.isValid())
        qWarning("saving the entity: %s", qPrintable(saved.text()));
    // Project, entity and relationship refer to one another here, so the project is terminated
    // before the context drops it. No current project stays behind, and a window opened afterwards
    // has to take its project from the file.
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    // The key of a project is the path of its file: callers pass this value to doLoadProject() and
    // to file_probe. It is read after terminate(), so terminating must leave location and name in
    // place.
    return project->getKey();
}

// Counts what is stored in the file, through a probe of its own and not through the window's
// objects. The table name goes into the statement as it is, so pass plain table names only.
long rowCount(const QString &path, const QString &table)
{
    const context_test::file_probe probe(path);
    return probe.value(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

} // namespace

// A step whose undo reloads the project the way a project step does.
class ReloadingUndoStep : public undo_redo::undo_base
{
public:
    // The step starts no reload when it is built or pushed; only undo() does.
    explicit ReloadingUndoStep(view::main_wnd *window) : m_window(window) {}
    bool canBePushedToUndoStack() const override { return true; }
    void undo() override
    {
        // Holds the "undo or redo is running" flag while the reload below runs, so this object
        // must be declared before the call. The reload happens inside QUndoStack::undo(): clearing
        // the stack at that moment would delete this very step while its undo() is still
        // executing.
        const tools::scoped_in_event replaying(undo_redo::undo_base::m_bUndoRedoInEvent, true, -1);
        m_window->doReloadProjectFromUndoRedo(view::main_wnd::reloaded_file::as_found);
    }
    // QUndoStack::push() calls redo() at once, so this runs as soon as the step is pushed. It must
    // not reload, or the signal count of the test would no longer be that of the undo alone.
    void redo() override { skipFirstRedo(); }

private:
    // Borrowed: the step sits on this window's own undo stack and never deletes the window.
    view::main_wnd *m_window;
};

// Each test builds its window as a local variable, so the window is gone before cleanup() takes
// the installation away. Keep that order in new tests, as the window's prompts are recorded by the
// installation.
class MainWndProjectLoadTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not once per class, so each row
    // begins with an empty record of prompts.
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup() { m_installation.reset(); }

    void openByPath_data();
    void openByPath();
    void reloadKeepsTheUndoHistory_data();
    void reloadKeepsTheUndoHistory();
    void undoStepReloadKeepsItsStackWithUndoDisabled();
    void reloadOfAProjectNeverStored();
    void newProjectOverAnExistingFile_data();
    void newProjectOverAnExistingFile();
    void cancelledNewProjectRestoresTheSameObject();
    void recentProjects();
    void openDialog_data();
    void openDialog();
    void recentEntryOpensItsProject();
    void resetOfAnEmptiedFile_data();
    void resetOfAnEmptiedFile();
    void viewerModeLeavesTheFileAsItWas();
    void readOnlyFileOpensAsOnlyViewed();
    void closedWindowFreesTheProjectsObjects();
    void colourSchemeReadOnLoad_data();
    void colourSchemeReadOnLoad();

private:
    // Its prompter records the messages and dialogs in calls, and its fileNames queue supplies the
    // answer of the file dialog.
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

// The column "missing" also decides the expected outcome: empty means that the load succeeds,
// otherwise it is the file name that the error message must give.
void MainWndProjectLoadTest::openByPath_data()
{
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("missing");

    // Only the last extension is cut off: "shop.model.tvl" gives the name "shop.model". The file
    // is not created, so the row also shows the name in the failure message.
    QTest::newRow("inner dots stay in the name")
        << QString() << "shop.model.tvl" << "shop.model" << "shop.model.tvl";
    // "plain" has no extension to cut, so the whole file name is the project name, and the load
    // finds the file that makeProjectFile() wrote under that name.
    QTest::newRow("a file name without a dot is the name") << "plain" << "plain" << "plain"
                                                           << QString();
    // The extension given is replaced, not kept: "model.db" leads to the name "model" and to a
    // search for "model.tvl", which is the path the message must show.
    QTest::newRow("another extension looks for the .tvl file")
        << QString() << "model.db" << "model" << "model.tvl";
}

void MainWndProjectLoadTest::openByPath()
{
    QFETCH(QString, created);
    QFETCH(QString, opened);
    QFETCH(QString, name);
    QFETCH(QString, missing);
    const QTemporaryDir dir;
    if (!created.isEmpty())
        main_wnd_test::makeProjectFile(dir.path(), created);
    const auto window = main_wnd_test::newWindow();
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);
    QSignalSpy finished(window.get(), &view::main_wnd::onProjectLoaded);

    window->doLoadProject(dir.filePath(opened));

    // Both signals come exactly once whether or not the file exists, so a listener waiting for the
    // end of a load is released after a failure too.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(finished.count(), 1);
    // The loading flag must be down again on the failure path as well.
    QVERIFY(!window->isLoadingProject());
    const model::project_ptr project = main_wnd_test_access::project(*window);
    // The central tabs are the visible page only when a project is open; after a failed load
    // another page is shown. Comparing the two booleans covers both outcomes in one line.
    QCOMPARE(main_wnd_test_access::centralPage(*window) == main_wnd_test_access::centralTabs(*window),
             missing.isEmpty());
    // The status bar names the project in both cases, so the name has to be derived from the path
    // even when there is no file to read.
    QCOMPARE(main_wnd_test_access::statusMessage(*window)->text(),
             (missing.isEmpty() ? QStringLiteral("Project loaded : ") : QStringLiteral("Project not opened : "))
                 + name);
    if (missing.isEmpty()) {
        QVERIFY(project);
        QCOMPARE(project->getName(), name);
        QCOMPARE(project->getLocation(), dir.path());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tavrelo - ") + name
                                            + QStringLiteral(" - ") + dir.path());
        QVERIFY(m_installation->prompter.calls.isEmpty());
    } else {
        // After a failure the window holds no project at all, and its title falls back to the bare
        // application name.
        QVERIFY(!project);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tavrelo"));
        // Comparing the whole list also proves that there was exactly one critical message.
        QCOMPARE(m_installation->prompter.texts(QStringLiteral("critical")),
                 QStringList{QStringLiteral("Project file doesn't exist '") + dir.filePath(missing)
                             + QStringLiteral("'.")});
        QCOMPARE(m_installation->prompter.calls.first().title, QStringLiteral("Tavrelo"));
    }
}

// The setting counts for a plain reload only. The remaining combination, a reload from an undo
// step with undo disabled, needs a running step and has its own test,
// undoStepReloadKeepsItsStackWithUndoDisabled.
void MainWndProjectLoadTest::reloadKeepsTheUndoHistory_data()
{
    QTest::addColumn<bool>("undoDisabled");
    QTest::addColumn<bool>("fromUndoStep");
    QTest::addColumn<int>("stepsLeft");

    QTest::newRow("reload keeps the undo step") << false << false << 1;
    QTest::newRow("reload caused by an undo step keeps it") << false << true << 1;
    QTest::newRow("with undo disabled a reload clears it") << true << false << 0;
}

void MainWndProjectLoadTest::reloadKeepsTheUndoHistory()
{
    QFETCH(bool, undoDisabled);
    QFETCH(bool, fromUndoStep);
    QFETCH(int, stepsLeft);
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);
    // Holding the old project here keeps its address in use, so the later comparison of pointers
    // cannot be fooled by a new object placed at the same address.
    const model::project_ptr before = main_wnd_test_access::project(*window);
    QVERIFY(before);
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(undoDisabled);
    // A plain QUndoCommand does nothing on redo or undo; it is there only to be counted after the
    // reload.
    window->getUndoStack()->push(new QUndoCommand(QStringLiteral("modify entity shop::a")));
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);

    // Both roads must give the same result for the project; they may differ only in what they do
    // with the undo history.
    if (fromUndoStep)
        window->doReloadProjectFromUndoRedo(view::main_wnd::reloaded_file::as_found);
    else
        window->doReloadProject();

    QCOMPARE(loaded.count(), 1);
    const model::project_ptr after = main_wnd_test_access::project(*window);
    QVERIFY(after);
    // A reload builds a new project object, so pointers taken before it are stale. The id is the
    // same, which shows that the new object was read from the same stored project.
    QVERIFY(after != before);
    QCOMPARE(after->getId(), before->getId());
    QCOMPARE(after->getName(), QStringLiteral("shop"));
    QCOMPARE(window->getUndoStack()->count(), stepsLeft);
}

void MainWndProjectLoadTest::undoStepReloadKeepsItsStackWithUndoDisabled()
{
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);
    // The step is pushed while undo is still enabled, and only then is the setting turned off, so
    // the undo below meets a stack that already has a step.
    window->getUndoStack()->push(new ReloadingUndoStep(window.get()));
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(true);
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);

    window->getUndoStack()->undo();

    QCOMPARE(loaded.count(), 1);
    // Count 1 with index 0 means that the step is still on the stack and stands as undone. A
    // reload that cleared the history would leave a count of 0.
    QCOMPARE(window->getUndoStack()->count(), 1);
    QCOMPARE(window->getUndoStack()->index(), 0);
}

void MainWndProjectLoadTest::reloadOfAProjectNeverStored()
{
    const QTemporaryDir dir;
    // A file with the same location and name does exist, so the reload is not refused because
    // there is nothing to open; what differs is that the project object itself was never stored.
    main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    const model::project_ptr unstored = context_test::newProject(dir.path(), QStringLiteral("shop"));
    // The project is put into the window directly, as a load would replace it by one read from the
    // file.
    main_wnd_test_access::setProject(*window, unstored);
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);

    window->doReloadProject();

    // No signal, the same object and no message: the request is dropped silently and the window
    // keeps what it had.
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(main_wnd_test_access::project(*window), unstored);
    QVERIFY(m_installation->prompter.calls.isEmpty());
}

// The replaced file may be the one the window has open at that moment or an unrelated one, and
// both must end with an empty new project.
void MainWndProjectLoadTest::newProjectOverAnExistingFile_data()
{
    QTest::addColumn<bool>("replacedIsOpen");

    QTest::newRow("another project open") << false;
    QTest::newRow("the replaced project open") << true;
}

void MainWndProjectLoadTest::newProjectOverAnExistingFile()
{
    QFETCH(bool, replacedIsOpen);
    const QTemporaryDir dir;
    const QTemporaryDir otherDir;
    const QString replaced = makeFilledProjectFile(dir.path(), QStringLiteral("shop"));
    // Proves that the file has contents to lose; otherwise the zero counts at the end would say
    // nothing.
    QCOMPARE(rowCount(replaced, QStringLiteral("t_entity")), 1);
    const QString other = main_wnd_test::makeProjectFile(otherDir.path(), QStringLiteral("other"));
    // A newly made project file supplies the expected table names, so the test needs no list of
    // its own and follows changes of the schema.
    const QString reference = main_wnd_test::makeProjectFile(otherDir.path(), QStringLiteral("fresh"));
    const QStringList freshTables = context_test::file_probe(reference).tables();

    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(replacedIsOpen ? replaced : other);
    QVERIFY(main_wnd_test_access::project(*window));
    // Takes the place of the parameter dialog: it fills in the name and location of the existing
    // file and reports acceptance. The lambda refers to dir, which therefore has to outlive
    // doNewProject().
    view::main_wnd_dialogs::current().projectParams = [&dir](view::main_wnd *,
                                                             const model::project_ptr &project) {
        project->setName(QStringLiteral("shop"));
        project->setLocation(dir.path());
        return int(QDialog::Accepted);
    };

    window->doNewProject();

    const model::project_ptr created = main_wnd_test_access::project(*window);
    QVERIFY(created);
    QCOMPARE(created->getKey(), replaced);
    // A GUID in braces has 32 hexadecimal digits, 4 hyphens and 2 braces, which makes 38
    // characters. An empty or brace-less one fails here or on the next line.
    QCOMPARE(created->getGuid().size(), 38);
    QVERIFY(created->getGuid().startsWith(QLatin1Char('{')));
    // The existing file is replaced without any message or question from the window.
    QVERIFY(m_installation->prompter.calls.isEmpty());
    // The same tables as in a fresh file, and below no rows in them: nothing of the replaced
    // project is carried over.
    QCOMPARE(context_test::file_probe(replaced).tables(), freshTables);
    for (const char *table : {"t_entity", "t_property", "t_relationship"})
        QCOMPARE(rowCount(replaced, QString::fromLatin1(table)), 0);
}

void MainWndProjectLoadTest::cancelledNewProjectRestoresTheSameObject()
{
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);
    const model::project_ptr before = main_wnd_test_access::project(*window);
    QVERIFY(before);
    // The bytes are taken after the load, so that anything the load itself writes is not blamed on
    // the cancelled dialog.
    const QByteArray bytes = main_wnd_test::fileBytes(path);
    int asked = 0;
    // The dialog changes the name before it is rejected. If it were handed the open project
    // instead of a new one, the check of the name below would find "other".
    view::main_wnd_dialogs::current().projectParams = [&asked](view::main_wnd *,
                                                               const model::project_ptr &project) {
        ++asked;
        project->setName(QStringLiteral("other"));
        return int(QDialog::Rejected);
    };
    // The spy is created after the first load, so it counts only what doNewProject() sets off.
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);

    window->doNewProject();

    QCOMPARE(asked, 1);
    // The very same object has to come back, not an equal one read again from the file; the count
    // of 0 load signals confirms it.
    QCOMPARE(main_wnd_test_access::project(*window), before);
    QCOMPARE(before->getName(), QStringLiteral("shop"));
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(main_wnd_test::fileBytes(path), bytes);
}

void MainWndProjectLoadTest::recentProjects()
{
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    // A recent entry is the location and the name joined by a bar, as in "/elsewhere|older". This
    // entry names no real project and is needed only for its place in the list.
    params->addToRecentProject(QStringLiteral("/elsewhere|older"));
    const QStringList before = params->getRecentProjects();

    // A load that fails must neither add an entry nor change the order.
    window->doLoadProject(dir.filePath(QStringLiteral("missing.tvl")));
    QCOMPARE(params->getRecentProjects(), before);

    window->doLoadProject(path);
    const QStringList after = params->getRecentProjects();
    // The newest entry comes first, and the older one moves from position 0 to 1.
    QCOMPARE(after.value(0), dir.path() + QStringLiteral("|shop"));
    QCOMPARE(after.value(1), QStringLiteral("/elsewhere|older"));
    // The window's menu is rebuilt by the load as well: two entries in the list give the keys 0
    // and 1.
    QCOMPARE(main_wnd_test_access::recentProjectKeys(*window), (QList<long>{0, 1}));
}

void MainWndProjectLoadTest::openDialog_data()
{
    QTest::addColumn<bool>("chosen");

    QTest::newRow("a file chosen is opened") << true;
    QTest::newRow("a cancelled dialog opens nothing") << false;
}

void MainWndProjectLoadTest::openDialog()
{
    QFETCH(bool, chosen);
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    // When the row is the cancelled one the queue stays empty, and the prompter then answers as a
    // dialog closed without a choice.
    if (chosen)
        m_installation->prompter.fileNames.enqueue(path);

    window->doOpenProject();

    // Exactly one prompt, the file dialog itself: neither opening nor cancelling may bring up a
    // message afterwards.
    QCOMPARE(m_installation->prompter.calls.size(), 1);
    QCOMPARE(m_installation->prompter.calls.first().kind, QStringLiteral("openFileName"));
    const model::project_ptr project = main_wnd_test_access::project(*window);
    QCOMPARE(bool(project), chosen);
    if (chosen)
        QCOMPARE(project->getKey(), path);
}

void MainWndProjectLoadTest::recentEntryOpensItsProject()
{
    const QTemporaryDir dir;
    const QString path = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    // The entry is added before the window is built, because the menu is read straight after
    // construction, with no load in between to refresh it.
    context::ctx_global::getGlobalParams()->addToRecentProject(dir.path() + QStringLiteral("|shop"));
    const auto window = main_wnd_test::newWindow();
    const QList<QAction *> entries = main_wnd_test_access::recentProjectsMenu(*window)->actions();
    QVERIFY(!entries.isEmpty());

    entries.first()->trigger();

    const model::project_ptr project = main_wnd_test_access::project(*window);
    QVERIFY(project);
    QCOMPARE(project->getKey(), path);
    // The id shows that the project was read from the file and not merely created from the
    // location and name in the entry.
    QCOMPARE(project->getId(), 1L);
}

void MainWndProjectLoadTest::resetOfAnEmptiedFile_data()
{
    QTest::addColumn<bool>("entityLeft");

    QTest::newRow("no entity left: dependent rows deleted") << false;
    QTest::newRow("an entity left: nothing deleted") << true;
}

void MainWndProjectLoadTest::resetOfAnEmptiedFile()
{
    QFETCH(bool, entityLeft);
    const QTemporaryDir dir;
    const QString path = makeFilledProjectFile(dir.path(), QStringLiteral("shop"));
    {
        const context_test::file_probe probe(path);
        // The helper stores no diagram item, so one is added here; without it the check that each
        // dependent table has rows would fail.
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_entity_item (key) VALUES ('1')")));
        // Deleting the entity by plain SQL leaves its dependent rows in place, which is the state
        // the clean-up is meant for.
        if (!entityLeft)
            QVERIFY(probe.exec(QStringLiteral("DELETE FROM t_entity")));
    }
    const QStringList dependent{"t_property", "t_property_type", "t_relationship",
                                "t_view_entity_item"};
    // Every table must have rows before the call, or an empty one afterwards would prove nothing.
    for (const QString &table : dependent)
        QVERIFY2(rowCount(path, table) > 0, qPrintable(table));
    // The function under test takes no argument and works on the current project. A new object
    // with the same location and name points at the same file.
    context::ctx_project::setProject(context_test::newProject(dir.path(), QStringLiteral("shop")));

    view::main_wnd_private::checkEntityCountToResetProject();

    // Read the comparison both ways: with no entity left each table must be empty, and with one
    // left each table must still have rows.
    for (const QString &table : dependent)
        QVERIFY2((rowCount(path, table) > 0) == entityLeft, qPrintable(table));
}

void MainWndProjectLoadTest::viewerModeLeavesTheFileAsItWas()
{
    const QTemporaryDir dir;
    const QString path = makeFilledProjectFile(dir.path(), QStringLiteral("shop"));
    // Taken before the window exists, unlike in the test of the cancelled dialog, because here the
    // load itself must not write.
    const QByteArray bytes = main_wnd_test::fileBytes(path);
    const auto window = main_wnd_test::newWindow();
    // The mode has to be set before the load; afterwards a write would already have happened.
    main_wnd_test_access::setViewerMode(*window, true);

    window->doLoadProject(path);

    const model::project_ptr project = main_wnd_test_access::project(*window);
    QVERIFY(project);
    QVERIFY(project->getListOfAllEntities());
    // Leaving the file alone must not mean skipping the read: the stored entity is there.
    QCOMPARE(project->getListOfAllEntities()->count(), 1L);
    QVERIFY(m_installation->prompter.calls.isEmpty());
    QVERIFY(main_wnd_test::fileBytes(path) == bytes);
}

// A file the user cannot write opens as in viewer mode: the title and the
// status bar say so, and what would change it is off; the next writable
// project is edited again.
void MainWndProjectLoadTest::readOnlyFileOpensAsOnlyViewed()
{
    const QTemporaryDir dir;
    const QString path = makeFilledProjectFile(dir.path(), QStringLiteral("shop"));
    const QString other = makeFilledProjectFile(dir.path(), QStringLiteral("stock"));
    const auto window = main_wnd_test::newWindow();
    // The texts include the "&" of the keyboard shortcut, since findAction() is given them as they
    // stand. The same list is checked twice, disabled first and enabled later.
    const QStringList changing{"&New entity", "&New enumeration", "&New comment", "&Tag project state",
                               "&Project settings"};
    {
        // The protection lasts until the end of this block, and made() stops the test if it could
        // not be set up, since the checks below would then concern a writable file.
        const tvltest::write_protection protection(path);
        QVERIFY(protection.made());
        window->doLoadProject(path);

        QVERIFY(main_wnd_test_access::project(*window));
        QVERIFY2(window->windowTitle().endsWith(QLatin1String(" (read-only)")), qPrintable(window->windowTitle()));
        const QString status = main_wnd_test_access::statusMessage(*window)->text();
        QVERIFY2(status.contains(path) && status.contains(QLatin1String("read-only")), qPrintable(status));
        for (const QString &text : changing)
            QVERIFY2(!main_wnd_test::findAction(*window, text)->isEnabled(), qPrintable(text));
        // The test never sets viewer mode itself, so it can only have been turned on by the load.
        QVERIFY(window->isViewerMode());
    }
    // Same window, writable file: the state left by the read-only load must be undone in the
    // title, in the actions and in the mode.
    window->doLoadProject(other);
    QVERIFY(!window->windowTitle().contains(QLatin1String("read-only")));
    for (const QString &text : changing)
        QVERIFY2(main_wnd_test::findAction(*window, text)->isEnabled(), qPrintable(text));
    QVERIFY(!window->isViewerMode());
}

// The model's objects point at one another: a window that goes frees the
// entities and properties of the project it held.
void MainWndProjectLoadTest::closedWindowFreesTheProjectsObjects()
{
    const QTemporaryDir dir;
    const QString path = makeFilledProjectFile(dir.path(), QStringLiteral("shop"));
    // Not const, unlike in the other tests, because the window has to be destroyed before the
    // checks.
    auto window = main_wnd_test::newWindow();
    window->doLoadProject(path);
    // Weak pointers watch the objects without keeping them alive.
    std::weak_ptr<model::property> property;
    std::weak_ptr<model::entity> entity;
    {
        // The strong pointers live only in this block. One of them left in scope would keep the
        // objects alive and make the checks at the end fail.
        const model::project_ptr project = main_wnd_test_access::project(*window);
        QVERIFY(project && project->getListOfAllEntities());
        QCOMPARE(project->getListOfAllEntities()->count(), 1L);
        const model::entity_ptr loaded = project->getListOfAllEntities()->getByPosition(0);
        QVERIFY(loaded->getListOfPropertyHelper(true)->count() > 0);
        property = loaded->getListOfPropertyHelper(true)->getByPosition(0);
        entity = loaded;
    }

    window.reset();

    QVERIFY(property.expired());
    // Comparing the count, not just expired(), makes a failure print how many owners are left.
    QCOMPARE(entity.use_count(), 0L);
}

void MainWndProjectLoadTest::colourSchemeReadOnLoad_data()
{
    QTest::addColumn<QString>("tableChange");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<long>("entityColors");
    QTest::newRow("stored element colours are read")
        << QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) VALUES ('ENTITY', 'ENTITY_DEFAULT|1')")
        << QStringList() << 1L;
    // The table is replaced by one without the expected columns, so reading the colours fails
    // while the rest of the project stays readable.
    QTest::newRow("an unreadable table warns and the project stays open")
        << QStringLiteral("DROP TABLE t_view_color_settings; CREATE TABLE t_view_color_settings (x INTEGER)")
        << QStringList{QStringLiteral("An error occurred loading the project color settings :\n")} << 0L;
}

void MainWndProjectLoadTest::colourSchemeReadOnLoad()
{
    QFETCH(QString, tableChange);
    QFETCH(QStringList, warnings);
    QFETCH(long, entityColors);
    const QTemporaryDir dir;
    const QString path = makeFilledProjectFile(dir.path(), QStringLiteral("painted"));
    {
        const context_test::file_probe probe(path);
        // The statements are run one at a time; the second row holds two, separated by "; ".
        for (const QString &statement : tableChange.split(QStringLiteral("; ")))
            QVERIFY(probe.exec(statement));
    }
    const auto window = main_wnd_test::newWindow();

    window->doLoadProject(path);

    QVERIFY(main_wnd_test_access::project(*window));
    // These lists are static and shared by the whole program. The second row expects 0, so the
    // colour read in the row before must not remain.
    QCOMPARE(view::color_settings::m_lstColorByEntity.count(), entityColors);
    // The project's own colours are complete in both rows, even when the stored table cannot be
    // read.
    QCOMPARE(view::color_settings::m_lstColorByProject.count(), 16L);
    QStringList shown = m_installation->prompter.texts(QStringLiteral("warning"));
    for (QString &text : shown)
        text = text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    QCOMPARE(shown, warnings);
}

// A class with Q_OBJECT in a source file needs moc's output included at the end of that file;
// without it the link lacks the meta object.
TVL_TEST_CLASS(MainWndProjectLoadTest);

#include "main_wnd_project_load_test.moc"
