/*
 * Defines the interface's defaulted virtual destructor out of line, in one place.
 */
#include "kzeron/jz_persistable.h"

namespace kz {

JzPersistable::~JzPersistable() = default;

} // namespace kz
