#pragma once

// Text defaults of a schema: the value each literal default of a text
// column means, as the source server itself evaluates it, and the default
// each property of an imported project stores, so that the round trip can
// count the defaults that arrived as the source meant them.

#include <QMap>
#include <QSqlDatabase>
#include <QString>

namespace real_schemas {

// "table: column" (lower case, the table without its schema) -> the value
// of the column's default, for every text column whose default is a string
// literal; reader "postgresql", "mysql" or "sqlite".
QMap<QString, QString> sourceTextDefaults(QSqlDatabase database, const QString &reader);

// "table: column" (lower case, the table without its schema) -> the default
// value that the project file stores for the property of that column.
QMap<QString, QString> projectDefaults(const QString &projectFile);

} // namespace real_schemas
