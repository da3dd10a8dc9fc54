#include "core/view/editors/relationship_params.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::relationship_params> &descriptor)
{
    using view::relationship_params;
    kz::KzDataMemberX<relationship_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_relationship_params"),
        &relationship_params::m_sContextKey);
    members->add(&relationship_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, relationship_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(relationship_params)

relationship_params::relationship_params() = default;

relationship_params::relationship_params(const QString &contextKey) : m_sContextKey(contextKey) {}

relationship_params::~relationship_params() = default;

} // namespace view
