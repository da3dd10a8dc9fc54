// Stores, reads and deletes the generated classes of the project "shop": a
// food group (usda::fd_group) holding its foods (usda::food_des) in a
// kz::KzCollection keyed by their ids, both classes keyed by QVariant, as an
// import of decimal keys gives them. On the SQLite file named by its
// argument it creates the tables, inserts two groups and three foods (ids of
// whole numbers, a decimal and a text), reads every group with its foods into
// the generated list of groups and every food with its group, writes the
// groups with their foods as JSON and reads that back, then deletes every
// row. The tables give a variant member a TEXT column, so SQLite gives every
// id back as its text: the collections read are keyed by that text. Every check that fails is printed; the exit status is 0 only when all
// passed.

#include "include/shop_all_include.gen.h"
#include "run_checks.h"

#include "core/mapping/archives/kz_convert_json_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

using run_checks::check;
using run_checks::checkDao;
using run_checks::rowsOf;

std::shared_ptr<usda::food_des> newFood(const QVariant &id, const QString &name,
                                        const std::shared_ptr<usda::fd_group> &group)
{
    auto food = std::make_shared<usda::food_des>();
    food->setndb_no(id);
    food->setlong_desc(name);
    food->setgroup(group);
    return food;
}

// "<food id>=<food name>" of each food the group holds, in its order.
QStringList foodsOf(const usda::fd_group &group)
{
    QStringList foods;
    const usda::fd_group::type_foods &held = group.foods();
    for (long i = 0; i < held.count(); ++i)
        foods << held.getKeyByPosition(i).toString() + QLatin1Char('=') + held.getByPosition(i)->getlong_desc();
    return foods;
}

// The group of that id in the list, or null.
std::shared_ptr<usda::fd_group> groupOf(const usda::list_of_fd_group &groups, const QVariant &id)
{
    return groups.contains(id) ? groups.getByKey(id) : std::shared_ptr<usda::fd_group>();
}

void checkGroups(const usda::list_of_fd_group &groups, const QString &how)
{
    check(groups.count() == 2, how + QStringLiteral(": groups: %1").arg(groups.count()));
    const auto vegetables = groupOf(groups, QVariant(QStringLiteral("1100")));
    const auto fruits = groupOf(groups, QVariant(QStringLiteral("900")));
    check(vegetables && vegetables->getfdgrp_desc() == QStringLiteral("Vegetables"),
          how + QStringLiteral(": group 1100"));
    check(fruits && fruits->getfdgrp_desc() == QStringLiteral("Fruits"), how + QStringLiteral(": group 900"));
    if (vegetables) {
        QStringList foods = foodsOf(*vegetables);
        foods.sort();
        check(foods == QStringList({QStringLiteral("11090.5=Broccoli, boiled"), QStringLiteral("11090=Broccoli, raw")}),
              how + QStringLiteral(": foods of 1100: ") + foods.join(QLatin1Char(',')));
    }
    if (fruits)
        check(foodsOf(*fruits) == QStringList({QStringLiteral("A-0901=Apples, raw")}),
              how + QStringLiteral(": foods of 900: ") + foodsOf(*fruits).join(QLatin1Char(',')));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: variant_key_run <SQLite file>\n");
        return 2;
    }
    kz::KzSqlDatabase *database = kz::KzSqlDatabase::getSingleton();
    database->setDriverName(QStringLiteral("QSQLITE"));
    database->setDatabaseName(app.arguments().at(1));
    checkDao(kz::dao::create_table<usda::fd_group>(), QStringLiteral("create the groups' table"));
    checkDao(kz::dao::create_table<usda::food_des>(), QStringLiteral("create the foods' table"));

    auto vegetables = std::make_shared<usda::fd_group>(QVariant(qlonglong(1100)));
    vegetables->setfdgrp_desc(QStringLiteral("Vegetables"));
    auto fruits = std::make_shared<usda::fd_group>(QVariant(qlonglong(900)));
    fruits->setfdgrp_desc(QStringLiteral("Fruits"));
    usda::list_of_fd_group written;
    written.insert(vegetables->getfdgrp_cd(), vegetables);
    written.insert(fruits->getfdgrp_cd(), fruits);
    checkDao(kz::dao::insert(written), QStringLiteral("insert the groups"));
    QList<std::shared_ptr<usda::food_des>> foods{
        newFood(QVariant(qlonglong(11090)), QStringLiteral("Broccoli, raw"), vegetables),
        newFood(QVariant(11090.5), QStringLiteral("Broccoli, boiled"), vegetables),
        newFood(QVariant(QStringLiteral("A-0901")), QStringLiteral("Apples, raw"), fruits)};
    checkDao(kz::dao::insert(foods), QStringLiteral("insert the foods"));
    check(rowsOf<usda::fd_group>() == 2 && rowsOf<usda::food_des>() == 3, QStringLiteral("rows after the inserts"));

    usda::list_of_fd_group read;
    checkDao(kz::dao::fetch_all_with_relation({QStringLiteral("foods")}, read),
             QStringLiteral("fetch the groups with their foods"));
    checkGroups(read, QStringLiteral("fetched"));

    usda::fd_group one(QVariant(qlonglong(1100)));
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("foods")}, one),
             QStringLiteral("fetch group 1100 with its foods"));
    check(one.foods().count() == 2 && one.foods().contains(QVariant(QStringLiteral("11090.5"))),
          QStringLiteral("group 1100 read by id with its foods: %1").arg(one.foods().count()));

    QList<std::shared_ptr<usda::food_des>> readFoods;
    checkDao(kz::dao::fetch_all_with_relation({QStringLiteral("group")}, readFoods),
             QStringLiteral("fetch the foods with their groups"));
    check(readFoods.size() == 3, QStringLiteral("foods fetched: %1").arg(readFoods.size()));
    for (const auto &food : std::as_const(readFoods)) {
        const bool apple = food->getndb_no() == QVariant(QStringLiteral("A-0901"));
        check(food->getgroup() && food->getgroup()->getfdgrp_cd() == QVariant(QString::fromLatin1(apple ? "900" : "1100"))
                  && food->getgroup()->getfdgrp_desc() == QString::fromLatin1(apple ? "Fruits" : "Vegetables"),
              QStringLiteral("the group of food ") + food->getndb_no().toString());
    }

    const QString json = kz::cvt::toJsonText(read);
    check(!json.isEmpty(), QStringLiteral("the groups written as JSON"));
    usda::list_of_fd_group fromJson;
    const kz::KzBool parsed = kz::cvt::fromJsonText(fromJson, json);
    check(parsed.getValue(), QStringLiteral("the groups read from JSON: ") + parsed.getDescription());
    checkGroups(fromJson, QStringLiteral("read from JSON"));
    check(kz::cvt::toJsonText(fromJson) == json, QStringLiteral("the JSON read back writes the same text"));

    checkDao(kz::dao::delete_by_id(foods), QStringLiteral("delete the foods"));
    checkDao(kz::dao::delete_by_id(written), QStringLiteral("delete the groups"));
    check(rowsOf<usda::fd_group>() == 0 && rowsOf<usda::food_des>() == 0, QStringLiteral("rows after the deletes"));

    return run_checks::finish();
}
