#pragma once

// The MySQL (or MariaDB) catalogue read through ODBC: the native reader's
// statements, with the names bound as UTF-8 bytes. Qt's ODBC driver counts
// the terminating NUL in the length of a bound string; MariaDB
// Connector/ODBC keeps it, so a bound name would match no row. Bytes are
// bound with their exact length.

#include "mysql_import_process.h"

namespace plugin {

class odbc_import_mysql : public mysql_import_process
{
    Q_OBJECT

public:
    explicit odbc_import_mysql(QSqlDatabase *database);

protected:
    QVariant boundName(const QString &name) const override;
};

} // namespace plugin
