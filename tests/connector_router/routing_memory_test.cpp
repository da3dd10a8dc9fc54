#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <cstddef>
#include <optional>
#include <vector>

using routetest::heapInUse;

namespace {

constexpr double boxSide = 60.0;
constexpr double boxPitch = 100.0;

// A grid of boxes, with connectors from boxes of the left column to boxes of the right
// column, a few rows further down, so that every search spans the grid.
struct CrossedGrid {
    CrossedGrid(int columns, int rows, int connectorCount) : columns(columns), rows(rows)
    {
        router.setTransactionUse(true);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const double left = column * boxPitch + (row % 3) * 7.0;
                const double top = row * boxPitch + (column % 5) * 3.0;
                new Avoid::ShapeRef(&router, Avoid::Rectangle(Avoid::Point(left, top),
                                                              Avoid::Point(left + boxSide, top + boxSide)));
                centres.emplace_back(left + boxSide / 2, top + boxSide / 2);
            }
        for (int at = 0; at < connectorCount; ++at) {
            const int fromRow = at % rows;
            connectors.push_back(new Avoid::ConnRef(&router, leftEnd(fromRow), rightEnd((fromRow + rows / 2) % rows)));
        }
    }

    Avoid::ConnEnd leftEnd(int row) const { return Avoid::ConnEnd(centres[std::size_t(row * columns)]); }
    Avoid::ConnEnd rightEnd(int row) const
    {
        return Avoid::ConnEnd(centres[std::size_t(row * columns + columns - 1)]);
    }

    int columns;
    int rows;
    std::vector<Avoid::Point> centres;
    Avoid::Router router{Avoid::OrthogonalRouting};
    std::vector<Avoid::ConnRef *> connectors;
};

// What the heap holds now more than at `before` is well under a kilobyte a box: the
// obstacle index, the routes and their grid.
void verifyKeptWithinBoxes(std::optional<std::size_t> before, int columns, int rows)
{
    const std::optional<std::size_t> after = heapInUse();
    if (!before || !after)
        QSKIP("the allocator of this build gives no heap figure");
    const std::size_t kept = *after > *before ? *after - *before : 0;
    const std::size_t allowed = std::size_t(columns * rows) * 1024;
    QVERIFY2(kept <= allowed, qPrintable(QStringLiteral("%1 bytes kept, %2 allowed").arg(kept).arg(allowed)));
}

} // namespace

class RoutingMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void firstRoutingKeepsNoSearchBuffers_data() { grids(); }

    // The first routing of a diagram searches every connector on all the routing threads;
    // what it keeps afterwards grows with the boxes and routes, not with the buffers that
    // its widest searches needed.
    void firstRoutingKeepsNoSearchBuffers()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, connectors);

        CrossedGrid grid(columns, rows, connectors);
        const std::optional<std::size_t> before = heapInUse();
        grid.router.processTransaction();
        verifyKeptWithinBoxes(before, columns, rows);
    }

    void roundAfterFirstRoutingKeepsNoSearchBuffers_data() { grids(); }

    // The round that follows the first routing (where the ends the first routing's callbacks
    // moved are routed again) searches about as widely: it keeps no more either.
    void roundAfterFirstRoutingKeepsNoSearchBuffers()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, connectors);

        CrossedGrid grid(columns, rows, connectors);
        grid.router.processTransaction();
        const std::optional<std::size_t> before = heapInUse();
        for (std::size_t at = 0; at < grid.connectors.size(); ++at)
            grid.connectors[at]->setSourceEndpoint(grid.leftEnd((int(at) + 1) % rows));
        grid.router.processTransaction();
        verifyKeptWithinBoxes(before, columns, rows);
    }

private:
    static void grids()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("connectors");

        QTest::newRow("square grid, a connector per routing thread") << 40 << 40 << 8;
        QTest::newRow("wide grid, more connectors than threads") << 70 << 20 << 24;
        QTest::newRow("tall grid, two connectors") << 15 << 90 << 2;
    }
};

TVL_TEST_CLASS(RoutingMemoryTest);
#include "routing_memory_test.moc"
