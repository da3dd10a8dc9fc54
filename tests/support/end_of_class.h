#pragma once

// What fixtures release after the test class that is running has ended (the
// runner calls `runEndOfClassReleases`). Header-only, as benchmarks build
// some fixtures without the runner.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tvltest {

inline std::vector<std::function<void()>> &endOfClassReleases()
{
    static std::vector<std::function<void()>> pending;
    return pending;
}

// Runs `release` once, after the test class that is running has ended.
inline void atEndOfClass(std::function<void()> release)
{
    endOfClassReleases().push_back(std::move(release));
}

// Runs what is pending; a release may free objects whose releases follow.
inline void runEndOfClassReleases()
{
    std::vector<std::function<void()>> &pending = endOfClassReleases();
    while (!pending.empty()) {
        std::vector<std::function<void()>> now;
        now.swap(pending);
        for (const std::function<void()> &release : now)
            release();
    }
}

// The model's objects point at one another and are freed only when
// terminated: a fixture's object still alive when its test class has ended
// is terminated then.
template <class T>
void terminateAtEndOfClass(const std::shared_ptr<T> &object)
{
    atEndOfClass([held = std::weak_ptr<T>(object)] {
        if (const std::shared_ptr<T> alive = held.lock())
            alive->terminate();
    });
}

} // namespace tvltest
