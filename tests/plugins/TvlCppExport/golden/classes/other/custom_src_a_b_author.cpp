#include "../../include/shop_precompiled_header.gen.h"

#include "../../include/a_b_author.gen.h"

#include <Kzeron_Impl.h>

namespace a {
namespace b {

/* -- Put your custom code here -- */

} // namespace b
} // namespace a
