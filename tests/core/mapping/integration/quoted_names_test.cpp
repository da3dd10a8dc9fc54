// Tables and columns named as real schemas name them (key words such as
// "order" and "group", names with a hyphen or a space such as "order-item",
// "sale line", "unit price", "reply-to", names holding a double quote, a
// backtick or brackets) are stored and read through every statement of the
// mapping layer on SQLite: create table, inserts with and without an id,
// fetches with every relation (many-to-one, one-to-many, many-to-many with
// its link table), updates, exist, count, user queries, soft and real
// deletes. And the quoting of each driver quotes every name as one name.

#include "support/test_registry.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/kz_sql_name.h"

#include <boost/serialization/nvp.hpp>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace quoted_test {

class purchase;
class team;

// "order-item": id, "select" (the quantity), "reply-to", and "order", a
// many-to-one to its purchase.
class purchase_item
{
public:
    long m_id = 0;
    int m_select = 0;
    QString m_replyTo;
    std::shared_ptr<purchase> m_order;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// "order": id, "reply-to", its items by "order", and its teams through the
// link table "order group" ("order id", "group-id").
class purchase
{
public:
    long m_id = 0;
    QString m_replyTo;
    std::vector<std::shared_ptr<purchase_item>> m_items;
    std::vector<std::shared_ptr<team>> m_teams;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// "group": a text id, "from".
class team
{
public:
    QString m_id;
    QString m_from;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// "sale line": "line id", "unit price", "order-item" (many-to-one), marked
// deleted in "deleted at".
class sale_line
{
public:
    long m_id = 0;
    double m_unitPrice = 0;
    std::shared_ptr<purchase_item> m_item;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// `odd"name`: "id", "back`tick", "[box]", "\"edge\"".
class odd_name
{
public:
    long m_id = 0;
    QString m_backtick;
    QString m_box;
    QString m_edge;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

} // namespace quoted_test

KZ_DECLARE_MAPPED_CLASS(quoted_test::purchase_item, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(quoted_test::purchase, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(quoted_test::team, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(quoted_test::sale_line, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(quoted_test::odd_name, kz::trait::no_base_class_defined, 0)

using namespace quoted_test;

template <>
void kz::register_class(kz::KzClass<purchase_item> &t)
{
    t.setName(QStringLiteral("order-item"));
    t.id(&purchase_item::m_id, QStringLiteral("id"), 0);
    t.data(&purchase_item::m_select, QStringLiteral("select"), 0, true, true);
    t.data(&purchase_item::m_replyTo, QStringLiteral("reply-to"), 0, true, true);
    t.relationManyToOne(&purchase_item::m_order, QStringLiteral("order"), 0);
}

template <>
void kz::register_class(kz::KzClass<purchase> &t)
{
    t.setName(QStringLiteral("order"));
    t.id(&purchase::m_id, QStringLiteral("id"), 0);
    t.data(&purchase::m_replyTo, QStringLiteral("reply-to"), 0, true, true);
    t.relationOneToMany(&purchase::m_items, QStringLiteral("items"), QStringLiteral("order"), 0);
    t.relationManyToMany(&purchase::m_teams, QStringLiteral("teams"), QStringLiteral("order group"),
                         QStringLiteral("order id"), QStringLiteral("group-id"), 0);
}

template <>
void kz::register_class(kz::KzClass<team> &t)
{
    t.setName(QStringLiteral("group"));
    t.id(&team::m_id, QStringLiteral("id"), 0);
    t.data(&team::m_from, QStringLiteral("from"), 0, true, true);
}

template <>
void kz::register_class(kz::KzClass<sale_line> &t)
{
    t.setName(QStringLiteral("sale line"));
    t.setSoftDelete(kz::KzSoftDelete(QStringLiteral("deleted at")));
    t.id(&sale_line::m_id, QStringLiteral("line id"), 0);
    t.data(&sale_line::m_unitPrice, QStringLiteral("unit price"), 0, true, true);
    t.relationManyToOne(&sale_line::m_item, QStringLiteral("order-item"), 0);
}

template <>
void kz::register_class(kz::KzClass<odd_name> &t)
{
    t.setName(QStringLiteral("odd\"name"));
    t.id(&odd_name::m_id, QStringLiteral("id"), 0);
    t.data(&odd_name::m_backtick, QStringLiteral("back`tick"), 0, true, true);
    t.data(&odd_name::m_box, QStringLiteral("[box]"), 0, true, true);
    t.data(&odd_name::m_edge, QStringLiteral("\"edge\""), 0, true, true);
}

namespace {

QString failure(const QSqlError &error)
{
    return error.isValid() ? error.text() : QString();
}

// The rows of a table, read with SQLite's own quoting.
long rowsOf(const QString &table)
{
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted)) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// A driver of the kind, without a connection: quoting needs none.
class Driver
{
public:
    explicit Driver(const QString &type) : m_name(QStringLiteral("quoted_names_") + type)
    {
        m_database = QSqlDatabase::addDatabase(type, m_name);
    }
    ~Driver()
    {
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    const QSqlDriver *driver() const { return m_database.driver(); }

private:
    QString m_name;
    QSqlDatabase m_database;
};

} // namespace

class QuotedNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        database_test::useFreshSqliteFile(*m_dir, QStringLiteral("names.db"));
    }

    void cleanup()
    {
        kz::KzSqlDatabase::clearAllDatabases();
        m_dir.reset();
    }

    // Every statement of the mapping layer on the tables "order",
    // "order-item", "group", "sale line" and the link table "order group".
    void keywordAndSpacedNamesRoundTrip()
    {
        QCOMPARE(failure(kz::dao::create_table<purchase>()), QString());
        QCOMPARE(failure(kz::dao::create_table<purchase_item>()), QString());
        QCOMPARE(failure(kz::dao::create_table<team>()), QString());
        QCOMPARE(failure(kz::dao::create_table<sale_line>()), QString());

        // Without an id (the database numbers the row) and with one.
        auto north = std::make_shared<team>();
        north->m_id = QStringLiteral("north");
        north->m_from = QStringLiteral("N");
        QCOMPARE(failure(kz::dao::insert(*north)), QString());
        auto order = std::make_shared<purchase>();
        order->m_replyTo = QStringLiteral("a@example.org");
        order->m_teams.push_back(north);
        QCOMPARE(failure(kz::dao::insert_with_relation({QStringLiteral("teams")}, *order)), QString());
        QVERIFY(order->m_id > 0);
        auto item = std::make_shared<purchase_item>();
        item->m_id = 40;
        item->m_select = 2;
        item->m_replyTo = QStringLiteral("b@example.org");
        item->m_order = order;
        QCOMPARE(failure(kz::dao::insert_with_relation({QStringLiteral("order")}, *item)), QString());
        QCOMPARE(item->m_id, 40L);
        sale_line line;
        line.m_unitPrice = 9.5;
        line.m_item = item;
        QCOMPARE(failure(kz::dao::insert_with_relation({QStringLiteral("order-item")}, line)), QString());
        QCOMPARE(rowsOf(QStringLiteral("order group")), 1L);

        item->m_select = 3;
        QCOMPARE(failure(kz::dao::update(*item)), QString());
        line.m_unitPrice = 10.25;
        QCOMPARE(failure(kz::dao::update_with_relation({QStringLiteral("order-item")}, line)), QString());

        purchase read;
        read.m_id = order->m_id;
        QCOMPARE(failure(kz::dao::fetch_by_id_with_relation({QStringLiteral("items"), QStringLiteral("teams")}, read)),
                 QString());
        QCOMPARE(read.m_replyTo, QStringLiteral("a@example.org"));
        QCOMPARE(read.m_items.size(), std::size_t(1));
        QCOMPARE(read.m_items.front()->m_select, 3);
        QCOMPARE(read.m_items.front()->m_replyTo, QStringLiteral("b@example.org"));
        QCOMPARE(read.m_teams.size(), std::size_t(1));
        QCOMPARE(read.m_teams.front()->m_from, QStringLiteral("N"));

        std::vector<std::shared_ptr<sale_line>> lines;
        QCOMPARE(failure(kz::dao::fetch_all_with_relation({QStringLiteral("order-item")}, lines)), QString());
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines.front()->m_unitPrice, 10.25);
        QVERIFY(lines.front()->m_item);
        QCOMPARE(lines.front()->m_item->m_select, 3);

        std::vector<std::shared_ptr<purchase_item>> items;
        QCOMPARE(failure(kz::dao::fetch_all_with_relation({QStringLiteral("order")}, items)), QString());
        QCOMPARE(items.size(), std::size_t(1));
        QVERIFY(items.front()->m_order);
        QCOMPARE(items.front()->m_order->m_replyTo, QStringLiteral("a@example.org"));

        QVERIFY(kz::dao::exist(*item).getValue());
        long counted = -1;
        QCOMPARE(failure(kz::dao::count_with_relation<purchase>(counted, {QStringLiteral("items")})), QString());
        QCOMPARE(counted, 1L);

        // A user query on the hyphened names, qualified by the table and bare.
        kz::KzSqlQuery query;
        query.where(QStringLiteral("order-item.reply-to"))
            .isEqualTo(QStringLiteral("b@example.org"))
            .orderAsc(QStringLiteral("select"));
        QVERIFY2(query.isValid(), qPrintable(query.getError().text()));
        std::vector<std::shared_ptr<purchase_item>> found;
        QCOMPARE(failure(kz::dao::fetch_by_query(query, found)), QString());
        QCOMPARE(found.size(), std::size_t(1));

        // A soft delete marks the row; a destroy removes it.
        QCOMPARE(failure(kz::dao::delete_by_id(line)), QString());
        QCOMPARE(failure(kz::dao::count<sale_line>(counted)), QString());
        QCOMPARE(counted, 0L);
        QCOMPARE(rowsOf(QStringLiteral("sale line")), 1L);
        QCOMPARE(failure(kz::dao::destroy_by_id(line)), QString());
        QCOMPARE(rowsOf(QStringLiteral("sale line")), 0L);
        QCOMPARE(failure(kz::dao::delete_by_id(*item)), QString());
        QVERIFY(!kz::dao::exist(*item).getValue());
        QCOMPARE(failure(kz::dao::count<purchase_item>(counted)), QString());
        QCOMPARE(counted, 0L);
    }

    // Names holding the delimiters themselves name one table and one column
    // each, and a value can never become statement text.
    void namesHoldingDelimitersRoundTrip()
    {
        QCOMPARE(failure(kz::dao::create_table<odd_name>()), QString());
        odd_name odd;
        odd.m_backtick = QStringLiteral("b");
        odd.m_box = QStringLiteral("x");
        odd.m_edge = QStringLiteral("'); DROP TABLE t; --");
        QCOMPARE(failure(kz::dao::insert(odd)), QString());
        odd.m_box = QStringLiteral("y");
        QCOMPARE(failure(kz::dao::update(odd)), QString());
        odd_name read;
        read.m_id = odd.m_id;
        QCOMPARE(failure(kz::dao::fetch_by_id(read)), QString());
        QCOMPARE(read.m_backtick, QStringLiteral("b"));
        QCOMPARE(read.m_box, QStringLiteral("y"));
        QCOMPARE(read.m_edge, odd.m_edge);
        QCOMPARE(rowsOf(QStringLiteral("odd\"name")), 1L);
        QCOMPARE(failure(kz::dao::delete_by_id(read)), QString());
        QCOMPARE(rowsOf(QStringLiteral("odd\"name")), 0L);
    }

    // Each driver's quoting of table and column names, and the standard form
    // where the driver leaves a name unquoted or quotes it badly.
    void quotesAsEachDriverQuotes_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("isTable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("SQLite key word") << "QSQLITE" << true << "order" << "\"order\"";
        QTest::newRow("SQLite space") << "QSQLITE" << false << "unit price" << "\"unit price\"";
        QTest::newRow("SQLite quote inside") << "QSQLITE" << false << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("SQLite quote at the start") << "QSQLITE" << false << "\"x" << "\"\"\"x\"";
        QTest::newRow("SQLite quotes around") << "QSQLITE" << true << "\"x\"" << "\"\"\"x\"\"\"";
        QTest::newRow("SQLite brackets") << "QSQLITE" << false << "[box]" << "\"[box]\"";
        QTest::newRow("SQLite schema") << "QSQLITE" << true << "main.order" << "\"main\".\"order\"";
        QTest::newRow("SQLite column with a dot") << "QSQLITE" << false << "a.b" << "\"a.b\"";
        QTest::newRow("PostgreSQL key word") << "QPSQL" << true << "group" << "\"group\"";
        QTest::newRow("PostgreSQL case") << "QPSQL" << false << "Name" << "\"Name\"";
        QTest::newRow("PostgreSQL schema") << "QPSQL" << true << "archive.order" << "\"archive\".\"order\"";
        QTest::newRow("PostgreSQL column with a dot") << "QPSQL" << false << "a.b" << "\"a.b\"";
        QTest::newRow("PostgreSQL quote at the end") << "QPSQL" << false << "x\"" << "\"x\"\"\"";
        QTest::newRow("MariaDB key word") << "QMYSQL" << true << "order" << "`order`";
        QTest::newRow("MariaDB hyphen") << "QMYSQL" << false << "reply-to" << "`reply-to`";
        QTest::newRow("MariaDB backtick inside") << "QMYSQL" << false << "a`b" << "`a``b`";
        QTest::newRow("MariaDB backtick at the start") << "QMYSQL" << true << "`x" << "```x`";
        QTest::newRow("MariaDB double quote") << "QMYSQL" << false << "a\"b" << "`a\"b`";
    }

    void quotesAsEachDriverQuotes()
    {
        QFETCH(QString, driver);
        QFETCH(bool, isTable);
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        const Driver made(driver);
        if (!made.driver() || made.driver()->dbmsType() == QSqlDriver::UnknownDbms)
            QSKIP("the Qt SQL driver is not installed");
        const kz::KzSqlNameScope names(made.driver());
        QCOMPARE(isTable ? kz::KzSqlName::table(name) : kz::KzSqlName::column(name), quoted);
    }

    // Placeholders hold only what a placeholder can hold, one per name.
    void placeholdersOfAnyName_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("plain") << "unit_price" << ":unit_price";
        QTest::newRow("space") << "unit price" << ":unit_x20_price";
        QTest::newRow("hyphen") << "reply-to" << ":reply_x2d_to";
        QTest::newRow("quote") << "a\"b" << ":a_x22_b";
    }

    void placeholdersOfAnyName()
    {
        QFETCH(QString, column);
        QFETCH(QString, placeholder);
        QCOMPARE(kz::KzSqlName::placeholder(column), placeholder);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

TVL_TEST_CLASS(QuotedNamesTest);

#include "quoted_names_test.moc"
