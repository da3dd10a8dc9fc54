#include "cpp_services_builder.h"

namespace plugin {

kz_bool cpp_services_builder::build_ServerApp(model::project &)
{
    return kz_bool(true);
}

} // namespace plugin
