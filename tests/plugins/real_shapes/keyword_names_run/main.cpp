// Stores, reads and deletes the generated classes of the imported schema of
// key-word names ("group", "order", "order-item", "sale line" with "unit
// price", and "reply-to") through the mapping library: on a new SQLite file
// whose tables the program creates, or on a server database made by the DDL
// export's script. Rows with ids the database numbers and with given ids,
// each relation fetched from both sides, updates, exist, count, a user query
// on a spaced column, then every row deleted.
//
// Arguments: QSQLITE and the database file, or QPSQL or QMYSQL, the database
// name, host, port and user; the server's password comes from the
// environment variable TVL_RUN_PASSWORD. Every check that fails is printed;
// the exit status is 0 only when all passed.

#include SHOP_ALL_INCLUDE
#include "run_checks.h"
#include "run_server_database.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

using run_checks::check;
using run_checks::checkDao;
using run_checks::rowsOf;

// Opens the database named by the arguments; false on a usage error.
bool openDatabase(const QStringList &arguments, bool &created)
{
    kz::KzSqlDatabase *database = kz::KzSqlDatabase::getSingleton();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("QSQLITE")) {
        database->setDriverName(arguments.at(1));
        database->setDatabaseName(arguments.at(2));
        created = true;
        return true;
    }
    return run_checks::openServerDatabase(arguments, {QStringLiteral("QPSQL"), QStringLiteral("QMYSQL")});
}

void createTables()
{
    checkDao(kz::dao::create_table<group>(), QStringLiteral("create \"group\""));
    checkDao(kz::dao::create_table<order>(), QStringLiteral("create \"order\""));
    checkDao(kz::dao::create_table<order_item>(), QStringLiteral("create \"order-item\""));
    checkDao(kz::dao::create_table<sale_line>(), QStringLiteral("create \"sale line\""));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool create = false;
    if (!openDatabase(app.arguments(), create)) {
        std::fprintf(stderr, "usage: keyword_names_run QSQLITE <file> | QPSQL|QMYSQL <database> <host> <port> <user>\n");
        return 2;
    }
    if (create)
        createTables();

    // A group numbered by the database, one with its id given.
    auto north = std::make_shared<group>();
    north->setname(QStringLiteral("north"));
    north->setreply_to(QStringLiteral("north@example.org"));
    checkDao(kz::dao::insert(*north), QStringLiteral("insert the numbered group"));
    check(north->getid() > 0, QStringLiteral("numbered group id: %1").arg(north->getid()));
    group south(500);
    south.setname(QStringLiteral("south"));
    checkDao(kz::dao::insert(south), QStringLiteral("insert the group with its id"));
    check(south.getid() == 500, QStringLiteral("given group id: %1").arg(south.getid()));

    auto first = std::make_shared<order>();
    first->setnote(QStringLiteral("first"));
    first->setgroup_id(north);
    checkDao(kz::dao::insert(*first), QStringLiteral("insert the order"));
    check(first->getid() > 0, QStringLiteral("numbered order id: %1").arg(first->getid()));

    auto item = std::make_shared<order_item>(700);
    item->setquantity(3);
    item->setorder_id(first);
    checkDao(kz::dao::insert(*item), QStringLiteral("insert the order item with its id"));

    sale_line cheap;
    cheap.setunit_price(9.5);
    cheap.setreply_to(QStringLiteral("cheap@example.org"));
    cheap.setitem_id(item);
    checkDao(kz::dao::insert(cheap), QStringLiteral("insert the numbered sale line"));
    sale_line dear(900);
    dear.setunit_price(120.75);
    dear.setitem_id(item);
    checkDao(kz::dao::insert(dear), QStringLiteral("insert the sale line with its id"));
    check(rowsOf<sale_line>() == 2, QStringLiteral("sale lines after the inserts"));

    // Updates, then every relation fetched.
    cheap.setunit_price(10.25);
    checkDao(kz::dao::update(cheap), QStringLiteral("update the sale line"));
    item->setquantity(4);
    checkDao(kz::dao::update(*item), QStringLiteral("update the order item"));
    first->setnote(QStringLiteral("first, changed"));
    checkDao(kz::dao::update_with_relation({QStringLiteral("group_id")}, *first), QStringLiteral("update the order"));

    group readNorth(north->getid());
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("list_of_order")}, readNorth),
             QStringLiteral("fetch the group with its orders"));
    check(readNorth.getreply_to() == QStringLiteral("north@example.org") && readNorth.list_of_order().count() == 1
              && readNorth.list_of_order().getByPosition(0)->getnote() == QStringLiteral("first, changed"),
          QStringLiteral("the group read back with its order"));

    order readFirst(first->getid());
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("group_id"), QStringLiteral("list_of_order_item")},
                                                readFirst),
             QStringLiteral("fetch the order with its group and items"));
    check(readFirst.getgroup_id() && readFirst.getgroup_id()->getname() == QStringLiteral("north")
              && readFirst.list_of_order_item().count() == 1
              && readFirst.list_of_order_item().getByPosition(0)->getquantity() == 4,
          QStringLiteral("the order read back with its group and item"));

    order_item readItem(700);
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("order_id"), QStringLiteral("list_of_sale_line")},
                                                readItem),
             QStringLiteral("fetch the order item with its order and sale lines"));
    check(readItem.getorder_id() && readItem.getorder_id()->getid() == first->getid()
              && readItem.list_of_sale_line().count() == 2,
          QStringLiteral("the order item read back with its order and sale lines"));

    list_of_sale_line lines;
    checkDao(kz::dao::fetch_all_with_relation({QStringLiteral("item_id")}, lines),
             QStringLiteral("fetch every sale line with its item"));
    double total = 0;
    for (const auto &line : lines) {
        total += line.second->getunit_price();
        check(line.second->getitem_id() && line.second->getitem_id()->getquantity() == 4,
              QStringLiteral("sale line %1 read back with its item").arg(line.first));
    }
    check(lines.count() == 2 && total == 131.0, QStringLiteral("sale lines read back: %1, %2").arg(lines.count()).arg(total));

    check(kz::dao::exist(*item).getValue(), QStringLiteral("the order item exists"));
    long owners = -1;
    checkDao(kz::dao::count_with_relation<order_item>(owners, {QStringLiteral("list_of_sale_line")}),
             QStringLiteral("count the order items with their sale lines"));
    check(owners == 1, QStringLiteral("order items counted with their sale lines: %1").arg(owners));

    kz::KzSqlQuery query;
    query.where(QStringLiteral("sale line.unit price")).isEqualTo(10.25);
    check(query.isValid(), QStringLiteral("user query on \"unit price\": ") + query.getError().text());
    list_of_sale_line found;
    checkDao(kz::dao::fetch_by_query(query, found), QStringLiteral("fetch the sale lines by price"));
    check(found.count() == 1 && found.getByPosition(0)->getreply_to() == QStringLiteral("cheap@example.org"),
          QStringLiteral("sale lines found by price: %1").arg(found.count()));

    checkDao(kz::dao::delete_by_id(cheap), QStringLiteral("delete the numbered sale line"));
    checkDao(kz::dao::delete_by_id(dear), QStringLiteral("delete the sale line with its id"));
    checkDao(kz::dao::delete_by_id(*item), QStringLiteral("delete the order item"));
    checkDao(kz::dao::delete_by_id(*first), QStringLiteral("delete the order"));
    checkDao(kz::dao::delete_by_id(*north), QStringLiteral("delete the numbered group"));
    checkDao(kz::dao::delete_by_id(south), QStringLiteral("delete the group with its id"));
    check(rowsOf<sale_line>() == 0 && rowsOf<order_item>() == 0 && rowsOf<order>() == 0 && rowsOf<group>() == 0,
          QStringLiteral("rows after the deletes"));
    check(!kz::dao::exist(*item).getValue(), QStringLiteral("the order item is gone"));

    return run_checks::finish();
}
