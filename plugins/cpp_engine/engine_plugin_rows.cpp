/*
 * Reads single values out of the settings rows of a plug-in and resolves the stored paths against
 * the project file. Both directory lookups go through pluginParameterValue, whose invalid result
 * becomes an empty text and so means "nothing stored".
 */
#include "engine_plugin_rows.h"

#include "core/context/ctx_project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/wait_cursor.h"

#include <QDir>

#include <limits>

namespace tools::cpp_engine {

QVariant pluginParameterValue(const QString &guid, const QString &key)
{
    const tools::wait_cursor waiting;
    plugin::settings_rows::type_rows rows;
    // A valid result is an error here, not a success.
    if (plugin::settings_rows::load(guid, rows).isValid())
        return QVariant();
    for (const auto &[rowKey, value] : std::as_const(rows)) {
        if (rowKey == key)
            return value;
    }
    return QVariant();
}

QString pluginDirectory(const QString &guid, const QString &key)
{
    return context::ctx_project::getPathFromProjectFile(pluginParameterValue(guid, key).toString());
}

QString cppEntitiesDirectory(const QString &given)
{
    // The stored path wins; `given` counts only when the row is missing or empty.
    const QString stored =
        pluginParameterValue(QString::fromLatin1(plugin::guid::cpp_export), QStringLiteral("CPP_EXPORT_PATH")).toString();
    return context::ctx_project::getPathFromProjectFile(stored.isEmpty() ? given : stored);
}

QString relativeDirectory(const QString &base, const QString &target)
{
    if (base.isEmpty() || target.isEmpty())
        return QString();
    return QDir(base).relativeFilePath(target);
}

int templateKindOption(const QString &value)
{
    bool isNumber = false;
    const qlonglong kind = value.toLongLong(&isNumber, 10);
    // Parsed in 64 bits and then range-checked: "12" gives 12, while "abc" and "3000000000" (above
    // the int maximum) give 0.
    const bool inRange = isNumber && kind >= std::numeric_limits<int>::min() && kind <= std::numeric_limits<int>::max();
    return inRange ? int(kind) : 0;
}

} // namespace tools::cpp_engine
