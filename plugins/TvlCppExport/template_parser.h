#pragma once

// A code template cut at every "@@" marker into pieces, each with the action
// id that tells the placeholder dispatch what to append for it.

#include "template_parser_base.h"

namespace tools {

// The action ids of the C++ export's templates, reached as
// `template_parser::enum_action` and its values.
struct template_actions
{
    // 0 is plain text, 62 a custom placeholder ("CUSTOM_" + any name); every
    // other id is one placeholder name. The values are fixed: the dispatch
    // and the templates rely on them.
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
        LIST_RELATIONS_GETTER_WITH_FETCH = 57,
        IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH = 58,
        LIST_STATIC_COLUMNS_KEYS = 59,
        STATIC_TABLE_KEY = 60,
        LIST_RELATIONS_TYPEDEF = 61,
        CUSTOM_PLACEHOLDER = 62,
        TYPEDEF_CLASS_PTR = 63,
        TYPEDEF_LIST_OF_CLASS = 64,
        TYPEDEF_LIST_OF_CLASS_PTR = 65,
        COMMENT_CMAKE_FILE_CREATED_BY = 66,
        LIST_CMAKE_HEADERS_FILE = 67,
        LIST_CMAKE_SOURCES_FILE = 68,
        KZERON_LIBRARY_PATH = 69,
        INCLUDE_ALL_CPP = 70,
        PIMPL_DEFINITION = 71,
        PIMPL_IMPLEMENTATION = 72,
        PIMPL_COPYABLE_DEFINITION = 73,
        PIMPL_COPYABLE_IMPLEMENTATION = 74,
        PIMPL_MOVABLE_DEFINITION = 75,
        PIMPL_MOVABLE_IMPLEMENTATION = 76
    };
};

class template_parser : public template_actions, public cpp_engine::template_parser_base<template_actions::enum_action>
{
public:
    explicit template_parser(const QString &text);
    explicit template_parser(QFile &file);
    ~template_parser() override;
};

} // namespace tools
