#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <cstddef>
#include <vector>

using routetest::heapInUse;

namespace {

constexpr double boxSide = 60.0;
constexpr double boxPitch = 100.0;

// A grid of boxes, with connectors from boxes of the left column to boxes of the right
// column, a few rows further down, so that every search spans the grid.
struct CrossedGrid {
    CrossedGrid(int columns, int rows, int connectors)
    {
        router.setTransactionUse(true);
        std::vector<Avoid::Point> centres;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const double left = column * boxPitch + (row % 3) * 7.0;
                const double top = row * boxPitch + (column % 5) * 3.0;
                new Avoid::ShapeRef(&router, Avoid::Rectangle(Avoid::Point(left, top),
                                                              Avoid::Point(left + boxSide, top + boxSide)));
                centres.emplace_back(left + boxSide / 2, top + boxSide / 2);
            }
        for (int at = 0; at < connectors; ++at) {
            const int fromRow = at % rows;
            const int toRow = (fromRow + rows / 2) % rows;
            new Avoid::ConnRef(&router, Avoid::ConnEnd(centres[std::size_t(fromRow * columns)]),
                               Avoid::ConnEnd(centres[std::size_t(toRow * columns + columns - 1)]));
        }
    }

    Avoid::Router router{Avoid::OrthogonalRouting};
};

} // namespace

class RoutingMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // The first routing of a diagram searches every connector on all the routing threads;
    // what it keeps afterwards grows with the boxes and routes, not with the buffers that
    // its widest searches needed.
    void firstRoutingKeepsNoSearchBuffers_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("connectors");

        QTest::newRow("square grid, a connector per routing thread") << 40 << 40 << 8;
        QTest::newRow("wide grid, more connectors than threads") << 70 << 20 << 24;
        QTest::newRow("tall grid, two connectors") << 15 << 90 << 2;
    }

    void firstRoutingKeepsNoSearchBuffers()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, connectors);

        CrossedGrid grid(columns, rows, connectors);
        const std::size_t before = heapInUse();
        grid.router.processTransaction();
        const std::size_t after = heapInUse();

        // The obstacle index, the routes and their grid take well under a kilobyte a box.
        const std::size_t kept = after > before ? after - before : 0;
        const std::size_t allowed = std::size_t(columns * rows) * 1024;
        QVERIFY2(kept <= allowed,
                 qPrintable(QStringLiteral("%1 bytes kept, %2 allowed").arg(kept).arg(allowed)));
    }
};

TVL_TEST_CLASS(RoutingMemoryTest);
#include "routing_memory_test.moc"
