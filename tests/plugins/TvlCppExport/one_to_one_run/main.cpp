// Stores, reads and deletes the generated one-to-one pair of the project
// "shop" (an employee and its badge, the badge taking its employee's id)
// through the mapping library, on the database made by the project's DDL
// script with its foreign keys: an employee without a badge, numbered by
// the database, an employee saved with its badge through the relation, both
// read back with the relation from either side, then every row deleted,
// badge first.
//
// Arguments: QSQLITE and the database file, or QPSQL, the database name,
// host, port and user; the server's password comes from the environment
// variable TVL_RUN_PASSWORD. Every check that fails is printed; the exit
// status is 0 only when all passed.

#include "include/shop_all_include.gen.h"
#include "run_checks.h"
#include "run_server_database.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

namespace {

using run_checks::check;
using run_checks::checkDao;
using run_checks::rowsOf;

// Opens the database named by the arguments; false on a usage error.
bool openDatabase(const QStringList &arguments)
{
    kz::KzSqlDatabase *database = kz::KzSqlDatabase::getSingleton();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("QSQLITE")) {
        database->setDriverName(arguments.at(1));
        database->setDatabaseName(arguments.at(2));
        // The foreign keys of the script hold only when SQLite enforces them.
        QSqlQuery pragma(kz::KzSqlDatabase::getDatabase());
        check(pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")), QStringLiteral("foreign keys on"));
        return true;
    }
    return run_checks::openServerDatabase(arguments, {QStringLiteral("QPSQL")});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!openDatabase(app.arguments())) {
        std::fprintf(stderr, "usage: one_to_one_run QSQLITE <file> | QPSQL <database> <host> <port> <user>\n");
        return 2;
    }

    hr::employee alone;
    alone.setname(QStringLiteral("without a badge"));
    checkDao(kz::dao::insert(alone), QStringLiteral("insert the employee without a badge"));
    check(alone.getid() > 0, QStringLiteral("numbered employee id: %1").arg(alone.getid()));

    auto badge = std::make_shared<hr::badge>();
    badge->setcode(QStringLiteral("B-2"));
    hr::employee holder(2);
    holder.setname(QStringLiteral("with a badge"));
    holder.setbadge(badge);
    checkDao(kz::dao::save_with_relation({QStringLiteral("badge")}, holder),
             QStringLiteral("save the employee with its badge"));
    check(badge->getid() == 2, QStringLiteral("badge id: %1").arg(badge->getid()));
    check(rowsOf<hr::employee>() == 2 && rowsOf<hr::badge>() == 1, QStringLiteral("rows after the saves"));

    hr::employee readAlone(alone.getid());
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("badge")}, readAlone),
             QStringLiteral("fetch the employee without a badge"));
    check(readAlone.getname() == QStringLiteral("without a badge") && !readAlone.getbadge(),
          QStringLiteral("the numbered employee read back"));

    hr::employee readHolder(2);
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("badge")}, readHolder),
             QStringLiteral("fetch the employee with its badge"));
    check(readHolder.getname() == QStringLiteral("with a badge") && readHolder.getbadge()
              && readHolder.getbadge()->getcode() == QStringLiteral("B-2"),
          QStringLiteral("employee 2 read back with its badge"));

    hr::badge readBadge(2);
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("employee")}, readBadge),
             QStringLiteral("fetch the badge with its employee"));
    check(readBadge.getcode() == QStringLiteral("B-2") && readBadge.getemployee()
              && readBadge.getemployee()->getname() == QStringLiteral("with a badge"),
          QStringLiteral("badge 2 read back with its employee"));

    checkDao(kz::dao::delete_by_id(*badge), QStringLiteral("delete the badge"));
    checkDao(kz::dao::delete_by_id(holder), QStringLiteral("delete the employee of the badge"));
    checkDao(kz::dao::delete_by_id(alone), QStringLiteral("delete the employee without a badge"));
    check(rowsOf<hr::employee>() == 0 && rowsOf<hr::badge>() == 0, QStringLiteral("rows after the deletes"));

    return run_checks::finish();
}
