#include "route_searches.h"

#include <atomic>
#include <exception>

namespace Avoid {

std::vector<SearchResult> RouteSearches::run(SearchWorkers &workers, const ObstacleIndex &index,
                                             const std::vector<SearchRequest> &requests,
                                             std::size_t maximumThreads)
{
    const std::size_t threadCount = searchThreadsFor(requests.size(), maximumThreads);
    if (m_searches.size() < threadCount)
        m_searches.resize(threadCount);
    const std::vector<std::size_t> order = widestFirst(requests);

    std::vector<SearchResult> results(requests.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failures(threadCount);
    // Workers take the next request as they get free.
    workers.run(threadCount, [&](std::size_t worker) {
        try {
            for (std::size_t taken = next++; taken < requests.size(); taken = next++) {
                const std::size_t at = order[taken];
                const SearchRequest &request = requests[at];
                results[at] = m_searches[worker].findRoute(index, request.source, request.target, request.exempt);
            }
        } catch (...) {
            failures[worker] = std::current_exception();
            next = requests.size();
        }
    });
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return results;
}

} // namespace Avoid
