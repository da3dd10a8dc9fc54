#pragma once

// The project context: the project that is open now, through which the model
// resolves ids into live objects and reads the project's version and
// parameters.

#include "core/model/model_fwd.h"

namespace context {

class ctx_project
{
public:
    // Null when no project is set.
    static model::project_ptr getProject();
    static void setProject(const model::project_ptr &project);
    // The current project's parameters; null without a project.
    static model::project_params_ptr getProjectParams();
};

} // namespace context
