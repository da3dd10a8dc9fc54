#pragma once

#include <cstdint>
#include <vector>

namespace Avoid {

// Sorts the grid lines of a search area and drops repeats. A large area has thousands of
// lines, sorted once per search: a radix sort over the bits of the values, skipping the
// bytes they all share, takes a few passes where a comparison sort takes a dozen. The
// values are finite; -0 and 0 are one line. Buffers are kept between calls.
class LineSort {
public:
    void sortUnique(std::vector<double> &values);

private:
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint64_t> m_spare;
};

} // namespace Avoid
