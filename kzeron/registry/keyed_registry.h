#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <algorithm>

namespace kz::detail {

// A process-wide table of objects by key, guarded by its own mutex. The core
// keeps its class descriptors and object factories in such tables.
template <class T>
class KeyedRegistry
{
public:
    void insert(const QString &key, T *object)
    {
        QMutexLocker locker(&m_mutex);
        m_objects.insert(key, object);
    }

    // Removes every entry that designates the object.
    void remove(const T *object)
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            if (it.value() == object)
                it = m_objects.erase(it);
            else
                ++it;
        }
    }

    T *value(const QString &key) const
    {
        QMutexLocker locker(&m_mutex);
        return m_objects.value(key, nullptr);
    }

    QList<QString> sortedKeys() const
    {
        QMutexLocker locker(&m_mutex);
        QList<QString> keys = m_objects.keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, T *> m_objects;
};

} // namespace kz::detail
