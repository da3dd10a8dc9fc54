#pragma once

#if defined(KZERON_BUILDING)
#define KZERON_EXPORT __attribute__((visibility("default")))
#else
#define KZERON_EXPORT
#endif
