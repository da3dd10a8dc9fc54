#pragma once

#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/relations/kz_sql_relation_single.h"
#include "kzeron/registry/kz_cvt_context.h"

#include <QSqlError>

namespace kz {

// Owner holds one related object (Data: a shared pointer to it) that shares
// its key: the two rows carry the same id, and neither table holds a column
// for the relation (the table of the side that was drawn keys its foreign
// key on its own id). Both sides read the related row through the ids.
template <typename Data, typename Owner>
class KzSqlRelation_OneToOne : public KzSqlRelation_Single<Data, Owner>
{
public:
    using type_related = typename KzSqlRelation_Single<Data, Owner>::type_related;

    explicit KzSqlRelation_OneToOne(JzDataMember *member)
        : KzSqlRelation_Single<Data, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::one_to_one);
    }

    QString getDescription() const override { return QStringLiteral("relation one-to-one"); }
    QString createExtraTable() const override { return QString(); }

    // The eager group is the related id, then the related members, as for a
    // many-to-many; the owner's table adds no column.
    QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset,
                            int nameIndex) const override
    {
        return this->getIdFromQuery_ManyToMany(eager, params, offset, nameIndex);
    }
    void updateOffset(bool eager, KzSqlRelationParams &params) const override
    {
        this->updateOffset_ManyToMany(eager, params);
    }
    void eagerSelect(KzSqlRelationParams &params) const override
    {
        this->eagerSelect_ManyToMany(params);
    }
    void eagerJoin(KzSqlRelationParams &params) const override
    {
        this->eagerJoin_OneToOne(params);
    }

    // A row with the related table joined on the ids (see readHeld).
    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readHeld(params, 0);
    }

    [[nodiscard]] QSqlError onBeforeSave(KzSqlRelationParams &) const override { return QSqlError(); }

    // Saves the related object after its owner, whose id is known then. A
    // related object without an id takes the owner's and, outside a
    // recursive save, is inserted: a stored row of that id that the owner
    // did not hold is never overwritten (the insert fails on the key). One
    // whose id differs from the owner's fails the save, as the rows would
    // not relate them.
    [[nodiscard]] QSqlError onAfterSave(KzSqlRelationParams &params) const override
    {
        const Data &held = this->heldBy(params.owner());
        if (!held)
            return QSqlError();
        switch (shareOwnerId(params.owner(), held.get())) {
        case id_differs:
            return QSqlError(QStringLiteral("Unable to save the one-to-one relation '")
                                 + this->getDataMember()->getKey() + QStringLiteral("'"),
                             QStringLiteral("the related object's id differs from its owner's"),
                             QSqlError::UnknownError);
        case id_given:
            if (!params.isRecursive())
                return dao::detail::KzDao_Insert_Generic<type_related>::insert(*held, params.database());
            break;
        case id_shared:
            break;
        }
        return this->saveHeld(params);
    }

private:
    enum id_match { id_shared, id_given, id_differs };

    // Whether the related object holds the owner's id, was given it (it held
    // none), or holds another one.
    id_match shareOwnerId(void *owner, type_related *related) const
    {
        JzDataMember *ownerId = this->getDataIdOwner();
        JzDataMember *relatedId = this->getDataId();
        if (!ownerId || !relatedId)
            return id_differs;
        const int count = ownerId->getNameCount();
        if (count != relatedId->getNameCount())
            return id_differs;
        typename KzSqlRelation_Single<Data, Owner>::Values own;
        typename KzSqlRelation_Single<Data, Owner>::Values held;
        for (int i = 0; i < count; ++i) {
            const int index = count > 1 ? i : -1;
            own.append(ownerId->toVariant(owner, index, cvt::context::e_ctx_database));
            held.append(relatedId->toVariant(related, index, cvt::context::e_ctx_database));
        }
        if (!this->holdsValidKey(held)) {
            for (int i = 0; i < count; ++i)
                // Only a null id is refused, and it resets the key as meant.
                (void)relatedId->fromVariant(related, own.at(i), QString(), count > 1 ? i : -1,
                                             cvt::context::e_ctx_database);
            return id_given;
        }
        return own == held ? id_shared : id_differs;
    }
};

} // namespace kz
