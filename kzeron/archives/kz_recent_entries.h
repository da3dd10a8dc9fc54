#pragma once

#include <array>

namespace kz {

// The last few entries kept, the oldest replaced first.
template <class Entry, int Size>
class KzRecentEntries
{
public:
    const std::array<Entry, Size> &entries() const { return m_entries; }

    // The place of the next entry kept: the oldest.
    Entry &nextPlace()
    {
        Entry &place = m_entries.at(m_next);
        m_next = (m_next + 1) % Size;
        return place;
    }

private:
    std::array<Entry, Size> m_entries;
    int m_next = 0;
};

} // namespace kz
