// Clones of enumerations and comments, a clone refused by a read-only file,
// the relays to derived and related entities, and the window's entry to the
// undo stack.
#include "main_wnd_element_fixture.h"

#include "core/context/ctx_global.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QSqlError>
#include <QTest>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// A step that may always be pushed and changes nothing.
class pushable_step : public undo_redo::undo_base
{
public:
    void undo() override {}
    void redo() override {}
    bool canBePushedToUndoStack() const override { return true; }
};

} // namespace

// All tests share one window, made once and given the sample project anew before each test or data
// row. A test that changes the window's own flags therefore sets them back or sets them for every
// row.
class MainWndElementCloneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void cloneEnumerationKeepsItsValues();
    void cloneComment_data();
    void cloneComment();
    void viewerModeFileRefusesTheClone();
    void insertAppendsOnce();
    void updateTellsDerivedAndRelatedEntities_data();
    void updateTellsDerivedAndRelatedEntities();
    void failedEnumerationReadEmitsNothing();
    void addUndoRedoCommand_data();
    void addUndoRedoCommand();
    void lockUndoRedoCommand();

private:
    std::unique_ptr<element_test::sample_window> m_sample;
};

void MainWndElementCloneTest::initTestCase()
{
    m_sample = std::make_unique<element_test::sample_window>();
}

void MainWndElementCloneTest::init()
{
    // Drops the dialog functions that an earlier test put in, before the sample is opened.
    view::main_wnd_dialogs::current() = view::main_wnd_dialogs();
    m_sample->openSample();
}

void MainWndElementCloneTest::cleanupTestCase()
{
    m_sample.reset();
}

void MainWndElementCloneTest::cloneEnumerationKeepsItsValues()
{
    view::main_wnd &window = m_sample->window();
    window.doSelectEnumeration(m_sample->enumeration(QStringLiteral("app::Color")));
    // In this string form the signature is matched at run time: if it differs from the declared
    // signal, the spy stays empty and the count below fails.
    const QSignalSpy inserted(&window, SIGNAL(onInsertEnumeration(model::enumeration_ptr)));

    main_wnd_test::findAction(window, QStringLiteral("&Clone enumeration"))->trigger();

    const model::enumeration_ptr copy = m_sample->enumeration(QStringLiteral("app::Color_copy_1"));
    QVERIFY(copy);
    QCOMPARE(copy->getKeyValueCount(), 2L);
    // Values count from 0, so index 1 is the second one; finding GREEN there shows that the order
    // was kept.
    QCOMPARE(copy->getKeyValue(1).first, QStringLiteral("GREEN"));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(window.getUndoStack()->text(0), QStringLiteral("clone enumeration app::Color"));
    window.getUndoStack()->undo();
    // Read from the file, so undo must have deleted the stored copy and not just taken it out of
    // the project.
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration ORDER BY id")),
             (QStringList{"Color", "Size"}));
}

void MainWndElementCloneTest::cloneComment_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("steps");

    // The titles are read in order of id, so the new copy comes last.
    QTest::newRow("an accepted copy is one step") << true
        << QStringList{"first", "second", "first copy"} << QStringList{"clone comment first"};
    QTest::newRow("a cancelled copy records nothing")
        << false << QStringList{"first", "second"} << QStringList();
}

void MainWndElementCloneTest::cloneComment()
{
    QFETCH(bool, accept);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, steps);
    view::main_wnd &window = m_sample->window();
    // The dialog saves the user's copy, as the comment dialog's OK does.
    view::main_wnd_dialogs::current().comment = [accept](view::main_wnd *,
                                                         model::comment_ptr &comment) {
        // A cancelled dialog returns before it saves, so the file must keep its two comments.
        if (!accept)
            return int(QDialog::Rejected);
        // The title is changed inside the dialog, so the title found in the file shows that the
        // edited copy was kept.
        comment->setTitle(comment->getTitle() + QStringLiteral(" copy"));
        // A valid QSqlError means that the insert failed, and the dialog then reports itself as
        // rejected.
        return kz::dao::insert(*comment).isValid() ? int(QDialog::Rejected)
                                                   : int(QDialog::Accepted);
    };
    window.doSelectComment(m_sample->comment(QStringLiteral("first")));
    const QSignalSpy inserted(&window, SIGNAL(onInsertComment(model::comment_ptr)));

    main_wnd_test::findAction(window, QStringLiteral("&Clone comment"))->trigger();

    QCOMPARE(m_sample->read(QStringLiteral("SELECT comment_title FROM t_comment ORDER BY id")), titles);
    QCOMPARE(inserted.count(), accept ? 1 : 0);
    QCOMPARE(window.getUndoStack()->count(), steps.count());
    // Without a copy there is no step to name or undo, and steps.first() would be called on an
    // empty list.
    if (!accept)
        return;
    QCOMPARE(window.getUndoStack()->text(0), steps.first());
    window.getUndoStack()->undo();
    QCOMPARE(m_sample->read(QStringLiteral("SELECT comment_title FROM t_comment ORDER BY id")),
             (QStringList{"first", "second"}));
}

void MainWndElementCloneTest::viewerModeFileRefusesTheClone()
{
    view::main_wnd &window = m_sample->window();
    // The mode is set before the load so that the file is opened read-only; a connection already
    // open would not test this.
    main_wnd_test_access::setViewerMode(window, true);
    window.doLoadProject(m_sample->path());
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));

    // Calling the slot by name passes by the menu action, which would do nothing if it were
    // disabled.
    QVERIFY(QMetaObject::invokeMethod(&window, "doCloneEntity"));

    const QStringList errors = m_sample->installation().prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith("An error occurred cloning the entity :\n"),
             qPrintable(errors.first()));
    QCOMPARE(window.getUndoStack()->count(), 0);
    // The window serves the later tests too, so the mode is taken back before the last check can
    // end the function.
    main_wnd_test_access::setViewerMode(window, false);
    // The pattern also matches a copy whose name goes on after "A", as "Color_copy_1" does after
    // "Color", so a single row means that none was written.
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_entity WHERE name LIKE 'A%'")),
             QStringList{"A"});
}

void MainWndElementCloneTest::insertAppendsOnce()
{
    view::main_wnd &window = m_sample->window();
    const model::entity_ptr saved =
        m_sample->saveEntity(QStringLiteral("app"), QStringLiteral("N"));
    // Counted after the save, so the one entity more is due to the window's insert and not to the
    // save.
    const long before = m_sample->project()->getListOfAllEntities()->count();
    const QSignalSpy inserted(&window, SIGNAL(onInsertEntity(model::entity_ptr)));

    window.doInsertEntity(saved);
    window.doInsertEntity(saved);

    QCOMPARE(m_sample->project()->getListOfAllEntities()->count(), before + 1);
    // The second call tells the listeners again but adds nothing to the list.
    QCOMPARE(inserted.count(), 2);
    // The first argument of the first signal: the window passes on an entity of its own making,
    // not the object it was given.
    const model::entity_ptr fresh = inserted.first().first().value<model::entity_ptr>();
    QVERIFY(fresh != saved);
    // The project still holds the object from the first signal, so the second insert did not
    // replace it.
    QCOMPARE(m_sample->project()->getEntityById(saved->getId()), fresh);
}

void MainWndElementCloneTest::updateTellsDerivedAndRelatedEntities_data()
{
    QTest::addColumn<QString>("updated");
    QTest::addColumn<QStringList>("told");

    // The order of the list is part of the check: the derived D, the target B, and A itself at the
    // end.
    QTest::newRow("an entity: each derived entity, each relationship target, then itself")
        << "app::A" << QStringList{"app::D", "app::B", "app::A"};
    // The target is read anew: the entity deriving from it shows the
    // target's new properties as its rows.
    QTest::newRow("an entity with a relationship: its target, the target's derived entity, then itself")
        << "app::B" << QStringList{"app::A", "app::D", "app::B"};
}

void MainWndElementCloneTest::updateTellsDerivedAndRelatedEntities()
{
    QFETCH(QString, updated);
    QFETCH(QStringList, told);
    // The sample has no derived entity, so D is added below A in the file, and the reload brings
    // it into the window's project.
    const model::entity_ptr derived = entity_test::makeEntity(0, QStringLiteral("app"),
                                                              QStringLiteral("D"));
    derived->setProject(m_sample->project());
    derived->setParent(m_sample->entity(QStringLiteral("app::A")));
    entity_test::addProperty(derived, entity_test::plainProperty(QStringLiteral("extra"), 0, 1));
    QVERIFY(!derived->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    m_sample->reload();
    view::main_wnd &window = m_sample->window();
    QStringList keys;
    // The connection ends with this object. It is declared after the list and so destroyed before
    // it, which keeps the lambda from writing to a list that is gone.
    QObject listener;
    // A null entity is noted as an empty key, so it shows up as a difference in the comparison.
    connect(&window, &view::main_wnd::onUpdateEntity, &listener,
            [&keys](model::entity_ptr p) { keys << (p ? p->getKey() : QString()); });

    // Just the id is handed over, so the keys that are told must come from what the window reads
    // or already holds.
    window.doUpdateEntity(std::make_shared<model::entity>(m_sample->entity(updated)->getId()));

    QCOMPARE(keys, told);
}

void MainWndElementCloneTest::failedEnumerationReadEmitsNothing()
{
    view::main_wnd &window = m_sample->window();
    // Fetched while the table still has its name; the update then has to read it again.
    const model::enumeration_ptr color = m_sample->enumeration(QStringLiteral("app::Color"));
    // With the table renamed, the next read of an enumeration fails. An empty result from run
    // means that the renaming itself worked.
    QCOMPARE(m_sample->run(QStringLiteral("ALTER TABLE t_enumeration RENAME TO t_gone")), QString());
    const QSignalSpy updated(&window, SIGNAL(onUpdateEnumeration(model::enumeration_ptr)));

    window.doUpdateEnumeration(color);

    QCOMPARE(updated.count(), 0);
    const QStringList errors = m_sample->installation().prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().startsWith("An error occurred loading the enumeration :\n"));
}

void MainWndElementCloneTest::addUndoRedoCommand_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("pushed");

    // The empty state sets none of the obstacles, so this row shows that the other four are
    // refused for their own reason.
    QTest::newRow("a step is pushed") << "" << true;
    QTest::newRow("refused in viewer mode") << "viewer" << false;
    QTest::newRow("refused without a window") << "no gui" << false;
    QTest::newRow("refused for a null step") << "null" << false;
    QTest::newRow("refused with undo disabled") << "disabled" << false;
}

void MainWndElementCloneTest::addUndoRedoCommand()
{
    QFETCH(QString, state);
    QFETCH(bool, pushed);
    view::main_wnd &window = m_sample->window();
    // Each flag is set in every row, to true or false, so nothing is carried over: the "no gui"
    // row also switches off the viewer mode of the row before.
    main_wnd_test_access::setViewerMode(window, state == "viewer");
    main_wnd_test_access::setNoGui(window, state == "no gui");
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(state == "disabled");
    // The test owns the step until the stack accepts it; a refused step is deleted here.
    auto step = std::make_unique<pushable_step>();

    const bool result = window.addUndoRedoCommand(state == "null" ? nullptr : step.get());

    QCOMPARE(result, pushed);
    QCOMPARE(window.getUndoStack()->count(), pushed ? 1 : 0);
    // An accepted step belongs to the undo stack, so the pointer lets go of it; otherwise it would
    // be deleted twice.
    if (result)
        step.release();
}

void MainWndElementCloneTest::lockUndoRedoCommand()
{
    view::main_wnd &window = m_sample->window();
    QAction *undo = nullptr;
    // Only the beginning of the text is compared, so the action is found even when the name of a
    // step follows the word.
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text().startsWith(QLatin1String("&Undo")))
            undo = action;
    QVERIFY(undo);
    // An undo action has something to do only with a step on the stack, so one is pushed;
    // otherwise the action could be disabled for that reason and the lock would prove nothing.
    QVERIFY(window.addUndoRedoCommand(new pushable_step));
    // Brings the action up to date, and the check after it makes sure that it is enabled before
    // the lock is tried.
    window.updateAction(false);
    QVERIFY(undo->isEnabled());

    window.lockUndoRedoCommand(true);
    QVERIFY(!undo->isEnabled());
    // Unlocking must enable the action by itself, without another call of updateAction, as the
    // step is still on the stack.
    window.lockUndoRedoCommand(false);
    QVERIFY(undo->isEnabled());
}

TVL_TEST_CLASS(MainWndElementCloneTest);
#include "main_wnd_element_clone_test.moc"
