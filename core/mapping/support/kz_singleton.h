#pragma once

#include "kzeron/registry/jz_singleton.h"

#include <QCoreApplication>
#include <QMutex>

#include <atomic>

namespace kz {

// The one instance per process of T, created on the first request. The
// per-type mutex guards creation and deletion only while an application object
// exists; before that, requests for one type must come from one thread.
template <class T>
class KzSingleton : public JzSingleton
{
protected:
    explicit KzSingleton(const QString &key) : JzSingleton(key) {}

public:
    ~KzSingleton() override = default;

    static T *getSingleton()
    {
        if (T *existing = m_pSingleton.load(std::memory_order_acquire))
            return existing;

        JzSingleton::initKzSingletonX();
        if (QCoreApplication::instance()) {
            QMutexLocker locker(&m_oMutexSingleton);
            return createOnce();
        }
        return createOnce();
    }

    static bool isSingletonNull() { return m_pSingleton.load(std::memory_order_acquire) == nullptr; }

    static void deleteSingleton()
    {
        if (QCoreApplication::instance()) {
            QMutexLocker locker(&m_oMutexSingleton);
            deleteOnce();
            return;
        }
        deleteOnce();
    }

    void deleteInstance() override { deleteSingleton(); }

protected:
    static std::atomic<T *> m_pSingleton;
    static QMutex m_oMutexSingleton;

private:
    // The address is published only once the constructor has returned; a
    // throwing constructor leaves the type absent for the next request.
    static T *createOnce()
    {
        if (T *existing = m_pSingleton.load(std::memory_order_acquire))
            return existing;
        T *created = new T();
        m_pSingleton.store(created, std::memory_order_release);
        return created;
    }

    // The pointer still designates the object while its destructor runs.
    static void deleteOnce()
    {
        T *existing = m_pSingleton.load(std::memory_order_acquire);
        if (!existing)
            return;
        delete existing;
        m_pSingleton.store(nullptr, std::memory_order_release);
    }
};

template <class T>
std::atomic<T *> KzSingleton<T>::m_pSingleton{nullptr};

template <class T>
QMutex KzSingleton<T>::m_oMutexSingleton;

} // namespace kz
