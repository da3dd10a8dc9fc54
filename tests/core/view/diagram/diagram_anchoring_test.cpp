// Connector ends spread along the side of a box that their routes leave
// through, in the order of the boxes at the other ends.
#include "box_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "support/test_registry.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>

#include <QGraphicsScene>
#include <QTest>

#include <memory>

namespace {

// A box of 150 x `height` at `at` with no content, and connectors from it
// to other boxes routed by a router of the test (no scene callbacks).
class anchoring_bench
{
public:
    anchoring_bench() : router(Avoid::OrthogonalRouting), elements({}) {}

    // Ids count up from 1 with the boxes made. The rectangle is set by hand, so the expected
    // anchors depend on the given height and not on fonts or content. The scene owns the box; the
    // vector just points to it.
    view::entity_item *box(const QPointF &at, double height)
    {
        auto *made = new view::entity_item(
            box_test::makeEntity(long(boxes.size() + 1), QStringLiteral("app"), QStringLiteral("B")));
        made->setRect(0.0, 0.0, 150.0, height);
        made->setPos(at);
        scene.addItem(made);
        boxes.push_back(made);
        return made;
    }

    view::relationship_item *link(view::entity_item *from, view::entity_item *to)
    {
        // The running number makes each key unique on the bench. There is no property behind the
        // link, so these tests can look at geometry and nothing that needs a relationship.
        auto *made = new view::relationship_item(
            std::make_pair(QString::number(links.size()), QString()), nullptr, from, to, &router, nullptr);
        // Both ends start at the box centres: a box 60 high at (100, 200) gives (175, 230).
        const QPointF a = QRectF(from->pos(), from->rect().size()).center();
        const QPointF b = QRectF(to->pos(), to->rect().size()).center();
        // The box code finds the route through this data role, so a link without it could not be
        // anchored.
        made->setData(view::item_data::router_connector,
                      QVariant::fromValue(new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(a.x(), a.y())),
                                                             Avoid::ConnEnd(Avoid::Point(b.x(), b.y())))));
        scene.addItem(made);
        links.push_back(made);
        return made;
    }

    // The first point of the route is the end at the source box. An empty route gives (-1, -1),
    // which no row expects as an anchor, so a missing route fails the comparison.
    static QPointF sourceEnd(const view::relationship_item *link)
    {
        const Avoid::PolyLine &route =
            link->data(view::item_data::router_connector).value<Avoid::ConnRef *>()->displayRoute();
        return route.empty() ? QPointF(-1, -1) : QPointF(route.ps.front().x, route.ps.front().y);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // scene deletes its items while the router and the elements they refer to still exist.
    Avoid::Router router;
    box_test::elements elements;
    QGraphicsScene scene;
    std::vector<view::entity_item *> boxes;
    std::vector<view::relationship_item *> links;
};

} // namespace

class DiagramAnchoringTest : public QObject
{
    Q_OBJECT

private slots:
    void spreading_data();
    void spreading();
    void sidesFromRoutes();
    void visitedAndSingleLink();
    void backToCentre();
};

TVL_TEST_CLASS(DiagramAnchoringTest);

void DiagramAnchoringTest::spreading_data()
{
    QTest::addColumn<QPointF>("boxAt");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<QPointF>>("others");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QList<QPointF>>("anchors");

    // Three ends divide the height of 60 into steps of 15: y = 215, 230, 245. The other boxes at y
    // = 80, 300, 500 take them in that order, while the list follows the links as made, hence 245,
    // 215, 230. x is the centre 175 plus a quarter of the width, 37.5.
    QTest::newRow("right side, towards y = 500, 80, 300: ordered by the other boxes' y")
        << QPointF(100, 200) << 60.0 << QList<QPointF>{{600, 500}, {600, 80}, {600, 300}} << 0
        << QList<QPointF>{{212.5, 245}, {212.5, 215}, {212.5, 230}};
    QTest::newRow("left side: a quarter of the width left of the centre")
        << QPointF(100, 200) << 60.0 << QList<QPointF>{{-400, 80}, {-400, 300}} << 180
        << QList<QPointF>{{137.5, 220}, {137.5, 240}};
    // The anchors lie past the centre as seen from the side they leave through: the centre is at y
    // = 340 and a quarter of the height, 20, is added to give 360.
    QTest::newRow("top side of a box 150 wide at x = 0: x = 37.5, 75, 112.5")
        << QPointF(0, 300) << 80.0 << QList<QPointF>{{400, -300}, {-300, -300}, {50, -300}} << 90
        << QList<QPointF>{{112.5, 360}, {37.5, 360}, {75, 360}};
    QTest::newRow("bottom side: a quarter of the height above the centre")
        << QPointF(0, 0) << 80.0 << QList<QPointF>{{-300, 500}, {300, 500}} << 270
        << QList<QPointF>{{50, 20}, {100, 20}};
    // Equal positions leave nothing to order by, so the first link gets 220 and the second 240, in
    // steps of 60 / 3.
    QTest::newRow("two connectors to one other box both get an anchor, in link order")
        << QPointF(100, 200) << 60.0 << QList<QPointF>{{600, 500}, {600, 500}} << 0
        << QList<QPointF>{{212.5, 220}, {212.5, 240}};
}

void DiagramAnchoringTest::spreading()
{
    QFETCH(QPointF, boxAt);
    QFETCH(double, height);
    QFETCH(QList<QPointF>, others);
    QFETCH(int, angle);
    QFETCH(QList<QPointF>, anchors);

    anchoring_bench bench;
    view::entity_item *box = bench.box(boxAt, height);
    QList<view::relationship_item *> links;
    // Holds the target of the previous link only, so a row that wants a shared box has to list its
    // place twice in a row.
    view::entity_item *shared = nullptr;
    for (const QPointF &other : others) {
        // The same place twice: one box at the other end of both.
        view::entity_item *target = shared && shared->pos() == other ? shared : bench.box(other, 40.0);
        shared = target;
        links << bench.link(box, target);
    }
    // 0 is the right side and 180 the left, where ends spread in y; 90 is the top and 270 the
    // bottom, where they spread in x.
    if (angle == 0 || angle == 180)
        box->fixCollisionsHorizontal(links, angle);
    else
        box->fixCollisionsVertical(links, angle);

    for (int i = 0; i < links.count(); ++i)
        QCOMPARE(anchoring_bench::sourceEnd(links.at(i)), anchors.at(i));
}

void DiagramAnchoringTest::sidesFromRoutes()
{
    anchoring_bench bench;
    view::entity_item *box = bench.box(QPointF(100, 200), 60.0);
    // Straight routes: one to the right, one to the left.
    view::relationship_item *right = bench.link(box, bench.box(QPointF(600, 200), 60.0));
    // This link points into the box, so its side has to be found from the target end of the route,
    // while the other one is judged by its source end.
    view::relationship_item *left = bench.link(bench.box(QPointF(-400, 200), 60.0), box);
    QSet<view::base_item *> visited;

    QVERIFY(!box->checkConnectorsCollisions(true, visited));
    QCOMPARE(box->getLinksRight(), QList<view::relationship_item *>{right});
    QCOMPARE(box->getLinksLeft(), QList<view::relationship_item *>{left});
    QVERIFY(box->getLinksTop().isEmpty() && box->getLinksBottom().isEmpty());
    // Three is the box and its two neighbours.
    QCOMPARE(visited.count(), 3);
}

void DiagramAnchoringTest::visitedAndSingleLink()
{
    anchoring_bench bench;
    view::entity_item *box = bench.box(QPointF(100, 200), 60.0);
    view::relationship_item *only = bench.link(box, bench.box(QPointF(600, 150), 60.0));
    // One link has nothing to be spread against, so its end has to stay at the box centre.
    const QPointF before = anchoring_bench::sourceEnd(only);
    QSet<view::base_item *> visited;
    QVERIFY(!box->checkConnectorsCollisions(true, visited));
    QCOMPARE(anchoring_bench::sourceEnd(only), before);

    bench.link(box, bench.box(QPointF(600, 260), 60.0));
    // A box already in the set ends the walk at once: it now has two links, yet no neighbour is
    // added. This keeps boxes linked in a circle from being visited without end.
    QSet<view::base_item *> seen{box};
    QVERIFY(!box->checkConnectorsCollisions(true, seen));
    QCOMPARE(seen.count(), 1);
}

void DiagramAnchoringTest::backToCentre()
{
    anchoring_bench bench;
    view::entity_item *lonely = bench.box(QPointF(0, 0), 60.0);
    QSet<view::base_item *> visited;
    lonely->putAllConnectorsToCenter(true, visited);
    // A box without links does not even enter itself, so the same set can be used again below.
    QVERIFY(visited.isEmpty());

    view::entity_item *box = bench.box(QPointF(100, 200), 60.0);
    view::relationship_item *link = bench.link(box, bench.box(QPointF(600, 150), 60.0));
    QList<view::relationship_item *> links{link, bench.link(box, bench.box(QPointF(600, 260), 60.0))};
    box->fixCollisionsHorizontal(links, 0);
    // The target at y = 150 comes before the one at y = 260, so of the anchors 220 and 240 this
    // link has the upper.
    QCOMPARE(anchoring_bench::sourceEnd(link), QPointF(212.5, 220));
    box->putAllConnectorsToCenter(true, visited);
    // The centre of the box is (100 + 75, 200 + 30).
    QCOMPARE(anchoring_bench::sourceEnd(link), QPointF(175, 230));
    QCOMPARE(visited.count(), 3);
}

#include "diagram_anchoring_test.moc"
