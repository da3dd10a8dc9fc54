#include "../../include/shop_precompiled_header.model_view.gen.h"

#include "../../include/ref_Country.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace ref {
namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view
} // namespace ref
