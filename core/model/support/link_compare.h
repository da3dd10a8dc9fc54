#pragma once

#include <memory>

namespace model {

// Whether two links compare equal by id: both empty, or both set to objects
// carrying the same id.
template <class T>
bool sameLinkId(const std::shared_ptr<T> &left, const std::shared_ptr<T> &right)
{
    if (!left || !right)
        return !left && !right;
    return left->getId() == right->getId();
}

} // namespace model
