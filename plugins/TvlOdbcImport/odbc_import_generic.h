#pragma once

// Reads the schema behind any ODBC data source from what the driver itself
// reports: the names of tables and views, each table's primary index and
// its record of fields. No namespaces, comments, SQL types or foreign keys.
// Tables are keyed by their name alone.

#include "schema_reader.h"

#include <QSqlField>

namespace plugin {

class odbc_import_generic : public schema_reader
{
    Q_OBJECT

public:
    explicit odbc_import_generic(QSqlDatabase *database);

    // Tables then views, in the driver's order; fails only without a connection.
    kz_bool startProcess();

    // Whether a field of that required status holds no NULL: only one the
    // driver reports as required; a status the driver does not know leaves
    // the column nullable.
    static bool isNotNull(QSqlField::RequiredStatus status);

private:
    // Reads the names into the collection; `total` divides the progress,
    // which starts again for the views.
    void updateModel(const QList<QString> &names, int total, bool isView);
};

} // namespace plugin
