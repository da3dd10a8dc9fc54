// The registration generators of the services export, written by the engine.

#include "cpp_services_builder_helper.h"

#include "engine_entity_code.h"

namespace tools {

// Depends on the entity alone: the builder's settings, such as the services namespace, are not
// passed on to the engine.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_KZ_REGISTER_CLASS>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendRegisterClass(text, element);
}

// Appends to the text like its neighbour, so the template decides where the keys appear.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_STATIC_RELATIONS_KEYS>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendStaticRelationsKeys(text, element);
}

} // namespace tools
