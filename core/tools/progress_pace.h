#pragma once

// Paces the event processing of a long piece of work that reports its
// progress step by step: a step is due at the start of a sequence and then
// once a pace's interval has passed since the last due step, so that the
// window stays alive a few times a second whatever the number of steps.

#include <QtGlobal>

#include <functional>

namespace tools {

class progress_pace
{
public:
    // Milliseconds on a monotonic clock.
    using clock = std::function<qint64()>;

    explicit progress_pace(qint64 intervalMs);

    // Whether this step is due; a due step starts the next interval.
    bool isDue();
    // The next step is due: a new sequence starts.
    void restart();

    // The clock of every pace; an empty one is the monotonic clock. Tests
    // set their own and put back the empty one.
    static void setClock(clock source);

private:
    static qint64 now();

    qint64 m_intervalMs;
    qint64 m_lastDueMs = 0;
    bool m_bStarted = false;
};

} // namespace tools
