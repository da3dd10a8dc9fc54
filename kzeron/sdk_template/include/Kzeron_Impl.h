#pragma once

// What the sources of generated classes need besides Kzeron.h: the
// persistable implementation, the object factory and archive registration.

#include <Kzeron.h>

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_factory.h"
#include "core/mapping/registration/kz_register.h"
