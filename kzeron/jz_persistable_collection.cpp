/*
 * Defines the defaulted destructor out of line, in one place.
 */
#include "kzeron/jz_persistable_collection.h"

namespace kz {

JzPersistableCollection::~JzPersistableCollection() = default;

} // namespace kz
