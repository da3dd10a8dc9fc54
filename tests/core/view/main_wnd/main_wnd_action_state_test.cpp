// Which actions the window's state enables, the recent-projects menu and the
// window title.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// The actions whose state the table checks, by menu text.
const QStringList probedActions{"&Exit",
                                "&Open project",
                                "&New project",
                                "&Reload project",
                                "&Show/hide splitter mode",
                                "&Zoom view to 25%",
                                "&Project settings",
                                "&New entity",
                                "&Modify entity",
                                "&Clone entity",
                                "&Delete entity",
                                "&Define entity colors",
                                "&Modify enumeration",
                                "&Delete enumeration",
                                "&Modify comment",
                                "&Delete comment",
                                "&Undo",
                                "&Tag project state",
                                "&snake_case (for example : my_entity)",
                                "&Delete namespace",
                                "&Global settings",
                                "&About Tavrelo"};

// Enabled with a project open, nothing selected, outside viewer mode.
const QStringList editingActions{"&Exit",
                                 "&Open project",
                                 "&New project",
                                 "&Reload project",
                                 "&Show/hide splitter mode",
                                 "&Zoom view to 25%",
                                 "&Project settings",
                                 "&New entity",
                                 "&Tag project state",
                                 "&snake_case (for example : my_entity)",
                                 "&Delete namespace",
                                 "&Global settings",
                                 "&About Tavrelo"};

// Turns a table cell into a selection: a negative id gives null (nothing selected), 0 gives an
// object that was never saved, and 5 gives a saved one. Only the id is set, so the object has no
// name or other content.
template <typename T>
std::shared_ptr<T> savedAs(long id)
{
    if (id < 0)
        return nullptr;
    auto element = std::make_shared<T>();
    element->setId(id);
    return element;
}

// Ids start at 10, so a count of 3 gives 10, 11 and 12, apart from the single selections 5, 6 and
// 7 used in the table. A count of 0 gives an empty list, which stands for no rubber band.
template <typename T>
QList<std::shared_ptr<T>> severalSaved(int count)
{
    QList<std::shared_ptr<T>> list;
    for (int i = 0; i < count; ++i)
        list << savedAs<T>(10 + i);
    return list;
}

} // namespace

// The tests put the window into a state through main_wnd_test_access and public calls, run the
// update under test, then read the actions, the menu or the title back. None of them needs the
// window to be shown.
class MainWndActionStateTest : public QObject
{
    Q_OBJECT

private slots:
    void actionStates_data();
    void actionStates();
    void recentProjects();
    void title_data();
    void title();
};

void MainWndActionStateTest::actionStates_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("viewer");
    // The three id columns are long, and Qt Test checks the type of each value streamed into a
    // row, so their literals need the L suffix. -1L means no selection, 0L an unsaved object and a
    // positive id a saved one.
    QTest::addColumn<long>("entity");
    QTest::addColumn<long>("enumeration");
    QTest::addColumn<long>("comment");
    // Sizes of the rubber band lists, separate from the single selection, so a row can combine
    // both.
    QTest::addColumn<int>("entities");
    QTest::addColumn<int>("enumerations");
    QTest::addColumn<int>("comments");
    QTest::addColumn<bool>("undoStep");
    // The complete set of enabled actions among the probed ones: an action missing here must be
    // disabled. A new entry in probedActions therefore has to be weighed in every row.
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("no project: exit, open, new, global settings and about")
        << false << false << false << -1L << -1L << -1L << 0 << 0 << 0 << false
        << QStringList{"&Exit", "&Open project", "&New project", "&Global settings",
                       "&About Tavrelo"};
    QTest::newRow("no project in viewer mode: no new project")
        << false << false << true << -1L << -1L << -1L << 0 << 0 << 0 << false
        << QStringList{"&Exit", "&Open project", "&Global settings", "&About Tavrelo"};
    // Saved elements and an undo step are present on purpose: viewer mode must win over them and
    // keep modify, delete and undo off.
    QTest::newRow("viewer mode with a project: reload and view actions only")
        << false << true << true << 5L << 6L << 7L << 0 << 0 << 0 << true
        << QStringList{"&Exit", "&Open project", "&Reload project", "&Show/hide splitter mode",
                       "&Zoom view to 25%", "&Global settings", "&About Tavrelo"};
    // Being busy takes precedence over the open project, the selection and the undo step; of the
    // probed actions, two stay enabled.
    QTest::newRow("busy: even exit and open are off")
        << true << true << false << 5L << 6L << 7L << 0 << 0 << 0 << true
        << QStringList{"&Global settings", "&About Tavrelo"};
    // All three selections are objects with id 0, and the result equals the one for no selection,
    // so the test for an action is the id and not merely a non-null pointer.
    QTest::newRow("an unsaved entity (id 0): no modify, clone or delete")
        << false << true << false << 0L << 0L << 0L << 0 << 0 << 0 << false << editingActions;
    QTest::newRow("a saved entity: modify, clone, delete and its colours")
        << false << true << false << 5L << -1L << -1L << 0 << 0 << 0 << false
        << editingActions + QStringList{"&Modify entity", "&Clone entity", "&Delete entity",
                                        "&Define entity colors"};
    // The selected entity 5 alone would enable four actions. The list of 2 leaves delete, which
    // can act on several, and turns off modify, clone and colours, which work on one.
    QTest::newRow("two entities in the rubber band and one selected: delete only")
        << false << true << false << 5L << -1L << -1L << 2 << 0 << 0 << false
        << editingActions + QStringList{"&Delete entity"};
    // The boundary of the rule above: a list of 1 gives the same result as a list of 0, so the
    // multiple selection begins at 2.
    QTest::newRow("one entity in the rubber band is no multiple selection")
        << false << true << false << 5L << -1L << -1L << 1 << 0 << 0 << false
        << editingActions + QStringList{"&Modify entity", "&Clone entity", "&Delete entity",
                                        "&Define entity colors"};
    QTest::newRow("a saved enumeration and comment: their modify and delete")
        << false << true << false << -1L << 6L << 7L << 0 << 0 << 0 << false
        << editingActions + QStringList{"&Modify enumeration", "&Delete enumeration",
                                        "&Modify comment", "&Delete comment"};
    // Enumerations and comments follow the entity rule independently: 2 and 3 elements in the
    // lists turn off both modify actions, though 6 and 7 are still selected.
    QTest::newRow("enumerations and comments in the rubber band: their delete only")
        << false << true << false << -1L << 6L << 7L << 0 << 2 << 3 << false
        << editingActions + QStringList{"&Delete enumeration", "&Delete comment"};
    QTest::newRow("a step on the undo stack: undo")
        << false << true << false << -1L << -1L << -1L << 0 << 0 << 0 << true
        << editingActions + QStringList{"&Undo"};
}

void MainWndActionStateTest::actionStates()
{
    QFETCH(bool, busy);
    QFETCH(bool, project);
    QFETCH(bool, viewer);
    QFETCH(long, entity);
    QFETCH(long, enumeration);
    QFETCH(long, comment);
    QFETCH(int, entities);
    QFETCH(int, enumerations);
    QFETCH(int, comments);
    QFETCH(bool, undoStep);
    QFETCH(QStringList, enabled);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();

    // Without this step the window keeps the state it starts with, no project, which the first two
    // rows rely on.
    if (project)
        main_wnd_test_access::setProject(*window, std::make_shared<model::project>());
    main_wnd_test_access::setViewerMode(*window, viewer);
    main_wnd_test_access::setSelectedEntity(*window, savedAs<model::entity>(entity));
    main_wnd_test_access::setSelectedEnumeration(*window, savedAs<model::enumeration>(enumeration));
    main_wnd_test_access::setSelectedComment(*window, savedAs<model::comment>(comment));
    window->doSelectListOfEntities(severalSaved<model::entity>(entities));
    window->doSelectListOfEnums(severalSaved<model::enumeration>(enumerations));
    window->doSelectListOfComments(severalSaved<model::comment>(comments));
    // An empty command is enough to make the stack undoable, and the stack takes ownership of what
    // is pushed.
    if (undoStep)
        window->getUndoStack()->push(new QUndoCommand());
    // Comes after all the setters, so that the actions are judged by the complete state of the
    // row.
    window->updateAction(busy);

    QStringList found;
    for (const QString &text : probedActions) {
        // Actions are looked up by their menu text, ampersand included, so a reworded menu entry
        // fails here with the text that was not found.
        const QAction *action = main_wnd_test::findAction(*window, text);
        QVERIFY2(action, qPrintable(text));
        if (action->isEnabled())
            found << text;
    }
    // Both lists are sorted because the expected one is put together as editingActions plus
    // extras. In the "saved entity" row, for example, the modify action comes last there but early
    // in probedActions.
    found.sort();
    enabled.sort();
    QCOMPARE(found, enabled);
    // The note in the naming menu is information, not a command, so it has to stay disabled in
    // every row of the table.
    QVERIFY(!main_wnd_test::findAction(
                 *window, "Note : naming convention actions iterate over each "
                          "entity/property/enum to change the displayed name")
                 ->isEnabled());
}

void MainWndActionStateTest::recentProjects()
{
    const main_wnd_test::installation installation;
    // The parameters object shared by the application; the window made later in this test is
    // expected to take its recent projects from it.
    const auto params = context::ctx_global::getGlobalParams();
    QVERIFY(params);
    const context_test::file_probe probe(installation.globalDatabase());
    // Each entry is written as location, bar, name. The first one must come out as "shop -
    // /home/u/p", with the two parts swapped.
    const QStringList recent{"/home/u/p|shop", "", "/srv/models|stock"};
    // The list is serialised to the text form that the column holds, and single quotes are
    // doubled, since a lone one would end the SQL literal early.
    QVERIFY(probe.exec(QStringLiteral("UPDATE t_global_params SET list_recent_projects = '%1' "
                                      "WHERE id = 1")
                           .arg(kz::KzArchive_ToString<QStringList>::toString(recent, 1)
                                    .replace("'", "''"))));
    // The update went straight to the database, so the object in memory must be read again. The
    // call returns an error object, and it must not be valid, meaning that no error occurred.
    QVERIFY(!params->kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QCOMPARE(params->getRecentProjects(), recent);

    // Made after the fetch, because this test asks for no menu refresh and the window has to find
    // the new list when it is built.
    const auto window = main_wnd_test::newWindow();

    QStringList texts;
    for (const QAction *action : main_wnd_test_access::recentProjectsMenu(*window)->actions()) {
        texts << action->text();
        QCOMPARE(action->toolTip(), action->text());
        // The action carries the project itself. value() yields a null pointer if the variant
        // holds another type, so the check has to come before the project is used.
        const auto project = action->data().value<model::project_ptr>();
        QVERIFY(project);
        QCOMPARE(project->getName() + " - " + project->getLocation(), action->text());
    }
    // Three entries are stored and two appear: the middle one gets no menu entry, and the keys run
    // on as 0 and 1 without a gap for it.
    QCOMPARE(texts, (QStringList{"shop - /home/u/p", "stock - /srv/models"}));
    QCOMPARE(main_wnd_test_access::recentProjectKeys(*window), (QList<long>{0, 1}));
}

void MainWndActionStateTest::title_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    // The whole expected title, so a leftover separator in the row without a project would fail.
    QTest::addColumn<QString>("title");

    QTest::newRow("no project") << QString() << QString() << "Tavrelo";
    QTest::newRow("a project: its name and directory")
        << "shop" << "/home/u/p" << "Tavrelo - shop - /home/u/p";
}

void MainWndActionStateTest::title()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, title);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();

    // A row without a name sets no project at all, rather than one with a blank name.
    if (!name.isEmpty()) {
        auto project = std::make_shared<model::project>();
        project->setName(name);
        project->setLocation(location);
        main_wnd_test_access::setProject(*window, project);
    }
    // Called once the name and location are in place, so that the title is composed from both:
    // "shop" and "/home/u/p" follow the program name, joined by " - ".
    window->updateMainTitle();

    QCOMPARE(window->windowTitle(), title);
}

// The moc output included below belongs to the class in this source file; without it the Q_OBJECT
// members would be undefined at link time.
TVL_TEST_CLASS(MainWndActionStateTest);
#include "main_wnd_action_state_test.moc"
