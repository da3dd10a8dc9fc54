#pragma once

namespace plugin {

// Registers the shared-pointer types that the plug-ins' signals carry under
// the names the host connects them with ("model::entity_ptr", ...). Call it
// before connecting any plug-in.
void registerMetaTypes();

} // namespace plugin
