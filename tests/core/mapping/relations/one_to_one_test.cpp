// A one-to-one pair shares its key: a customer and its address carry the same
// id, neither table holds a column for the relation, and each side reads the
// other's row through the ids. Saves with the relation write the related
// object after its owner, which hands its id to a related object without one.

#include "support/test_registry.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"

#include <boost/serialization/nvp.hpp>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace one_to_one_test {

class address;

// "t_customer": id, name, and "address", the one-to-one drawn from here.
class customer
{
public:
    long m_id = 0;
    QString m_name;
    std::shared_ptr<address> m_address;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

// "t_address": id, street, and "customer", the inverse side.
class address
{
public:
    long m_id = 0;
    QString m_street;
    std::shared_ptr<customer> m_customer;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("street", m_street);
    }
};

// "t_badge": its members in a private implementation, with "owner", a
// one-to-one to a customer.
class badge
{
public:
    struct impl
    {
        long m_id = 0;
        QString m_label;
        std::shared_ptr<customer> m_owner;
    };

    std::unique_ptr<impl> m_pImpl = std::make_unique<impl>();

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_pImpl->m_id);
    }
};

} // namespace one_to_one_test

KZ_DECLARE_MAPPED_CLASS(one_to_one_test::customer, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(one_to_one_test::address, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(one_to_one_test::badge, kz::trait::no_base_class_defined, 0)

using namespace one_to_one_test;

template <>
void kz::register_class(kz::KzClass<customer> &t)
{
    t.setName(QStringLiteral("t_customer"));
    t.id(&customer::m_id, QStringLiteral("id"), 0);
    t.data(&customer::m_name, QStringLiteral("name"), 0, true, true);
    t.relationOneToOne(&customer::m_address, QStringLiteral("address"), 0);
}

template <>
void kz::register_class(kz::KzClass<address> &t)
{
    t.setName(QStringLiteral("t_address"));
    t.id(&address::m_id, QStringLiteral("id"), 0);
    t.data(&address::m_street, QStringLiteral("street"), 0, true, true);
    t.dataMemberX()->relationOneToOne(&address::m_customer, QStringLiteral("customer"));
}

template <>
void kz::register_class(kz::KzClass<badge> &t)
{
    kz::JzDataMember *pImpl = t.pimpl(&badge::m_pImpl);
    t.setName(QStringLiteral("t_badge"));
    t.id(&badge::impl::m_id, QStringLiteral("id"), 0, pImpl);
    t.data(&badge::impl::m_label, QStringLiteral("label"), 0, true, true, pImpl);
    t.relationOneToOne(&badge::impl::m_owner, QStringLiteral("owner"), 0, pImpl);
}

namespace {

// A fresh file holding the three tables, made by the mapping layer.
class PairDatabase
{
public:
    PairDatabase()
    {
        database_test::useFreshSqliteFile(m_dir, QStringLiteral("pair.db"));
        for (const QSqlError &error : {kz::dao::create_table<customer>(), kz::dao::create_table<address>(),
                                       kz::dao::create_table<badge>()})
            if (error.isValid())
                qWarning("%s", qPrintable(error.text()));
    }
    ~PairDatabase() { kz::KzSqlDatabase::clearAllDatabases(); }

    PairDatabase(const PairDatabase &) = delete;
    PairDatabase &operator=(const PairDatabase &) = delete;

    // The rows of a statement, each row's columns joined with ' '.
    QStringList rows(const QString &sql) const
    {
        QStringList rows;
        QSqlQuery query(kz::KzSqlDatabase::getDatabase());
        if (!query.exec(sql))
            return {query.lastError().text()};
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns.append(query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            rows.append(columns.join(QLatin1Char(' ')));
        }
        return rows;
    }

    bool exec(const QString &sql) const
    {
        QSqlQuery query(kz::KzSqlDatabase::getDatabase());
        return query.exec(sql);
    }

private:
    QTemporaryDir m_dir;
};

std::shared_ptr<customer> newCustomer(long id, const QString &name)
{
    auto made = std::make_shared<customer>();
    made->m_id = id;
    made->m_name = name;
    return made;
}

std::shared_ptr<address> newAddress(long id, const QString &street)
{
    auto made = std::make_shared<address>();
    made->m_id = id;
    made->m_street = street;
    return made;
}

// Customers 1 "ann" (address "high street") and 2 "bob" (none); address 5
// "lone lane" of no customer.
void storePair(const PairDatabase &db)
{
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t_customer (id, name) VALUES (1, 'ann'), (2, 'bob')")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t_address (id, street) VALUES (1, 'high street'), (5, 'lone lane')")));
}

} // namespace

class OneToOneTest : public QObject
{
    Q_OBJECT

private slots:
    // Neither side's table holds a relation column; the relation answers its
    // kind.
    void tablesHoldNoRelationColumn()
    {
        const PairDatabase db;
        QCOMPARE(db.rows(QStringLiteral("SELECT name FROM pragma_table_info('t_customer') ORDER BY cid")),
                 QStringList({"id", "name"}));
        QCOMPARE(db.rows(QStringLiteral("SELECT name FROM pragma_table_info('t_address') ORDER BY cid")),
                 QStringList({"id", "street"}));
        kz::JzSqlRelation *relation = kz::KzSingleton<kz::KzClass<customer>>::getSingleton()
                                          ->getDataMemberX()
                                          ->get_WithDaoStrategy(QStringLiteral("address"))
                                          ->getSqlRelation();
        QVERIFY(relation);
        QCOMPARE(relation->getRelationType(), int(kz::JzSqlRelation::one_to_one));
        QCOMPARE(relation->getDescription(), QStringLiteral("relation one-to-one"));
        QVERIFY(!relation->getCartesianProduct());
    }

    // Fetching either side with the relation reads the row of the same id;
    // an object without a partner row holds none.
    void fetchReadsThePartnerOfTheSameId_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<long>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("customer with its address") << "customer" << 1L << "1 ann -> 1 high street";
        QTest::newRow("customer without address") << "customer" << 2L << "2 bob -> none";
        QTest::newRow("address with its customer") << "address" << 1L << "1 high street -> 1 ann";
        QTest::newRow("address without customer") << "address" << 5L << "5 lone lane -> none";
    }

    void fetchReadsThePartnerOfTheSameId()
    {
        QFETCH(QString, side);
        QFETCH(long, id);
        QFETCH(QString, expected);
        const PairDatabase db;
        storePair(db);
        QString read;
        if (side == QLatin1String("customer")) {
            customer object;
            object.m_id = id;
            const QSqlError error = kz::dao::fetch_by_id_with_relation({QStringLiteral("address")}, object);
            QVERIFY2(!error.isValid(), qPrintable(error.text()));
            read = QString::number(object.m_id) + ' ' + object.m_name + " -> "
                   + (object.m_address ? QString::number(object.m_address->m_id) + ' ' + object.m_address->m_street
                                       : QStringLiteral("none"));
        } else {
            address object;
            object.m_id = id;
            const QSqlError error = kz::dao::fetch_by_id_with_relation({QStringLiteral("customer")}, object);
            QVERIFY2(!error.isValid(), qPrintable(error.text()));
            read = QString::number(object.m_id) + ' ' + object.m_street + " -> "
                   + (object.m_customer ? QString::number(object.m_customer->m_id) + ' ' + object.m_customer->m_name
                                        : QStringLiteral("none"));
        }
        QCOMPARE(read, expected);
    }

    // Every customer of a fetch of all reads its own partner, not the one of
    // the row before.
    void fetchAllPairsEachRow()
    {
        const PairDatabase db;
        storePair(db);
        std::vector<std::shared_ptr<customer>> all;
        const QSqlError error = kz::dao::fetch_all_with_relation({QStringLiteral("*")}, all);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(all.size(), std::size_t(2));
        QVERIFY(all[0]->m_address);
        QCOMPARE(all[0]->m_address->m_street, QStringLiteral("high street"));
        QVERIFY(!all[1]->m_address);
    }

    // A save with the relation writes the owner, then its partner: a new
    // partner takes the owner's id (also a new owner's, numbered by the
    // file), a stored one is updated, and no partner writes nothing more.
    void saveWritesThePartnerUnderTheOwnersId_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<long>("customerId");
        QTest::addColumn<bool>("withAddress");
        QTest::addColumn<QStringList>("customers");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("insert of a new pair")
            << "insert" << 0L << true << QStringList{"1 ann", "2 bob", "3 cy"}
            << QStringList{"1 high street", "3 new road", "5 lone lane"};
        QTest::newRow("save of a stored customer with a new address")
            << "save" << 2L << true << QStringList{"1 ann", "2 cy"}
            << QStringList{"1 high street", "2 new road", "5 lone lane"};
        QTest::newRow("update of a customer and its stored address")
            << "update" << 1L << true << QStringList{"1 cy", "2 bob"}
            << QStringList{"1 new road", "5 lone lane"};
        QTest::newRow("update of a customer without address")
            << "update" << 2L << false << QStringList{"1 ann", "2 cy"}
            << QStringList{"1 high street", "5 lone lane"};
    }

    void saveWritesThePartnerUnderTheOwnersId()
    {
        QFETCH(QString, call);
        QFETCH(long, customerId);
        QFETCH(bool, withAddress);
        QFETCH(QStringList, customers);
        QFETCH(QStringList, addresses);
        const PairDatabase db;
        storePair(db);
        const std::shared_ptr<customer> owner = newCustomer(customerId, QStringLiteral("cy"));
        if (withAddress)
            owner->m_address = newAddress(call == QLatin1String("update") ? customerId : 0, QStringLiteral("new road"));
        const QList<QString> relation{QStringLiteral("address")};
        const QSqlError error = call == QLatin1String("insert") ? kz::dao::insert_with_relation(relation, *owner)
                                : call == QLatin1String("save") ? kz::dao::save_with_relation(relation, *owner)
                                                                : kz::dao::update_with_relation(relation, *owner);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, name FROM t_customer ORDER BY id")), customers);
        QCOMPARE(db.rows(QStringLiteral("SELECT id, street FROM t_address ORDER BY id, street")), addresses);
        if (withAddress)
            QCOMPARE(owner->m_address->m_id, owner->m_id);
    }

    // A partner that holds another id than its owner, or a new partner whose
    // id a row of no owner holds, fails the save, and the call's transaction
    // leaves both tables as they were.
    void refusedPartnerLeavesBothTables_data()
    {
        QTest::addColumn<long>("customerId");
        QTest::addColumn<long>("addressId");
        QTest::addColumn<QString>("message");
        QTest::newRow("partner of another id") << 2L << 5L << "'address'";
        QTest::newRow("new partner over a stored row") << 5L << 0L << "UNIQUE";
    }

    void refusedPartnerLeavesBothTables()
    {
        QFETCH(long, customerId);
        QFETCH(long, addressId);
        QFETCH(QString, message);
        const PairDatabase db;
        storePair(db);
        const std::shared_ptr<customer> owner = newCustomer(customerId, QStringLiteral("cy"));
        owner->m_address = newAddress(addressId, QStringLiteral("moved"));
        const QSqlError error = kz::dao::save_with_relation({QStringLiteral("address")}, *owner);
        QVERIFY(error.isValid());
        QVERIFY2(error.text().contains(message), qPrintable(error.text()));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, name FROM t_customer ORDER BY id")),
                 QStringList({"1 ann", "2 bob"}));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, street FROM t_address ORDER BY id")),
                 QStringList({"1 high street", "5 lone lane"}));
    }

    // The recursive save reaches the partner, and a pair that points at
    // each other in memory is written once each.
    void recursiveSaveWritesAPairPointingAtEachOther()
    {
        const PairDatabase db;
        const std::shared_ptr<customer> owner = newCustomer(0, QStringLiteral("dee"));
        owner->m_address = newAddress(0, QStringLiteral("ring road"));
        owner->m_address->m_customer = owner;
        const QSqlError error = kz::dao::save_with_relation_recursive(*owner);
        owner->m_address->m_customer.reset();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, name FROM t_customer")), QStringList({"1 dee"}));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, street FROM t_address")), QStringList({"1 ring road"}));
    }

    // The private-implementation form stores and reads its partner alike.
    void privateImplementationPairSharesItsKey()
    {
        const PairDatabase db;
        storePair(db);
        badge stored;
        stored.m_pImpl->m_id = 7;
        stored.m_pImpl->m_label = QStringLiteral("gold");
        stored.m_pImpl->m_owner = newCustomer(0, QStringLiteral("eve"));
        QSqlError error = kz::dao::insert_with_relation({QStringLiteral("owner")}, stored);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, label FROM t_badge")), QStringList({"7 gold"}));
        QCOMPARE(db.rows(QStringLiteral("SELECT id, name FROM t_customer ORDER BY id")),
                 QStringList({"1 ann", "2 bob", "7 eve"}));
        badge read;
        read.m_pImpl->m_id = 7;
        error = kz::dao::fetch_by_id_with_relation({QStringLiteral("owner")}, read);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QVERIFY(read.m_pImpl->m_owner);
        QCOMPARE(read.m_pImpl->m_owner->m_name, QStringLiteral("eve"));
    }

    // Deleting one side leaves the other, which then reads no partner.
    void deleteOfOneSideLeavesTheOtherWithoutPartner()
    {
        const PairDatabase db;
        storePair(db);
        customer gone;
        gone.m_id = 1;
        QSqlError error = kz::dao::delete_by_id(gone);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        address left;
        left.m_id = 1;
        left.m_customer = newCustomer(1, QStringLiteral("stale"));
        error = kz::dao::fetch_by_id_with_relation({QStringLiteral("customer")}, left);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(left.m_street, QStringLiteral("high street"));
        QVERIFY(!left.m_customer);
        QCOMPARE(db.rows(QStringLiteral("SELECT id FROM t_customer")), QStringList({"2"}));
    }
};

TVL_TEST_CLASS(OneToOneTest);

#include "one_to_one_test.moc"
