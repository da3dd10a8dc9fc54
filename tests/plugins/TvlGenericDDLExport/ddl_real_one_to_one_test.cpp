// A one-to-one's foreign key lies on the table whose row takes the other's
// id: with foreign keys enforced, an employee is stored without a badge, a
// badge then takes its employee's id, and the two are deleted badge first,
// in the order the mapping writes them; a badge without its employee is
// refused.

#include "ddl_dialect_fixture.h"
#include "ddl_real_database.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include "support/test_registry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// employee (t_employee): key id, name, one-to-one "badge" drawn to badge;
// badge (t_badge): key id, code.
class one_to_one_fixture : public ddl_test::project_on_disk
{
public:
    one_to_one_fixture()
    {
        const model::entity_ptr badge = ddl_test::entity(0, QStringLiteral("badge"), QStringLiteral("t_badge"));
        ddl_test::property(badge, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(badge, 0, QStringLiteral("code"), QStringLiteral("QString"));
        save(badge);
        reload();
        const model::entity_ptr employee =
            ddl_test::entity(0, QStringLiteral("employee"), QStringLiteral("t_employee"));
        ddl_test::property(employee, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(employee, 0, QStringLiteral("name"), QStringLiteral("QString"));
        ddl_test::relation(employee, 0, QStringLiteral("badge"), entityNamed(QStringLiteral("badge")),
                           model::relationship::one_to_one, 0);
        save(employee);
        reload();
    }
};

// Runs the statement; empty on success, else the database's text.
QString runSql(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) ? QString() : query.lastError().text();
}

} // namespace

class DdlRealOneToOneTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { context_test::restartContexts(); }
    void ownerStoredWithAndWithoutPartner_data();
    void ownerStoredWithAndWithoutPartner();
};

TVL_TEST_CLASS(DdlRealOneToOneTest);

void DdlRealOneToOneTest::ownerStoredWithAndWithoutPartner_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::newRow("sqlite") << ddl_test::real_db::sqlite;
    QTest::newRow("postgresql") << ddl_test::real_db::postgresql;
    QTest::newRow("mariadb") << ddl_test::real_db::mariadb;
}

void DdlRealOneToOneTest::ownerStoredWithAndWithoutPartner()
{
    QFETCH(ddl_test::real_db, kind);
    one_to_one_fixture disk;
    QVERIFY(!ddl_test::exportScripts(disk, ddl_test::realDbDialect(kind), true, plugin::ddl_export::full).isEmpty());
    ddl_test::real_database database(kind, QStringLiteral("ddl_one_to_one"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());
    QVERIFY2(database.catalog().contains(QStringLiteral("t_badge: foreign key (id) references t_employee (id)")),
             qPrintable(database.catalog().join(QLatin1Char('\n'))));

    QSqlDatabase db = database.connection();
    QCOMPARE(runSql(db, QStringLiteral("INSERT INTO t_employee (id, name) VALUES (1, 'without a badge')")), QString());
    QCOMPARE(runSql(db, QStringLiteral("INSERT INTO t_employee (id, name) VALUES (2, 'with a badge')")), QString());
    QCOMPARE(runSql(db, QStringLiteral("INSERT INTO t_badge (id, code) VALUES (2, 'B-2')")), QString());
    QVERIFY(!runSql(db, QStringLiteral("INSERT INTO t_badge (id, code) VALUES (3, 'no employee')")).isEmpty());
    QVERIFY(!runSql(db, QStringLiteral("DELETE FROM t_employee WHERE id = 2")).isEmpty());
    QCOMPARE(runSql(db, QStringLiteral("DELETE FROM t_badge WHERE id = 2")), QString());
    QCOMPARE(runSql(db, QStringLiteral("DELETE FROM t_employee WHERE id = 2")), QString());
    QCOMPARE(runSql(db, QStringLiteral("DELETE FROM t_employee WHERE id = 1")), QString());
}

#include "ddl_real_one_to_one_test.moc"
