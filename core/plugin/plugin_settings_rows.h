#pragma once

// A plug-in's settings rows in the project file's "t_plugin_params", keyed by
// its GUID: read in row order, and replaced as a whole in one session.

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <utility>

namespace plugin {
namespace settings_rows {

typedef QList<std::pair<QString, QVariant>> type_rows;

// The (key, value) of every row of the GUID, in row order. Without a current
// project: success, no rows. A database error is returned.
[[nodiscard]] QSqlError load(const QString &guid, type_rows &rows);

// Deletes every row of the GUID and inserts the given ones in one session;
// an error rolls back, so the earlier rows stay. Without a current project:
// success, nothing stored.
[[nodiscard]] QSqlError save(const QString &guid, const type_rows &rows);

} // namespace settings_rows
} // namespace plugin
