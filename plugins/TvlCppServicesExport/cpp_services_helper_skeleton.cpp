// The class-skeleton generators of the services export: include guard,
// namespaces, related classes, constructors and the all-include list.

#include "cpp_services_builder_helper.h"

#include "cpp_services_builder.h"
#include "cpp_services_helper_texts.h"

#include "engine_entity_code.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"

namespace {

namespace texts = tools::cpp_services_texts;

} // namespace

namespace tools {

// Builds the guard from the project and the entity, so equal keys in two projects do not shut out
// each other's header. With the macro name SHOP and the key "customer" it reads
// _SHOP_CUSTOMER_SERVICES_H_. Upper-casing comes before flatKey, which therefore sees the key in
// capitals.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::INCLUDE_MACRO_GUARD>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    text += QLatin1Char('_') + tools::cpp_engine::projectMacroName(project.getName()) + QLatin1Char('_')
            + texts::flatKey(element.getKey().toUpper()) + QStringLiteral("_SERVICES_H_");
}

// The namespace is worked out per entity, not taken straight from the plug-in's setting.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::NAMESPACE_BEGIN>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += texts::namespaceBegin(texts::servicesNamespaceOf(builder, element));
}

// Has to ask for the namespace in the same way as NAMESPACE_BEGIN, or the closing braces would not
// match the opened ones.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::NAMESPACE_END>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += texts::namespaceEnd(texts::servicesNamespaceOf(builder, element));
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROJECT_ALL_INCLUDE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    // Goes through the generated list alone, so custom headers are not included here. An entity
    // adds two lines, its plain header and its async one; with an empty list nothing is appended.
    for (const QString &key : texts::listedEntities(builder, project).generated)
        text += QStringLiteral("#include \"../include/") + key + QStringLiteral(".services.gen.h\"\n")
                + QStringLiteral("#include \"../include/") + key + QStringLiteral(".services_async.gen.h\"\n");
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::COMMENT_CMAKE_FILE_CREATED_BY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &)
{
    // Needs neither project nor entity, so the banner does not vary with them.
    text += cpp_engine::banner(cpp_engine::banner_kind::project);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_FORWARD_DECLARATION>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    // The engine asks for the namespace of each related class through this function, because a
    // target may belong to another namespace than the entity being written.
    cpp_engine::appendForwardDeclarations(text, element, [&builder](const model::entity &target) {
        return texts::servicesNamespaceOf(builder, target);
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::INCLUDE_FORWARD_DECLARATION>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    // The suffix leads to the headers of this export: a related class with the key "customer" is
    // found in customer.services.gen.h. It must stay equal to the suffix used in the project file
    // lists.
    cpp_engine::appendIncludeForwardDeclarations(text, element, QStringLiteral(".services.gen.h"));
}

// Unlike the property generators, the constructors also need the project, which is passed on
// together with the entity.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_CONSTRUCTOR>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    cpp_engine::appendConstructor(text, project, element);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    // Kept apart from the plain constructor, so a template can place the two independently.
    cpp_engine::appendConstructorWithKey(text, project, element);
}

} // namespace tools
