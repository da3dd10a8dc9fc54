/*
 * Maps a group to its row, its two texts and its link table, and defines how a group is compared
 * and taken apart. The registration runs on the class and not on an object, and it ties the
 * private members to the names used for storage and JSON.
 */
#include "core/model/project/group.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/entity.h"
#include "kzeron/json/kz_serialize_json_registered.h"
#include "kzeron/registry/jz_sql_relation.h"

template <>
void kz::register_class(kz::KzClass<model::group> &descriptor)
{
    using model::group;
    descriptor.setName(QStringLiteral("t_group"));
    kz::KzDataMemberX<group> *members = descriptor.dataMemberX();
    members->add(&group::m_name, QStringLiteral("name"));
    members->add(&group::m_description, QStringLiteral("description"));
    // The pairs of group_id and entity_id live in t_group_entity, so the group's own row holds no
    // entity. In JSON the list is cut down to the entity ids; the relation pointer is tested
    // before its format is set.
    if (kz::JzSqlRelation *entities = members->relationManyToMany(
            &group::m_lstEntities, QStringLiteral("list_entities"),
            QStringLiteral("t_group_entity"), QStringLiteral("group_id"),
            QStringLiteral("entity_id")))
        entities->getDataMember()->setFormat(
            kz::cvt::detail::KzSerializeJsonRegistered_Helper::onlyIdFormat());
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, group)

namespace model {

KZ_PERSISTABLE_CPP(group)

group::group() = default;

group::group(long id) : persistable(id) {}

void group::terminate()
{
    // Releases this group's hold on the list without terminating the entities in it.
    m_lstEntities.reset();
    persistable::terminate();
}

bool group::operator==(const group &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_name == other.m_name
           && m_description == other.m_description;
}

} // namespace model
