/*
 * Sorts doubles and drops repeats by turning each into an integer of the same order, distributing
 * the integers byte by byte from the lowest byte up, and turning the distinct ones back. Short
 * lists get a comparison sort with the same result. The two buffers swap roles after each pass,
 * and their contents mean nothing between calls.
 */
#include "line_sort.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace Avoid {

namespace {

// Below this many values a comparison sort is as quick.
constexpr std::size_t radixFrom = 1024;
constexpr int digitBits = 8;
constexpr int digits = 64 / digitBits;
constexpr std::size_t digitValues = std::size_t(1) << digitBits;
constexpr std::uint64_t signBit = std::uint64_t(1) << 63;

// A key whose unsigned order is the order of the values: negative values have all bits
// flipped, others only the sign.
std::uint64_t keyOf(double value)
{
    // Turns -0 into 0; its different bits would otherwise give a second key for the same line.
    const double plain = value + 0.0;
    std::uint64_t bits;
    std::memcpy(&bits, &plain, sizeof bits);
    return (bits & signBit) != 0 ? ~bits : bits | signBit;
}

// Undoes keyOf: a set top bit marks a value that was not negative.
double valueOf(std::uint64_t key)
{
    const std::uint64_t bits = (key & signBit) != 0 ? key & ~signBit : ~key;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

void LineSort::sortUnique(std::vector<double> &values)
{
    if (values.size() < radixFrom) {
        // std::unique takes -0 and 0 as equal but would keep whichever came first.
        for (double &value : values)
            value += 0.0;
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return;
    }
    m_keys.resize(values.size());
    m_spare.resize(values.size());
    std::array<std::array<std::uint32_t, digitValues>, digits> counts{};
    // Reordering keys does not change how often a byte occurs, so one pass counts for all digits.
    for (std::size_t at = 0; at < values.size(); ++at) {
        const std::uint64_t key = keyOf(values[at]);
        m_keys[at] = key;
        for (int digit = 0; digit < digits; ++digit)
            ++counts[digit][(key >> (digit * digitBits)) & (digitValues - 1)];
    }
    for (int digit = 0; digit < digits; ++digit) {
        std::array<std::uint32_t, digitValues> &count = counts[digit];
        const std::uint64_t shared = (m_keys.front() >> (digit * digitBits)) & (digitValues - 1);
        if (count[shared] == values.size())
            continue;
        std::uint32_t start = 0;
        // Counts become start positions: 3, 0, 2 turn into 0, 3, 3.
        for (std::uint32_t &each : count)
            start += std::exchange(each, start);
        // Taking the keys in their present order keeps those with equal bytes sorted by the lower
        // bytes, as earlier passes left them.
        for (const std::uint64_t key : m_keys)
            m_spare[count[(key >> (digit * digitBits)) & (digitValues - 1)]++] = key;
        m_keys.swap(m_spare);
    }
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    values.resize(m_keys.size());
    std::transform(m_keys.begin(), m_keys.end(), values.begin(), valueOf);
}

} // namespace Avoid
