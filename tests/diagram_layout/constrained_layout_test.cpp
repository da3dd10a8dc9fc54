#include "generated_diagram.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

using layouttest::BoxSize;
using layouttest::GeneratedDiagram;
using Quad = std::vector<double>;

namespace {

constexpr double tolerance = 1e-6;
// How far apart the layout keeps the rectangles of one namespace, beyond the margin they
// already hold.
constexpr double rectangleSpacing = 40.0;
// The least share of the drawing's extent that a large generated diagram's boxes cover.
constexpr double minimumBoxShare = 0.07;

bool overlapping(const Quad &a, const Quad &b)
{
    return std::min(a[2], b[2]) - std::max(a[0], b[0]) > tolerance
        && std::min(a[3], b[3]) - std::max(a[1], b[1]) > tolerance;
}

// The free space between two rectangles along the axis on which they lie furthest apart.
double gapBetween(const Quad &a, const Quad &b)
{
    return std::max({b[0] - a[2], a[0] - b[2], b[1] - a[3], a[1] - b[3]});
}

double centreDistance(const Quad &a, const Quad &b)
{
    return std::hypot((a[0] + a[2] - b[0] - b[2]) / 2, (a[1] + a[3] - b[1] - b[3]) / 2);
}

// The mean centre distance of the connected boxes, and of all pairs of boxes.
std::pair<double, double> meanDistances(const GeneratedDiagram &diagram, const std::vector<Quad> &rectangles)
{
    double connected = 0.0;
    for (const auto &[from, to] : diagram.edges)
        connected += centreDistance(rectangles[from], rectangles[to]);
    connected /= double(diagram.edges.size());
    double overall = 0.0;
    for (std::size_t a = 0; a < rectangles.size(); ++a)
        for (std::size_t b = a + 1; b < rectangles.size(); ++b)
            overall += centreDistance(rectangles[a], rectangles[b]);
    overall /= double(rectangles.size() * (rectangles.size() - 1) / 2);
    return {connected, overall};
}

Quad extentOf(const std::vector<Quad> &rectangles, const std::vector<unsigned> &members)
{
    Quad extent = rectangles[members.front()];
    for (unsigned member : members) {
        extent[0] = std::min(extent[0], rectangles[member][0]);
        extent[1] = std::min(extent[1], rectangles[member][1]);
        extent[2] = std::max(extent[2], rectangles[member][2]);
        extent[3] = std::max(extent[3], rectangles[member][3]);
    }
    return extent;
}

Quad extentOfAll(const std::vector<Quad> &rectangles)
{
    std::vector<unsigned> all(rectangles.size());
    for (unsigned index = 0; index < all.size(); ++index)
        all[index] = index;
    return extentOf(rectangles, all);
}

// How many times longer the extent is than high, or higher than long.
double elongation(const Quad &extent)
{
    const double width = extent[2] - extent[0];
    const double height = extent[3] - extent[1];
    return std::max(width, height) / std::min(width, height);
}

QString sizeText(const Quad &extent)
{
    return QStringLiteral("%1 wide, %2 tall").arg(extent[2] - extent[0]).arg(extent[3] - extent[1]);
}

// The boxes of each namespace; comments belong to none.
std::map<int, std::vector<unsigned>> namespaceMembers(const GeneratedDiagram &diagram)
{
    std::map<int, std::vector<unsigned>> members;
    for (unsigned box = 0; box < diagram.namespaceOf.size(); ++box)
        if (diagram.namespaceOf[box] >= 0)
            members[diagram.namespaceOf[box]].push_back(box);
    return members;
}

// The generated diagram of the current test row's box count and seed.
GeneratedDiagram rowDiagram()
{
    QFETCH(unsigned, boxCount);
    QFETCH(unsigned, seed);
    return layouttest::generateDiagram(boxCount, seed);
}

} // namespace

class ConstrainedLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void generatedDiagrams_data()
    {
        QTest::addColumn<unsigned>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("10 boxes") << 10u << 5u;
        QTest::newRow("100 boxes") << 100u << 17u;
        QTest::newRow("300 boxes") << 300u << 29u;
    }

    void generatedDiagrams()
    {
        QFETCH(unsigned, boxCount);
        QFETCH(unsigned, seed);
        const GeneratedDiagram diagram = layouttest::generateDiagram(boxCount, seed);
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        QCOMPARE(rectangles.size(), std::size_t(boxCount));

        for (std::size_t a = 0; a < rectangles.size(); ++a) {
            QCOMPARE(rectangles[a][2] - rectangles[a][0],
                     diagram.sizes[a].width + 2 * layouttest::rectangleMargin);
            for (std::size_t b = a + 1; b < rectangles.size(); ++b) {
                QVERIFY2(!overlapping(rectangles[a], rectangles[b]),
                         qPrintable(QStringLiteral("boxes %1 and %2 overlap").arg(a).arg(b)));
                // Boxes of one namespace leave room for connectors between them.
                if (diagram.namespaceOf[a] >= 0 && diagram.namespaceOf[a] == diagram.namespaceOf[b])
                    QVERIFY2(gapBetween(rectangles[a], rectangles[b]) >= rectangleSpacing - tolerance,
                             qPrintable(QStringLiteral("boxes %1 and %2 are %3 apart")
                                            .arg(a)
                                            .arg(b)
                                            .arg(gapBetween(rectangles[a], rectangles[b]))));
            }
        }

        // The extent of every namespace is free of other namespaces' boxes and comments.
        for (const auto &[space, boxes] : namespaceMembers(diagram)) {
            const Quad extent = extentOf(rectangles, boxes);
            for (unsigned box = 0; box < boxCount; ++box)
                QVERIFY2(diagram.namespaceOf[box] == space || !overlapping(extent, rectangles[box]),
                         qPrintable(QStringLiteral("box %1 lies in namespace %2").arg(box).arg(space)));
        }

        // Connected boxes end up nearer each other than boxes in general.
        const auto [connected, overall] = meanDistances(diagram, rectangles);
        QVERIFY2(connected < 0.8 * overall,
                 qPrintable(QStringLiteral("connected %1, overall %2").arg(connected).arg(overall)));
    }

    void namespacesFaceTheirOutsideConnections_data()
    {
        QTest::addColumn<unsigned>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("40 boxes") << 40u << 3u;
        QTest::newRow("150 boxes") << 150u << 29u;
        QTest::newRow("300 boxes") << 300u << 29u;
    }

    // No namespace would bring its connections to other boxes closer by being drawn
    // mirrored, left to right or top to bottom, within its own bounds.
    void namespacesFaceTheirOutsideConnections()
    {
        QFETCH(unsigned, boxCount);
        QFETCH(unsigned, seed);
        const GeneratedDiagram diagram = layouttest::generateDiagram(boxCount, seed);
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        for (const auto &[space, boxes] : namespaceMembers(diagram)) {
            const Quad extent = extentOf(rectangles, boxes);
            for (int axis = 0; axis < 2; ++axis) {
                const double mirror = extent[axis] + extent[axis + 2];
                double kept = 0.0;
                double mirrored = 0.0;
                for (const auto &[from, to] : diagram.edges) {
                    const bool fromInside = diagram.namespaceOf[from] == space;
                    if (fromInside == (diagram.namespaceOf[to] == space))
                        continue;
                    const Quad &own = rectangles[fromInside ? from : to];
                    const Quad &other = rectangles[fromInside ? to : from];
                    const double at = (own[axis] + own[axis + 2]) / 2;
                    const double target = (other[axis] + other[axis + 2]) / 2;
                    kept += std::abs(at - target);
                    mirrored += std::abs(mirror - at - target);
                }
                QVERIFY2(kept <= mirrored + 1e-6 * kept,
                         qPrintable(QStringLiteral("namespace %1 along %2: %3 drawn, %4 mirrored")
                                        .arg(space).arg(axis == 0 ? "x" : "y").arg(kept).arg(mirrored)));
            }
        }
    }

    void membersFaceTheirOutsideNeighbours_data()
    {
        QTest::addColumn<unsigned>("outwardMember");
        QTest::newRow("middle of a chain") << 2u;
        QTest::newRow("second of a chain") << 1u;
        QTest::newRow("end of a chain") << 4u;
    }

    // Two namespaces of five boxes each, chained inside; one box of the first connects to
    // the first box of the second. That box ends up the first namespace's closest to its
    // neighbour, wherever it lies in the chain.
    void membersFaceTheirOutsideNeighbours()
    {
        QFETCH(unsigned, outwardMember);
        GeneratedDiagram diagram;
        diagram.namespaceCount = 2;
        for (unsigned box = 0; box < 10; ++box) {
            diagram.sizes.push_back({120.0 + 10.0 * (box % 3), 60.0 + 15.0 * (box % 4)});
            diagram.namespaceOf.push_back(box < 5 ? 0 : 1);
        }
        for (unsigned box = 0; box < 4; ++box) {
            diagram.edges.emplace_back(box, box + 1);
            diagram.edges.emplace_back(5 + box, 6 + box);
        }
        diagram.edges.emplace_back(outwardMember, 5u);
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        auto l1 = [&](unsigned a, unsigned b) {
            return std::abs(rectangles[a][0] + rectangles[a][2] - rectangles[b][0] - rectangles[b][2]) / 2
                + std::abs(rectangles[a][1] + rectangles[a][3] - rectangles[b][1] - rectangles[b][3]) / 2;
        };
        for (unsigned member = 0; member < 5; ++member)
            QVERIFY2(member == outwardMember || l1(outwardMember, 5) < l1(member, 5),
                     qPrintable(QStringLiteral("box %1 lies closer to the neighbour than box %2")
                                    .arg(member).arg(outwardMember)));
    }

    void drawingIsAboutAsTallAsWide_data()
    {
        QTest::addColumn<unsigned>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("600 boxes") << 600u << 29u;
        QTest::newRow("1000 boxes") << 1000u << 29u;
        QTest::newRow("1000 boxes, other connectors") << 1000u << 7u;
    }

    // Namespaces are not pushed out into long rows that connectors would have to go
    // around: the whole drawing stays about as tall as it is wide.
    void drawingIsAboutAsTallAsWide()
    {
        const Quad extent = extentOfAll(layouttest::runLayout(rowDiagram()));
        QVERIFY2(elongation(extent) <= 1.5, qPrintable(sizeText(extent)));
    }

    void drawingLeavesNoWideEmptyStretches_data()
    {
        drawingIsAboutAsTallAsWide_data();
        QTest::newRow("2000 boxes") << 2000u << 29u;
    }

    // Namespaces connected in a crowd are parted only as far as their connectors gain by
    // it: the boxes cover a fair share of the drawing, instead of the namespaces lying far
    // apart with long connectors across the empty space between them.
    void drawingLeavesNoWideEmptyStretches()
    {
        const GeneratedDiagram diagram = rowDiagram();
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        double boxArea = 0.0;
        for (const BoxSize &size : diagram.sizes)
            boxArea += size.width * size.height;
        const Quad extent = extentOfAll(rectangles);
        const double share = boxArea / ((extent[2] - extent[0]) * (extent[3] - extent[1]));
        QVERIFY2(share >= minimumBoxShare,
                 qPrintable(QStringLiteral("boxes cover %1 of %2").arg(share).arg(sizeText(extent))));
    }

    void crowdSpreadsEvenly_data()
    {
        // Box k lies at (stepX * (k % columns), stepY * (k / columns)), plus a scatter of up
        // to ten times `scatter` along each axis.
        QTest::addColumn<unsigned>("columns");
        QTest::addColumn<double>("stepX");
        QTest::addColumn<double>("stepY");
        QTest::addColumn<double>("scatter");
        QTest::newRow("in a small square, scattered") << 4u << 3.0 << 2.0 << 0.4;
        QTest::newRow("scattered on one spot") << 1u << 0.0 << 0.0 << 1.0;
    }

    // Sixteen unconnected boxes of one size, heaped nearly on one spot, end up side by side
    // in about as many rows as columns, not in a line.
    void crowdSpreadsEvenly()
    {
        QFETCH(unsigned, columns);
        QFETCH(double, stepX);
        QFETCH(double, stepY);
        QFETCH(double, scatter);
        vpsc::Rectangles rectangles;
        for (unsigned box = 0; box < 16; ++box) {
            const double x = stepX * (box % columns) + scatter * (box * 7 % 11);
            const double y = stepY * (box / columns) + scatter * (box * 5 % 11);
            rectangles.push_back(new vpsc::Rectangle(x, x + 100, y, y + 60));
        }
        cola::ConstrainedFDLayout layout(rectangles, {}, 10.0, true);
        layout.run(true, true);
        std::vector<Quad> placed;
        for (const vpsc::Rectangle *rectangle : rectangles)
            placed.push_back({rectangle->getMinX(), rectangle->getMinY(), rectangle->getMaxX(),
                              rectangle->getMaxY()});
        layout.freeAssociatedObjects();
        const Quad extent = extentOfAll(placed);
        QVERIFY2(elongation(extent) <= 1.5, qPrintable(sizeText(extent)));
    }

    void looseBoxesJoinTheirNamespaces_data()
    {
        QTest::addColumn<unsigned>("namespaces");
        QTest::addColumn<unsigned>("looseBoxes");
        QTest::newRow("few namespaces, few loose boxes") << 3u << 6u;
        QTest::newRow("many namespaces, many loose boxes") << 12u << 40u;
    }

    // Namespaces of eight chained boxes, and boxes in no namespace each connected to two
    // boxes of one namespace: each of these ends beside that namespace (no more than about
    // a box away), not out in the space that spreading the namespaces apart leaves.
    void looseBoxesJoinTheirNamespaces()
    {
        QFETCH(unsigned, namespaces);
        QFETCH(unsigned, looseBoxes);
        constexpr unsigned members = 8;
        GeneratedDiagram diagram;
        diagram.namespaceCount = int(namespaces);
        for (unsigned box = 0; box < namespaces * members + looseBoxes; ++box) {
            diagram.sizes.push_back({120.0 + 20.0 * (box % 4), 60.0 + 15.0 * (box % 3)});
            diagram.namespaceOf.push_back(box < namespaces * members ? int(box / members) : -1);
        }
        for (unsigned space = 0; space < namespaces; ++space)
            for (unsigned member = 0; member + 1 < members; ++member)
                diagram.edges.emplace_back(space * members + member, space * members + member + 1);
        for (unsigned loose = 0; loose < looseBoxes; ++loose) {
            const unsigned box = namespaces * members + loose;
            const unsigned space = loose % namespaces;
            diagram.edges.emplace_back(box, space * members + loose % members);
            diagram.edges.emplace_back(box, space * members + (loose + 3) % members);
        }
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        const std::map<int, std::vector<unsigned>> spaces = namespaceMembers(diagram);
        for (unsigned loose = 0; loose < looseBoxes; ++loose) {
            const unsigned box = namespaces * members + loose;
            const Quad extent = extentOf(rectangles, spaces.at(int(loose % namespaces)));
            const double gap = gapBetween(extent, rectangles[box]);
            QVERIFY2(gap < 400.0, qPrintable(QStringLiteral("box %1 is %2 away from its namespace")
                                                 .arg(box).arg(gap)));
        }
    }

    void oneLargeNamespace_data()
    {
        QTest::addColumn<unsigned>("boxCount");
        QTest::newRow("300 boxes, every pair weighed") << 300u;
        QTest::newRow("1200 boxes, weighed through pivots") << 1200u;
    }

    // A schema import gives one namespace of many tables, each pointing at the one before:
    // the ring is laid out without overlaps, neighbours near each other, the same each time.
    void oneLargeNamespace()
    {
        QFETCH(unsigned, boxCount);
        layouttest::GeneratedDiagram diagram;
        diagram.namespaceCount = 1;
        for (unsigned box = 0; box < boxCount; ++box) {
            diagram.sizes.push_back({160.0 + 40.0 * (box % 3), 120.0 + 60.0 * (box % 4)});
            diagram.namespaceOf.push_back(0);
            diagram.edges.push_back({box, (box + boxCount - 1) % boxCount});
        }
        const std::vector<Quad> rectangles = layouttest::runLayout(diagram);
        QCOMPARE(rectangles.size(), std::size_t(boxCount));
        std::vector<unsigned> byLeft(boxCount);
        for (unsigned box = 0; box < boxCount; ++box)
            byLeft[box] = box;
        std::sort(byLeft.begin(), byLeft.end(),
                  [&](unsigned a, unsigned b) { return rectangles[a][0] < rectangles[b][0]; });
        for (std::size_t at = 0; at < byLeft.size(); ++at)
            for (std::size_t next = at + 1; next < byLeft.size()
                                            && rectangles[byLeft[next]][0] < rectangles[byLeft[at]][2];
                 ++next)
                QVERIFY2(!overlapping(rectangles[byLeft[at]], rectangles[byLeft[next]]),
                         qPrintable(QStringLiteral("boxes %1 and %2 overlap").arg(byLeft[at]).arg(byLeft[next])));

        const auto [connected, overall] = meanDistances(diagram, rectangles);
        QVERIFY2(connected < 0.05 * overall,
                 qPrintable(QStringLiteral("connected %1, overall %2").arg(connected).arg(overall)));
        const Quad extent = extentOfAll(rectangles);
        QVERIFY2(elongation(extent) <= 2.0, qPrintable(sizeText(extent)));
        QCOMPARE(layouttest::runLayout(diagram), rectangles);
    }

    void sameInputGivesSameLayout()
    {
        const GeneratedDiagram diagram = layouttest::generateDiagram(120, 41);
        QCOMPARE(layouttest::runLayout(diagram), layouttest::runLayout(diagram));
    }

    void topologyCopyListsEveryRectangleInOrder()
    {
        auto *first = new vpsc::Rectangle(0, 100, 0, 50);
        auto *second = new vpsc::Rectangle(10, 110, 10, 60);
        cola::ConstrainedFDLayout layout({first, second}, {{0, 1}}, 10.0, true);
        QCOMPARE(layout.getTopology(), static_cast<cola::TopologyAddonInterface *>(nullptr));
        topology::ColaTopologyAddon addon;
        layout.setTopology(&addon);
        layout.run(true, true);
        QVERIFY(addon.topologyNodes.empty());

        const std::unique_ptr<cola::TopologyAddonInterface> copy(layout.getTopology());
        const auto *nodes = dynamic_cast<const topology::ColaTopologyAddon *>(copy.get());
        QVERIFY(nodes);
        QCOMPARE(nodes->topologyNodes.size(), std::size_t(2));
        QCOMPARE(nodes->topologyNodes[0]->id, 0u);
        QCOMPARE(nodes->topologyNodes[0]->rect, first);
        QCOMPARE(nodes->topologyNodes[1]->rect, second);
        QVERIFY(!overlapping({first->getMinX(), first->getMinY(), first->getMaxX(), first->getMaxY()},
                             {second->getMinX(), second->getMinY(), second->getMaxX(), second->getMaxY()}));
        layout.freeAssociatedObjects();
    }

    void overlapPreventionAndAxes_data()
    {
        QTest::addColumn<bool>("preventOverlaps");
        QTest::addColumn<bool>("allowOverlap");
        QTest::addColumn<bool>("moveY");
        QTest::addColumn<bool>("expectOverlap");
        QTest::newRow("prevented on both axes") << true << false << true << false;
        QTest::newRow("prevented along x only") << true << false << false << false;
        QTest::newRow("not prevented") << false << false << true << true;
        QTest::newRow("rectangle allows overlap") << true << true << true << true;
    }

    // Three unconnected stacked rectangles on one spot: the layout pulls them together,
    // and only overlap prevention keeps them apart.
    void overlapPreventionAndAxes()
    {
        QFETCH(bool, preventOverlaps);
        QFETCH(bool, allowOverlap);
        QFETCH(bool, moveY);
        QFETCH(bool, expectOverlap);

        vpsc::Rectangles rectangles{new vpsc::Rectangle(0, 100, 0, 100, allowOverlap),
                                    new vpsc::Rectangle(20, 120, 10, 110, allowOverlap),
                                    new vpsc::Rectangle(40, 140, 20, 120, allowOverlap)};
        cola::ConstrainedFDLayout layout(rectangles, {}, 10.0, preventOverlaps);
        layout.run(true, moveY);
        bool anyOverlap = false;
        for (std::size_t a = 0; a < rectangles.size(); ++a)
            for (std::size_t b = a + 1; b < rectangles.size(); ++b)
                anyOverlap = anyOverlap
                    || overlapping({rectangles[a]->getMinX(), rectangles[a]->getMinY(),
                                    rectangles[a]->getMaxX(), rectangles[a]->getMaxY()},
                                   {rectangles[b]->getMinX(), rectangles[b]->getMinY(),
                                    rectangles[b]->getMaxX(), rectangles[b]->getMaxY()});
        QCOMPARE(anyOverlap, expectOverlap);
        if (!moveY) {
            QCOMPARE(rectangles[0]->getMinY(), 0.0);
            QCOMPARE(rectangles[2]->getMinY(), 20.0);
        }
        layout.freeAssociatedObjects();
    }

    void emptyDiagramIsAccepted()
    {
        auto *root = new cola::RootCluster;
        root->addChildCluster(new cola::RectangularCluster);
        topology::ColaTopologyAddon addon;
        cola::ConstrainedFDLayout layout({}, {}, 10.0, true);
        layout.setClusterHierarchy(root);
        layout.setTopology(&addon);
        layout.makeFeasible();
        layout.run(true, true);
        const std::unique_ptr<cola::TopologyAddonInterface> copy(layout.getTopology());
        QVERIFY(dynamic_cast<topology::ColaTopologyAddon *>(copy.get())->topologyNodes.empty());
        layout.freeAssociatedObjects();
    }
};

TVL_TEST_CLASS(ConstrainedLayoutTest);

#include "constrained_layout_test.moc"
