#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using routetest::Bounds;

namespace {

// A diagram edited at random through one router: boxes are added, moved, resized and
// removed, connectors added, removed and given new ends. Every end keeps its place in its
// box as a share of the box's width and height, as the diagram's spread ends do.
class EditedDiagram {
public:
    EditedDiagram(std::size_t boxCount, unsigned seed, bool transactions) : m_state(seed)
    {
        m_router.setTransactionUse(transactions);
        const routetest::GeneratedDiagram diagram = routetest::generatedDiagram(boxCount, seed);
        for (const Bounds &bounds : diagram.boxes)
            m_boxes.push_back({bounds, new Avoid::ShapeRef(&m_router, bounds.rectangle()), true});
        for (const auto &[from, to] : diagram.links)
            addLink(from, to);
    }

    Avoid::Router &router() { return m_router; }

    // One random edit, or only a box moved a little; without transaction use the router
    // routes it at once.
    void edit(bool onlyNearMoves)
    {
        if (onlyNearMoves) {
            moveBox(liveBox(), Bounds{0, 0, 0, 0}, true, true);
            return;
        }
        switch (next(9)) {
        case 0:
            addBox();
            break;
        case 1:
        case 2:
            moveBox(liveBox(), Bounds{0, 0, 0, 0}, true, false);
            break;
        case 3:
            resizeBox(liveBox());
            break;
        case 4:
            removeBox(liveBox());
            break;
        case 5:
            addLink(liveBox(), liveBox());
            break;
        case 6:
            removeLink(liveLink());
            break;
        default:
            moveEnd(liveLink());
            break;
        }
    }

    // Routes what is pending; blocked connectors still get a route.
    void process()
    {
        try {
            m_router.processTransaction();
            m_blocked.clear();
        } catch (const Avoid::UnsatisfiableException &error) {
            m_blocked = error.blockedConnectors();
        }
    }

    // The first callback fault found after a single change while transaction use was off.
    const QString &immediateFault() const { return m_immediateFault; }

    // Describes the first live connector whose callback count does not match whether its
    // route changed since the last check, then starts counting afresh.
    QString callbackFault()
    {
        QString fault;
        for (const auto &link : m_links) {
            if (!link->connector)
                continue;
            const bool changed = link->connector->displayRoute().ps != link->checkedRoute.ps;
            if (fault.isEmpty() && !link->routedBeforeCallback && link->calls != (changed ? 1 : 0))
                fault = QStringLiteral("connector %1: route changed %2, %3 callbacks")
                            .arg(link->connector->id()).arg(changed).arg(link->calls);
            link->checkedRoute = link->connector->displayRoute();
            link->calls = 0;
            link->routedBeforeCallback = false;
        }
        return fault;
    }

    // Describes the first live connector, of those with a way clear of the boxes, whose
    // route does not run from its ends clear of the boxes.
    QString routeFault() const
    {
        std::vector<Bounds> boxes;
        for (const Box &box : m_boxes)
            if (box.shape)
                boxes.push_back(box.bounds);
        for (const auto &link : m_links) {
            if (!link->connector
                || std::find(m_blocked.begin(), m_blocked.end(), link->connector) != m_blocked.end())
                continue;
            const QString fault =
                routetest::routeFault(link->connector->displayRoute(), sourceOf(*link), targetOf(*link), boxes);
            if (!fault.isEmpty())
                return QStringLiteral("connector %1: %2").arg(link->connector->id()).arg(fault);
        }
        return QString();
    }

private:
    struct Box {
        Bounds bounds;
        Avoid::ShapeRef *shape;
        bool live;
    };
    struct Link {
        std::size_t from;
        std::size_t to;
        Avoid::Point sourceShare;
        Avoid::Point targetShare;
        Avoid::ConnRef *connector = nullptr;
        int calls = 0;
        Avoid::PolyLine checkedRoute;
        // Without transaction use a new connector is routed as it is made, before it has a
        // callback to call.
        bool routedBeforeCallback = false;
    };

    unsigned next(unsigned range)
    {
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 16) % range;
    }

    Avoid::Point share() { return Avoid::Point(0.1 + 0.01 * next(81), 0.1 + 0.01 * next(81)); }

    Avoid::Point pointIn(const Bounds &box, const Avoid::Point &share) const
    {
        return Avoid::Point(box.left + (box.right - box.left) * share.x,
                            box.top + (box.bottom - box.top) * share.y);
    }
    Avoid::Point sourceOf(const Link &link) const { return pointIn(m_boxes[link.from].bounds, link.sourceShare); }
    Avoid::Point targetOf(const Link &link) const { return pointIn(m_boxes[link.to].bounds, link.targetShare); }

    std::size_t liveBox()
    {
        std::size_t box = next(unsigned(m_boxes.size()));
        while (!m_boxes[box].shape)
            box = (box + 1) % m_boxes.size();
        return box;
    }

    // A live link, or links.size() when there is none.
    std::size_t liveLink()
    {
        if (m_links.empty())
            return 0;
        std::size_t link = next(unsigned(m_links.size()));
        for (std::size_t tried = 0; tried < m_links.size() && !m_links[link]->connector; ++tried)
            link = (link + 1) % m_links.size();
        return m_links[link]->connector ? link : m_links.size();
    }

    void addBox()
    {
        const double left = next(2400);
        const double top = next(1600);
        const Bounds bounds{left, top, left + 100 + next(100), top + 50 + next(80)};
        m_boxes.push_back({bounds, new Avoid::ShapeRef(&m_router, bounds.rectangle()), true});
        checkImmediate();
    }

    // Moves the box near by or far off (or to `target` when not random), and its ends along.
    void moveBox(std::size_t box, const Bounds &target, bool random, bool near)
    {
        Bounds bounds = target;
        if (random) {
            const bool far = !near && next(4) == 0;
            const double dx = far ? double(next(2400)) - m_boxes[box].bounds.left : double(next(161)) - 80.0;
            const double dy = far ? double(next(1600)) - m_boxes[box].bounds.top : double(next(121)) - 60.0;
            bounds = {m_boxes[box].bounds.left + dx, m_boxes[box].bounds.top + dy,
                      m_boxes[box].bounds.right + dx, m_boxes[box].bounds.bottom + dy};
        }
        m_boxes[box].bounds = bounds;
        m_router.moveShape(m_boxes[box].shape, bounds.rectangle());
        checkImmediate();
        for (const auto &link : m_links) {
            if (!link->connector)
                continue;
            if (link->from == box)
                link->connector->setSourceEndpoint(Avoid::ConnEnd(sourceOf(*link)));
            checkImmediate();
            if (link->to == box)
                link->connector->setDestEndpoint(Avoid::ConnEnd(targetOf(*link)));
            checkImmediate();
        }
    }

    void resizeBox(std::size_t box)
    {
        Bounds bounds = m_boxes[box].bounds;
        bounds.right = bounds.left + 60 + next(200);
        bounds.bottom = bounds.top + 40 + next(150);
        moveBox(box, bounds, false, false);
    }

    void removeBox(std::size_t box)
    {
        if (std::count_if(m_boxes.begin(), m_boxes.end(), [](const Box &each) { return each.shape; }) < 3)
            return;
        for (std::size_t link = 0; link < m_links.size(); ++link)
            if (m_links[link]->connector && (m_links[link]->from == box || m_links[link]->to == box))
                removeLink(link);
        m_router.deleteShape(m_boxes[box].shape);
        m_boxes[box].shape = nullptr;
        checkImmediate();
    }

    void addLink(std::size_t from, std::size_t to)
    {
        auto link = std::make_unique<Link>();
        link->from = from;
        link->to = to;
        link->sourceShare = share();
        link->targetShare = share();
        link->connector = new Avoid::ConnRef(&m_router, Avoid::ConnEnd(sourceOf(*link)),
                                             Avoid::ConnEnd(targetOf(*link)));
        link->connector->setCallback(&routetest::CallbackCounter::count, &link->calls);
        link->routedBeforeCallback = !m_router.transactionUse();
        m_links.push_back(std::move(link));
        checkImmediate();
    }

    void removeLink(std::size_t link)
    {
        if (link >= m_links.size())
            return;
        m_router.deleteConnector(m_links[link]->connector);
        m_links[link]->connector = nullptr;
        checkImmediate();
    }

    void moveEnd(std::size_t link)
    {
        if (link >= m_links.size())
            return;
        Link &moved = *m_links[link];
        if (next(2) == 0) {
            moved.sourceShare = share();
            moved.connector->setSourceEndpoint(Avoid::ConnEnd(sourceOf(moved)));
        } else {
            moved.targetShare = share();
            moved.connector->setDestEndpoint(Avoid::ConnEnd(targetOf(moved)));
        }
        checkImmediate();
    }

    // Without transaction use every router call routes at once: checked after each.
    void checkImmediate()
    {
        if (m_router.transactionUse())
            return;
        const QString fault = callbackFault();
        if (m_immediateFault.isEmpty())
            m_immediateFault = fault;
    }

    unsigned m_state;
    QString m_immediateFault;
    std::vector<Avoid::ConnRef *> m_blocked;
    Avoid::Router m_router{Avoid::OrthogonalRouting};
    std::vector<Box> m_boxes;
    std::vector<std::unique_ptr<Link>> m_links;
};

} // namespace

class RouterEditSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void editsKeepEveryRouteClearOfTheBoxes_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("transactions");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("onlyNearMoves");
        QTest::newRow("20 boxes, in transactions") << 20 << 3u << 40 << true << true << false;
        QTest::newRow("50 boxes, in transactions") << 50 << 5u << 30 << true << true << false;
        QTest::newRow("100 boxes, in transactions, spread round the routed lines")
            << 100 << 8u << 20 << true << false << false;
        QTest::newRow("30 boxes, each change routed at once") << 30 << 13u << 20 << false << true << false;
        // Boxes moved a little, one at a time: into the way of routes and out of the way of
        // routes that went round them.
        QTest::newRow("60 boxes, boxes moved into and out of detours") << 60 << 21u << 40 << true << true << true;
        QTest::newRow("100 boxes, boxes moved into and out of detours, routed at once")
            << 100 << 23u << 25 << false << false << true;
        QTest::newRow("200 boxes, many edits") << 200 << 31u << 120 << true << false << false;
    }

    // After every routing each connector whose route changed got exactly one callback and
    // the others none, and every route runs from its ends clear of the boxes.
    void editsKeepEveryRouteClearOfTheBoxes()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        QFETCH(bool, transactions);
        QFETCH(bool, centred);
        QFETCH(bool, onlyNearMoves);

        EditedDiagram diagram(std::size_t(boxCount), seed, transactions);
        diagram.router().setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, centred);
        diagram.process();
        QCOMPARE(diagram.callbackFault(), QString());
        for (int step = 0; step < steps; ++step) {
            for (int edit = 0; edit < 1 + step % 3; ++edit)
                diagram.edit(onlyNearMoves);
            diagram.process();
            QCOMPARE(diagram.callbackFault(), QString());
            QCOMPARE(diagram.routeFault(), QString());
        }
        QCOMPARE(diagram.immediateFault(), QString());
    }
};

TVL_TEST_CLASS(RouterEditSequenceTest);

#include "router_edit_sequence_test.moc"
