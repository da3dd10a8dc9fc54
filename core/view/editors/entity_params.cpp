#include "core/view/editors/entity_params.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::entity_params> &descriptor)
{
    using view::entity_params;
    kz::KzDataMemberX<entity_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_entity_params"),
        &entity_params::m_sContextKey);
    members->add(&entity_params::m_bExpandListProperties, QStringLiteral("expand_list_properties"));
    members->add(&entity_params::m_bExpandListRelationships,
                 QStringLiteral("expand_list_relationships"));
    members->add(&entity_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, entity_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(entity_params)

entity_params::entity_params() = default;

entity_params::entity_params(const QString &contextKey) : m_sContextKey(contextKey) {}

entity_params::~entity_params() = default;

} // namespace view
