#pragma once

// The mapping of the id-type fixtures' classes. Each id type's registrations
// instantiate the whole mapping layer for that key type, so they are spread
// over a few source files that compile apart (see this folder's CMakeLists);
// each file instantiates its types' collection checks too, which call the
// same templates.

#include "core/mapping/containers/id_type_fixtures.h"

#include "core/mapping/relations/kz_sql_relations.h"

namespace id_type_test {

template <class K, int Kind>
inline void registerChild(kz::KzClass<id_child<K, Kind>> &descriptor, const QString &table)
{
    descriptor.setName(table);
    kz::KzDataMemberX<id_child<K, Kind>> *registry = descriptor.dataMemberX();
    registry->id(&id_child<K, Kind>::m_id, QStringLiteral("id"));
    registry->add(&id_child<K, Kind>::m_name, QStringLiteral("name"));
    // In JSON the owner is written by its id only.
    kz::JzSqlRelation *owner = registry->relationManyToOne(&id_child<K, Kind>::m_owner, QStringLiteral("owner_id"));
    if (owner)
        owner->getDataMember()->setFormat(QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID"));
}

template <class K>
inline void registerOwner(kz::KzClass<id_owner<K>> &descriptor)
{
    descriptor.setName(QStringLiteral("t_id_owner"));
    kz::KzDataMemberX<id_owner<K>> *registry = descriptor.dataMemberX();
    registry->id(&id_owner<K>::m_id, QStringLiteral("id"));
    registry->add(&id_owner<K>::m_name, QStringLiteral("name"));
    registry->relationOneToMany(&id_owner<K>::m_kids, QStringLiteral("kids"), QStringLiteral("owner_id"));
    registry->relationOneToMany(&id_owner<K>::m_pets, QStringLiteral("pets"), QStringLiteral("owner_id"));
    registry->relationOneToMany(&id_owner<K>::m_kidCollection, QStringLiteral("kid_collection"),
                                QStringLiteral("owner_id"));
    registry->relationManyToMany(&id_owner<K>::m_tasted, QStringLiteral("tasted"), QStringLiteral("t_id_owner_tasted"),
                                 QStringLiteral("owner_id"), QStringLiteral("pet_id"));
}

} // namespace id_type_test

#define ID_TYPE_TEST_REGISTER(K)                                                \
    template <>                                                                 \
    void kz::register_class(kz::KzClass<id_type_test::id_kid<K>> &descriptor)   \
    {                                                                           \
        id_type_test::registerChild(descriptor, QStringLiteral("t_id_kid"));    \
    }                                                                           \
    template <>                                                                 \
    void kz::register_class(kz::KzClass<id_type_test::id_pet<K>> &descriptor)   \
    {                                                                           \
        id_type_test::registerChild(descriptor, QStringLiteral("t_id_pet"));    \
    }                                                                           \
    template <>                                                                 \
    void kz::register_class(kz::KzClass<id_type_test::id_owner<K>> &descriptor) \
    {                                                                           \
        id_type_test::registerOwner(descriptor);                                \
    }
