#pragma once

#include "core/mapping/data_access/kz_dao_container.h"

#include <memory>

namespace kz::dao::detail {

// Visits the object of every non-null element of the container, in container
// order, until the visit answers false. The write operations skip null
// elements and go on with the next one.
template <class C, class Visit>
void walkObjects(C &container, Visit visit)
{
    using T = typename KzDao_Container<C>::type_data;
    KzDao_Container<C>::walk(container, [&visit](const std::shared_ptr<T> &element) {
        return !element || visit(*element);
    });
}

} // namespace kz::dao::detail
