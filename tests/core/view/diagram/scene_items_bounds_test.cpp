// The bounds of a scene's items found from an earlier answer through the
// scene's index: after each change, the same as the union of every item's
// rectangle, hidden ones included.
#include "core/view/diagram/scene_items_bounds.h"
#include "support/test_registry.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using bounds_change = std::function<void(QGraphicsScene &, QList<QGraphicsRectItem *> &)>;

// The union as a full reading of the scene gives it.
QRectF everyItem(const QGraphicsScene &diagram)
{
    // QGraphicsScene walks all its items here, hidden ones and children too, so this is the
    // reference for each comparison below.
    return diagram.itemsBoundingRect();
}

// A grid of 5 x 4 boxes of 100 x 60, 50 apart, indexed as the diagram is.
QList<QGraphicsRectItem *> fillGrid(QGraphicsScene &diagram)
{
    diagram.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    QList<QGraphicsRectItem *> boxes;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            QGraphicsRectItem *box = diagram.addRect(QRectF(0, 0, 100, 60));
            // Indexes run row by row: box 6 is row 1, column 1, at (150, 110). The last box starts
            // at (600, 330), so the rectangles span 0 to 700 across and 0 to 390 down, before the
            // pen's half width.
            box->setPos(column * 150, row * 110);
            boxes << box;
        }
    return boxes;
}

} // namespace

// The macro specializes a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. addColumn and QFETCH need it to carry the function type.
Q_DECLARE_METATYPE(bounds_change)

class SceneItemsBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void boundsAfterChange_data();
    void boundsAfterChange();
};

void SceneItemsBoundsTest::boundsAfterChange_data()
{
    // Each lambda is wrapped in bounds_change because the row's value must have exactly the
    // column's type.
    QTest::addColumn<bounds_change>("change");
    // Boxes 0, 4, 15 and 19 are the corners; 6 lies inside.
    QTest::newRow("nothing changed") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &) {});
    QTest::newRow("inner box moved") << bounds_change(
        [](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) { boxes.at(6)->moveBy(20, 10); });
    // The left edge goes from 0 to 60, still left of the next column at 150, so the union must
    // shrink.
    QTest::newRow("left column moved in") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) {
        for (int row = 0; row < 4; ++row)
            boxes.at(row * 5)->moveBy(60, 0);
    });
    QTest::newRow("right column removed") << bounds_change([](QGraphicsScene &diagram, QList<QGraphicsRectItem *> &boxes) {
        for (int row = 0; row < 4; ++row) {
            QGraphicsRectItem *box = boxes.at(row * 5 + 4);
            // removeItem hands ownership to the caller, hence the delete. The right edge falls
            // from 700 to 550.
            diagram.removeItem(box);
            delete box;
        }
    });
    // The bottom edge rises from 390 to 340, still below the row above, which ends at 280.
    QTest::newRow("bottom row shrunk") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) {
        for (int column = 0; column < 5; ++column)
            boxes.at(15 + column)->setRect(QRectF(0, 0, 100, 10));
    });
    QTest::newRow("box added far out") << bounds_change([](QGraphicsScene &diagram, QList<QGraphicsRectItem *> &) {
        diagram.addRect(QRectF(0, 0, 30, 30))->setPos(-4000, 9000);
    });
    QTest::newRow("corner box grown") << bounds_change(
        [](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) { boxes.at(19)->setRect(QRectF(0, 0, 400, 300)); });
    // Hidden boxes still count, so the union stays as it was although no shown box touches the top
    // edge.
    QTest::newRow("top row hidden") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) {
        for (int column = 0; column < 5; ++column)
            boxes.at(column)->hide();
    });
    QTest::newRow("hidden box beyond the edge") << bounds_change([](QGraphicsScene &diagram, QList<QGraphicsRectItem *> &) {
        QGraphicsRectItem *far = diagram.addRect(QRectF(0, 0, 30, 30));
        far->setPos(-700, -900);
        far->hide();
    });
    QTest::newRow("every box hidden") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) {
        for (QGraphicsRectItem *box : boxes)
            box->hide();
    });
    QTest::newRow("child beyond the edge") << bounds_change([](QGraphicsScene &, QList<QGraphicsRectItem *> &boxes) {
        auto *child = new QGraphicsRectItem(QRectF(0, 0, 20, 20), boxes.at(6));
        // The position is relative to box 6, so the child lands at (150, 1010) in the scene, far
        // below the grid.
        child->setPos(0, 900);
    });
    QTest::newRow("all but one inner box removed") << bounds_change(
        [](QGraphicsScene &diagram, QList<QGraphicsRectItem *> &boxes) {
            // Deleting a box leaves the list itself untouched, so the indexes hold and box 6 alone
            // survives.
            for (int index = 0; index < boxes.size(); ++index) {
                if (index == 6)
                    continue;
                diagram.removeItem(boxes.at(index));
                delete boxes.at(index);
            }
        });
}

void SceneItemsBoundsTest::boundsAfterChange()
{
    QFETCH(bounds_change, change);
    QGraphicsScene diagram;
    QList<QGraphicsRectItem *> boxes = fillGrid(diagram);
    // A null rectangle stands for having no earlier answer.
    const view::items_bounds before = view::itemsBoundsFrom(diagram, QRectF());
    QCOMPARE(before.all, everyItem(diagram));
    change(diagram, boxes);
    // before.shown was taken ahead of the change, so it may now be too large, too small or off to
    // one side.
    QCOMPARE(view::itemsBoundsFrom(diagram, before.shown).all, everyItem(diagram));
    // An earlier answer far from the items leads to the same rectangle.
    QCOMPARE(view::itemsBoundsFrom(diagram, QRectF(-1e6, -1e6, 2e6, 2e6)).all, everyItem(diagram));
    // This small rectangle lies in the gap between rows 1 and 2, from 170 to 220 down, and touches
    // no box.
    QCOMPARE(view::itemsBoundsFrom(diagram, QRectF(300, 200, 1, 1)).all, everyItem(diagram));
    // The shown items' own bounds lead the next answer to the same rectangle.
    const view::items_bounds after = view::itemsBoundsFrom(diagram, before.shown);
    QCOMPARE(view::itemsBoundsFrom(diagram, after.shown).shown, after.shown);
}

TVL_TEST_CLASS(SceneItemsBoundsTest);

#include "scene_items_bounds_test.moc"
