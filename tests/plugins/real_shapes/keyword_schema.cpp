/*
 * Holds the key-word schema as one CREATE TABLE script per reader, and turns the C++ generated
 * from its import into a runnable program. The two public functions meet only through their
 * caller, which runs the script, imports the database, exports and builds the classes, and then
 * has the program built over them. Both CMake steps go through one helper that appends their
 * output to the caller's log, so a failed configure or build leaves its reason there.
 */
#include "keyword_schema.h"

#include <QDir>
#include <QProcess>

namespace real_shape_test {
namespace {

// True only for a normal exit with code 0, so a crash counts as a failure too. The output is
// appended to `log`, which lets one log carry several runs in order.
bool runTool(const QString &program, const QStringList &arguments, QString &log)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        log += program + QStringLiteral(": cannot start\n");
        return false;
    }
    // -1 waits without a limit, since a build may outlast the 30 seconds that waitForFinished()
    // allows by default.
    process.waitForFinished(-1);
    log += QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// The tables stand in the order of their foreign keys (group, order, order-item, sale line), as a
// REFERENCES clause needs its table to exist. A reader that is neither "postgresql" nor "mysql"
// gets the SQLite script.
QStringList keywordSchema(const QString &reader)
{
    if (reader == QLatin1String("postgresql"))
        return {
            "CREATE TABLE \"group\" (id serial PRIMARY KEY, name varchar(64) NOT NULL, \"reply-to\" varchar(128))",
            "CREATE TABLE \"order\" (id serial PRIMARY KEY, group_id integer REFERENCES \"group\" (id), "
            "note varchar(64))",
            "CREATE TABLE \"order-item\" (id serial PRIMARY KEY, \"order id\" integer NOT NULL REFERENCES \"order\" (id), "
            "quantity integer NOT NULL)",
            "CREATE TABLE \"sale line\" (id serial PRIMARY KEY, item_id integer NOT NULL REFERENCES \"order-item\" (id), "
            "\"unit price\" double precision, \"reply-to\" varchar(128))",
        };
    if (reader == QLatin1String("mysql"))
        return {
            "CREATE TABLE `group` (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, name varchar(64) NOT NULL, "
            "`reply-to` varchar(128)) ENGINE=InnoDB",
            "CREATE TABLE `order` (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, group_id int, note varchar(64), "
            "FOREIGN KEY (group_id) REFERENCES `group` (id)) ENGINE=InnoDB",
            "CREATE TABLE `order-item` (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, `order id` int NOT NULL, "
            "quantity int NOT NULL, FOREIGN KEY (`order id`) REFERENCES `order` (id)) ENGINE=InnoDB",
            "CREATE TABLE `sale line` (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, item_id int NOT NULL, "
            "`unit price` double, `reply-to` varchar(128), "
            "FOREIGN KEY (item_id) REFERENCES `order-item` (id)) ENGINE=InnoDB",
        };
    return {
        "CREATE TABLE \"group\" (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(64) NOT NULL, "
        "\"reply-to\" VARCHAR(128))",
        "CREATE TABLE \"order\" (id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER REFERENCES \"group\" (id), "
        "note VARCHAR(64))",
        "CREATE TABLE \"order-item\" (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "\"order id\" INTEGER NOT NULL REFERENCES \"order\" (id), quantity INTEGER NOT NULL)",
        "CREATE TABLE \"sale line\" (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "item_id INTEGER NOT NULL REFERENCES \"order-item\" (id), \"unit price\" DOUBLE, \"reply-to\" VARCHAR(128))",
    };
}

// The build step runs only after a successful configure.
QString buildKeywordProgram(const QString &source, const QString &name, const QString &sdk,
                            const QString &folder, const tvltest::cpp_build_tools &tools, QString &log)
{
    const QString build = QDir(folder).filePath(QStringLiteral("keyword_names_run"));
    QStringList configure{QStringLiteral("-S"), QStringLiteral(TVL_KEYWORD_RUN_SOURCE), QStringLiteral("-B"), build,
                          QStringLiteral("-G"), tools.generator,
                          QStringLiteral("-DCMAKE_CXX_COMPILER=") + tools.compiler,
                          QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"),
                          QStringLiteral("-DCMAKE_CXX_FLAGS_DEBUG=-O0"),
                          QStringLiteral("-DSHOP_DIR=") + source,
                          QStringLiteral("-DSHOP_NAME=") + name,
                          QStringLiteral("-DKZ_DIR=") + sdk};
    // Without a launcher the option is left out instead of being passed empty.
    if (!tools.launcher.isEmpty())
        configure << QStringLiteral("-DCMAKE_CXX_COMPILER_LAUNCHER=") + tools.launcher;
    if (!runTool(tools.cmake, configure, log)
        || !runTool(tools.cmake, {QStringLiteral("--build"), build}, log))
        return QString();
    // The program is expected directly in the build folder, which holds for single-configuration
    // generators such as Ninja or Makefiles.
    return QDir(build).filePath(QStringLiteral("keyword_names_run"));
}

} // namespace real_shape_test
