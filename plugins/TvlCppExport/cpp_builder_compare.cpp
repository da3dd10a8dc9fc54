/*
 * Forwards the builder's text comparison unchanged to the engine function of that name.
 */
#include "cpp_builder.h"

#include "engine_files.h"

namespace plugin {

bool cpp_builder::isSame(const QString &previous, const QString &generated) const
{
    return tools::cpp_engine::isSame(previous, generated);
}

} // namespace plugin
