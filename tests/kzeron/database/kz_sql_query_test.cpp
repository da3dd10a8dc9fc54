/*
 * Checks the query object that carries SQL text, bound values, an error and a kept result. In the
 * value tests the text is prepared on a plain QSqlQuery, resolve() hands it the bound values, and
 * the statement runs on a real SQLite table. Column names can't be bound like values, so the
 * column tests check that an unknown one sets an error and stays out of the text. The tests of
 * kept results need no database: they fill the object by hand and read single cells back.
 */
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/database/kz_sql_query.h"

#include <QSqlQuery>
#include <QTest>

using namespace database_test;

class KzSqlQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesTravelAsDataNeverAsText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" ''quoted''");
        // Pasted between quotes into the INSERT below, this value would give VALUES ('x'); DROP
        // TABLE t; --') and so end the statement early and start a second one.
        QTest::newRow("statement terminator") << QStringLiteral("x'); DROP TABLE t; --");
        QTest::newRow("keywords") << QStringLiteral("SELECT * FROM t WHERE 1=1 OR 'a'='a'");
        // The value contains the INSERT's own placeholder and a positional one, so a replacement
        // that ran over values already put in would change it.
        QTest::newRow("placeholder lookalike") << QStringLiteral(":name ? %s");
    }

    void valuesTravelAsDataNeverAsText()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("query.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE t (name TEXT)")));

        kz::KzSqlQuery insert(QStringLiteral("INSERT INTO t (name) VALUES (:name)"));
        insert.bind(QStringLiteral(":name"), value);
        // After bind() the text still holds only the placeholder; the value travels separately
        // until resolve().
        QVERIFY(!insert.query().contains(value));
        QSqlQuery statement(database);
        QVERIFY(statement.prepare(insert.query()));
        // The order matters: preparing a QSqlQuery discards its earlier bindings, so the values go
        // in after prepare() and before exec().
        insert.resolve(statement);
        QVERIFY2(statement.exec(), qPrintable(statement.lastError().text()));

        kz::KzSqlQuery select(QStringLiteral("SELECT name FROM t WHERE name = ?"));
        select.bind(value);
        QSqlQuery read(database);
        QVERIFY(read.prepare(select.query()));
        select.resolve(read);
        QVERIFY(read.exec());
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), value);
        // The name must still match exactly and the table must still exist, which shows that no
        // part of the value ran as SQL.
        QVERIFY(database.tables().contains(QStringLiteral("t")));
    }

    void unknownOrMalformedColumnsAreRefused_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("unregistered column") << QStringLiteral("no_such_column");
        QTest::newRow("unregistered table") << QStringLiteral("no_table.id");
        QTest::newRow("injected text") << QStringLiteral("id; DROP TABLE t");
        QTest::newRow("three parts") << QStringLiteral("a.b.c");
        QTest::newRow("empty") << QString();
    }

    void unknownOrMalformedColumnsAreRefused()
    {
        QFETCH(QString, column);
        // Positions 0, 1 and 2 stand for where(), orderAsc() and orderDesc(). Each gets a new
        // query, so an error from one can't make the next check pass.
        for (int position = 0; position < 3; ++position) {
            kz::KzSqlQuery query;
            QVERIFY(query.isValid());
            if (position == 0)
                query.where(column).isEqualTo(1);
            else if (position == 1)
                query.orderAsc(column);
            else
                query.orderDesc(column);
            QVERIFY(!query.isValid());
            // contains() is true for an empty argument, so the row with the empty column is exempt
            // from the text check and relies on the two error checks.
            QVERIFY(!query.query().contains(column) || column.isEmpty());
            QVERIFY(query.getError().text().contains(QStringLiteral("unknown column")));
        }
    }

    void emptyQueries()
    {
        QVERIFY(kz::KzSqlQuery().isEmpty());
        QVERIFY(kz::KzSqlQuery(QStringLiteral("   ")).isEmpty());
        QVERIFY(!kz::KzSqlQuery(QStringLiteral("WHERE 1 = 1")).isEmpty());
    }

    void keptResultRows()
    {
        kz::KzSqlQuery query(QStringLiteral("SELECT a, b FROM t"));
        // The rows come first, then the column names in the same order as the cells: row 1, column
        // "b" is the second cell of the second row, "y".
        query.setSqlResult({{1, QStringLiteral("x")}, {2, QStringLiteral("y")}},
                           {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(query.getSqlResultRowCount(), 2L);
        QCOMPARE(query.getSqlResultAt(1, QStringLiteral("b")), QVariant(QStringLiteral("y")));
        QCOMPARE(query.getSqlResultAt(0, 0L), QVariant(1));
        // Rows count from 0, so with two rows index 2 is just past the end. A bad row or name
        // gives an invalid variant.
        QVERIFY(!query.getSqlResultAt(2, 0L).isValid());
        QVERIFY(!query.getSqlResultAt(0, QStringLiteral("missing")).isValid());
        QCOMPARE(query.getSqlResultRefAt(1, 1L), QVariant(QStringLiteral("y")));
        // Two calls return the same address, so the reference leads to a lasting cell and not to a
        // copy made for each call.
        QVERIFY(&query.getSqlResultRefAt(0, 1L) == &query.getSqlResultRefAt(0, 1L));
        // The pairs are row and column, each tried one past its end and at -1. The reference
        // version must also have an invalid variant to refer to in these cases.
        for (const auto &outside : {QPair<long, long>{2, 0}, {-1, 0}, {0, 2}, {0, -1}})
            QVERIFY(!query.getSqlResultRefAt(outside.first, outside.second).isValid());
    }

    void resultColumnByName_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("exact name") << "Entity_Id" << false << QVariant(7);
        QTest::newRow("other case, case kept") << "entity_id" << false << QVariant();
        QTest::newRow("other case, case ignored") << "ENTITY_ID" << true << QVariant(7);
        // Without regard to case, "name" matches both "Name" with "a" and "name" with "b". The
        // earlier column wins, even though the later one is spelled exactly as asked.
        QTest::newRow("first of two matches") << "name" << true << QVariant(QStringLiteral("a"));
        QTest::newRow("unknown column") << "missing" << true << QVariant();
    }

    void resultColumnByName()
    {
        QFETCH(QString, column);
        QFETCH(bool, ignoreCase);
        QFETCH(QVariant, expected);
        kz::KzSqlQuery query(QStringLiteral("SELECT 1"));
        query.setSqlResult({{7, QStringLiteral("a"), QStringLiteral("b")}},
                           {QStringLiteral("Entity_Id"), QStringLiteral("Name"), QStringLiteral("name")});
        QCOMPARE(query.getSqlResultAt(0, column, ignoreCase), expected);
        // There is only row 0, so even a column name that exists finds nothing in row 1.
        QVERIFY(!query.getSqlResultAt(1, column, ignoreCase).isValid());
    }

    void valuesGivenWithTheTextAreBoundInOrder_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no value") << QVariantList() << QStringList{"seed"};
        // The first value fills the ? of the SELECT list and the second the one in WHERE, so the
        // seed row matches and yields the first value as its result. In the opposite order WHERE
        // would look for the DROP text, match no row, and the list read would be empty.
        QTest::newRow("two values in order")
            << QVariantList{QStringLiteral("x'); DROP TABLE t; --"), QStringLiteral("seed")}
            << QStringList{"x'); DROP TABLE t; --"};
    }

    void valuesGivenWithTheTextAreBoundInOrder()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("query.db"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE t (name TEXT)")));
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("INSERT INTO t (name) VALUES ('seed')")));

        const QString sql = values.isEmpty()
                                ? QStringLiteral("SELECT name FROM t")
                                : QStringLiteral("SELECT ? FROM t WHERE name = ?");
        kz::KzSqlQuery query(sql, values);
        // Values given to the constructor leave the text as it was, placeholders included.
        QCOMPARE(query.query(), sql);
        QSqlQuery statement(database);
        QVERIFY(statement.prepare(query.query()));
        query.resolve(statement);
        QVERIFY2(statement.exec(), qPrintable(statement.lastError().text()));
        QStringList read;
        while (statement.next())
            read.append(statement.value(0).toString());
        QCOMPARE(read, expected);
        QVERIFY(database.tables().contains(QStringLiteral("t")));
    }
};

TVL_TEST_CLASS(KzSqlQueryTest);

#include "kz_sql_query_test.moc"
