#include "connector_router/router.h"

#include "affected_connectors.h"
#include "obstacle_index.h"
#include "route_grid.h"
#include "route_nudging.h"
#include "route_searches.h"
#include "shifted_route.h"
#include "through_place_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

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

// How a connector may gain from the places shapes left: not at all, by a search straight
// away, or by a search only when a route through one of `places` may cost less than its own.
struct VacatedUse {
    enum Kind { None, Search, Check } kind = None;
    std::vector<std::size_t> places;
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
    // Obstacles moved since the index was built, from and to, in order: the index takes them
    // in place when it can, and is built again otherwise.
    std::vector<std::pair<Box, Box>> obstacleMoves;

    ObstacleIndex index;
    std::size_t indexBuilds = 0;
    RouteGrid routeGrid;
    std::vector<ConnRef *> searchedLast;
    // The threads of the searches and of the checks of places left, one set for both.
    SearchWorkers workers;
    RouteSearches searches;
    RouteNudging nudging;
    ThroughPlaceCheck placeCheck;

    // The next routing spreads every route afresh: nothing has been routed yet, or a
    // parameter or option changed. Otherwise routings are local (see routeLocally).
    bool spreadAll = true;
    // The last routing searched every connector. The round after it, which routes the ends
    // that the callbacks of that routing moved, searches about as widely: it frees its search
    // buffers as the full routing does, where the rounds of later edits keep theirs.
    bool lastRoutingWasFull = false;

    bool hasPendingChanges() const { return !changedAreas.empty() || !connectorsToRoute.empty(); }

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
            if (!shape->polygon().empty())
                boxes.push_back(obstacleOf(shape->polygon()));
        index.rebuild(boxes);
        obstaclesStale = false;
        obstacleMoves.clear();
        ++indexBuilds;
    }

    // Brings the index in step with the shapes.
    void updateObstacles()
    {
        for (const auto &[from, to] : obstacleMoves)
            if (obstaclesStale || !index.replace(from, to))
                obstaclesStale = true;
        obstacleMoves.clear();
        if (obstaclesStale)
            rebuildObstacles();
    }

    // A shape's polygon changes: its obstacle moves in the index, or the index is built
    // again when the shape had no obstacle or has none now.
    void noteObstacleMove(const Polygon &from, const Polygon &to)
    {
        if (from.empty() || to.empty())
            obstaclesStale = true;
        else if (!obstaclesStale)
            obstacleMoves.emplace_back(obstacleOf(from), obstacleOf(to));
    }

    // Lays the route grid over the obstacles, in cells of about an obstacle and its gap on
    // a diagram spread evenly, and puts every route in it.
    void rebuildRouteGrid()
    {
        const std::size_t count = index.obstacles().size();
        const Box area = count == 0 ? Box{} : index.extent();
        const double side = std::max(area.right - area.left, area.bottom - area.top);
        routeGrid.reset(area, side / std::max(1.0, std::sqrt(double(count))));
        for (const auto &[sequence, connector] : connectors)
            routeGrid.setRoute(sequence, connector->m_route.ps);
    }

    // Every route is searched again, and spread with the present settings.
    void rerouteAll()
    {
        for (const auto &[sequence, connector] : connectors)
            connectorsToRoute.insert(sequence);
        obstaclesStale = true;
        spreadAll = true;
    }

    NudgingSettings nudgingSettings() const
    {
        NudgingSettings settings;
        settings.spacing = parameters.at(idealNudgingDistance);
        settings.centreInFreeSpace = options.at(performUnifyingNudgingPreprocessingStep);
        return settings;
    }

    std::vector<std::size_t> exemptObstacles(const ConnRef &connector) const;
    SearchRequest requestOf(const ConnRef &connector) const;
    std::vector<PolyLine> spreadRoutes();
    std::vector<std::uint64_t> routeAll();
    std::vector<std::uint64_t> routeLocally();
    std::vector<std::uint64_t> searchLocally();
    std::vector<std::uint64_t> spreadLocally(const std::vector<std::uint64_t> &rerouted);
    bool crossesOccupiedArea(const ConnRef &connector) const;
    static double costOfKept(const ConnRef &connector, const SearchedRoute &searchedRoute);
    VacatedUse vacatedUse(const ConnRef &connector, const SearchedRoute &searchedRoute) const;
    std::vector<bool> checkedThroughPlaces(const std::vector<ConnRef *> &checked,
                                           const std::vector<VacatedUse> &uses,
                                           const WorkAlongside &alongside);
    bool shiftOntoMovedEnds(const ConnRef &connector, SearchedRoute &searchedRoute) const;
    bool betterThanSearched(const ConnRef &connector, const PolyLine &route,
                            const std::vector<std::size_t> &endObstacles) const;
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

bool Router::setRoutingParameter(RoutingParameter parameter, double value)
{
    if (!std::isfinite(value))
        return false;
    double &current = m_state->parameters[parameter];
    if (current == value)
        return true;
    current = value;
    if (parameter != clusterCrossingPenalty)
        m_state->rerouteAll();
    return true;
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
    if (shape->polygon().empty())
        return;
    m_state->changedAreas.occupied.push_back(m_state->obstacleOf(shape->polygon()));
    m_state->obstaclesStale = true;
    processIfImmediate();
}

bool Router::moveShape(ShapeRef *shape, const Polygon &newPolygon, bool firstMove)
{
    if (!newPolygon.isFinite())
        return false;
    if (!firstMove && !shape->polygon().empty())
        m_state->changedAreas.vacated.push_back(m_state->obstacleOf(shape->polygon()));
    m_state->noteObstacleMove(shape->polygon(), newPolygon);
    shape->m_polygon = newPolygon;
    if (!newPolygon.empty())
        m_state->changedAreas.occupied.push_back(m_state->obstacleOf(newPolygon));
    processIfImmediate();
    return true;
}

void Router::deleteShape(ShapeRef *shape)
{
    if (!shape->polygon().empty())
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

// No search depends on another route, and the others keep their routes: the corridor
// they shared with this one keeps its room.
void Router::deleteConnector(ConnRef *connector)
{
    m_state->connectors.erase(connector->m_sequence);
    m_state->searched.erase(connector->m_sequence);
    m_state->connectorsToRoute.erase(connector->m_sequence);
    m_state->routeGrid.remove(connector->m_sequence);
    std::vector<ConnRef *> &searchedLast = m_state->searchedLast;
    searchedLast.erase(std::remove(searchedLast.begin(), searchedLast.end(), connector), searchedLast.end());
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
    if (!connector.isRoutable())
        return {};
    std::vector<std::size_t> exempt = index.obstaclesContaining(connector.m_source.point());
    for (std::size_t obstacle : index.obstaclesContaining(connector.m_destination.point()))
        if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
            exempt.push_back(obstacle);
    return exempt;
}

SearchRequest Router::State::requestOf(const ConnRef &connector) const
{
    return {connector.m_source.point(), connector.m_destination.point(), exemptObstacles(connector)};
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
    return nudging.nudged(routes, index, nudgingSettings());
}

// Searches every connector whose route the changes can alter, as a new router would, and
// spreads all routes; the connectors whose route changed, in creation order.
std::vector<std::uint64_t> Router::State::routeAll()
{
    std::vector<ConnRef *> toSearch;
    std::vector<SearchRequest> requests;
    for (const auto &[sequence, connector] : connectors) {
        auto found = searched.find(sequence);
        if (found != searched.end() && connectorsToRoute.count(sequence) == 0
            && !routeMayChange(found->second.searchArea, changedAreas))
            continue;
        if (!connector->isRoutable()) {
            searched[sequence] = {};
            continue;
        }
        toSearch.push_back(connector);
        requests.push_back(requestOf(*connector));
    }
    std::vector<SearchResult> results = searches.run(workers, index, requests);
    searches.releaseBuffers();
    searchedLast = toSearch;
    for (std::size_t at = 0; at < toSearch.size(); ++at) {
        toSearch[at]->m_blocked = !results[at].clear;
        searched[toSearch[at]->m_sequence] = {std::move(results[at].route), results[at].searchArea};
    }
    std::vector<PolyLine> spread = spreadRoutes();
    std::vector<std::uint64_t> changed;
    std::size_t position = 0;
    for (const auto &[sequence, connector] : connectors) {
        PolyLine &route = spread[position++];
        if (route.ps != connector->m_route.ps) {
            connector->m_route = std::move(route);
            changed.push_back(sequence);
        }
    }
    rebuildRouteGrid();
    return changed;
}

namespace {

// What a route costs the search: its length plus the penalty of its bends.
double costOf(const PolyLine &route)
{
    double cost = 0.0;
    int previousAxis = -1;
    for (std::size_t at = 1; at < route.size(); ++at) {
        const Point &from = route.ps[at - 1];
        const Point &to = route.ps[at];
        if (from == to)
            continue;
        cost += std::abs(to.x - from.x) + std::abs(to.y - from.y);
        const int axis = from.y == to.y ? 0 : 1;
        if (previousAxis >= 0 && axis != previousAxis)
            cost += OrthogonalSearch::bendCost;
        previousAxis = axis;
    }
    return cost;
}

// The least any route between the ends can cost: straight, or with one bend.
double leastCostBetween(const Point &source, const Point &target)
{
    const bool aligned = source.x == target.x || source.y == target.y;
    return std::abs(target.x - source.x) + std::abs(target.y - source.y)
        + (aligned ? 0.0 : OrthogonalSearch::bendCost);
}

// The least any route between the ends can cost when it passes through the inside of
// `area`. Beyond the ends' bounds it goes there and back, with two bends at least. Inside
// them it is as long as the least route; it bends once only when one of the two routes of
// one bend crosses the area, and twice otherwise (a route with its middle segment through
// any point of the area).
double leastCostThrough(const Point &source, const Point &target, const Box &area)
{
    const auto beyond = [](double a, double b, double low, double high) {
        return std::max(0.0, low - std::max(a, b)) + std::max(0.0, std::min(a, b) - high);
    };
    const double outside = beyond(source.x, target.x, area.left, area.right)
        + beyond(source.y, target.y, area.top, area.bottom);
    const double length = std::abs(target.x - source.x) + std::abs(target.y - source.y) + 2.0 * outside;
    if (outside > 0.0)
        return length + 2.0 * OrthogonalSearch::bendCost;
    const auto crosses = [&area](const Point &from, const Point &corner, const Point &to) {
        return area.segmentCrossesInterior(from, corner) || area.segmentCrossesInterior(corner, to);
    };
    if (source.x == target.x || source.y == target.y)
        return length + (crosses(source, source, target) ? 0.0 : 2.0 * OrthogonalSearch::bendCost);
    const bool oneBend = crosses(source, Point(target.x, source.y), target)
        || crosses(source, Point(source.x, target.y), target);
    return length + (oneBend ? 1.0 : 2.0) * OrthogonalSearch::bendCost;
}

// A route searched again after an obstacle left its area replaces the one it has only
// when it is clearly cheaper: a route of about the same cost would change the drawing for
// nothing.
double cheaperThan(double current) { return current - std::max(1.0, 0.01 * current); }

bool clearlyCheaper(double cost, double current) { return cost < cheaperThan(current); }

// How far from a route that is searched again the routes lie whose segments it may be
// spread beside: past the reach of the corridors it can join.
constexpr double spreadMarginPerSpacing = 16.0;

Box grownBox(const Box &box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// Whether a segment, given by its bounds, runs horizontally; a segment of no length counts
// as horizontal.
bool horizontalSegment(const Box &bounds) { return bounds.top == bounds.bottom; }

// The segments of some routes, each with the band beside it where a parallel segment may
// join its corridor or bound its room: finds the segments of other routes in those bands.
class SegmentsNear {
public:
    explicit SegmentsNear(double margin) : m_margin(margin) {}

    void add(const std::vector<Point> &points)
    {
        for (std::size_t at = 1; at < points.size(); ++at) {
            const Box segment = Box::spanning(points[at - 1], points[at]);
            m_bands[horizontalSegment(segment) ? 0 : 1].push_back(grownBox(segment, m_margin));
        }
    }

    // The segments of the routes in the grid, but those of `skipped` connectors, that lie in
    // a band of a parallel segment: in creation order of their connectors, then along each
    // route.
    std::vector<RouteGrid::Entry> collectNear(const RouteGrid &grid, const std::set<std::uint64_t> &skipped) const
    {
        std::vector<RouteGrid::Entry> near;
        for (const RouteGrid::Entry &entry : grid.segmentsTouchingAny(m_bands[0], RouteGrid::Along::Horizontal))
            if (skipped.count(entry.connector) == 0)
                near.push_back(entry);
        const std::size_t horizontal = near.size();
        for (const RouteGrid::Entry &entry : grid.segmentsTouchingAny(m_bands[1], RouteGrid::Along::Vertical))
            if (skipped.count(entry.connector) == 0)
                near.push_back(entry);
        std::inplace_merge(near.begin(), near.begin() + std::ptrdiff_t(horizontal), near.end(),
                           [](const RouteGrid::Entry &a, const RouteGrid::Entry &b) {
                               return std::tie(a.connector, a.segment) < std::tie(b.connector, b.segment);
                           });
        return near;
    }

private:
    double m_margin;
    std::vector<Box> m_bands[2];
};

} // namespace

bool Router::State::crossesOccupiedArea(const ConnRef &connector) const
{
    const std::vector<Point> &points = connector.m_route.ps;
    for (const Box &area : changedAreas.occupied) {
        if (area.contains(connector.m_source.point()) || area.contains(connector.m_destination.point()))
            continue;
        for (std::size_t at = 1; at < points.size(); ++at)
            if (area.segmentCrossesInterior(points[at - 1], points[at]))
                return true;
    }
    return false;
}

// What the connector's route costs as it is kept: its search's cost, or its drawn route's
// when spreading it apart from others gave that more bends or length.
double Router::State::costOfKept(const ConnRef &connector, const SearchedRoute &searchedRoute)
{
    return std::max(costOf(searchedRoute.route), costOf(connector.m_route));
}

VacatedUse Router::State::vacatedUse(const ConnRef &connector, const SearchedRoute &searchedRoute) const
{
    VacatedUse use;
    if (changedAreas.vacated.empty())
        return use;
    // The route depends only on the obstacles that meet its search area: the cheap test
    // first, as most connectors lie far from the place a shape left.
    const auto inSearchArea = [&searchedRoute](const Box &area) { return area.touches(searchedRoute.searchArea); };
    if (std::none_of(changedAreas.vacated.begin(), changedAreas.vacated.end(), inSearchArea))
        return use;
    if (connector.m_blocked) {
        use.kind = VacatedUse::Search;
        return use;
    }
    const double current = costOfKept(connector, searchedRoute);
    if (!clearlyCheaper(leastCostBetween(connector.m_source.point(), connector.m_destination.point()), current))
        return use;
    // A route that bends inside an end obstacle for want of a way out straight may gain
    // from any place left in its search area.
    if (bendsInsideEndObstacle(searchedRoute.route, index, exemptObstacles(connector))) {
        use.kind = VacatedUse::Search;
        return use;
    }
    // A fresh route through the place an obstacle left costs at least the way through that
    // place: only a connector for which that way is clearly cheaper may gain.
    const Point &source = connector.m_source.point();
    const Point &target = connector.m_destination.point();
    for (std::size_t place = 0; place < changedAreas.vacated.size(); ++place) {
        const Box &area = changedAreas.vacated[place];
        if (inSearchArea(area) && clearlyCheaper(leastCostThrough(source, target, area), current))
            use.places.push_back(place);
    }
    if (!use.places.empty())
        use.kind = VacatedUse::Check;
    return use;
}

// For each checked connector, whether a route through one of the places its use names may
// be clearly cheaper than the route it keeps; the threads the checks leave free do the work
// alongside.
std::vector<bool> Router::State::checkedThroughPlaces(const std::vector<ConnRef *> &checked,
                                                      const std::vector<VacatedUse> &uses,
                                                      const WorkAlongside &alongside)
{
    std::vector<std::vector<std::size_t>> endObstacles;
    endObstacles.reserve(checked.size());
    for (const ConnRef *connector : checked)
        endObstacles.push_back(exemptObstacles(*connector));
    std::vector<ThroughPlaceQuestion> questions;
    std::vector<std::size_t> askedFor;
    for (std::size_t at = 0; at < checked.size(); ++at) {
        const ConnRef &connector = *checked[at];
        const double bound = cheaperThan(costOfKept(connector, searched.at(connector.m_sequence)));
        for (std::size_t place : uses[at].places) {
            questions.push_back({connector.m_source.point(), connector.m_destination.point(), &endObstacles[at],
                                 &changedAreas.vacated[place], bound});
            askedFor.push_back(at);
        }
    }
    const std::vector<bool> answers = placeCheck.mayBeCheaper(workers, index, questions, alongside);
    std::vector<bool> cheaper(checked.size(), false);
    for (std::size_t question = 0; question < questions.size(); ++question)
        if (answers[question])
            cheaper[askedFor[question]] = true;
    return cheaper;
}

// Whether a route found after an obstacle left is worth taking instead of the searched one:
// it frees a blocked connector, leaves its end obstacles straight where the searched one
// bends inside them, or is clearly cheaper.
bool Router::State::betterThanSearched(const ConnRef &connector, const PolyLine &route,
                                       const std::vector<std::size_t> &endObstacles) const
{
    const PolyLine &current = searched.at(connector.m_sequence).route;
    if (connector.m_blocked)
        return true;
    const bool bends = bendsInsideEndObstacle(route, index, endObstacles);
    const bool bent = bendsInsideEndObstacle(current, index, endObstacles);
    if (bends != bent)
        return bent;
    return clearlyCheaper(costOf(route), costOf(current));
}

// Searches again the connectors whose ends moved, those whose drawn route an obstacle that
// came now crosses, and those that an obstacle that left may give a clearly cheaper route;
// every other connector keeps its search. A connector whose ends moved inside the
// obstacles they lay in, with no obstacle changed in its search area, keeps its searched
// route shifted onto them when it can. The connectors given a new route, in creation
// order.
std::vector<std::uint64_t> Router::State::searchLocally()
{
    // The connectors that may need a search, in creation order, each with whether its new
    // route must be taken, and those of them that a place left may give a cheaper route.
    std::vector<ConnRef *> considered;
    std::vector<char> mustTake;
    std::vector<ConnRef *> checked;
    std::vector<VacatedUse> checkedUses;
    std::vector<std::uint64_t> rerouted;
    // The connectors with a segment that meets the place of an obstacle that came.
    std::set<std::uint64_t> nearOccupied;
    for (const RouteGrid::Entry &entry : routeGrid.segmentsTouchingAny(changedAreas.occupied))
        nearOccupied.insert(entry.connector);
    // Both are in creation order: the search of each connector is found by walking along.
    auto found = searched.begin();
    for (const auto &[sequence, connector] : connectors) {
        while (found != searched.end() && found->first < sequence)
            ++found;
        if (!connector->isRoutable())
            continue;
        const bool known = found != searched.end() && found->first == sequence;
        const bool own = !known || connectorsToRoute.count(sequence) != 0;
        const bool crossed = !own && nearOccupied.count(sequence) != 0 && crossesOccupiedArea(*connector);
        if (!own && !crossed) {
            VacatedUse use = vacatedUse(*connector, found->second);
            if (use.kind == VacatedUse::None)
                continue;
            if (use.kind == VacatedUse::Check) {
                checked.push_back(connector);
                checkedUses.push_back(std::move(use));
            }
        }
        if (own && known && shiftOntoMovedEnds(*connector, found->second)) {
            rerouted.push_back(sequence);
            continue;
        }
        considered.push_back(connector);
        mustTake.push_back(own || crossed);
    }
    // The connectors that need a search whatever the checks answer are searched on the threads
    // the checks leave free. A connector whose every route through the places left costs at
    // least as much as its own keeps it without a search; the others are searched after the
    // checks. The results are taken in creation order.
    std::vector<char> certain(considered.size(), 1);
    std::vector<SearchRequest> certainRequests;
    for (std::size_t at = 0, nextChecked = 0; at < considered.size(); ++at) {
        if (nextChecked < checked.size() && checked[nextChecked] == considered[at]) {
            certain[at] = 0;
            ++nextChecked;
            continue;
        }
        certainRequests.push_back(requestOf(*considered[at]));
    }
    // Any thread of the checks may take a search.
    const std::size_t certainThreads = searchThreadsFor(certainRequests.size(), editThreads);
    searches.begin(index, certainRequests, editThreads);
    const std::vector<bool> cheaper = checkedThroughPlaces(
        checked, checkedUses, {certainThreads, [this](std::size_t worker) { searches.take(worker); }});
    std::vector<SearchResult> certainResults = searches.finish();
    std::vector<SearchRequest> cheaperRequests;
    for (std::size_t at = 0; at < checked.size(); ++at)
        if (cheaper[at])
            cheaperRequests.push_back(requestOf(*checked[at]));
    std::vector<SearchResult> cheaperResults = searches.run(workers, index, cheaperRequests, editThreads);
    if (lastRoutingWasFull)
        searches.releaseBuffers();
    std::vector<ConnRef *> toSearch;
    std::vector<char> taken;
    std::vector<SearchRequest> requests;
    std::vector<SearchResult> results;
    for (std::size_t at = 0, nextCertain = 0, nextChecked = 0, nextCheaper = 0; at < considered.size(); ++at) {
        if (certain[at]) {
            requests.push_back(std::move(certainRequests[nextCertain]));
            results.push_back(std::move(certainResults[nextCertain++]));
        } else if (cheaper[nextChecked++]) {
            requests.push_back(std::move(cheaperRequests[nextCheaper]));
            results.push_back(std::move(cheaperResults[nextCheaper++]));
        } else {
            continue;
        }
        toSearch.push_back(considered[at]);
        taken.push_back(mustTake[at]);
    }
    searchedLast = toSearch;
    for (std::size_t at = 0; at < toSearch.size(); ++at) {
        ConnRef &connector = *toSearch[at];
        SearchResult &result = results[at];
        if (!taken[at] && !(result.clear && betterThanSearched(connector, result.route, requests[at].exempt)))
            continue;
        connector.m_blocked = !result.clear;
        searched[connector.m_sequence] = {std::move(result.route), result.searchArea};
        rerouted.push_back(connector.m_sequence);
    }
    std::sort(rerouted.begin(), rerouted.end());
    return rerouted;
}

bool Router::State::shiftOntoMovedEnds(const ConnRef &connector, SearchedRoute &searchedRoute) const
{
    if (connector.m_blocked || routeMayChange(searchedRoute.searchArea, changedAreas))
        return false;
    const Point &source = connector.m_source.point();
    const Point &target = connector.m_destination.point();
    PolyLine shifted = shiftedRoute(searchedRoute.route, source, target, index, exemptObstacles(connector));
    if (shifted.empty())
        return false;
    searchedRoute.route = std::move(shifted);
    Box &area = searchedRoute.searchArea;
    for (const Point &end : {source, target})
        area = {std::min(area.left, end.x), std::min(area.top, end.y), std::max(area.right, end.x),
                std::max(area.bottom, end.y)};
    return true;
}

// Spreads the routes searched again among the drawn routes near them, which stay as they
// are; the connectors whose drawn route changed.
std::vector<std::uint64_t> Router::State::spreadLocally(const std::vector<std::uint64_t> &rerouted)
{
    if (rerouted.empty())
        return {};
    const NudgingSettings settings = nudgingSettings();
    SegmentsNear reach(spreadMarginPerSpacing * settings.spacing);
    for (std::uint64_t sequence : rerouted)
        reach.add(searched.at(sequence).route.ps);
    // The segments of the other routes that the searched ones may be spread beside, which
    // stay where they are.
    const std::set<std::uint64_t> searchedAgain(rerouted.begin(), rerouted.end());
    std::vector<PolyLine> kept;
    for (const RouteGrid::Entry &entry : reach.collectNear(routeGrid, searchedAgain)) {
        const std::vector<Point> &points = connectors.at(entry.connector)->m_route.ps;
        kept.emplace_back().ps = {points[entry.segment], points[entry.segment + 1]};
    }

    const std::vector<std::size_t> noObstacles;
    std::vector<std::vector<std::size_t>> endObstacles;
    endObstacles.reserve(rerouted.size());
    std::vector<NudgingRoute> routes;
    routes.reserve(rerouted.size() + kept.size());
    for (std::uint64_t sequence : rerouted) {
        endObstacles.push_back(exemptObstacles(*connectors.at(sequence)));
        routes.push_back({&searched.at(sequence).route, &endObstacles.back(), false});
    }
    for (const PolyLine &piece : kept)
        routes.push_back({&piece, &noObstacles, true});
    std::vector<PolyLine> spread = nudgedRoutes(routes, index, settings);
    std::vector<std::uint64_t> changed;
    for (std::size_t at = 0; at < rerouted.size(); ++at) {
        ConnRef &connector = *connectors.at(rerouted[at]);
        if (spread[at].ps != connector.m_route.ps) {
            connector.m_route = std::move(spread[at]);
            routeGrid.setRoute(rerouted[at], connector.m_route.ps);
            changed.push_back(rerouted[at]);
        }
    }
    return changed;
}

std::vector<std::uint64_t> Router::State::routeLocally() { return spreadLocally(searchLocally()); }

std::size_t Router::obstacleIndexBuilds() const { return m_state->indexBuilds; }

std::size_t Router::lastRoutingSearches() const { return m_state->searchedLast.size(); }

const std::vector<ConnRef *> &Router::lastRoutingSearched() const { return m_state->searchedLast; }

std::vector<ConnRef *> Router::routePendingChanges()
{
    State &state = *m_state;
    // Without connectors no route can change: shape changes wait, and the obstacle index
    // is built once, when routing next needs it.
    if (state.connectors.empty()) {
        state.changedAreas.clear();
        return {};
    }
    const ProcessingScope scope(state.processing);
    int round = 0;
    do {
        const std::vector<std::uint64_t> changed = routeOneRound();
        // A callback may move ends or delete connectors, so each one is looked up afresh.
        for (std::uint64_t sequence : changed) {
            const auto found = state.connectors.find(sequence);
            if (found != state.connectors.end() && found->second->m_callback)
                found->second->m_callback(found->second->m_callbackContext);
        }
    } while (!state.transactionUse && state.hasPendingChanges()
             && ++round < maximumImmediateRounds);
    return blockedConnectors();
}

// Routes the pending changes once; the connectors whose route changed.
std::vector<std::uint64_t> Router::routeOneRound()
{
    State &state = *m_state;
    state.updateObstacles();
    const bool full = state.spreadAll;
    std::vector<std::uint64_t> changed = full ? state.routeAll() : state.routeLocally();
    state.lastRoutingWasFull = full;
    state.changedAreas.clear();
    state.connectorsToRoute.clear();
    state.spreadAll = false;
    return changed;
}

std::vector<ConnRef *> Router::blockedConnectors() const
{
    std::vector<ConnRef *> blocked;
    for (const auto &[sequence, connector] : m_state->connectors)
        if (connector->m_blocked)
            blocked.push_back(connector);
    return blocked;
}

DeferredRouting Router::processTransactionDeferred()
{
    State &state = *m_state;
    DeferredRouting routing;
    if (state.processing || !state.hasPendingChanges())
        return routing;
    if (state.connectors.empty()) {
        state.changedAreas.clear();
        return routing;
    }
    const ProcessingScope scope(state.processing);
    for (std::uint64_t sequence : routeOneRound())
        routing.changed.push_back(state.connectors.at(sequence));
    routing.blocked = blockedConnectors();
    return routing;
}

void Router::callCallbacks(const std::vector<ConnRef *> &connectors)
{
    const ProcessingScope scope(m_state->processing);
    for (ConnRef *connector : connectors)
        if (connector->m_callback)
            connector->m_callback(connector->m_callbackContext);
}

struct RoutesSnapshot::Data {
    struct Connector {
        ConnEnd source;
        ConnEnd destination;
        PolyLine route;
        bool blocked = false;
    };
    std::map<std::uint64_t, Polygon> shapes;
    std::map<std::uint64_t, Connector> connectors;
    std::map<std::uint64_t, SearchedRoute> searched;
    std::map<RoutingParameter, double> parameters;
    std::map<RoutingOption, bool> options;
    ChangedAreas changedAreas;
    std::set<std::uint64_t> connectorsToRoute;
    bool spreadAll = true;
};

RoutesSnapshot::RoutesSnapshot() = default;
RoutesSnapshot::~RoutesSnapshot() = default;
RoutesSnapshot::RoutesSnapshot(const RoutesSnapshot &) = default;
RoutesSnapshot &RoutesSnapshot::operator=(const RoutesSnapshot &) = default;

bool RoutesSnapshot::empty() const { return !m_data; }

RoutesSnapshot Router::saveRoutes() const
{
    const State &state = *m_state;
    auto data = std::make_shared<RoutesSnapshot::Data>();
    for (const auto &[sequence, shape] : state.shapes)
        data->shapes.emplace(sequence, shape->m_polygon);
    for (const auto &[sequence, connector] : state.connectors)
        data->connectors.emplace(sequence, RoutesSnapshot::Data::Connector{connector->m_source, connector->m_destination,
                                                                           connector->m_route, connector->m_blocked});
    data->searched = state.searched;
    data->parameters = state.parameters;
    data->options = state.options;
    data->changedAreas = state.changedAreas;
    data->connectorsToRoute = state.connectorsToRoute;
    data->spreadAll = state.spreadAll;
    RoutesSnapshot snapshot;
    snapshot.m_data = std::move(data);
    return snapshot;
}

bool Router::restoreRoutes(const RoutesSnapshot &snapshot, std::vector<ConnRef *> &changed)
{
    State &state = *m_state;
    const RoutesSnapshot::Data *data = snapshot.m_data.get();
    if (!data || state.processing || data->parameters != state.parameters || data->options != state.options
        || data->shapes.size() != state.shapes.size() || data->connectors.size() != state.connectors.size())
        return false;
    for (const auto &[sequence, shape] : state.shapes) {
        const auto found = data->shapes.find(sequence);
        if (found == data->shapes.end() || found->second.ps != shape->m_polygon.ps)
            return false;
    }
    for (const auto &[sequence, connector] : state.connectors)
        if (data->connectors.count(sequence) == 0)
            return false;

    changed.clear();
    for (const auto &[sequence, connector] : state.connectors) {
        const RoutesSnapshot::Data::Connector &saved = data->connectors.at(sequence);
        connector->m_source = saved.source;
        connector->m_destination = saved.destination;
        connector->m_blocked = saved.blocked;
        if (connector->m_route.ps != saved.route.ps) {
            connector->m_route = saved.route;
            state.routeGrid.setRoute(sequence, connector->m_route.ps);
            changed.push_back(connector);
        }
    }
    state.searched = data->searched;
    state.changedAreas = data->changedAreas;
    state.connectorsToRoute = data->connectorsToRoute;
    state.spreadAll = data->spreadAll;
    return true;
}

} // namespace Avoid
