#include "core/view/diagram/namespace_item.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::namespace_item> &descriptor)
{
    descriptor.setName(QStringLiteral("t_view_namespace_item"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, namespace_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(namespace_item)

namespace_item::namespace_item() = default;

} // namespace view
