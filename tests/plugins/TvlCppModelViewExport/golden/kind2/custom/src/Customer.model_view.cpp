#include "../../include/shop_precompiled_header.model_view.gen.h"

#include "../../include/Customer.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view
