#pragma once

#include "core/mapping/relations/kz_sql_relation_children.h"
#include "kzeron/database/kz_sql_database.h"

#include <QList>
#include <QSqlError>

namespace kz {

// Owner holds its children in a container (Data: a sequence or hash of them,
// or a shared pointer to a keyed collection of them); the children's table holds the owner's id in the foreign-key column
// named by the relation.
template <typename Data, typename Owner>
class KzSqlRelation_OneToMany : public KzSqlRelation_Children<Data, Owner>
{
public:
    using type_collection = typename KzSqlRelation_Children<Data, Owner>::type_collection;
    using type_related = typename KzSqlRelation_Children<Data, Owner>::type_related;

    explicit KzSqlRelation_OneToMany(JzDataMember *member)
        : KzSqlRelation_Children<Data, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::one_to_many);
    }

    QString getDescription() const override { return QStringLiteral("relation one-to-many"); }
    QString createExtraTable() const override { return QString(); }

    QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset,
                            int nameIndex) const override
    {
        return this->getIdFromQuery_OneToMany(eager, params, offset, nameIndex);
    }
    void updateOffset(bool eager, KzSqlRelationParams &params) const override
    {
        this->updateOffset_OneToMany(eager, params);
    }
    void eagerSelect(KzSqlRelationParams &params) const override
    {
        this->eagerSelect_OneToMany(params);
    }
    void eagerJoin(KzSqlRelationParams &params) const override
    {
        this->eagerJoin_OneToMany(params);
    }

    // A row with the children's table joined: a new child from the row (its
    // id, its foreign key, its members and the foreign keys of its own
    // relations), appended to the owner's collection once its fetch hooks
    // passed. Null when the row carries no child or a hook failed.
    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readChild(params, this->getDataForeignKey());
    }

    [[nodiscard]] QSqlError onBeforeSave(KzSqlRelationParams &) const override { return QSqlError(); }

    // Saves the owner's children after the owner, on the owner's connection:
    // each by itself, or, in a recursive save, each with everything below it.
    // Nothing when the owner holds no collection.
    [[nodiscard]] QSqlError onAfterSave(KzSqlRelationParams &params) const override
    {
        type_collection *children = this->collectionOf(params.owner());
        if (!children)
            return QSqlError();
        forceParentIdToAllChildren(params);
        return this->saveCollection(*children, params);
    }

    // With the database setting's switch on (it is off unless set), writes
    // the owner's id into every child's foreign key. A foreign key that is a
    // related object takes a new one for the id unless it holds one with it,
    // so an object that other owners share keeps its id.
    void forceParentIdToAllChildren(KzSqlRelationParams &params) const
    {
        if (!KzSqlDatabase::getSingleton()->getForceParentIdToAllChildren() || !params.owner())
            return;
        JzDataMember *ownerId = this->getDataIdOwner();
        JzDataMember *foreignKey = this->getDataByKey(this->getForeignKey());
        if (!ownerId || !foreignKey)
            return;
        const int count = ownerId->getNameCount();
        if (count != foreignKey->getNameCount())
            return;
        QList<QVariant> id;
        for (int i = 0; i < count; ++i)
            id.append(ownerId->toVariant(params.owner(), count > 1 ? i : -1,
                                         cvt::context::e_ctx_database));
        this->walkCollection(params.owner(), [&](const std::shared_ptr<type_related> &child) {
            for (int i = 0; child && i < count; ++i)
                // Only a null id is refused, and it resets the key as meant.
                (void)foreignKey->fromVariant(child.get(), id.at(i), QString(), count > 1 ? i : -1,
                                              cvt::context::e_ctx_database);
            return true;
        });
    }
};

} // namespace kz
