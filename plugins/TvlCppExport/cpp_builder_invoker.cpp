#include "cpp_builder_invoker.h"

#include "cpp_builder.h"
#include "cpp_builder_project_texts.h"

#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"

namespace tools {

template <class T>
void cpp_builder_invoker<T>::invoke(const plugin::cpp_builder &builder, QString &text,
                                    model::project &project, T &element, const QString &piece,
                                    template_parser::enum_action action)
{
    Q_UNUSED(element);
    switch (action) {
    case template_parser::plain_text:
        text += piece;
        break;
    case template_parser::CLASS_MACRO_EXPORT:
        text += project.getName().toUpper() + QStringLiteral("_EXPORT");
        break;
    case template_parser::MACRO_KZ_REGISTER_CLASS_HPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_") + project.getName().toUpper();
        break;
    case template_parser::MACRO_KZ_REGISTER_CLASS_CPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_") + project.getName().toUpper();
        break;
    case template_parser::PROJECT_NAME:
        text += project.getName();
        break;
    case template_parser::PROJECT_NAME_UPPER:
        text += project.getName().toUpper();
        break;
    case template_parser::KZERON_LIBRARY_PRI_FILE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("Kzeron.pri");
        break;
    case template_parser::KZERON_LIBRARY_INCLUDE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("include");
        break;
    case template_parser::KZERON_LIBRARY_LIB_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("lib");
        break;
    case template_parser::KZERON_LIBRARY_PATH:
        text += builder.getKzeronPath(true, false);
        break;
    case template_parser::COMMENT_FILE_CREATED_BY:
    case template_parser::COMMENT_PRO_FILE_CREATED_BY:
    case template_parser::COMMENT_CMAKE_FILE_CREATED_BY:
        text += cpp_project_texts::banner(action);
        break;
    case template_parser::LIST_PRI_HEADERS_FILE:
    case template_parser::LIST_PRI_SOURCES_FILE:
    case template_parser::LIST_PROJECT_ALL_INCLUDE:
    case template_parser::LIST_CMAKE_HEADERS_FILE:
    case template_parser::LIST_CMAKE_SOURCES_FILE:
    case template_parser::INCLUDE_ALL_CPP:
        text += cpp_project_texts::fileList(builder, project, action);
        break;
    default:
        // A custom placeholder gets its text from the user's script only; an
        // id that means nothing for the element appends nothing.
        break;
    }
}

template class cpp_builder_invoker<model::entity>;
template class cpp_builder_invoker<model::enumeration>;

} // namespace tools
