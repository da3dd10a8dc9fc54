@@COMMENT_FILE_CREATED_BY@@

#include "../include/precompiled.h"

#include "../include/plugin_interface.h"

#include <Kzeron_Impl.h>

namespace plugin {

} // namespace plugin
