/*
 * Tells the steps of a long job when one is due, measuring every pace against one replaceable
 * clock that they share.
 */
#include "core/tools/progress_pace.h"

#include <QElapsedTimer>

namespace tools {

namespace {

progress_pace::clock &paceClock()
{
    static progress_pace::clock source;
    return source;
}

qint64 monotonicMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

progress_pace::progress_pace(qint64 intervalMs) : m_intervalMs(intervalMs) {}

bool progress_pace::isDue()
{
    const qint64 current = now();
    // With an interval of 100, a due step at 1000 refuses 1099 and accepts 1100; a refused step
    // leaves m_lastDueMs alone, so frequent calls cannot postpone the next due one.
    if (m_bStarted && current - m_lastDueMs < m_intervalMs)
        return false;
    m_bStarted = true;
    m_lastDueMs = current;
    return true;
}

void progress_pace::restart()
{
    m_bStarted = false;
}

void progress_pace::setClock(clock source)
{
    paceClock() = std::move(source);
}

qint64 progress_pace::now()
{
    const clock &source = paceClock();
    return source ? source() : monotonicMs();
}

} // namespace tools
