// The statement bound by position stores every value as Qt's SQLite driver
// stores it through QSqlQuery: same type, same bytes, in columns of each
// affinity.

#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/database/kz_sqlite_statement.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/database/kz_sqlite_unsigned.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

#include <limits>

using namespace database_test;

namespace {

// One column of each affinity, and one without.
const char *const kTable = "CREATE TABLE t (n INTEGER PRIMARY KEY, plain, whole INTEGER, "
                           "words TEXT, decimal REAL, number NUMERIC)";
// SQLite numbers named parameters by first appearance, so :n is position 1 and :a to :e are 2 to
// 6. That lets the same text be bound by name through QSqlQuery and by position through the
// statement.
const char *const kInsert =
    "INSERT INTO t (n, plain, whole, words, decimal, number) VALUES (:n, :a, :b, :c, :d, :e)";

// Each column of row n as "type:quoted:hex".
QStringList storedRow(const QSqlDatabase &database, int n)
{
    // A failed query or a missing row comes back as a one-element list with its message, so that a
    // comparison with a stored row fails and shows the reason.
    QSqlQuery read(database);
    QStringList stored;
    if (!read.exec(QStringLiteral("SELECT plain, whole, words, decimal, number FROM t WHERE n = %1").arg(n)))
        return {read.lastError().text()};
    if (!read.next())
        return {QStringLiteral("no row")};
    for (const char *column : {"plain", "whole", "words", "decimal", "number"}) {
        QSqlQuery each(database);
        // The type tells apart values that read alike, and hex() shows the bytes behind a zero
        // character, where quote() stops. The text 0012 gives text:'0012':30303132 in the column
        // without affinity, but integer:12:3132 in the INTEGER one. A null gives null:NULL: with
        // nothing after the last colon.
        each.exec(QStringLiteral("SELECT typeof(%1) || ':' || quote(%1) || ':' || hex(%1) FROM t WHERE n = %2")
                      .arg(QLatin1String(column))
                      .arg(n));
        stored.append(each.next() ? each.value(0).toString() : each.lastError().text());
    }
    return stored;
}

} // namespace

// What the driver stores is itself the expectation in the comparison test, so its data rows name
// only input values. The other tests cover what a single row can't show: repeated runs, bad
// positions and a lost transaction.
class KzSqliteStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void storesWhatTheDriverStores_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("invalid") << QVariant();
        // A variant made from a type alone is null but still names its type. Code that looked at
        // the type first would store 0 or an empty text here instead of a null.
        QTest::newRow("null int") << QVariant(QMetaType::fromType<int>());
        QTest::newRow("null bool") << QVariant(QMetaType::fromType<bool>());
        QTest::newRow("null uint") << QVariant(QMetaType::fromType<uint>());
        QTest::newRow("null long long") << QVariant(QMetaType::fromType<qlonglong>());
        QTest::newRow("null double") << QVariant(QMetaType::fromType<double>());
        QTest::newRow("null long") << QVariant(QMetaType::fromType<long>());
        QTest::newRow("null typed text") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("null typed bytes") << QVariant(QMetaType::fromType<QByteArray>());
        QTest::newRow("null typed date-time") << QVariant(QMetaType::fromType<QDateTime>());
        QTest::newRow("null typed uuid") << QVariant(QMetaType::fromType<QUuid>());
        // Here the variant does hold a value, a null QString, unlike the typed nulls above. The
        // next row, with an empty but not null string, keeps the two cases apart.
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("empty text") << QVariant(QStringLiteral(""));
        QTest::newRow("ascii text") << QVariant(QStringLiteral("a name"));
        // Affinity acts on what is bound: text stays 0012 in the TEXT column and becomes the
        // number 12 in the numeric ones. Binding a number instead would lose the zeros everywhere.
        QTest::newRow("text that looks like a number") << QVariant(QStringLiteral("0012"));
        QTest::newRow("non-ASCII text") << QVariant(QStringLiteral("Zürich 東京 \U0001F600"));
        // A surrogate without its partner has no valid UTF-8 form, so the conversion has to
        // replace it. The three rows place it before ordinary characters, as a low half alone, and
        // at the very end, where there is no next character to look at.
        QTest::newRow("lone high surrogate") << QVariant(QStringLiteral("a") + QChar(0xd800) + QStringLiteral("bc"));
        QTest::newRow("lone low surrogate") << QVariant(QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b"));
        QTest::newRow("high surrogate at the end") << QVariant(QStringLiteral("ab") + QChar(0xd83d));
        // The zero is part of the text, so its length has to be passed along; a text read up to
        // its terminator would end after "a".
        QTest::newRow("text with a zero") << QVariant(QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"));
        // The only non-ASCII character comes last, after 5000 plain ones, and takes two bytes in
        // UTF-8: 5002 bytes in all, against 5001 characters.
        QTest::newRow("long text") << QVariant(QString(5000, QLatin1Char('x')) + QStringLiteral("é"));
        QTest::newRow("int") << QVariant(-42);
        QTest::newRow("bool true") << QVariant(true);
        QTest::newRow("bool false") << QVariant(false);
        // 4294967295 does not fit a signed 32-bit integer; narrowed to one it would be stored as
        // -1.
        QTest::newRow("uint max") << QVariant(std::numeric_limits<uint>::max());
        QTest::newRow("long long max") << QVariant(std::numeric_limits<qlonglong>::max());
        QTest::newRow("long long min") << QVariant(std::numeric_limits<qlonglong>::min());
        // SQLite's integers are signed 64-bit and end at 9223372036854775807, so this value,
        // 18446744073709551615, has no integer form there. The small value in the next row has the
        // same type but does fit.
        QTest::newRow("unsigned long long max") << QVariant(std::numeric_limits<qulonglong>::max());
        QTest::newRow("unsigned long long small") << QVariant(qulonglong(7));
        // fromValue() keeps the exact C++ type in the variant, so these rows reach the handling of
        // types other than the common int and qlonglong.
        QTest::newRow("long") << QVariant::fromValue(-123456789012L);
        QTest::newRow("unsigned long") << QVariant::fromValue(12UL);
        QTest::newRow("short") << QVariant::fromValue(short(-5));
        QTest::newRow("unsigned short") << QVariant::fromValue(ushort(65535));
        QTest::newRow("signed char") << QVariant::fromValue(static_cast<signed char>(-3));
        QTest::newRow("unsigned char") << QVariant::fromValue(static_cast<uchar>(200));
        QTest::newRow("double") << QVariant(0.1);
        // A whole double becomes the integer 3 in the INTEGER and NUMERIC columns but stays real
        // in the REAL one and in the one without affinity.
        QTest::newRow("double whole") << QVariant(3.0);
        QTest::newRow("double huge") << QVariant(1e300);
        QTest::newRow("float") << QVariant::fromValue(1.5f);
        QTest::newRow("null bytes") << QVariant(QByteArray());
        QTest::newRow("empty bytes") << QVariant(QByteArray(""));
        // The length is given because the bytes include a zero; without it QByteArray would stop
        // after "a".
        QTest::newRow("bytes") << QVariant(QByteArray("a\0b\xff", 4));
        // The 67 milliseconds need a leading zero, .067, so a fraction written without padding
        // would differ.
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 4, 5, 67), QTimeZone::utc()));
        QTest::newRow("local date-time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 4, 5)));
        QTest::newRow("invalid date-time") << QVariant(QDateTime());
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
        QTest::newRow("null date") << QVariant(QDate());
        QTest::newRow("time") << QVariant(QTime(1, 2, 3, 4));
        QTest::newRow("null time") << QVariant(QTime());
        QTest::newRow("uuid") << QVariant(QUuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}")));
        QTest::newRow("null uuid") << QVariant(QUuid());
        QTest::newRow("char") << QVariant(QChar(0x00e9));
    }

    // The same value through QSqlQuery as the mapping binds it (row 1) and
    // through the statement (row 2), into every column.
    void storesWhatTheDriverStores()
    {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("statement.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(QSqlQuery(database).exec(QLatin1String(kTable)));

        QSqlQuery usual(database);
        QVERIFY(usual.prepare(QLatin1String(kInsert)));
        // The key is the one intended difference between the two rows, and storedRow() leaves it
        // out.
        usual.bindValue(QStringLiteral(":n"), 1);
        for (const char *name : {":a", ":b", ":c", ":d", ":e"})
            usual.bindValue(QLatin1String(name), value);
        // This adjusts values already bound to the query, so it has to come after the last
        // bindValue() and before exec().
        kz::fitUnsignedValuesForSqlite(usual);
        QVERIFY2(usual.exec(), qPrintable(usual.lastError().text()));

        kz::KzSqliteStatement statement(database, QLatin1String(kInsert));
        QVERIFY2(statement.isValid(), qPrintable(statement.error().text()));
        QVERIFY(statement.bind(1, 2));
        for (int position = 2; position <= 6; ++position)
            QVERIFY(statement.bind(position, value));
        const QSqlError ran = statement.run();
        QVERIFY2(!ran.isValid(), qPrintable(ran.text()));

        QCOMPARE(storedRow(database, 2), storedRow(database, 1));
    }

    // Values bound for one run stay bound until it ends, and the next run
    // starts from fresh bindings: the texts of a many-row statement (long
    // ones too) are each their own row's, once the caller's values are gone,
    // and a position bound again holds the last value, a null too.
    void eachRunStoresItsOwnValues()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("runs.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY, a, b, c)")));
        kz::KzSqliteStatement statement(
            database, QStringLiteral("INSERT INTO t (n, a, b, c) VALUES (?1, ?2, ?3, ?4), (?5, ?6, ?7, ?8)"));
        QVERIFY2(statement.isValid(), qPrintable(statement.error().text()));
        // The length grows with n: row 4 has 80000 accented characters, 160000 bytes in UTF-8,
        // besides its prefix. Each call returns a temporary that is gone once the bind is done, so
        // a statement that kept a pointer into it would store garbage or another row's text.
        const auto text = [](int n) { return QStringLiteral("text %1 ").arg(n) + QString(n * 20000, QChar(0x00e9)); };
        for (int run = 0; run < 2; ++run) {
            for (int row = 0; row < 2; ++row) {
                // Two runs of two rows number the rows 1 to 4: run 1, row 0 is n = 3. Within a
                // run, row 0 uses positions 1 to 4 and row 1 positions 5 to 8.
                const int n = run * 2 + row + 1;
                QVERIFY(statement.bind(row * 4 + 1, n));
                QVERIFY(statement.bind(row * 4 + 2, QVariant(text(n))));
                QVERIFY(statement.bind(row * 4 + 3, QVariant(QByteArray::number(n))));
                // The same position is bound twice, and the null has to replace the text rather
                // than be skipped as if there were nothing to bind.
                QVERIFY(statement.bind(row * 4 + 4, QVariant(QStringLiteral("dropped"))));
                QVERIFY(statement.bind(row * 4 + 4, QVariant()));
            }
            // The same statement is bound again in the next round, which SQLite allows only once
            // the finished run has been reset.
            QVERIFY(!statement.run().isValid());
        }
        QSqlQuery read(database);
        // The columns a, b and c have no declared type, so SQLite converts nothing: the digits
        // bound as bytes must come back as a blob, not as text or a number.
        QVERIFY(read.exec(QStringLiteral("SELECT n, a, typeof(b), b, typeof(c) FROM t ORDER BY n")));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(read.next());
            QCOMPARE(read.value(0).toInt(), n);
            QCOMPARE(read.value(1).toString(), text(n));
            QCOMPARE(read.value(2).toString(), QStringLiteral("blob"));
            QCOMPARE(read.value(3).toByteArray(), QByteArray::number(n));
            QCOMPARE(read.value(4).toString(), QStringLiteral("null"));
        }
        QVERIFY(!read.next());
    }

    // A position the statement does not have fails the bind, a null too,
    // with SQLite's message.
    void aPositionOutOfRangeFails()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("range.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE t (a)")));
        kz::KzSqliteStatement statement(database, QStringLiteral("INSERT INTO t (a) VALUES (?1)"));
        // The statement has position 1 only. A null, an integer and a text each have to report the
        // failure, since SQLite binds them through different functions.
        for (const QVariant &value : {QVariant(), QVariant(1), QVariant(QStringLiteral("x"))}) {
            QVERIFY(!statement.bind(2, value));
            QVERIFY(statement.error().databaseText().contains(QStringLiteral("range")));
        }
    }

    // After SQLITE_FULL, SQLite has rolled back the scope's transaction by
    // itself: the next run would commit on its own and is refused instead.
    void aRunAfterTheDatabaseEndedTheTransactionIsRefused()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("full.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QSqlQuery setup(database);
        QVERIFY(setup.exec(QStringLiteral("CREATE TABLE t (a)")));
        QVERIFY(setup.exec(QStringLiteral("PRAGMA page_count")) && setup.next());
        // The limit leaves room for two more pages: with 2 in use it becomes 4. It holds for this
        // connection and is not stored in the file, so the statement has to run on the same one.
        QVERIFY(setup.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(setup.value(0).toInt() + 2)));
        setup.finish();
        {
            kz::KzTransactionScope scope(database);
            kz::KzSqliteStatement statement(database, QStringLiteral("INSERT INTO t (a) VALUES (?1)"));
            QVERIFY(statement.bind(1, QStringLiteral("before")));
            QVERIFY(!statement.run().isValid());
            // Five times 4096 bytes need more than the two pages left at SQLite's usual page size,
            // so this run fails with a full database, while the short text before it fitted.
            QVERIFY(statement.bind(1, QByteArray(5 * 4096, 'x')));
            QVERIFY(statement.run().isValid());
            // This text is as short as the first one, so lack of space can't explain why its run
            // fails.
            QVERIFY(statement.bind(1, QStringLiteral("after")));

            const QSqlError after = statement.run();

            QVERIFY2(after.isValid(), "a run outside the transaction was made");
            // Even asked to commit, the scope has to report an error, because its transaction is
            // already gone.
            QVERIFY(scope.finish(true).isValid());
        }
        QSqlQuery count(database);
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && count.next());
        // Zero rows means both that "before" went with the rollback and that "after" was not
        // stored on its own.
        QCOMPARE(count.value(0).toInt(), 0);
    }
};

TVL_TEST_CLASS(KzSqliteStatementTest);

#include "kz_sqlite_statement_test.moc"
