/*
 * Hands the record's entity, id reference and text to the snapshot helpers, which do the work of
 * both accessors.
 */
#include "core/model/project/entity_historic.h"

#include "core/model/project/entity.h"
#include "core/model/project/historic_snapshot.h"

namespace model {

void entity_historic::setEntity(entity_ptr entity)
{
    detail::takeSnapshot(std::move(entity), m_entity, m_idRef, m_serializedEntity);
}

entity_ptr entity_historic::getEntity()
{
    return detail::heldSnapshot(m_entity, m_idRef, m_serializedEntity);
}

} // namespace model
