#include "core/view/editors/property_params.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::property_params> &descriptor)
{
    using view::property_params;
    kz::KzDataMemberX<property_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_property_params"),
        &property_params::m_sContextKey);
    members->add(&property_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, property_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(property_params)

property_params::property_params() = default;

property_params::property_params(const QString &contextKey) : m_sContextKey(contextKey) {}

property_params::~property_params() = default;

} // namespace view
