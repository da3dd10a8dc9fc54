// The diagram scene in the main window: selection signals, selection on
// request, box context menus, namespace frames and the scene's lifetime.
#include "diagram_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ids 1 and 2 give "[1,2]", and an empty list gives "[]".
QString selectionIdsText(const QList<long> &ids)
{
    QStringList texts;
    for (long id : ids)
        texts << QString::number(id);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// A null pointer becomes "empty", so a signal that reports no object still leaves a visible entry.
template <class Pointer>
QString selectedObjectText(const Pointer &object)
{
    return object ? QString::number(object->getId()) : QStringLiteral("empty");
}

template <class Pointer>
QString selectedListText(const QList<Pointer> &objects)
{
    QList<long> ids;
    for (const Pointer &each : objects)
        ids << each->getId();
    // Sorted because the order of a selection is not fixed; expected lists can then be written in
    // ascending order.
    std::sort(ids.begin(), ids.end());
    return selectionIdsText(ids);
}

// Every selection signal of the scene, in the order of emission.
class selection_recorder
{
public:
    // Records from its construction on, so tests create it after the setup whose signals they do
    // not want. The lambdas hold this, and m_context as the receiver ends the connections together
    // with the recorder.
    explicit selection_recorder(view::scene *diagram)
    {
        QObject::connect(diagram, &view::scene::onSelectProperty, &m_context,
                         [this](model::property_ptr p) { add("property", selectedObjectText(p)); });
        QObject::connect(diagram, &view::scene::onSelectListOfEntities, &m_context,
                         [this](QList<model::entity_ptr> l) { add("entities", selectedListText(l)); });
        QObject::connect(diagram, &view::scene::onSelectListOfEnums, &m_context,
                         [this](QList<model::enumeration_ptr> l) { add("enums", selectedListText(l)); });
        QObject::connect(diagram, &view::scene::onSelectListOfComments, &m_context,
                         [this](QList<model::comment_ptr> l) { add("comments", selectedListText(l)); });
        QObject::connect(diagram, &view::scene::onSelectEntity, &m_context,
                         [this](model::entity_ptr p) { add("entity", selectedObjectText(p)); });
        QObject::connect(diagram, &view::scene::onSelectEnumeration, &m_context,
                         [this](model::enumeration_ptr p) { add("enum", selectedObjectText(p)); });
        QObject::connect(diagram, &view::scene::onSelectComment, &m_context,
                         [this](model::comment_ptr p) { add("comment", selectedObjectText(p)); });
    }

    // One "name=value" text per signal, such as "entities=[1,2]".
    QStringList emitted;

private:
    void add(const char *name, const QString &value)
    {
        emitted << QString::fromLatin1(name) + QLatin1Char('=') + value;
    }

    // Declared after the list and so destroyed before it: the connections are gone by the time the
    // list is.
    QObject m_context;
};

// Entity boxes A (id 1) at (0, 0) and B (id 2) at (300, 0).
void addTwoEntityBoxes(diagram_test::diagram_session &session, view::entity_item *&first,
                       view::entity_item *&second)
{
    first = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));
    second = session.addEntity(2, QStringLiteral("app"), QStringLiteral("B"), QPointF(300, 0));
}

// Entity boxes 1 and 2, enumeration box 3 at (600, 0), comment box 4 at
// (0, 400).
QList<view::base_item *> fourBoxes(diagram_test::diagram_session &session)
{
    view::entity_item *first = nullptr;
    view::entity_item *second = nullptr;
    addTwoEntityBoxes(session, first, second);
    // The order matters to callers: first() is entity 1 and last() is comment 4.
    return {first, second,
            session.addEnumeration(3, QStringLiteral("app"), QStringLiteral("N"), QPointF(600, 0)),
            session.addComment(4, QStringLiteral("C"), QPointF(0, 400))};
}

// The ids follow the order of the given boxes, not the order of selection, which makes the result
// comparable. A selected box that is not in the list goes unnoticed.
QList<long> selectedIds(const QList<view::base_item *> &boxes)
{
    QList<long> ids;
    for (const view::base_item *box : boxes)
        if (box->isSelected())
            ids << box->getItemId();
    return ids;
}

} // namespace

// A scene registers itself in the static m_pSingleton, so tests build and drop their own scene
// instead of sharing one.
class DiagramSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void selectionSignals_data();
    void selectionSignals();
    void selectOnRequest_data();
    void selectOnRequest();
    void selectionEchoChangesNothing();
    void selectAllEntitiesKeepsTheRest();
    void selectAllEntitiesReportsOnce();
    void contextMenuAfterRightClick_data();
    void contextMenuAfterRightClick();
    void namespaceFramesShared();
    void namespaceFrameState();
    void frameMembership_data();
    void frameMembership();
    void destroyedSceneLeavesNoSingleton();
    void mainWindowCreatesTheScene();
};

void DiagramSceneTest::selectionSignals_data()
{
    // The rectangle to select, in scene coordinates.
    QTest::addColumn<QRectF>("area");
    // The exact sequence of signals. The property and the three lists come first, then a single
    // object. With nothing selected, all three single-object signals follow with empty pointers,
    // which makes seven entries instead of five. FIRST is a placeholder that the test replaces
    // with an id.
    QTest::addColumn<QStringList>("expected");

    // Entity 1 at (0, 0), enumerations 2 and 3 at (300, 0) and (600, 0),
    // comments 4 and 5 at (0, 400) and (300, 400).
    QTest::newRow("none")
        << QRectF(900, 700, 10, 10)
        << QStringList{"property=empty", "entities=[]", "enums=[]", "comments=[]",
                       "entity=empty", "enum=empty", "comment=empty"};
    // Covers x from -20 to 880 and y from -20 to 280, the upper row alone. Both enumerations are
    // listed, but the entity wins as the single object.
    QTest::newRow("one entity box, two enumeration boxes: the entity only")
        << QRectF(-20, -20, 900, 300)
        << QStringList{"property=empty", "entities=[1]", "enums=[2,3]", "comments=[]",
                       "entity=1"};
    // Starts at x = 280, so the entity box at 0 is not wholly inside.
    QTest::newRow("two enumeration boxes: the first")
        << QRectF(280, -20, 600, 300)
        << QStringList{"property=empty", "entities=[]", "enums=[2,3]", "comments=[]", "enum=FIRST"};
    // Starts at y = 380, below the upper row.
    QTest::newRow("two comment boxes: the first")
        << QRectF(-20, 380, 700, 300)
        << QStringList{"property=empty", "entities=[]", "enums=[]", "comments=[4,5]",
                       "comment=FIRST"};
}

void DiagramSceneTest::selectionSignals()
{
    QFETCH(QRectF, area);
    QFETCH(QStringList, expected);

    diagram_test::diagram_session session;
    session.addEntity(1, QStringLiteral("app"), QStringLiteral("E"), QPointF(0, 0));
    session.addEnumeration(2, QStringLiteral("app"), QStringLiteral("N1"), QPointF(300, 0));
    session.addEnumeration(3, QStringLiteral("app"), QStringLiteral("N2"), QPointF(600, 0));
    session.addComment(4, QStringLiteral("C1"), QPointF(0, 400));
    session.addComment(5, QStringLiteral("C2"), QPointF(300, 400));
    // Something selected first, so that an empty area changes the selection.
    session.scene->getListOfEntityItems().getByKey(1)->setSelected(true);

    // Created after the first selection, so only the signals of the area selection are recorded.
    selection_recorder recorder(session.scene);
    QPainterPath path;
    path.addRect(area);
    // A box counts only when its whole shape lies inside the area, and the earlier selection is
    // replaced.
    session.scene->setSelectionArea(path, Qt::ReplaceSelection, Qt::ContainsItemShape);

    // The single model object is the first box's that Qt reports.
    const QList<QGraphicsItem *> selected = session.scene->selectedItems();
    // Qt returns the selected items in no fixed order, so the id is read from the result: if box 3
    // comes first, "enum=FIRST" becomes "enum=3". With nothing selected there is no placeholder to
    // fill.
    if (const auto *first = selected.isEmpty() ? nullptr : dynamic_cast<view::base_item *>(selected.first()))
        expected.replaceInStrings(QStringLiteral("FIRST"), QString::number(first->getItemId()));
    QCOMPARE(recorder.emitted, expected);
}

void DiagramSceneTest::selectOnRequest_data()
{
    QTest::addColumn<QString>("kind");
    // For an entity, 0 stands for an empty pointer and 99 for an id that has no box.
    QTest::addColumn<long>("id");
    QTest::addColumn<bool>("pluginRunning");
    QTest::addColumn<QList<long>>("selected");

    // Entity 1 is selected before each request.
    QTest::newRow("entity 2 alone becomes the selection") << "entity" << 2L << false
                                                          << QList<long>{2};
    QTest::newRow("an unknown entity id clears the selection") << "entity" << 99L << false
                                                               << QList<long>{};
    QTest::newRow("an empty pointer clears the selection") << "entity" << 0L << false
                                                           << QList<long>{};
    // The running plug-in blocks the entity request alone: box 1 keeps its selection here, while
    // the next two rows select as usual.
    QTest::newRow("while a plug-in runs the entity is not selected")
        << "entity" << 2L << true << QList<long>{1};
    QTest::newRow("while a plug-in runs an enumeration is selected")
        << "enumeration" << 3L << true << QList<long>{3};
    QTest::newRow("while a plug-in runs a comment is selected")
        << "comment" << 4L << true << QList<long>{4};
}

void DiagramSceneTest::selectOnRequest()
{
    QFETCH(QString, kind);
    QFETCH(long, id);
    QFETCH(bool, pluginRunning);
    QFETCH(QList<long>, selected);

    diagram_test::diagram_session session;
    const QList<view::base_item *> boxes = fourBoxes(session);
    // Gives each request an earlier selection to replace, clear or keep.
    boxes.first()->setSelected(true);
    view::main_wnd_test_access::setExecutingPlugin(*session.window, pluginRunning);

    // The request carries a new model object that shares nothing but the id with the one in the
    // box, so the scene has to find the box by id and not by pointer.
    if (kind == QLatin1String("entity"))
        emit session.window->onSelectEntity(
            id == 0 ? model::entity_ptr() : std::make_shared<model::entity>(id));
    else if (kind == QLatin1String("enumeration"))
        emit session.window->onSelectEnumeration(std::make_shared<model::enumeration>(id));
    else
        emit session.window->onSelectComment(std::make_shared<model::comment>(id));

    QCOMPARE(selectedIds(boxes), selected);
}

void DiagramSceneTest::selectionEchoChangesNothing()
{
    diagram_test::diagram_session session;
    view::entity_item *first = nullptr;
    view::entity_item *second = nullptr;
    addTwoEntityBoxes(session, first, second);
    // The main window sends a selection back while the scene reports its own.
    QObject::connect(session.scene, &view::scene::onSelectEntity, session.window,
                     [&session, second](model::entity_ptr) {
                         // Asks for B while the scene is still reporting A. If the scene obeyed, B
                         // would replace A and the user's choice would be lost.
                         emit session.window->onSelectEntity(second->getEntity());
                     });

    // The signal, the echo and the scene's answer all run within this call, so the result can be
    // checked at once.
    first->setSelected(true);

    QVERIFY(first->isSelected());
    QVERIFY(!second->isSelected());
}

void DiagramSceneTest::selectAllEntitiesKeepsTheRest()
{
    diagram_test::diagram_session session;
    const QList<view::base_item *> boxes = fourBoxes(session);
    // A second comment that stays unselected, so that selecting too much can be told from keeping
    // comment 4.
    session.addComment(5, QStringLiteral("D"), QPointF(300, 400));
    boxes.last()->setSelected(true);

    session.scene->doSelectAllEntities();

    // Both entities join the comment selected before; enumeration 3 stays out.
    QCOMPARE(selectedIds(boxes), (QList<long>{1, 2, 4}));
    // Comment 5 is not in the list of boxes, so only this total would reveal that it had been
    // selected too.
    QCOMPARE(session.scene->selectedItems().count(), 3);
}

void DiagramSceneTest::selectAllEntitiesReportsOnce()
{
    diagram_test::diagram_session session;
    fourBoxes(session);
    // A third entity box makes repeated reports plain: one per box would give three groups of five
    // entries instead of one.
    session.addEntity(5, QStringLiteral("app"), QStringLiteral("E5"), QPointF(900, 0));
    selection_recorder recorder(session.scene);

    session.scene->doSelectAllEntities();

    // One report of the whole selection, not one per box selected.
    QCOMPARE(recorder.emitted,
             (QStringList{"property=empty", "entities=[1,2,5]", "enums=[]", "comments=[]", "entity=FIRST"}
                  .replaceInStrings(QStringLiteral("FIRST"),
                                    QString::number(dynamic_cast<view::base_item *>(
                                                        session.scene->selectedItems().first())
                                                        ->getItemId()))));
}

void DiagramSceneTest::contextMenuAfterRightClick_data()
{
    // Whether B is already selected beside A when the right click comes.
    QTest::addColumn<bool>("boxSelected");
    QTest::addColumn<QList<long>>("selection");

    QTest::newRow("an unselected box becomes the selection") << false << QList<long>{2};
    QTest::newRow("a box of a larger selection keeps it") << true << QList<long>{1, 2};
}

void DiagramSceneTest::contextMenuAfterRightClick()
{
    QFETCH(bool, boxSelected);
    QFETCH(QList<long>, selection);

    diagram_test::diagram_session session;
    view::entity_item *first = nullptr;
    view::entity_item *second = nullptr;
    addTwoEntityBoxes(session, first, second);
    first->setSelected(true);
    second->setSelected(boxSelected);
    QSignalSpy menus(session.scene, &view::scene::onShowCtxMnuEntity);

    // Started before the click, so the time measured cannot come out shorter than the delay of the
    // menu.
    QElapsedTimer elapsed;
    elapsed.start();
    // Sent to the viewport, so the click takes the same way through the view into the scene as a
    // user's.
    QTest::mouseClick(session.graphicsView->viewport(), Qt::RightButton, Qt::NoModifier,
                      session.titlePoint(second));
    QCoreApplication::processEvents();
    // The pending events are processed and still no menu is asked for: the request is delayed, not
    // sent from within the click.
    QCOMPARE(menus.count(), 0);
    // The two minutes are only an upper limit for slow machines; the wait ends as soon as the
    // signal arrives.
    QTRY_COMPARE_WITH_TIMEOUT(menus.count(), 1, 120000);
    QVERIFY(elapsed.elapsed() >= 100);

    // The first argument of the first emission, which has to be the entity of the clicked box B
    // and not of A.
    QCOMPARE(menus.first().first().value<model::entity_ptr>()->getId(), 2L);
    QCOMPARE(selectedIds({first, second}), selection);
}

void DiagramSceneTest::namespaceFramesShared()
{
    diagram_test::diagram_session session;
    view::entity_item *customer =
        session.addEntity(1, QStringLiteral("app"), QStringLiteral("Customer"));
    view::enumeration_item *status =
        session.addEnumeration(2, QStringLiteral("app"), QStringLiteral("Status"), QPointF(300, 0));
    // A second namespace, so that two frames exist and their stacking can be compared.
    session.addEntity(3, QStringLiteral("other"), QStringLiteral("Order"), QPointF(0, 300));
    // Filing a box twice keeps one member.
    session.scene->associateToNamespaceItem(customer, QStringLiteral("app"), QStringLiteral("ENTITY"));

    // A reference to the scene's own list: the checks after clearing read it again without
    // fetching it anew.
    const view::scene::type_lst_namespace_item &frames = session.scene->getListOfNamespaceItems();
    QCOMPARE(frames.count(), 2L);
    view::namespace_item *app = frames.getByKey(QStringLiteral("app"));
    QCOMPARE(customer->data(view::item_data::namespace_name).toString(), QStringLiteral("app"));
    QCOMPARE(status->data(view::item_data::namespace_name).toString(), QStringLiteral("app"));
    // The entity was filed when it was added and once more above, and the enumeration once: three
    // filings, two members.
    QCOMPARE(app->getListOfItems().count(), 2L);
    // A member is keyed by its kind and its item key, here the entity with id 1. The kind keeps an
    // entity and an enumeration with the same id apart.
    QVERIFY(app->getListOfItems().contains({QStringLiteral("ENTITY"), QStringLiteral("ITEM_1")}));
    QVERIFY(app->getListOfItems().contains({QStringLiteral("ENUM"), QStringLiteral("ITEM_2")}));
    // The frame made later lies above the earlier one.
    QVERIFY(frames.getByKey(QStringLiteral("other"))->zValue() > app->zValue());

    session.scene->clearCurrentScene();
    QCOMPARE(frames.count(), 0L);
    QVERIFY(session.scene->items().isEmpty());
    // Frames are numbered afresh after clearing: this first one gets z value 1, while the box lies
    // at 1000000, far above the frames.
    view::entity_item *again = session.addEntity(4, QString(), QStringLiteral("Global"));
    QCOMPARE(frames.getByKey(QString())->zValue(), 1.0);
    QCOMPARE(again->zValue(), 1000000.0);
}

void DiagramSceneTest::namespaceFrameState()
{
    diagram_test::diagram_session session;
    // The frame belongs to no scene; its key and position are all that this test stores.
    view::namespace_item frame(QStringLiteral("app"));
    frame.setKey(QStringLiteral("NAMESPACE_app"));
    frame.setPos(-40.0, 25.5);
    QVERIFY(!frame.saveState(false).isValid());
    // A second save under the same key has to update the row. The count of 1 and the restored x of
    // -60 below would both fail if it added another.
    frame.setPos(-60.0, 25.5);
    QVERIFY(!frame.saveState(false).isValid());

    const context_test::file_probe probe = session.probe();
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_view_namespace_item")).toInt(), 1);
    view::namespace_item stored;
    // The key is set before restoring because it is what leads to the stored row; the position
    // then comes from the file.
    stored.setKey(QStringLiteral("NAMESPACE_app"));
    QVERIFY(!stored.restoreState().isValid());
    QCOMPARE(stored.pos(), QPointF(-60.0, 25.5));

    QByteArray bytes;
    {
        // The inner scope ends the writing stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << frame;
    }
    view::namespace_item streamed;
    QDataStream in(bytes);
    in >> streamed;
    // Reading past the end of the data would change the status, so this shows that the reader asks
    // for no more than the writer wrote.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(streamed.getKey(), QStringLiteral("NAMESPACE_app"));
    QCOMPARE(streamed.getPosX(), -60.0);
    QCOMPARE(streamed.getPosY(), 25.5);
    // None of the saves and restores put a message before the user.
    QVERIFY(session.prompter.calls.isEmpty());
}

void DiagramSceneTest::frameMembership_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("members");

    // "+kind key" files box A under (kind, key), "+null" a null box,
    // "-kind key" removes the pair.
    QTest::newRow("a pair is filed once") << QStringList{"+ENTITY ITEM_1", "+ENTITY ITEM_1"}
                                          << QStringList{"ENTITY ITEM_1"};
    QTest::newRow("kinds apart") << QStringList{"+ENTITY ITEM_1", "+ENUM ITEM_1"}
                                 << QStringList{"ENTITY ITEM_1", "ENUM ITEM_1"};
    // The step "+ENTITY " ends in a space, so the part after it, the key, is empty.
    QTest::newRow("empty key or null box: nothing") << QStringList{"+ENTITY ", "+null"}
                                                    << QStringList{};
    // Of the two removals, the first takes out ITEM_1. The second names the key of a filed member
    // under another kind and must leave it in place.
    QTest::newRow("removed pair, unknown pair ignored")
        << QStringList{"+ENTITY ITEM_1", "+ENTITY ITEM_2", "-ENTITY ITEM_1", "-ENUM ITEM_2"}
        << QStringList{"ENTITY ITEM_2"};
}

void DiagramSceneTest::frameMembership()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, members);

    // Any box will do as the member.
    view::namespace_item member(QStringLiteral("app"));
    view::base_item *box = &member;
    view::namespace_item frame(QStringLiteral("other"));
    for (const QString &step : steps) {
        // "+ENUM ITEM_1" loses its sign and gives the kind "ENUM". The key is the part after the
        // space, so the sign does not matter there and the whole step is used.
        const QString kind = step.mid(1).section(QLatin1Char(' '), 0, 0);
        const QString key = step.section(QLatin1Char(' '), 1);
        // Tested first, because "+null" starts with a plus as well and would otherwise be filed as
        // a kind named "null".
        if (step == QLatin1String("+null"))
            frame.insertItem(QStringLiteral("ENTITY"), QStringLiteral("ITEM_9"), nullptr);
        else if (step.startsWith(QLatin1Char('+')))
            frame.insertItem(kind, key, box);
        else
            frame.removeItem(kind, key);
    }

    QStringList filed;
    // Members are read by position, so the expected list has to follow the order of the frame's
    // own list.
    for (long i = 0; i < frame.getListOfItems().count(); ++i) {
        const auto &pair = frame.getListOfItems().getKeyByPosition(i);
        filed << pair.first + QLatin1Char(' ') + pair.second;
    }
    QCOMPARE(filed, members);
}

void DiagramSceneTest::destroyedSceneLeavesNoSingleton()
{
    diagram_test::diagram_session session;
    QCOMPARE(view::scene::m_pSingleton, session.scene);

    // The newest scene takes over the singleton, although the session's scene still exists.
    auto *second = new view::scene(nullptr);
    QCOMPARE(view::scene::m_pSingleton, second);
    delete second;
    // The end of the current singleton leaves none: the session's scene does not get the place
    // back.
    QVERIFY(!view::scene::m_pSingleton);

    auto *third = new view::scene(nullptr);
    // The session's scene lost the singleton when the second scene was made, so its destructor
    // must not clear a pointer that now belongs to the third.
    delete session.scene;
    // Another scene's end leaves the singleton alone.
    QCOMPARE(view::scene::m_pSingleton, third);
    delete third;
    QVERIFY(!view::scene::m_pSingleton);
}

void DiagramSceneTest::mainWindowCreatesTheScene()
{
    // Declared outside the inner block, so the installation outlasts the window that works with
    // it.
    const main_wnd_test::installation installation;
    // Rules out a scene left by an earlier test, which would make the checks below meaningless.
    QVERIFY(!view::scene::m_pSingleton);
    {
        // The window lives only to the end of this block, so the last check sees the state after
        // its destruction.
        const auto window = main_wnd_test::newWindow();
        view::scene *diagram = view::main_wnd_internals::of(*window)->m_pScene;
        QVERIFY(diagram);
        QCOMPARE(view::scene::m_pSingleton, diagram);
        // As a child of the tabs the scene is deleted by Qt along with them, which is how the
        // singleton comes to be cleared after the block.
        QCOMPARE(diagram->parent(), view::main_wnd_test_access::centralTabs(*window));
    }
    QVERIFY(!view::scene::m_pSingleton);
}

TVL_TEST_CLASS(DiagramSceneTest);

#include "diagram_scene_test.moc"
