#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Avoid {

// Helper threads kept waiting between runs, so that even the few searches of a small edit
// can share the work: waking a waiting thread costs far less than starting one. A run
// waits only for the helpers that joined it; a helper the system is slow to schedule
// finds the work gone and waits for the next run.
class SearchWorkers {
public:
    SearchWorkers() = default;
    ~SearchWorkers();
    SearchWorkers(const SearchWorkers &) = delete;
    SearchWorkers &operator=(const SearchWorkers &) = delete;

    // Calls `work` with worker numbers 0 (the calling thread) up to `workerCount` - 1, each
    // at most once and each from its own thread, and returns when every call that started
    // has returned. `work` takes its share of the job itself and must not throw.
    void run(std::size_t workerCount, const std::function<void(std::size_t)> &work);

private:
    void helperLoop(std::size_t worker);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_helpers;
    const std::function<void(std::size_t)> *m_work = nullptr;
    std::size_t m_workerCount = 0;
    std::uint64_t m_generation = 0;
    std::size_t m_busy = 0;
    bool m_stopping = false;
};

} // namespace Avoid
