#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/kz_sql_query.h"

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
        QTest::newRow("statement terminator") << QStringLiteral("x'); DROP TABLE t; --");
        QTest::newRow("keywords") << QStringLiteral("SELECT * FROM t WHERE 1=1 OR 'a'='a'");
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
        QVERIFY(!insert.query().contains(value));
        QSqlQuery statement(database);
        QVERIFY(statement.prepare(insert.query()));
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
        query.setSqlResult({{1, QStringLiteral("x")}, {2, QStringLiteral("y")}},
                           {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(query.getSqlResultRowCount(), 2L);
        QCOMPARE(query.getSqlResultAt(1, QStringLiteral("b")), QVariant(QStringLiteral("y")));
        QCOMPARE(query.getSqlResultAt(0, 0L), QVariant(1));
        QVERIFY(!query.getSqlResultAt(2, 0L).isValid());
        QVERIFY(!query.getSqlResultAt(0, QStringLiteral("missing")).isValid());
    }
};

TVL_TEST_CLASS(KzSqlQueryTest);

#include "kz_sql_query_test.moc"
