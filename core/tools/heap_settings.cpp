/*
 * Turns off glibc's fast bins for the whole process.
 */
#include "core/tools/heap_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tools {

void mergeFreedBlocksAtOnce()
{
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace tools
