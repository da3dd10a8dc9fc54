#include "core/model/project/entity_copy_request.h"

#include "core/model/project/entity.h"

#include <utility>

namespace model {

namespace {

thread_local entity_copy_request *innermostRequest = nullptr;

} // namespace

entity_copy_request::entity_copy_request(entity_ptr source)
    : m_source(std::move(source)), m_outer(innermostRequest)
{
    innermostRequest = this;
}

entity_copy_request::~entity_copy_request()
{
    innermostRequest = m_outer;
}

entity_ptr entity_copy_request::take()
{
    return m_copy.release();
}

entity_copy_request *entity_copy_request::waitingFor(long id)
{
    for (entity_copy_request *request = innermostRequest; request; request = request->m_outer)
        if (request->m_source && !request->m_bServed && id != 0 && request->m_source->getId() == id)
            return request;
    return nullptr;
}

void entity_copy_request::serve(const entity_ptr &copy)
{
    m_copy.reset(copy);
    m_bServed = true;
}

} // namespace model
