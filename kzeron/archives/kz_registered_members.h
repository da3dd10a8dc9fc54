#pragma once

#include "kzeron/support/kzeron_export.h"

#include <vector>

namespace kz {

class JzClass;
class JzDataMember;

// Every archived member of a registered class, whatever its inheritance
// strategy: the members each class of its chain declares, the topmost base
// first, each class in registration order. A key declared again lower in the
// chain keeps the earlier place and takes the lower class's member. The
// whole-object forms (JSON, data stream) are built on this list, so that they
// carry every member of every class.
KZERON_EXPORT std::vector<JzDataMember *> archivedMembersOfChain(const JzClass *descriptor);

} // namespace kz
