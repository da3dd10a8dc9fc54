#include "cpp_model_view_template_parser.h"

#include <iterator>

namespace {

// Placeholder names by action id; ids 0 (plain text) and 67 (custom
// placeholder) have no name of their own.
const char *const cppModelViewPlaceholderNames[] = {
    nullptr,
    TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_NAME)
    "FULL_CLASS_NAME_MODEL_VIEW",
    "COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER",
    "#_IF_NOT_IS_READ_ONLY_BEGIN_#",
    "#_IF_NOT_IS_READ_ONLY_END_#",
    "INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT",
    "GET_PROPERTY_ID_METHOD_NAME",
    "TVL_ENTITIES_PATH",
    "LIST_RELATIONS_Q_INVOKABLE",
    "COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL",
    "IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE",
    nullptr,
    "TYPEDEF_MODEL_BASE_CLASS",
    "MODEL_BASE_CLASS",
    "APPEND_SERVICES_LIBS",
    "INCLUDE_SERVICES_EXPORT",
    "SYNC_NESTED_MODEL",
    "IMPLEMENT_SYNC_NESTED_MODEL",
    "COMMENT_CMAKE_FILE_CREATED_BY",
    "LIST_CMAKE_HEADERS_FILE",
    "LIST_CMAKE_SOURCES_FILE",
    "KZERON_LIBRARY_PATH",
    "INCLUDE_ALL_CPP",
    "CMAKE_APPEND_SERVICES_SUB_DIR",
    "CMAKE_APPEND_SERVICES_DEF",
    "CMAKE_APPEND_SERVICES_LINK",
};

static_assert(std::size(cppModelViewPlaceholderNames)
                  == tools::cpp_model_view_template_parser::CMAKE_APPEND_SERVICES_LINK + 1,
              "one entry per action id");

const tools::cpp_engine::name_table cppModelViewNameTable = {
    cppModelViewPlaceholderNames, int(std::size(cppModelViewPlaceholderNames)),
    tools::cpp_model_view_template_parser::CUSTOM_PLACEHOLDER};

} // namespace

namespace tools {

cpp_model_view_template_parser::cpp_model_view_template_parser(const QString &text)
    : template_parser_base(cppModelViewNameTable)
{
    parseInput(text);
}

cpp_model_view_template_parser::cpp_model_view_template_parser(QFile &file)
    : template_parser_base(cppModelViewNameTable)
{
    parseInput(file);
}

cpp_model_view_template_parser::~cpp_model_view_template_parser() = default;

} // namespace tools
