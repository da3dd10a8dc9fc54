#pragma once

// A request for a copy of an entity from its next re-read: while the request
// lives, the first complete re-read of the entity whose id the source holds
// at that moment (entity::kzFetchById) also builds, from the same rows, a
// second entity just as a read of its own would. An editor that shows its
// entity again after a save takes that copy instead of reading the rows once
// more. Requests nest on the thread that makes them; the innermost one
// waiting for an id is served.

#include "core/model/support/graph_owner.h"
#include "core/model/support/model_fwd.h"

namespace model {

class entity_copy_request
{
public:
    // An empty source asks for nothing.
    explicit entity_copy_request(entity_ptr source);
    ~entity_copy_request();

    entity_copy_request(const entity_copy_request &) = delete;
    entity_copy_request &operator=(const entity_copy_request &) = delete;

    // The copy that a read made, given away; empty when no read made one.
    entity_ptr take();

    // The innermost request waiting for a copy of the entity with that id.
    static entity_copy_request *waitingFor(long id);
    void serve(const entity_ptr &copy);

private:
    entity_ptr m_source;
    graph_owner<entity> m_copy;
    entity_copy_request *m_outer = nullptr;
    bool m_bServed = false;
};

} // namespace model
