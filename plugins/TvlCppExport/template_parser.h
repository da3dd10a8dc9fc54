#pragma once

// A code template cut at every "@@" marker into pieces, each with the action
// id that tells the placeholder dispatch what to append for it.

#include "engine_common_placeholders.h"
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
        TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_ENUMERATOR)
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
