/*
 * Sets up throw-away database servers for tests and hands out what is needed to log in to them.
 * The first request for a kind creates an object in a static slot and runs its start sequence:
 * private directory, account, port, then a set-up program, the server process and a polling loop
 * that waits for it to answer. Each step returns false through one error helper, so the first
 * failure ends the sequence and its message stays readable on the object. The static slots are
 * emptied when the application object is destroyed, and destroying a server object stops its
 * process before its directory goes.
 */
#include "support/db_server_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace tvltest {

namespace {

// How long a set-up step or the start of a server may take before the
// fixture takes it for a hang: far beyond either on a fully loaded machine.
constexpr int dbServerStartSeconds = 180;

// The account a server runs as: ourselves, or "nobody" when we are root.
struct db_server_account
{
    // Stays false when we are not root or when the account lookup finds nothing; uid and gid mean
    // something only when it is true.
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

db_server_account dbServerAccount()
{
    db_server_account account;
    if (geteuid() != 0)
        return account;
    if (const passwd *entry = getpwnam("nobody")) {
        account.switchUser = true;
        account.uid = entry->pw_uid;
        account.gid = entry->pw_gid;
    }
    return account;
}

// A port on 127.0.0.1 that nothing listens on right now (the kernel picks it).
int dbServerFreePort()
{
    // Zero is the failure value here, which start() turns into an error. Binding to port 0 makes
    // the kernel choose, and getsockname() then reads the choice back in network byte order, hence
    // ntohs().
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Given a path list, findExecutable() searches that list and not PATH, so a second call without a
// list is needed as the fallback. The fixed directory wins when both hold the program. An empty
// result means not found.
QString dbServerFindProgram(const QString &name)
{
    const QString inPostgresDir = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/lib/postgresql/15/bin")});
    return inPostgresDir.isEmpty() ? QStandardPaths::findExecutable(name) : inPostgresDir;
}

QString dbServerRandomPassword()
{
    QString password;
    // bounded(26) yields 0 to 25, so each character lies between 'a' and 'z'. startMariadb()
    // relies on this when it pastes the password into an SQL string.
    for (int i = 0; i < 24; ++i)
        password += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    return password;
}

std::array<std::unique_ptr<db_server>, 2> &dbServerInstances()
{
    // Slot 0 is PostgreSQL and slot 1 MariaDB, as instance() indexes them. A null slot means not
    // requested yet, or already stopped.
    static std::array<std::unique_ptr<db_server>, 2> instances;
    return instances;
}

// Runs as a Qt post routine, while the application object is being destroyed. Resetting a slot
// runs the destructor, which stops the server.
void dbServerStopAll()
{
    for (auto &server : dbServerInstances())
        server.reset();
}

} // namespace

db_server &db_server::instance(server_kind kind)
{
    auto &slot = dbServerInstances()[kind == server_kind::postgresql ? 0 : 1];
    if (!slot) {
        // Registers the clean-up only while both slots are empty, so asking for the second kind
        // does not add it again.
        if (std::none_of(dbServerInstances().begin(), dbServerInstances().end(),
                         [](const auto &server) { return bool(server); }))
            qAddPostRoutine(dbServerStopAll);
        // The slot is filled before start() runs and keeps its object even when that fails. Later
        // calls therefore return the same failed server with its error instead of trying again.
        slot.reset(new db_server(kind));
        slot->m_running = slot->start();
    }
    return *slot;
}

db_server::db_server(server_kind kind)
    : m_kind(kind), m_password(dbServerRandomPassword())
{
}

db_server::~db_server()
{
    // The destructor body runs before the members are destroyed, so the server has been told to
    // stop before m_dir removes the files it works on.
    stop();
}

QString db_server::databaseName() const
{
    // initdb creates "postgres" itself; the other database is created by the init file that
    // startMariadb() writes.
    return m_kind == server_kind::postgresql ? QStringLiteral("postgres")
                                             : QStringLiteral("tavrelo_test");
}

QSqlDatabase db_server::connect(const QString &connectionName) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(
        m_kind == server_kind::postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
        connectionName);
    db.setHostName(host());
    db.setPort(m_port);
    db.setUserName(user());
    db.setPassword(m_password);
    db.setDatabaseName(databaseName());
    // The result is not checked here: the caller gets the connection either way and asks it
    // whether it is open.
    db.open();
    return db;
}

QString db_server::clientProgram() const
{
    return dbServerFindProgram(m_kind == server_kind::postgresql ? QStringLiteral("psql")
                                                                 : QStringLiteral("mariadb"));
}

QStringList db_server::clientArguments() const
{
    // -X keeps psql from reading start-up files, so settings of the user running the tests cannot
    // change its behaviour.
    if (m_kind == server_kind::postgresql)
        return {QStringLiteral("-X"), QStringLiteral("-h"), host(), QStringLiteral("-p"),
                QString::number(m_port), QStringLiteral("-U"), user(), QStringLiteral("-d"),
                databaseName()};
    // --no-defaults has to be the first argument for MariaDB programs to accept it. The database
    // name is positional, and waitUntilReady() is given this list with a statement appended.
    return {QStringLiteral("--no-defaults"), QStringLiteral("-h"), host(), QStringLiteral("-P"),
            QString::number(m_port), QStringLiteral("-u"), user(), databaseName()};
}

QProcessEnvironment db_server::clientEnvironment() const
{
    // Starts from our own environment so that PATH and the like survive. Passing the password this
    // way keeps it out of the argument list, which other users can see in process listings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(m_kind == server_kind::postgresql ? QStringLiteral("PGPASSWORD")
                                                         : QStringLiteral("MYSQL_PWD"),
                       m_password);
    return environment;
}

// Returns false so that a failing step can record its message and leave in one statement.
bool db_server::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool db_server::start()
{
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary directory: %1").arg(m_dir.errorString()));
    // The temporary directory belongs to us and is closed to others, so a server running as
    // another account could not enter it until ownership is handed over. This must come before any
    // set-up step.
    const db_server_account account = dbServerAccount();
    if (account.switchUser
        && ::chown(QFile::encodeName(m_dir.path()).constData(), account.uid, account.gid) != 0)
        return fail(QStringLiteral("cannot hand %1 to the server account").arg(m_dir.path()));
    m_port = dbServerFreePort();
    if (m_port == 0)
        return fail(QStringLiteral("no free port on 127.0.0.1"));
    return m_kind == server_kind::postgresql ? startPostgresql() : startMariadb();
}

// Writes a file only the server account can read (it holds the password).
static bool dbServerWritePrivateFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Permissions are narrowed while the file is still empty, so the password is never in a file
    // with wider access. Ownership changes last, after the content is written and the file closed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = file.write(content) == content.size();
    file.close();
    const db_server_account account = dbServerAccount();
    return written
        && (!account.switchUser
            || ::chown(QFile::encodeName(path).constData(), account.uid, account.gid) == 0);
}

bool db_server::startPostgresql()
{
    const QString initdb = dbServerFindProgram(QStringLiteral("initdb"));
    const QString postgres = dbServerFindProgram(QStringLiteral("postgres"));
    const QString isReady = dbServerFindProgram(QStringLiteral("pg_isready"));
    if (initdb.isEmpty() || postgres.isEmpty() || isReady.isEmpty()) {
        // Lets a test tell a missing installation from a server that failed to start.
        m_programMissing = true;
        return fail(QStringLiteral("PostgreSQL programs (initdb, postgres, pg_isready) not installed"));
    }
    const QString passwordFile = m_dir.filePath(QStringLiteral("password"));
    if (!dbServerWritePrivateFile(passwordFile, m_password.toUtf8()))
        return fail(QStringLiteral("cannot write %1").arg(passwordFile));
    const QString data = m_dir.filePath(QStringLiteral("data"));
    // initdb gives the login named by -U the password from the file, and scram-sha-256 makes
    // connections prove it.
    if (!runSetupStep(initdb, {QStringLiteral("-D"), data, QStringLiteral("-U"), user(),
                               QStringLiteral("--pwfile=") + passwordFile,
                               QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-E"),
                               QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                               QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")}))
        return false;
    // Only initdb needs this file, so it goes as soon as that step has succeeded.
    QFile::remove(passwordFile);
    // Durability is of no use for a throw-away server; skipping it starts and runs faster.
    if (!launch(postgres, {QStringLiteral("-D"), data, QStringLiteral("-h"), host(),
                           QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-k"),
                           m_dir.path(), QStringLiteral("-F"), QStringLiteral("-c"),
                           QStringLiteral("full_page_writes=off"), QStringLiteral("-c"),
                           QStringLiteral("synchronous_commit=off")}))
        return false;
    // pg_isready exits with 0 once the server accepts connections; it does not check the login.
    return waitUntilReady(isReady, {QStringLiteral("-q"), QStringLiteral("-h"), host(),
                                    QStringLiteral("-p"), QString::number(m_port)});
}

bool db_server::startMariadb()
{
    const QString installDb = dbServerFindProgram(QStringLiteral("mariadb-install-db"));
    // Looks in the system directories explicitly because /usr/sbin is often absent from an
    // ordinary user's PATH.
    const QString mariadbd = QStandardPaths::findExecutable(
        QStringLiteral("mariadbd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    const QString client = clientProgram();
    // The client counts as required because the readiness check runs it.
    if (installDb.isEmpty() || mariadbd.isEmpty() || client.isEmpty()) {
        m_programMissing = true;
        return fail(QStringLiteral("MariaDB programs (mariadb-install-db, mariadbd, mariadb) not installed"));
    }
    const QString data = m_dir.filePath(QStringLiteral("data"));
    // The set-up step keeps its temporary tables in the private directory too:
    // servers of parallel tests must not share /tmp.
    if (!runSetupStep(installDb, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                  QStringLiteral("--tmpdir=") + m_dir.path(),
                                  QStringLiteral("--auth-root-authentication-method=socket"),
                                  QStringLiteral("--skip-test-db"),
                                  QStringLiteral("--skip-name-resolve")}))
        return false;
    // The test login is made at start-up from a private file; the password is
    // letters only, so it needs no quoting in the statement.
    const QString initFile = m_dir.filePath(QStringLiteral("init.sql"));
    const QByteArray init = "CREATE DATABASE IF NOT EXISTS tavrelo_test;\n"
                            "CREATE USER IF NOT EXISTS 'tavrelo'@'127.0.0.1' IDENTIFIED BY '"
        + m_password.toLatin1()
        + "';\n"
          "GRANT ALL PRIVILEGES ON *.* TO 'tavrelo'@'127.0.0.1';\n";
    // Unlike PostgreSQL's password file, this one stays in place after launch, since the server
    // reads it while starting up.
    if (!dbServerWritePrivateFile(initFile, init))
        return fail(QStringLiteral("cannot write %1").arg(initFile));
    if (!launch(mariadbd, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                           QStringLiteral("--socket=") + m_dir.filePath(QStringLiteral("mariadb.sock")),
                           QStringLiteral("--pid-file=") + m_dir.filePath(QStringLiteral("mariadb.pid")),
                           QStringLiteral("--tmpdir=") + m_dir.path(),
                           QStringLiteral("--bind-address=") + host(),
                           QStringLiteral("--port=") + QString::number(m_port),
                           QStringLiteral("--skip-name-resolve"), QStringLiteral("--skip-log-bin"),
                           QStringLiteral("--innodb-flush-log-at-trx-commit=0"),
                           QStringLiteral("--innodb-buffer-pool-size=32M"),
                           QStringLiteral("--init-file=") + initFile}))
        return false;
    // Ready once the test login works, which also proves the start-up file ran.
    return waitUntilReady(client, clientArguments() << QStringLiteral("-e") << QStringLiteral("SELECT 1"));
}

// Runs as the server account and dies with the test executable.
static void dbServerPrepareChild(QProcess &process)
{
    // Looked up in the parent and captured by value, because the modifier runs between fork and
    // exec, where a call such as getpwnam() is not safe. Groups must be dropped before setuid(),
    // which takes away the right to change them. The death signal is set last because Linux clears
    // it when the credentials change. _exit() skips the exit handlers inherited from the parent.
    const db_server_account account = dbServerAccount();
    process.setChildProcessModifier([account]() {
        if (account.switchUser
            && (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0
                || ::setuid(account.uid) != 0))
            ::_exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
}

bool db_server::runSetupStep(const QString &program, const QStringList &arguments)
{
    QProcess step;
    dbServerPrepareChild(step);
    step.setWorkingDirectory(m_dir.path());
    step.setProcessChannelMode(QProcess::MergedChannels);
    step.start(program, arguments);
    // waitForFinished() is also false when the program never started or ran past 180 * 1000 =
    // 180000 ms. The merged channels put error output into the message as well.
    if (!step.waitForFinished(dbServerStartSeconds * 1000) || step.exitStatus() != QProcess::NormalExit
        || step.exitCode() != 0)
        return fail(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(step.readAll())));
    return true;
}

bool db_server::launch(const QString &program, const QStringList &arguments)
{
    m_process = std::make_unique<QProcess>();
    dbServerPrepareChild(*m_process);
    m_process->setWorkingDirectory(m_dir.path());
    m_process->setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    // Append lets error output share the log with standard output instead of truncating it.
    // serverLog() reads this file for failure messages.
    m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")), QIODevice::Append);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted())
        return fail(QStringLiteral("%1 did not start: %2").arg(program, m_process->errorString()));
    return true;
}

bool db_server::waitUntilReady(const QString &program, const QStringList &arguments)
{
    // The deadline is tested between probes, and one probe may take up to 120 s: one begun at 179
    // s can still succeed at 250 s. The environment carries the password for the MariaDB probe,
    // which logs in.
    const QDeadlineTimer deadline(dbServerStartSeconds * 1000);
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning)
            return fail(QStringLiteral("server stopped while starting:\n") + serverLog());
        QProcess probe;
        probe.setProcessEnvironment(clientEnvironment());
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(program, arguments);
        if (probe.waitForFinished(120000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    return fail(QStringLiteral("server not ready after %1 s:\n").arg(dbServerStartSeconds) + serverLog());
}

QString db_server::serverLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("server.log")));
    // An unreadable or absent log gives an empty string, so the failure message is still produced.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// PostgreSQL shuts down at once on SIGINT (SIGTERM would wait for clients);
// MariaDB does so on SIGTERM.
void db_server::stop()
{
    // This guard matters for kill() below: processId() is 0 when nothing runs, and signalling pid
    // 0 would hit our own process group.
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(m_process->processId()),
           m_kind == server_kind::postgresql ? SIGINT : SIGTERM);
    // A server that ignores the request for 120 s is killed outright, and the second wait collects
    // it.
    if (!m_process->waitForFinished(120000)) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

} // namespace tvltest
