// The scene's geometry on a project file: the scene rectangle and the
// frames after boxes moved, new boxes moved clear of others (with their
// router obstacles), the sections of every box opened or closed at once as
// one transaction, and box moves replayed from the undo stack.
#include "diagram_project_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QFile>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// Gives the saved place as "x,y", the same form as livePosition(), so the two can be compared as
// text. An id of 7 reads the row with key 'ITEM_7'; a pos_x of 0 and a pos_y of 25 give "0,25".
QString storedPosition(const context_test::file_probe &probe, const QString &table, long id)
{
    const QString where = QStringLiteral(" FROM %1 WHERE key = 'ITEM_%2'").arg(table).arg(id);
    return probe.value(QStringLiteral("SELECT pos_x") + where).toString() + QLatin1Char(',')
           + probe.value(QStringLiteral("SELECT pos_y") + where).toString();
}

// A missing box gives a text instead of a crash, so a failed comparison shows that the box was not
// there.
QString livePosition(const QGraphicsItem *box)
{
    return box ? QStringLiteral("%1,%2").arg(box->pos().x()).arg(box->pos().y())
               : QStringLiteral("no box");
}

// The rectangle of a frame around these boxes, as the frame computes it.
QRectF frameAround(const QList<const QGraphicsItem *> &boxes)
{
    // The null rectangle marks that no box has been taken in yet. Uniting is left to the later
    // boxes, and the size comes from boundingRect() while the corner comes from pos().
    QRectF members;
    for (const QGraphicsItem *box : boxes)
        members = members.isNull() ? QRectF(box->pos(), box->boundingRect().size())
                                   : members.united(QRectF(box->pos(), box->boundingRect().size()));
    // A margin of 40 on every side: one box of 100 by 60 at (500, 500) gives a frame from (460,
    // 460) to (640, 600).
    return members.adjusted(-40, -40, 40, 40);
}

// Every expand flag of every box row, as "properties relations" of the
// entities, then the values of the enumerations, then the comments' texts.
QString storedSectionFlags(const context_test::file_probe &probe)
{
    // In SQL, || joins texts and is no logical "or": a row with open properties and closed
    // relations gives "10". Two such entities, one open enumeration and one closed comment give
    // "10 10|1|0".
    return probe.value(QStringLiteral("SELECT group_concat(expand_all_properties || "
                                      "expand_all_relations, ' ') FROM t_view_entity_item"))
               .toString()
           + QLatin1Char('|')
           + probe.value(QStringLiteral("SELECT group_concat(expand_all_values, ' ') FROM "
                                        "t_view_enumeration_item"))
                 .toString()
           + QLatin1Char('|')
           + probe.value(QStringLiteral("SELECT group_concat(expand_comment_text, ' ') FROM "
                                        "t_view_comment_item"))
                 .toString();
}

// Boxes A at the origin and B down to the right, A linked to B, loaded
// with the scene rectangle set.
std::pair<model::entity_ptr, model::entity_ptr> loadTwoLinkedBoxes(diagram_project &fixture)
{
    // Entities, relation and places are written before load(), which builds the scene from them.
    // The returned pair are the entities as saved; the tests use their ids to fetch the loaded
    // project's own entities before they change one.
    const model::entity_ptr a = fixture.saveEntity(QStringLiteral("app"), QStringLiteral("A"));
    const model::entity_ptr b = fixture.saveEntity(QStringLiteral("app"), QStringLiteral("B"));
    fixture.saveRelation(a, QStringLiteral("b"), b, false);
    fixture.placeBox(a, 0, 0);
    fixture.placeBox(b, 600, 300);
    fixture.load();
    fixture.scene()->doUpdateSceneRect(QList<QString>());
    return {a, b};
}

} // namespace

// Each test builds its own diagram_project, so no test depends on the boxes, files or prompts of
// another.
class SceneGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void sceneRect();
    void itemsBoundsAfterEdits_data();
    void itemsBoundsAfterEdits();
    void sceneRectThroughEdits_data();
    void sceneRectThroughEdits();
    void framesRecomputed();
    void newBoxCollisions_data();
    void newBoxCollisions();
    void droppedCommentMovesItsObstacle();
    void everyBoxMovedApart();
    void collisionPassesCapped();
    void sections_data();
    void sections();
    void sectionsRefusedByTheFile();
    void sectionsInViewerMode();
    void replayedMoves_data();
    void replayedMoves();
    void replayWhileLoading();
};

TVL_TEST_CLASS(SceneGeometryTest);

void SceneGeometryTest::sceneRect()
{
    diagram_project fixture;
    const model::entity_ptr a = fixture.saveEntity(QString(), QStringLiteral("A"));
    const model::entity_ptr b = fixture.saveEntity(QString(), QStringLiteral("B"));
    fixture.placeBox(a, -100, 20);
    fixture.placeBox(b, 400, 300);
    QRectF whileLoading;
    QRectF before;
    // The handler runs in the middle of the load and asks for a new scene rectangle there. It
    // writes to locals of this test by reference, so it is disconnected as soon as the load is
    // over.
    const auto during = connect(fixture.scene(), &view::scene::onLoading, fixture.scene(), [&]() {
        before = fixture.scene()->sceneRect();
        fixture.scene()->doUpdateSceneRect(QList<QString>());
        whileLoading = fixture.scene()->sceneRect();
    });
    fixture.load();
    disconnect(during);
    // A request made during loading must leave the rectangle as it was.
    QCOMPARE(whileLoading, before);

    // B goes well beyond its loaded place, so a rectangle left over from the load could not hold
    // it with the margin of 50.
    fixture.entityBox(QStringLiteral("B"))->setPos(900, 700);
    fixture.scene()->doUpdateSceneRect(QList<QString>());
    QCOMPARE(fixture.scene()->sceneRect(),
             fixture.scene()->itemsBoundingRect().adjusted(-50, -50, 50, 50));
    // itemsBounds() is the scene's own figure, and Qt's itemsBoundingRect(), worked out from all
    // items, is the reference for it here and in the tests below.
    QCOMPARE(fixture.scene()->itemsBounds(), fixture.scene()->itemsBoundingRect());
    QVERIFY(fixture.scene()->sceneRect().contains(
        fixture.entityBox(QStringLiteral("B"))->sceneBoundingRect().adjusted(-50, -50, 50, 50)));
}

// The short word picks the branch in the test. "hide" has no test of its own there and falls to
// the last else, so a new word needs a branch before that one.
void SceneGeometryTest::itemsBoundsAfterEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("entity shown again in its box") << "update";
    QTest::newRow("entity renamed longer") << "rename";
    QTest::newRow("box dragged, its connector routed again") << "drag";
    QTest::newRow("box moved without a drag") << "move";
    QTest::newRow("entity added") << "insert";
    QTest::newRow("entity deleted") << "delete";
    QTest::newRow("an item that is no box added far out") << "other item";
    QTest::newRow("a row hidden") << "hide";
}

void SceneGeometryTest::itemsBoundsAfterEdits()
{
    QFETCH(QString, edit);
    diagram_project fixture;
    const auto [a, b] = loadTwoLinkedBoxes(fixture);
    view::scene *diagram = fixture.scene();
    // This asks for the bounds once before the edit. A figure kept from this call would be out of
    // date afterwards, and the comparison at the end would show it.
    QCOMPARE(diagram->itemsBounds(), diagram->itemsBoundingRect());

    // The edit is made on the entity held by the loaded project, found by id, and not on the
    // object that was saved before the load.
    const model::entity_ptr shownA = fixture.project()->getEntityById(a->getId());
    if (edit == QLatin1String("update")) {
        fixture.window->doUpdateEntity(shownA);
    } else if (edit == QLatin1String("rename")) {
        shownA->setName(QStringLiteral("AVeryMuchLongerNameThanTheBoxHadBefore"));
        fixture.window->doUpdateEntity(shownA);
    } else if (edit == QLatin1String("drag")) {
        fixture.moveBox(fixture.entityBox(QStringLiteral("B")), -900, 1200);
    } else if (edit == QLatin1String("move")) {
        fixture.entityBox(QStringLiteral("B"))->setPos(-300, -700);
    } else if (edit == QLatin1String("insert")) {
        const model::entity_ptr c = fixture.saveEntity(QStringLiteral("app"), QStringLiteral("C"));
        fixture.window->doInsertEntity(c);
    } else if (edit == QLatin1String("delete")) {
        fixture.window->doDeleteEntity(fixture.project()->getEntityById(b->getId()));
    } else if (edit == QLatin1String("other item")) {
        // The place lies up and to the right, past both boxes, so the top and right edges of the
        // bounds have to follow an item that is neither a box nor a connector.
        diagram->addRect(QRectF(0, 0, 10, 10))->setPos(5000, -5000);
    } else {
        fixture.entityBox(QStringLiteral("A"))->childItems().constLast()->hide();
    }
    // The same request follows each kind of edit, so all rows are judged alike: first the bounds,
    // then the scene rectangle 50 wider on every side.
    diagram->doUpdateSceneRect(QList<QString>());
    QCOMPARE(diagram->itemsBounds(), diagram->itemsBoundingRect());
    QCOMPARE(diagram->sceneRect(), diagram->itemsBoundingRect().adjusted(-50, -50, 50, 50));
}

void SceneGeometryTest::sceneRectThroughEdits_data()
{
    // Steps, one after another: "update" and "long" / "short" (renamed) show
    // an entity again, "drag" moves a box, "undo" replays a move back,
    // "move" without a scene rectangle update, "delete" removes the entity;
    // each names its entity by its last letter.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("the right box renamed longer, then shorter")
        << QStringList{"long B", "short B", "update A"};
    QTest::newRow("a box dragged out, updated, its move undone, updated")
        << QStringList{"drag A", "update A", "undo A", "update B"};
    QTest::newRow("the right box deleted, then the other updated") << QStringList{"delete B", "update A"};
    QTest::newRow("the left box renamed after the right one moved in")
        << QStringList{"drag B", "long A", "update B"};
    // The two moves leave the rectangle behind the boxes on purpose. The update of the other
    // entity that follows each of them has to take in the box moved before it.
    QTest::newRow("a box moved without an update, then the other updated")
        << QStringList{"move B", "update A", "move A", "long B"};
}

void SceneGeometryTest::sceneRectThroughEdits()
{
    QFETCH(QStringList, steps);
    diagram_project fixture;
    const auto [a, b] = loadTwoLinkedBoxes(fixture);
    view::scene *diagram = fixture.scene();
    // Entity and box are looked up afresh for every step, since an earlier step may have replaced
    // or removed them. A step that names a deleted entity stops here, with the step as the
    // message.
    for (const QString &step : std::as_const(steps)) {
        const QString name = step.right(1);
        const model::entity_ptr shown =
            fixture.project()->getEntityById((name == QLatin1String("A") ? a : b)->getId());
        view::entity_item *box = fixture.entityBox(name);
        QVERIFY2(shown && box, qPrintable(step));
        if (step.startsWith(QLatin1String("long")) || step.startsWith(QLatin1String("short"))) {
            // "long B" sets the name to B followed by the long ending, and "short B" sets it back
            // to "B". The rectangle thus has to grow and then shrink again.
            shown->setName(step.startsWith(QLatin1String("long"))
                               ? name + QStringLiteral("WithAMuchLongerNameThanTheBoxHadBefore")
                               : name);
            fixture.window->doUpdateEntity(shown);
        } else if (step.startsWith(QLatin1String("update"))) {
            fixture.window->doUpdateEntity(shown);
        } else if (step.startsWith(QLatin1String("drag"))) {
            // The view updates the scene rectangle when the button is let go.
            fixture.moveBox(box, box->pos().x() + 900, box->pos().y() + 700);
            diagram->doUpdateSceneRect(QList<QString>());
        } else if (step.startsWith(QLatin1String("move"))) {
            box->setPos(box->pos() + QPointF(-800, 500));
            // No scene rectangle update was asked for, so the comparison below is skipped. The
            // next step that is compared has to account for this move as well.
            continue;
        } else if (step.startsWith(QLatin1String("undo"))) {
            // The move is built from where the box is now: after a drag from (0, 0) to (900, 700),
            // the undo place is (0, 0) again. The offset must stay equal to the one used by
            // "drag".
            const undo_redo::undo_move_item move(shown->getId(), view::base_item::entityItemType, name,
                                                 box->pos() - QPointF(900, 700), box->pos(), {});
            // Unlike after a drag, the test asks for no rectangle update here: the replay has to
            // bring the rectangle up to date by itself.
            view::scene::moveItemFromUndoRedo(&move, true);
        } else {
            fixture.window->doDeleteEntity(shown);
        }
        QCOMPARE(diagram->sceneRect(), diagram->itemsBoundingRect().adjusted(-50, -50, 50, 50));
    }
}

void SceneGeometryTest::framesRecomputed()
{
    diagram_project fixture;
    fixture.saveEntity(QStringLiteral("a"), QStringLiteral("A"));
    fixture.saveEntity(QStringLiteral("b"), QStringLiteral("B"));
    fixture.saveEntity(QStringLiteral("d"), QStringLiteral("D"));
    fixture.setNamespaceBackground(QStringLiteral("a"), QColor(0, 255, 0));
    fixture.setNamespaceBackground(QStringLiteral("b"), QColor(0, 0, 255));
    fixture.setNamespaceBackground(QStringLiteral("d"), QColor(255, 0, 0));
    fixture.load();
    // This is a reference to the scene's own list, so the checks at the end read the frames as
    // they are after the update.
    const view::scene::type_lst_namespace_item &frames = fixture.scene()->getListOfNamespaceItems();
    QVERIFY(!frames.contains(QStringLiteral("c")));
    // Taken before D moves, because D's frame is expected to keep this rectangle.
    const QRectF unrefreshed = frames.getByKey(QStringLiteral("d"))->rect();

    view::entity_item *a = fixture.entityBox(QStringLiteral("A"));
    view::entity_item *b = fixture.entityBox(QStringLiteral("B"));
    view::entity_item *d = fixture.entityBox(QStringLiteral("D"));
    a->setPos(500, 500);
    b->setPos(-300, 100);
    d->setPos(800, 800);
    fixture.scene()->clearSelection();
    a->setSelected(true);
    // Two ways lead to a new frame: "a" is not named but its box is selected, and "b" is named.
    // "c" has no frame and must do no harm. D has moved too, but is neither selected nor named, so
    // its frame stays behind.
    fixture.scene()->doUpdateSceneRect({QStringLiteral("b"), QStringLiteral("c")});

    QCOMPARE(frames.getByKey(QStringLiteral("a"))->rect(), frameAround({a}));
    QCOMPARE(frames.getByKey(QStringLiteral("b"))->rect(), frameAround({b}));
    QCOMPARE(frames.getByKey(QStringLiteral("d"))->rect(), unrefreshed);
}

// "steps" counts how many times the box moves right by its width + 20. A box 100 wide that needs
// three steps ends 360 to the right of its start.
void SceneGeometryTest::newBoxCollisions_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("steps");

    QTest::newRow("exactly on an entity box: right by its width + 20, row saved")
        << "entity" << true << 1;
    QTest::newRow("an entity box also at the first free place: one more step")
        << "entity, entity right" << true << 2;
    QTest::newRow("a frame over the next two places counts as well: two more steps")
        << "entity, frame right" << true << 3;
    QTest::newRow("on an enumeration box: moved") << "enumeration" << true << 1;
    QTest::newRow("over a comment box only: not moved") << "comment" << false << 0;
    QTest::newRow("over a connector only: not moved") << "connector" << false << 0;
}

void SceneGeometryTest::newBoxCollisions()
{
    QFETCH(QString, layout);
    QFETCH(bool, moved);
    QFETCH(int, steps);

    diagram_project fixture;
    const model::entity_ptr fresh = fixture.saveEntity(QStringLiteral("n"), QStringLiteral("New"));
    fixture.placeBox(fresh, 0, 0);
    fixture.load();
    // The project is loaded a first time just to measure the new box, because the places of the
    // other boxes depend on its width and height. Boxes are fetched again after the second load.
    const double width = fixture.entityBox(QStringLiteral("New"))->boundingRect().width();
    const double height = fixture.entityBox(QStringLiteral("New"))->boundingRect().height();
    const double step = width + 20;
    if (layout.startsWith(QLatin1String("entity"))) {
        fixture.placeBox(fixture.saveEntity(QStringLiteral("o"), QStringLiteral("Under")), 0, 0);
        if (layout.endsWith(QLatin1String("entity right")))
            fixture.placeBox(fixture.saveEntity(QStringLiteral("o"), QStringLiteral("Right")), step, 0);
        // The frame starts at x = step - 12 and y = height - 20. It misses the first place, which
        // ends at step - 20, and covers the lowest 20 of the second. The Framed box itself starts
        // 20 below the places, so the frame alone is in the way.
        if (layout.endsWith(QLatin1String("frame right"))) {
            // Below the places the box is tried at; its frame, 40 larger on
            // every side, reaches up over the second and third places.
            fixture.placeBox(fixture.saveEntity(QStringLiteral("f"), QStringLiteral("Framed")),
                             step + 28, height + 20);
            fixture.setNamespaceBackground(QStringLiteral("f"), Qt::yellow);
        }
    } else if (layout == QLatin1String("enumeration")) {
        fixture.placeEnumeration(fixture.saveEnumeration(QStringLiteral("o"), QStringLiteral("Kind")), 0, 0);
    } else if (layout == QLatin1String("comment")) {
        fixture.placeComment(fixture.saveComment(QStringLiteral("Note")), 0, 0);
    } else {
        // A connector from far left to far right passes under the new box.
        const model::entity_ptr left = fixture.saveEntity(QStringLiteral("o"), QStringLiteral("Left"));
        const model::entity_ptr right = fixture.saveEntity(QStringLiteral("o"), QStringLiteral("Right"));
        fixture.saveRelation(left, QStringLiteral("toRight"), right, false);
        fixture.placeBox(left, -600, 0);
        fixture.placeBox(right, 600, 0);
        // The new box is loaded well above the line between Left and Right, so that the connector
        // is not routed around it. It is put on the connector after the load.
        fixture.placeBox(fresh, -100, -400);
    }
    fixture.load();
    view::entity_item *box = fixture.entityBox(QStringLiteral("New"));
    if (layout == QLatin1String("connector")) {
        const view::relationship_item *link = fixture.connector(QStringLiteral("Left"), QStringLiteral("Right"));
        QVERIFY(link);
        const QRectF path = link->sceneBoundingRect();
        box->setPos(path.center().x() - width / 2, path.center().y() - 10);
        // Without a real overlap, the expected "not moved" would prove nothing about connectors.
        QVERIFY(box->collidesWithItem(link));
    }
    // The start is read here because the connector layout has just moved the box; in the other
    // layouts it is (0, 0).
    const QPointF start = box->pos();

    QCOMPARE(fixture.scene()->checkCollisions(box), moved);
    // The box moves sideways and keeps its height on the diagram. With zero steps it must stay
    // exactly where it was.
    QCOMPARE(box->pos(), start + QPointF(steps * step, 0));
    const context_test::file_probe probe(fixture.path());
    // The file is compared just when the check moved the box, as that is when a new place has to
    // be saved.
    if (moved)
        QCOMPARE(storedPosition(probe, QStringLiteral("t_view_entity_item"), fresh->getId()),
                 livePosition(box));
}

void SceneGeometryTest::droppedCommentMovesItsObstacle()
{
    diagram_project fixture;
    const model::entity_ptr left = fixture.saveEntity(QString(), QStringLiteral("Left"));
    const model::entity_ptr right = fixture.saveEntity(QString(), QStringLiteral("Right"));
    fixture.saveRelation(left, QStringLiteral("toRight"), right, false);
    fixture.placeBox(left, 0, 0);
    fixture.placeBox(right, 0, 600);
    fixture.load();

    // A new comment lands at (0, 0), on the box Left, and is moved right of
    // it.
    const model::comment_ptr comment = fixture.saveComment(QStringLiteral("Dropped"));
    // The test sends the window's own signal, so the box is made and placed by whatever is
    // connected to it, as with a real insertion.
    emit fixture.window->onInsertComment(comment);
    view::comment_item *box = fixture.commentBox(QStringLiteral("Dropped"));
    QVERIFY(box);
    // The step is the comment's own width + 20, not the width of the box Left that it landed on.
    QCOMPARE(box->pos(), QPointF(box->boundingRect().width() + 20, 0));
    QVERIFY(diagram_project_test::obstacleOnBox(box));

    // Left and Right moved level with the comment's middle: the straight
    // way between them crosses the comment, the route goes around it.
    view::entity_item *rightBox = fixture.entityBox(QStringLiteral("Right"));
    view::entity_item *leftBox = fixture.entityBox(QStringLiteral("Left"));
    const QRectF place = box->sceneBoundingRect();
    // This top edge puts the middle of Left at the comment's middle: with the comment's centre at
    // y = 50 and a box 60 high, the top is at 20. Right gets the same top edge.
    const double level = place.center().y() - leftBox->rect().height() / 2;
    fixture.moveBox(leftBox, 0, level);
    fixture.moveBox(rightBox, 1200, level);
    const view::relationship_item *link = fixture.connector(QStringLiteral("Left"), QStringLiteral("Right"));
    QVERIFY(link);
    // The router's connector is kept in the item's data. value() gives null if the role holds
    // nothing of this type, which the next check catches.
    const auto *route = link->data(view::item_data::router_connector).value<Avoid::ConnRef *>();
    QVERIFY(route);
    const std::vector<Avoid::Point> &points = route->displayRoute().ps;
    // With fewer than two points the loop below would check no segment and the test would pass on
    // an empty route.
    QVERIFY(points.size() >= 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A segment may run left or up, hence normalized(). A level or upright one has no height
        // or width, and QRectF finds no intersection with an empty rectangle, so it is widened by
        // 0.5: (0, 50) to (200, 50) becomes 201 by 1.
        const QRectF segment = QRectF(QPointF(points[i - 1].x, points[i - 1].y),
                                      QPointF(points[i].x, points[i].y))
                                   .normalized()
                                   .adjusted(-0.5, -0.5, 0.5, 0.5);
        QVERIFY2(!segment.intersects(place), "the route crosses the comment");
    }
}

void SceneGeometryTest::everyBoxMovedApart()
{
    diagram_project fixture;
    QList<model::entity_ptr> entities;
    // Three entities and the enumeration below all start at (10, 10), so each box overlaps all the
    // others.
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        entities << fixture.saveEntity(QString(), name);
        fixture.placeBox(entities.last(), 10, 10);
    }
    const model::enumeration_ptr kind = fixture.saveEnumeration(QString(), QStringLiteral("Kind"));
    fixture.placeEnumeration(kind, 10, 10);
    fixture.load();

    fixture.scene()->checkCollisions();

    QList<view::base_item *> boxes;
    // The boxes follow the order of the entities, with the enumeration last. The comparison with
    // the file pairs them by index, so this order must be kept.
    for (const model::entity_ptr &entity : std::as_const(entities))
        boxes << fixture.entityBox(entity->getName());
    boxes << fixture.enumerationBox(QStringLiteral("Kind"));
    const context_test::file_probe probe(fixture.path());
    for (int i = 0; i < boxes.count(); ++i) {
        QVERIFY(diagram_project_test::obstacleOnBox(boxes.at(i)));
        // Starting at i + 1 takes each pair once: six pairs for four boxes.
        for (int j = i + 1; j < boxes.count(); ++j)
            QVERIFY(!boxes.at(i)->sceneBoundingRect().intersects(boxes.at(j)->sceneBoundingRect()));
    }
    for (int i = 0; i < entities.count(); ++i)
        QCOMPARE(storedPosition(probe, QStringLiteral("t_view_entity_item"), entities.at(i)->getId()),
                 livePosition(boxes.at(i)));
    QCOMPARE(storedPosition(probe, QStringLiteral("t_view_enumeration_item"), kind->getId()),
             livePosition(boxes.last()));
    // The test asks for no rectangle update, so checkCollisions() itself must have made it after
    // the boxes moved.
    QCOMPARE(fixture.scene()->sceneRect(), fixture.scene()->itemsBoundingRect().adjusted(-50, -50, 50, 50));
}

void SceneGeometryTest::collisionPassesCapped()
{
    diagram_project fixture;
    const model::entity_ptr drifting = fixture.saveEntity(QString(), QStringLiteral("Drifting"));
    const model::entity_ptr plain = fixture.saveEntity(QString(), QStringLiteral("Plain"));
    fixture.placeBox(drifting, 0, 0);
    fixture.placeBox(plain, 0, 0);
    fixture.setOldStyle(true);
    fixture.load();

    // Drifting draws its rectangle one step left of its position: each time
    // it moves clear of Plain it lands back on it, and Plain, moved clear in
    // turn, lands on Drifting's next place. Both move once in every pass.
    view::entity_item *driftingBox = fixture.entityBox(QStringLiteral("Drifting"));
    view::entity_item *plainBox = fixture.entityBox(QStringLiteral("Plain"));
    // The step is taken before the rectangle is shifted. It serves for both boxes, so Plain has to
    // be as wide as Drifting for the expected places to hold.
    const double step = driftingBox->boundingRect().width() + 20;
    const QRectF drawn = driftingBox->rect();
    driftingBox->setRect(drawn.translated(-step, 0));

    fixture.scene()->checkCollisions();

    // One step in each pass gives 50 passes; with a step of 120 both boxes stop at x = 6000.
    // Without a limit the two would push each other on for ever. Another limit in the scene needs
    // another number here.
    QCOMPARE(plainBox->pos(), QPointF(50 * step, 0));
    QCOMPARE(driftingBox->pos(), QPointF(50 * step, 0));
    const context_test::file_probe probe(fixture.path());
    // The place reached in the last pass must be in the file, even though the passes ran out.
    QCOMPARE(storedPosition(probe, QStringLiteral("t_view_entity_item"), plain->getId()),
             livePosition(plainBox));
}

void SceneGeometryTest::sections_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("flags");

    // Collapsing first makes sure that the ones come from the expand command and not from the rows
    // as loaded.
    QTest::newRow("collapse all, then expand all: every flag 1 in every row")
        << QStringList{"doCollapseAll", "doExpandAll"} << "11 11|1|1";
    QTest::newRow("collapse all: every flag 0") << QStringList{"doCollapseAll"} << "00 00|0|0";
    QTest::newRow("expand property lists only: relationship lists stay closed")
        << QStringList{"doCollapseAll", "doExpandProperty"} << "10 10|0|0";
    // This row and the last one start without collapsing, so the flags they leave alone show the
    // loaded state, which is open.
    QTest::newRow("collapse relationship lists only") << QStringList{"doCollapseRelationship"}
                                                      << "10 10|1|1";
    QTest::newRow("collapse enumerations only: entity rows as loaded")
        << QStringList{"doCollapseEnum"} << "11 11|0|1";
}

void SceneGeometryTest::sections()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, flags);

    diagram_project fixture;
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("A")), 0, 0);
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("B")), 400, 0);
    fixture.placeEnumeration(fixture.saveEnumeration(QString(), QStringLiteral("Kind")), 0, 400);
    fixture.placeComment(fixture.saveComment(QStringLiteral("Note")), 400, 400);
    fixture.load();
    // The commands are called by name as text. invokeMethod() returns false for a name it cannot
    // find, so a renamed slot fails here instead of leaving the flags as they were.
    for (const QString &command : commands)
        QVERIFY(QMetaObject::invokeMethod(fixture.scene(), qPrintable(command)));

    QCOMPARE(storedSectionFlags(context_test::file_probe(fixture.path())), flags);
    QVERIFY(fixture.installation.prompter.calls.isEmpty());
}

void SceneGeometryTest::sectionsRefusedByTheFile()
{
    diagram_project fixture;
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("A")), 0, 0);
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("B")), 400, 0);
    fixture.load();
    const context_test::file_probe probe(fixture.path());
    // The file is set to closed behind the scene's back, so "0 0" at the end means that neither
    // row was written. This must come before the trigger, which would refuse the update of B's row
    // here as well.
    QVERIFY(probe.exec(QStringLiteral("UPDATE t_view_entity_item SET expand_all_properties = 0")));
    QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse_second BEFORE UPDATE ON t_view_entity_item "
                                      "WHEN NEW.key = 'ITEM_%1' BEGIN SELECT RAISE(ABORT, 'refused "
                                      "by test'); END")
                           .arg(fixture.entityBox(QStringLiteral("B"))->getEntity()->getId())));

    QVERIFY(QMetaObject::invokeMethod(fixture.scene(), "doExpandAll"));

    const QStringList errors = fixture.installation.prompter.texts(QStringLiteral("critical"));
    // The refusal of one row gives one message for the whole command, not one for each box.
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred saving the item state :\nrefused by test")),
             qPrintable(errors.first()));
    // A's row is not covered by the trigger, yet it must keep its 0 too: both rows are saved
    // together or not at all.
    QCOMPARE(probe.value(QStringLiteral("SELECT group_concat(expand_all_properties, ' ') FROM "
                                        "t_view_entity_item"))
                 .toString(),
             QStringLiteral("0 0"));
    // The refusal concerns the file; on the diagram both boxes are still shown open.
    QVERIFY(fixture.entityBox(QStringLiteral("A"))->getExpandHeaderAllProperties());
    QVERIFY(fixture.entityBox(QStringLiteral("B"))->getExpandHeaderAllProperties());
}

void SceneGeometryTest::sectionsInViewerMode()
{
    diagram_project fixture;
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("A")), 0, 0);
    fixture.load();
    // The box is closed while saving is still allowed. That leaves the expand command below a real
    // change to make, which would reach the file if viewer mode did not hold it back.
    QVERIFY(QMetaObject::invokeMethod(fixture.scene(), "doCollapseAll"));
    view::main_wnd_test_access::setViewerMode(*fixture.window, true);
    QFile file(fixture.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared byte by byte, so a write to any table would show, not just one to
    // the flags.
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY(QMetaObject::invokeMethod(fixture.scene(), "doExpandAll"));

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(fixture.installation.prompter.calls.isEmpty());
    // Viewer mode keeps the change out of the file but still opens the box on the diagram.
    QVERIFY(fixture.entityBox(QStringLiteral("A"))->getExpandHeaderAllProperties());
}

void SceneGeometryTest::replayedMoves_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("others");

    // The shift is the undo place less the redo place: (0, 0) - (100, 50) = (-100, -50). It takes
    // B from (300, -25) to (200, -75) and C from (0, 475) to (-100, 425).
    QTest::newRow("undo: the dragged box at its undo place, the others shifted back from where they are")
        << true << "0,0" << "200,-75 -100,425";
    // Forward, the shift is (100, 50): B goes to (400, 25) and C to (100, 525).
    QTest::newRow("redo: the dragged box at its redo place, the others shifted forward")
        << false << "100,50" << "400,25 100,525";
}

void SceneGeometryTest::replayedMoves()
{
    QFETCH(bool, undo);
    QFETCH(QString, dragged);
    QFETCH(QString, others);

    diagram_project fixture;
    const model::entity_ptr a = fixture.saveEntity(QString(), QStringLiteral("A"));
    const model::entity_ptr b = fixture.saveEntity(QString(), QStringLiteral("B"));
    const model::comment_ptr c = fixture.saveComment(QStringLiteral("C"));
    const model::enumeration_ptr gone = fixture.saveEnumeration(QString(), QStringLiteral("Gone"));
    // A starts at neither end of the recorded move. This tells the two rules apart: A is set to
    // the recorded place, while the others are shifted by the recorded distance and not by the
    // (-50, -25) that A itself travels on undo.
    fixture.placeBox(a, 50, 25);
    fixture.placeBox(b, 300, -25);
    fixture.placeComment(c, 0, 475);
    fixture.load();
    // Moved from (0, 0) to (100, 50) with B, C and an enumeration no longer
    // on the diagram.
    const undo_redo::undo_move_item step(
        a->getId(), view::base_item::entityItemType, QStringLiteral("A"), QPointF(0, 0),
        QPointF(100, 50),
        {{view::base_item::entityItemType, b->getId()},
         {view::base_item::commentItemType, c->getId()},
         {view::base_item::enumerationItemType, gone->getId() + 100}});

    // The call names no scene: the function is static and finds the diagram by itself. The id that
    // belongs to no enumeration has to be passed over without stopping the other moves.
    view::scene::moveItemFromUndoRedo(&step, undo);

    const view::base_item *boxB = fixture.entityBox(QStringLiteral("B"));
    const view::base_item *boxC = fixture.commentBox(QStringLiteral("C"));
    QCOMPARE(livePosition(fixture.entityBox(QStringLiteral("A"))), dragged);
    QCOMPARE(livePosition(boxB) + QLatin1Char(' ') + livePosition(boxC), others);
    const context_test::file_probe probe(fixture.path());
    // The replay also has to save: each of the three boxes is read back from the table of its own
    // kind.
    QCOMPARE(storedPosition(probe, QStringLiteral("t_view_entity_item"), a->getId()), dragged);
    QCOMPARE(storedPosition(probe, QStringLiteral("t_view_entity_item"), b->getId())
                 + QLatin1Char(' ')
                 + storedPosition(probe, QStringLiteral("t_view_comment_item"), c->getId()),
             others);
    // The router's obstacle has to move with a box that was merely shifted along, or connectors
    // would be routed around its old place.
    QVERIFY(diagram_project_test::obstacleOnBox(boxB));
}

void SceneGeometryTest::replayWhileLoading()
{
    diagram_project fixture;
    const model::entity_ptr a = fixture.saveEntity(QString(), QStringLiteral("A"));
    const model::enumeration_ptr e = fixture.saveEnumeration(QString(), QStringLiteral("E"));
    fixture.placeBox(a, 50, 25);
    fixture.placeEnumeration(e, 10, 10);
    fixture.load();
    const undo_redo::undo_move_item moveOfA(a->getId(), view::base_item::entityItemType,
                                            QStringLiteral("A"), QPointF(0, 0), QPointF(100, 50), {});
    // The replay runs from inside the second load, when the boxes may be half built. If it were
    // carried out, A would end at its undo place (0, 0) instead of the (50, 25) from the file.
    const auto during = connect(fixture.scene(), &view::scene::onLoading, fixture.scene(),
                                [&]() { view::scene::moveItemFromUndoRedo(&moveOfA, true); });
    fixture.load();
    disconnect(during);
    QCOMPARE(livePosition(fixture.entityBox(QStringLiteral("A"))), QStringLiteral("50,25"));

    // The enumeration deleted: its move changes nothing.
    emit fixture.window->onDeleteEnumeration(fixture.enumerationBox(QStringLiteral("E"))->getEnumeration());
    // A is listed as moved along with the deleted enumeration. Since the dragged box itself is
    // gone, the whole move is dropped: otherwise A would shift by (-100, -50) and end at (-50,
    // -25).
    const undo_redo::undo_move_item moveOfE(e->getId(), view::base_item::enumerationItemType,
                                            QStringLiteral("E"), QPointF(0, 0), QPointF(100, 50),
                                            {{view::base_item::entityItemType, a->getId()}});
    view::scene::moveItemFromUndoRedo(&moveOfE, true);
    QCOMPARE(livePosition(fixture.entityBox(QStringLiteral("A"))), QStringLiteral("50,25"));
}

#include "scene_geometry_test.moc"
