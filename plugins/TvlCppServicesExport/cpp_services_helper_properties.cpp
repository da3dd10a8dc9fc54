// The property generators of the services export, written by the engine.

#include "cpp_services_builder_helper.h"

#include "engine_entity_code.h"

namespace tools {

// Like the specialisations below, it answers one template placeholder by appending to the text, so
// what was written before stays. The builder and the project are unnamed because the engine works
// from the entity alone.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_DEFINITION>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendPropertiesDefinition(text, element);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendPropertiesGetter(text, element);
}

// Works from the same entity as the implementing variant further down, so the declared and the
// implemented setters stay in step.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendPropertiesSetter(text, element);
}

// Pairs with LIST_PROPERTIES_GETTER: a template that uses one placeholder without the other leaves
// getters without bodies or bodies without declarations.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendImplementPropertiesGetter(text, element);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cpp_engine::appendImplementPropertiesSetter(text, element);
}

} // namespace tools
