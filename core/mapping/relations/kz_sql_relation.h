#pragma once

#include "core/mapping/data_access_read/kz_dao_fetch_hooks.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_related_sequence.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QHash>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <QVariant>

#include <memory>
#include <type_traits>

namespace kz {

namespace trait {

// The mapped class that a relation member of type V points to: R for a
// shared pointer to R and for a keyed collection, map, set or sequence of
// shared pointers to R.
template <typename V, typename = void>
struct get_related_class
{
    using type = V;
};

template <typename R>
struct get_related_class<std::shared_ptr<R>>
{
    using type = typename get_related_class<R>::type;
};

template <typename K, typename R>
struct get_related_class<KzCollection<K, R>>
{
    using type = typename get_related_class<R>::type;
};

// A set, or a map keyed by identifier (QHash, QMap, QMultiHash, QMultiMap,
// std::map, std::unordered_map, boost::unordered_map).
template <typename C>
struct get_related_class<C, std::enable_if_t<is_related_set_v<C> || is_related_map_v<C>>>
{
    using type = typename related_element<C>::type;
};

// A sequence of shared pointers (std::vector, std::list, QList, QLinkedList).
template <typename C>
struct get_related_class<C, std::enable_if_t<is_related_sequence_v<C>>>
{
    using type = typename C::value_type::element_type;
};

} // namespace trait

// A relation held by member Data of mapped class Owner; the related class R
// is what Data points to. What the three kinds share: the set-up against the
// two class descriptors and the fetch hooks of a related object. A relation
// keeps no state of an operation: that travels in the params.
template <typename Data, typename Owner>
class KzSqlRelation : public JzSqlRelation
{
public:
    using type_related = typename trait::get_related_class<Data>::type;

    explicit KzSqlRelation(JzDataMember *member) : JzSqlRelation(member)
    {
        setIsSameDataOwner(std::is_same_v<type_related, Owner> ? 1 : 0);
    }

    // Once: the owner's descriptor, then the related class's (each made and
    // registered by its first request), then the base's set-up on them.
    void init() override
    {
        const QMutexLocker locker(&initMutex());
        if (!canInit())
            return;
        JzClass *owner = KzSingleton<KzClass<Owner>>::getSingleton();
        JzClass *related = KzSingleton<KzClass<type_related>>::getSingleton();
        setClass(related, owner);
        JzSqlRelation::init();
    }

    // The related object's fetch hooks with the running operation's helper;
    // false when the hook left an error in the helper. Without a helper no
    // hook runs and the step counts as passed.
    bool callTriggerBeforeFetch(type_related &object, KzSqlRelationParams &params) const
    {
        dao::detail::JzDao_Helper *helper = params.builder().getDaoHelper();
        if (!helper)
            return true;
        dao::detail::callOnBeforeFetch(object, *helper);
        return helper->isValid();
    }

    bool callTriggerAfterFetch(type_related &object, KzSqlRelationParams &params) const
    {
        dao::detail::JzDao_Helper *helper = params.builder().getDaoHelper();
        if (!helper)
            return true;
        dao::detail::callOnAfterFetch(object, *helper);
        return helper->isValid();
    }

protected:
    // The values of `count` columns of the current row, read once.
    using Values = QVarLengthArray<QVariant, 2>;

    static Values readValues(KzSqlRelationParams &params, long column, int count)
    {
        Values values;
        for (int i = 0; i < count; ++i)
            values.append(params.query().value(static_cast<int>(column + i)));
        return values;
    }

    // Whether one of the values is a valid key.
    static bool holdsValidKey(const Values &values)
    {
        for (const QVariant &value : values)
            if (trait::detail::is_valid_primary_key<QVariant>::get(value))
                return true;
        return false;
    }

    // Hands the values, one per column name, to the member of `object` (of
    // class `rowClass`); a value the member cannot take fails the operation
    // (see readColumn).
    static void assign(const JzClass *rowClass, JzDataMember *member, void *object,
                       const Values &values, KzSqlRelationParams &params)
    {
        const int count = static_cast<int>(values.count());
        for (int i = 0; i < count; ++i)
            params.builder().readColumn(rowClass, *member, object, values.at(i),
                                        count > 1 ? i : -1);
    }

    // Hands the `count` columns from `column` on to the member of `object`.
    static void readColumns(const JzClass *rowClass, JzDataMember *member, void *object,
                            KzSqlRelationParams &params, long column, int count)
    {
        for (int i = 0; i < count; ++i)
            params.builder().readColumn(rowClass, *member, object,
                                        params.query().value(static_cast<int>(column + i)),
                                        count > 1 ? i : -1);
    }

    // The related members that the column filter passes (but `skipped`),
    // from column `column` on, into `object`; returns the column after them.
    long readRelatedMembers(void *object, KzSqlRelationParams &params, long column,
                            const JzDataMember *skipped) const
    {
        long position = 0;
        while (JzDataMember *member = this->nextData(position)) {
            if (member == skipped || !params.checkColumns(member->getKey()))
                continue;
            const int count = this->getDataColumns(position - 1);
            readColumns(this->getClass(), member, object, params, column, count);
            column += count;
        }
        return column;
    }

    // The foreign keys of the related class's admitted relations, read from
    // column `column` on into `object` by their lazy readers. The params are
    // the related object's while it runs, and the caller's again afterwards.
    void readNestedRelations(void *object, KzSqlRelationParams &params, long column) const
    {
        if (!params.relationX())
            return;
        const QString ownerAlias = params.getTableAliasOwner();
        const long ownerIndex = params.indexOwner();
        const long offset = params.offset();
        void *owner = params.owner();
        params.setTableAliasOwner(params.getTableAlias());
        params.setIndexOwner(params.index());
        params.setOffset(column);
        params.setOwner(object);
        long position = 0;
        while (JzSqlRelation *relation = this->nextRelation(position))
            if (this->addLazyRelation(params, relation))
                relation->lazyFetch_ResolveOutput(params);
        params.setOffset(offset);
        params.setOwner(owner);
        params.setTableAliasOwner(ownerAlias);
        params.setIndexOwner(ownerIndex);
    }
};

} // namespace kz
