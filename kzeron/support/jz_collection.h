#pragma once

#include "core/mapping/support/kz_any.h"
#include "kzeron/support/kzeron_export.h"

namespace kz {

// The face of a keyed collection towards code that does not know its key and
// value types: count, empty, remove by position and read a value as kz::any.
class KZERON_EXPORT JzCollection
{
public:
    virtual ~JzCollection() = default;

    virtual long _count() const = 0;
    virtual void _clear() = 0;
    virtual bool _remove(long index) = 0;
    virtual kz::any _at(long index) const = 0;
};

} // namespace kz
