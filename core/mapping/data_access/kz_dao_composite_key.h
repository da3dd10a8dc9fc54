#pragma once

#include "core/mapping/members/kz_convert_composite_key.h"
#include "core/mapping/registration/kz_class.h"

namespace kz::dao::detail {

// The key of several columns under which a container files an element read
// from a row: the element's own identifier. A default key when T has no
// identifier.
template <class K, class T>
K compositeKeyOf(const T &element)
{
    const JzDataMemberX *registry = KzClass<T>::getSingleton()->getDataMemberX();
    const JzDataMember *id = registry ? registry->getId_WithDaoStrategy() : nullptr;
    return id ? cvt::detail::compositeKeyFrom<K>(*id, &element) : K{};
}

} // namespace kz::dao::detail
