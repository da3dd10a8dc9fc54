// The placeholder dispatch of the services export: names, paths and short
// macro lines are written here, larger texts by the generators.

#include "cpp_services_builder_helper.h"

#include "cpp_services_builder.h"
#include "cpp_services_helper_texts.h"

#include "engine_entity_texts.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"

namespace {

using tools::cpp_services_template_parser;
namespace texts = tools::cpp_services_texts;

template <int N>
void cppServicesRun(const plugin::cpp_services_builder &builder, QString &text, model::project &project,
                    model::entity &entity)
{
    tools::cpp_services_builder_helper<model::entity, N>::process(builder, text, project, entity);
}

// The forward declarations of the trigger traits, the class declared in
// its services namespace.
QString cppServicesTriggersForward(const plugin::cpp_services_builder &builder, model::project &project,
                                   model::entity &entity)
{
    QString begin;
    QString end;
    cppServicesRun<cpp_services_template_parser::NAMESPACE_BEGIN>(builder, begin, project, entity);
    cppServicesRun<cpp_services_template_parser::NAMESPACE_END>(builder, end, project, entity);
    return tools::cpp_engine::triggersForward(entity, begin, end);
}

// The getter of the id property when it has accessors, else empty.
QString cppServicesIdGetter(const model::entity &entity)
{
    const model::property_ptr key = texts::idProperty(entity);
    return key && key->getWriteAccessors() ? QStringLiteral("get") + key->getName() : QString();
}

// Names, macro names and paths; false when the action is not one of them.
bool cppServicesNameText(const plugin::cpp_services_builder &builder, QString &text, model::project &project,
                         model::entity &entity, cpp_services_template_parser::enum_action action)
{
    // Each text is made only for the placeholders that use it: most pieces
    // are of other kinds.
    const auto upper = [&project] { return tools::cpp_engine::projectMacroName(project.getName()); };
    switch (action) {
    case cpp_services_template_parser::CLASS_NAME:
        text += entity.getName();
        return true;
    case cpp_services_template_parser::CLASS_MACRO_EXPORT:
        text += upper() + QStringLiteral("_SERVICES_EXPORT");
        return true;
    case cpp_services_template_parser::FULL_CLASS_NAME:
        text += entity.getKey();
        return true;
    case cpp_services_template_parser::COMPLEX_CLASS_NAME_HELPER:
        text += texts::flatKey(entity.getKey());
        return true;
    case cpp_services_template_parser::CLASS_VERSION:
        text += QString::number(entity.getVersion());
        return true;
    case cpp_services_template_parser::MACRO_KZ_REGISTER_CLASS_HPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_") + upper() + QStringLiteral("_SERVICES");
        return true;
    case cpp_services_template_parser::MACRO_KZ_REGISTER_CLASS_CPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_") + upper() + QStringLiteral("_SERVICES");
        return true;
    case cpp_services_template_parser::PROJECT_NAME:
        text += project.getName();
        return true;
    case cpp_services_template_parser::PROJECT_NAME_UPPER:
        text += upper();
        return true;
    case cpp_services_template_parser::BUILD_SERVICES_MODE_CLIENT:
        text += QLatin1Char('_') + upper() + QStringLiteral("_SERVICES_MODE_CLIENT");
        return true;
    case cpp_services_template_parser::FULL_CLASS_NAME_SERVICES:
        text += texts::servicesNamespaceOf(builder, entity) + QStringLiteral("::") + entity.getName();
        return true;
    case cpp_services_template_parser::COMPLEX_CLASS_NAME_SERVICES_HELPER:
        text += texts::flatKey(texts::servicesNamespaceOf(builder, entity)) + QLatin1Char('_') + entity.getName();
        return true;
    case cpp_services_template_parser::KZERON_LIBRARY_PRI_FILE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("Kzeron.pri");
        return true;
    case cpp_services_template_parser::KZERON_LIBRARY_INCLUDE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("include");
        return true;
    case cpp_services_template_parser::KZERON_LIBRARY_LIB_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("lib");
        return true;
    case cpp_services_template_parser::KZERON_LIBRARY_PATH:
        text += builder.getKzeronPath(true, false);
        return true;
    case cpp_services_template_parser::TVL_ENTITIES_PATH:
        text += builder.getEntitiesPath();
        return true;
    case cpp_services_template_parser::CMAKE_TVL_ENTITIES_PATH:
        text += builder.getEntitiesPathFromCMake();
        return true;
    default:
        return false;
    }
}

// Include lines of the entity's own files; false when the action is not
// one of them.
bool cppServicesIncludeText(const plugin::cpp_services_builder &builder, QString &text, model::project &project,
                            model::entity &entity, cpp_services_template_parser::enum_action action)
{
    const auto flat = [&entity] { return texts::flatKey(entity.getKey()); };
    switch (action) {
    case cpp_services_template_parser::LIST_INCLUDE_DEPENDENCIES:
        text += QStringLiteral("#include \"../") + builder.getEntitiesPath() + QStringLiteral("include/") + flat()
                + QStringLiteral(".gen.h\"\n");
        return true;
    case cpp_services_template_parser::LIST_INCLUDE_DEPENDENCIES_CPP:
        text += QStringLiteral("#include \"../include/") + flat() + QStringLiteral(".services.gen.h\"\n");
        return true;
    case cpp_services_template_parser::LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC:
        text += QStringLiteral("#include \"../include/") + flat() + QStringLiteral(".services_async.gen.h\"\n");
        return true;
    case cpp_services_template_parser::INCLUDE_ITEM_HEADER:
        text += QStringLiteral("#include \"../../include/") + flat() + QStringLiteral(".services.gen.h\"\n");
        return true;
    case cpp_services_template_parser::INCLUDE_ITEM_HEADER_CUSTOM:
        if (builder.getGenerateCustomFiles())
            text += QStringLiteral("#include \"../custom/include/") + flat() + QStringLiteral(".services.h\"\n");
        return true;
    default:
        return false;
    }
}

// Class members, key texts and comments; false when the action is not one
// of them.
bool cppServicesClassText(const plugin::cpp_services_builder &builder, QString &text, model::project &project,
                          model::entity &entity, cpp_services_template_parser::enum_action action)
{
    const QString name = entity.getName();
    switch (action) {
    case cpp_services_template_parser::IMPLEMENT_DESTRUCTOR:
        text += name + QStringLiteral("::~") + name + QStringLiteral("() { ; }");
        return true;
    case cpp_services_template_parser::CONSTRUCTOR_WITH_PRIMARY_KEY:
        if (const model::property_ptr key = texts::idProperty(entity))
            text += name + QStringLiteral("(const ") + key->getTypeDesc(false, false, QString())
                    + QStringLiteral(" & id);");
        return true;
    case cpp_services_template_parser::PRIMARY_KEY_TYPE:
        if (const model::property_ptr key = texts::idProperty(entity))
            text += key->getTypeDesc(false, false, QString());
        return true;
    case cpp_services_template_parser::INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT:
        if (const model::property_ptr key = texts::idProperty(entity); key && key->isNumber(true, -1))
            text += QStringLiteral(", id(0)");
        return true;
    case cpp_services_template_parser::GET_PROPERTY_ID_METHOD_NAME:
        text += cppServicesIdGetter(entity);
        return true;
    case cpp_services_template_parser::PUT_PROPERTY_ID_FROM_INPUT_INSTANCE:
        if (const QString getter = cppServicesIdGetter(entity); !getter.isEmpty())
            text += QStringLiteral("if (input->instance) { id = input->instance->") + getter + QStringLiteral("(); }");
        return true;
    case cpp_services_template_parser::REGISTER_ABSTRACT_CLASS:
        if (entity.isAbstract())
            text += QStringLiteral("KZ_REGISTER_ABSTRACT_CLASS(") + entity.getKey() + QLatin1Char(')');
        return true;
    case cpp_services_template_parser::MACRO_KZ_PERSISTABLE_HPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_HPP(") + entity.getKey() + QLatin1Char(')');
        return true;
    case cpp_services_template_parser::MACRO_KZ_PERSISTABLE_CPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_CPP(") + name + QLatin1Char(')');
        return true;
    case cpp_services_template_parser::COMMENT_CLASS_DESCRIPTION:
        text += tools::cpp_engine::classDescription(entity.getDescription());
        return true;
    case cpp_services_template_parser::KZ_VALIDATOR_METHOD:
        text += tools::cpp_engine::validatorMethod(entity.getValidatorMethod());
        return true;
    case cpp_services_template_parser::FORWARD_DECLARATION_FOR_TRIGGERS:
        text += cppServicesTriggersForward(builder, project, entity);
        return true;
    case cpp_services_template_parser::LIST_TRIGGERS_METHODS:
        text += tools::cpp_engine::triggersMethods(entity);
        return true;
    default:
        return false;
    }
}

// The placeholders that run a generator; false when the action is not one
// of them.
bool cppServicesGenerated(const plugin::cpp_services_builder &builder, QString &text, model::project &project,
                          model::entity &entity, cpp_services_template_parser::enum_action action)
{
    switch (action) {
#define TVL_CPP_SERVICES_RUN(id)                                                                                  \
    case cpp_services_template_parser::id:                                                                       \
        cppServicesRun<cpp_services_template_parser::id>(builder, text, project, entity);                         \
        return true;
        TVL_CPP_SERVICES_RUN(INCLUDE_MACRO_GUARD)
        TVL_CPP_SERVICES_RUN(NAMESPACE_BEGIN)
        TVL_CPP_SERVICES_RUN(NAMESPACE_END)
        TVL_CPP_SERVICES_RUN(LIST_PROPERTIES_DEFINITION)
        TVL_CPP_SERVICES_RUN(LIST_PROPERTIES_GETTER)
        TVL_CPP_SERVICES_RUN(LIST_PROPERTIES_SETTER)
        TVL_CPP_SERVICES_RUN(LIST_FORWARD_DECLARATION)
        TVL_CPP_SERVICES_RUN(IMPLEMENT_KZ_REGISTER_CLASS)
        TVL_CPP_SERVICES_RUN(IMPLEMENT_CONSTRUCTOR)
        TVL_CPP_SERVICES_RUN(IMPLEMENT_LIST_PROPERTIES_GETTER)
        TVL_CPP_SERVICES_RUN(IMPLEMENT_LIST_PROPERTIES_SETTER)
        TVL_CPP_SERVICES_RUN(KZ_REGISTER_PRIMARY_KEY_TYPE)
        TVL_CPP_SERVICES_RUN(IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY)
        TVL_CPP_SERVICES_RUN(COMMENT_FILE_CREATED_BY)
        TVL_CPP_SERVICES_RUN(COMMENT_PRO_FILE_CREATED_BY)
        TVL_CPP_SERVICES_RUN(INCLUDE_FORWARD_DECLARATION)
        TVL_CPP_SERVICES_RUN(LIST_PRI_HEADERS_FILE)
        TVL_CPP_SERVICES_RUN(LIST_PRI_SOURCES_FILE)
        TVL_CPP_SERVICES_RUN(LIST_PROJECT_ALL_INCLUDE)
        TVL_CPP_SERVICES_RUN(LIST_STATIC_RELATIONS_KEYS)
        TVL_CPP_SERVICES_RUN(LIST_TRIGGERS_SPECIALIZATIONS)
        TVL_CPP_SERVICES_RUN(COMMENT_CMAKE_FILE_CREATED_BY)
        TVL_CPP_SERVICES_RUN(LIST_CMAKE_HEADERS_FILE)
        TVL_CPP_SERVICES_RUN(LIST_CMAKE_SOURCES_FILE)
        TVL_CPP_SERVICES_RUN(INCLUDE_ALL_CPP)
#undef TVL_CPP_SERVICES_RUN
    default:
        return false;
    }
}

} // namespace

namespace tools {

template <class T>
void cpp_services_builder_invoker<T>::invoke(const plugin::cpp_services_builder &builder, QString &text,
                                             model::project &project, T &element, const QString &piece,
                                             cpp_services_template_parser::enum_action action)
{
    if (action == cpp_services_template_parser::plain_text) {
        text += piece;
        return;
    }
    if (cppServicesNameText(builder, text, project, element, action)
        || cppServicesIncludeText(builder, text, project, element, action)
        || cppServicesClassText(builder, text, project, element, action)
        || cppServicesGenerated(builder, text, project, element, action))
        return;
    switch (action) {
    case cpp_services_template_parser::INHERIT_FROM:
        tools::cpp_engine::appendInheritFrom(text, project, element);
        break;
    case cpp_services_template_parser::KZ_REGISTER_BASE_CLASS:
        tools::cpp_engine::appendRegisterBaseClass(text, project, element);
        break;
    case cpp_services_template_parser::INHERIT_FROM_JZ_PERSISTABLE:
        text += tools::cpp_engine::baseKeyOr(project, element, QStringLiteral("kz::JzPersistable"));
        break;
    case cpp_services_template_parser::INHERIT_FROM_KZ_PERSISTABLE:
        text += tools::cpp_engine::baseKeyOr(project, element, QStringLiteral("kz::KzPersistable"));
        break;
    case cpp_services_template_parser::INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT:
        text += tools::cpp_engine::baseKeyOr(project, element, QStringLiteral("QObject, public kz::JzPersistable"));
        break;
    case cpp_services_template_parser::FRIEND_FOR_TRIGGERS:
        tools::cpp_engine::appendFriendForTriggers(text, element);
        break;
    default:
        // Custom placeholders, the enumeration placeholders, the read-only
        // markers and unknown ids write nothing.
        break;
    }
}

template class cpp_services_builder_invoker<model::entity>;

} // namespace tools
