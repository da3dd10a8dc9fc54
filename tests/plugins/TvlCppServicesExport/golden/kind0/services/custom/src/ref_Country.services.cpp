#include "../../include/shop_precompiled_header.services.gen.h"

#include "../../include/ref_Country.services.gen.h"

#include <Kzeron_Impl.h>

namespace ref {
namespace services {

/* -- Put your custom code here -- */

} // namespace services
} // namespace ref
