#include "core/model/settings/global_params.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/settings/settings_column.h"
#include "core/tools/string_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

template <>
void kz::register_class(kz::KzClass<model::global_params> &descriptor)
{
    using model::global_params;
    descriptor.setName(QStringLiteral("t_global_params"));
    kz::KzDataMemberX<global_params> *members = descriptor.dataMemberX();
    // The list is stored as its archive text.
    if (kz::JzDataMember *recent = members->add(&global_params::m_recentProjects,
                                                QStringLiteral("list_recent_projects")))
        recent->setSqlType(QStringLiteral("TEXT"));
    members->add(&global_params::m_lastProjectLocation, QStringLiteral("last_project_location"));
    members->add(&global_params::m_autoLoadLastProjectAtStartup,
                 QStringLiteral("auto_load_last_project_at_startup"));
    members->add(&global_params::m_kzeronPath, QStringLiteral("kzeron_path"));
    members->add(&global_params::m_displayPropertyTypeInEntitiesViewer,
                 QStringLiteral("display_property_type_in_entities_viewer"), 1);
    members->add(&global_params::m_entityWidth, QStringLiteral("entity_width"), 2);
    members->add(&global_params::m_enumerationWidth, QStringLiteral("enumeration_width"), 2);
    members->add(&global_params::m_commentWidth, QStringLiteral("comment_width"), 2);
    members->add(&global_params::m_useOldStyleToDrawRelationship,
                 QStringLiteral("use_old_style_to_draw_relationship"), 3);
    members->add(&global_params::m_disableUndoRedo, QStringLiteral("disable_undo_redo"), 4);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, global_params)

namespace model {

namespace {

constexpr int min_width = 50;
constexpr int max_width = 500;
// Entries of the old list kept behind a newly added recent project.
constexpr int kept_recent_projects = 20;

int widthOrDefault(int width, int defaultWidth)
{
    return (width >= min_width && width <= max_width) ? width : defaultWidth;
}

} // namespace

KZ_PERSISTABLE_CPP(global_params)

global_params::global_params() : persistable(1) {}

global_params::global_params(long id) : persistable(id) {}

QString global_params::getKzeronPath(bool expandEnvironmentVariables) const
{
    if (!expandEnvironmentVariables)
        return m_kzeronPath;
    return tools::string_helper::expandEnvironmentVariable(m_kzeronPath);
}

int global_params::getEntityWidth() const
{
    return widthOrDefault(m_entityWidth, 150);
}

int global_params::getEnumerationWidth() const
{
    return widthOrDefault(m_enumerationWidth, 150);
}

int global_params::getCommentWidth() const
{
    return widthOrDefault(m_commentWidth, 200);
}

void global_params::addToRecentProject(const QString &project)
{
    if (project.isEmpty())
        return;
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    for (qsizetype position = m_recentProjects.size() - 1; position >= 0; --position)
        if (position >= kept_recent_projects || m_recentProjects.at(position) == project)
            m_recentProjects.removeAt(position);
    m_recentProjects.prepend(project);
    (void)saveColumn(QStringLiteral("list_recent_projects")); // best effort: the list in memory is right
}

template <typename V>
QSqlError global_params::store(V global_params::*field, const V &value, const QString &column)
{
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    this->*field = value;
    return saveColumn(column);
}

QSqlError global_params::saveColumn(const QString &column)
{
    return detail::saveSettingsColumn(*this, column, "model::global_params");
}

QSqlError global_params::setLastProjectLocation(const QString &location)
{
    return store(&global_params::m_lastProjectLocation, location, QStringLiteral("last_project_location"));
}

QSqlError global_params::setAutoLoadLastProjectAtStartup(bool autoLoad)
{
    return store(&global_params::m_autoLoadLastProjectAtStartup, autoLoad,
          QStringLiteral("auto_load_last_project_at_startup"));
}

QString global_params::shippedKzeronPath()
{
    if (!QCoreApplication::instance())
        return QString();
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const char *candidate : {"../kzeron_sdk", "../share/kzeron_sdk"}) {
        const QFileInfo sdk(programDir.filePath(QLatin1String(candidate) + QStringLiteral("/CMakeLists.txt")));
        if (sdk.isFile())
            return sdk.absoluteDir().canonicalPath();
    }
    return QString();
}

QSqlError global_params::setKzeronPath(const QString &path)
{
    return store(&global_params::m_kzeronPath, path, QStringLiteral("kzeron_path"));
}

QSqlError global_params::setDisplayPropertyTypeInEntitiesViewer(bool display)
{
    return store(&global_params::m_displayPropertyTypeInEntitiesViewer, display,
          QStringLiteral("display_property_type_in_entities_viewer"));
}

QSqlError global_params::setEntityWidth(int width)
{
    return store(&global_params::m_entityWidth, width, QStringLiteral("entity_width"));
}

QSqlError global_params::setEnumerationWidth(int width)
{
    return store(&global_params::m_enumerationWidth, width, QStringLiteral("enumeration_width"));
}

QSqlError global_params::setCommentWidth(int width)
{
    return store(&global_params::m_commentWidth, width, QStringLiteral("comment_width"));
}

QSqlError global_params::setOldStyleToDrawRelationship(bool oldStyle)
{
    return store(&global_params::m_useOldStyleToDrawRelationship, oldStyle,
          QStringLiteral("use_old_style_to_draw_relationship"));
}

QSqlError global_params::setDisableUndoRedo(bool disable)
{
    return store(&global_params::m_disableUndoRedo, disable, QStringLiteral("disable_undo_redo"));
}

void global_params::terminate()
{
    persistable::terminate();
}

bool global_params::operator==(const global_params &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_recentProjects == other.m_recentProjects
           && m_lastProjectLocation == other.m_lastProjectLocation
           && m_autoLoadLastProjectAtStartup == other.m_autoLoadLastProjectAtStartup
           && m_kzeronPath == other.m_kzeronPath
           && m_displayPropertyTypeInEntitiesViewer == other.m_displayPropertyTypeInEntitiesViewer
           && m_entityWidth == other.m_entityWidth && m_enumerationWidth == other.m_enumerationWidth
           && m_commentWidth == other.m_commentWidth
           && m_useOldStyleToDrawRelationship == other.m_useOldStyleToDrawRelationship
           && m_disableUndoRedo == other.m_disableUndoRedo;
}

} // namespace model
