#include "core/view/diagram/color_settings.h"

#include "core/context/ctx_project.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/view/view_record_stream.h"

#include <QStringList>

// A colour or font text that cannot be read leaves the member as it was and
// fails nothing: the colour scheme is view state, which then keeps its
// defaults, while a stored value of the model that does not read fails the
// read.
template <>
kz::KzBool kz::KzDataMember<QColor, view::color_settings>::fromVariant(
    void *owner, const QVariant &value, const QString &format, int index,
    cvt::context::ctx_type ctx)
{
    (void)cvt::detail::KzConvert_FromVariant<QColor>::fromVariant(value, *memberAddress(owner), format,
                                                           index, ctx);
    return KzBool(true);
}

template <>
kz::KzBool kz::KzDataMember<QFont, view::color_settings>::fromVariant(
    void *owner, const QVariant &value, const QString &format, int index,
    cvt::context::ctx_type ctx)
{
    (void)cvt::detail::KzConvert_FromVariant<QFont>::fromVariant(value, *memberAddress(owner), format,
                                                          index, ctx);
    return KzBool(true);
}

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

namespace view {

namespace {

struct color_settings_default
{
    const char *key;
    QColor contour;
    QColor gradientRight;
};

// The list of a level; null for any other level text.
color_settings::type_lst_color *colorListOfLevel(const QString &level)
{
    if (level == QLatin1String("PROJECT"))
        return &color_settings::m_lstColorByProject;
    if (level == QLatin1String("NAMESPACE"))
        return &color_settings::m_lstColorByNamespace;
    if (level == QLatin1String("ENTITY"))
        return &color_settings::m_lstColorByEntity;
    if (level == QLatin1String("ENUM"))
        return &color_settings::m_lstColorByEnum;
    if (level == QLatin1String("COMMENT"))
        return &color_settings::m_lstColorByComment;
    return nullptr;
}

color_settings::color_settings_ptr colorOfList(const color_settings::type_lst_color &list,
                                               const QString &key)
{
    if (!list.contains(key))
        return color_settings::color_settings_ptr();
    return list.getByKey(key);
}

// Removes, from the last position down, every record whose key's part after
// the bar matches.
template <class Match>
void removeColorsWhere(color_settings::type_lst_color &list, const Match &matches)
{
    for (long position = list.count() - 1; position >= 0; --position) {
        const color_settings::color_settings_ptr record = list.getByPosition(position);
        if (!record)
            continue;
        const QStringList parts = record->getColorKey().split(QLatin1Char('|'), Qt::KeepEmptyParts);
        if (matches(parts.size() > 1 ? parts.at(1) : QString()))
            list.removeByIndex(position);
    }
}

bool removeColorsOfElement(color_settings::type_lst_color &list, long id)
{
    removeColorsWhere(list, [id](const QString &suffix) { return suffix.toLong() == id; });
    return true;
}

} // namespace

color_settings::type_lst_color color_settings::m_lstColorByProject;
color_settings::type_lst_color color_settings::m_lstColorByNamespace;
color_settings::type_lst_color color_settings::m_lstColorByEntity;
color_settings::type_lst_color color_settings::m_lstColorByEnum;
color_settings::type_lst_color color_settings::m_lstColorByComment;

bool color_settings::insertOrUpdateColor(color_settings_ptr record)
{
    if (!record || record->getColorKey().isEmpty())
        return false;
    type_lst_color *list = colorListOfLevel(record->getColorLevel());
    if (!list)
        return false;
    list->removeByKey(record->getColorKey());
    list->insert(record->getColorKey(), record);
    return true;
}

bool color_settings::removeColor(color_settings_ptr record)
{
    if (!record || record->getColorKey().isEmpty())
        return false;
    type_lst_color *list = colorListOfLevel(record->getColorLevel());
    return list && list->removeByKey(record->getColorKey());
}

bool color_settings::removeAllColorByNamespace(const QString &ns)
{
    removeColorsWhere(m_lstColorByNamespace, [&ns](const QString &suffix) { return suffix == ns; });
    return true;
}

bool color_settings::removeAllColorByEntity(long id)
{
    return removeColorsOfElement(m_lstColorByEntity, id);
}

bool color_settings::removeAllColorByEnum(long id)
{
    return removeColorsOfElement(m_lstColorByEnum, id);
}

bool color_settings::removeAllColorByComment(long id)
{
    return removeColorsOfElement(m_lstColorByComment, id);
}

void color_settings::initListOfColorByProject(bool force)
{
    if (!force && m_lstColorByProject.count() > 0)
        return;
    static const color_settings_default defaults[] = {
        {"ENTITY_DEFAULT", QColor(120, 120, 235), QColor(200, 200, 255)},
        {"ENTITY_SELECTED", QColor(190, 100, 100), QColor(255, 200, 200)},
        {"ENTITY_MOUSE_HOVER", QColor(50, 50, 255), QColor(200, 200, 255)},
        {"ENTITY_MOUSE_HOVER_SELECTED", QColor(240, 50, 50), QColor(255, 200, 200)},
        {"ENTITY_ABSTRACT", QColor(120, 235, 120), QColor(200, 255, 200)},
        {"ENTITY_ABSTRACT_MOUSE_HOVER", QColor(50, 255, 50), QColor(200, 255, 200)},
        {"ENTITY_READ_ONLY", QColor(210, 210, 210), QColor(235, 235, 235)},
        {"ENTITY_READ_ONLY_MOUSE_HOVER", QColor(180, 180, 180), QColor(235, 235, 235)},
        {"COMMENT_DEFAULT", QColor(255, 255, 0), QColor(255, 255, 180)},
        {"COMMENT_SELECTED", QColor(200, 155, 50), QColor(255, 200, 125)},
        {"COMMENT_MOUSE_HOVER", QColor(255, 220, 0), QColor(255, 255, 180)},
        {"COMMENT_MOUSE_HOVER_SELECTED", QColor(255, 100, 0), QColor(255, 200, 125)},
        {"ENUM_DEFAULT", QColor(200, 100, 200), QColor(255, 210, 255)},
        {"ENUM_SELECTED", QColor(190, 100, 100), QColor(255, 200, 200)},
        {"ENUM_MOUSE_HOVER", QColor(150, 50, 150), QColor(255, 210, 255)},
        {"ENUM_MOUSE_HOVER_SELECTED", QColor(240, 50, 50), QColor(255, 200, 200)},
    };
    m_lstColorByProject.clear();
    for (const color_settings_default &each : defaults) {
        auto record = std::make_shared<color_settings>();
        record->setColorLevel(QStringLiteral("PROJECT"));
        record->setColorKey(QString::fromLatin1(each.key));
        record->setColor1(each.contour);
        record->setColor2(each.gradientRight);
        record->setColor3(QColor(Qt::white));
        insertOrUpdateColor(record);
    }
}

void color_settings::resetAllColorByProject()
{
    initListOfColorByProject(true);
}

color_settings::color_settings_ptr color_settings::getColorByProject(const QString &key)
{
    initListOfColorByProject(false);
    return colorOfList(m_lstColorByProject, key);
}

color_settings::color_settings_ptr color_settings::getColorByNamespace(const QString &key,
                                                                       const QString &ns)
{
    if (color_settings_ptr own = colorOfList(m_lstColorByNamespace, key + QLatin1Char('|') + ns))
        return own;
    return getColorByProject(key);
}

color_settings::color_settings_ptr color_settings::getColorByEntity(const QString &key, long id)
{
    if (color_settings_ptr own =
            colorOfList(m_lstColorByEntity, key + QLatin1Char('|') + QString::number(id)))
        return own;
    const model::project_ptr project = context::ctx_project::getProject();
    const model::entity_ptr entity = project ? project->getEntityById(id) : model::entity_ptr();
    return getColorByNamespace(key, entity ? entity->getNamespace() : QString());
}

color_settings::color_settings_ptr color_settings::getColorByEnum(const QString &key, long id)
{
    if (color_settings_ptr own =
            colorOfList(m_lstColorByEnum, key + QLatin1Char('|') + QString::number(id)))
        return own;
    const model::project_ptr project = context::ctx_project::getProject();
    const model::enumeration_ptr enumeration =
        project ? project->getEnumerationById(id) : model::enumeration_ptr();
    return getColorByNamespace(key, enumeration ? enumeration->getNamespace() : QString());
}

color_settings::color_settings_ptr color_settings::getColorByComment(const QString &key, long id)
{
    if (color_settings_ptr own =
            colorOfList(m_lstColorByComment, key + QLatin1Char('|') + QString::number(id)))
        return own;
    return getColorByNamespace(key, QString());
}

} // namespace view
