#include "core/view/diagram/color_settings.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::color_settings> &descriptor)
{
    using view::color_settings;
    descriptor.setName(QStringLiteral("t_view_color_settings"));
    kz::KzDataMemberX<color_settings> *members = descriptor.dataMemberX();
    members->id(&color_settings::m_id, QStringLiteral("color_id"));
    members->add(&color_settings::m_colorLevel, QStringLiteral("color_level"));
    members->add(&color_settings::m_colorKey, QStringLiteral("color_key"));
    // Colours and the font are stored as their archive text.
    const auto asText = [](kz::JzDataMember *member) {
        if (member)
            member->setSqlType(QStringLiteral("TEXT"));
    };
    asText(members->add(&color_settings::m_color1, QStringLiteral("color_1")));
    asText(members->add(&color_settings::m_color2, QStringLiteral("color_2")));
    asText(members->add(&color_settings::m_color3, QStringLiteral("color_3")));
    asText(members->add(&color_settings::m_font, QStringLiteral("font")));
    asText(members->add(&color_settings::m_fontColor, QStringLiteral("font_color")));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, color_settings)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(color_settings)

color_settings::color_settings() = default;

color_settings::color_settings(const color_settings &other)
    : m_colorLevel(other.m_colorLevel),
      m_colorKey(other.m_colorKey),
      m_color1(other.m_color1),
      m_color2(other.m_color2),
      m_color3(other.m_color3),
      m_font(other.m_font),
      m_fontColor(other.m_fontColor)
{
}

color_settings::~color_settings() = default;

} // namespace view
