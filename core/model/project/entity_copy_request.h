#pragma once

// A request for a copy of an entity from a re-read: the read that is handed
// the request (entity::kzFetchById) also builds, from the same rows, a second
// entity just as a read of its own would, when it reads the id that the
// request's source holds at that moment. An editor that shows its entity
// again after a save takes that copy instead of reading the rows once more.

#include "core/model/support/graph_owner.h"
#include "core/model/support/model_fwd.h"

namespace model {

class entity_copy_request
{
public:
    // An empty source asks for nothing.
    explicit entity_copy_request(entity_ptr source);

    entity_copy_request(const entity_copy_request &) = delete;
    entity_copy_request &operator=(const entity_copy_request &) = delete;

    // True until a read served it, for the id its source holds (never 0).
    bool waitsFor(long id) const;
    void serve(const entity_ptr &copy);
    // The copy that a read made, given away; empty when no read made one.
    entity_ptr take();

private:
    entity_ptr m_source;
    graph_owner<entity> m_copy;
    bool m_bServed = false;
};

} // namespace model
