/*
 * Shares a batch of searches among workers that draw from one atomic counter, each writing only
 * the result slot of the request it took, so the results need no lock. The calls go begin, take on
 * each worker, then finish once every take has returned.
 */
#include "route_searches.h"

#include <utility>

namespace Avoid {

std::vector<SearchResult> RouteSearches::run(SearchWorkers &workers, const ObstacleIndex &index,
                                             const std::vector<SearchRequest> &requests,
                                             std::size_t maximumThreads)
{
    const std::size_t threadCount = searchThreadsFor(requests.size(), maximumThreads);
    begin(index, requests, threadCount);
    workers.run(threadCount, [this](std::size_t worker) { take(worker); });
    return finish();
}

void RouteSearches::begin(const ObstacleIndex &index, const std::vector<SearchRequest> &requests,
                          std::size_t workerCount)
{
    // Grows but never shrinks here, so searches from earlier runs stay for reuse until
    // releaseBuffers.
    if (m_searches.size() < workerCount)
        m_searches.resize(workerCount);
    m_index = &index;
    m_requests = &requests;
    m_order = widestFirst(requests);
    m_results.assign(requests.size(), {});
    m_next = 0;
    m_failures.assign(workerCount, nullptr);
}

// Workers take the next request as they get free.
void RouteSearches::take(std::size_t worker)
{
    const std::vector<SearchRequest> &requests = *m_requests;
    try {
        for (std::size_t taken = m_next++; taken < requests.size(); taken = m_next++) {
            // The order decides only when a request is searched; its result goes to the request's
            // own position.
            const std::size_t at = m_order[taken];
            const SearchRequest &request = requests[at];
            m_results[at] = m_searches[worker].findRoute(*m_index, request.source, request.target, request.exempt);
        }
    } catch (...) {
        m_failures[worker] = std::current_exception();
        // Puts the counter past the end, so the other workers stop after the search they are on.
        m_next = requests.size();
    }
}

std::vector<SearchResult> RouteSearches::finish()
{
    m_index = nullptr;
    m_requests = nullptr;
    // With several failures, the one of the lowest worker number is thrown and the results are not
    // returned.
    for (const std::exception_ptr &failure : m_failures)
        if (failure)
            std::rethrow_exception(failure);
    return std::move(m_results);
}

void RouteSearches::releaseBuffers() { m_searches.clear(); }

} // namespace Avoid
