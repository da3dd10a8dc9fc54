#include "../../include/shop_precompiled_header.model_view.gen.h"

#include "../../include/sales_Order.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace sales {
namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view
} // namespace sales
