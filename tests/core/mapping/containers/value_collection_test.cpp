// Members holding a collection of plain values, in each collection that the
// property editor offers: stored with their object and read back, and
// converted to JSON and archive text and back.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"
#include "support/test_registry.h"

#include <boost/unordered_set.hpp>

#include <QList>
#include <QSet>
#include <QtTest>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <list>
#include <set>
#include <unordered_set>
#include <vector>

namespace container_test {

// "t_values": one member per collection kind.
struct values
{
    long m_id = 0;
    QList<int> m_q_list;
    QSet<int> m_q_set;
    std::vector<double> m_std_vector;
    std::list<QString> m_std_list;
    std::set<QString> m_std_set;
    boost::unordered_set<int> m_boost_unordered_set;
    std::unordered_set<qint64> m_std_unordered_set;
#if __has_include(<QLinkedList>)
    // The same condition guards the comparison, the sample values, the key list and the
    // registration, so that this member takes part in all of them or in none.
    QLinkedList<QString> m_q_linked_list;
#endif

    // Compares the collections and leaves m_id out, so two objects with different ids but equal
    // collections count as equal. A new collection member has to be added here too, or a loss in
    // storage would go unnoticed.
    bool operator==(const values &other) const
    {
        return m_q_list == other.m_q_list && m_q_set == other.m_q_set && m_std_vector == other.m_std_vector
               && m_std_list == other.m_std_list && m_std_set == other.m_std_set
               && m_boost_unordered_set == other.m_boost_unordered_set
               && m_std_unordered_set == other.m_std_unordered_set
#if __has_include(<QLinkedList>)
               && m_q_linked_list == other.m_q_linked_list
#endif
            ;
    }
};

// No collection is left empty, so a member that is not read back differs from its default. The
// values are picked per collection to show typical losses.
values filledValues()
{
    values filled;
    filled.m_id = 3;
    // The repeated 3 and the unsorted order show a conversion that drops duplicates or sorts: {1,
    // 3} or {1, 3, 3} would not compare equal.
    filled.m_q_list = {3, 1, 3};
    filled.m_q_set = {4, 2};
    // Both numbers are exact in binary, so comparing doubles with == is sound here.
    filled.m_std_vector = {1.5, -2.25};
    // The embedded quotes have to be escaped in JSON and restored on reading; the order "b" before
    // "a" has to survive as well.
    filled.m_std_list = {QStringLiteral("b"), QStringLiteral("a \"quoted\"")};
    filled.m_std_set = {QStringLiteral("y"), QStringLiteral("x")};
    filled.m_boost_unordered_set = {7, 8, 9};
    // 2^40 does not fit in 32 bits, so a detour through int would change it; -1 does the same for
    // an unsigned detour that is not reversed.
    filled.m_std_unordered_set = {qint64(1) << 40, -1};
#if __has_include(<QLinkedList>)
    filled.m_q_linked_list = {QStringLiteral("first"), QStringLiteral("second")};
#endif
    return filled;
}

// The keys have to equal the names given at registration, because valueMember looks the members up
// by them.
QStringList valueMemberKeys()
{
    QStringList keys{"q_list", "q_set", "std_vector", "std_list", "std_set", "boost_unordered_set", "std_unordered_set"};
#if __has_include(<QLinkedList>)
    keys << "q_linked_list";
#endif
    return keys;
}

} // namespace container_test

KZ_DECLARE_MAPPED_CLASS(container_test::values, kz::trait::no_base_class_defined, 0)

using namespace container_test;

template <>
void kz::register_class(kz::KzClass<values> &descriptor)
{
    descriptor.setName(QStringLiteral("t_values"));
    kz::KzDataMemberX<values> *registry = descriptor.dataMemberX();
    registry->id(&values::m_id, QStringLiteral("id"));
    registry->add(&values::m_q_list, QStringLiteral("q_list"));
    registry->add(&values::m_q_set, QStringLiteral("q_set"));
    registry->add(&values::m_std_vector, QStringLiteral("std_vector"));
    registry->add(&values::m_std_list, QStringLiteral("std_list"));
    registry->add(&values::m_std_set, QStringLiteral("std_set"));
    registry->add(&values::m_boost_unordered_set, QStringLiteral("boost_unordered_set"));
    registry->add(&values::m_std_unordered_set, QStringLiteral("std_unordered_set"));
#if __has_include(<QLinkedList>)
    registry->add(&values::m_q_linked_list, QStringLiteral("q_linked_list"));
#endif
}

namespace {

// Looks the member up in the shared descriptor of the class; the caller checks the pointer before
// using it.
kz::JzDataMember *valueMember(const QString &key)
{
    return kz::KzSingleton<kz::KzClass<values>>::getSingleton()->getDataMemberX()->get_WithDaoStrategy(key);
}

} // namespace

class ValueCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    // One row per member, named after its key, so that a failure tells which collection broke.
    void memberConvertsBothWays_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : valueMemberKeys())
            QTest::newRow(qPrintable(key)) << key;
    }

    // Each member's JSON and archive text give its values back; the other
    // members stay empty.
    void memberConvertsBothWays()
    {
        QFETCH(QString, key);
        const values written = filledValues();
        kz::JzDataMember *member = valueMember(key);
        QVERIFY(member);

        values fromJson;
        // Out and back in one step: the JSON made from the filled object is loaded into an object
        // whose collections are all empty.
        const kz::KzBool json = member->fromJson(&fromJson, member->toJson(&written, QString()), QString());
        QVERIFY2(json.getValue(), qPrintable(json.getDescription()));
        QVERIFY(member->isEqual(&fromJson, &written));
        // Member-wise equality alone would also hold if the call had filled the whole object. Here
        // the other collections must still be empty, so the objects differ as a whole; the ids, 0
        // and 3, play no part in that.
        QVERIFY(!(fromJson == written));

        values fromText;
        // The second way is checked on a fresh object, so nothing left by the JSON pass can make
        // it succeed.
        const QVariant text = member->toVariant(&written, QString(), -1, kz::cvt::context::e_ctx_none);
        // The archive form has to be text, not a variant that merely carries the collection along,
        // which would make the way back trivial.
        QCOMPARE(text.typeId(), int(QMetaType::QString));
        const kz::KzBool read = member->fromVariant(&fromText, text, QString(), -1, kz::cvt::context::e_ctx_none);
        QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
        QVERIFY(member->isEqual(&fromText, &written));
    }

    // The object is stored with every collection and read back equal.
    void storedAndReadBack()
    {
        // Declared first and so destroyed last: the directory with the database file is deleted
        // when the function ends.
        QTemporaryDir dir;
        database_test::useFreshSqliteFile(dir, QStringLiteral("values.db"));
        const QSqlError created = kz::dao::create_table<values>();
        QVERIFY2(!created.isValid(), qPrintable(created.text()));
        values written = filledValues();
        const QSqlError inserted = kz::dao::insert(written);
        QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));

        values read;
        // Just the id is set, as the fetch finds its row by it. The collections are still empty,
        // so the equality below can come only from what was read.
        read.m_id = written.m_id;
        const QSqlError fetched = kz::dao::fetch_by_id(read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QVERIFY(read == written);
        // Done while dir still exists, before its destructor removes the database file.
        kz::KzSqlDatabase::clearAllDatabases();
    }
};

TVL_TEST_CLASS(ValueCollectionTest);

#include "value_collection_test.moc"
