#pragma once

// Texts that several model/view generators and the dispatch share.

#include "engine_run.h"

#include "core/model/support/model_fwd.h"

#include <QString>

namespace plugin {
class cpp_model_view_builder;
}

namespace tools::cpp_model_view_texts {

using cpp_engine::flatKey;

// The entity namespace + "::" + the model/view namespace, or the
// model/view namespace alone when the entity has none.
QString modelViewNamespaceOf(const plugin::cpp_model_view_builder &builder, const model::entity &entity);

} // namespace tools::cpp_model_view_texts
