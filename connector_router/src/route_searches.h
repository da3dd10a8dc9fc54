#pragma once

#include "orthogonal_search.h"
#include "search_order.h"
#include "search_workers.h"

#include <atomic>
#include <exception>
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

    // The same searches taken by the threads of another job as they get free: `begin` sets
    // them out for up to `workerCount` workers, each worker calls `take` with its number,
    // and `finish`, after every `take` has returned, gives the results. The index and the
    // requests must stay unchanged until then.
    void begin(const ObstacleIndex &index, const std::vector<SearchRequest> &requests, std::size_t workerCount);
    void take(std::size_t worker);
    std::vector<SearchResult> finish();

    // Frees the buffers the searches grew: a routing of every connector grows them to its
    // widest search, which the smaller searches of edits do not need.
    void releaseBuffers();

private:
    std::vector<OrthogonalSearch> m_searches;
    const ObstacleIndex *m_index = nullptr;
    const std::vector<SearchRequest> *m_requests = nullptr;
    std::vector<std::size_t> m_order;
    std::vector<SearchResult> m_results;
    std::atomic<std::size_t> m_next{0};
    std::vector<std::exception_ptr> m_failures;
};

} // namespace Avoid
