#pragma once

// Database servers for tests: one PostgreSQL and one MariaDB server per test
// executable, started on first use on 127.0.0.1 and a free port, with data
// and socket directories in a private temporary directory, and stopped when
// the application object goes away (also after failed tests). As root the
// servers run as the unprivileged account "nobody" (PostgreSQL refuses root).
// Each run gets its own random password; nothing listens without a login.

#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tvltest {

class db_server
{
public:
    enum class server_kind { postgresql, mariadb };

    // The running server of this kind, started on the first call. When it
    // could not start, isRunning() is false and error() says why.
    static db_server &instance(server_kind kind);

    ~db_server();
    db_server(const db_server &) = delete;
    db_server &operator=(const db_server &) = delete;

    bool isRunning() const { return m_running; }
    // Set when a server program is not installed (the server did not start).
    bool programMissing() const { return m_programMissing; }
    QString error() const { return m_error; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    QString user() const { return QStringLiteral("tavrelo"); }
    QString password() const { return m_password; }
    QString databaseName() const;

    // An open connection through QPSQL or QMYSQL to databaseName(); on
    // failure the returned connection is not open and lastError() says why.
    QSqlDatabase connect(const QString &connectionName) const;

    // The server's own client program and the arguments that log it in
    // (psql or mariadb); the password goes through the environment.
    QString clientProgram() const;
    QStringList clientArguments() const;
    QProcessEnvironment clientEnvironment() const;

private:
    explicit db_server(server_kind kind);
    bool start();
    bool startPostgresql();
    bool startMariadb();
    bool runSetupStep(const QString &program, const QStringList &arguments);
    bool launch(const QString &program, const QStringList &arguments);
    bool waitUntilReady(const QString &program, const QStringList &arguments);
    bool fail(const QString &message);
    QString serverLog() const;
    void stop();

    server_kind m_kind;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_password;
    QString m_error;
    int m_port = 0;
    bool m_running = false;
    bool m_programMissing = false;
};

} // namespace tvltest
