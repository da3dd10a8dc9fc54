// Unsigned 64-bit members through SQLite: every value of the type is stored
// and read back exactly, as key and as plain member, and a value in the
// signed range keeps the integer that files written before hold.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "kzeron/database/sqlite_fixture.h"
#include "support/test_registry.h"

#include <QSqlQuery>
#include <QtTest>

#include <limits>

namespace unsigned_test {

// Holds the same value as key, as plain quint64 and as unsigned long. Qt defines quint64 as
// unsigned long long, which is a different type to templates even where both have the same width.
struct wide
{
    quint64 m_id = 0;
    quint64 m_big = 0;
    unsigned long m_long = 0;
};

} // namespace unsigned_test

KZ_DECLARE_MAPPED_CLASS(unsigned_test::wide, kz::trait::no_base_class_defined, 0)

template <>
void kz::register_class(kz::KzClass<unsigned_test::wide> &descriptor)
{
    // The table and column names are repeated in the plain SQL of init and roundTrips, so a rename
    // has to be made there too.
    descriptor.setName(QStringLiteral("t_wide"));
    kz::KzDataMemberX<unsigned_test::wide> *members = descriptor.dataMemberX();
    members->id(&unsigned_test::wide::m_id, QStringLiteral("id"));
    members->add(&unsigned_test::wide::m_big, QStringLiteral("big"));
    members->add(&unsigned_test::wide::m_long, QStringLiteral("wide"));
}

using unsigned_test::wide;

class UnsignedValuesTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so all data rows share one directory and one file name.
    QTemporaryDir m_dir;

private slots:
    // Qt Test calls this before each data row. The table has to be empty every time: roundTrips
    // reads the first row without a WHERE clause and expects a count of 0 at the end.
    void init()
    {
        database_test::useFreshSqliteFile(m_dir, QStringLiteral("unsigned.db"));
        QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("DROP TABLE IF EXISTS t_wide"));
        const QSqlError created = kz::dao::create_table<wide>();
        QVERIFY2(!created.isValid(), qPrintable(created.text()));
    }

    void roundTrips_data()
    {
        QTest::addColumn<quint64>("value");
        // What the column holds: the value itself in the signed range, the
        // integer of the same bits above it.
        QTest::addColumn<qlonglong>("stored");

        // The last two rows lie above the signed range. 9223372036854775808 has only the top bit
        // set and is stored as -9223372036854775808; the maximum has all 64 bits set and is stored
        // as -1.
        const quint64 max = std::numeric_limits<quint64>::max();
        const quint64 signedMax = quint64(std::numeric_limits<qint64>::max());
        QTest::newRow("one") << quint64(1) << qlonglong(1);
        QTest::newRow("the signed maximum") << signedMax << std::numeric_limits<qint64>::max();
        QTest::newRow("one above the signed maximum") << signedMax + 1 << std::numeric_limits<qint64>::min();
        QTest::newRow("the maximum") << max << qlonglong(-1);
    }

    void roundTrips()
    {
        QFETCH(quint64, value);
        QFETCH(qlonglong, stored);

        wide written;
        written.m_id = value;
        written.m_big = value;
        written.m_long = static_cast<unsigned long>(value);
        const QSqlError inserted = kz::dao::insert(written);
        QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));

        QSqlQuery column(kz::KzSqlDatabase::getDatabase());
        QVERIFY(column.exec(QStringLiteral("SELECT typeof(id), id, typeof(big), big, wide FROM t_wide")));
        QVERIFY(column.next());
        // The type is checked apart from the number, because toLongLong would also convert a text
        // or real column and hide the wrong storage. A real could not hold every 64-bit integer
        // exactly.
        QCOMPARE(column.value(0).toString(), QStringLiteral("integer"));
        QCOMPARE(column.value(1).toLongLong(), stored);
        QCOMPARE(column.value(2).toString(), QStringLiteral("integer"));
        QCOMPARE(column.value(3).toLongLong(), stored);
        QCOMPARE(column.value(4).toLongLong(), stored);

        // Only the key is filled in, so the other members can match only if the fetch found the
        // row, which needs the key bound in the same form as it was stored.
        wide read;
        read.m_id = value;
        const QSqlError fetched = kz::dao::fetch_by_id(read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(read.m_big, value);
        QCOMPARE(quint64(read.m_long), value);

        // The update and the delete must find the row by the same key. The small value 5 also
        // shows that a column can go from a value above the signed range back to an ordinary one.
        read.m_big = 5;
        const QSqlError updated = kz::dao::update(read);
        QVERIFY2(!updated.isValid(), qPrintable(updated.text()));
        wide again;
        again.m_id = value;
        QVERIFY(!kz::dao::fetch_by_id(again).isValid());
        QCOMPARE(again.m_big, quint64(5));

        const QSqlError deleted = kz::dao::delete_by_id(again);
        QVERIFY2(!deleted.isValid(), qPrintable(deleted.text()));
        // Starts at -1 so that a count that wrote nothing could not pass for the expected 0.
        long rows = -1;
        QVERIFY(!kz::dao::count<wide>(rows).isValid());
        QCOMPARE(rows, 0L);
    }
};

TVL_TEST_CLASS(UnsignedValuesTest);

#include "unsigned_values_test.moc"
