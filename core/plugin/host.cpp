#include "core/plugin/host.h"

namespace plugin {

host::~host() = default;

} // namespace plugin
