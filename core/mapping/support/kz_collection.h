#pragma once

#include "core/mapping/support/kz_any.h"
#include "core/mapping/support/kz_exact_key.h"
#include "kzeron/support/jz_collection.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kz {

namespace detail {

// What a keyed collection indexes a key by: the key itself, or for a variant
// (which Qt does not hash) its exact value, and for a key of several columns
// each column as a key of one column is indexed.
template <typename K>
struct collection_index
{
    using type = K;
    static const K &of(const K &key) { return key; }
};

template <>
struct collection_index<QVariant>
{
    using type = KzExactKey;
    static KzExactKey of(const QVariant &key) { return KzExactKey::of(key); }
};

template <typename K, typename Index>
struct columns_index
{
    using type = Index;
    static Index of(const K &key)
    {
        return std::apply(
            [](const auto &...column) {
                return Index(collection_index<std::decay_t<decltype(column)>>::of(column)...);
            },
            key);
    }
};

template <typename K>
struct columns_index<K, K>
{
    using type = K;
    static const K &of(const K &key) { return key; }
};

template <typename First, typename Second>
struct collection_index<std::pair<First, Second>>
    : columns_index<std::pair<First, Second>, std::pair<typename collection_index<First>::type,
                                                          typename collection_index<Second>::type>>
{
};

template <typename... T>
struct collection_index<std::tuple<T...>>
    : columns_index<std::tuple<T...>, std::tuple<typename collection_index<T>::type...>>
{
};

} // namespace detail

// Ordered keyed container: (key, value) pairs in insertion order, found by key
// through a key-to-position index. Every operation holds the collection's own
// mutex for its own duration; iterators and returned references are used
// without it, so a caller must not change the collection while it holds them.
// Keys are not checked for repeats: a repeated key adds a second pair and the
// index names the later one. Copies share storage until either side changes.
// Variant keys are told apart by their exact values (see KzExactKey).
template <typename K, typename V>
class KzCollection : public JzCollection
{
public:
    using type_pair = std::pair<K, V>;
    using iterator = typename QList<type_pair>::iterator;
    using const_iterator = typename QList<type_pair>::const_iterator;

    KzCollection() = default;

    KzCollection(const KzCollection &other) : KzCollection() { cloneCollection(this, other); }

    KzCollection &operator=(const KzCollection &other)
    {
        if (this != &other)
            cloneCollection(this, other);
        return *this;
    }

    ~KzCollection() override = default;

    // Appends the pair; the key's index entry then names it.
    bool insert(const K &key, const V &value)
    {
        QMutexLocker locker(&m_mutex);
        appendLocked(key, value);
        return true;
    }

    // Inserts the pair before the one at index (a negative index counts as 0);
    // at or past the end it appends.
    void insert(long index, const K &key, const V &value)
    {
        QMutexLocker locker(&m_mutex);
        if (index >= m_pairs.size()) {
            appendLocked(key, value);
            return;
        }
        const long position = std::max(index, 0L);
        m_pairs.insert(position, type_pair(key, value));
        m_positions.insert(indexOf(key), position);
        renumberLocked(position, -1);
    }

    // Appends all of other's pairs in its order; a key present in both is
    // then indexed at the appended pair.
    void insert(const KzCollection &other)
    {
        if (&other == this)
            return;
        BothLocked locked(*this, other);
        m_pairs.append(other.m_pairs);
        m_positions.insert(other.m_positions);
        renumberLocked(0, -1);
    }

    void reserve(long n)
    {
        if (n <= 0)
            return;
        QMutexLocker locker(&m_mutex);
        m_pairs.reserve(n);
        m_positions.reserve(n);
    }

    bool contains(const K &key) const
    {
        QMutexLocker locker(&m_mutex);
        return m_positions.contains(indexOf(key));
    }

    // The value indexed under key; a default value when the key is absent.
    const V &getByKey(const K &key) const
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_positions.constFind(indexOf(key));
        if (found == m_positions.cend() || found.value() >= m_pairs.size())
            return absentValue();
        return m_pairs.at(found.value()).second;
    }

    long count() const
    {
        QMutexLocker locker(&m_mutex);
        return static_cast<long>(m_pairs.size());
    }

    // Position access: index from 0 to count() - 1, unchecked like QList.
    V &getByPosition(long index)
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs[index].second;
    }

    const V &getByPosition(long index) const
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.at(index).second;
    }

    const K &getKeyByPosition(long index) const
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.at(index).first;
    }

    // The writable forms first give the pairs storage of their own, so that
    // writing through the iterators never reaches a copy.
    iterator begin()
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.begin();
    }

    iterator end()
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.end();
    }

    const_iterator begin() const
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.cbegin();
    }

    const_iterator end() const
    {
        QMutexLocker locker(&m_mutex);
        return m_pairs.cend();
    }

    // Reorders the pairs by compare (a strict weak ordering of two pairs; equal
    // pairs may come out in any order), then re-indexes every key.
    template <typename Compare>
    void sortPairs(Compare compare)
    {
        QMutexLocker locker(&m_mutex);
        std::sort(m_pairs.begin(), m_pairs.end(), compare);
        renumberLocked(0, -1);
    }

    // Makes target share source's pairs and index; target's previous pairs
    // are released.
    static void cloneCollection(KzCollection *target, const KzCollection &source)
    {
        if (target == &source)
            return;
        BothLocked locked(*target, source);
        target->m_pairs = source.m_pairs;
        target->m_positions = source.m_positions;
    }

    void cloneCollection(const KzCollection &source) { cloneCollection(this, source); }

    // Removes the pair at index and re-indexes the pairs behind it; false
    // when index lies outside 0 to count() - 1.
    bool removeByIndex(long index)
    {
        if (index < 0)
            return false;
        QMutexLocker locker(&m_mutex);
        if (index >= m_pairs.size())
            return false;
        m_positions.remove(indexOf(m_pairs.at(index).first));
        eraseLocked(index);
        return true;
    }

    // Removes the pair indexed under key; false when there is none.
    bool removeByKey(const K &key)
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_positions.constFind(indexOf(key));
        if (found == m_positions.cend())
            return false;
        const long position = static_cast<long>(found.value());
        if (position < 0 || position >= m_pairs.size())
            return false;
        m_positions.remove(indexOf(key));
        eraseLocked(position);
        return true;
    }

    // Re-indexes the keys of the pairs at positions from to to (-1: the last
    // pair). A range outside the pairs renumbers nothing; entries of other
    // keys stay as they are.
    void updateHashPosition(long from, long to)
    {
        if (m_deferIndex)
            return;
        QMutexLocker locker(&m_mutex);
        renumberLocked(from, to);
    }

    // Removes every pair and index entry. Unshared pairs are destroyed in place
    // and the capacity kept; shared pairs stay with the copy.
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_positions.clear();
        m_pairs.clear();
    }

    long _count() const override { return count(); }
    void _clear() override { clear(); }
    bool _remove(long index) override { return removeByIndex(index); }

    // A copy of the value (never the key) at index, from 0 to _count() - 1.
    kz::any _at(long index) const override
    {
        QMutexLocker locker(&m_mutex);
        return kz::any(m_pairs.at(index).second);
    }

private:
    // Holds the mutexes of two distinct collections, lower address first, so
    // that two threads copying between the same collections cannot deadlock.
    class BothLocked
    {
    public:
        BothLocked(const KzCollection &one, const KzCollection &other)
            : m_first(&(isLower(one, other) ? one : other).m_mutex),
              m_second(&(isLower(one, other) ? other : one).m_mutex)
        {
        }

    private:
        static bool isLower(const KzCollection &one, const KzCollection &other)
        {
            return std::less<const KzCollection *>()(&one, &other);
        }

        QMutexLocker<QMutex> m_first;
        QMutexLocker<QMutex> m_second;
    };

    static const V &absentValue()
    {
        static const V value{};
        return value;
    }

    void appendLocked(const K &key, const V &value)
    {
        m_pairs.append(type_pair(key, value));
        m_positions.insert(indexOf(key), m_pairs.size() - 1);
    }

    void eraseLocked(long index)
    {
        m_pairs.removeAt(index);
        if (!m_deferIndex)
            renumberLocked(index, -1);
    }

    void renumberLocked(long from, long to)
    {
        if (to == -1)
            to = static_cast<long>(m_pairs.size()) - 1;
        if (from < 0 || to >= m_pairs.size() || from > to)
            return;
        for (long position = from; position <= to; ++position)
            m_positions.insert(indexOf(m_pairs.at(position).first), position);
    }

    using type_index = detail::collection_index<K>;

    static decltype(auto) indexOf(const K &key) { return type_index::of(key); }

    mutable QMutex m_mutex;
    QList<type_pair> m_pairs;
    QHash<typename type_index::type, qint64> m_positions;
    bool m_deferIndex = false;
};

} // namespace kz
