#pragma once

#include "core/mapping/data_access_write/kz_dao_save.h"
#include "core/mapping/relations/kz_sql_relation.h"

#include <QSqlError>

#include <memory>

namespace kz {

// Owner holds one related object (Data: a shared pointer to it); the owner's
// table holds the related id in the member's foreign-key column(s).
template <typename Data, typename Owner>
class KzSqlRelation_ManyToOne : public KzSqlRelation<Data, Owner>
{
public:
    using type_related = typename KzSqlRelation<Data, Owner>::type_related;

    explicit KzSqlRelation_ManyToOne(JzDataMember *member) : KzSqlRelation<Data, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_one);
    }

    QString getDescription() const override { return QStringLiteral("relation many-to-one"); }
    QString createExtraTable() const override { return QString(); }
    bool getCartesianProduct() const override { return false; }

    QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset,
                            int nameIndex) const override
    {
        return this->getIdFromQuery_ManyToOne(eager, params, offset, nameIndex);
    }
    void updateOffset(bool eager, KzSqlRelationParams &params) const override
    {
        this->updateOffset_ManyToOne(eager, params);
    }
    void createTable(KzSqlRelationParams &params) const override
    {
        this->createTable_ManyToOne(params);
    }
    void lazySelect(KzSqlRelationParams &params) const override
    {
        this->lazySelect_ManyToOne(params);
    }
    void eagerSelect(KzSqlRelationParams &params) const override
    {
        this->eagerSelect_ManyToOne(params);
    }
    void eagerJoin(KzSqlRelationParams &params) const override
    {
        this->eagerJoin_ManyToOne(params);
    }
    void lazyInsert(KzSqlRelationParams &params) const override
    {
        this->lazyInsert_ManyToOne(params);
    }
    void lazyInsert_Values(KzSqlRelationParams &params) const override
    {
        this->lazyInsert_Values_ManyToOne(params);
    }
    void lazyUpdate(KzSqlRelationParams &params) const override
    {
        this->lazyUpdate_ManyToOne(params);
    }

    // A row with the related table joined: the foreign key into the owner's
    // member, then the related object the member holds (made when it holds
    // none) filled from the row between its fetch hooks. Null when the row
    // carries no related object or a hook failed. The column offset moves
    // past the relation's columns once the members are known.
    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        if (!this->verifyOffset(params, false) || !this->isReadable())
            return nullptr;
        JzDataMember *member = this->getDataMember();
        JzDataMember *id = this->getDataId();
        const bool keyless = params.isKeyless();
        const int keyColumns = keyless ? 0 : this->getMemberColumns();
        const int idColumns = keyless ? 0 : this->getIdColumns();
        const long start = params.offset();
        this->updateOffset(true, params);
        const typename KzSqlRelation<Data, Owner>::Values ids =
            this->readValues(params, start + keyColumns, idColumns);
        if (!keyless) {
            // The member's conversion keeps a held object only when it carries
            // this id, and otherwise takes a new one: an object that other
            // owners share never has its id rewritten.
            const auto keys = this->readValues(params, start, keyColumns);
            if (this->holdsValidKey(keys))
                this->assign(this->getClassOwner(), member, params.owner(), keys, params);
            if (!this->holdsValidKey(ids))
                return nullptr;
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

    // A row that carries only the foreign key: a valid key gives the owner's
    // member an object with that id (a new one unless the held one has it).
    void lazyFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        if (!this->verifyOffset(params, false))
            return;
        const auto keys = this->readValues(params, params.offset(), this->getMemberColumns());
        if (this->holdsValidKey(keys))
            this->assign(this->getClassOwner(), this->getDataMember(), params.owner(), keys, params);
        this->updateOffset(false, params);
    }

    // The related object's id, as it holds it now, into the owner's
    // statement: SQL NULL without a related object.
    void lazyInsert_ResolveInput(KzSqlRelationParams &params) const override
    {
        this->getDataMember()->setSqlPlaceHolder(params.query(), params.owner(), QString(),
                                                 QString(), false, params.batchValues());
    }
    void lazyUpdate_ResolveInput(KzSqlRelationParams &params) const override
    {
        this->lazyInsert_ResolveInput(params);
    }

    // Saves the related object alone before its owner (update when its row
    // exists, insert otherwise), so that a new one has its id when the
    // owner's foreign key is bound. Nothing without a related object, and
    // nothing in a recursive save.
    QSqlError onBeforeSave(KzSqlRelationParams &params) const override
    {
        const Data &held = *static_cast<const Data *>(
            this->getDataMember()->getDataVoidPtr(static_cast<const void *>(params.owner())));
        if (!held || params.isRecursive())
            return QSqlError();
        return dao::detail::KzDao_Save_Generic<type_related>::save(*held, params.database());
    }

    QSqlError onAfterSave(KzSqlRelationParams &) const override { return QSqlError(); }

private:
    type_related &heldOrNew(void *owner) const
    {
        Data &held = *static_cast<Data *>(this->getDataMember()->getDataVoidPtr(owner));
        if (!held)
            held = std::make_shared<type_related>();
        return *held;
    }
};

} // namespace kz
