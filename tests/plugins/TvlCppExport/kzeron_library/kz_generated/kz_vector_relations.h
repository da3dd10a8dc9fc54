#pragma once

// Relations held in a std::vector of shared pointers, as generated classes
// hold their one-to-many and many-to-many members. They read and save
// through the mapping layer's relation steps exactly as the keyed-collection
// relations do; only the container differs: a related object read from a
// row is appended, the vector is emptied on the owner's first row, and it is
// saved and linked in vector order. As a member value the vector converts
// as the mapping layer's lists do: archive text, a JSON array of the related
// objects, and each element validated.

#include "core/mapping/data_access/kz_dao_container.h"
#include "core/mapping/members/kz_convert_related_json.h"
#include "core/mapping/members/kz_convert_variant_archive_text.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/mapping/support/kz_validation.h"

#include <QJsonArray>

#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/vector.hpp>

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <memory>
#include <vector>

namespace kz::trait {

template <typename R>
struct get_related_class<std::vector<R>>
{
    using type = typename get_related_class<R>::type;
};

template <typename R>
struct variant_as_archive_text<std::vector<std::shared_ptr<R>>> : std::true_type
{
};

} // namespace kz::trait

namespace kz::cvt::detail {

template <class R>
struct KzConvert_ToJson<std::vector<std::shared_ptr<R>>>
{
    static QJsonValue toJson(const std::vector<std::shared_ptr<R>> &list, const QString &format)
    {
        QJsonArray array;
        for (const std::shared_ptr<R> &element : list)
            array.append(KzConvert_ToJson<std::shared_ptr<R>>::toJson(element, format));
        return array;
    }
};

// The vector is replaced only when every element reads.
template <class R>
struct KzConvert_FromJson<std::vector<std::shared_ptr<R>>>
{
    static KzBool fromJson(const QJsonValue &value, std::vector<std::shared_ptr<R>> &list, const QString &format)
    {
        return readIntoFresh(list, [&value, &format](std::vector<std::shared_ptr<R>> &fresh) {
            const QJsonArray array = value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                std::shared_ptr<R> element;
                const KzBool read = KzConvert_FromJson<std::shared_ptr<R>>::fromJson(array.at(i), element, format);
                if (!read.getValue())
                    return itemResult(read, i);
                fresh.push_back(element);
            }
            return KzBool(true);
        });
    }
};

} // namespace kz::cvt::detail

namespace kz::validator::detail {

template <class T>
struct KzValidator_Helper_Container<std::vector<std::shared_ptr<T>>>
{
    static KzInvalidValueX validate(std::vector<std::shared_ptr<T>> &list, const QString &group)
    {
        KzInvalidValueX result;
        qint64 index = 0;
        for (const std::shared_ptr<T> &element : list)
            validateElement<T>(result, index++, element, group);
        return result;
    }
};

} // namespace kz::validator::detail

namespace kz::dao::detail {

template <class T>
struct KzDao_Container<std::vector<std::shared_ptr<T>>>
{
    using type_container = std::vector<std::shared_ptr<T>>;
    using type_data = T;

    static long count(const type_container &list) { return static_cast<long>(list.size()); }
    static void clear(type_container &list) { list.clear(); }
    static void reserve(type_container &list, long n)
    {
        if (n > 0)
            list.reserve(static_cast<std::size_t>(n));
    }
    static void add(type_container &list, const QVariant &, const std::shared_ptr<T> &element)
    {
        list.push_back(element);
    }
    template <class Visit>
    static void walk(type_container &list, Visit visit)
    {
        for (const std::shared_ptr<T> &element : list) {
            if (!visit(element))
                return;
        }
    }
};

} // namespace kz::dao::detail

namespace kz {

template <typename R, typename Owner>
class KzSqlRelation_Vector : public KzSqlRelation<std::vector<std::shared_ptr<R>>, Owner>
{
public:
    using type_collection = std::vector<std::shared_ptr<R>>;
    using Values = typename KzSqlRelation<type_collection, Owner>::Values;

    using KzSqlRelation<type_collection, Owner>::KzSqlRelation;

    bool getCartesianProduct() const override { return true; }

protected:
    type_collection &heldBy(void *owner) const
    {
        return *static_cast<type_collection *>(this->getDataMember()->getDataVoidPtr(owner));
    }

    // One related object from the row (its id, then for a child its foreign
    // key, its members and the foreign keys of its own relations), appended
    // to the owner's vector once its fetch hooks passed.
    void *readChild(KzSqlRelationParams &params, JzDataMember *foreignKey) const
    {
        if (!this->verifyOffset(params, true) || !this->isReadable())
            return nullptr;
        if (params.isOwnerFirstRead())
            heldBy(params.owner()).clear();
        const bool keyless = params.isKeyless();
        const int idColumns = keyless ? 0 : this->getIdColumns();
        const int keyColumns = keyless || !foreignKey ? 0 : this->getForeignKeyColumns();
        const long start = params.offset();
        this->updateOffset(true, params);
        const Values ids = this->readValues(params, start, idColumns);
        const Values keys = this->readValues(params, start + idColumns, keyColumns);
        if (!keyless && (!this->holdsValidKey(ids) || (foreignKey && !this->holdsValidKey(keys))))
            return nullptr;
        const std::shared_ptr<R> child = std::make_shared<R>();
        if (!this->callTriggerBeforeFetch(*child, params))
            return nullptr;
        if (!keyless) {
            this->assign(this->getClass(), this->getDataId(), child.get(), ids, params);
            if (foreignKey)
                this->assign(this->getClass(), foreignKey, child.get(), keys, params);
        }
        const long next = this->readRelatedMembers(child.get(), params, start + idColumns + keyColumns, foreignKey);
        this->readNestedRelations(child.get(), params, next);
        if (!this->callTriggerAfterFetch(*child, params))
            return nullptr;
        heldBy(params.owner()).push_back(child);
        return child.get();
    }

    QSqlError saveCollection(type_collection &collection, KzSqlRelationParams &params) const
    {
        if (params.isRecursive())
            return dao::detail::KzDao_Save_WithRelation_Recursive_Container<type_collection>::save(
                collection, params.getSaveMode(), params.database(), &params);
        return dao::detail::KzDao_Save_Container<type_collection>::save(collection, params.database());
    }
};

// The children's table holds the owner's id in the relation's foreign key.
template <typename R, typename Owner>
class KzSqlRelation_OneToMany<std::vector<std::shared_ptr<R>>, Owner> : public KzSqlRelation_Vector<R, Owner>
{
public:
    explicit KzSqlRelation_OneToMany(JzDataMember *member) : KzSqlRelation_Vector<R, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::one_to_many);
    }

    QString getDescription() const override { return QStringLiteral("relation one-to-many"); }
    QString createExtraTable() const override { return QString(); }

    QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset, int nameIndex) const override
    {
        return this->getIdFromQuery_OneToMany(eager, params, offset, nameIndex);
    }
    void updateOffset(bool eager, KzSqlRelationParams &params) const override
    {
        this->updateOffset_OneToMany(eager, params);
    }
    void eagerSelect(KzSqlRelationParams &params) const override { this->eagerSelect_OneToMany(params); }
    void eagerJoin(KzSqlRelationParams &params) const override { this->eagerJoin_OneToMany(params); }

    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readChild(params, this->getDataForeignKey());
    }

    QSqlError onBeforeSave(KzSqlRelationParams &) const override { return QSqlError(); }

    QSqlError onAfterSave(KzSqlRelationParams &params) const override
    {
        if (!params.owner())
            return QSqlError();
        return this->saveCollection(this->heldBy(params.owner()), params);
    }
};

// Related objects linked to the owner through the rows of a link table.
template <typename R, typename Owner>
class KzSqlRelation_ManyToMany<std::vector<std::shared_ptr<R>>, Owner> : public KzSqlRelation_Vector<R, Owner>
{
public:
    explicit KzSqlRelation_ManyToMany(JzDataMember *member) : KzSqlRelation_Vector<R, Owner>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_many);
    }

    QString getDescription() const override { return QStringLiteral("relation many-to-many"); }
    QString createExtraTable() const override { return this->createExtraTable_ManyToMany(); }

    QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset, int nameIndex) const override
    {
        return this->getIdFromQuery_ManyToMany(eager, params, offset, nameIndex);
    }
    void updateOffset(bool eager, KzSqlRelationParams &params) const override
    {
        this->updateOffset_ManyToMany(eager, params);
    }
    void eagerSelect(KzSqlRelationParams &params) const override { this->eagerSelect_ManyToMany(params); }
    void eagerJoin(KzSqlRelationParams &params) const override { this->eagerJoin_ManyToMany(params); }

    void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const override
    {
        return this->readChild(params, nullptr);
    }

    QSqlError onBeforeSave(KzSqlRelationParams &) const override { return QSqlError(); }

    // The related objects saved, then the owner's link rows replaced by one
    // row per object, stopping at the first error.
    QSqlError onAfterSave(KzSqlRelationParams &params) const override
    {
        if (!params.owner())
            return QSqlError();
        typename KzSqlRelation_Vector<R, Owner>::type_collection &related = this->heldBy(params.owner());
        if (const QSqlError error = this->saveCollection(related, params); error.isValid())
            return error;
        if (const QSqlError error = this->deleteFromExtraTable_ManyToMany(params); error.isValid())
            return error;
        return insertIntoExtraTable(params, related);
    }

private:
    QSqlError insertIntoExtraTable(KzSqlRelationParams &params,
                                   const typename KzSqlRelation_Vector<R, Owner>::type_collection &related) const
    {
        JzDataMember *ownerId = this->getDataIdOwner();
        JzDataMember *relatedId = this->getDataId();
        const QString sql = this->insertExtraTable_ManyToMany();
        if (!ownerId || !relatedId || sql.isEmpty())
            return QSqlError();
        QSqlQuery query(params.database() ? *params.database() : KzSqlDatabase::getDatabase());
        if (!query.prepare(sql))
            return query.lastError();
        for (const std::shared_ptr<R> &element : related) {
            if (!element)
                continue;
            ownerId->setSqlPlaceHolder(query, params.owner(), QString(), this->getForeignKeyOwner());
            relatedId->setSqlPlaceHolder(query, element.get(), QString(), this->getForeignKeyDataType());
            if (!query.exec())
                return query.lastError();
        }
        return QSqlError();
    }
};

} // namespace kz
