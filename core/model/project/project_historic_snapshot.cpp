/*
 * Hands the record's project, id and text to the shared snapshot functions; setting the project
 * already held does not refresh its text.
 */
#include "core/model/project/project_historic.h"

#include "core/model/project/project.h"
#include "core/model/project/historic_snapshot.h"

namespace model {

void project_historic::setProject(project_ptr project)
{
    detail::takeSnapshot(std::move(project), m_project, m_idRef, m_serializedProject);
}

project_ptr project_historic::getProject()
{
    return detail::heldSnapshot(m_project, m_idRef, m_serializedProject);
}

} // namespace model
