#include "route_searches.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

namespace Avoid {

namespace {

// More threads than this gain little.
constexpr std::size_t maximumThreads = 8;

} // namespace

std::vector<SearchResult> RouteSearches::run(const ObstacleIndex &index,
                                             const std::vector<SearchRequest> &requests)
{
    // Asked once: the answer is read from the system each time.
    static const std::size_t available = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threadCount = std::max<std::size_t>(1, std::min({available, maximumThreads, requests.size()}));
    if (m_searches.size() < threadCount)
        m_searches.resize(threadCount);

    // The longest searches first, so that no thread is left with a long one at the end:
    // a search's work grows with the span of its ends.
    std::vector<std::size_t> order(requests.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        order[at] = at;
    auto span = [&](std::size_t at) {
        const SearchRequest &request = requests[at];
        return std::abs(request.source.x - request.target.x) + std::abs(request.source.y - request.target.y);
    };
    if (threadCount > 1)
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return span(a) > span(b); });

    std::vector<SearchResult> results(requests.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failures(threadCount);
    // Workers take the next request as they get free.
    m_workers.run(threadCount, [&](std::size_t worker) {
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
