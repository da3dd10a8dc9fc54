// Tables and columns named by SQL key words, as real schemas name them
// ("user", "order", "group", "desc"): the full script of each dialect runs
// on the real database, relationships exported or not, and the catalogue
// read back holds every such name. The scripts of SQL Server and Oracle,
// which no test server runs, quote the same names.

#include "ddl_real_database.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include "support/test_registry.h"

#include <QtTest>

namespace {

// user (table "user"): key id, "group" indexed, "order" unique;
// order (table "order"): key id, "desc", a many-to-one "user" to user.
class reserved_names_fixture : public ddl_test::project_on_disk
{
public:
    reserved_names_fixture()
    {
        const model::entity_ptr user = ddl_test::entity(0, QStringLiteral("user"), QStringLiteral("user"));
        ddl_test::property(user, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(user, 0, QStringLiteral("group"), QStringLiteral("QString"))->setIsIndex(true);
        ddl_test::property(user, 0, QStringLiteral("order"), QStringLiteral("int"))->setUnique(true);
        save(user);
        reload();

        const model::entity_ptr order = ddl_test::entity(0, QStringLiteral("order"), QStringLiteral("order"));
        ddl_test::property(order, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        ddl_test::property(order, 0, QStringLiteral("desc"), QStringLiteral("QString"));
        ddl_test::relation(order, 0, QStringLiteral("user"), entityNamed(QStringLiteral("user")),
                           model::relationship::many_to_one, 0);
        save(order);
        reload();
    }

    QString exportFull(plugin::ddl_export::database_type type, bool relationships)
    {
        const QMap<QString, QString> scripts =
            ddl_test::exportScripts(*this, type, relationships, plugin::ddl_export::full);
        return scripts.isEmpty() ? QString() : scripts.first();
    }
};

} // namespace

class DdlRealReservedNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void scriptRunsAndKeepsTheNames_data();
    void scriptRunsAndKeepsTheNames();
    void scriptQuotesKeyWords_data();
    void scriptQuotesKeyWords();
};

TVL_TEST_CLASS(DdlRealReservedNamesTest);

void DdlRealReservedNamesTest::cleanup()
{
    context_test::restartContexts();
}

void DdlRealReservedNamesTest::scriptRunsAndKeepsTheNames_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::addColumn<bool>("relationships");

    for (const bool relationships : {true, false}) {
        const char *suffix = relationships ? ", foreign keys" : ", no foreign keys";
        QTest::newRow(qPrintable(QStringLiteral("sqlite") + suffix)) << ddl_test::real_db::sqlite << relationships;
        QTest::newRow(qPrintable(QStringLiteral("mariadb") + suffix)) << ddl_test::real_db::mariadb << relationships;
        QTest::newRow(qPrintable(QStringLiteral("postgresql") + suffix))
            << ddl_test::real_db::postgresql << relationships;
    }
}

void DdlRealReservedNamesTest::scriptRunsAndKeepsTheNames()
{
    QFETCH(ddl_test::real_db, kind);
    QFETCH(bool, relationships);

    reserved_names_fixture disk;
    QVERIFY(!disk.exportFull(ddl_test::realDbDialect(kind), relationships).isEmpty());
    ddl_test::real_database database(kind, QStringLiteral("ddl_reserved_names"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());

    const QStringList catalog = database.catalog();
    const QStringList expected{QStringLiteral("user: group "), QStringLiteral("user: order "),
                               QStringLiteral("user: index (group)"), QStringLiteral("user: unique (order)"),
                               QStringLiteral("order: desc "), QStringLiteral("order: user ")};
    for (const QString &line : expected) {
        const bool found = std::any_of(catalog.cbegin(), catalog.cend(),
                                       [&line](const QString &item) { return item.startsWith(line); });
        QVERIFY2(found, qPrintable(line + QStringLiteral(" missing from:\n") + catalog.join(QLatin1Char('\n'))));
    }
    if (relationships)
        QVERIFY2(catalog.contains(QStringLiteral("order: foreign key (user) references user (id)")),
                 qPrintable(catalog.join(QLatin1Char('\n'))));
}

void DdlRealReservedNamesTest::scriptQuotesKeyWords_data()
{
    QTest::addColumn<plugin::ddl_export::database_type>("type");
    QTest::addColumn<QStringList>("quoted");

    QTest::newRow("sql server") << plugin::ddl_export::mssqlserver
                                << QStringList{"[user]", "[order]", "[group]", "[desc]"};
    QTest::newRow("oracle") << plugin::ddl_export::oracle
                            << QStringList{"\"user\"", "\"order\"", "\"group\"", "\"desc\""};
}

void DdlRealReservedNamesTest::scriptQuotesKeyWords()
{
    QFETCH(plugin::ddl_export::database_type, type);
    QFETCH(QStringList, quoted);

    reserved_names_fixture disk;
    const QString script = disk.exportFull(type, true);
    QVERIFY(!script.isEmpty());
    for (const QString &name : quoted)
        QVERIFY2(script.contains(name), qPrintable(name + QStringLiteral(" missing from:\n") + script));
}

#include "ddl_real_reserved_names_test.moc"
