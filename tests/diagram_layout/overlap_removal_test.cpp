/*
 * Tests the overlap functions on made-up layouts: grids with one grown item, heaps about a point
 * and random crowds. Overlap removal is checked both for its outcome and, bit for bit, against the
 * plain reference implementation. Pushing neighbours away from a grown item and scaling a crowd
 * about its mean are tested separately. Each test runs once for each row of its data function, and
 * works on its own copy of the items while `before` or `plain` holds the state to compare with.
 */
#include "overlap_removal.h"
#include "overlap_removal_reference.h"
#include "support/test_registry.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

using cola::Axes;
using cola::LayoutItem;
using Items = std::vector<LayoutItem>;

// Test data columns can hold these types once they are declared to Qt's meta-type system.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Axes)

namespace {

// Positions are centres, so two items are apart when their centres differ by at least half the
// summed sizes along one axis. Items that touch count as apart, and 1e-6 absorbs rounding.
bool apart(const LayoutItem &a, const LayoutItem &b)
{
    return std::abs(a.x - b.x) >= (a.width + b.width) / 2 - 1e-6
        || std::abs(a.y - b.y) >= (a.height + b.height) / 2 - 1e-6;
}

// The first pair of items kept apart that overlap, as text; empty when there is none.
QString firstOverlap(const Items &items)
{
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b)
            if (items[a].keepApart && items[b].keepApart && !apart(items[a], items[b]))
                return QStringLiteral("items %1 and %2 overlap").arg(a).arg(b);
    return {};
}

// Rows by columns of items of varied sizes, apart, each in a cell of 100 by 80, and the
// middle one grown by `growth` along both axes, so that it overlaps its neighbours.
Items grownGrid(int rows, int columns, double growth)
{
    // Widths run from 60 to 95 and heights from 40 to 60, so before the growth neighbours have
    // gaps of at least 5 across and 20 down.
    Items items;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            items.push_back({100.0 * column, 80.0 * row, 60.0 + 7.0 * ((row * 5 + column * 3) % 6),
                             40.0 + 5.0 * ((row * 3 + column) % 5)});
    // The division comes first: 9 by 9 gives 4 * 9 + 4 = 40, the item in row 4 and column 4.
    LayoutItem &middle = items[std::size_t(rows / 2 * columns + columns / 2)];
    middle.width += growth;
    middle.height += growth;
    return items;
}

// `count` items of varied sizes heaped about one point, every `unkeptEvery`-th one (none
// for 0) one that may overlap the others.
Items heap(int count, int unkeptEvery)
{
    // Centres lie within 18 by 8 while items are at least 60 by 40, so every pair overlaps. The
    // centres repeat after 35 items, which makes many of them coincide exactly.
    Items items;
    for (int item = 0; item < count; ++item)
        items.push_back({3.0 * (item % 7), 2.0 * (item % 5), 60.0 + 9.0 * (item % 4), 40.0 + 6.0 * (item % 3),
                         unkeptEvery == 0 || item % unkeptEvery != 0});
    return items;
}

// `count` items of varied sizes scattered at random over a square that holds about a
// `density` share of their area, every `unkeptEvery`-th one (none for 0) one that may
// overlap the others, and every `coincidentEvery`-th one (none for 0) centred on the item
// before it.
Items crowd(int count, unsigned seed, double density, int unkeptEvery, int coincidentEvery)
{
    std::mt19937 random(seed);
    auto between = [&random](double low, double high) {
        return low + (high - low) * double(random() % 100000) / 100000.0;
    };
    // 110 and 70 are the mean width and height drawn below. 400 items at density 0.3 give a side
    // of about 3204; above density 1 the items have more area than the square and must spread
    // beyond it.
    const double side = std::sqrt(count * 110.0 * 70.0 / density);
    Items items;
    for (int item = 0; item < count; ++item) {
        // Braces evaluate from left to right, which fixes the order of the draws. All four are
        // made even if the centre is replaced below, so `coincidentEvery` does not alter the
        // values drawn for other items.
        LayoutItem next{between(0.0, side), between(0.0, side), between(40.0, 180.0), between(30.0, 110.0),
                        unkeptEvery == 0 || item % unkeptEvery != 0};
        if (coincidentEvery != 0 && item > 0 && item % coincidentEvery == 0) {
            // With `coincidentEvery` 3, item 3 takes the centre of item 2 and item 6 that of item
            // 5.
            next.x = items.back().x;
            next.y = items.back().y;
        }
        items.push_back(next);
    }
    return items;
}

// Compares representations because == would call a NaN different from itself and 0.0 equal to
// -0.0. Copying the bytes avoids reading a double through a pointer to another type.
bool sameBits(double a, double b)
{
    std::uint64_t bitsA = 0;
    std::uint64_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

} // namespace

class OverlapRemovalTest : public QObject {
    Q_OBJECT

private slots:
    void removeOverlapsLeavesNoOverlap_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<Axes>("axes");
        QTest::newRow("heap") << heap(300, 0) << Axes{};
        QTest::newRow("heap, along x only") << heap(300, 0) << Axes{true, false};
        QTest::newRow("heap, along y only") << heap(300, 0) << Axes{false, true};
        QTest::newRow("heap with items that may overlap") << heap(300, 4) << Axes{};
        QTest::newRow("grown grid") << grownGrid(9, 9, 400.0) << Axes{};
    }

    // Items that may overlap stay where they are.
    void removeOverlapsLeavesNoOverlap()
    {
        QFETCH(Items, items);
        QFETCH(Axes, axes);
        const Items before = items;
        cola::removeOverlaps(items, axes);
        QCOMPARE(firstOverlap(items), QString());
        for (std::size_t item = 0; item < items.size(); ++item) {
            // An axis that is not allowed must leave the coordinate as it was even for items that
            // are kept apart.
            if (!axes.x || !before[item].keepApart)
                QCOMPARE(items[item].x, before[item].x);
            if (!axes.y || !before[item].keepApart)
                QCOMPARE(items[item].y, before[item].y);
        }
    }

    void removeOverlapsGivesThePlainPlaces_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<Axes>("axes");
        // Whether the rounds of pushes leave overlaps for the final sweep.
        QTest::addColumn<bool>("sweeps");
        // A default Axes allows both directions.
        const Axes both{};
        const Axes alongX{true, false};
        const Axes alongY{false, true};
        QTest::newRow("sparse crowd") << crowd(400, 1, 0.3, 0, 0) << both << false;
        QTest::newRow("dense crowd") << crowd(400, 2, 1.5, 0, 0) << both << true;
        QTest::newRow("dense crowd with items that may overlap") << crowd(600, 3, 1.5, 5, 0) << both << true;
        QTest::newRow("dense crowd with coincident centres") << crowd(600, 4, 1.5, 0, 3) << both << true;
        QTest::newRow("large dense crowd") << crowd(2000, 5, 1.2, 7, 11) << both << true;
        QTest::newRow("crowd, along x only") << crowd(500, 6, 1.0, 6, 4) << alongX << true;
        QTest::newRow("crowd, along y only") << crowd(500, 7, 1.0, 6, 4) << alongY << true;
        // With one axis to move along, even this sparse crowd is expected to need the sweep.
        QTest::newRow("sparse crowd, along x only") << crowd(300, 8, 0.2, 0, 0) << alongX << true;
        QTest::newRow("heap") << heap(300, 4) << both << true;
        QTest::newRow("heap, along x only") << heap(300, 4) << alongX << true;
        QTest::newRow("heap, along y only") << heap(300, 0) << alongY << true;
        QTest::newRow("grown grid") << grownGrid(9, 9, 400.0) << both << false;
        Items unplaced = crowd(500, 9, 1.0, 0, 0);
        // One item lacks x, one lacks y and one lacks both, so comparisons fail for either axis
        // alone and for both together.
        unplaced[40].x = std::nan("");
        unplaced[90].y = std::nan("");
        unplaced[140].x = std::nan("");
        unplaced[140].y = std::nan("");
        QTest::newRow("places that are not numbers") << unplaced << both << true;
        QTest::newRow("places that are not numbers, along x only") << unplaced << alongX << true;
        QTest::newRow("places that are not numbers, along y only") << unplaced << alongY << true;
    }

    // The same places, bit for bit, as overlap removal written the plain way.
    void removeOverlapsGivesThePlainPlaces()
    {
        QFETCH(Items, items);
        QFETCH(Axes, axes);
        QFETCH(bool, sweeps);
        Items plain = items;
        // Runs on the copy, and checks that the row takes the intended path, with or without the
        // sweep. A mismatch ends the test before the places are compared.
        QCOMPARE(layouttest::removeOverlapsPlainly(plain, axes), sweeps);
        cola::removeOverlaps(items, axes);
        // The message prints 17 significant digits, enough to tell any two different doubles
        // apart.
        for (std::size_t item = 0; item < items.size(); ++item)
            QVERIFY2(sameBits(items[item].x, plain[item].x) && sameBits(items[item].y, plain[item].y),
                     qPrintable(QStringLiteral("item %1 at %2, %3 instead of %4, %5")
                                    .arg(item)
                                    .arg(items[item].x, 0, 'g', 17)
                                    .arg(items[item].y, 0, 'g', 17)
                                    .arg(plain[item].x, 0, 'g', 17)
                                    .arg(plain[item].y, 0, 'g', 17)));
    }

    void pushAwayFromMovesNeighboursTheShortestWay_data()
    {
        // A source of 100 by 100 at the origin and one neighbour; where the neighbour ends.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        // Overlaps are 100 - 80 = 20 along x and 100 - 10 = 90 along y, so the shorter way is 20
        // to the right, ending at x 100.
        QTest::newRow("overlapping on the right: steps right") << 80.0 << 10.0 << 100.0 << 10.0;
        QTest::newRow("overlapping on the left: steps left") << -90.0 << -20.0 << -100.0 << -20.0;
        // Here x overlaps by 70 and y by 5, so the neighbour goes down; y grows downwards.
        QTest::newRow("overlapping below: steps down") << 30.0 << 95.0 << 30.0 << 100.0;
        // At a distance of exactly 100 the two touch without overlapping, so nothing moves.
        QTest::newRow("apart: stays") << 100.0 << 0.0 << 100.0 << 0.0;
    }

    void pushAwayFromMovesNeighboursTheShortestWay()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, endX);
        QFETCH(double, endY);
        Items items{{0.0, 0.0, 100.0, 100.0}, {x, y, 100.0, 100.0}};
        cola::pushAwayFrom(items, 0, Axes{});
        QCOMPARE(items[0].x, 0.0);
        QCOMPARE(items[0].y, 0.0);
        // The tolerance of 1e-3 accepts a slight difference from exact contact.
        QVERIFY2(std::abs(items[1].x - endX) < 1e-3 && std::abs(items[1].y - endY) < 1e-3,
                 qPrintable(QStringLiteral("ends at %1, %2").arg(items[1].x).arg(items[1].y)));
    }

    void pushAwayFromLeavesNoOverlap_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<Axes>("axes");
        QTest::newRow("grown a little") << grownGrid(7, 7, 90.0) << Axes{};
        QTest::newRow("grown over many neighbours") << grownGrid(9, 9, 400.0) << Axes{};
        // A single row has its grown item at index 4, with four neighbours on either side to push
        // along.
        QTest::newRow("grown in a row, along x only") << grownGrid(1, 9, 250.0) << Axes{true, false};
        QTest::newRow("grown in a column, along y only") << grownGrid(9, 1, 250.0) << Axes{false, true};
        // The side items reach 25 into the source and also 5 into the item below it, so clearing
        // the source alone is not enough: the neighbours must be parted from each other too.
        Items squeezed{{0.0, 0.0, 100.0, 100.0}, {0.0, 60.0, 100.0, 30.0}, {40.0, 0.0, 30.0, 100.0},
                       {0.0, -70.0, 100.0, 30.0}, {-40.0, 0.0, 30.0, 100.0}};
        QTest::newRow("neighbours heaped on all sides") << squeezed << Axes{};
    }

    // Whatever the crowd around the grown item, no two items overlap after the pass, the
    // grown item stays, and items move only along the axes allowed.
    void pushAwayFromLeavesNoOverlap()
    {
        QFETCH(Items, items);
        QFETCH(Axes, axes);
        // The data rows do not carry the index of the grown item, so it is found as the one with
        // the largest area. A new row must keep its source the largest; on a tie the first is
        // taken.
        std::size_t source = 0;
        for (std::size_t item = 1; item < items.size(); ++item)
            if (items[item].width * items[item].height > items[source].width * items[source].height)
                source = item;
        const Items before = items;
        cola::pushAwayFrom(items, source, axes);
        QCOMPARE(firstOverlap(items), QString());
        QCOMPARE(items[source].x, before[source].x);
        QCOMPARE(items[source].y, before[source].y);
        for (std::size_t item = 0; item < items.size(); ++item) {
            QVERIFY(axes.x || items[item].x == before[item].x);
            QVERIFY(axes.y || items[item].y == before[item].y);
        }
    }

    void spreadOutScalesOnlyCrowds_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<Axes>("axes");
        QTest::addColumn<bool>("scaled");
        // Hides the function heap() inside this data function. The four centres lie within 15 by
        // 20, far less than one item's size.
        const Items heap{{0.0, 0.0, 100.0, 60.0}, {10.0, 5.0, 100.0, 60.0}, {-5.0, 12.0, 100.0, 60.0},
                         {3.0, -8.0, 100.0, 60.0}};
        const Items spread{{0.0, 0.0, 100.0, 60.0}, {400.0, 0.0, 100.0, 60.0}, {0.0, 300.0, 100.0, 60.0},
                           {400.0, 300.0, 100.0, 60.0}};
        Items unkept = heap;
        for (LayoutItem &item : unkept)
            item.keepApart = false;
        QTest::newRow("heap") << heap << Axes{} << true;
        QTest::newRow("already spread") << spread << Axes{} << false;
        // A heap is expected to keep its scale when it may move along x alone.
        QTest::newRow("heap, along x only") << heap << Axes{true, false} << false;
        QTest::newRow("heap of items that may overlap") << unkept << Axes{} << false;
    }

    // A crowd moves apart about its mean with its shape kept, far enough that its items
    // could lie side by side; anything else stays.
    void spreadOutScalesOnlyCrowds()
    {
        QFETCH(Items, items);
        QFETCH(Axes, axes);
        QFETCH(bool, scaled);
        const Items before = items;
        // spreadScale gives the factor and scaleAboutMean applies it; a factor of 1 leaves the
        // items in place.
        cola::scaleAboutMean(items, cola::spreadScale(items, axes));
        double meanX = 0.0;
        double meanY = 0.0;
        for (const LayoutItem &item : before) {
            meanX += item.x / double(before.size());
            meanY += item.y / double(before.size());
        }
        // Recovers the factor from item 1, whose x must therefore differ from the mean. In the
        // heap the mean is (0 + 10 - 5 + 3) / 4 = 2 and item 1 is at 10, so the divisor is 8.
        const double scale = (items[1].x - meanX) / (before[1].x - meanX);
        if (scaled)
            QVERIFY2(scale > 1.5, qPrintable(QStringLiteral("scaled by %1").arg(scale)));
        else
            QCOMPARE(scale, 1.0);
        // The factor found from one x must explain both coordinates of every item, which shows
        // that the shape was kept.
        for (std::size_t item = 0; item < items.size(); ++item) {
            QVERIFY(std::abs(items[item].x - (meanX + scale * (before[item].x - meanX))) < 1e-6);
            QVERIFY(std::abs(items[item].y - (meanY + scale * (before[item].y - meanY))) < 1e-6);
        }
        // Scaling need not clear every overlap by itself; removeOverlaps has to finish from the
        // scaled places.
        if (scaled) {
            cola::removeOverlaps(items, axes);
            QCOMPARE(firstOverlap(items), QString());
        }
    }
};

TVL_TEST_CLASS(OverlapRemovalTest);

#include "overlap_removal_test.moc"
