#include "../../include/shop_precompiled_header.services.gen.h"

#include "../../include/VipCustomer.services.gen.h"

#include <Kzeron_Impl.h>

namespace services {

/* -- Put your custom code here -- */

} // namespace services
