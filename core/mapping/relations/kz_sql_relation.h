#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/jz_sql_relation.h"

#include <memory>
#include <type_traits>

namespace kz {

namespace trait {

// The mapped class that a relation member of type V points to: R for a
// shared pointer to R and for a keyed collection of shared pointers to R.
template <typename V>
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

} // namespace trait

// A relation held by member V of mapped class O. It marks whether the related
// class is O itself (a relation of a class to its own rows).
template <typename V, typename O>
class KzSqlRelation : public JzSqlRelation
{
public:
    using type_related = typename trait::get_related_class<V>::type;

    explicit KzSqlRelation(JzDataMember *member) : JzSqlRelation(member)
    {
        setIsSameDataOwner(std::is_same_v<type_related, O> ? 1 : 0);
    }
};

// O holds one related object; the member's column is the foreign key.
template <typename V, typename O>
class KzSqlRelation_ManyToOne : public KzSqlRelation<V, O>
{
public:
    explicit KzSqlRelation_ManyToOne(JzDataMember *member) : KzSqlRelation<V, O>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_one);
    }
};

// O holds the related objects whose foreign-key column refers to it.
template <typename V, typename O>
class KzSqlRelation_OneToMany : public KzSqlRelation<V, O>
{
public:
    explicit KzSqlRelation_OneToMany(JzDataMember *member) : KzSqlRelation<V, O>(member)
    {
        this->setRelationType(JzSqlRelation::one_to_many);
    }
};

// O holds related objects linked to it through a separate link table.
template <typename V, typename O>
class KzSqlRelation_ManyToMany : public KzSqlRelation<V, O>
{
public:
    explicit KzSqlRelation_ManyToMany(JzDataMember *member) : KzSqlRelation<V, O>(member)
    {
        this->setRelationType(JzSqlRelation::many_to_many);
    }
};

} // namespace kz
