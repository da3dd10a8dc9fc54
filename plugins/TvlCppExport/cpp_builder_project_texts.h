#pragma once

// Texts of the placeholders that depend only on the project and the
// builder: the dated banners of generated files and the lists of generated
// and custom files that the project files name.

#include "template_parser.h"

#include <QString>

namespace model {
class project;
}

namespace plugin {
class cpp_builder;
}

namespace tools::cpp_project_texts {

// The three banner lines (each ending "\n") of COMMENT_FILE_CREATED_BY,
// COMMENT_PRO_FILE_CREATED_BY or COMMENT_CMAKE_FILE_CREATED_BY, dated now.
QString banner(template_parser::enum_action action);

// The file list of LIST_PRI_HEADERS_FILE, LIST_PRI_SOURCES_FILE,
// LIST_PROJECT_ALL_INCLUDE, LIST_CMAKE_HEADERS_FILE, LIST_CMAKE_SOURCES_FILE
// or INCLUDE_ALL_CPP: every stored entity, then every stored enumeration,
// with their custom files when the builder makes them.
QString fileList(const plugin::cpp_builder &builder, model::project &project,
                 template_parser::enum_action action);

} // namespace tools::cpp_project_texts
