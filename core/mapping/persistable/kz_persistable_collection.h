#pragma once

#include "core/mapping/persistable/kz_persistable_container.h"
#include "core/mapping/support/kz_collection.h"

#include <memory>
#include <type_traits>

namespace kz {

// The persistable keyed collection of mapped class T: a keyed collection of
// shared pointers keyed by object id (as its reading operations key them),
// which is at the same time a persistable collection. It has no data of its
// own; its element operations are those of the keyed collection, under its
// lock.
template <typename K, typename V, typename T>
class KzPersistableCollection
    : public KzPersistable_Container<KzPersistableCollection<K, V, T>, KzCollection<K, V>>,
      public KzCollection<K, V>
{
    static_assert(std::is_same_v<K, long> && std::is_same_v<V, std::shared_ptr<T>>,
                  "a persistable collection keys shared pointers by id");

public:
    KzPersistableCollection() = default;
    ~KzPersistableCollection() override = default;

    bool __remove(long index) override { return this->removeByIndex(index); }

    // An empty pointer outside 0 to __count() - 1.
    std::shared_ptr<JzPersistable> __at(long index) const override
    {
        if (index < 0 || index >= this->count())
            return nullptr;
        return this->getByPosition(index);
    }

private:
    friend class KzPersistable_Container<KzPersistableCollection<K, V, T>, KzCollection<K, V>>;

    KzCollection<K, V> &elements() { return *this; }
    const KzCollection<K, V> &elements() const { return *this; }
};

} // namespace kz
