#include "cpp_services_builder_helper.h"

#include "core/model/entity.h"

namespace tools {

template <class T>
void cpp_services_builder_invoker<T>::invoke(const plugin::cpp_services_builder &, QString &text, model::project &,
                                             T &, const QString &piece,
                                             cpp_services_template_parser::enum_action action)
{
    if (action == cpp_services_template_parser::plain_text)
        text += piece;
}

template class cpp_services_builder_invoker<model::entity>;

} // namespace tools
