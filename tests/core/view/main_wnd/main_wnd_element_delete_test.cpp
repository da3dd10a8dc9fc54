// Deleting entities, enumerations, comments and namespaces from the main
// window: the questions asked, the signals in order, one undo step per
// command, and what the project file holds afterwards.
#include "main_wnd_element_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/tools/common_model.h"
#include "support/test_registry.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// These texts are compared in full with what the prompter recorded, including the blank before the
// question mark, so a change of wording in the window has to be repeated here.
const QString entityQuestion = QStringLiteral("Do you want to delete the selected entity ?");
const QString entitiesQuestion = QStringLiteral("Do you want to delete all selected entities ?");
const QString enumerationQuestion =
    QStringLiteral("Do you want to delete the selected enumeration ?");
// Builds the same keys the model uses: namespace app and name A give app::A, an empty namespace
// gives the bare name. Reading the file instead of the project shows what was really stored, and
// the order by id lets namespaces() compare whole lists.
const char *const keysInFile =
    "SELECT CASE WHEN namespace = '' THEN name ELSE namespace || '::' || name END "
    "FROM t_entity ORDER BY id";

// Every deletion signal of the window, in the order emitted, as texts.
class deletion_log : public QObject
{
public:
    // The slots run directly as each signal is emitted, so the lines keep the order across
    // different signals. Only what happens after construction is logged, which is why tests create
    // the log just before the command.
    explicit deletion_log(view::main_wnd &window)
    {
        connect(&window, &view::main_wnd::onDeleteListOfEntitiesBegin, this,
                [this]() { lines << QStringLiteral("begin"); });
        connect(&window, &view::main_wnd::onDeleteListOfEntitiesEnd, this,
                [this]() { lines << QStringLiteral("end"); });
        connect(&window, &view::main_wnd::onDeleteEntity, this, [this](model::entity_ptr p) {
            // A dash stands for an empty pointer, so a signal without an object still leaves a
            // line that a comparison can catch.
            lines << QStringLiteral("delete ") + (p ? p->getKey() : QStringLiteral("-"));
        });
        connect(&window, &view::main_wnd::onUpdateEntity, this, [this](model::entity_ptr p) {
            lines << QStringLiteral("update ") + (p ? p->getKey() : QStringLiteral("-"));
        });
        connect(&window, &view::main_wnd::onDeleteEnumeration, this,
                [this](model::enumeration_ptr p) {
                    lines << QStringLiteral("delete enum ")
                                 + (p ? p->getKey() : QStringLiteral("-"));
                });
        connect(&window, &view::main_wnd::onDeleteComment, this, [this](model::comment_ptr p) {
            lines << QStringLiteral("delete comment ") + (p ? p->getTitle() : QStringLiteral("-"));
        });
    }

    QStringList lines;
};

// A trigger that aborts the deletion of the row named `name` of `table`.
QString refusalOf(const QString &table, const QString &name)
{
    // The name fills %1 in three places and the table fills %2. For t_entity and M this creates
    // the trigger refuse_M, which lets other rows go and fails the deletion of M with the text "M
    // stays". As part of the trigger's identifier, the name must be a plain word.
    return QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE DELETE ON %2 WHEN old.name = '%1' "
                          "BEGIN SELECT RAISE(ABORT, '%1 stays'); END")
        .arg(name, table);
}

// Whether a row of the combo model starts with the text.
bool comboOffers(QStandardItemModel *combo, const QString &start)
{
    // The text is matched as a prefix, because an item may show more than the key. A key that
    // begins another key, as app::A begins app::AB, would therefore match both.
    for (int row = 0; row < combo->rowCount(); ++row)
        if (combo->item(row)->text().startsWith(start))
            return true;
    return false;
}

QStringList stepTexts(const view::main_wnd &window)
{
    // Texts come oldest step first. QUndoStack also counts steps that were undone, so the list
    // shows what was recorded, not what is currently applied.
    QStringList texts;
    for (int i = 0; i < window.getUndoStack()->count(); ++i)
        texts << window.getUndoStack()->text(i);
    return texts;
}

} // namespace

// All tests share one sample window, made once, and init() opens the sample again before each data
// row. A typical test sets a selection, queues the answers to expected questions, starts a log,
// runs one command, then compares questions, signals, undo steps and the file.
class MainWndElementDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void deleteKeyAsksForTheEntityFirst_data();
    void deleteKeyAsksForTheEntityFirst();
    void listOfSelectedEntitiesIsOneStep();
    void referringEntitiesAreReadAgain_data();
    void referringEntitiesAreReadAgain();
    void pluginRunSkipsOnlyEntityQuestions();
    void commentSelectedAndListedIsDeletedOnce();
    void namespaces_data();
    void namespaces();
    void pluginRequestLeavesTheUserSelection();
    void userCommandDeletesTheListOnly();
    void listFailingPartWayStaysUndoable();
    void pluginRequestLeavesTheEnumerationSelection();
    void enumerationListFailingPartWayStaysUndoable();

private:
    // Gives the plugin whose signals the tests emit themselves, so that a request reaches the
    // window just as if the plugin had made it.
    plugin::base_interface *testPlugin() const;

    std::unique_ptr<element_test::sample_window> m_sample;
};

void MainWndElementDeleteTest::initTestCase()
{
    m_sample = std::make_unique<element_test::sample_window>();
}

void MainWndElementDeleteTest::init()
{
    // Each test counts on the full set of sample elements, although the one before may have
    // deleted some or added a refusing trigger.
    m_sample->openSample();
}

void MainWndElementDeleteTest::cleanupTestCase()
{
    m_sample.reset();
}

plugin::base_interface *MainWndElementDeleteTest::testPlugin() const
{
    return main_wnd_test_access::plugin(m_sample->window(),
                                        QString::fromLatin1(plugin::guid::spare_1));
}

void MainWndElementDeleteTest::deleteKeyAsksForTheEntityFirst_data()
{
    // The answer is held as an int and turned back into a button in the test. The column left
    // names the keys that must still have a row in the file.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("No to the entity leads to the enumeration question")
        << int(QMessageBox::No) << QStringList{entityQuestion, enumerationQuestion}
        << QStringList{"app::A", "app::Color"};
    QTest::newRow("Yes deletes the entity and empties the selection: nothing more asked")
        << int(QMessageBox::Yes) << QStringList{entityQuestion} << QStringList{"app::Color"};
}

void MainWndElementDeleteTest::deleteKeyAsksForTheEntityFirst()
{
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, left);
    view::main_wnd &window = m_sample->window();
    // With an entity and an enumeration both selected, the Delete key has two candidates, and the
    // test can tell which is asked about first.
    main_wnd_test_access::setSelectedEntity(window, m_sample->entity(QStringLiteral("app::A")));
    main_wnd_test_access::setSelectedEnumeration(
        window, m_sample->enumeration(QStringLiteral("app::Color")));
    // Answers are used in the order queued: the first goes to the entity question, the No to the
    // enumeration question. In the Yes row the second question must not come, so that No stays
    // unused.
    m_sample->installation().prompter.answers
        << QMessageBox::StandardButton(answer) << QMessageBox::No;

    // sendEvent() delivers the key straight to the window and returns when it has been handled, so
    // neither focus nor an event loop is needed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")), questions);
    QStringList still;
    // The last letter selects the table: app::A is looked up in t_entity, app::Color in
    // t_enumeration. section("::", 1) leaves the bare name, A or Color, and a key with no row left
    // is dropped from the result.
    for (const QString &key : {QStringLiteral("app::A"), QStringLiteral("app::Color")})
        if (!m_sample->read(QStringLiteral("SELECT id FROM %1 WHERE namespace = 'app' AND name = '%2'")
                                .arg(key.endsWith("A") ? "t_entity" : "t_enumeration",
                                     key.section("::", 1)))
                 .isEmpty())
            still << key;
    QCOMPARE(still, left);
}

void MainWndElementDeleteTest::listOfSelectedEntitiesIsOneStep()
{
    view::main_wnd &window = m_sample->window();
    const model::entity_ptr a = m_sample->entity(QStringLiteral("app::A"));
    const model::entity_ptr m = m_sample->entity(QStringLiteral("app::model::M"));
    // A is made the selected entity and also a member of the list, so the test covers the overlap
    // of both selections.
    window.doSelectEntity(a);
    window.doSelectListOfEntities({a, m});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    main_wnd_test::findAction(window, QStringLiteral("&Delete entity"))->trigger();

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{entitiesQuestion});
    // B refers to A, so it is announced as updated right after A goes and before M is handled.
    // After the end, A is announced once more, as the single entity the command was started for.
    QCOMPARE(log.lines, (QStringList{"begin", "delete app::A", "update app::B",
                                     "delete app::model::M", "end", "delete app::A"}));
    QCOMPARE(stepTexts(window), QStringList{"delete list of entities"});
    QVERIFY(!m_sample->read(keysInFile).contains("app::A"));
    QVERIFY(!m_sample->read(keysInFile).contains("app::model::M"));
    QVERIFY(!main_wnd_test_access::selectedEntity(window));
}

void MainWndElementDeleteTest::referringEntitiesAreReadAgain_data()
{
    QTest::addColumn<bool>("withReferrer");
    QTest::addColumn<QStringList>("lines");

    // For a single deletion the update of the referring entity comes before the delete signal,
    // whereas within a list it comes after. Without a list there is also no begin or end.
    QTest::newRow("deleting A reads B again and announces it")
        << false << QStringList{"update app::B", "delete app::A"};
    QTest::newRow("deleting A and B together reads B no more")
        << true << QStringList{"begin", "delete app::A", "delete app::B", "end", "delete app::A"};
}

void MainWndElementDeleteTest::referringEntitiesAreReadAgain()
{
    QFETCH(bool, withReferrer);
    QFETCH(QStringList, lines);
    view::main_wnd &window = m_sample->window();
    const model::entity_ptr a = m_sample->entity(QStringLiteral("app::A"));
    const model::entity_ptr b = m_sample->entity(QStringLiteral("app::B"));
    // With a list that contains the entity passed in, doDeleteEntity() deletes the whole list.
    // Without one it deletes A alone.
    if (withReferrer)
        window.doSelectListOfEntities({a, b});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    window.doDeleteEntity(a);

    QCOMPARE(log.lines, lines);
    if (!withReferrer) {
        // B, read again, no longer carries its property typed with A.
        QCOMPARE(m_sample->entity(QStringLiteral("app::B")), b);
        QCOMPARE(b->getListOfProperty(false, true, false)->count(), 1L);
    }
}

void MainWndElementDeleteTest::pluginRunSkipsOnlyEntityQuestions()
{
    view::main_wnd &window = m_sample->window();
    plugin::base_interface *plugin = testPlugin();
    QVERIFY(plugin);
    main_wnd_test_access::setExecutingPlugin(window, true);
    // One Yes is enough, because only the enumeration is expected to ask. If the entity deletion
    // asked too, its text would show up in the recorded questions.
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    emit plugin->onDeleteEntity(m_sample->entity(QStringLiteral("a_p::R")));
    emit plugin->onDeleteEnumeration(m_sample->enumeration(QStringLiteral("app::Size")));

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{enumerationQuestion});
    // Two separate requests give two steps and no begin or end, since neither is a deletion of a
    // list.
    QCOMPARE(log.lines, (QStringList{"delete a_p::R", "delete enum app::Size"}));
    QCOMPARE(stepTexts(window), (QStringList{"delete entity a_p::R", "delete enumeration app::Size"}));
}

void MainWndElementDeleteTest::commentSelectedAndListedIsDeletedOnce()
{
    view::main_wnd &window = m_sample->window();
    const model::comment_ptr first = m_sample->comment(QStringLiteral("first"));
    const model::comment_ptr second = m_sample->comment(QStringLiteral("second"));
    // The first comment is both the selected one and in the list. The command has to merge the
    // two, so that it is deleted and announced once, unlike an entity, which is announced again
    // after its list.
    window.doSelectComment(first);
    window.doSelectListOfComments({first, second});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    main_wnd_test::findAction(window, QStringLiteral("&Delete comment"))->trigger();

    // One question covers both comments, and one step with the singular text "delete comment"
    // records them.
    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{"Do you want to delete the selected comment(s) ?"});
    QCOMPARE(log.lines, (QStringList{"delete comment first", "delete comment second"}));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT comment_title FROM t_comment")), QStringList());
    QCOMPARE(stepTexts(window), QStringList{"delete comment"});
}

void MainWndElementDeleteTest::namespaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("steps");

    // The keys stand in id order, matching keysInFile. Some names are near misses on purpose:
    // application starts with app, App differs only in case, and a_p would match app if the
    // underscore were a wildcard.
    const QStringList all{"app::A", "app::B", "app::model::M", "app::ui::U",
                          "application::P", "App::model::Q", "a_p::R"};
    // Recursion takes app itself and whatever lies below app::, so app::model::M and app::ui::U
    // go, while a bare prefix test would also take application::P.
    QTest::newRow("recursive app: app and its sub-namespaces, not application nor App::model")
        << "app" << true << QStringList{"application::P", "App::model::Q", "a_p::R"}
        << "Deleting all entities in namespace 'app'" << QStringList{"delete list of entities"};
    QTest::newRow("non-recursive app: app only")
        << "app" << false
        << QStringList{"app::model::M", "app::ui::U", "application::P", "App::model::Q", "a_p::R"}
        << "Deleting all entities in namespace 'app'" << QStringList{"delete list of entities"};
    // In an SQL LIKE pattern the underscore stands for any one character, so a_p would also hit
    // app and delete A and B. Here only the last of the seven keys goes, and mid(0, 6) keeps the
    // first six.
    QTest::newRow("recursive a_p: the underscore is no pattern")
        << "a_p" << true << QStringList(all.mid(0, 6))
        << "Deleting all entities in namespace 'a_p'" << QStringList{"delete entity a_p::R"};
    // An empty name with recursion covers the whole project, and the status bar is expected to
    // stay empty.
    QTest::newRow("recursive global namespace: every entity, no status message")
        << "" << true << QStringList() << "" << QStringList{"delete list of entities"};
    QTest::newRow("a namespace without entities: the message, nothing deleted, no step")
        << "nothing" << true << all << "Deleting all entities in namespace 'nothing'"
        << QStringList();
    // When just one entity matches, the step is named after that entity and not after a list.
    QTest::newRow("a single entity: its own step, no question")
        << "app::ui" << false
        << QStringList{"app::A", "app::B", "app::model::M", "application::P", "App::model::Q",
                       "a_p::R"}
        << "Deleting all entities in namespace 'app::ui'" << QStringList{"delete entity app::ui::U"};
}

void MainWndElementDeleteTest::namespaces()
{
    QFETCH(QString, name);
    QFETCH(bool, recursive);
    QFETCH(QStringList, left);
    QFETCH(QString, status);
    QFETCH(QStringList, steps);
    view::main_wnd &window = m_sample->window();
    // Clears what opening the sample may have left in the status bar. Otherwise the row that
    // expects no message could fail on an older text.
    QVERIFY(QMetaObject::invokeMethod(&window, "doTimerResetStatusBarMsg"));

    // No answer is queued, as a request by namespace is expected to ask nothing, even when it
    // removes every entity.
    emit testPlugin()->onDeleteListOfEntitiesByNamespace(name, recursive);

    QCOMPARE(m_sample->read(keysInFile), left);
    QCOMPARE(stepTexts(window), steps);
    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")), QStringList());
    const QString shown = main_wnd_test_access::statusMessage(window)->text();
    // An expected text only has to be contained in the label, but an empty expectation demands an
    // empty label, because every string contains the empty one. On failure the label's text is
    // printed.
    QVERIFY2(status.isEmpty() ? shown.isEmpty() : shown.contains(status), qPrintable(shown));
    QCOMPARE(window.getUndoStack()->count(), steps.count());
}

void MainWndElementDeleteTest::pluginRequestLeavesTheUserSelection()
{
    view::main_wnd &window = m_sample->window();
    // The user has A and B listed while the plugin asks for R. The request must delete only its
    // own entity, not fall back on the user's list.
    window.doSelectListOfEntities(
        {m_sample->entity(QStringLiteral("app::A")), m_sample->entity(QStringLiteral("app::B"))});
    main_wnd_test_access::setExecutingPlugin(window, true);
    deletion_log log(window);

    emit testPlugin()->onDeleteEntity(m_sample->entity(QStringLiteral("a_p::R")));

    QCOMPARE(log.lines, QStringList{"delete a_p::R"});
    const QStringList keys = m_sample->read(keysInFile);
    QVERIFY(keys.contains("app::A") && keys.contains("app::B") && !keys.contains("a_p::R"));
    QCOMPARE(stepTexts(window), QStringList{"delete entity a_p::R"});
}

void MainWndElementDeleteTest::userCommandDeletesTheListOnly()
{
    view::main_wnd &window = m_sample->window();
    // The selected entity A is deliberately left out of the list. A list takes precedence over the
    // single selection, so A stays in the file and, not being in the list, gets no signal after
    // the end.
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    window.doSelectListOfEntities({m_sample->entity(QStringLiteral("app::ui::U")),
                                   m_sample->entity(QStringLiteral("a_p::R"))});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    main_wnd_test::findAction(window, QStringLiteral("&Delete entity"))->trigger();

    QCOMPARE(log.lines, (QStringList{"begin", "delete app::ui::U", "delete a_p::R", "end"}));
    const QStringList keys = m_sample->read(keysInFile);
    QVERIFY(keys.contains("app::A") && !keys.contains("app::ui::U") && !keys.contains("a_p::R"));
}

void MainWndElementDeleteTest::listFailingPartWayStaysUndoable()
{
    view::main_wnd &window = m_sample->window();
    // run() gives an empty string when the statement succeeded. The trigger has to exist before
    // the deletion starts, so that the database itself refuses M.
    QCOMPARE(m_sample->run(refusalOf(QStringLiteral("t_entity"), QStringLiteral("M"))), QString());
    // The order of the list is essential: U is deleted first and M fails second, which leaves the
    // command half done.
    window.doSelectListOfEntities({m_sample->entity(QStringLiteral("app::ui::U")),
                                   m_sample->entity(QStringLiteral("app::model::M"))});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    window.doDeleteEntity(m_sample->entity(QStringLiteral("app::ui::U")));

    // The end signal comes although M failed, so the begin does not stay open. The repeated delete
    // signal that follows a successful list is missing.
    QCOMPARE(log.lines, (QStringList{"begin", "delete app::ui::U", "end"}));
    const QStringList errors = m_sample->installation().prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    // The message starts with the window's own text and goes on with the database's, where the
    // trigger's "M stays" must appear.
    QVERIFY(errors.first().startsWith("An error occurred deleting all selected entities :\n"));
    QVERIFY(errors.first().contains("M stays"));
    QVERIFY(!m_sample->read(keysInFile).contains("app::ui::U"));
    QVERIFY(m_sample->read(keysInFile).contains("app::model::M"));
    // The shared combo model has to agree with the file after a partial failure: U is no longer
    // offered, M still is.
    QStandardItemModel *combo = tools::common_model::getModelAllEntities(false);
    QVERIFY(!comboOffers(combo, QStringLiteral("app::ui::U")));
    QVERIFY(comboOffers(combo, QStringLiteral("app::model::M")));
    // The part that did succeed is recorded as a step. Without it, U would be gone from the file
    // with no way to undo it.
    QCOMPARE(stepTexts(window), QStringList{"delete list of entities"});

    window.getUndoStack()->undo();

    QVERIFY(m_sample->read(keysInFile).contains("app::ui::U"));
}

void MainWndElementDeleteTest::pluginRequestLeavesTheEnumerationSelection()
{
    view::main_wnd &window = m_sample->window();
    // Shape is written to the file first and then reloaded so that the project lists it. The
    // selection is made after the reload, since objects fetched before it may no longer belong to
    // the project.
    m_sample->saveEnumeration(QStringLiteral("app"), QStringLiteral("Shape"), {"ROUND"});
    m_sample->reload();
    window.doSelectListOfEnums({m_sample->enumeration(QStringLiteral("app::Color")),
                                m_sample->enumeration(QStringLiteral("app::Size"))});
    main_wnd_test_access::setExecutingPlugin(window, true);
    // A running plugin does not suppress the enumeration question, so an answer is needed. The one
    // question is the singular text, although the user has two enumerations listed.
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    emit testPlugin()->onDeleteEnumeration(m_sample->enumeration(QStringLiteral("app::Shape")));

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{enumerationQuestion});
    QCOMPARE(log.lines, QStringList{"delete enum app::Shape"});
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration ORDER BY id")),
             (QStringList{"Color", "Size"}));
}

void MainWndElementDeleteTest::enumerationListFailingPartWayStaysUndoable()
{
    view::main_wnd &window = m_sample->window();
    QCOMPARE(m_sample->run(refusalOf(QStringLiteral("t_enumeration"), QStringLiteral("Size"))),
             QString());
    const model::enumeration_ptr color = m_sample->enumeration(QStringLiteral("app::Color"));
    // Color is selected and also first in the list, ahead of Size, which the trigger refuses. It
    // must be deleted once and before the failure.
    main_wnd_test_access::setSelectedEnumeration(window, color);
    window.doSelectListOfEnums({color, m_sample->enumeration(QStringLiteral("app::Size"))});
    m_sample->installation().prompter.answers << QMessageBox::Yes;
    deletion_log log(window);

    main_wnd_test::findAction(window, QStringLiteral("&Delete enumeration"))->trigger();

    // Only the deletion that worked is announced, and just once. The log would also show begin and
    // end, so their absence proves that lists of enumerations send neither.
    QCOMPARE(log.lines, QStringList{"delete enum app::Color"});
    const QStringList errors = m_sample->installation().prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().startsWith("An error occurred deleting all selected enumerations :\n"));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration")),
             QStringList{"Size"});
    // Enumerations are offered as types in the model of primitive types, so that is where Color
    // must vanish and Size remain.
    QStandardItemModel *types = tools::common_model::getModelPrimitiveType(false);
    QVERIFY(!comboOffers(types, QStringLiteral("app::Color")));
    QVERIFY(comboOffers(types, QStringLiteral("app::Size")));
    QCOMPARE(stepTexts(window), QStringList{"delete list of enumerations"});

    window.getUndoStack()->undo();

    // The order by id shows more than the return of Color: it comes back with an id below that of
    // Size, in its former place.
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration ORDER BY id")),
             (QStringList{"Color", "Size"}));
}

TVL_TEST_CLASS(MainWndElementDeleteTest);
#include "main_wnd_element_delete_test.moc"
