#pragma once

#include "core/mapping/relations/kz_sql_relation_single.h"

#include <QSqlError>

namespace kz {

// Owner holds one related object (Data: a shared pointer to it); the owner's
// table holds the related id in the member's foreign-key column(s).
template <typename Data, typename Owner>
class KzSqlRelation_ManyToOne : public KzSqlRelation_Single<Data, Owner>
{
public:
    using type_related = typename KzSqlRelation_Single<Data, Owner>::type_related;

    explicit KzSqlRelation_ManyToOne(JzDataMember *member)
        : KzSqlRelation_Single<Data, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_one);
    }

    QString getDescription() const override { return QStringLiteral("relation many-to-one"); }
    QString createExtraTable() const override { return QString(); }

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

    // A row with the related table joined: the foreign key, then the
    // related object (see readHeld).
    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readHeld(params, this->getMemberColumns());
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
    // statement (or its listing): SQL NULL without a related object.
    void lazyInsert_ResolveInput(KzSqlRelationParams &params) const override
    {
        if (const JzDataMember::type_value_listing *listing = params.listing())
            this->getDataMember()->listSqlValues(params.owner(), *listing);
        else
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
    [[nodiscard]] QSqlError onBeforeSave(KzSqlRelationParams &params) const override
    {
        return params.isRecursive() ? QSqlError() : this->saveHeld(params);
    }

    [[nodiscard]] QSqlError onAfterSave(KzSqlRelationParams &) const override { return QSqlError(); }
};

} // namespace kz
