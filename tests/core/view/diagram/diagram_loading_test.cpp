// Loading a project draws its diagram: boxes at their saved places with
// their saved sections, the router and the connectors, and the progress of
// the load.
#include "diagram_project_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// Every model object the loaded project holds, the inverse of each of its
// relationships included, as the diagram reaches them.
std::vector<std::weak_ptr<void>> projectObjects(const model::project_ptr &project)
{
    // Weak pointers own nothing, so this list can outlive a reload without keeping the old objects
    // alive. Storing them as void lets one list hold entities, properties, types and relationships
    // together.
    std::vector<std::weak_ptr<void>> objects;
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    // The list pointer is tested in the loop condition, so a project without an entity list adds
    // nothing.
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        objects.push_back(entity);
        objects.push_back(entity->getPropertyId(false));
        const model::list_of_property_ptr properties = entity->getListOfPropertyHelper(true);
        for (long j = 0; properties && j < properties->count(); ++j) {
            const model::property_ptr property = properties->getByPosition(j);
            objects.push_back(property);
            objects.push_back(property->getType());
            // Plain properties have no relation and add only themselves and their type.
            if (const model::relationship_ptr relation = property->getRelation()) {
                objects.push_back(relation);
                // The inverse is pushed even when it is null. It then makes an entry that counts
                // as expired from the start, which reloadReleasesEveryObjectOfTheLoad allows for
                // in its numbers.
                objects.push_back(relation->getInverse());
            }
        }
    }
    return objects;
}

// Counts the entries whose object still exists. An entry made from a null pointer is expired too,
// so the result can be below the size of the list right after a load.
int aliveCount(const std::vector<std::weak_ptr<void>> &objects)
{
    int alive = 0;
    for (const std::weak_ptr<void> &object : objects)
        alive += object.expired() ? 0 : 1;
    return alive;
}

QString itemKeyOf(long id)
{
    // The key under which the view tables store a box: id 7 gives ITEM_7. It says nothing of the
    // kind of box, as each kind has a table of its own.
    return QStringLiteral("ITEM_") + QString::number(id);
}

// "x,y open|closed ..." of a box: its position and its sections.
QString entityBoxText(const view::entity_item *box)
{
    // A missing box yields a readable text instead of a crash, so the comparison in the test fails
    // and shows what was wrong.
    if (!box)
        return QStringLiteral("no box");
    // A box at (300, 40) with its properties closed and its relationships open gives "300,40
    // closed open".
    return QStringLiteral("%1,%2 %3 %4")
        .arg(box->pos().x())
        .arg(box->pos().y())
        .arg(box->getExpandHeaderAllProperties() ? "open" : "closed")
        .arg(box->getExpandHeaderAllRelations() ? "open" : "closed");
}

} // namespace

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once for
// each row, with QFETCH reading the columns by name. The slots without such a partner run once.
// Each run makes its own diagram_project, so no state passes from one row to the next.
class DiagramLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void progress_data();
    void progress();
    void savedStates_data();
    void savedStates();
    void oldStyleConnectors_data();
    void oldStyleConnectors();
    void failedStateRead();
    void secondLoad();
    void routesOnceForAWholeLoad_data();
    void routesOnceForAWholeLoad();
    void sceneRectangleHeldDuringTheLoad_data();
    void sceneRectangleHeldDuringTheLoad();
    void reloadReleasesEveryObjectOfTheLoad_data();
    void reloadReleasesEveryObjectOfTheLoad();
};

TVL_TEST_CLASS(DiagramLoadingTest);

void DiagramLoadingTest::progress_data()
{
    QTest::addColumn<int>("comments");
    QTest::addColumn<int>("entities");
    QTest::addColumn<int>("enumerations");
    QTest::addColumn<QString>("expected");

    // One comment, two entities and one enumeration make a total of 4. The steps therefore run
    // from 4 + 1 = 5 to 2 x 4 = 8, and the maximum is 8 in each of them.
    QTest::newRow("comments first, then entities, then enumerations, from total + 1 to 2 x total")
        << 1 << 2 << 1 << "5/8 6/8 7/8 8/8";
    QTest::newRow("an empty project reports no progress") << 0 << 0 << 0 << "";
}

void DiagramLoadingTest::progress()
{
    QFETCH(int, comments);
    QFETCH(int, entities);
    QFETCH(int, enumerations);
    QFETCH(QString, expected);

    diagram_project diagram;
    for (int i = 0; i < comments; ++i)
        diagram.saveComment(QStringLiteral("note%1").arg(i));
    for (int i = 0; i < entities; ++i)
        diagram.saveEntity(QStringLiteral("app"), QStringLiteral("E%1").arg(i));
    for (int i = 0; i < enumerations; ++i)
        diagram.saveEnumeration(QStringLiteral("app"), QStringLiteral("N%1").arg(i));
    // The spy is attached after the objects are saved and before the load, so that it records what
    // the load itself reports.
    QSignalSpy loading(diagram.scene(), &view::scene::onLoading);
    diagram.load();

    QStringList reported;
    // Each recorded emission is a list of the signal's arguments, the step first and the maximum
    // second.
    for (const QList<QVariant> &each : loading)
        reported << QStringLiteral("%1/%2").arg(each.at(0).toInt()).arg(each.at(1).toInt());
    // Comparing one joined string checks the number of signals, their order and their values at
    // once.
    QCOMPARE(reported.join(QLatin1Char(' ')), expected);
    QVERIFY(diagram.scene()->getRouter());
    // The lists count in long, and QCOMPARE wants the same type on both sides.
    QCOMPARE(diagram.scene()->getListOfCommentItems().count(), long(comments));
    QCOMPARE(diagram.scene()->getListOfEntityItems().count(), long(entities));
    QCOMPARE(diagram.scene()->getListOfEnumerationItems().count(), long(enumerations));
}

void DiagramLoadingTest::savedStates_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<QString>("comment");

    // The three places differ and two of them have a negative coordinate, so a mixed-up row or a
    // lost sign shows. The entity's two sections differ as well, which reveals a swap of the two
    // columns.
    QTest::newRow("saved rows: places and sections of the three kinds, properties closed and "
                  "relationships open")
        << true << "300,40 closed open" << "-50,400 closed" << "20,-70 closed";
}

void DiagramLoadingTest::savedStates()
{
    QFETCH(bool, withRows);
    QFETCH(QString, entity);
    QFETCH(QString, enumeration);
    QFETCH(QString, comment);

    diagram_project diagram;
    const model::entity_ptr target = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::entity_ptr source = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    // Gives S a relationship, so that its relationship section has something to show; the last
    // argument leaves out the inverse.
    diagram.saveRelation(source, QStringLiteral("t"), target, false);
    const model::enumeration_ptr values = diagram.saveEnumeration(QStringLiteral("app"), QStringLiteral("N"));
    const model::comment_ptr note = diagram.saveComment(QStringLiteral("note"));
    if (withRows) {
        // The rows are written through a separate connection, after the objects were saved,
        // because the keys need their ids, and before the load that has to read them.
        const context_test::file_probe probe(diagram.path());
        // The values 300, 40, 0, 1 must come back as "300,40 closed open": 0 closes the properties
        // and 1 opens the relationships.
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, "
                                          "expand_all_properties, expand_all_relations) "
                                          "VALUES ('%1', 300, 40, 0, 1)")
                               .arg(itemKeyOf(source->getId()))));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_enumeration_item (key, pos_x, pos_y, "
                                          "expand_all_values) VALUES ('%1', -50, 400, 0)")
                               .arg(itemKeyOf(values->getId()))));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_comment_item (key, pos_x, pos_y, "
                                          "expand_comment_text) VALUES ('%1', 20, -70, 0)")
                               .arg(itemKeyOf(note->getId()))));
    }
    diagram.load();

    QCOMPARE(entityBoxText(diagram.entityBox(QStringLiteral("S"))), entity);
    const view::enumeration_item *enumerationBox = diagram.enumerationBox(QStringLiteral("N"));
    // Leaves the test before the null box would be used in the comparison below.
    QVERIFY(enumerationBox);
    QCOMPARE(QStringLiteral("%1,%2 %3")
                 .arg(enumerationBox->pos().x())
                 .arg(enumerationBox->pos().y())
                 .arg(enumerationBox->getExpandHeaderAllValues() ? "open" : "closed"),
             enumeration);
    const view::comment_item *commentBox = diagram.commentBox(QStringLiteral("note"));
    QVERIFY(commentBox);
    QCOMPARE(QStringLiteral("%1,%2 %3")
                 .arg(commentBox->pos().x())
                 .arg(commentBox->pos().y())
                 .arg(commentBox->getExpandHeaderComment() ? "open" : "closed"),
             comment);
    // The saved place is the box's old position (the start of a drag).
    QCOMPARE(diagram.entityBox(QStringLiteral("S"))->getOldPosition(),
             diagram.entityBox(QStringLiteral("S"))->pos());
    // Outside the old style the load makes a router, and entity and comment boxes alike carry
    // their obstacle in the item data. The tests of the old style expect the opposite.
    QVERIFY(diagram.scene()->getRouter());
    QVERIFY(diagram.entityBox(QStringLiteral("S"))->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>());
    QVERIFY(
        diagram.commentBox(QStringLiteral("note"))->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>());
}

void DiagramLoadingTest::oldStyleConnectors_data()
{
    QTest::addColumn<QPointF>("targetAt");
    QTest::addColumn<bool>("drawn");

    // S stands at the origin in both rows. With T at x 400 there is a gap between the boxes for
    // the line to cross.
    QTest::newRow("boxes apart: a line from edge to edge with 6 x 6 dots")
        << QPointF(400.0, 0.0) << true;
    // An offset of (30, 10) is smaller than a box, so T lies partly over S and there is no gap to
    // draw in.
    QTest::newRow("overlapping boxes: no line and no dots") << QPointF(30.0, 10.0) << false;
}

void DiagramLoadingTest::oldStyleConnectors()
{
    QFETCH(QPointF, targetAt);
    QFETCH(bool, drawn);

    diagram_project diagram;
    // The style is chosen before the load, since the load is what makes the router or leaves it
    // out.
    diagram.setOldStyle(true);
    const model::entity_ptr target = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::entity_ptr source = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    diagram.saveRelation(source, QStringLiteral("t"), target, true);
    const context_test::file_probe probe(diagram.path());
    // Both boxes get a saved place, so the geometry checked below does not depend on a layout.
    QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, "
                                      "expand_all_properties, expand_all_relations) "
                                      "VALUES ('%1', 0, 0, 1, 1)")
                           .arg(itemKeyOf(source->getId()))));
    QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, "
                                      "expand_all_properties, expand_all_relations) "
                                      "VALUES ('%1', %2, %3, 1, 1)")
                           .arg(itemKeyOf(target->getId()))
                           .arg(targetAt.x())
                           .arg(targetAt.y())));
    diagram.load();

    // Without a router the boxes must not hold an obstacle either; the null pointers read below
    // are the expected result.
    QVERIFY(!diagram.scene()->getRouter());
    const view::entity_item *from = diagram.entityBox(QStringLiteral("S"));
    const view::entity_item *to = diagram.entityBox(QStringLiteral("T"));
    QVERIFY(from && to);
    QVERIFY(!from->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>());
    QVERIFY(!to->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>());
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 1L);
    const view::relationship_item *link = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    // The connector, its line and its two dots exist in both rows. Overlapping boxes only empty
    // their geometry, so code that reads them needs no null check for that case.
    QVERIFY(link && link->getLine() && link->getSourceDot() && link->getTargetDot());
    const QLineF line = link->getLine()->line();
    // A QLineF is null when its two end points are the same, which is how an undrawn connector
    // looks here.
    QCOMPARE(!line.isNull(), drawn);
    if (!drawn) {
        // A null rectangle has neither width nor height, so the dot is there as an item but shows
        // nothing.
        QVERIFY(link->getSourceDot()->rect().isNull());
        QVERIFY(link->getTargetDot()->rect().isNull());
        return;
    }
    // The line leaves the source through its right edge and reaches the
    // target's left edge.
    QCOMPARE(line.p1().x(), from->pos().x() + from->boundingRect().width());
    QCOMPARE(line.p2().x(), to->pos().x());
    // Each dot is centred on its end of the line: an end at (400, 20) gives a rectangle from (397,
    // 17) to (403, 23).
    QCOMPARE(link->getSourceDot()->rect(), QRectF(line.p1() - QPointF(3.0, 3.0), QSizeF(6.0, 6.0)));
    QCOMPARE(link->getTargetDot()->rect(), QRectF(line.p2() - QPointF(3.0, 3.0), QSizeF(6.0, 6.0)));
}

void DiagramLoadingTest::failedStateRead()
{
    diagram_project diagram;
    diagram.saveEnumeration(QStringLiteral("app"), QStringLiteral("N"));
    diagram.saveEntity(QStringLiteral("app"), QStringLiteral("E"));
    const context_test::file_probe probe(diagram.path());
    // A column, not the table: a file missing a table is refused before any load.
    QVERIFY(probe.exec(QStringLiteral("ALTER TABLE t_view_enumeration_item RENAME COLUMN expand_all_values TO renamed")));
    // The renamed column makes the read of the enumeration states fail, while the entity states
    // can still be read.
    diagram.load();

    const QStringList shown = diagram.installation.prompter.texts(QStringLiteral("critical"));
    // One failed read is reported once, not once for each box.
    QCOMPARE(shown.count(), 1);
    QVERIFY2(shown.first().startsWith(
                 QStringLiteral("An error occurred loading all enumerations items state in the scene :\n")),
             qPrintable(shown.first()));
    // The heading checked above is 70 characters long with its line break, so a longer text means
    // that the cause of the error follows it.
    QVERIFY(shown.first().size() > 70);
    // The load went on: both boxes exist, the enumeration at the origin
    // (rows that could not be read may hold a place: none is made up).
    QVERIFY(diagram.entityBox(QStringLiteral("E")));
    QVERIFY(diagram.enumerationBox(QStringLiteral("N")));
    QCOMPARE(diagram.enumerationBox(QStringLiteral("N"))->pos(), QPointF(0.0, 0.0));
}

void DiagramLoadingTest::secondLoad()
{
    diagram_project diagram;
    const model::entity_ptr target = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::entity_ptr source = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    // The relationship has an inverse, yet the two directions share one connector, as the count of
    // 1 below shows.
    diagram.saveRelation(source, QStringLiteral("t"), target, true);
    diagram.saveComment(QStringLiteral("note"));
    diagram.load();
    // A QPointer turns null when its object is destroyed, which is what tells a replaced box from
    // a reused one.
    const QPointer<view::entity_item> firstBox = diagram.entityBox(QStringLiteral("S"));
    const QPointer<view::relationship_item> firstLink =
        diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    QVERIFY(firstBox && firstLink);
    // Taken after the first load as the measure for the second: a frame, box or connector left
    // behind would raise it.
    const int itemCount = diagram.scene()->items().count();

    diagram.load();
    // No event loop runs inside the test, so objects waiting for deferred deletion would still
    // exist at the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstBox);
    QVERIFY(!firstLink);
    QCOMPARE(diagram.scene()->items().count(), itemCount);
    QCOMPARE(diagram.scene()->getListOfEntityItems().count(), 2L);
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 1L);
    // The z values start afresh with each load. The connector has 1000 and so lies beneath the
    // boxes; the comment is filed first at 1000000 and the first entity follows at 1000001.
    // Counters that ran on from the first load would give higher numbers.
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().getByPosition(0)->zValue(), 1000.0);
    QCOMPARE(diagram.scene()->getListOfCommentItems().getByPosition(0)->zValue(), 1000000.0);
    QCOMPARE(diagram.scene()->getListOfEntityItems().getByPosition(0)->zValue(), 1000001.0);
}

void DiagramLoadingTest::routesOnceForAWholeLoad_data()
{
    QTest::addColumn<bool>("positions");

    QTest::newRow("boxes at their saved places") << true;
    QTest::newRow("every box at the origin") << false;
}

// Every box becomes an obstacle before the connectors exist: the router's
// obstacle index is built once, when the connectors are routed.
void DiagramLoadingTest::routesOnceForAWholeLoad()
{
    QFETCH(bool, positions);
    diagram_project diagram;
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 12; ++i) {
        // Spreads the entities over three namespaces: E5 goes to ns2, as 5 % 3 is 2.
        entities << diagram.saveEntity(QStringLiteral("ns%1").arg(i % 3), QStringLiteral("E%1").arg(i));
        // Four columns and three rows at a distance of 300. E5 gets the place (300, 300), from 5 %
        // 4 = 1 and 5 / 4 = 1.
        if (positions)
            diagram.placeBox(entities.last(), (i % 4) * 300.0, (i / 4) * 300.0);
    }
    // Links the entities in a chain, E1 to E0 up to E11 to E10, which makes the 11 connectors
    // expected below.
    for (int i = 1; i < entities.count(); ++i)
        diagram.saveRelation(entities.at(i), QStringLiteral("previous"), entities.at(i - 1), true);
    diagram.saveComment(QStringLiteral("note"));
    diagram.load();

    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 11L);
    QVERIFY(diagram.scene()->getRouter());
    // With 12 entity boxes, a comment and 11 connectors, a build for each box or connector would
    // show at once in this number.
    QCOMPARE(diagram.scene()->getRouter()->obstacleIndexBuilds(), std::size_t(1));
}

void DiagramLoadingTest::sceneRectangleHeldDuringTheLoad_data()
{
    QTest::addColumn<bool>("positions");

    QTest::newRow("boxes at saved places far apart") << true;
    QTest::newRow("boxes placed by the layout") << false;
}

// The scene keeps the rectangle the load set while boxes are filed, so that
// no pass of the window's events has it work out the bounds of every box
// filed so far; the loaded diagram's rectangle holds every box.
void DiagramLoadingTest::sceneRectangleHeldDuringTheLoad()
{
    QFETCH(bool, positions);
    diagram_project diagram;
    for (int i = 0; i < 6; ++i) {
        const model::entity_ptr entity = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("E%1").arg(i));
        // The last box lands at (10000, 7500), so a rectangle that grew with the boxes would
        // differ between the first and the last step.
        if (positions)
            diagram.placeBox(entity, i * 2000.0, i * 1500.0);
    }
    QList<QRectF> during;
    // The signal is sent in the thread of the scene, so the function runs inside the emission and
    // reads the rectangle in the middle of the load, not after it.
    connect(diagram.scene(), &view::scene::onLoading, diagram.scene(),
            [&] { during << diagram.scene()->sceneRect(); });
    diagram.load();

    // One sample for each of the six entities; with fewer, the comparison in the loop would prove
    // little.
    QCOMPARE(during.count(), 6);
    for (const QRectF &rect : std::as_const(during))
        QCOMPARE(rect, during.first());
    // Six equal but null rectangles would pass the loop, so a real size is asked for as well.
    QVERIFY(!during.first().isNull());
    // Checked after the load, when the rectangle may change again to take in the boxes.
    for (const auto &box : diagram.scene()->getListOfEntityItems())
        QVERIFY(diagram.scene()->sceneRect().contains(box.second->sceneBoundingRect()));
}

void DiagramLoadingTest::reloadReleasesEveryObjectOfTheLoad_data()
{
    QTest::addColumn<bool>("eventLoopRan");
    QTest::newRow("after the event loop ran") << true;
    QTest::newRow("before the event loop ran") << false;
}

// A load holds the same objects as the one before it, and the objects of
// the one before are gone, even while the dropped connectors wait for the
// event loop to delete them.
void DiagramLoadingTest::reloadReleasesEveryObjectOfTheLoad()
{
    QFETCH(bool, eventLoopRan);
    diagram_project diagram;
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 6; ++i)
        entities << diagram.saveEntity(QStringLiteral("app"), QStringLiteral("E%1").arg(i));
    // Only i = 2 and i = 4 get an inverse, so the project mixes relationships with one and without
    // one.
    for (int i = 1; i < entities.count(); ++i)
        diagram.saveRelation(entities.at(i), QStringLiteral("previous"), entities.at(i - 1), i % 2 == 0);
    // Gives up the test's own references to the saved entities, so that they cannot hide an object
    // which the diagram fails to release.
    entities.clear();

    diagram.load();
    std::vector<std::weak_ptr<void>> first = projectObjects(diagram.project());
    const int held = aliveCount(first);
    // The relationships for i = 1, 3 and 5 have no inverse. Their three null entries count as not
    // alive, while the rest of the list must be.
    QCOMPARE(held, int(first.size()) - 3);
    // The second round watches the objects made by the first reload, so a reload is tested after a
    // reload too and not just after the first load.
    for (int reload = 0; reload < 2; ++reload) {
        diagram.load();
        // Without this step the dropped connectors still exist at the next check, and the old
        // objects must be gone all the same. A connector that waits for deletion may therefore not
        // own a model object.
        if (eventLoopRan)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(aliveCount(first), 0);
        first = projectObjects(diagram.project());
        // The same number as after the first load shows that a reload neither loses objects nor
        // gathers more of them.
        QCOMPARE(aliveCount(first), held);
    }
}

#include "diagram_loading_test.moc"
