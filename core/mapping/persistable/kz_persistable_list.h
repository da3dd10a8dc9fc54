#pragma once

#include "core/mapping/persistable/kz_persistable_container.h"

#include <QList>

#include <memory>

namespace kz {

// The persistable list of mapped class T: its elements in list order, empty
// pointers kept, no key and no uniqueness. Elements come in only through the
// operations that read into the list (fetches, custom queries, JSON), each of
// which replaces the whole contents.
template <class T>
class KzPersistableList : public KzPersistable_Container<KzPersistableList<T>,
                                                         QList<std::shared_ptr<T>>>
{
public:
    KzPersistableList() = default;
    ~KzPersistableList() override = default;

    // False, with the list unchanged, outside 0 to __count() - 1. Only the
    // list changes: the element's row stays.
    bool __remove(long index) override
    {
        if (index < 0 || index >= m_lstElements.size())
            return false;
        m_lstElements.removeAt(index);
        return true;
    }

    std::shared_ptr<JzPersistable> __at(long index) const override
    {
        if (index < 0 || index >= m_lstElements.size())
            return nullptr;
        return m_lstElements.at(index);
    }

private:
    friend class KzPersistable_Container<KzPersistableList<T>, QList<std::shared_ptr<T>>>;

    QList<std::shared_ptr<T>> &elements() { return m_lstElements; }
    const QList<std::shared_ptr<T>> &elements() const { return m_lstElements; }

    QList<std::shared_ptr<T>> m_lstElements;
};

} // namespace kz
