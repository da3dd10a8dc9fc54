// Objects read in one statement are told apart by the exact value of their
// id: byte arrays that differ only in bytes that are not text, and doubles
// that round to one integer, stay distinct owners, kids and pets in fetches
// of one relation and of two. A double id is an id whenever it is not zero.

#include "core/mapping/containers/container_fixtures.h"
#include "core/mapping/containers/id_type_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>

using namespace id_type_test;

namespace {

// The ids of one case: two owners, the kids of each and the pets of each.
template <class K>
struct IdCase
{
    QList<K> owners;
    QList<QList<K>> kids;
    QList<QList<K>> pets;
};

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Big-endian counters whose last bytes are no text, and raw UUID bytes that
// differ only in such bytes.
IdCase<QByteArray> byteCase()
{
    return {{bytes("0000000000000095"), bytes("0000000000000096")},
            {{bytes("9ab1c2d3e4f5a6b7c8d9eaf0a1b2c395"), bytes("9ab1c2d3e4f5a6b7c8d9eaf0a1b2c396")},
             {bytes("0000000000000195")}},
            {{bytes("f09f98809ab1c2d3e4f5a6b7c8d9ea95")},
             {bytes("f09f98809ab1c2d3e4f5a6b7c8d9ea96"), bytes("f09f98809ab1c2d3e4f5a6b7c8d9ea97")}}};
}

// Doubles that round to one integer.
IdCase<double> doubleCase()
{
    return {{1.1, 1.2}, {{2.5, 2.75}, {3.25}}, {{4.5}, {4.6, 4.75}}};
}

// Stores children of class Child with these ids, named "<word> of <o>".
template <class Child, class K>
void storeChildren(const QList<K> &ids, const owner_ptr<K> &owner, const char *word, qsizetype o)
{
    for (const K &id : ids) {
        Child child;
        child.m_id = id;
        child.m_name = QStringLiteral("%1 of %2").arg(QLatin1String(word)).arg(o);
        child.m_owner = owner;
        QVERIFY(!kz::dao::insert(child).isValid());
    }
}

// Stores the case's owners with their kids and pets.
template <class K>
void store(const IdCase<K> &ids)
{
    for (qsizetype o = 0; o < ids.owners.size(); ++o) {
        auto owner = std::make_shared<id_owner<K>>();
        owner->m_id = ids.owners.at(o);
        owner->m_name = QStringLiteral("owner %1").arg(o);
        QVERIFY(!kz::dao::insert(*owner).isValid());
        storeChildren<id_kid<K>>(ids.kids.at(o), owner, "kid", o);
        storeChildren<id_pet<K>>(ids.pets.at(o), owner, "pet", o);
    }
}

template <class Children>
QString childrenText(const Children &children)
{
    QStringList texts;
    for (const auto &child : children)
        texts << idText(child->m_id) + QLatin1Char('/') + child->m_name;
    texts.sort();
    return texts.join(QLatin1Char(' '));
}

// "owner id: kids ...; pets ..." per owner, sorted.
template <class K>
QStringList describe(const std::vector<owner_ptr<K>> &owners, bool withPets)
{
    QStringList lines;
    for (const owner_ptr<K> &owner : owners) {
        QString line = idText(owner->m_id) + QLatin1String(": kids ") + childrenText(owner->m_kids);
        if (withPets)
            line += QLatin1String("; pets ") + childrenText(owner->m_pets);
        lines << line;
    }
    lines.sort();
    return lines;
}

template <class K>
QStringList expected(const IdCase<K> &ids, bool withPets)
{
    QStringList lines;
    for (qsizetype o = 0; o < ids.owners.size(); ++o) {
        auto owner = std::make_shared<id_owner<K>>();
        owner->m_id = ids.owners.at(o);
        for (const K &id : ids.kids.at(o)) {
            auto kid = std::make_shared<id_kid<K>>();
            kid->m_id = id;
            kid->m_name = QStringLiteral("kid of %1").arg(o);
            owner->m_kids.push_back(kid);
        }
        for (const K &id : ids.pets.at(o)) {
            auto pet = std::make_shared<id_pet<K>>();
            pet->m_id = id;
            pet->m_name = QStringLiteral("pet of %1").arg(o);
            owner->m_pets.push_back(pet);
        }
        lines << describe<K>({owner}, withPets);
    }
    lines.sort();
    return lines;
}

template <class K>
void fetchApart(const IdCase<K> &ids, const QStringList &relations)
{
    container_test::ContainerDatabase database;
    QCOMPARE(createIdTables<K>(), QStringList());
    store(ids);
    std::vector<owner_ptr<K>> owners;
    const QSqlError fetched = kz::dao::fetch_all_with_relation(relations, owners);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    const bool withPets = relations.contains(QStringLiteral("pets"));
    QCOMPARE(describe(owners, withPets), expected(ids, withPets));
}

} // namespace

class ExactIdFetchTest : public QObject
{
    Q_OBJECT

private slots:
    void relationFetchKeepsEveryId_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QStringList>("relations");
        for (const char *ids : {"bytes", "doubles"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, one relation").arg(QLatin1String(ids))))
                << QString::fromLatin1(ids) << QStringList{QStringLiteral("kids")};
            QTest::newRow(qPrintable(QStringLiteral("%1, two relations").arg(QLatin1String(ids))))
                << QString::fromLatin1(ids) << QStringList{QStringLiteral("kids"), QStringLiteral("pets")};
        }
    }

    // Every owner comes back once, with its own kids and pets.
    void relationFetchKeepsEveryId()
    {
        QFETCH(QString, ids);
        QFETCH(QStringList, relations);
        if (ids == QLatin1String("bytes"))
            fetchApart(byteCase(), relations);
        else
            fetchApart(doubleCase(), relations);
    }

    void doubleIdNearZeroIsAnId_data()
    {
        QTest::addColumn<double>("id");
        QTest::newRow("0.25") << 0.25;
        QTest::newRow("-0.4") << -0.4;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("1e-300") << 1e-300;
    }

    // A second save updates the row instead of inserting it again; fetches
    // read it with its kid.
    void doubleIdNearZeroIsAnId()
    {
        QFETCH(double, id);
        container_test::ContainerDatabase database;
        QCOMPARE(createIdTables<double>(), QStringList());
        auto owner = std::make_shared<id_owner<double>>();
        owner->m_id = id;
        owner->m_name = QStringLiteral("first");
        QSqlError saved = kz::dao::save(*owner);
        QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
        owner->m_name = QStringLiteral("second");
        saved = kz::dao::save(*owner);
        QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
        QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_id_owner")), QStringList({"second"}));
        id_kid<double> kid;
        kid.m_id = id;
        kid.m_name = QStringLiteral("kid");
        kid.m_owner = owner;
        QVERIFY(!kz::dao::insert(kid).isValid());

        std::vector<owner_ptr<double>> owners;
        const QSqlError fetched = kz::dao::fetch_all_with_relation({QStringLiteral("kids")}, owners);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(describe(owners, false),
                 QStringList({idText(id) + QLatin1String(": kids ") + idText(id) + QLatin1String("/kid")}));
        id_owner<double> byId;
        byId.m_id = id;
        const QSqlError read = kz::dao::fetch_by_id(byId);
        QVERIFY2(!read.isValid(), qPrintable(read.text()));
        QCOMPARE(byId.m_name, QStringLiteral("second"));
    }
};

TVL_TEST_CLASS(ExactIdFetchTest);

#include "exact_id_fetch_test.moc"
