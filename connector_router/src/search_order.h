#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

namespace Avoid {

// The most threads for routing every connector; more gain little.
constexpr std::size_t routingThreads = 8;
// The most threads for the few searches and checks of an edit: more gain no time there, and
// the same work takes more CPU time, as the threads share the cores and their caches.
constexpr std::size_t editThreads = 4;

// The threads to share `jobs` searches: one per job, up to what the system offers and
// `maximumThreads`.
inline std::size_t searchThreadsFor(std::size_t jobs, std::size_t maximumThreads)
{
    // Asked once: the answer is read from the system each time.
    static const std::size_t available = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({available, maximumThreads, jobs}));
}

// The numbers of the searches, those whose ends lie furthest apart first, ties in their
// order: a search's work grows with the span of its ends, and taking the longest first
// leaves no thread with a long one at the end.
template <typename Search>
std::vector<std::size_t> widestFirst(const std::vector<Search> &searches)
{
    std::vector<std::size_t> order(searches.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        order[at] = at;
    const auto span = [&](std::size_t at) {
        const Search &search = searches[at];
        return std::abs(search.source.x - search.target.x) + std::abs(search.source.y - search.target.y);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return span(a) > span(b); });
    return order;
}

} // namespace Avoid
