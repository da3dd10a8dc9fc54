#pragma once

#include "orthogonal_search.h"
#include "search_order.h"
#include "search_workers.h"

#include <vector>

namespace Avoid {

// One connector's search: its ends and the obstacles it may cross.
struct SearchRequest {
    Point source;
    Point target;
    std::vector<std::size_t> exempt;
};

// Runs searches on several threads, as soon as there are two of them: a move searches only
// a few connectors, and one long connector can take as long as all the others. Each search
// depends only on its request and the obstacles, so the results, given in the order of the
// requests, are the same whatever the number of threads. Buffers are kept between runs;
// the threads are the workers given, which other jobs of the router share.
class RouteSearches {
public:
    // At most `maximumThreads` threads share the searches.
    std::vector<SearchResult> run(SearchWorkers &workers, const ObstacleIndex &index,
                                  const std::vector<SearchRequest> &requests,
                                  std::size_t maximumThreads = routingThreads);

private:
    std::vector<OrthogonalSearch> m_searches;
};

} // namespace Avoid
