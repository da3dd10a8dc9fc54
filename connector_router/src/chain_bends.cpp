/*
 * Counts the fewest bends between each run of a row or column and a given cell, stepping from run
 * to crossing run. The search goes breadth first from the cell: the runs through it get 0, the
 * runs crossing those get 1, and so on. Bit sets of the runs not yet reached yield the crossings a
 * word at a time, and reaching a run clears it from them, so no run is queued twice.
 */
#include "chain_bends.h"

namespace Avoid {

namespace {

const std::vector<SightLines::Run> &runsOf(const SightLines &sight, int axis, std::uint32_t line)
{
    return axis == 0 ? sight.rowRuns(line) : sight.columnRuns(line);
}

std::size_t lineCount(const SightLines &sight, int axis) { return axis == 0 ? sight.rowCount() : sight.columnCount(); }

} // namespace

void ChainBends::countTo(const SightLines &sight, std::uint32_t column, std::uint32_t row)
{
    m_sight = &sight;
    for (int axis : {0, 1}) {
        const std::size_t lines = lineCount(sight, axis);
        m_firstRun[axis].resize(lines + 1);
        m_firstRun[axis][0] = 0;
        for (std::uint32_t line = 0; line < lines; ++line)
            m_firstRun[axis][line + 1] = m_firstRun[axis][line] + std::uint32_t(runsOf(sight, axis, line).size());
        m_bends[axis].assign(m_firstRun[axis][lines], unreached);
    }
    // A line's bits change only where a run of the other axis starts or ends: flipped there,
    // then carried on from line to line.
    for (int axis : {0, 1}) {
        const int other = 1 - axis;
        const std::size_t lines = lineCount(sight, axis);
        const std::size_t words = (lineCount(sight, other) + 63) / 64;
        m_words[axis] = words;
        std::vector<std::uint64_t> &bits = m_unreached[axis];
        bits.assign(lines * words, 0);
        for (std::uint32_t across = 0; across < lineCount(sight, other); ++across) {
            const std::uint64_t bit = std::uint64_t(1) << (across % 64);
            for (const SightLines::Run &run : runsOf(sight, other, across)) {
                // A run of column 70 over rows 2 to 4 flips bit 6 of word 1 in rows 2 and 5;
                // carried on, the bit is set in rows 2, 3 and 4. Where the next run starts right
                // after, both flips cancel and the bit stays set.
                bits[run.first * words + across / 64] ^= bit;
                if (run.last + 1 < lines)
                    bits[(run.last + 1) * words + across / 64] ^= bit;
            }
        }
        for (std::size_t line = 1; line < lines; ++line)
            for (std::size_t word = 0; word < words; ++word)
                bits[line * words + word] ^= bits[(line - 1) * words + word];
    }

    m_queue.clear();
    const std::uint32_t lineOf[2] = {row, column};
    for (int axis : {0, 1}) {
        const std::vector<SightLines::Run> &runs = runsOf(sight, axis, lineOf[axis]);
        // If no run holds the cell on either axis, the queue stays empty and every run remains
        // unreached.
        if (const SightLines::Run *run = SightLines::runHolding(runs, lineOf[1 - axis]))
            reach(axis, lineOf[axis], std::size_t(run - runs.data()), 0);
    }
    for (std::size_t at = 0; at < m_queue.size(); ++at) {
        // A copy, because the queue grows while this entry is in use.
        const Reached reached = m_queue[at];
        const std::uint16_t bends = of(reached.axis, reached.line, reached.index);
        // Counts never fall along the queue, so when the next count would equal the unreached
        // mark, the later entries can be dropped too.
        if (bends + 1 >= unreached)
            break;
        crossFrom(reached.axis, reached.line, runsOf(sight, reached.axis, reached.line)[reached.index],
                  std::uint16_t(bends + 1));
    }
}

// Gives a run its count and clears it from the lines of the other axis that it crosses.
void ChainBends::reach(int axis, std::uint32_t line, std::size_t index, std::uint16_t bends)
{
    m_bends[axis][m_firstRun[axis][line] + index] = bends;
    m_queue.push_back({axis, line, std::uint32_t(index)});
    const SightLines::Run &run = runsOf(*m_sight, axis, line)[index];
    const int other = 1 - axis;
    const std::size_t words = m_words[other];
    const std::uint64_t kept = ~(std::uint64_t(1) << (line % 64));
    std::uint64_t *bits = m_unreached[other].data() + line / 64;
    for (std::size_t across = run.first; across <= run.last; ++across)
        bits[across * words] &= kept;
}

// Reaches every unreached run of the other axis that crosses the run.
void ChainBends::crossFrom(int axis, std::uint32_t line, const SightLines::Run &run, std::uint16_t bends)
{
    const int other = 1 - axis;
    const std::uint64_t *bits = m_unreached[axis].data() + line * m_words[axis];
    for (std::uint32_t word = run.first / 64; word <= run.last / 64; ++word) {
        std::uint64_t crossing = bits[word];
        // A run from 60 to 70 keeps bits 60 to 63 of word 0 and bits 0 to 6 of word 1. A run
        // ending on bit 63 needs no upper mask, and a shift by 64 would be undefined.
        if (word == run.first / 64)
            crossing &= ~std::uint64_t(0) << (run.first % 64);
        if (word == run.last / 64 && run.last % 64 != 63)
            crossing &= (std::uint64_t(1) << (run.last % 64 + 1)) - 1;
        while (crossing != 0) {
            const auto across = std::uint32_t(word * 64 + unsigned(__builtin_ctzll(crossing)));
            crossing &= crossing - 1;
            const std::vector<SightLines::Run> &runs = runsOf(*m_sight, other, across);
            // The set bit means that a run of that line holds this one, so the lookup finds it.
            const SightLines::Run *held = SightLines::runHolding(runs, line);
            reach(other, across, std::size_t(held - runs.data()), bends);
        }
    }
}

} // namespace Avoid
