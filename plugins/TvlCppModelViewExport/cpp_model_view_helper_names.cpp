// The model/view generators of names, namespaces, includes and of what the
// template kind changes, and the texts shared with the other C++ exports.

#include "cpp_model_view_builder_helper.h"

#include "cpp_model_view_builder.h"
#include "cpp_model_view_export.h"
#include "cpp_model_view_helper_texts.h"

#include "engine_namespaces.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"

namespace tools {

namespace cpp_model_view_texts {

QString modelViewNamespaceOf(const plugin::cpp_model_view_builder &builder, const model::entity &entity)
{
    const QString own = entity.getNamespace();
    return own.isEmpty() ? builder.getModelViewNamespace()
                         : own + QStringLiteral("::") + builder.getModelViewNamespace();
}

} // namespace cpp_model_view_texts

namespace texts = cpp_model_view_texts;

namespace {

bool cppModelViewServicesKind(const plugin::cpp_model_view_builder &builder)
{
    return builder.getCppTemplate() == plugin::cpp_model_view_template::kz_model_service;
}

} // namespace

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::COMMENT_FILE_CREATED_BY>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::source);
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::COMMENT_PRO_FILE_CREATED_BY>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::project);
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::COMMENT_CMAKE_FILE_CREATED_BY>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::project);
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::KZ_REGISTER_PRIMARY_KEY_TYPE>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    if (const model::property_ptr key = element.getPropertyId(true))
        text += cpp_engine::registerPrimaryKeyType(element.getKey(), key->getTypeDesc(false, false, QString()));
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::LIST_TRIGGERS_SPECIALIZATIONS>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &project, model::entity &element)
{
    text += cpp_engine::triggersSpecialization(project, element);
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::INCLUDE_MACRO_GUARD>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &project, model::entity &element)
{
    text += QLatin1Char('_') + tools::cpp_engine::projectMacroName(project.getName()) + QLatin1Char('_')
            + texts::flatKey(element.getKey().toUpper()) + QStringLiteral("_MODEL_VIEW_H_");
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::NAMESPACE_BEGIN>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += cpp_engine::namespaceBegin(texts::modelViewNamespaceOf(builder, element));
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::NAMESPACE_END>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += cpp_engine::namespaceEnd(texts::modelViewNamespaceOf(builder, element));
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_INCLUDE_DEPENDENCIES>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &, model::entity &element)
{
    const QString flat = texts::flatKey(element.getKey());
    text += QStringLiteral("#include \"../") + builder.getEntitiesPath() + QStringLiteral("include/") + flat
            + QStringLiteral(".gen.h\"\n");
    if (cppModelViewServicesKind(builder))
        text += QStringLiteral("#include \"../") + builder.getServicesPath() + QStringLiteral("include/") + flat
                + QStringLiteral(".services.gen.h\"\n");
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::LIST_INCLUDE_DEPENDENCIES_CPP>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    const auto include = [&text](const QString &key) {
        text += QStringLiteral("#include \"../include/") + texts::flatKey(key) + QStringLiteral(".model_view.gen.h\"\n");
    };
    include(element.getKey());
    // Every relationship's target, repeats included: a target reached twice
    // is included twice.
    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        const model::entity_ptr target = relation ? relation->getEntityTarget() : model::entity_ptr();
        if (target)
            include(target->getKey());
    }
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::TYPEDEF_MODEL_BASE_CLASS>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &, model::entity &element)
{
    const QString typeName = QStringLiteral("> ") + element.getName() + QStringLiteral("_model_base_class;");
    if (builder.getCppTemplate() == plugin::cpp_model_view_template::built_in)
        text += QStringLiteral("typedef kz::KzModel<") + element.getKey() + typeName;
    else if (cppModelViewServicesKind(builder))
        text += QStringLiteral("typedef kz::KzModelService<") + element.getKey() + QStringLiteral(", ")
                + builder.getServicesClassName(element) + typeName;
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::APPEND_SERVICES_LIBS>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    if (!cppModelViewServicesKind(builder))
        return;
    const QString name = project.getName();
    text += QStringLiteral("LIBS += -L\"$$PWD/") + builder.getServicesPath() + QStringLiteral("bin\"\n\n")
            + QStringLiteral("CONFIG(debug, debug|release) {\n") + QStringLiteral("LIBS += -l\"") + name
            + QStringLiteral("ServicesClientd\"\n") + QStringLiteral("} else {\n") + QStringLiteral("LIBS += -l\"")
            + name + QStringLiteral("ServicesClient\"\n") + QStringLiteral("} # CONFIG(debug, debug|release)\n\n")
            + QStringLiteral("DEFINES += _") + tools::cpp_engine::projectMacroName(name) + QStringLiteral("_SERVICES_MODE_CLIENT\n\n");
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::CMAKE_APPEND_SERVICES_SUB_DIR>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    if (!cppModelViewServicesKind(builder))
        return;
    const QString target = project.getName() + QStringLiteral("ServicesClient");
    text += QStringLiteral("if(NOT TARGET ") + target + QStringLiteral(")\n") + QStringLiteral("   add_subdirectory(\"")
            + builder.getServicesPath() + QStringLiteral("\" ./") + target + QStringLiteral(")\n")
            + QStringLiteral("endif() # NOT TARGET ") + target;
}

} // namespace tools
