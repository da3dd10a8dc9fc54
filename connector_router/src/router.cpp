#include "connector_router/router.h"

#include "affected_connectors.h"
#include "obstacle_index.h"
#include "orthogonal_search.h"

#include <algorithm>
#include <set>

namespace Avoid {

namespace {

// Callbacks that change connector ends are routed again straight away when transaction use
// is off; this bounds a caller that keeps moving ends from inside its callbacks.
constexpr int maximumImmediateRounds = 8;

// Marks the router busy while it routes, also when a callback throws.
class ProcessingScope {
public:
    explicit ProcessingScope(bool &processing) : m_processing(processing) { m_processing = true; }
    ~ProcessingScope() { m_processing = false; }
    ProcessingScope(const ProcessingScope &) = delete;
    ProcessingScope &operator=(const ProcessingScope &) = delete;

private:
    bool &m_processing;
};

std::vector<double> sortedUnique(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

struct Router::State {
    bool transactionUse = false;
    bool processing = false;
    std::map<RoutingParameter, double> parameters;
    std::map<RoutingOption, bool> options;

    std::uint64_t nextSequence = 1;
    unsigned int nextId = 1;
    // Keyed by creation sequence, which fixes the routing and callback order.
    std::map<std::uint64_t, ShapeRef *> shapes;
    std::map<std::uint64_t, ConnRef *> connectors;

    ChangedAreas changedAreas;
    std::set<std::uint64_t> connectorsToRoute;
    bool obstaclesStale = true;

    ObstacleIndex index;
    std::vector<double> obstacleXs;
    std::vector<double> obstacleYs;
    OrthogonalSearch search;

    bool hasPendingChanges() const { return !changedAreas.empty() || !connectorsToRoute.empty(); }

    unsigned int takeId(unsigned int requested)
    {
        const unsigned int id = requested != 0 ? requested : nextId;
        nextId = std::max(nextId, id + 1);
        return id;
    }

    void rebuildObstacles()
    {
        std::vector<Box> boxes;
        std::vector<double> xs;
        std::vector<double> ys;
        boxes.reserve(shapes.size());
        for (const auto &[sequence, shape] : shapes) {
            const Box box = Box::boundsOf(shape->polygon());
            boxes.push_back(box);
            xs.insert(xs.end(), {box.left, box.right});
            ys.insert(ys.end(), {box.top, box.bottom});
        }
        index.rebuild(boxes);
        obstacleXs = sortedUnique(std::move(xs));
        obstacleYs = sortedUnique(std::move(ys));
        obstaclesStale = false;
    }

    std::vector<std::size_t> exemptObstacles(const ConnRef &connector) const;
};

UnsatisfiableException::UnsatisfiableException(std::vector<ConnRef *> blockedConnectors)
    : std::runtime_error("some connectors have no route clear of the obstacles"),
      m_blockedConnectors(std::move(blockedConnectors))
{
}

const std::vector<ConnRef *> &UnsatisfiableException::blockedConnectors() const
{
    return m_blockedConnectors;
}

Router::Router(unsigned int flags) : m_state(std::make_unique<State>())
{
    if ((flags & OrthogonalRouting) == 0)
        throw std::invalid_argument("the router only routes orthogonally");
}

Router::~Router()
{
    for (const auto &[sequence, connector] : m_state->connectors)
        delete connector;
    for (const auto &[sequence, shape] : m_state->shapes)
        delete shape;
}

void Router::setTransactionUse(bool transactions) { m_state->transactionUse = transactions; }

bool Router::transactionUse() const { return m_state->transactionUse; }

void Router::setRoutingParameter(RoutingParameter parameter, double value)
{
    m_state->parameters[parameter] = value;
}

double Router::routingParameter(RoutingParameter parameter) const
{
    const auto found = m_state->parameters.find(parameter);
    return found == m_state->parameters.end() ? 0.0 : found->second;
}

void Router::setRoutingOption(RoutingOption option, bool value) { m_state->options[option] = value; }

bool Router::routingOption(RoutingOption option) const
{
    const auto found = m_state->options.find(option);
    return found != m_state->options.end() && found->second;
}

void Router::addShape(ShapeRef *shape)
{
    shape->m_id = m_state->takeId(shape->m_id);
    shape->m_sequence = m_state->nextSequence++;
    m_state->shapes.emplace(shape->m_sequence, shape);
    m_state->changedAreas.occupied.push_back(Box::boundsOf(shape->polygon()));
    m_state->obstaclesStale = true;
    processIfImmediate();
}

void Router::moveShape(ShapeRef *shape, const Polygon &newPolygon, bool firstMove)
{
    if (!firstMove)
        m_state->changedAreas.vacated.push_back(Box::boundsOf(shape->polygon()));
    shape->m_polygon = newPolygon;
    m_state->changedAreas.occupied.push_back(Box::boundsOf(newPolygon));
    m_state->obstaclesStale = true;
    processIfImmediate();
}

void Router::deleteShape(ShapeRef *shape)
{
    m_state->changedAreas.vacated.push_back(Box::boundsOf(shape->polygon()));
    m_state->shapes.erase(shape->m_sequence);
    delete shape;
    m_state->obstaclesStale = true;
    processIfImmediate();
}

void Router::addConnector(ConnRef *connector)
{
    connector->m_id = m_state->takeId(connector->m_id);
    connector->m_sequence = m_state->nextSequence++;
    m_state->connectors.emplace(connector->m_sequence, connector);
    connectorEndsChanged(connector);
}

void Router::connectorEndsChanged(ConnRef *connector)
{
    m_state->connectorsToRoute.insert(connector->m_sequence);
    processIfImmediate();
}

// Other routes do not depend on this one, so nothing else is re-routed.
void Router::deleteConnector(ConnRef *connector)
{
    m_state->connectors.erase(connector->m_sequence);
    m_state->connectorsToRoute.erase(connector->m_sequence);
    delete connector;
}

void Router::processIfImmediate()
{
    if (!m_state->transactionUse && !m_state->processing)
        routePendingChanges();
}

bool Router::processTransaction()
{
    if (m_state->processing || !m_state->hasPendingChanges())
        return false;
    const std::vector<ConnRef *> blocked = routePendingChanges();
    if (!blocked.empty())
        throw UnsatisfiableException(blocked);
    return true;
}

std::vector<std::size_t> Router::State::exemptObstacles(const ConnRef &connector) const
{
    std::vector<std::size_t> exempt = index.obstaclesContaining(connector.m_source.point());
    for (std::size_t obstacle : index.obstaclesContaining(connector.m_destination.point()))
        if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
            exempt.push_back(obstacle);
    return exempt;
}

std::vector<ConnRef *> Router::routePendingChanges()
{
    State &state = *m_state;
    const ProcessingScope scope(state.processing);
    std::set<std::uint64_t> blocked;
    int round = 0;
    do {
        if (state.obstaclesStale)
            state.rebuildObstacles();

        std::vector<std::uint64_t> changed;
        for (const auto &[sequence, connector] : state.connectors) {
            if (state.connectorsToRoute.count(sequence) == 0
                && !routeMayChange(connector->m_route, connector->m_source.point(),
                                   connector->m_destination.point(), state.changedAreas))
                continue;
            SearchResult result = state.search.findRoute(
                state.index, state.obstacleXs, state.obstacleYs, connector->m_source.point(),
                connector->m_destination.point(), state.exemptObstacles(*connector));
            connector->m_blocked = !result.clear;
            if (connector->m_blocked)
                blocked.insert(sequence);
            else
                blocked.erase(sequence);
            if (result.route.ps != connector->m_route.ps) {
                connector->m_route = std::move(result.route);
                changed.push_back(sequence);
            }
        }
        state.changedAreas.clear();
        state.connectorsToRoute.clear();

        // A callback may move ends or delete connectors, so each one is looked up afresh.
        for (std::uint64_t sequence : changed) {
            const auto found = state.connectors.find(sequence);
            if (found != state.connectors.end() && found->second->m_callback)
                found->second->m_callback(found->second->m_callbackContext);
        }
    } while (!state.transactionUse && state.hasPendingChanges()
             && ++round < maximumImmediateRounds);

    std::vector<ConnRef *> blockedConnectors;
    for (std::uint64_t sequence : blocked) {
        const auto found = state.connectors.find(sequence);
        if (found != state.connectors.end())
            blockedConnectors.push_back(found->second);
    }
    return blockedConnectors;
}

} // namespace Avoid
