#pragma once

// Typed read access to one mapped member of an owner object, for members
// registered with direct data access (colours and fonts among them).
// A member without that access, or held as another type, gives null and one
// "[Kzeron]" debug line saying why; the caller goes on with a default value.

#include "core/mapping/support/kz_any.h"
#include "kzeron/registry/jz_data_member.h"

#include <QtGlobal>

namespace kz {

template <typename T>
const T *JzDataMember::getValuePtr(const void *owner) const
{
    const char *reason = "cannot access data-member pointer";
    if (getAccessDataPointer() && owner) {
        try {
            return any_cast<const T *>(getDataPtr(owner));
        } catch (const bad_any_cast &) {
            reason = "bad any cast exception";
        } catch (...) {
            reason = "unknown cast exception";
        }
    }
    qDebug("[Kzeron] kz::JzDataMember::getValuePtr<T>() : '%s'", reason);
    return nullptr;
}

} // namespace kz
