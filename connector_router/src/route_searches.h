#pragma once

#include "orthogonal_search.h"

#include <vector>

namespace Avoid {

// One connector's search: its ends and the obstacles it may cross.
struct SearchRequest {
    Point source;
    Point target;
    std::vector<std::size_t> exempt;
};

// Runs many searches, on several threads when there are enough of them. Each search depends
// only on its request and the obstacles, so the results, given in the order of the
// requests, are the same whatever the number of threads. Buffers are kept between runs.
class RouteSearches {
public:
    std::vector<SearchResult> run(const ObstacleIndex &index, const std::vector<SearchRequest> &requests);

private:
    std::vector<OrthogonalSearch> m_searches;
};

} // namespace Avoid
