// The placeholder dispatch of the model/view export: names, paths and
// short macro lines are written here, larger texts by the generators.

#include "cpp_model_view_builder_helper.h"

#include "cpp_model_view_builder.h"
#include "cpp_model_view_export.h"
#include "cpp_model_view_helper_texts.h"

#include "engine_entity_code.h"
#include "engine_entity_texts.h"
#include "engine_project_lists.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"

namespace {

using tools::cpp_model_view_template_parser;
namespace texts = tools::cpp_model_view_texts;
namespace engine = tools::cpp_engine;

template <int N>
void cppModelViewRun(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                     model::entity &entity)
{
    tools::cpp_model_view_builder_helper<model::entity, N>::process(builder, text, project, entity);
}

bool cppModelViewServicesKind(const plugin::cpp_model_view_builder &builder)
{
    return builder.getCppTemplate() == plugin::cpp_model_view_template::kz_model_service;
}

// Names, macro names and paths; false when the action is not one of them.
bool cppModelViewNameText(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                          model::entity &entity, cpp_model_view_template_parser::enum_action action)
{
    const QString upper = tools::cpp_engine::projectMacroName(project.getName());
    const QString name = entity.getName();
    switch (action) {
    case cpp_model_view_template_parser::CLASS_NAME:
        text += name;
        return true;
    case cpp_model_view_template_parser::CLASS_MACRO_EXPORT:
        text += upper + QStringLiteral("_MODEL_VIEW_EXPORT");
        return true;
    case cpp_model_view_template_parser::FULL_CLASS_NAME:
        text += entity.getKey();
        return true;
    case cpp_model_view_template_parser::COMPLEX_CLASS_NAME_HELPER:
        text += texts::flatKey(entity.getKey());
        return true;
    case cpp_model_view_template_parser::CLASS_VERSION:
        text += QString::number(entity.getVersion());
        return true;
    case cpp_model_view_template_parser::MACRO_KZ_REGISTER_CLASS_HPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_") + upper + QStringLiteral("_MODEL_VIEW");
        return true;
    case cpp_model_view_template_parser::MACRO_KZ_REGISTER_CLASS_CPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_") + upper + QStringLiteral("_MODEL_VIEW");
        return true;
    case cpp_model_view_template_parser::PROJECT_NAME:
        text += project.getName();
        return true;
    case cpp_model_view_template_parser::PROJECT_NAME_UPPER:
        text += upper;
        return true;
    case cpp_model_view_template_parser::FULL_CLASS_NAME_MODEL_VIEW:
        text += texts::modelViewNamespaceOf(builder, entity) + QStringLiteral("::") + name;
        return true;
    case cpp_model_view_template_parser::COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER:
        text += texts::flatKey(texts::modelViewNamespaceOf(builder, entity)) + QLatin1Char('_') + name;
        return true;
    case cpp_model_view_template_parser::MODEL_BASE_CLASS:
        text += name + QStringLiteral("_model_base_class");
        return true;
    case cpp_model_view_template_parser::KZERON_LIBRARY_PRI_FILE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("Kzeron.pri");
        return true;
    case cpp_model_view_template_parser::KZERON_LIBRARY_INCLUDE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("include");
        return true;
    case cpp_model_view_template_parser::KZERON_LIBRARY_LIB_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("lib");
        return true;
    case cpp_model_view_template_parser::KZERON_LIBRARY_PATH:
        text += builder.getKzeronPath(true, false);
        return true;
    case cpp_model_view_template_parser::TVL_ENTITIES_PATH:
        text += builder.getEntitiesPath();
        return true;
    default:
        return false;
    }
}

// Include lines and the services client's additions; false when the
// action is not one of them.
bool cppModelViewIncludeText(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                             model::entity &entity, cpp_model_view_template_parser::enum_action action)
{
    const QString flat = texts::flatKey(entity.getKey());
    const bool services = cppModelViewServicesKind(builder);
    switch (action) {
    case cpp_model_view_template_parser::INCLUDE_ITEM_HEADER:
        text += QStringLiteral("#include \"../../include/") + flat + QStringLiteral(".model_view.gen.h\"\n");
        return true;
    case cpp_model_view_template_parser::INCLUDE_ITEM_HEADER_CUSTOM:
        if (builder.getGenerateCustomFiles())
            text += QStringLiteral("#include \"../custom/include/") + flat + QStringLiteral(".model_view.h\"\n");
        return true;
    case cpp_model_view_template_parser::LIST_PROJECT_ALL_INCLUDE: {
        const auto exported = [&builder](model::entity &item) { return builder.canCreateModelView(item); };
        for (const QString &listed : engine::listedEntities(project, false, exported).generated)
            text += QStringLiteral("#include \"../include/") + listed + QStringLiteral(".model_view.gen.h\"\n");
        return true;
    }
    case cpp_model_view_template_parser::INCLUDE_SERVICES_EXPORT:
        if (services)
            text += QStringLiteral("#include \"../") + builder.getServicesPath() + QStringLiteral("include/")
                    + project.getName() + QStringLiteral("_export.services.gen.h\"");
        return true;
    case cpp_model_view_template_parser::CMAKE_APPEND_SERVICES_DEF:
        if (services)
            text += QStringLiteral("-D_") + tools::cpp_engine::projectMacroName(project.getName()) + QStringLiteral("_SERVICES_MODE_CLIENT");
        return true;
    case cpp_model_view_template_parser::CMAKE_APPEND_SERVICES_LINK:
        if (services)
            text += project.getName() + QStringLiteral("ServicesClient");
        return true;
    default:
        return false;
    }
}

// Class members, key texts, base classes and comments; false when the
// action is not one of them.
bool cppModelViewClassText(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                           model::entity &entity, cpp_model_view_template_parser::enum_action action)
{
    const QString name = entity.getName();
    const model::property_ptr key = entity.getPropertyId(true);
    switch (action) {
    case cpp_model_view_template_parser::IMPLEMENT_DESTRUCTOR:
        text += name + QStringLiteral("::~") + name + QStringLiteral("() { ; }");
        return true;
    case cpp_model_view_template_parser::CONSTRUCTOR_WITH_PRIMARY_KEY:
        if (key)
            text += name + QStringLiteral("(const ") + key->getTypeDesc(false, false, QString())
                    + QStringLiteral(" & id);");
        return true;
    case cpp_model_view_template_parser::PRIMARY_KEY_TYPE:
        if (key)
            text += key->getTypeDesc(false, false, QString());
        return true;
    case cpp_model_view_template_parser::INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT:
        if (key && key->isNumber(true, -1))
            text += QStringLiteral(", id(0)");
        return true;
    case cpp_model_view_template_parser::GET_PROPERTY_ID_METHOD_NAME:
        // The getter's name whatever the key's accessor flag.
        if (key)
            text += QStringLiteral("get") + key->getName();
        return true;
    case cpp_model_view_template_parser::REGISTER_ABSTRACT_CLASS:
        if (entity.isAbstract())
            text += QStringLiteral("KZ_REGISTER_ABSTRACT_CLASS(") + entity.getKey() + QLatin1Char(')');
        return true;
    case cpp_model_view_template_parser::MACRO_KZ_PERSISTABLE_HPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_HPP(") + entity.getKey() + QLatin1Char(')');
        return true;
    case cpp_model_view_template_parser::MACRO_KZ_PERSISTABLE_CPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_CPP(") + name + QLatin1Char(')');
        return true;
    case cpp_model_view_template_parser::COMMENT_CLASS_DESCRIPTION:
        text += engine::classDescription(entity.getDescription());
        return true;
    case cpp_model_view_template_parser::KZ_VALIDATOR_METHOD:
        text += engine::validatorMethod(entity.getValidatorMethod());
        return true;
    case cpp_model_view_template_parser::FORWARD_DECLARATION_FOR_TRIGGERS: {
        QString begin;
        QString end;
        cppModelViewRun<cpp_model_view_template_parser::NAMESPACE_BEGIN>(builder, begin, project, entity);
        cppModelViewRun<cpp_model_view_template_parser::NAMESPACE_END>(builder, end, project, entity);
        text += engine::triggersForward(entity, begin, end);
        return true;
    }
    case cpp_model_view_template_parser::LIST_TRIGGERS_METHODS:
        text += engine::triggersMethods(entity);
        return true;
    case cpp_model_view_template_parser::INHERIT_FROM:
        engine::appendInheritFrom(text, project, entity);
        return true;
    case cpp_model_view_template_parser::KZ_REGISTER_BASE_CLASS:
        engine::appendRegisterBaseClass(text, project, entity);
        return true;
    case cpp_model_view_template_parser::INHERIT_FROM_JZ_PERSISTABLE:
        text += engine::baseKeyOr(project, entity, QStringLiteral("kz::JzPersistable"));
        return true;
    case cpp_model_view_template_parser::INHERIT_FROM_KZ_PERSISTABLE:
        text += engine::baseKeyOr(project, entity, QStringLiteral("kz::KzPersistable"));
        return true;
    case cpp_model_view_template_parser::INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT:
        text += engine::baseKeyOr(project, entity, QStringLiteral("QObject, public kz::JzPersistable"));
        return true;
    case cpp_model_view_template_parser::FRIEND_FOR_TRIGGERS:
        engine::appendFriendForTriggers(text, entity);
        return true;
    default:
        return false;
    }
}

// The member, registration and constructor texts of custom templates,
// which the services export writes alike; false when the action is not one
// of them.
bool cppModelViewEntityCode(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                            model::entity &entity, cpp_model_view_template_parser::enum_action action)
{
    switch (action) {
    case cpp_model_view_template_parser::LIST_PROPERTIES_DEFINITION:
        engine::appendPropertiesDefinition(text, entity);
        return true;
    case cpp_model_view_template_parser::LIST_PROPERTIES_GETTER:
        engine::appendPropertiesGetter(text, entity);
        return true;
    case cpp_model_view_template_parser::LIST_PROPERTIES_SETTER:
        engine::appendPropertiesSetter(text, entity);
        return true;
    case cpp_model_view_template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER:
        engine::appendImplementPropertiesGetter(text, entity);
        return true;
    case cpp_model_view_template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER:
        engine::appendImplementPropertiesSetter(text, entity);
        return true;
    case cpp_model_view_template_parser::IMPLEMENT_KZ_REGISTER_CLASS:
        engine::appendRegisterClass(text, entity);
        return true;
    case cpp_model_view_template_parser::LIST_STATIC_RELATIONS_KEYS:
        engine::appendStaticRelationsKeys(text, entity);
        return true;
    case cpp_model_view_template_parser::IMPLEMENT_CONSTRUCTOR:
        engine::appendConstructor(text, project, entity);
        return true;
    case cpp_model_view_template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY:
        engine::appendConstructorWithKey(text, project, entity);
        return true;
    case cpp_model_view_template_parser::LIST_FORWARD_DECLARATION:
        engine::appendForwardDeclarations(text, entity, [&builder](const model::entity &target) {
            return texts::modelViewNamespaceOf(builder, target);
        });
        return true;
    case cpp_model_view_template_parser::INCLUDE_FORWARD_DECLARATION:
        engine::appendIncludeForwardDeclarations(text, entity, QStringLiteral(".model_view.gen.h"));
        return true;
    default:
        return false;
    }
}

// The placeholders that run a generator; false when the action is not one
// of them.
bool cppModelViewGenerated(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                           model::entity &entity, cpp_model_view_template_parser::enum_action action)
{
    switch (action) {
#define TVL_CPP_MODEL_VIEW_RUN(id)                                                                                \
    case cpp_model_view_template_parser::id:                                                                     \
        cppModelViewRun<cpp_model_view_template_parser::id>(builder, text, project, entity);                      \
        return true;
        TVL_CPP_MODEL_VIEW_RUN(INCLUDE_MACRO_GUARD)
        TVL_CPP_MODEL_VIEW_RUN(NAMESPACE_BEGIN)
        TVL_CPP_MODEL_VIEW_RUN(NAMESPACE_END)
        TVL_CPP_MODEL_VIEW_RUN(LIST_INCLUDE_DEPENDENCIES)
        TVL_CPP_MODEL_VIEW_RUN(LIST_INCLUDE_DEPENDENCIES_CPP)
        TVL_CPP_MODEL_VIEW_RUN(KZ_REGISTER_PRIMARY_KEY_TYPE)
        TVL_CPP_MODEL_VIEW_RUN(COMMENT_FILE_CREATED_BY)
        TVL_CPP_MODEL_VIEW_RUN(COMMENT_PRO_FILE_CREATED_BY)
        TVL_CPP_MODEL_VIEW_RUN(COMMENT_CMAKE_FILE_CREATED_BY)
        TVL_CPP_MODEL_VIEW_RUN(LIST_TRIGGERS_SPECIALIZATIONS)
        TVL_CPP_MODEL_VIEW_RUN(TYPEDEF_MODEL_BASE_CLASS)
        TVL_CPP_MODEL_VIEW_RUN(APPEND_SERVICES_LIBS)
        TVL_CPP_MODEL_VIEW_RUN(CMAKE_APPEND_SERVICES_SUB_DIR)
        TVL_CPP_MODEL_VIEW_RUN(LIST_PRI_HEADERS_FILE)
        TVL_CPP_MODEL_VIEW_RUN(LIST_PRI_SOURCES_FILE)
        TVL_CPP_MODEL_VIEW_RUN(LIST_CMAKE_HEADERS_FILE)
        TVL_CPP_MODEL_VIEW_RUN(LIST_CMAKE_SOURCES_FILE)
        TVL_CPP_MODEL_VIEW_RUN(INCLUDE_ALL_CPP)
        TVL_CPP_MODEL_VIEW_RUN(LIST_RELATIONS_Q_INVOKABLE)
        TVL_CPP_MODEL_VIEW_RUN(COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL)
        TVL_CPP_MODEL_VIEW_RUN(IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE)
        TVL_CPP_MODEL_VIEW_RUN(SYNC_NESTED_MODEL)
        TVL_CPP_MODEL_VIEW_RUN(IMPLEMENT_SYNC_NESTED_MODEL)
#undef TVL_CPP_MODEL_VIEW_RUN
    default:
        return false;
    }
}

} // namespace

namespace tools {

template <class T>
void cpp_model_view_builder_invoker<T>::invoke(const plugin::cpp_model_view_builder &builder, QString &text,
                                               model::project &project, T &element, const QString &piece,
                                               cpp_model_view_template_parser::enum_action action)
{
    if (action == cpp_model_view_template_parser::plain_text) {
        text += piece;
        return;
    }
    // Custom placeholders, the enumeration placeholders, the read-only
    // markers and unknown ids write nothing.
    cppModelViewNameText(builder, text, project, element, action)
        || cppModelViewIncludeText(builder, text, project, element, action)
        || cppModelViewClassText(builder, text, project, element, action)
        || cppModelViewEntityCode(builder, text, project, element, action)
        || cppModelViewGenerated(builder, text, project, element, action);
}

template class cpp_model_view_builder_invoker<model::entity>;

} // namespace tools
