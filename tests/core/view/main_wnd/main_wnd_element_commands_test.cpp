// The main window's element commands: a clone is one undo step that undo
// and redo read back from the project file, and the insert and update relays
// tell the views with the project's own objects.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// The names of the open project's entities, in list order.
QStringList projectEntityNames(const view::main_wnd &window)
{
    // A window without a project, or a project without a list, gives an empty list of names rather
    // than a null access. Comparisons then fail with a readable difference.
    QStringList names;
    const model::project_ptr project = main_wnd_test_access::project(window);
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long i = 0; entities && i < entities->count(); ++i)
        names << entities->getByPosition(i)->getName();
    return names;
}

// The entity of the open project with that name; empty when there is none.
model::entity_ptr projectEntityNamed(const view::main_wnd &window, const QString &name)
{
    // Only the name is compared, not the namespace, and the first match in list order wins. With
    // app::person and another person elsewhere, the one listed first would be returned.
    const model::project_ptr project = main_wnd_test_access::project(window);
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long i = 0; entities && i < entities->count(); ++i)
        if (entities->getByPosition(i)->getName() == name)
            return entities->getByPosition(i);
    return nullptr;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets its own installation,
// directory and window. The window itself is made later, by openShopWithPerson(), which each test
// body calls first.
class MainWndElementCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cloneEntity_data();
    void cloneEntity();
    void relays_data();
    void relays();

private:
    // A window with the project file shop.tvl open, holding app::person
    // (saved through its own save, then reported by the editor's insert).
    void openShopWithPerson();

    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<view::main_wnd> m_window;
};

void MainWndElementCommandsTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void MainWndElementCommandsTest::cleanup()
{
    // The order matters: the window has a project file open inside the temporary directory, so it
    // goes before the directory, and the installation it ran under goes last.
    m_window.reset();
    m_dir.reset();
    m_installation.reset();
}

void MainWndElementCommandsTest::openShopWithPerson()
{
    const QString path = main_wnd_test::makeProjectFile(m_dir->path(), QStringLiteral("shop"));
    m_window = main_wnd_test::newWindow();
    m_window->doLoadProject(path);
    QVERIFY(main_wnd_test_access::project(*m_window));
    // The entity starts with id 0, meaning not yet saved. The check on getId() after the save
    // proves that the save gave it a real id, which doInsertEntity() and relays() then rely on.
    const model::entity_ptr saved =
        entity_test::makeEntity(0, QStringLiteral("app"), QStringLiteral("person"));
    saved->setProject(main_wnd_test_access::project(*m_window));
    entity_test::addProperty(saved, entity_test::keyProperty(QStringLiteral("person_id")));
    entity_test::addProperty(saved, entity_test::plainProperty(QStringLiteral("name"), 0, 1));
    // A returned value that is not valid counts as success here, in the way QSqlError reports it.
    QVERIFY(!saved->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    QVERIFY(saved->getId() != 0);
    m_window->doInsertEntity(saved);
    QCOMPARE(projectEntityNames(*m_window), QStringList{QStringLiteral("person")});
}

void MainWndElementCommandsTest::cloneEntity_data()
{
    // The column steps is the number of entries expected on the undo stack. Either flag alone must
    // bring it to 0, hence one row for each.
    QTest::addColumn<bool>("undoDisabled");
    QTest::addColumn<bool>("noGui");
    QTest::addColumn<int>("steps");

    QTest::newRow("the clone is one undo step that undo and redo read back")
        << false << false << 1;
    QTest::newRow("with undo disabled the clone stands without a step") << true << false << 0;
    QTest::newRow("without a window the clone stands without a step") << false << true << 0;
}

void MainWndElementCommandsTest::cloneEntity()
{
    QFETCH(bool, undoDisabled);
    QFETCH(bool, noGui);
    QFETCH(int, steps);
    openShopWithPerson();
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(undoDisabled);
    main_wnd_test_access::setNoGui(*m_window, noGui);
    // The clone command takes no argument and works on the selected entity, so the selection has
    // to be in place before it runs. The spies come after it and therefore record nothing of the
    // preparation.
    main_wnd_test_access::setSelectedEntity(*m_window,
                                            projectEntityNamed(*m_window, QStringLiteral("person")));
    QSignalSpy inserted(m_window.get(), SIGNAL(onInsertEntity(model::entity_ptr)));
    QSignalSpy updated(m_window.get(), SIGNAL(onUpdateEntity(model::entity_ptr)));
    QSignalSpy selected(m_window.get(), SIGNAL(onSelectEntity(model::entity_ptr)));
    // Besides silencing the message, ignoreMessage() makes the test fail if it never appears. The
    // rows without a step thus also require the debug line about backupUndoProject(), and it must
    // be announced before the command runs.
    if (steps == 0)
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[Tavrelo\\] view::main_wnd::doCloneEntity\\(\\) - "
                                 "backupUndoProject\\(\\) : .+")));

    // Calling by name reaches the slot without needing access to it, and yields false if no such
    // slot exists. Window and test share a thread, so the clone is finished when the call returns.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "doCloneEntity"));

    const model::entity_ptr copy = projectEntityNamed(*m_window, QStringLiteral("person_copy_1"));
    QVERIFY(copy);
    QCOMPARE(copy->getNamespace(), QStringLiteral("app"));
    QCOMPARE(inserted.count(), 1);
    // Comparing these pointers compares identity, not content: listeners must receive the very
    // object that the project lists, for the insert, the update and the selection alike.
    QCOMPARE(inserted.first().first().value<model::entity_ptr>(), copy);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().value<model::entity_ptr>(), copy);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<model::entity_ptr>(), copy);
    QCOMPARE(main_wnd_test_access::selectedEntity(*m_window), copy);
    // An empty call list means the clone neither asked a question nor reported an error.
    QVERIFY(m_installation->prompter.calls.isEmpty());
    QUndoStack *stack = m_window->getUndoStack();
    QCOMPARE(stack->count(), steps);
    if (steps == 0)
        return;
    QCOMPARE(stack->text(0), QStringLiteral("clone entity app::person"));

    // From here on names are compared, not pointers: undo and redo read the project from its file,
    // so an object held from before, such as copy, may no longer be the listed one.
    stack->undo();
    QCOMPARE(projectEntityNames(*m_window), QStringList{QStringLiteral("person")});
    stack->redo();
    QCOMPARE(projectEntityNames(*m_window),
             (QStringList{QStringLiteral("person"), QStringLiteral("person_copy_1")}));
}

void MainWndElementCommandsTest::relays_data()
{
    QTest::addColumn<long>("request"); // 0: the saved person; -1: an unknown id
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<bool>("emptyUpdate");

    QTest::newRow("inserting a listed entity emits the fresh object, list unchanged")
        << 0L << true << 1 << false;
    QTest::newRow("updating an unknown id emits an empty pointer") << -1L << false << 0 << true;
    QTest::newRow("updating the entity emits the project's own instance")
        << 0L << false << 0 << false;
}

void MainWndElementCommandsTest::relays()
{
    QFETCH(long, request);
    QFETCH(bool, insert);
    QFETCH(int, inserts);
    QFETCH(bool, emptyUpdate);
    openShopWithPerson();
    const model::entity_ptr own = projectEntityNamed(*m_window, QStringLiteral("person"));
    // The request carries nothing but an id, so a name found in the emitted object cannot have
    // come from it. A request of -1 becomes id 999, while 0 becomes the id of the saved person.
    const auto asked = std::make_shared<model::entity>(request < 0 ? 999 : own->getId());
    QSignalSpy inserted(m_window.get(), SIGNAL(onInsertEntity(model::entity_ptr)));
    QSignalSpy updated(m_window.get(), SIGNAL(onUpdateEntity(model::entity_ptr)));

    if (insert)
        m_window->doInsertEntity(asked);
    else
        m_window->doUpdateEntity(asked);

    QCOMPARE(inserted.count(), inserts);
    // Every row expects exactly one update signal: the insert sends one beside its own signal, and
    // an unknown id still sends one, with an empty pointer.
    QCOMPARE(updated.count(), 1);
    const model::entity_ptr told = updated.first().first().value<model::entity_ptr>();
    QCOMPARE(!told, emptyUpdate);
    if (insert) {
        // The comparison with emptyUpdate has already ended the test if told were null, so it can
        // be dereferenced here. Inserting an entity that is already listed announces a separate
        // object, and both signals carry that same one.
        QVERIFY(told != own);
        QCOMPARE(told->getName(), QStringLiteral("person"));
        QCOMPARE(inserted.first().first().value<model::entity_ptr>(), told);
    } else if (!emptyUpdate) {
        QCOMPARE(told, own);
    }
    QCOMPARE(projectEntityNames(*m_window), QStringList{QStringLiteral("person")});
    // The id still leads to the instance held from the start, so neither relay replaced the
    // project's object or added a second one.
    QCOMPARE(main_wnd_test_access::project(*m_window)->getEntityById(own->getId()), own);
}

TVL_TEST_CLASS(MainWndElementCommandsTest);
#include "main_wnd_element_commands_test.moc"
