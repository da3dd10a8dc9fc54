#pragma once

#include "core/mapping/support/kz_singleton.h"
#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz {

// The one process-wide database setting of the mapping layer: every data-access
// operation that is given no database runs on the connection it describes.
// Each thread gets a connection of its own; a changed setting takes effect at
// the next request for a connection. SQLite connections carry no user name or
// password, and the read-only setting opens SQLite files read-only.
class KZERON_EXPORT KzSqlDatabase : public KzSingleton<KzSqlDatabase>
{
    friend class KzSingleton<KzSqlDatabase>;

public:
    ~KzSqlDatabase() override;

    QString getDriverName() const { return m_driverName; }
    QString getConnectOptions() const { return m_connectOptions; }
    QString getDatabaseName() const { return m_databaseName; }
    QString getUserName() const { return m_userName; }
    QString getHostName() const { return m_hostName; }
    int getPort() const { return m_port; }
    bool getTraceSqlQuery() const { return m_traceSqlQuery; }
    bool getForceParentIdToAllChildren() const { return m_forceParentIdToAllChildren; }
    bool isReadOnly() const { return m_readOnly; }

    // The setters keep the calling convention of the contexts (value, whether
    // only for the current thread, and a database to apply to at once); the
    // setting is process-wide either way.
    void setDriverName(const QString &name, bool justForCurrentThread = false,
                       QSqlDatabase *database = nullptr);
    void setConnectOptions(const QString &options, bool justForCurrentThread = false,
                           QSqlDatabase *database = nullptr);
    void setDatabaseName(const QString &name, bool justForCurrentThread = false,
                         QSqlDatabase *database = nullptr);
    void setUserName(const QString &name, bool justForCurrentThread = false,
                     QSqlDatabase *database = nullptr);
    // Kept in memory only, for server connections.
    void setPassword(const QString &password, bool justForCurrentThread = false,
                     QSqlDatabase *database = nullptr);
    void setHostName(const QString &name, bool justForCurrentThread = false,
                     QSqlDatabase *database = nullptr);
    void setPort(int port, bool justForCurrentThread = false, QSqlDatabase *database = nullptr);
    void setTraceSqlQuery(bool trace, bool justForCurrentThread = false,
                          QSqlDatabase *database = nullptr);
    void setForceParentIdToAllChildren(bool force, bool justForCurrentThread = false,
                                       QSqlDatabase *database = nullptr);
    void setReadOnly(bool readOnly, bool justForCurrentThread = false,
                     QSqlDatabase *database = nullptr);

    // The calling thread's connection, opened on first use.
    static QSqlDatabase getDatabase();
    static QSqlDatabase getDatabase(QSqlError &error);
    // Closes the calling thread's connection and forgets it; the connections
    // of other threads are renewed at their next use.
    static void clearAllDatabases();
    // Closes the calling thread's connection; every connection reopens on next use.
    static void closeAllDatabases();

private:
    KzSqlDatabase();

    void settingChanged(QSqlDatabase *database);
    void applyTo(QSqlDatabase &database) const;
    QString connectionName() const;
    QSqlDatabase openConnection(QSqlError &error);

    QString m_driverName;
    QString m_connectOptions;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
    QString m_hostName;
    int m_port = -1;
    bool m_traceSqlQuery = false;
    bool m_forceParentIdToAllChildren = false;
    bool m_readOnly = false;
    quint64 m_generation = 0;
};

} // namespace kz
