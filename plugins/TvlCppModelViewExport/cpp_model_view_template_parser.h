#pragma once

// A model/view code template cut at every "@@" marker into pieces, each
// with the action id that tells the placeholder dispatch what to append.

#include "template_parser_base.h"

namespace tools {

// The action ids of the model/view templates, reached as
// `cpp_model_view_template_parser::enum_action` and its values.
struct cpp_model_view_template_actions
{
    // 0 is plain text, 67 a custom placeholder ("CUSTOM_" + any name); every
    // other id is one placeholder name. Ids 1 to 56 are those of every C++
    // export; the values are fixed: the dispatch and the builder rely on them.
    enum enum_action {
        plain_text = 0,
        CLASS_NAME = 1,
        INCLUDE_MACRO_GUARD = 2,
        NAMESPACE_BEGIN = 3,
        NAMESPACE_END = 4,
        CLASS_MACRO_EXPORT = 5,
        INHERIT_FROM = 6,
        LIST_PROPERTIES_DEFINITION = 7,
        LIST_PROPERTIES_GETTER = 8,
        LIST_PROPERTIES_SETTER = 9,
        LIST_INCLUDE_DEPENDENCIES = 10,
        LIST_FORWARD_DECLARATION = 11,
        FULL_CLASS_NAME = 12,
        COMPLEX_CLASS_NAME_HELPER = 13,
        IMPLEMENT_KZ_REGISTER_CLASS = 14,
        IMPLEMENT_CONSTRUCTOR = 15,
        IMPLEMENT_DESTRUCTOR = 16,
        IMPLEMENT_LIST_PROPERTIES_GETTER = 17,
        IMPLEMENT_LIST_PROPERTIES_SETTER = 18,
        CLASS_VERSION = 19,
        KZ_REGISTER_BASE_CLASS = 20,
        KZ_REGISTER_PRIMARY_KEY_TYPE = 21,
        CONSTRUCTOR_WITH_PRIMARY_KEY = 22,
        IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY = 23,
        PRIMARY_KEY_TYPE = 24,
        REGISTER_ABSTRACT_CLASS = 25,
        MACRO_KZ_REGISTER_CLASS_HPP = 26,
        MACRO_KZ_REGISTER_CLASS_CPP = 27,
        LIST_INCLUDE_DEPENDENCIES_CPP = 28,
        COMMENT_FILE_CREATED_BY = 29,
        COMMENT_CLASS_DESCRIPTION = 30,
        PROJECT_NAME = 31,
        PROJECT_NAME_UPPER = 32,
        COMMENT_PRO_FILE_CREATED_BY = 33,
        KZERON_LIBRARY_PRI_FILE_PATH = 34,
        KZERON_LIBRARY_INCLUDE_PATH = 35,
        KZERON_LIBRARY_LIB_PATH = 36,
        INCLUDE_FORWARD_DECLARATION = 37,
        LIST_PRI_HEADERS_FILE = 38,
        LIST_PRI_SOURCES_FILE = 39,
        TYPEDEF_ENUM_ALL_VALUES = 40,
        MACRO_Q_OBJECT = 41,
        MACRO_Q_ENUMS = 42,
        LIST_PROJECT_ALL_INCLUDE = 43,
        INHERIT_FROM_JZ_PERSISTABLE = 44,
        MACRO_KZ_PERSISTABLE_HPP = 45,
        MACRO_KZ_PERSISTABLE_CPP = 46,
        INHERIT_FROM_KZ_PERSISTABLE = 47,
        INCLUDE_ITEM_HEADER = 48,
        INCLUDE_ITEM_HEADER_CUSTOM = 49,
        KZ_VALIDATOR_METHOD = 50,
        LIST_STATIC_RELATIONS_KEYS = 51,
        FORWARD_DECLARATION_FOR_TRIGGERS = 52,
        LIST_TRIGGERS_METHODS = 53,
        LIST_TRIGGERS_SPECIALIZATIONS = 54,
        FRIEND_FOR_TRIGGERS = 55,
        INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT = 56,
        FULL_CLASS_NAME_MODEL_VIEW = 57,
        COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER = 58,
        IF_NOT_IS_READ_ONLY_BEGIN = 59,
        IF_NOT_IS_READ_ONLY_END = 60,
        INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT = 61,
        GET_PROPERTY_ID_METHOD_NAME = 62,
        TVL_ENTITIES_PATH = 63,
        LIST_RELATIONS_Q_INVOKABLE = 64,
        COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL = 65,
        IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE = 66,
        CUSTOM_PLACEHOLDER = 67,
        TYPEDEF_MODEL_BASE_CLASS = 68,
        MODEL_BASE_CLASS = 69,
        APPEND_SERVICES_LIBS = 70,
        INCLUDE_SERVICES_EXPORT = 71,
        SYNC_NESTED_MODEL = 72,
        IMPLEMENT_SYNC_NESTED_MODEL = 73,
        COMMENT_CMAKE_FILE_CREATED_BY = 74,
        LIST_CMAKE_HEADERS_FILE = 75,
        LIST_CMAKE_SOURCES_FILE = 76,
        KZERON_LIBRARY_PATH = 77,
        INCLUDE_ALL_CPP = 78,
        CMAKE_APPEND_SERVICES_SUB_DIR = 79,
        CMAKE_APPEND_SERVICES_DEF = 80,
        CMAKE_APPEND_SERVICES_LINK = 81
    };
};

class cpp_model_view_template_parser
    : public cpp_model_view_template_actions,
      public cpp_engine::template_parser_base<cpp_model_view_template_actions::enum_action>
{
public:
    explicit cpp_model_view_template_parser(const QString &text);
    explicit cpp_model_view_template_parser(QFile &file);
    ~cpp_model_view_template_parser() override;
};

} // namespace tools
