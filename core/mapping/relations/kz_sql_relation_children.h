#pragma once

#include "core/mapping/data_access_write/kz_dao_save_container.h"
#include "core/mapping/data_access_write/kz_dao_save_recursive_container.h"
#include "core/mapping/relations/kz_sql_relation.h"

#include <QSqlError>

#include <memory>

namespace kz {

namespace detail {

// How a relation member holds its container of related objects: in place
// (a sequence, a hash), or through a shared pointer (a keyed collection),
// which is null while the relation is not loaded.
template <typename Data>
struct KzRelation_Holder
{
    using type_container = Data;

    static type_container *get(Data &data) { return &data; }
    static void reset(Data &data) { dao::detail::KzDao_Container<Data>::clear(data); }
    static type_container &ensure(Data &data) { return data; }
};

template <typename C>
struct KzRelation_Holder<std::shared_ptr<C>>
{
    using type_container = C;

    static type_container *get(std::shared_ptr<C> &data) { return data.get(); }
    static void reset(std::shared_ptr<C> &data) { data.reset(); }
    static type_container &ensure(std::shared_ptr<C> &data)
    {
        if (!data)
            data = std::make_shared<C>();
        return *data;
    }
};

} // namespace detail

// What the two kinds that hold a container of related objects share:
// reading one related object of a row into the owner's collection, and
// saving the collection after its owner.
template <typename Data, typename Owner>
class KzSqlRelation_Children : public KzSqlRelation<Data, Owner>
{
public:
    using type_holder = detail::KzRelation_Holder<Data>;
    using type_collection = typename type_holder::type_container;
    using type_container = dao::detail::KzDao_Container<type_collection>;
    using type_related = typename KzSqlRelation<Data, Owner>::type_related;
    using Values = typename KzSqlRelation<Data, Owner>::Values;

    using KzSqlRelation<Data, Owner>::KzSqlRelation;

    bool getCartesianProduct() const override { return true; }

protected:
    // The owner's collection, or null when it holds none.
    type_collection *collectionOf(void *owner) const
    {
        return type_holder::get(heldBy(owner));
    }

    // Calls visit(related) for each object of the owner's collection, in
    // the collection's order, until it answers false.
    template <class Visit>
    void walkCollection(void *owner, Visit visit) const
    {
        if (type_collection *collection = collectionOf(owner))
            type_container::walk(*collection, visit);
    }

    Data &heldBy(void *owner) const
    {
        return *static_cast<Data *>(this->getDataMember()->getDataVoidPtr(owner));
    }

    // One related object from the row, its id first (then, for a child, its
    // foreign key, which `foreignKey` takes), appended to the owner's
    // collection. On the owner's first row of the statement the collection
    // it held before is let go: the relation is read afresh, and a child is
    // never listed twice.
    void *readChild(KzSqlRelationParams &params, JzDataMember *foreignKey) const
    {
        if (!this->verifyOffset(params, true) || !this->isReadable())
            return nullptr;
        if (params.isOwnerFirstRead())
            type_holder::reset(heldBy(params.owner()));
        const bool keyless = params.isKeyless();
        const int idColumns = keyless ? 0 : this->getIdColumns();
        const int keyColumns = keyless || !foreignKey ? 0 : this->getForeignKeyColumns();
        const long start = params.offset();
        this->updateOffset(true, params);
        const Values ids = this->readValues(params, start, idColumns);
        const Values keys = this->readValues(params, start + idColumns, keyColumns);
        if (!keyless && (!this->holdsValidKey(ids) || (foreignKey && !this->holdsValidKey(keys))))
            return nullptr;
        const std::shared_ptr<type_related> child = std::make_shared<type_related>();
        if (!this->callTriggerBeforeFetch(*child, params))
            return nullptr;
        QVariant key;
        if (keyless) {
            for (int i = 0; i < this->getIdColumns(); ++i)
                key = this->getIdFromQuery(true, params, static_cast<int>(start + i), i);
        } else {
            for (const QVariant &value : ids)
                key = value;
            this->assign(this->getClass(), this->getDataId(), child.get(), ids, params);
            if (foreignKey)
                this->assign(this->getClass(), foreignKey, child.get(), keys, params);
        }
        const long next = this->readRelatedMembers(child.get(), params,
                                                   start + idColumns + keyColumns, foreignKey);
        this->readNestedRelations(child.get(), params, next);
        if (!this->callTriggerAfterFetch(*child, params))
            return nullptr;
        type_container::add(type_holder::ensure(heldBy(params.owner())), key, child);
        return child.get();
    }

    // The collection saved on the params' connection: each object by itself,
    // or in a recursive save with everything below it, in the params' mode.
    [[nodiscard]] QSqlError saveCollection(type_collection &collection, KzSqlRelationParams &params) const
    {
        if (params.isRecursive())
            return dao::detail::KzDao_Save_WithRelation_Recursive_Container<
                type_collection>::save(collection, params.getSaveMode(), params.database(),
                                       &params);
        return dao::detail::KzDao_Save_Container<type_collection>::save(collection,
                                                                        params.database());
    }
};

} // namespace kz
