#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QString>

namespace kz {

// Keeps a SQLite connection's temporary files in memory while it lives, and
// gives the connection its own setting back when it goes. A statement that
// writes many rows inside a transaction keeps a journal of the pages it
// changes, so that a failure takes back that statement alone; on disk that
// journal is written page by page, for every statement of a long run. Other
// connections do nothing.
class KZERON_EXPORT KzSqliteTempStoreInMemory
{
public:
    explicit KzSqliteTempStoreInMemory(const QSqlDatabase &database);
    ~KzSqliteTempStoreInMemory();

    KzSqliteTempStoreInMemory(const KzSqliteTempStoreInMemory &) = delete;
    KzSqliteTempStoreInMemory &operator=(const KzSqliteTempStoreInMemory &) = delete;

private:
    QSqlDatabase m_database;
    // The connection's setting before, empty when nothing was changed.
    QString m_previous;
};

} // namespace kz
