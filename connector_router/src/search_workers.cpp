/*
 * Shares one job between the calling thread and helpers that stay alive between runs. A run
 * publishes the work under a new generation number, and helpers that find it still set count
 * themselves in m_busy. The caller works as number 0, then withdraws the work and waits for m_busy
 * to reach zero.
 */
#include "search_workers.h"

#include <system_error>

namespace Avoid {

SearchWorkers::~SearchWorkers()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &helper : m_helpers)
        helper.join();
}

void SearchWorkers::run(std::size_t workerCount, const std::function<void(std::size_t)> &work)
{
    // Fewer helpers, when the system gives no more threads, only take longer.
    while (m_helpers.size() + 1 < workerCount) {
        try {
            m_helpers.emplace_back(&SearchWorkers::helperLoop, this, m_helpers.size() + 1);
        } catch (const std::system_error &) {
            break;
        }
    }
    if (workerCount > 1 && !m_helpers.empty()) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_work = &work;
            m_workerCount = workerCount;
            ++m_generation;
        }
        m_wake.notify_all();
    }
    work(0);
    std::unique_lock<std::mutex> lock(m_mutex);
    // Helpers join under this same mutex, so none can take up `work` after this, and the reference
    // stays valid for those already counted.
    m_work = nullptr;
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void SearchWorkers::helperLoop(std::size_t worker)
{
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping)
            return;
        seen = m_generation;
        // After a run with 8 workers, one with 4 wakes all seven helpers, and numbers 4 to 7 wait
        // again.
        if (!m_work || worker >= m_workerCount)
            continue;
        const std::function<void(std::size_t)> &work = *m_work;
        ++m_busy;
        lock.unlock();
        work(worker);
        lock.lock();
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

} // namespace Avoid
