#include "core/view/editors/enumeration_params.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::enumeration_params> &descriptor)
{
    using view::enumeration_params;
    kz::KzDataMemberX<enumeration_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_enumeration_params"),
        &enumeration_params::m_sContextKey);
    members->add(&enumeration_params::m_bExpandListValues, QStringLiteral("expand_list_values"));
    members->add(&enumeration_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, enumeration_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(enumeration_params)

enumeration_params::enumeration_params() = default;

enumeration_params::enumeration_params(const QString &contextKey) : m_sContextKey(contextKey) {}

enumeration_params::~enumeration_params() = default;

} // namespace view
