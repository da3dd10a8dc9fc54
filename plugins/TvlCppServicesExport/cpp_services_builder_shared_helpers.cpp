// The generators whose texts the services export shares with the C++
// entity export: banners, the key type registration and the trigger traits.

#include "cpp_services_builder_helper.h"

#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

namespace tools {

// Supplies the text for four template tags by handing the work to the engine that the C++ entity
// export uses too. Each specialization appends to the text it is given and leaves what is already
// there, so the order of tags in a template decides the order of the output.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::COMMENT_FILE_CREATED_BY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::source);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::COMMENT_PRO_FILE_CREATED_BY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::project);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::KZ_REGISTER_PRIMARY_KEY_TYPE>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    // An entity without a primary key property adds nothing, and the tag simply vanishes from the
    // result. The null test has to come first, because the key's type description is read from it.
    const model::property_ptr key = element.getPropertyId(true);
    if (key)
        text += cpp_engine::registerPrimaryKeyType(element.getKey(), key->getTypeDesc(false, false, QString()));
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_TRIGGERS_SPECIALIZATIONS>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    text += cpp_engine::triggersSpecialization(project, element);
}

} // namespace tools
