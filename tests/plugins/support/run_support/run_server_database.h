#pragma once

// The server connection of the programs that run over generated C++
// projects: the mapping library's database is pointed at the server named by
// "<driver> <database> <host> <port> <user>" after the program's name; the
// password comes from the environment variable TVL_RUN_PASSWORD.

#include <QStringList>

namespace run_checks {

// False when the arguments are not five or the driver is not one of `drivers`.
inline bool openServerDatabase(const QStringList &arguments, const QStringList &drivers)
{
    if (arguments.size() != 6 || !drivers.contains(arguments.at(1)))
        return false;
    kz::KzSqlDatabase *database = kz::KzSqlDatabase::getSingleton();
    database->setDriverName(arguments.at(1));
    database->setDatabaseName(arguments.at(2));
    database->setHostName(arguments.at(3));
    database->setPort(arguments.at(4).toInt());
    database->setUserName(arguments.at(5));
    database->setPassword(qEnvironmentVariable("TVL_RUN_PASSWORD"));
    return true;
}

} // namespace run_checks
