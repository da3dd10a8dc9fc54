#pragma once

// A new global database in a data directory of its own, loaded, and its
// settings row read through a second connection.

#include "context_fixtures.h"

#include "core/context/ctx_global.h"

#include <QVariant>

namespace global_test {

class global_database
{
public:
    global_database()
    {
        context_test::restartContexts();
        context::ctx_global::loadContext();
    }
    ~global_database() { context_test::restartContexts(); }

    QString path() const { return data.filePath(QStringLiteral("Tavrelo_1_2_1.db")); }
    // The column's value in the settings row.
    QVariant stored(const QString &column) const
    {
        return context_test::file_probe(path()).value("SELECT " + column + " FROM t_global_params");
    }

    context_test::app_data_dir data;
};

} // namespace global_test
