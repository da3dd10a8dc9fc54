// A read-only class (a view imported from a schema): data access reads its
// rows and refuses every write with the class named, leaving the rows as
// they were.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "kzeron/database/sqlite_fixture.h"
#include "support/test_registry.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace read_only_test {

// Maps a small struct to a table, marks the mapping read-only and checks that fetches work while
// each listed write is refused. The table is rebuilt by init() before every test and every data
// row, and its one row goes in through plain SQL because the data access would refuse it. The
// writes are stored as functions in refusesWrites_data(), and refusesWrites() calls one per run
// with a changed copy of the stored row. storedRows() then reads the table by plain SQL, so the
// check does not lean on the data access being tested.
struct view_row
{
    long m_id = 0;
    QString m_name;
};

} // namespace read_only_test

KZ_DECLARE_MAPPED_CLASS(read_only_test::view_row, kz::trait::no_base_class_defined, 0)

template <>
void kz::register_class(kz::KzClass<read_only_test::view_row> &descriptor)
{
    descriptor.setName(QStringLiteral("t_view_row"));
    // This flag belongs to the mapped class and not to the database. Creating the table from the
    // mapping still works with it set, and init() relies on that.
    descriptor.setDaoReadOnly(true);
    kz::KzDataMemberX<read_only_test::view_row> *members = descriptor.dataMemberX();
    members->id(&read_only_test::view_row::m_id, QStringLiteral("id"));
    members->add(&read_only_test::view_row::m_name, QStringLiteral("name"));
}

using read_only_test::view_row;
using Write = std::function<QSqlError(view_row &)>;
// QTest keeps the values of a column as meta types, so the function type has to be declared as one
// before addColumn and QFETCH use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Write)

namespace {

// Gives each row as "id|name", for example "1|one". If the query fails the list is empty, which
// does not match the expected row, so the failure still shows in the test.
QStringList storedRows()
{
    QStringList rows;
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    query.exec(QStringLiteral("SELECT id, name FROM t_view_row ORDER BY id"));
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return rows;
}

} // namespace

class ReadOnlyClassTest : public QObject
{
    Q_OBJECT

private:
    // One directory serves all runs of the test object and is deleted with it.
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        database_test::useFreshSqliteFile(m_dir, QStringLiteral("read_only.db"));
        QSqlQuery query(kz::KzSqlDatabase::getDatabase());
        query.exec(QStringLiteral("DROP TABLE IF EXISTS t_view_row"));
        const QSqlError created = kz::dao::create_table<view_row>();
        QVERIFY2(!created.isValid(), qPrintable(created.text()));
        // A row inserted here is the state that every refused write has to leave behind.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t_view_row (id, name) VALUES (1, 'one')")));
    }

    void reads()
    {
        view_row read;
        read.m_id = 1;
        const QSqlError fetched = kz::dao::fetch_by_id(read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(read.m_name, QStringLiteral("one"));
        kz::KzCollection<long, std::shared_ptr<view_row>> all;
        QVERIFY(!kz::dao::fetch_all(all).isValid());
        // QCOMPARE needs both sides to have the same type, hence 1L for the long count.
        QCOMPARE(all.count(), 1L);
    }

    void refusesWrites_data()
    {
        QTest::addColumn<Write>("write");
        // Each lambda is wrapped in Write because QTest compares the type of the value with that
        // of the column, and a bare lambda has a type of its own.
        QTest::newRow("insert") << Write([](view_row &row) { return kz::dao::insert(row); });
        QTest::newRow("update") << Write([](view_row &row) { return kz::dao::update(row); });
        QTest::newRow("save") << Write([](view_row &row) { return kz::dao::save(row); });
        QTest::newRow("delete by id") << Write([](view_row &row) { return kz::dao::delete_by_id(row); });
        // No object takes part in this write, so the row that is passed in is ignored.
        QTest::newRow("delete all") << Write([](view_row &) { return kz::dao::delete_all<view_row>(); });
        QTest::newRow("save with relation, stored")
            << Write([](view_row &row) { return kz::dao::save_with_relation(QStringList(), row); });
        // The id 0 makes the object a new one, while the row above keeps the id 1 of the stored
        // row. The two cover both ways that a save can go, insert and update.
        QTest::newRow("save with relation, new") << Write([](view_row &row) {
            row.m_id = 0;
            return kz::dao::save_with_relation(QStringList(), row);
        });
        QTest::newRow("save with relation of a list, new") << Write([](view_row &row) {
            // The list holds a copy of the row, so setting its id to 0 leaves the caller's object
            // alone.
            QList<std::shared_ptr<view_row>> rows{std::make_shared<view_row>(row)};
            rows.first()->m_id = 0;
            return kz::dao::save_with_relation(QStringList(), rows);
        });
    }

    void refusesWrites()
    {
        QFETCH(Write, write);
        // The object has the id of the stored row and another name, so an update or a save that
        // got through would leave "1|changed" in the table.
        view_row row;
        row.m_id = 1;
        row.m_name = QStringLiteral("changed");
        const QSqlError refused = write(row);
        QVERIFY(refused.isValid());
        // The error names the C++ class with its namespace, as it was given to the mapping macro,
        // and not the table t_view_row.
        QVERIFY2(refused.text().contains(QStringLiteral("the class 'read_only_test::view_row' is read only")),
                 qPrintable(refused.text()));
        QCOMPARE(storedRows(), QStringList{QStringLiteral("1|one")});
    }
};

TVL_TEST_CLASS(ReadOnlyClassTest);

#include "read_only_class_test.moc"
