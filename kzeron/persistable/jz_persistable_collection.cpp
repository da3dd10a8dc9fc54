/*
 * Defines the collection interface's virtual destructor out of line, in one place.
 */
#include "kzeron/persistable/jz_persistable_collection.h"

namespace kz {

JzPersistableCollection::~JzPersistableCollection() = default;

} // namespace kz
