/*
 * Defines the QObject-based persistable's constructor and destructor out of line.
 */
#include "kzeron/persistable/kz_persistable.h"

namespace kz {

KzPersistable::KzPersistable() = default;

KzPersistable::~KzPersistable() = default;

} // namespace kz
