#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Avoid {

// A state waiting in a search's open list, with its estimated total cost.
struct SearchOpenEntry {
    double estimate;
    double cost;
    std::uint32_t state;
};

// Smallest estimate first; among equals the longer partial path, then the lower state, so
// that the search order, and with it the route, never depends on anything but input.
inline bool searchEntryLater(const SearchOpenEntry &a, const SearchOpenEntry &b)
{
    if (a.estimate != b.estimate)
        return a.estimate > b.estimate;
    if (a.cost != b.cost)
        return a.cost < b.cost;
    return a.state > b.state;
}

// The open list of a search: entries leave it in the order above, as from one heap. Most
// of a large search's entries wait far behind the front, so they are kept by estimate in
// buckets of a fixed width, appended as they come, and only the front bucket is a heap:
// its few entries stay in cache, where one heap of all of them would not.
class SearchOpenList {
public:
    // Empties the list, keeping its buffers.
    void clear();
    bool empty() const { return m_heap.empty(); }
    // The earliest entry; the list is not empty.
    const SearchOpenEntry &front() const { return m_heap.front(); }
    void push(const SearchOpenEntry &entry);
    // Takes the earliest entry; the list is not empty.
    SearchOpenEntry pop();

private:
    std::size_t bucketOf(double estimate) const;
    // Makes the next bucket that holds entries the front one, once the heap is empty.
    void advance();

    // The front bucket, and every entry pushed later with an estimate as small, as a heap.
    std::vector<SearchOpenEntry> m_heap;
    std::vector<std::vector<SearchOpenEntry>> m_buckets;
    std::size_t m_front = 0;
    // The buckets behind the front one that may hold entries end here.
    std::size_t m_used = 0;
    std::size_t m_behind = 0;
    // The estimate bucket 0 starts at: the first entry's.
    double m_origin = 0.0;
    bool m_started = false;
};

} // namespace Avoid
