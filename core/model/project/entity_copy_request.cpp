#include "core/model/project/entity_copy_request.h"

#include "core/model/project/entity.h"

#include <utility>

namespace model {

entity_copy_request::entity_copy_request(entity_ptr source) : m_source(std::move(source)) {}

bool entity_copy_request::waitsFor(long id) const
{
    return m_source && !m_bServed && id != 0 && m_source->getId() == id;
}

void entity_copy_request::serve(const entity_ptr &copy)
{
    m_copy.reset(copy);
    m_bServed = true;
}

entity_ptr entity_copy_request::take()
{
    return m_copy.release();
}

} // namespace model
