#pragma once

#include "kzeron/kzeron_export.h"

namespace kz {

// The persistable interface that every model class implements.
class KZERON_EXPORT JzPersistable
{
public:
    virtual ~JzPersistable();
};

} // namespace kz
