/*
 * Checks that an ObstacleIndex changed in place by replace() answers like one rebuilt from the
 * same boxes. The test keeps a plain vector of boxes as the truth, applies each random move to it
 * and to the kept index, and lets firstDifference compare the kept index with a freshly built one
 * through stored boxes, extent and random queries. A refused move has to leave the kept index
 * equal to one built before the move, and the test then rebuilds it so that the next move starts
 * from the current boxes.
 */
#include "obstacle_index.h"
#include "support/test_registry.h"

#include <QtTest>

#include <random>

using Avoid::Box;
using Avoid::ObstacleIndex;
using Avoid::Point;

namespace {

bool equalBounds(const Box &a, const Box &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Describes the first answer in which the two indexes differ, or returns an empty text.
QString firstDifference(const ObstacleIndex &kept, const ObstacleIndex &built, std::mt19937 &random)
{
    if (kept.obstacles().size() != built.obstacles().size())
        return "obstacle count";
    for (std::size_t at = 0; at < kept.obstacles().size(); ++at)
        if (!equalBounds(kept.obstacles()[at], built.obstacles()[at]))
            return QString("obstacle %1").arg(at);
    if (!kept.obstacles().empty() && !equalBounds(kept.extent(), built.extent()))
        return "extent";
    // Places far beyond where the boxes started, where moved boxes may have gone.
    std::uniform_real_distribution<double> place(-900.0, 2900.0);
    std::uniform_real_distribution<double> size(0.0, 400.0);
    for (int query = 0; query < 300; ++query) {
        const Point point(place(random), place(random));
        if (kept.obstaclesContaining(point) != built.obstaclesContaining(point))
            return QString("obstacles containing (%1, %2)").arg(point.x).arg(point.y);
        const std::vector<std::size_t> exempt = built.obstaclesContaining(point);
        // The tested place lies up to 40 to the right of the point whose boxes are exempt, so it
        // can have left those boxes or entered one that is not exempt.
        const Point near(point.x + size(random) / 10.0, point.y);
        if (kept.blocks(near.x, near.y, exempt) != built.blocks(near.x, near.y, exempt))
            return QString("blocks (%1, %2)").arg(near.x).arg(near.y);
        const Box area{point.x, point.y, point.x + size(random), point.y + size(random)};
        if (kept.obstaclesTouching(area) != built.obstaclesTouching(area))
            return QString("obstacles touching (%1, %2)").arg(area.left).arg(area.top);
    }
    return {};
}

} // namespace

class ObstacleIndexTest : public QObject {
    Q_OBJECT

private slots:
    // Obstacles moved in place, one after another, give every answer a rebuild from the
    // moved obstacles gives; a move the index cannot take in place (out of a pile, onto
    // another obstacle's bounds, an unknown obstacle) leaves it as it was.
    void movedObstaclesAnswerAsARebuild_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("piled");
        QTest::newRow("spread boxes") << 3u << 0;
        QTest::newRow("some boxes piled on one place") << 5u << 6;
        QTest::newRow("boxes moved onto each other") << 8u << 0;
    }
    void movedObstaclesAnswerAsARebuild()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, piled);
        // firstDifference draws from this generator too, so changing its number of queries also
        // changes the moves that follow.
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> cell(0, 9);
        std::vector<Box> boxes;
        for (int at = 0; at < 60; ++at) {
            // Piled boxes share their top left corner and differ only in width, 120, 130 or 140 by
            // turns, so with six piled boxes numbers 0 and 3 have equal bounds.
            const double left = at < piled ? 500.0 : cell(random) * 200.0 + (at % 7) * 3.0;
            const double top = at < piled ? 500.0 : cell(random) * 200.0 + (at % 5) * 3.0;
            boxes.push_back({left, top, left + 120.0 + (at % 3) * 10.0, top + 80.0});
        }
        ObstacleIndex kept;
        kept.rebuild(boxes);
        std::uniform_int_distribution<std::size_t> which(0, boxes.size() - 1);
        std::uniform_real_distribution<double> step(-700.0, 700.0);
        int inPlace = 0;
        int refused = 0;
        for (int move = 0; move < 120; ++move) {
            const std::size_t moved = which(random);
            const Box from = boxes[moved];
            // With seed 8 every third move takes over the bounds of a randomly chosen box; the
            // others start with right at 0, which marks that the size of the old box has still to
            // be added.
            Box to = seed == 8u && move % 3 == 0 ? boxes[which(random)]
                                                 : Box{from.left + step(random), from.top + step(random), 0.0, 0.0};
            if (to.right == 0.0) {
                to.right = to.left + (from.right - from.left);
                to.bottom = to.top + (from.bottom - from.top);
            }
            // Built before the vector changes, because a refused move is compared with the old
            // state.
            ObstacleIndex before;
            before.rebuild(boxes);
            boxes[moved] = to;
            ObstacleIndex built;
            built.rebuild(boxes);
            if (kept.replace(from, to)) {
                ++inPlace;
            } else {
                ++refused;
                const QString changed = firstDifference(kept, before, random);
                QVERIFY2(changed.isEmpty(), qPrintable(QString("refused move %1: %2").arg(move).arg(changed)));
                kept.rebuild(boxes);
            }
            const QString difference = firstDifference(kept, built, random);
            QVERIFY2(difference.isEmpty(), qPrintable(QString("after move %1: %2").arg(move).arg(difference)));
        }
        // Refusing everything would otherwise pass in the rows that expect refusals, as the
        // rebuild after each refusal hides it.
        QVERIFY(inPlace >= 40);
        QVERIFY(piled == 0 && seed != 8u ? refused == 0 : refused > 0);
        // No box is 1000 wide, so these bounds belong to no obstacle and the move must be refused.
        QVERIFY(!kept.replace(Box{-5000.0, -5000.0, -4000.0, -4000.0}, Box{0.0, 0.0, 1.0, 1.0}));
    }
};

TVL_TEST_CLASS(ObstacleIndexTest);

#include "obstacle_index_test.moc"
