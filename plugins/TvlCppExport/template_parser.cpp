#include "template_parser.h"

#include <iterator>

namespace {

// Placeholder names by action id; ids 0 (plain text) and 62 (custom
// placeholder) have no name of their own.
const char *const templateParserPlaceholderNames[] = {
    nullptr,
    TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_NAME)
    "LIST_RELATIONS_GETTER_WITH_FETCH",
    "IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH",
    "LIST_STATIC_COLUMNS_KEYS",
    "STATIC_TABLE_KEY",
    "LIST_RELATIONS_TYPEDEF",
    nullptr,
    "TYPEDEF_CLASS_PTR",
    "TYPEDEF_LIST_OF_CLASS",
    "TYPEDEF_LIST_OF_CLASS_PTR",
    "COMMENT_CMAKE_FILE_CREATED_BY",
    "LIST_CMAKE_HEADERS_FILE",
    "LIST_CMAKE_SOURCES_FILE",
    "KZERON_LIBRARY_PATH",
    "INCLUDE_ALL_CPP",
    "PIMPL_DEFINITION",
    "PIMPL_IMPLEMENTATION",
    "PIMPL_COPYABLE_DEFINITION",
    "PIMPL_COPYABLE_IMPLEMENTATION",
    "PIMPL_MOVABLE_DEFINITION",
    "PIMPL_MOVABLE_IMPLEMENTATION",
};

static_assert(std::size(templateParserPlaceholderNames)
                  == tools::template_parser::PIMPL_MOVABLE_IMPLEMENTATION + 1,
              "one entry per action id");

const tools::cpp_engine::name_table templateParserNameTable = {
    templateParserPlaceholderNames, int(std::size(templateParserPlaceholderNames)),
    tools::template_parser::CUSTOM_PLACEHOLDER};

} // namespace

namespace tools {

template_parser::template_parser(const QString &text) : template_parser_base(templateParserNameTable)
{
    parseInput(text);
}

template_parser::template_parser(QFile &file) : template_parser_base(templateParserNameTable)
{
    parseInput(file);
}

template_parser::~template_parser() = default;

} // namespace tools
