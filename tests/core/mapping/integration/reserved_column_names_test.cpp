// Members named by words that SQLite reserves ("order", "group", a relation
// "from", the link columns "where" and "select" of a many-to-many) are stored
// and read through every statement of the mapping layer and of user queries,
// and every word is quoted, in the form SQLite takes.

#include "support/test_registry.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/jz_data_member.h"

#include <boost/serialization/nvp.hpp>

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace reserved_test {

class shelf;

// "t_ledger": id, "order", "group", and "from", a many-to-one to a shelf.
class ledger
{
public:
    long m_id = 0;
    int m_order = 0;
    QString m_group;
    std::shared_ptr<shelf> m_from;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// "t_shelf": id, "index", "list_of_ledger", its ledgers by "from", and
// "filed", ledgers filed on it through the link table "t_filing" ("where":
// the shelf's id, "select": the ledger's).
class shelf
{
public:
    long m_id = 0;
    QString m_index;
    std::vector<std::shared_ptr<ledger>> m_ledgers;
    std::vector<std::shared_ptr<ledger>> m_filed;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

} // namespace reserved_test

KZ_DECLARE_MAPPED_CLASS(reserved_test::ledger, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(reserved_test::shelf, kz::trait::no_base_class_defined, 0)

using namespace reserved_test;

template <>
void kz::register_class(kz::KzClass<ledger> &t)
{
    t.setName(QStringLiteral("t_ledger"));
    t.id(&ledger::m_id, QStringLiteral("id"), 0);
    t.data(&ledger::m_order, QStringLiteral("order"), 0, true, true);
    t.data(&ledger::m_group, QStringLiteral("group"), 0, true, true);
    t.relationManyToOne(&ledger::m_from, QStringLiteral("from"), 0);
}

template <>
void kz::register_class(kz::KzClass<shelf> &t)
{
    t.setName(QStringLiteral("t_shelf"));
    t.id(&shelf::m_id, QStringLiteral("id"), 0);
    t.data(&shelf::m_index, QStringLiteral("index"), 0, true, true);
    t.relationOneToMany(&shelf::m_ledgers, QStringLiteral("list_of_ledger"), QStringLiteral("from"), 0);
    t.relationManyToMany(&shelf::m_filed, QStringLiteral("filed"), QStringLiteral("t_filing"),
                         QStringLiteral("where"), QStringLiteral("select"), 0);
}

namespace {

// Whether SQLite takes the word as a bare column name in a table, a
// qualified and a bare select, an update and an insert.
bool takenBare(QSqlDatabase &db, const QString &word, int n)
{
    const QString table = QStringLiteral("w%1").arg(n);
    QSqlQuery query(db);
    for (const QString &sql : {QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, %2 INTEGER)"),
                               QStringLiteral("SELECT %1.%2 FROM %1"), QStringLiteral("SELECT %2 FROM %1"),
                               QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %2 = 1"),
                               QStringLiteral("INSERT INTO %1 (id, %2) VALUES (2, 1)")})
        if (!query.exec(sql.arg(table, word)))
            return false;
    return true;
}

} // namespace

class ReservedColumnNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every SQLite keyword, those SQLite takes bare too: quoted, and taken
    // in quotes.
    void quotesEveryKeyword()
    {
        QTemporaryDir dir;
        database_test::useFreshSqliteFile(dir, QStringLiteral("words.db"));
        QSqlDatabase db = kz::KzSqlDatabase::getDatabase();
        QStringList wrong;
        for (int i = 0; i < sqlite3_keyword_count(); ++i) {
            const char *text = nullptr;
            int length = 0;
            sqlite3_keyword_name(i, &text, &length);
            const QString word = QString::fromLatin1(text, length).toLower();
            const QString written = kz::JzDataMember::getSqlIdentifier(word);
            if (written != QLatin1Char('"') + word + QLatin1Char('"') || !takenBare(db, written, i))
                wrong << word;
        }
        kz::KzSqlDatabase::clearAllDatabases();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
        QCOMPARE(kz::JzDataMember::getSqlIdentifier(QStringLiteral("label")), QStringLiteral("\"label\""));
    }

    // Create, insert, update, fetch with the relation both ways, count and
    // delete, with reserved words as columns and as the foreign key.
    void membersNamedByReservedWordsRoundTrip()
    {
        QTemporaryDir dir;
        database_test::useFreshSqliteFile(dir, QStringLiteral("reserved.db"));
        QSqlError error = kz::dao::create_table<shelf>();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        error = kz::dao::create_table<ledger>();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));

        auto top = std::make_shared<shelf>();
        top->m_index = QStringLiteral("A1");
        ledger entry;
        entry.m_order = 3;
        entry.m_group = QStringLiteral("north");
        entry.m_from = top;
        error = kz::dao::insert_with_relation({QStringLiteral("from")}, entry);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        entry.m_order = 4;
        error = kz::dao::update(entry);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));

        ledger read;
        read.m_id = entry.m_id;
        error = kz::dao::fetch_by_id_with_relation({QStringLiteral("from")}, read);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(read.m_order, 4);
        QCOMPARE(read.m_group, QStringLiteral("north"));
        QVERIFY(read.m_from);
        QCOMPARE(read.m_from->m_index, QStringLiteral("A1"));

        shelf owner;
        owner.m_id = top->m_id;
        error = kz::dao::fetch_by_id_with_relation({QStringLiteral("list_of_ledger")}, owner);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(owner.m_ledgers.size(), std::size_t(1));
        QCOMPARE(owner.m_ledgers.front()->m_group, QStringLiteral("north"));

        error = kz::dao::delete_by_id(entry);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        long rows = -1;
        error = kz::dao::count<ledger>(rows);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(rows, 0L);
        kz::KzSqlDatabase::clearAllDatabases();
    }

    // A many-to-many whose link columns are reserved words: its link table
    // is created, written, read and rewritten.
    void linkColumnsNamedByReservedWordsRoundTrip()
    {
        QTemporaryDir dir;
        database_test::useFreshSqliteFile(dir, QStringLiteral("link.db"));
        QSqlError error = kz::dao::create_table<shelf>();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        error = kz::dao::create_table<ledger>();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));

        auto entry = std::make_shared<ledger>();
        entry->m_group = QStringLiteral("south");
        error = kz::dao::insert(*entry);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        shelf top;
        top.m_index = QStringLiteral("B2");
        top.m_filed.push_back(entry);
        error = kz::dao::insert_with_relation({QStringLiteral("filed")}, top);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        error = kz::dao::update_with_relation({QStringLiteral("filed")}, top);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));

        shelf read;
        read.m_id = top.m_id;
        error = kz::dao::fetch_by_id_with_relation({QStringLiteral("filed")}, read);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(read.m_filed.size(), std::size_t(1));
        QCOMPARE(read.m_filed.front()->m_group, QStringLiteral("south"));
        kz::KzSqlDatabase::clearAllDatabases();
    }

    // A user query's conditions and ordering on reserved column names, bare
    // and qualified by the table.
    void userQueryOnReservedColumnNames_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("bare") << "group";
        QTest::newRow("qualified by the table") << "t_ledger.group";
    }

    void userQueryOnReservedColumnNames()
    {
        QFETCH(QString, column);
        QTemporaryDir dir;
        database_test::useFreshSqliteFile(dir, QStringLiteral("query.db"));
        QSqlError error = kz::dao::create_table<ledger>();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        for (int order : {2, 1, 3}) {
            ledger entry;
            entry.m_order = order;
            entry.m_group = order == 3 ? QStringLiteral("west") : QStringLiteral("east");
            error = kz::dao::insert(entry);
            QVERIFY2(!error.isValid(), qPrintable(error.text()));
        }

        kz::KzSqlQuery query;
        query.where(column).isEqualTo(QStringLiteral("east")).orderDesc(QStringLiteral("order"));
        QVERIFY2(query.isValid(), qPrintable(query.getError().text()));
        std::vector<std::shared_ptr<ledger>> found;
        error = kz::dao::fetch_by_query(query, found);
        QVERIFY2(!error.isValid(), qPrintable(error.text() + QStringLiteral(" in ") + query.query()));
        QCOMPARE(found.size(), std::size_t(2));
        QCOMPARE(found.front()->m_order, 2);
        QCOMPARE(found.back()->m_order, 1);
        kz::KzSqlDatabase::clearAllDatabases();
    }
};

TVL_TEST_CLASS(ReservedColumnNamesTest);

#include "reserved_column_names_test.moc"
