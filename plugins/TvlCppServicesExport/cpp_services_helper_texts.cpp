#include "cpp_services_helper_texts.h"

#include "cpp_services_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"

namespace tools::cpp_services_texts {

QString servicesNamespaceOf(const plugin::cpp_services_builder &builder, const model::entity &entity)
{
    const QString own = entity.getNamespace();
    return own.isEmpty() ? builder.getServicesNamespace()
                         : own + QStringLiteral("::") + builder.getServicesNamespace();
}

listed_entities listedEntities(const plugin::cpp_services_builder &builder, const model::project &project)
{
    return cpp_engine::listedEntities(project, builder.getGenerateCustomFiles(),
                                      [&builder](model::entity &entity) { return builder.canCreateService(entity); });
}

} // namespace tools::cpp_services_texts
