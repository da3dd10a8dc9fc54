// Tables and columns named by SQL key words, as real schemas name them
// ("user", "order", "group", "desc"): the full script of each dialect runs
// on the real database, relationships exported or not, and the catalogue
// read back holds every such name. The scripts of SQL Server and Oracle,
// which no test server runs, quote the same names.

#include "ddl_real_database.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

#include "support/test_registry.h"

#include <QtTest>

namespace {

// user (table "user"): key id, "group" indexed, "order" unique, a
// many-to-many "orders" to order through the link table "grant", whose
// columns are "user" (the user's key) and "order" (the order's);
// order (table "order"): key id, "desc", a many-to-one "user" to user.
class reserved_names_fixture : public ddl_test::project_on_disk
{
public:
    // The order of the saves follows the references: a relation takes its target through
    // entityNamed, so user is stored and reloaded before order can point at it. The many-to-many
    // runs the other way, from user to order, and can be added only once both are stored.
    reserved_names_fixture()
    {
        const model::entity_ptr user = ddl_test::entity(0, QStringLiteral("user"), QStringLiteral("user"));
        ddl_test::property(user, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
        // These two flags become the catalogue lines "user: index (group)" and "user: unique
        // (order)" that the real databases are asked for, so key words are tried in index and
        // unique definitions as well as in column lists.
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

        // The entity is looked up again after the reloads, so that the relation is added to the
        // one the project now holds and not to the object built at the start.
        const model::entity_ptr storedUser = entityNamed(QStringLiteral("user"));
        const model::property_ptr orders = ddl_test::relation(storedUser, 0, QStringLiteral("orders"),
                                                              entityNamed(QStringLiteral("order")),
                                                              model::relationship::many_to_many, 0);
        orders->getType()->setCollection(model::property_type::collection_qt_list);
        // Link table and both columns are named explicitly, which puts key words into a table that
        // no entity declares.
        orders->getRelation()->setExtraTable(QStringLiteral("grant"));
        orders->getRelation()->setForeignKey(QStringLiteral("user"));
        orders->getRelation()->setForeignKeyOwner(QStringLiteral("order"));
        saveChanged(storedUser);
        reload();
    }

    // Writes the full script to disk and returns its text, or an empty string when the export
    // produced none. Callers therefore test for empty before going on.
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

// Qt Test calls this after each data row, when the fixture and the database, both locals of the
// test function, are already destroyed.
void DdlRealReservedNamesTest::cleanup()
{
    context_test::restartContexts();
}

void DdlRealReservedNamesTest::scriptRunsAndKeepsTheNames_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::addColumn<bool>("relationships");

    // Three databases times two settings give six rows, such as "sqlite, foreign keys" and
    // "sqlite, no foreign keys".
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
    // The returned text serves only as a check that the export worked. What runs below is the file
    // it left on disk, found by its "_full" suffix, so the export has to come first.
    QVERIFY(!disk.exportFull(ddl_test::realDbDialect(kind), relationships).isEmpty());
    ddl_test::real_database database(kind, QStringLiteral("ddl_reserved_names"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());

    const QStringList catalog = database.catalog();
    // Column lines read table, colon, column, space, type. The types differ between databases, so
    // only the start is given, and the closing space ends the name: "user: group " would not match
    // a column called "group_id".
    const QStringList expected{QStringLiteral("user: group "), QStringLiteral("user: order "),
                               QStringLiteral("user: index (group)"), QStringLiteral("user: unique (order)"),
                               QStringLiteral("order: desc "), QStringLiteral("order: user "),
                               QStringLiteral("grant: user "), QStringLiteral("grant: order ")};
    for (const QString &line : expected) {
        const bool found = std::any_of(catalog.cbegin(), catalog.cend(),
                                       [&line](const QString &item) { return item.startsWith(line); });
        QVERIFY2(found, qPrintable(line + QStringLiteral(" missing from:\n") + catalog.join(QLatin1Char('\n'))));
    }
    if (relationships) {
        // Unlike the lines above, keys are compared whole, so the referenced table and column must
        // be right too. The many-to-one puts column "user" into table "order", hence this key on
        // every database.
        QStringList keys{QStringLiteral("order: foreign key (user) references user (id)")};
        // SQLite's link tables carry no foreign keys: it cannot add them by ALTER TABLE.
        if (kind != ddl_test::real_db::sqlite)
            keys << QStringLiteral("grant: foreign key (user) references user (id)")
                 << QStringLiteral("grant: foreign key (order) references order (id)");
        // as_const keeps the loop from detaching the non-const list.
        for (const QString &key : std::as_const(keys))
            QVERIFY2(catalog.contains(key),
                     qPrintable(key + QStringLiteral(" missing from:\n") + catalog.join(QLatin1Char('\n'))));
    }
}

void DdlRealReservedNamesTest::scriptQuotesKeyWords_data()
{
    QTest::addColumn<plugin::ddl_export::database_type>("type");
    QTest::addColumn<QStringList>("quoted");

    // The last entry ends with the opening quote of the first column, so it shows that both the
    // table name and that column are quoted, without fixing which column comes first.
    QTest::newRow("sql server") << plugin::ddl_export::mssqlserver
                                << QStringList{"[user]", "[order]", "[group]", "[desc]", "CREATE TABLE [grant] (["};
    QTest::newRow("oracle") << plugin::ddl_export::oracle
                            << QStringList{"\"user\"", "\"order\"", "\"group\"", "\"desc\"",
                                           "CREATE TABLE \"grant\" (\""};
    QTest::newRow("generic") << plugin::ddl_export::default_db
                             << QStringList{"CREATE TABLE \"grant\" (\""};
}

// Compares text only, with relationships exported so that the foreign key statements are generated
// as well. One quoted occurrence of a name anywhere in the script is enough to pass.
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
