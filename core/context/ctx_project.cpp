#include "core/context/ctx_project.h"

#include "core/model/project.h"

namespace context {

namespace {

model::project_ptr &currentProject()
{
    static model::project_ptr project;
    return project;
}

} // namespace

model::project_ptr ctx_project::getProject()
{
    return currentProject();
}

void ctx_project::setProject(const model::project_ptr &project)
{
    currentProject() = project;
}

model::project_params_ptr ctx_project::getProjectParams()
{
    const model::project_ptr project = currentProject();
    return project ? project->getParams() : nullptr;
}

} // namespace context
