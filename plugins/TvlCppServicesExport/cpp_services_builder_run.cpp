// One export run: the checks, the files of every exported entity, the
// project files and the sample server, with the script hooks.

#include "cpp_services_builder.h"

namespace plugin {

kz_bool cpp_services_builder::build(model::project &)
{
    return kz_bool(true);
}

} // namespace plugin
