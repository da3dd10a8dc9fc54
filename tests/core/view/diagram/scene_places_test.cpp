// Where the loaded diagram finds its boxes: a point or an area of the scene
// gives the boxes that lie there after a box moved, a section closed or a
// project was loaded again; the scene rectangle covers every item with its
// margin; a box's shape follows its rectangle and its pen.
#include "diagram_project_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// Whether the scene shows `box` at `point` (its rows and headers count).
bool showsBoxAt(const view::scene &diagram, const QPointF &point, const view::entity_item *box)
{
    // A hit on a row or header is traced up to its top-level item. The comparison is by pointer,
    // so a box pointer from before another load can't stand for the new box.
    for (const QGraphicsItem *item : diagram.items(point))
        if (item == box || item->topLevelItem() == box)
            return true;
    return false;
}

// Two boxes side by side, loaded.
struct two_boxes
{
    // The project holds the scene. The two pointers only refer to boxes in it and are fetched
    // again once the project is loaded again.
    diagram_project project;
    view::entity_item *west = nullptr;
    view::entity_item *east = nullptr;

    two_boxes()
    {
        const model::entity_ptr westEntity = project.saveEntity(QStringLiteral("shop"), QStringLiteral("West"));
        const model::entity_ptr eastEntity = project.saveEntity(QStringLiteral("shop"), QStringLiteral("East"));
        project.placeBox(westEntity, 0.0, 0.0);
        project.placeBox(eastEntity, 400.0, 0.0);
        // Load comes after both boxes are placed and before they are looked up by name, because
        // the lookups read the loaded diagram.
        project.load();
        west = project.entityBox(QStringLiteral("West"));
        east = project.entityBox(QStringLiteral("East"));
    }
};

} // namespace

class ScenePlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsFindTheBoxesThere_data();
    void pointsFindTheBoxesThere();
    void sceneRectCoversEveryItem();
    void shapeFollowsRectAndPen_data();
    void shapeFollowsRectAndPen();
};

TVL_TEST_CLASS(ScenePlacesTest);

void ScenePlacesTest::pointsFindTheBoxesThere_data()
{
    QTest::addColumn<int>("change");
    // These numbers are matched by hand in the test's branches: 0 and 1 have their own, and any
    // other value runs the reload branch.
    const int moved = 0;
    const int closed = 1;
    const int reloaded = 2;
    QTest::newRow("a box moved far away: found there, not where it was") << moved;
    QTest::newRow("a box whose sections closed: not found below its header") << closed;
    QTest::newRow("the project loaded again: the same boxes at the same places") << reloaded;
}

void ScenePlacesTest::pointsFindTheBoxesThere()
{
    QFETCH(int, change);
    two_boxes boxes;
    // A failed check returns from the test here, so the dereferences below never meet a null box.
    QVERIFY(boxes.west && boxes.east);
    view::scene *diagram = boxes.project.scene();
    // Both points are taken in scene coordinates before the change, so they keep marking where the
    // box was, 6 units inside its bottom and top edges.
    const QPointF westLow = boxes.west->mapToScene(QPointF(20.0, boxes.west->rect().height() - 6.0));
    const QPointF westTop = boxes.west->mapToScene(QPointF(20.0, 6.0));
    // The hit before the change gives the later misses their meaning: the point did belong to the
    // box.
    QVERIFY(showsBoxAt(*diagram, westLow, boxes.west));

    if (change == 0) {
        boxes.project.moveBox(boxes.west, 3000.0, 2000.0);
        QVERIFY(!showsBoxAt(*diagram, westLow, boxes.west));
        QVERIFY(!showsBoxAt(*diagram, westTop, boxes.west));
        // The box's local point (20, 6) with the box at (3000, 2000) is (3020, 2006) in the scene.
        QVERIFY(showsBoxAt(*diagram, QPointF(3020.0, 2006.0), boxes.west));
    } else if (change == 1) {
        boxes.west->setExpandHeaderAllProperties(false);
        boxes.west->setExpandHeaderAllRelations(false);
        // The two points lie height - 12 apart. A loaded height of 200 would thus have to fall
        // below 188, which leaves the old low point at 194 under the new bottom edge.
        QVERIFY(boxes.west->rect().height() < westLow.y() - westTop.y());
        QVERIFY(!showsBoxAt(*diagram, westLow, boxes.west));
        QVERIFY(showsBoxAt(*diagram, westTop, boxes.west));
    } else {
        boxes.project.load();
        // The pointer is fetched anew after the load, while westLow still dates from the first
        // one, so the hit needs the same place and height. A null box would fail the check too.
        boxes.west = boxes.project.entityBox(QStringLiteral("West"));
        QVERIFY(showsBoxAt(*diagram, westLow, boxes.west));
    }
    // East is left alone in all three cases and must still be found at its own place.
    const view::entity_item *east = boxes.project.entityBox(QStringLiteral("East"));
    QVERIFY(showsBoxAt(*diagram, east->mapToScene(QPointF(20.0, 6.0)), east));
    QVERIFY(!showsBoxAt(*diagram, QPointF(-500.0, -500.0), east));
}

void ScenePlacesTest::sceneRectCoversEveryItem()
{
    two_boxes boxes;
    view::scene *diagram = boxes.project.scene();
    const qreal margin = 50.0;
    QCOMPARE(diagram->sceneRect(), diagram->itemsBoundingRect().adjusted(-margin, -margin, margin, margin));
    // This move pushes the bounds out to the left and downwards, so a rectangle kept from the load
    // would no longer match.
    boxes.project.moveBox(boxes.east, -900.0, 1500.0);
    diagram->doUpdateSceneRect(QList<QString>());
    QCOMPARE(diagram->sceneRect(), diagram->itemsBoundingRect().adjusted(-margin, -margin, margin, margin));
}

void ScenePlacesTest::shapeFollowsRectAndPen_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("penWidth");
    // A null rectangle and a zero pen width mean "leave as loaded"; the test skips the matching
    // setter.
    QTest::newRow("as loaded") << QRectF() << 0.0;
    QTest::newRow("a taller rectangle") << QRectF(0.0, 0.0, 150.0, 600.0) << 0.0;
    QTest::newRow("a wider pen") << QRectF() << 6.0;
    QTest::newRow("both") << QRectF(0.0, 0.0, 320.0, 40.0) << 4.0;
}

void ScenePlacesTest::shapeFollowsRectAndPen()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, penWidth);
    two_boxes boxes;
    view::entity_item *box = boxes.west;
    // The result is dropped on purpose: a shape kept from this call would be out of date after the
    // setters below and would fail the comparison.
    box->shape();
    if (!rect.isNull())
        box->setRect(rect);
    if (penWidth > 0.0) {
        // The pen is copied and only its width changed, so its other properties stay as the box
        // had them.
        QPen pen = box->pen();
        pen.setWidthF(penWidth);
        box->setPen(pen);
    }
    // The rectangle that the pen's outline covers.
    QGraphicsRectItem plain(box->rect());
    plain.setPen(box->pen());
    // A pen is drawn centred on the edge, so half of it lies outside. For 320 x 40 with a pen of
    // 4, the outline runs from (-2, -2) to (322, 42).
    const qreal halfPen = box->pen().widthF() / 2.0;
    QPainterPath outline;
    outline.addRect(box->rect().adjusted(-halfPen, -halfPen, halfPen, halfPen));
    // Paths compare element by element, so this checks the outline itself; the next line checks
    // its extent against Qt's own rectangle item.
    QCOMPARE(box->shape(), outline);
    QCOMPARE(box->shape().boundingRect(), plain.shape().boundingRect());
}

#include "scene_places_test.moc"
