#pragma once

#include "sight_lines.h"

#include <cstdint>
#include <vector>

namespace Avoid {

// Per run of sight of an area, the fewest bends of a way from it to a target point,
// whatever the length: breadth first from the runs through the target, a layer per bend, a
// route turning from one run onto another where they cross. Each line keeps, as bits, the
// runs of the other axis that cross it and are not reached yet; a run reached is cleared
// from the lines it crosses at once, so that the count costs about the grid points the runs
// hold, in single bit operations, not a visit of every crossing.
class ChainBends {
public:
    static constexpr std::uint16_t unreached = UINT16_MAX;

    void countTo(const SightLines &sight, std::uint32_t column, std::uint32_t row);

    // The count of the `index`th run of a line, horizontal (axis 0, a row) or vertical.
    std::uint16_t of(int axis, std::uint32_t line, std::size_t index) const
    {
        return m_bends[axis][m_firstRun[axis][line] + index];
    }

private:
    void reach(int axis, std::uint32_t line, std::size_t index, std::uint16_t bends);
    void crossFrom(int axis, std::uint32_t line, const SightLines::Run &run, std::uint16_t bends);

    const SightLines *m_sight = nullptr;
    // Per axis: where each line's runs start in the flat numbering, and each run's count.
    std::vector<std::uint32_t> m_firstRun[2];
    std::vector<std::uint16_t> m_bends[2];
    // Per axis, per line, a bit per grid point along it that an unreached run of the other
    // axis holds; `m_words` per line.
    std::vector<std::uint64_t> m_unreached[2];
    std::size_t m_words[2] = {0, 0};
    // Reached runs waiting to be crossed from, as axis, line and index.
    struct Reached {
        int axis;
        std::uint32_t line;
        std::uint32_t index;
    };
    std::vector<Reached> m_queue;
};

} // namespace Avoid
