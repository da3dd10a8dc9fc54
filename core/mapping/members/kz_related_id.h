#pragma once

#include "core/mapping/support/kz_singleton.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"

namespace kz {

// Declared here and defined in kz_class.h, which includes the member accessor
// through the member registry: every code that registers a mapped class
// includes it, so the descriptor is complete where related classes are used.
template <class T>
class KzClass;

// The descriptor of mapped class M, built on first use.
template <class M>
JzClass *relatedDescriptor()
{
    return KzSingleton<KzClass<M>>::getSingleton();
}

// The identifier member of mapped class M under its inheritance strategy, or
// null when M has none.
template <class M>
JzDataMember *relatedIdMember()
{
    JzDataMemberX *registry = relatedDescriptor<M>()->getDataMemberX();
    return registry ? registry->getId_WithDaoStrategy() : nullptr;
}

} // namespace kz
