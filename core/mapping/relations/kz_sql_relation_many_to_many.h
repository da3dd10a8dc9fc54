#pragma once

#include "core/mapping/relations/kz_sql_relation_children.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sqlite_unsigned.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace kz {

// Owner holds related objects (Data: a container of them, or a shared pointer
// to a keyed collection of them) linked to it through a link table of (owner id, related id) rows.
//
// An owner whose member holds no collection has not loaded the relation: its
// save leaves the link rows as they are. An empty collection is a relation
// loaded and emptied: its save removes the owner's link rows.
template <typename Data, typename Owner>
class KzSqlRelation_ManyToMany : public KzSqlRelation_Children<Data, Owner>
{
public:
    using type_collection = typename KzSqlRelation_Children<Data, Owner>::type_collection;

    explicit KzSqlRelation_ManyToMany(JzDataMember *member)
        : KzSqlRelation_Children<Data, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_many);
    }

    QString getDescription() const override { return QStringLiteral("relation many-to-many"); }
    QString createExtraTable() const override { return this->createExtraTable_ManyToMany(); }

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
        this->eagerJoin_ManyToMany(params);
    }

    // A row with the link and related tables joined: a new related object
    // from the row, appended to the owner's collection once its fetch hooks
    // passed. Null when the row carries none or a hook failed.
    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readChild(params, nullptr);
    }

    [[nodiscard]] QSqlError onBeforeSave(KzSqlRelationParams &) const override { return QSqlError(); }

    // After the owner: the collection's objects saved, then the owner's link
    // rows replaced by one row per object, stopping at the first error.
    [[nodiscard]] QSqlError onAfterSave(KzSqlRelationParams &params) const override
    {
        type_collection *related = this->collectionOf(params.owner());
        if (!related)
            return QSqlError();
        if (const QSqlError error = this->saveCollection(*related, params); error.isValid())
            return error;
        if (const QSqlError error = this->deleteFromExtraTable_ManyToMany(params); error.isValid())
            return error;
        return insertIntoExtraTable(params);
    }

    // One link row per object of the owner's collection, through one
    // prepared statement on the params' connection. A row that would run
    // after SQLite ended the transaction by itself is refused: it would
    // commit on its own.
    [[nodiscard]] QSqlError insertIntoExtraTable(KzSqlRelationParams &params) const
    {
        JzDataMember *ownerId = this->getDataIdOwner();
        JzDataMember *relatedId = this->getDataId();
        const QSqlDatabase database = params.database() ? *params.database() : KzSqlDatabase::getDatabase();
        QSqlQuery query(database);
        const KzSqlNameScope names(query.driver());
        const QString sql = this->insertExtraTable_ManyToMany();
        if (!ownerId || !relatedId || sql.isEmpty())
            return QSqlError();
        if (this->traceSqlQuery())
            qDebug("[Kzeron] sql query (extra-table) : %s", sql.toLocal8Bit().constData());
        if (!query.prepare(sql))
            return query.lastError();
        QSqlError error;
        this->walkCollection(params.owner(), [&](const auto &element) {
            if (!element)
                return true;
            ownerId->setSqlPlaceHolder(query, params.owner(), QString(),
                                       this->getForeignKeyOwner());
            relatedId->setSqlPlaceHolder(query, element.get(), QString(),
                                         this->getForeignKeyDataType());
            fitUnsignedValuesForSqlite(query);
            error = KzTransactionScope::endedTransactionError(database);
            if (!error.isValid() && !query.exec())
                error = query.lastError();
            return !error.isValid();
        });
        return error;
    }
};

} // namespace kz
