#pragma once

// The words each dialect refuses as a bare table or column name, in lower
// case; the builders quote a name found here.

#include <QSet>
#include <QString>

namespace plugin {

// The words the SQL standard reserves ("order", "user", "value" ...), which
// the generic dialect delimits.
const QSet<QString> &sqlStandardReservedWords();
// Every SQLite key word: SQLite takes some of them bare in some places
// only, and a quoted key word is always a plain name.
const QSet<QString> &sqliteReservedWords();
// PostgreSQL's reserved key words ("user", "order", "table" ...).
const QSet<QString> &postgresqlReservedWords();
// SQL Server's reserved key words ("user", "order", "key" ...).
const QSet<QString> &sqlServerReservedWords();
// Oracle's reserved words ("user", "order", "comment" ...).
const QSet<QString> &oracleReservedWords();

} // namespace plugin
