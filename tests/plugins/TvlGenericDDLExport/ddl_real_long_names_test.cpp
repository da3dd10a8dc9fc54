// Names longer than a server allows: a 41-character table whose
// 35-character columns share their first 30 characters, each indexed, and
// a many-to-one to another long table. The full script of each dialect runs
// on the real database with every index and constraint name that the
// export makes up within the dialect's length and unique; the same names
// come out of a second export. A table or column name that is itself too
// long for the dialect is refused, naming it, and nothing is written.

#include "ddl_dialect_fixture.h"
#include "ddl_real_database.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"

#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString longNamesTable = QStringLiteral("customer_order_line_item_history_archive1");
const QString longNamesTarget = QStringLiteral("customer_order_line_item_history_archive2");

// The long table (key "id", two indexed columns of 35 characters that
// differ at the end, a many-to-one "customer_order_line_item_history_ref"
// to the other long table) and its target (key "id", "label").
class long_names_fixture : public ddl_test::project_on_disk
{
public:
    explicit long_names_fixture(const QString &extraColumn = QString())
    {
        const model::entity_ptr target = ddl_test::entity(0, QStringLiteral("target"), longNamesTarget);
        ddl_test::property(target, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(target, 0, QStringLiteral("label"), QStringLiteral("QString"));
        save(target);
        reload();

        const model::entity_ptr owner = ddl_test::entity(0, QStringLiteral("owner"), longNamesTable);
        ddl_test::property(owner, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        for (const char *column : {"customer_order_line_item_history_a1", "customer_order_line_item_history_a2"})
            ddl_test::property(owner, 0, QString::fromLatin1(column), QStringLiteral("int"))->setIsIndex(true);
        if (!extraColumn.isEmpty())
            ddl_test::property(owner, 0, QStringLiteral("extra"), QStringLiteral("int"), extraColumn);
        ddl_test::relation(owner, 0, QStringLiteral("customer_order_line_item_history_ref"),
                           entityNamed(QStringLiteral("target")), model::relationship::many_to_one, 0);
        save(owner);
        reload();
    }
};

// The index and constraint names that the script makes up.
QStringList longNamesMadeUp(const QString &script)
{
    static const QRegularExpression named(
        QStringLiteral("(?:CONSTRAINT|INDEX)\\s+[`\"\\[]?([A-Za-z0-9_]+)"));
    QStringList names;
    for (const QRegularExpressionMatch &match : named.globalMatch(script))
        names << match.captured(1);
    return names;
}

int longNamesLimit(plugin::ddl_export::database_type type)
{
    switch (type) {
    case plugin::ddl_export::mysql: return 64;
    case plugin::ddl_export::postgresql: return 63;
    case plugin::ddl_export::oracle: return 30;
    case plugin::ddl_export::mssqlserver: return 128;
    default: return 1000;
    }
}

} // namespace

class DdlRealLongNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { context_test::restartContexts(); }

    void madeUpNamesFitAndStayApart_data()
    {
        QTest::addColumn<ddl_test::real_db>("kind");
        QTest::newRow("sqlite") << ddl_test::real_db::sqlite;
        QTest::newRow("mariadb") << ddl_test::real_db::mariadb;
        QTest::newRow("postgresql") << ddl_test::real_db::postgresql;
    }

    void madeUpNamesFitAndStayApart()
    {
        QFETCH(ddl_test::real_db, kind);
        long_names_fixture disk;
        const plugin::ddl_export::database_type type = ddl_test::realDbDialect(kind);
        const QMap<QString, QString> scripts =
            ddl_test::exportScripts(disk, type, true, plugin::ddl_export::full);
        QVERIFY(!scripts.isEmpty());
        const QString script = scripts.first();
        const QStringList names = longNamesMadeUp(script);
        QVERIFY2(names.count() >= 2, qPrintable(script));
        for (const QString &name : names)
            QVERIFY2(name.length() <= longNamesLimit(type), qPrintable(name));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).count(), names.count());
        QCOMPARE(longNamesMadeUp(ddl_test::exportScripts(disk, type, true, plugin::ddl_export::full).first()), names);

        ddl_test::real_database database(kind, QStringLiteral("ddl_long_names"));
        QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
        QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());
        const QStringList catalog = database.catalog();
        for (const QString &line : {longNamesTable + QStringLiteral(": index (customer_order_line_item_history_a1)"),
                                    longNamesTable + QStringLiteral(": index (customer_order_line_item_history_a2)")})
            QVERIFY2(catalog.contains(line), qPrintable(line + QStringLiteral(" missing from:\n")
                                                        + catalog.join(QLatin1Char('\n'))));
    }

    // SQL Server, which no test server runs, makes up names within its own
    // length as well.
    void madeUpNamesFitInSqlServer()
    {
        long_names_fixture disk(QString(100, QLatin1Char('c')));
        const QMap<QString, QString> scripts =
            ddl_test::exportScripts(disk, plugin::ddl_export::mssqlserver, true, plugin::ddl_export::full);
        QVERIFY(!scripts.isEmpty());
        const QStringList names = longNamesMadeUp(scripts.first());
        QVERIFY(names.count() >= 3);
        for (const QString &name : names)
            QVERIFY2(name.length() <= longNamesLimit(plugin::ddl_export::mssqlserver), qPrintable(name));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).count(), names.count());
    }

    void tooLongNameIsRefused_data()
    {
        QTest::addColumn<plugin::ddl_export::database_type>("type");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("refusal");
        const QString column = QStringLiteral("Column name '%1' of property 'owner::extra' is longer than the %2 "
                                              "characters that the %3 dialect allows");
        QTest::newRow("mysql") << plugin::ddl_export::mysql << 65
                               << column.arg(QString(65, QLatin1Char('c'))).arg(64).arg("mysql");
        QTest::newRow("postgresql") << plugin::ddl_export::postgresql << 64
                                    << column.arg(QString(64, QLatin1Char('c'))).arg(63).arg("postgresql");
        QTest::newRow("sql server") << plugin::ddl_export::mssqlserver << 129
                                    << column.arg(QString(129, QLatin1Char('c'))).arg(128).arg("mssqlserver");
        // Oracle allows 30: the 41 characters of the tables are too many.
        QTest::newRow("oracle") << plugin::ddl_export::oracle << 10
                                << QStringLiteral("Table name '") + longNamesTable
                                       + QStringLiteral("' of entity 'owner' is longer than the 30 characters that "
                                                        "the oracle dialect allows");
    }

    void tooLongNameIsRefused()
    {
        QFETCH(plugin::ddl_export::database_type, type);
        QFETCH(int, length);
        QFETCH(QString, refusal);
        long_names_fixture disk(QString(length, QLatin1Char('c')));
        plugin::ddl_export ddl;
        ddl.setDDLExportPath(disk.exportDir());
        ddl.setDatabaseType(type);
        ddl.setExportRelationships(true);
        ddl.setExportDatabaseSchema(plugin::ddl_export::full);
        QVERIFY(!ddl.saveSettings().isValid());
        const kz_bool result = ddl.exportProject(*disk.project());
        QVERIFY(!result);
        QVERIFY2(result.getDescription().contains(refusal), qPrintable(result.getDescription()));
        QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList());
    }
};

TVL_TEST_CLASS(DdlRealLongNamesTest);

#include "ddl_real_long_names_test.moc"
