#include "connector_router/router.h"

#include "affected_connectors.h"
#include "obstacle_index.h"
#include "route_nudging.h"
#include "route_searches.h"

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

// The route a connector's search found, before it is spread apart from the others, and
// the area whose obstacles it depends on.
struct SearchedRoute {
    PolyLine route;
    Box searchArea;
};

} // namespace

struct Router::State {
    bool transactionUse = false;
    bool processing = false;
    std::map<RoutingParameter, double> parameters{
        {clusterCrossingPenalty, 0.0}, {shapeBufferDistance, 0.0}, {idealNudgingDistance, 4.0}};
    std::map<RoutingOption, bool> options{{performUnifyingNudgingPreprocessingStep, true}};

    std::uint64_t nextSequence = 1;
    unsigned int nextId = 1;
    // Keyed by creation sequence, which fixes the routing and callback order.
    std::map<std::uint64_t, ShapeRef *> shapes;
    std::map<std::uint64_t, ConnRef *> connectors;
    std::map<std::uint64_t, SearchedRoute> searched;

    ChangedAreas changedAreas;
    std::set<std::uint64_t> connectorsToRoute;
    bool obstaclesStale = true;

    ObstacleIndex index;
    std::size_t indexBuilds = 0;
    RouteSearches searches;
    RouteNudging nudging;

    // A connector was deleted, so the others may be spread differently.
    bool spreadStale = false;

    bool hasPendingChanges() const
    {
        return !changedAreas.empty() || !connectorsToRoute.empty() || spreadStale;
    }

    unsigned int takeId(unsigned int requested)
    {
        const unsigned int id = requested != 0 ? requested : nextId;
        nextId = std::max(nextId, id + 1);
        return id;
    }

    // A shape's obstacle: its bounds grown by the buffer distance.
    Box obstacleOf(const Polygon &polygon) const
    {
        const Box box = Box::boundsOf(polygon);
        const double buffer = parameters.at(shapeBufferDistance);
        return {box.left - buffer, box.top - buffer, box.right + buffer, box.bottom + buffer};
    }

    void rebuildObstacles()
    {
        std::vector<Box> boxes;
        boxes.reserve(shapes.size());
        for (const auto &[sequence, shape] : shapes)
            boxes.push_back(obstacleOf(shape->polygon()));
        index.rebuild(boxes);
        obstaclesStale = false;
        ++indexBuilds;
    }

    // Every route is searched again, and spread with the present settings.
    void rerouteAll()
    {
        for (const auto &[sequence, connector] : connectors)
            connectorsToRoute.insert(sequence);
        obstaclesStale = true;
    }

    std::vector<std::size_t> exemptObstacles(const ConnRef &connector) const;
    std::vector<PolyLine> spreadRoutes();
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
    double &current = m_state->parameters[parameter];
    if (current == value)
        return;
    current = value;
    if (parameter != clusterCrossingPenalty)
        m_state->rerouteAll();
}

double Router::routingParameter(RoutingParameter parameter) const
{
    const auto found = m_state->parameters.find(parameter);
    return found == m_state->parameters.end() ? 0.0 : found->second;
}

void Router::setRoutingOption(RoutingOption option, bool value)
{
    bool &current = m_state->options[option];
    if (current == value)
        return;
    current = value;
    m_state->rerouteAll();
}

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
    m_state->changedAreas.occupied.push_back(m_state->obstacleOf(shape->polygon()));
    m_state->obstaclesStale = true;
    processIfImmediate();
}

void Router::moveShape(ShapeRef *shape, const Polygon &newPolygon, bool firstMove)
{
    if (!firstMove)
        m_state->changedAreas.vacated.push_back(m_state->obstacleOf(shape->polygon()));
    shape->m_polygon = newPolygon;
    m_state->changedAreas.occupied.push_back(m_state->obstacleOf(newPolygon));
    m_state->obstaclesStale = true;
    processIfImmediate();
}

void Router::deleteShape(ShapeRef *shape)
{
    m_state->changedAreas.vacated.push_back(m_state->obstacleOf(shape->polygon()));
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

// No search depends on another route, but the connectors that shared a corridor with this
// one are spread again at the next routing, also without transaction use: removing every
// connector one by one would otherwise spread the rest each time.
void Router::deleteConnector(ConnRef *connector)
{
    m_state->connectors.erase(connector->m_sequence);
    m_state->searched.erase(connector->m_sequence);
    m_state->connectorsToRoute.erase(connector->m_sequence);
    m_state->spreadStale = true;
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

std::vector<PolyLine> Router::State::spreadRoutes()
{
    std::vector<std::vector<std::size_t>> endObstacles;
    endObstacles.reserve(connectors.size());
    for (const auto &[sequence, connector] : connectors)
        endObstacles.push_back(exemptObstacles(*connector));
    std::vector<NudgingRoute> routes;
    routes.reserve(connectors.size());
    std::size_t position = 0;
    for (const auto &[sequence, connector] : connectors)
        routes.push_back({&searched.at(sequence).route, &endObstacles[position++]});
    NudgingSettings settings;
    settings.spacing = parameters.at(idealNudgingDistance);
    settings.centreInFreeSpace = options.at(performUnifyingNudgingPreprocessingStep);
    return nudging.nudged(routes, index, settings);
}

std::size_t Router::obstacleIndexBuilds() const { return m_state->indexBuilds; }

std::vector<ConnRef *> Router::routePendingChanges()
{
    State &state = *m_state;
    // Without connectors no route can change: shape changes wait, and the obstacle index
    // is built once, when routing next needs it.
    if (state.connectors.empty()) {
        state.changedAreas.clear();
        state.spreadStale = false;
        return {};
    }
    const ProcessingScope scope(state.processing);
    std::set<std::uint64_t> blocked;
    int round = 0;
    do {
        if (state.obstaclesStale)
            state.rebuildObstacles();

        std::vector<ConnRef *> toSearch;
        std::vector<SearchRequest> requests;
        for (const auto &[sequence, connector] : state.connectors) {
            auto searched = state.searched.find(sequence);
            if (searched != state.searched.end() && state.connectorsToRoute.count(sequence) == 0
                && !routeMayChange(searched->second.searchArea, state.changedAreas))
                continue;
            toSearch.push_back(connector);
            requests.push_back({connector->m_source.point(), connector->m_destination.point(),
                                state.exemptObstacles(*connector)});
        }
        std::vector<SearchResult> results = state.searches.run(state.index, requests);
        for (std::size_t at = 0; at < toSearch.size(); ++at) {
            toSearch[at]->m_blocked = !results[at].clear;
            state.searched[toSearch[at]->m_sequence] = {std::move(results[at].route), results[at].searchArea};
        }
        state.changedAreas.clear();
        state.connectorsToRoute.clear();
        state.spreadStale = false;

        std::vector<PolyLine> spread = state.spreadRoutes();
        std::vector<std::uint64_t> changed;
        std::size_t position = 0;
        for (const auto &[sequence, connector] : state.connectors) {
            if (connector->m_blocked)
                blocked.insert(sequence);
            else
                blocked.erase(sequence);
            PolyLine &route = spread[position++];
            if (route.ps != connector->m_route.ps) {
                connector->m_route = std::move(route);
                changed.push_back(sequence);
            }
        }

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
