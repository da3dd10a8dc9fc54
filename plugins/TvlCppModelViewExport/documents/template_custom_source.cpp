#include "../../include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h"

@@INCLUDE_ITEM_HEADER@@

#include <Kzeron_Impl.h>

@@NAMESPACE_BEGIN@@

/* -- Put your custom code here -- */

@@NAMESPACE_END@@
