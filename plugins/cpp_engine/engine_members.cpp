#include "engine_members.h"

#include "core/model/entity.h"
#include "core/model/property.h"

namespace tools::cpp_engine {

model::property_ptr idProperty(const model::entity &entity)
{
    return entity.getPropertyId(true);
}

bool isSameProperty(const model::property *key, const model::property &item)
{
    return key && (key == &item || (key->getId() != 0 && key->getId() == item.getId()));
}

model::list_of_property_ptr sortedOwnProperties(const model::entity &entity)
{
    return entity.getListOfProperty(false, true, true);
}

} // namespace tools::cpp_engine
