#include "search_open_list.h"

#include <algorithm>
#include <cmath>

namespace Avoid {

namespace {

// Bucket width in scene units of cost, and the number of buckets; estimates beyond the last
// share it. Any width keeps the order; this one keeps the front bucket small.
constexpr double bucketWidth = 4.0;
constexpr std::size_t bucketCount = 8192;

// A four-way heap, shallower than a binary one, so that a pop reads fewer cache lines.
// Entries are strictly ordered, so any heap pops them in the same order.
// Puts `entry` in the hole at `at`, or higher up where it is earlier than the parents.
void riseOpen(std::vector<SearchOpenEntry> &heap, std::size_t at, const SearchOpenEntry &entry)
{
    while (at > 0) {
        const std::size_t parent = (at - 1) / 4;
        if (!searchEntryLater(heap[parent], entry))
            break;
        heap[at] = heap[parent];
        at = parent;
    }
    heap[at] = entry;
}

void pushOpen(std::vector<SearchOpenEntry> &heap, const SearchOpenEntry &entry)
{
    heap.push_back(entry);
    riseOpen(heap, heap.size() - 1, entry);
}

// The hole left by the first entry goes down to a leaf along the earlier children, and
// the last entry rises from there: it nearly always belongs near the bottom, so this
// compares less than moving it down from the top.
SearchOpenEntry popOpen(std::vector<SearchOpenEntry> &heap)
{
    const SearchOpenEntry first = heap.front();
    const SearchOpenEntry last = heap.back();
    heap.pop_back();
    const std::size_t size = heap.size();
    if (size == 0)
        return first;
    std::size_t at = 0;
    for (std::size_t child = 1; child < size; child = 4 * at + 1) {
        std::size_t earliest = child;
        const std::size_t end = std::min(child + 4, size);
        for (std::size_t sibling = child + 1; sibling < end; ++sibling)
            if (searchEntryLater(heap[earliest], heap[sibling]))
                earliest = sibling;
        heap[at] = heap[earliest];
        at = earliest;
    }
    riseOpen(heap, at, last);
    return first;
}

} // namespace

void SearchOpenList::clear()
{
    m_heap.clear();
    for (std::size_t bucket = m_front; bucket < m_used; ++bucket)
        m_buckets[bucket].clear();
    m_front = 0;
    m_used = 0;
    m_behind = 0;
    m_started = false;
}

// Monotone in the estimate, so that every entry of a later bucket is later than every
// entry of an earlier one.
std::size_t SearchOpenList::bucketOf(double estimate) const
{
    const double offset = std::floor((estimate - m_origin) / bucketWidth);
    if (!(offset > 0.0))
        return 0;
    return offset >= double(bucketCount - 1) ? bucketCount - 1 : std::size_t(offset);
}

void SearchOpenList::push(const SearchOpenEntry &entry)
{
    if (!m_started) {
        m_origin = entry.estimate;
        m_started = true;
        if (m_buckets.size() < bucketCount)
            m_buckets.resize(bucketCount);
    }
    const std::size_t bucket = bucketOf(entry.estimate);
    if (bucket <= m_front) {
        pushOpen(m_heap, entry);
        return;
    }
    m_buckets[bucket].push_back(entry);
    m_used = std::max(m_used, bucket + 1);
    ++m_behind;
    if (m_heap.empty())
        advance();
}

SearchOpenEntry SearchOpenList::pop()
{
    const SearchOpenEntry first = popOpen(m_heap);
    if (m_heap.empty())
        advance();
    return first;
}

void SearchOpenList::advance()
{
    while (m_behind > 0) {
        ++m_front;
        std::vector<SearchOpenEntry> &bucket = m_buckets[m_front];
        if (bucket.empty())
            continue;
        m_behind -= bucket.size();
        for (const SearchOpenEntry &entry : bucket)
            pushOpen(m_heap, entry);
        // A drained bucket gives its memory back: kept, every bucket would hold the most
        // it ever held, as many entries as the widest searches pushed.
        std::vector<SearchOpenEntry>().swap(bucket);
        return;
    }
}

} // namespace Avoid
