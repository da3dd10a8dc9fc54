/*
 * Times inserting, fetching and updating a list of rows, once through kz::dao and once through
 * QSqlQuery statements. Each variant fills one list in memory, inserts it, fetches into a second
 * list, changes that one and writes it back, with untimed checks after the fetch and the update.
 * The first list serves as the reference for the fetch check, which needs the ids set by the
 * insert. The hand-written path relies on position: the INSERT, the SELECT, the UPDATE and
 * bindMembers all keep the nine members after the id in the same order.
 */
#include "mapping_bench_rows.h"

#include "mapping_bench_database.h"

#include "core/mapping/data_access/kz_dao.h"

#include <QSqlQuery>
#include <QVariant>

namespace mapping_bench {
namespace {

// Used by the counting queries only; the hand-written statements and register_class spell the
// table name out themselves, so a rename must reach them too.
const QString kTable = QStringLiteral("t_bench_row");

// Every value follows from the index, so both variants write identical rows. Row 35, for example,
// gets "category 1" (35 % 17), rank 35, price 8.75, weight 52.5, inactive, and stamp
// 1700000000035. The ids stay 0 until the insert.
BenchRows newRows(int count)
{
    BenchRows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<bench_row>();
        row->m_name = QStringLiteral("row %1").arg(i);
        row->m_description = QStringLiteral("a row of the benchmark, number %1").arg(i);
        row->m_category = QStringLiteral("category %1").arg(i % 17);
        row->m_quantity = i;
        row->m_rank = i % 100;
        row->m_price = i * 0.25;
        row->m_weight = i * 1.5;
        row->m_active = i % 2 == 0;
        // The base does not fit in 32 bits, so a stamp cut to an int on its way through the
        // database would fail the comparison in checkFetched.
        row->m_stamp = 1700000000000LL + i;
        rows.append(row);
    }
    return rows;
}

// What the update writes: every member but the id changes.
void changeRows(const BenchRows &rows)
{
    // The list is const but the rows it points to are not, so the caller's own objects change.
    for (const std::shared_ptr<bench_row> &row : rows) {
        // checkUpdated recognizes an updated row by this trailing star: "row 7" becomes "row 7*",
        // and no name from newRows contains one.
        row->m_name += QLatin1Char('*');
        row->m_description += QLatin1Char('*');
        row->m_category += QLatin1Char('*');
        row->m_quantity += 1;
        row->m_rank += 1;
        row->m_price += 1.0;
        row->m_weight += 1.0;
        row->m_active = !row->m_active;
        row->m_stamp += 1;
    }
}

void createTable(const BenchDatabase &database)
{
    check(!kz::dao::create_table<bench_row>().isValid(), "create table");
    // Starting from zero rows is what lets the later checks compare totals directly with count.
    check(database.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + kTable) == 0, "empty table");
}

// The rows read back are the rows written, in id order.
void checkFetched(const BenchRows &written, const BenchRows &fetched, int count)
{
    // The sizes are checked before first() and last() are used, which need count to be at least 1.
    // The two ends are compared by position, so rows coming back in another order fail here; the
    // rows between them are only counted.
    check(written.size() == count && fetched.size() == count, "every row fetched");
    check(fetched.first()->m_id == written.first()->m_id
              && fetched.last()->m_id == written.last()->m_id
              && fetched.last()->m_name == written.last()->m_name
              && fetched.last()->m_stamp == written.last()->m_stamp,
          "values read back");
}

// The update reached every row.
void checkUpdated(const BenchDatabase &database, int count)
{
    // In LIKE the % matches any run of characters while * stands for itself, so this counts the
    // names that end in a star. Only the name column is looked at.
    check(database.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + kTable
                          + QStringLiteral(" WHERE name LIKE '%*'"))
              == count,
          "every row updated");
}

// Binds the nine members after the id, in column order, to the next placeholders.
void bindMembers(QSqlQuery &statement, const bench_row &row)
{
    // addBindValue fills placeholders by position, so this order must match the column lists of
    // both the INSERT and the UPDATE; a swap could store values in the wrong columns without an
    // error.
    statement.addBindValue(row.m_name);
    statement.addBindValue(row.m_description);
    statement.addBindValue(row.m_category);
    statement.addBindValue(row.m_quantity);
    statement.addBindValue(row.m_rank);
    statement.addBindValue(row.m_price);
    statement.addBindValue(row.m_weight);
    statement.addBindValue(row.m_active);
    statement.addBindValue(row.m_stamp);
}

} // namespace

PlainTimes timeMappedRows(int count)
{
    BenchDatabase database;
    createTable(database);
    PlainTimes times;
    BenchRows written = newRows(count);
    // The ids of the new rows have to end up in written, since checkFetched compares them with the
    // fetched ones.
    times.insert = timeMappedCall("mapped insert", [&written] { return kz::dao::insert(written); });
    BenchRows fetched;
    times.fetchAll = timeMappedCall("mapped fetch all", [&fetched] { return kz::dao::fetch_all(fetched); });
    checkFetched(written, fetched, count);
    // Done between the timed calls, so the cost of changing the objects is in neither figure.
    changeRows(fetched);
    times.updateAll = timeMappedCall("mapped update", [&fetched] { return kz::dao::update(fetched); });
    checkUpdated(database, count);
    return times;
}

PlainTimes timeHandWrittenRows(int count)
{
    BenchDatabase database;
    createTable(database);
    QSqlDatabase connection = database.connection();
    PlainTimes times;
    BenchRows written = newRows(count);
    times.insert = timeTransaction(connection, [&connection, &written] {
        QSqlQuery insert = prepared(
            connection, QStringLiteral("INSERT INTO t_bench_row (id, name, description, category, "
                                       "quantity, rank, price, weight, active, stamp) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const std::shared_ptr<bench_row> &row : written) {
            // The null takes the id's placeholder, so SQLite numbers the row and bindMembers
            // continues with the second one.
            insert.addBindValue(QVariant());
            bindMembers(insert, *row);
            check(insert.exec(), "insert");
            // Kept so that checkFetched can compare ids; the update later takes its ids from the
            // fetched rows instead.
            row->m_id = static_cast<long>(insert.lastInsertId().toLongLong());
        }
    });
    BenchRows fetched;
    times.fetchAll = timeTransaction(connection, [&connection, &fetched] {
        QSqlQuery select = prepared(
            connection, QStringLiteral("SELECT id, name, description, category, quantity, rank, "
                                       "price, weight, active, stamp FROM t_bench_row"));
        check(select.exec(), "select");
        while (select.next()) {
            // A new object for each record, because the list stores pointers and a reused object
            // would make every entry show the last row. The value() indexes 0 to 9 follow the
            // SELECT's column list.
            auto row = std::make_shared<bench_row>();
            row->m_id = static_cast<long>(select.value(0).toLongLong());
            row->m_name = select.value(1).toString();
            row->m_description = select.value(2).toString();
            row->m_category = select.value(3).toString();
            row->m_quantity = select.value(4).toInt();
            row->m_rank = select.value(5).toInt();
            row->m_price = select.value(6).toDouble();
            row->m_weight = select.value(7).toDouble();
            row->m_active = select.value(8).toBool();
            row->m_stamp = select.value(9).toLongLong();
            fetched.append(row);
        }
    });
    checkFetched(written, fetched, count);
    changeRows(fetched);
    times.updateAll = timeTransaction(connection, [&connection, &fetched] {
        QSqlQuery update = prepared(
            connection, QStringLiteral("UPDATE t_bench_row SET name = ?, description = ?, "
                                       "category = ?, quantity = ?, rank = ?, price = ?, "
                                       "weight = ?, active = ?, stamp = ? WHERE id = ?"));
        for (const std::shared_ptr<bench_row> &row : fetched) {
            bindMembers(update, *row);
            // The id comes last here, as the tenth value, because its placeholder is in the WHERE
            // clause after the nine assignments.
            update.addBindValue(static_cast<qlonglong>(row->m_id));
            check(update.exec(), "update");
        }
    });
    // An UPDATE whose id matches no row still executes without error, so this count is what proves
    // that every row was reached.
    checkUpdated(database, count);
    return times;
}

} // namespace mapping_bench

using namespace mapping_bench;

// Ties each member to the column name that the hand-written SQL also uses. create_table works from
// this mapping for both variants, so a member added here also needs its place in bindMembers and
// in the three statements above.
template <>
void kz::register_class(kz::KzClass<bench_row> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_row"));
    kz::KzDataMemberX<bench_row> *registry = descriptor.dataMemberX();
    registry->id(&bench_row::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&bench_row::m_name, QStringLiteral("name"));
    registry->add(&bench_row::m_description, QStringLiteral("description"));
    registry->add(&bench_row::m_category, QStringLiteral("category"));
    registry->add(&bench_row::m_quantity, QStringLiteral("quantity"));
    registry->add(&bench_row::m_rank, QStringLiteral("rank"));
    registry->add(&bench_row::m_price, QStringLiteral("price"));
    registry->add(&bench_row::m_weight, QStringLiteral("weight"));
    registry->add(&bench_row::m_active, QStringLiteral("active"));
    registry->add(&bench_row::m_stamp, QStringLiteral("stamp"));
}
