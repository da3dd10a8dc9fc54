// The bounds of the scene's items kept per top-level item: after each
// change, the same as the union of every item's rectangle, hidden ones
// included; nothing when the listed items do not hold every item. Told of
// every change, the bounds read only the items touched.
#include "core/view/diagram/top_item_bounds.h"
#include "support/test_registry.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

#include <functional>

namespace {

// The grid's boxes, each with a row that reaches one unit past the box's
// right edge, hidden by the box's clip as the diagram's rows are.
struct grid
{
    // The scene owns the boxes and, through them, the rows; the lists hold plain pointers. Members
    // are destroyed in reverse order, so the bounds are gone before the scene deletes its items.
    QGraphicsScene diagram;
    QList<QGraphicsRectItem *> boxes;
    QList<QGraphicsRectItem *> rows;
    view::top_item_bounds bounds;

    // Built from the boxes at each call, so a box that a change adds to or takes from the list is
    // reflected at the next reading.
    QList<const QGraphicsItem *> tops() const { return {boxes.cbegin(), boxes.cend()}; }
};

using grid_change = std::function<void(grid &)>;

// 5 x 4 boxes of 100 x 60, 50 apart, indexed as the diagram is.
void fillGrid(grid &made)
{
    made.diagram.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            QGraphicsRectItem *box = made.diagram.addRect(QRectF(0, 0, 100, 60));
            box->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
            // Box index is row * 5 + column: 6 sits at (150, 110) and 19 at (600, 330). Pens
            // aside, the last column's boxes end at x = 700 and their rows at 701, so the rows set
            // the right edge.
            box->setPos(column * 150, row * 110);
            // The parent brings the row into the scene and owns it. Rows and boxes are appended
            // together, so one index serves both lists.
            made.rows << new QGraphicsRectItem(QRectF(10, 20, 91, 10), box);
            made.boxes << box;
        }
}

void removeBox(grid &made, int index)
{
    // Later entries of both lists move down by one, so callers that remove several boxes go from
    // the highest index to the lowest.
    QGraphicsRectItem *box = made.boxes.takeAt(index);
    made.rows.removeAt(index);
    // The bounds are told while the box still exists. After removeItem() the caller owns the box,
    // and deleting it deletes its row as well, which is why the row's pointer was dropped from the
    // list above.
    made.bounds.forget(box);
    made.diagram.removeItem(box);
    delete box;
}

} // namespace

// Lets QTest carry the function type in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(grid_change)

class TopItemBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void boundsAfterChange_data();
    void boundsAfterChange();
    void itemOutsideTheTops();
    void boundsFromToldChanges_data();
    void boundsFromToldChanges();
    void untoldNewTopItem();
};

void TopItemBoundsTest::boundsAfterChange_data()
{
    QTest::addColumn<grid_change>("change");
    // Boxes 0, 4, 15 and 19 are the corners; 6 lies inside.
    QTest::newRow("nothing changed") << grid_change([](grid &) {});
    QTest::newRow("inner box moved") << grid_change([](grid &made) { made.boxes.at(6)->moveBy(20, 10); });
    QTest::newRow("left column moved in") << grid_change([](grid &made) {
        // Boxes 0, 5, 10 and 15 all have to move, as any one left behind would hold the left edge
        // at 0. Together they bring it to 60.
        for (int row = 0; row < 4; ++row)
            made.boxes.at(row * 5)->moveBy(60, 0);
    });
    QTest::newRow("right column removed") << grid_change([](grid &made) {
        // Removes 19, 14, 9 and 4 in that order, so the indexes still to come stay valid. The
        // right edge falls back to column 3's rows, 450 + 101 = 551.
        for (int row = 3; row >= 0; --row)
            removeBox(made, row * 5 + 4);
    });
    QTest::newRow("bottom row shrunk") << grid_change([](grid &made) {
        // The boxes now end at 330 + 10 = 340, but their rows still reach 330 + 30 = 360, so the
        // rows decide the new bottom edge.
        for (int column = 0; column < 5; ++column)
            made.boxes.at(15 + column)->setRect(QRectF(0, 0, 100, 10));
    });
    QTest::newRow("box added far out") << grid_change([](grid &made) {
        QGraphicsRectItem *box = made.diagram.addRect(QRectF(0, 0, 30, 30));
        box->setPos(-4000, 9000);
        // The new box has to be listed as well, or the listed items would no longer hold every
        // item and of() would give nothing.
        made.boxes << box;
    });
    QTest::newRow("corner box grown") << grid_change(
        [](grid &made) { made.boxes.at(19)->setRect(QRectF(0, 0, 400, 300)); });
    QTest::newRow("top row hidden") << grid_change([](grid &made) {
        // The expected bounds don't change, because itemsBoundingRect() counts hidden items too.
        for (int column = 0; column < 5; ++column)
            made.boxes.at(column)->hide();
    });
    QTest::newRow("every row hidden") << grid_change([](grid &made) {
        for (QGraphicsRectItem *row : std::as_const(made.rows))
            row->hide();
    });
    QTest::newRow("child beyond the edge") << grid_change([](grid &made) {
        // The child spans y from 110 + 900 = 1010 to 1030, far below the grid's 390. Its parent
        // clips it, yet it counts.
        auto *child = new QGraphicsRectItem(QRectF(0, 0, 20, 20), made.boxes.at(6));
        child->setPos(0, 900);
    });
    QTest::newRow("child of a row beyond the edge") << grid_change([](grid &made) {
        // Two levels below the top-level box, this item moves the right edge to 600 + 300 + 20 =
        // 920.
        auto *child = new QGraphicsRectItem(QRectF(0, 0, 20, 20), made.rows.at(19));
        child->setPos(300, 0);
    });
    QTest::newRow("clipped row widened, its box forgotten") << grid_change([](grid &made) {
        // The row now ends at 600 + 105 = 705 instead of 701, while the box's own rectangle stays
        // as it was. The change is made known by forgetting the box.
        made.rows.at(19)->setRect(QRectF(10, 20, 95, 10));
        made.bounds.forget(made.boxes.at(19));
    });
    QTest::newRow("row moved out of its box") << grid_change([](grid &made) { made.rows.at(4)->setPos(0, -300); });
    QTest::newRow("all but one inner box removed") << grid_change([](grid &made) {
        // Counting down keeps box 6 at index 6 until it has been skipped. Removing 5 to 0 then
        // shifts it to the front, with no index left that could hit it.
        for (int index = made.boxes.size() - 1; index >= 0; --index)
            if (index != 6)
                removeBox(made, index);
    });
}

void TopItemBoundsTest::boundsAfterChange()
{
    QFETCH(grid_change, change);
    grid made;
    fillGrid(made);
    // This first reading gives the bounds something to keep, so the reading after the change shows
    // whether stale rectangles survive.
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
    change(made);
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
    // Read again with nothing changed, the kept rectangles give the same.
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
    // A fresh reading agrees with the kept one.
    QCOMPARE(view::top_item_bounds().of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
}

void TopItemBoundsTest::itemOutsideTheTops()
{
    grid made;
    fillGrid(made);
    QVERIFY(made.bounds.of(made.diagram, made.tops()).has_value());
    // The new item is not in the boxes list, so tops() leaves it out and of() must give no value
    // rather than bounds that are too small.
    made.diagram.addRect(QRectF(0, 0, 10, 10))->setPos(-500, 0);
    QVERIFY(!made.bounds.of(made.diagram, made.tops()).has_value());
    grid other;
    fillGrid(other);
    QList<const QGraphicsItem *> fewer = other.tops();
    // Here the list is short from the very first reading, with nothing kept from an earlier
    // complete one.
    fewer.removeLast();
    QVERIFY(!other.bounds.of(other.diagram, fewer).has_value());
}

void TopItemBoundsTest::boundsFromToldChanges_data()
{
    QTest::addColumn<grid_change>("change");
    // Boxes 0, 4, 15 and 19 are the corners; 6 lies inside.
    QTest::newRow("nothing changed") << grid_change([](grid &) {});
    QTest::newRow("inner box moved") << grid_change([](grid &made) {
        made.boxes.at(6)->moveBy(20, 10);
        // Unlike in the data for boundsAfterChange(), each change here is reported, by touch() or
        // by the forget() in removeBox(), because ofChanges() is not given the scene to look at.
        made.bounds.touch(made.boxes.at(6));
    });
    QTest::newRow("corner box moved out") << grid_change([](grid &made) {
        // Box 19 goes to (900, 530), so the bounds grow to 1001 on the right and 590 at the
        // bottom.
        made.boxes.at(19)->moveBy(300, 200);
        made.bounds.touch(made.boxes.at(19));
    });
    QTest::newRow("corner box moved in") << grid_change([](grid &made) {
        // The bounds stay the same although a corner moved: boxes 5, 10 and 15 still hold the left
        // edge at 0, and boxes 1 to 4 the top.
        made.boxes.at(0)->moveBy(60, 40);
        made.bounds.touch(made.boxes.at(0));
    });
    QTest::newRow("right column removed") << grid_change([](grid &made) {
        for (int row = 3; row >= 0; --row)
            removeBox(made, row * 5 + 4);
    });
    QTest::newRow("inner box removed") << grid_change([](grid &made) { removeBox(made, 6); });
    QTest::newRow("box added far out") << grid_change([](grid &made) {
        QGraphicsRectItem *box = made.diagram.addRect(QRectF(0, 0, 30, 30));
        box->setPos(-4000, 9000);
        made.boxes << box;
        // Touching a box that the bounds have not met yet is how a new top-level item is
        // announced.
        made.bounds.touch(box);
    });
    QTest::newRow("corner box shrunk") << grid_change([](grid &made) {
        // Nothing changes in the union: the box's row still ends at 701, and boxes 15 to 18 keep
        // the bottom at 390.
        made.boxes.at(19)->setRect(QRectF(0, 0, 40, 20));
        made.bounds.touch(made.boxes.at(19));
    });
    QTest::newRow("clipped row widened, its box touched") << grid_change([](grid &made) {
        made.rows.at(19)->setRect(QRectF(10, 20, 95, 10));
        made.bounds.touch(made.boxes.at(19));
    });
    QTest::newRow("box touched, then removed") << grid_change([](grid &made) {
        made.boxes.at(4)->moveBy(900, 0);
        // The box is deleted before ofChanges() runs, so this earlier touch must not lead back to
        // it.
        made.bounds.touch(made.boxes.at(4));
        removeBox(made, 4);
    });
    QTest::newRow("all but one inner box removed") << grid_change([](grid &made) {
        for (int index = made.boxes.size() - 1; index >= 0; --index)
            if (index != 6)
                removeBox(made, index);
    });
}

void TopItemBoundsTest::boundsFromToldChanges()
{
    QFETCH(grid_change, change);
    grid made;
    fillGrid(made);
    // A full reading has to come first, since ofChanges() continues from it.
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
    change(made);
    // Only the number of top-level items is passed, not the scene.
    QCOMPARE(made.bounds.ofChanges(made.boxes.size()), made.diagram.itemsBoundingRect());
    // Nothing told since: the same answer, and a full reading agrees.
    QCOMPARE(made.bounds.ofChanges(made.boxes.size()), made.diagram.itemsBoundingRect());
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
}

void TopItemBoundsTest::untoldNewTopItem()
{
    grid made;
    // Zero items would match the empty scene, but without any full reading there is still no
    // answer.
    QVERIFY(!made.bounds.ofChanges(0).has_value());
    fillGrid(made);
    QVERIFY(made.bounds.of(made.diagram, made.tops()).has_value());
    // The box is listed but never touched: 21 items are passed after a reading of 20, and no value
    // may come back.
    made.boxes << made.diagram.addRect(QRectF(-900, 0, 10, 10));
    QVERIFY(!made.bounds.ofChanges(made.boxes.size()).has_value());
    // Once read in full again, told changes are followed again.
    QCOMPARE(made.bounds.of(made.diagram, made.tops()), made.diagram.itemsBoundingRect());
    // The left edge moves from -900 to -1000, which shows that a told change is followed again.
    made.boxes.constLast()->moveBy(-100, 0);
    made.bounds.touch(made.boxes.constLast());
    QCOMPARE(made.bounds.ofChanges(made.boxes.size()), made.diagram.itemsBoundingRect());
}

TVL_TEST_CLASS(TopItemBoundsTest);

#include "top_item_bounds_test.moc"
