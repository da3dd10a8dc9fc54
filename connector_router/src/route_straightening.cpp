/*
 * Walks the route from its start, jumping from each point to the farthest later one that a clear
 * elbow reaches, and then drops the points that do not turn. Both ends keep their place, and the
 * route must hold at least one point.
 */
#include "route_straightening.h"

namespace Avoid {

namespace {

bool clearPath(const std::vector<Point> &points, const ObstacleIndex &index,
               const std::vector<std::size_t> &exempt)
{
    // Repeated points are skipped, so a piece of no length never counts as blocked.
    for (std::size_t at = 1; at < points.size(); ++at)
        if (points[at - 1] != points[at] && index.blocksSegment(points[at - 1], points[at], exempt))
            return false;
    return true;
}

// A clear connection from `from` to `to` with at most one corner: the corner (if any) is
// written to `corner`; horizontal-first is tried before vertical-first.
bool clearElbow(const Point &from, const Point &to, const ObstacleIndex &index,
                const std::vector<std::size_t> &exempt, std::vector<Point> &corner)
{
    // Between aligned points both bends would fall on an end, so a blocked straight line means no
    // connection.
    if (from.x == to.x || from.y == to.y) {
        corner.clear();
        return clearPath({from, to}, index, exempt);
    }
    for (const Point &bend : {Point(to.x, from.y), Point(from.x, to.y)}) {
        if (clearPath({from, bend, to}, index, exempt)) {
            corner = {bend};
            return true;
        }
    }
    return false;
}

std::vector<Point> withoutStraightPoints(const std::vector<Point> &points)
{
    std::vector<Point> kept;
    for (const Point &point : points) {
        if (!kept.empty() && kept.back() == point)
            continue;
        if (kept.size() >= 2) {
            const Point &before = kept[kept.size() - 2];
            const Point &middle = kept.back();
            // The middle point goes when all three share a line: (0,0), (5,0), (9,0) becomes
            // (0,0), (9,0).
            if ((before.x == middle.x && middle.x == point.x)
                || (before.y == middle.y && middle.y == point.y))
                kept.pop_back();
        }
        kept.push_back(point);
    }
    // A route whose points all coincide still gets two points, and so one segment.
    if (kept.size() == 1)
        kept.push_back(kept.front());
    return kept;
}

} // namespace

PolyLine straightenedRoute(const PolyLine &route, const ObstacleIndex &index,
                           const std::vector<std::size_t> &exempt)
{
    const std::vector<Point> &points = route.ps;
    std::vector<Point> result{points.front()};
    std::vector<Point> corner;
    std::size_t at = 0;
    // With points 0 to 5 and at = 0, far tries 5, 4 and 3. If 4 is reached, the walk goes on from
    // there and takes 5 as the plain next point. Without a reachable far point it advances by one,
    // so the loop ends.
    while (at + 1 < points.size()) {
        std::size_t next = at + 1;
        // The farthest point that one elbow reaches, skipping two corners or more.
        for (std::size_t far = points.size() - 1; far >= at + 3; --far) {
            if (clearElbow(points[at], points[far], index, exempt, corner)) {
                result.insert(result.end(), corner.begin(), corner.end());
                next = far;
                break;
            }
        }
        result.push_back(points[next]);
        at = next;
    }
    PolyLine straightened;
    straightened.ps = withoutStraightPoints(result);
    return straightened;
}

} // namespace Avoid
