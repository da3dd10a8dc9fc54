#pragma once

// The placeholder generators of the C++ export: one `process` per
// (element type, placeholder) pair that has a generator of its own, and the
// texts that several placeholders share. Each only appends to the text.

#include "template_parser.h"

#include "engine_namespaces.h"

#include <QString>

#include <memory>

namespace model {
class entity;
class enumeration;
class project;
class property;
class relationship;
} // namespace model

namespace plugin {
class cpp_builder;
}

namespace tools {

template <class T, template_parser::enum_action A>
class cpp_builder_helper
{
public:
    static void process(const plugin::cpp_builder &builder, QString &text, model::project &project, T &element);
};

#define TVL_CPP_ENTITY_GENERATOR(action)                                                                          \
    template <>                                                                                                   \
    void cpp_builder_helper<model::entity, template_parser::action>::process(                                     \
        const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &element);

// Namespaces and banners.
TVL_CPP_ENTITY_GENERATOR(NAMESPACE_BEGIN)
TVL_CPP_ENTITY_GENERATOR(NAMESPACE_END)
TVL_CPP_ENTITY_GENERATOR(COMMENT_FILE_CREATED_BY)
TVL_CPP_ENTITY_GENERATOR(COMMENT_PRO_FILE_CREATED_BY)
// Members and accessors.
TVL_CPP_ENTITY_GENERATOR(LIST_PROPERTIES_DEFINITION)
TVL_CPP_ENTITY_GENERATOR(LIST_PROPERTIES_GETTER)
TVL_CPP_ENTITY_GENERATOR(LIST_PROPERTIES_SETTER)
TVL_CPP_ENTITY_GENERATOR(IMPLEMENT_LIST_PROPERTIES_GETTER)
TVL_CPP_ENTITY_GENERATOR(IMPLEMENT_LIST_PROPERTIES_SETTER)
// Constructors and the key type.
TVL_CPP_ENTITY_GENERATOR(IMPLEMENT_CONSTRUCTOR)
TVL_CPP_ENTITY_GENERATOR(IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY)
TVL_CPP_ENTITY_GENERATOR(KZ_REGISTER_PRIMARY_KEY_TYPE)
// Registration.
TVL_CPP_ENTITY_GENERATOR(IMPLEMENT_KZ_REGISTER_CLASS)
// Relations, static keys, includes and forward declarations.
TVL_CPP_ENTITY_GENERATOR(LIST_INCLUDE_DEPENDENCIES)
TVL_CPP_ENTITY_GENERATOR(LIST_FORWARD_DECLARATION)
TVL_CPP_ENTITY_GENERATOR(INCLUDE_FORWARD_DECLARATION)
TVL_CPP_ENTITY_GENERATOR(LIST_INCLUDE_DEPENDENCIES_CPP)
TVL_CPP_ENTITY_GENERATOR(LIST_RELATIONS_GETTER_WITH_FETCH)
TVL_CPP_ENTITY_GENERATOR(IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH)
TVL_CPP_ENTITY_GENERATOR(LIST_STATIC_RELATIONS_KEYS)
TVL_CPP_ENTITY_GENERATOR(LIST_STATIC_COLUMNS_KEYS)
TVL_CPP_ENTITY_GENERATOR(STATIC_TABLE_KEY)
TVL_CPP_ENTITY_GENERATOR(TYPEDEF_LIST_OF_CLASS)
// Triggers and private implementation.
TVL_CPP_ENTITY_GENERATOR(LIST_TRIGGERS_SPECIALIZATIONS)
TVL_CPP_ENTITY_GENERATOR(PIMPL_IMPLEMENTATION)
TVL_CPP_ENTITY_GENERATOR(PIMPL_COPYABLE_DEFINITION)
TVL_CPP_ENTITY_GENERATOR(PIMPL_COPYABLE_IMPLEMENTATION)
TVL_CPP_ENTITY_GENERATOR(PIMPL_MOVABLE_DEFINITION)
TVL_CPP_ENTITY_GENERATOR(PIMPL_MOVABLE_IMPLEMENTATION)

#undef TVL_CPP_ENTITY_GENERATOR

namespace helper {

// The fetch block of a relation getter that loads from the database; empty
// without key, carrying property, write accessors, or for an obsolete one.
class implement_list_relations_getter_with_fetch
{
public:
    static void process(const plugin::cpp_builder &builder, QString &text, model::project &project,
                        model::entity &entity, model::relationship &relation);
};

} // namespace helper

namespace cpp_texts {

using cpp_engine::namespaceBegin;
using cpp_engine::namespaceEnd;

// The initialiser of one property from its type's default value ("m_x(0)",
// "m_s(\"...\")"); empty when none applies or without type object.
QString propertyInitialiser(const plugin::cpp_builder &builder, model::property &property);

// The initialisers of a constructor over the entity's members, each after
// " : " or ", " (`written` says whether one came before). With `key` given,
// the member of that key property takes "(id)".
QString initialiserList(const plugin::cpp_builder &builder, model::entity &entity, bool &written,
                        const model::property *key);

// A description on the line of a " //!< " comment: line breaks become
// spaces, trailing blanks and backslashes are dropped.
QString lineComment(const QString &description);

// The text of a private-implementation placeholder while the setting is off.
QString pimplDisabled();

// The inline trigger and private-implementation texts of an entity: the
// trigger forward declarations, the trigger method declarations, the friend
// line (without triggers it removes the indentation before it instead) and
// the implementation struct's declaration.
QString forwardDeclarationForTriggers(const model::entity &entity);
QString listTriggersMethods(const model::entity &entity);
void friendForTriggers(const model::entity &entity, QString &text);
QString pimplDefinition(const plugin::cpp_builder &builder, const model::entity &entity);

} // namespace cpp_texts

} // namespace tools

