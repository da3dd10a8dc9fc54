#pragma once

#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/data_access_write/kz_dao_save_recursive.h"
#include "core/mapping/relations/kz_sql_relation.h"

#include <QSqlError>

#include <memory>

namespace kz {

// What the two kinds that hold one related object (Data: a shared pointer to
// it) share: the object the owner holds, reading it from a row with the
// related table joined, and saving it alone or with the graph below it.
template <typename Data, typename Owner>
class KzSqlRelation_Single : public KzSqlRelation<Data, Owner>
{
public:
    using type_related = typename KzSqlRelation<Data, Owner>::type_related;
    using Values = typename KzSqlRelation<Data, Owner>::Values;

    using KzSqlRelation<Data, Owner>::KzSqlRelation;

    bool getCartesianProduct() const override { return false; }

protected:
    Data &heldBy(void *owner) const
    {
        return *static_cast<Data *>(this->getDataMember()->getDataVoidPtr(owner));
    }

    // The related object of a row whose group starts, at the params' offset,
    // with `keyColumns` columns of the owner's foreign key (none when the
    // owner's table holds no column for the relation), then the related id,
    // members and nested foreign keys. The foreign key goes into the owner's
    // member, then the related object the member holds (made when it holds
    // none) is filled from the row between its fetch hooks. Null when the
    // row carries no related object or a hook failed. The column offset moves
    // past the relation's columns once the members are known.
    void *readHeld(KzSqlRelationParams &params, int keyColumns) const
    {
        if (!this->verifyOffset(params, false) || !this->isReadable())
            return nullptr;
        JzDataMember *id = this->getDataId();
        const bool keyless = params.isKeyless();
        if (keyless)
            keyColumns = 0;
        const int idColumns = keyless ? 0 : this->getIdColumns();
        const long start = params.offset();
        this->updateOffset(true, params);
        const Values ids = this->readValues(params, start + keyColumns, idColumns);
        if (!keyless) {
            // The member's conversion keeps a held object only when it carries
            // this id, and otherwise takes a new one: an object that other
            // owners share never has its id rewritten.
            const Values keys = this->readValues(params, start, keyColumns);
            if (this->holdsValidKey(keys))
                this->assign(this->getClassOwner(), this->getDataMember(), params.owner(), keys,
                             params);
            if (!this->holdsValidKey(ids)) {
                // Without a foreign key of the owner's, the row alone says
                // whether it has a related object: none here, none held.
                if (keyColumns == 0)
                    heldBy(params.owner()).reset();
                return nullptr;
            }
        }
        type_related &related = heldOrNew(params.owner());
        if (!this->callTriggerBeforeFetch(related, params))
            return nullptr;
        this->assign(this->getClass(), id, &related, ids, params);
        const long next = this->readRelatedMembers(&related, params,
                                                   start + keyColumns + idColumns, nullptr);
        this->readNestedRelations(&related, params, next);
        if (!this->callTriggerAfterFetch(related, params))
            return nullptr;
        return &related;
    }

    // Saves the held object on the params' connection (update when its row
    // exists, insert otherwise), or, in a recursive save, with the graph
    // below it in the params' mode. Nothing when the owner holds none.
    [[nodiscard]] QSqlError saveHeld(KzSqlRelationParams &params) const
    {
        const Data &held = heldBy(params.owner());
        if (!held)
            return QSqlError();
        if (params.isRecursive())
            return dao::detail::KzDao_Save_WithRelation_Recursive_Generic<type_related>::save(
                *held, params.getSaveMode(), params.database(), &params);
        return dao::detail::KzDao_Save_Generic<type_related>::save(*held, params.database());
    }

private:
    type_related &heldOrNew(void *owner) const
    {
        Data &held = heldBy(owner);
        if (!held)
            held = std::make_shared<type_related>();
        return *held;
    }
};

} // namespace kz
