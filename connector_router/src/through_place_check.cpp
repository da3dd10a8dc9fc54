#include "through_place_check.h"

#include "few_bend_routes.h"
#include "orthogonal_search.h"
#include "search_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace Avoid {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// A state is a node, the direction of travel into it, and whether the way so far met the
// place: eight per node.
constexpr std::uint32_t statesPerNode = 8;
// The most buckets of open states in a search.
constexpr std::size_t maximumBuckets = 4096;

// How far the closed range low..high lies outside the range between a and b.
double gapOutside(double a, double b, double low, double high)
{
    return std::max(0.0, low - std::max(a, b)) + std::max(0.0, std::min(a, b) - high);
}

// The least length of a way from `from` to `to` that meets the closed place.
double lengthThrough(const Point &from, const Point &to, const Box &place)
{
    return std::abs(to.x - from.x) + std::abs(to.y - from.y)
        + 2.0 * (gapOutside(from.x, to.x, place.left, place.right) + gapOutside(from.y, to.y, place.top, place.bottom));
}

// The fewest bends left travelling in `direction` at `at`: two when the target lies behind,
// one when it lies aside.
int bendsLeft(const Point &at, const Point &target, int direction)
{
    const bool horizontal = direction % 2 == 0;
    const double ahead = (horizontal ? target.x - at.x : target.y - at.y) * (direction < 2 ? 1.0 : -1.0);
    if (ahead < 0)
        return 2;
    return (horizontal ? target.y != at.y : target.x != at.x) ? 1 : 0;
}

// The fewest bends of a way from `from` to `to` that meets the closed place, whatever
// direction it starts in: none when it meets the place straight, one when one of the two
// ways with one bend meets it, and two otherwise.
int bendsThrough(const Point &from, const Point &to, const Box &place)
{
    const auto meets = [&place](const Point &a, const Point &corner, const Point &b) {
        return place.touches(Box::spanning(a, corner)) || place.touches(Box::spanning(corner, b));
    };
    if (from.x == to.x || from.y == to.y)
        return meets(from, from, to) ? 0 : 2;
    return meets(from, Point(to.x, from.y), to) || meets(from, Point(from.x, to.y), to) ? 1 : 2;
}

Box spanningWith(const Box &box, const Point &point)
{
    return {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
            std::max(box.bottom, point.y)};
}

Box grownBy(const Box &box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// The parts of `whole` outside `taken`, as boxes that meet it only on its border.
void addOutside(const Box &whole, const Box &taken, std::vector<Box> &parts)
{
    if (!whole.touches(taken)) {
        parts.push_back(whole);
        return;
    }
    const double top = std::max(whole.top, taken.top);
    const double bottom = std::min(whole.bottom, taken.bottom);
    if (taken.left > whole.left)
        parts.push_back({whole.left, top, taken.left, bottom});
    if (taken.right < whole.right)
        parts.push_back({taken.right, top, whole.right, bottom});
    if (taken.top > whole.top)
        parts.push_back({whole.left, whole.top, whole.right, taken.top});
    if (taken.bottom < whole.bottom)
        parts.push_back({whole.left, taken.bottom, whole.right, whole.bottom});
}

std::size_t lineOf(const std::vector<double> &lines, double value)
{
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

// The obstacles that meet one of the two regions, each once: both hold the place.
std::vector<std::size_t> obstaclesTouchingEither(const ObstacleIndex &index, const Box *regions)
{
    std::vector<std::size_t> near = index.obstaclesTouching(regions[0]);
    for (std::size_t obstacle : index.obstaclesTouching(regions[1]))
        near.push_back(obstacle);
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

} // namespace

std::vector<bool> ThroughPlaceCheck::mayBeCheaper(SearchWorkers &workers, const ObstacleIndex &index,
                                                  const std::vector<ThroughPlaceQuestion> &questions,
                                                  const WorkAlongside &alongside)
{
    const std::size_t threadCount =
        std::max(searchThreadsFor(questions.size(), editThreads), alongside.workerCount);
    if (m_checkers.size() < threadCount)
        m_checkers.resize(threadCount);
    const std::vector<std::size_t> order = widestRegionsFirst(questions);
    // Written by one thread each.
    std::vector<Answer> answers(questions.size(), Answer::No);
    std::vector<OpenQuestion> opened(questions.size());
    // The questions whose search no thread has taken yet, as a heap with the search over the
    // most obstacles on top (its work grows with them), and the next question to test.
    std::mutex taking;
    std::vector<std::size_t> waiting;
    std::size_t nextTested = 0;
    const auto fewerObstacles = [&opened](std::size_t a, std::size_t b) {
        return std::make_pair(opened[a].near.size(), b) < std::make_pair(opened[b].near.size(), a);
    };
    const auto answerQuestions = [&](std::size_t worker) {
        Checker &checker = m_checkers[worker];
        for (;;) {
            std::size_t at = 0;
            bool search = false;
            {
                const std::lock_guard<std::mutex> lock(taking);
                if (!waiting.empty()) {
                    std::pop_heap(waiting.begin(), waiting.end(), fewerObstacles);
                    at = waiting.back();
                    waiting.pop_back();
                    search = true;
                } else if (nextTested < questions.size()) {
                    at = order[nextTested++];
                } else {
                    return;
                }
            }
            if (search) {
                answers[at] = checker.answerBySearch(index, questions[at], opened[at]) ? Answer::Yes : Answer::No;
                continue;
            }
            answers[at] = checker.answerCheaply(index, questions[at], opened[at]);
            if (answers[at] == Answer::NeedsSearch) {
                const std::lock_guard<std::mutex> lock(taking);
                waiting.push_back(at);
                std::push_heap(waiting.begin(), waiting.end(), fewerObstacles);
            }
        }
    };
    // Half of the threads start with the work alongside, so that its long jobs and the long
    // checks both begin early.
    workers.run(threadCount, [&](std::size_t worker) {
        const bool alongsideFirst = worker % 2 == 1 && alongside.work;
        if (alongsideFirst)
            alongside.work(worker);
        answerQuestions(worker);
        if (alongside.work && !alongsideFirst)
            alongside.work(worker);
    });
    std::vector<bool> mayBe(questions.size());
    for (std::size_t at = 0; at < questions.size(); ++at)
        mayBe[at] = answers[at] == Answer::Yes;
    return mayBe;
}

// The questions whose routes may keep to the widest area first, ties in their order: the
// work of the cheap tests and of a search grows with the obstacles there, so the questions
// that may need a long search are tested early and their searches start early.
std::vector<std::size_t> ThroughPlaceCheck::widestRegionsFirst(const std::vector<ThroughPlaceQuestion> &questions)
{
    std::vector<double> areas(questions.size(), 0.0);
    for (std::size_t at = 0; at < questions.size(); ++at) {
        const ThroughPlaceQuestion &question = questions[at];
        const Box &place = *question.place;
        Box regions[2];
        const double least = lengthThrough(question.source, question.target, place)
            + OrthogonalSearch::bendCost * bendsThrough(question.source, question.target, place);
        if (Checker::regionsBelow(question, least, regions)) {
            const Box area{std::min(regions[0].left, regions[1].left), std::min(regions[0].top, regions[1].top),
                           std::max(regions[0].right, regions[1].right),
                           std::max(regions[0].bottom, regions[1].bottom)};
            areas[at] = (area.right - area.left) * (area.bottom - area.top);
        }
    }
    std::vector<std::size_t> order(questions.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        order[at] = at;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
    return order;
}

// A route through the place that costs less than the bound goes no further than half of what
// the bound leaves above the least cost through the place beyond the bounds of the place and
// the end it comes from before meeting the place, or of the place and the end it goes to
// after: going that far out and back adds twice as much length, and no bend can be saved.
// These two regions, given the least cost; false when the bound leaves nothing above it.
bool ThroughPlaceCheck::Checker::regionsBelow(const ThroughPlaceQuestion &question, double least, Box *regions)
{
    const double slack = (question.bound - least) / 2.0;
    if (!(slack > 0.0))
        return false;
    regions[0] = grownBy(spanningWith(*question.place, question.source), slack);
    regions[1] = grownBy(spanningWith(*question.place, question.target), slack);
    return true;
}

// The routes of few bends are listed; a route of more bends costs more, so the graph that
// looks for those covers less. What is left open needs a search over that graph.
ThroughPlaceCheck::Answer ThroughPlaceCheck::Checker::answerCheaply(const ObstacleIndex &index,
                                                                   const ThroughPlaceQuestion &question,
                                                                   OpenQuestion &open)
{
    const Point &source = question.source;
    const Point &target = question.target;
    const Box &place = *question.place;
    const double length = lengthThrough(source, target, place);
    Box *regions = open.regions;
    if (!regionsBelow(question, length + OrthogonalSearch::bendCost * bendsThrough(source, target, place), regions))
        return Answer::No;
    blocking.clear();
    for (std::size_t obstacle : obstaclesTouchingEither(index, regions))
        if (std::find(question.exempt->begin(), question.exempt->end(), obstacle) == question.exempt->end())
            blocking.push_back(index.obstacles()[obstacle]);
    if (routeOfFewBendsThrough(source, target, place, question.bound, blocking))
        return Answer::Yes;
    if (!regionsBelow(question, length + OrthogonalSearch::bendCost * (fewestBendsListed + 1), regions))
        return Answer::No;
    // Such a route bends on its way from the source to the place, and from there to the target.
    const int bends = fewestBendsToPlace(source, place, regions[0], blocking)
        + fewestBendsToPlace(target, place, regions[1], blocking);
    if (!regionsBelow(question, length + OrthogonalSearch::bendCost * std::max(fewestBendsListed + 1, bends), regions))
        return Answer::No;
    open.near = obstaclesTouchingEither(index, regions);
    return Answer::NeedsSearch;
}

bool ThroughPlaceCheck::Checker::answerBySearch(const ObstacleIndex &index, const ThroughPlaceQuestion &question,
                                               const OpenQuestion &open)
{
    buildGraph(index, question, open);
    return reachesBelow(question);
}

// The lines of sight among the obstacles that meet the two regions such a route keeps to,
// over the area that holds both, with the rest of the area walled off: a route there would
// cost at least the bound. The regions hold the ends.
void ThroughPlaceCheck::Checker::buildGraph(const ObstacleIndex &index, const ThroughPlaceQuestion &question,
                                            const OpenQuestion &open)
{
    const Box &place = *question.place;
    const Box *regions = open.regions;
    const std::vector<std::size_t> &near = open.near;
    const Box area{std::min(regions[0].left, regions[1].left), std::min(regions[0].top, regions[1].top),
                   std::max(regions[0].right, regions[1].right), std::max(regions[0].bottom, regions[1].bottom)};
    walls.clear();
    std::vector<Box> beside;
    addOutside(area, regions[0], beside);
    for (const Box &part : beside)
        addOutside(part, regions[1], walls);

    std::vector<Point> points{question.source, question.target};
    for (double x : {place.left, place.right})
        for (double y : {place.top, place.bottom})
            points.emplace_back(x, y);
    xs = {area.left, area.right};
    ys = {area.top, area.bottom};
    for (const Point &point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    for (const Box &wall : walls) {
        xs.insert(xs.end(), {wall.left, wall.right});
        ys.insert(ys.end(), {wall.top, wall.bottom});
    }
    for (std::size_t obstacle : near) {
        const Box &box = index.obstacles()[obstacle];
        for (double x : {box.left, box.right})
            if (x > area.left && x < area.right)
                xs.push_back(x);
        for (double y : {box.top, box.bottom})
            if (y > area.top && y < area.bottom)
                ys.push_back(y);
    }
    lines.sortUnique(xs);
    lines.sortUnique(ys);
    // The place's corners start lines of sight too, so that routes through it run on the graph.
    std::vector<std::pair<std::size_t, std::size_t>> ends;
    for (const Point &point : points)
        ends.emplace_back(lineOf(xs, point.x), lineOf(ys, point.y));
    graph.build({&xs, &ys, &near, question.exempt, &walls}, index, ends);
    if (records.size() < graph.nodes().size() * statesPerNode)
        records.resize(graph.nodes().size() * statesPerNode, {infinity, 0});
}

// A* with a lower bound of the rest, the length and the fewest bends by the direction and,
// over the whole of such a route's area, by the chains, that only drops by what a step
// costs within each part of the way, before and after it meets the place; where it meets
// the place the estimate may fall, so a state reached more cheaply later is expanded again.
// Open states wait in buckets one unit of length wide by their estimate, in any order
// within one: the answer depends on no order, as a state is kept only while its cost with
// the least rest stays below the bound, and the order only makes an answer come early.
// Bends inside the end obstacles are allowed: the answer bounds every route.
bool ThroughPlaceCheck::Checker::reachesBelow(const ThroughPlaceQuestion &question)
{
    const std::vector<SightGraph::Node> &nodes = graph.nodes();
    const Box &place = *question.place;
    const Point &source = question.source;
    const Point &target = question.target;
    auto nodeOf = [&](const Point &point) { return graph.nodeAt(lineOf(xs, point.x), lineOf(ys, point.y)); };
    const std::uint32_t sourceNode = nodeOf(source);
    const std::uint32_t targetNode = nodeOf(target);
    if (++search == 0) {
        for (Record &record : records)
            record.search = 0;
        search = 1;
    }
    auto pointOf = [&](std::uint32_t node) { return Point(xs[nodes[node].column], ys[nodes[node].row]); };
    // Every estimate kept lies between the least cost through the place and the bound; a
    // wide span gets wider buckets.
    const double least = lengthThrough(source, target, place);
    const double width = std::max(1.0, (question.bound - least) / double(maximumBuckets));
    const std::size_t bucketCount = std::size_t(std::max(0.0, question.bound - least) / width) + 1;
    if (buckets.size() < bucketCount)
        buckets.resize(bucketCount);
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket)
        buckets[bucket].clear();
    std::size_t current = 0;
    graph.countBendsTo(targetNode, bendsToTarget, chainQueue);
    // A state already reached as cheaply is dropped before its bound is worked out; the bend
    // through the place is counted only where the rest of the bound leaves room for it.
    auto offer = [&](std::uint32_t node, int direction, bool met, double cost) {
        const std::uint32_t state = node * statesPerNode + (met ? 4u : 0u) + std::uint32_t(direction);
        Record &record = records[state];
        if (record.search == search && record.cost <= cost)
            return;
        const std::uint16_t onChain = bendsToTarget[nodes[node].chain[direction % 2]];
        if (onChain == SightGraph::unreached)
            return;
        const Point at = pointOf(node);
        const int bends = std::max(int(onChain), bendsLeft(at, target, direction));
        double rest = (met ? std::abs(target.x - at.x) + std::abs(target.y - at.y) : lengthThrough(at, target, place))
            + OrthogonalSearch::bendCost * bends;
        if (cost + rest >= question.bound)
            return;
        if (!met)
            rest += OrthogonalSearch::bendCost * std::max(0, bendsThrough(at, target, place) - bends);
        if (cost + rest >= question.bound)
            return;
        record = {cost, search};
        const auto bucket = std::size_t(std::max(0.0, cost + rest - least) / width);
        buckets[std::min(bucketCount - 1, std::max(current, bucket))].push_back({cost, state});
    };
    for (int direction = 0; direction < 4; ++direction)
        offer(sourceNode, direction, place.contains(source), 0.0);
    for (;;) {
        while (current < bucketCount && buckets[current].empty())
            ++current;
        if (current == bucketCount)
            break;
        const OpenEntry entry = buckets[current].back();
        buckets[current].pop_back();
        if (entry.cost > records[entry.state].cost)
            continue;
        const std::uint32_t node = entry.state / statesPerNode;
        const bool met = (entry.state & 4u) != 0;
        if (met && node == targetNode)
            return true;
        const int direction = int(entry.state % 4);
        const Point at = pointOf(node);
        for (int turn : {0, 1, 3}) {
            const int along = (direction + turn) % 4;
            const std::uint32_t next = nodes[node].next[along];
            if (next == SightGraph::noNode)
                continue;
            const Point to = pointOf(next);
            const double step = std::abs(to.x - at.x) + std::abs(to.y - at.y);
            offer(next, along, met || place.touches(Box::spanning(at, to)),
                  entry.cost + step + (turn == 0 ? 0.0 : OrthogonalSearch::bendCost));
        }
    }
    return false;
}

} // namespace Avoid
