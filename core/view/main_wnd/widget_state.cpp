/*
 * Registers the stored window layout with the mapping layer, one column per field, and ties each
 * record to the global context singleton as it is built.
 */
#include "core/view/main_wnd/widget_state.h"

#include "core/context/ctx_global.h"
#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::widget_state> &descriptor)
{
    using view::widget_state;
    descriptor.setPropertyBag(QStringLiteral("KZ_GLOBAL_DATABASE"), QVariant(QStringLiteral("1")));
    descriptor.setName(QStringLiteral("t_widget_state"));
    kz::KzDataMemberX<widget_state> *members = descriptor.dataMemberX();
    // The key is mapped with id(), the other fields with add(), so the window's name identifies
    // the row. The header registers QString as the primary key type, which must stay the type of
    // this field.
    members->id(&widget_state::m_key, QStringLiteral("key"));
    members->add(&widget_state::m_geometry, QStringLiteral("geometry"));
    members->add(&widget_state::m_state, QStringLiteral("state"));
    members->add(&widget_state::m_version, QStringLiteral("version"));
    members->add(&widget_state::m_splitter, QStringLiteral("splitter"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, widget_state)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(widget_state)

widget_state::widget_state() : m_globalContext(kz::KzSingleton<context::ctx_global>::getSingleton()) {}

widget_state::~widget_state() = default;

} // namespace view
