#include "../../include/shop_precompiled_header.services.gen.h"

#include "../../include/sales_Order.services.gen.h"

#include <Kzeron_Impl.h>

namespace sales {
namespace services {

/* -- Put your custom code here -- */

} // namespace services
} // namespace sales
