#pragma once

// The placeholder dispatch: appends to the file being generated the text of
// one template piece, for an entity or for an enumeration.

#include "template_parser.h"

#include <QString>

namespace model {
class entity;
class enumeration;
class project;
} // namespace model

namespace plugin {
class cpp_builder;
}

namespace tools {

// T is model::entity or model::enumeration. Plain text is appended as it
// is; a placeholder appends its text; custom placeholders and ids that mean
// nothing for T append nothing. Only ever appends to the text.
template <class T>
class cpp_builder_invoker
{
public:
    static void invoke(const plugin::cpp_builder &builder, QString &text, model::project &project,
                       T &element, const QString &piece, template_parser::enum_action action);
};

extern template class cpp_builder_invoker<model::entity>;
extern template class cpp_builder_invoker<model::enumeration>;

} // namespace tools
