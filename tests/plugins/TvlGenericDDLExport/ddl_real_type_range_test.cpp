// Every C++ member type's column holds that type's whole range: the full
// script of a table with one column per member type runs on the real
// database, and a row of each type's minimum and one of its maximum go in
// as bound values and come back unchanged.

#include "ddl_dialect_fixture.h"
#include "ddl_real_database.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include "support/test_registry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtTest>

#include <limits>

namespace {

// One member type: its C++ type and its least and greatest value.
struct type_range
{
    // Spelled as the model spells the member type. sameValue picks its comparison by this exact
    // spelling, so an entry without a branch there is compared as text.
    const char *cppType;
    QVariant least;
    QVariant greatest;
};

// The position in this list is the column number: entry 0 is c0 (bool) and entry 25 is c25. The
// fixture, insertRow and the read loop each call this function anew and rely on getting the same
// order.
QList<type_range> memberTypeRanges()
{
    // 70000 characters exceed the 65535 bytes a MariaDB TEXT column holds, so a column type that
    // is too small shows up. The two characters at the end take more than one byte in UTF-8 and
    // test the encoding as well.
    const QString longText = QString(70000, QLatin1Char('x')) + QStringLiteral("\u00e9\u20ac");
    QByteArray bytes;
    // Runs through all 256 byte values, the zero byte included, 273 times and then 112 bytes
    // further, so a column or driver that treats the data as text would change it.
    for (int i = 0; i < 70000; ++i)
        bytes.append(static_cast<char>(i % 256));
    // Both instants are fixed in UTC, so the values sent do not depend on the time zone of the
    // machine.
    const QDateTime firstInstant(QDate(1000, 1, 1), QTime(0, 0), Qt::UTC);
    // The 999 milliseconds need a column with three fractional digits; one that cuts or rounds
    // them gives back another instant.
    const QDateTime lastInstant(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    // "long" and "unsigned long" take the 64-bit limits by name, because the C++ types have 32
    // bits on some platforms. The unsigned minimums are written as unsigned values so that the
    // variant keeps the type of the maximum beside it.
    return {
        {"bool", false, true},
        {"kz_bool", false, true},
        {"char", -128, 127},
        {"short", std::numeric_limits<short>::min(), std::numeric_limits<short>::max()},
        {"int", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        {"long", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
        {"qint64", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
        {"qlonglong", std::numeric_limits<qlonglong>::min(), std::numeric_limits<qlonglong>::max()},
        {"quint64", qulonglong(0), std::numeric_limits<quint64>::max()},
        {"unsigned short", 0, std::numeric_limits<unsigned short>::max()},
        {"unsigned int", 0u, std::numeric_limits<unsigned int>::max()},
        {"unsigned long", qulonglong(0), qulonglong(std::numeric_limits<quint64>::max())},
        {"float", double(std::numeric_limits<float>::lowest()), double(std::numeric_limits<float>::max())},
        {"double", std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()},
        {"QString", QString(), longText},
        {"std::string", QString(), longText},
        {"std::wstring", QString(), longText},
        {"QVariant", QString(), longText},
        {"QUuid", QUuid().toString(), QUuid(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}")).toString()},
        {"QDate", QDate(1000, 1, 1), QDate(9999, 12, 31)},
        {"QTime", QTime(0, 0), QTime(23, 59, 59, 999)},
        {"QDateTime", firstInstant, lastInstant},
        {"QByteArray", QByteArray(), bytes},
        {"kz::KzDateNeutral", QStringLiteral("00010101"), QStringLiteral("99991231")},
        {"kz::KzTimeNeutral", QStringLiteral("000000"), QStringLiteral("235959")},
        {"kz::KzDateTimeNeutral", QStringLiteral("00010101000000"), QStringLiteral("99991231235959")},
    };
}

// The value as read back, in a form that compares across drivers: numbers
// as their exact text, floating values within their precision, instants in
// UTC, texts and bytes as they are.
bool sameValue(const char *cppType, const QVariant &sent, const QVariant &read)
{
    // Wrapped in a QByteArray so that == compares the characters and not the two pointers.
    const QByteArray type(cppType);
    if (type == "float" || type == "double") {
        // The tolerance is relative: the greatest float, about 3.4e38, may be off by about 3.4e33.
        // An infinite value read back still fails, since its distance from a finite one is
        // infinite.
        const double precision = type == "float" ? 1e-5 : 1e-14;
        const double expected = sent.toDouble();
        return std::abs(read.toDouble() - expected) <= std::abs(expected) * precision;
    }
    // Compared as bool because a driver may return 1 where true was sent, and the two differ as
    // text.
    if (type == "bool" || type == "kz_bool")
        return read.toBool() == sent.toBool();
    if (type == "QDateTime")
        return read.toDateTime().toUTC() == sent.toDateTime();
    if (type == "QDate")
        return read.toDate() == sent.toDate();
    if (type == "QTime")
        return read.toTime() == sent.toTime();
    // Compared as bytes, since turning them into a QString would decode them and merge sequences
    // that are not valid text.
    if (type == "QByteArray")
        return read.toByteArray() == sent.toByteArray();
    // Integers are compared by their decimal digits, so 18446744073709551615 is not rounded
    // through a double. A null and an empty QString are equal here, so an empty text that comes
    // back as NULL also passes.
    return read.toString() == sent.toString();
}

// t_range: key id, then column c<n> of the n-th member type.
class type_range_fixture : public ddl_test::project_on_disk
{
public:
    // Builds the model from the same list the rows come from: a new entry there gets its column,
    // its bound value and its comparison without a change here.
    type_range_fixture()
    {
        const model::entity_ptr range = ddl_test::entity(0, QStringLiteral("range"), QStringLiteral("t_range"));
        ddl_test::property(range, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        int n = 0;
        for (const type_range &each : memberTypeRanges())
            ddl_test::property(range, 0, QStringLiteral("c%1").arg(n++), QString::fromLatin1(each.cppType));
        save(range);
        reload();
    }
};

// Inserts the row of least or greatest values; empty on success.
QString insertRow(QSqlDatabase db, int id, bool greatest)
{
    const QList<type_range> ranges = memberTypeRanges();
    // Columns and marks both start with the id and grow together, which keeps the number of
    // question marks equal to the number of columns.
    QStringList columns{QStringLiteral("id")};
    QStringList marks{QStringLiteral("?")};
    for (int n = 0; n < ranges.count(); ++n) {
        columns << QStringLiteral("c%1").arg(n);
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(db);
    // A failed prepare is returned as text like a failed exec, so the caller's comparison with an
    // empty string prints the driver's message.
    if (!insert.prepare(QStringLiteral("INSERT INTO t_range (%1) VALUES (%2)")
                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        return insert.lastError().text();
    // Values are bound by position: the id has to come first and the ranges have to follow in list
    // order, as in the column list above.
    insert.addBindValue(id);
    for (const type_range &each : ranges)
        insert.addBindValue(greatest ? each.greatest : each.least);
    return insert.exec() ? QString() : insert.lastError().text();
}

} // namespace

class DdlRealTypeRangeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, so PostgreSQL and MariaDB both begin with restarted
    // contexts.
    void cleanup() { context_test::restartContexts(); }
    void eachColumnHoldsItsTypesRange_data();
    void eachColumnHoldsItsTypesRange();
};

TVL_TEST_CLASS(DdlRealTypeRangeTest);

void DdlRealTypeRangeTest::eachColumnHoldsItsTypesRange_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::newRow("postgresql") << ddl_test::real_db::postgresql;
    QTest::newRow("mariadb") << ddl_test::real_db::mariadb;
}

void DdlRealTypeRangeTest::eachColumnHoldsItsTypesRange()
{
    QFETCH(ddl_test::real_db, kind);
    type_range_fixture disk;
    // The export has to run before the script is picked up below by its _full suffix.
    QVERIFY(!ddl_test::exportScripts(disk, ddl_test::realDbDialect(kind), true, plugin::ddl_export::full).isEmpty());
    ddl_test::real_database database(kind, QStringLiteral("ddl_type_range"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());

    QSqlDatabase db = database.connection();
    // Row 1 holds the least values and row 2 the greatest; the loop below picks the values to
    // expect by these ids.
    QCOMPARE(insertRow(db, 1, false), QString());
    QCOMPARE(insertRow(db, 2, true), QString());
    const QList<type_range> ranges = memberTypeRanges();
    for (const int id : {1, 2}) {
        QSqlQuery read(db);
        // Has to be set before exec. It asks the driver for exact numbers as text, where a double
        // would lose the last digits of the 64-bit limits.
        read.setNumericalPrecisionPolicy(QSql::HighPrecision);
        QVERIFY2(read.exec(QStringLiteral("SELECT * FROM t_range WHERE id = %1").arg(id)) && read.next(),
                 qPrintable(read.lastError().text()));
        // Mismatches are collected so that one run names all the failing types of a row. The texts
        // are cut to 40 characters because some values are 70000 long.
        QStringList wrong;
        for (int n = 0; n < ranges.count(); ++n) {
            const QVariant sent = id == 1 ? ranges.at(n).least : ranges.at(n).greatest;
            const QVariant back = read.value(QStringLiteral("c%1").arg(n));
            if (!sameValue(ranges.at(n).cppType, sent, back))
                wrong << QStringLiteral("%1: sent %2, read %3")
                             .arg(QLatin1String(ranges.at(n).cppType), sent.toString().left(40),
                                  back.toString().left(40));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
}

#include "ddl_real_type_range_test.moc"
