#pragma once

// Singleton types whose construction the tests can observe and steer.

#include "core/mapping/support/kz_singleton.h"

#include <QThread>

#include <atomic>
#include <stdexcept>

namespace singleton_test {

// Counts constructions and destructions; construction can be made slow so
// that two threads meet inside it.
template <int Tag>
class Observed : public kz::KzSingleton<Observed<Tag>>
{
    friend class kz::KzSingleton<Observed<Tag>>;

public:
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> destroyed{0};
    static inline std::atomic<int> constructionDelayMs{0};
    static inline std::atomic<bool> failNextConstruction{false};
    // Set when a construction has begun.
    static inline std::atomic<bool> constructing{false};

    ~Observed() override { ++destroyed; }

    static QMutex &mutex() { return kz::KzSingleton<Observed<Tag>>::m_oMutexSingleton; }

private:
    Observed() : kz::KzSingleton<Observed<Tag>>(QStringLiteral("singleton_test::observed"))
    {
        constructing = true;
        if (failNextConstruction.exchange(false))
            throw std::runtime_error("construction failed");
        if (constructionDelayMs > 0)
            QThread::msleep(static_cast<unsigned long>(constructionDelayMs.load()));
        ++constructed;
    }
};

} // namespace singleton_test
