/*
 * Maps entity_historic to its table and gives it clearing and comparison. Only the id reference
 * and the archive text are registered as columns; the held entity lives in memory alone.
 */
#include "core/model/project/entity_historic.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"

template <>
void kz::register_class(kz::KzClass<model::entity_historic> &descriptor)
{
    using model::entity_historic;
    descriptor.setName(QStringLiteral("t_entity_historic"));
    kz::KzDataMemberX<entity_historic> *members = descriptor.dataMemberX();
    members->add(&entity_historic::m_idRef, QStringLiteral("id_ref"));
    members->add(&entity_historic::m_serializedEntity, QStringLiteral("serialized_entity"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, entity_historic)

namespace model {

KZ_PERSISTABLE_CPP(entity_historic)

entity_historic::entity_historic() = default;

entity_historic::entity_historic(long id) : persistable(id) {}

void entity_historic::terminate()
{
    // Dropping the pointer loses nothing stored, as getEntity() works from the id and text that
    // remain.
    m_entity.reset();
    persistable::terminate();
}

bool entity_historic::operator==(const entity_historic &other) const
{
    if (this == &other)
        return true;
    // The archive text, which can be long, is compared last.
    return persistable::operator==(other) && m_idRef == other.m_idRef
           && m_serializedEntity == other.m_serializedEntity;
}

} // namespace model
