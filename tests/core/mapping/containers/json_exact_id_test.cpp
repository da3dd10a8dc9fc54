// JSON keeps 64-bit ids exact: an object's id and its owner's id (written
// by id only) above 2^53, at the ends of the signed range, and unsigned ids
// above it (as decimal text) read back as written; JSON that wrote them as
// doubles still reads.

#include "core/mapping/containers/id_type_fixtures.h"

#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/json/kz_serialize_json_registered.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <limits>

using namespace id_type_test;

namespace {

using JsonHelper = kz::cvt::detail::KzSerializeJsonRegistered_Helper;

template <class K>
kz::JzClass *descriptorOf()
{
    return kz::relatedDescriptor<K>();
}

QByteArray jsonText(const QJsonValue &value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// The kid's JSON holds both ids in their exact digits, and reads back into
// a fresh kid with the same ids; so does its owner's JSON with the kid.
template <class K>
void roundTrip(K kidId, K ownerId)
{
    auto owner = std::make_shared<id_owner<K>>();
    owner->m_id = ownerId;
    auto kid = std::make_shared<id_kid<K>>();
    kid->m_id = kidId;
    kid->m_name = QStringLiteral("kid");
    kid->m_owner = owner;
    owner->m_kids.push_back(kid);
    // The owner and its kid hold each other: the link is cut on every way out.
    const auto cutCycle = qScopeGuard([&owner] { owner->m_kids.clear(); });

    const QJsonValue kidJson = JsonHelper::save(descriptorOf<id_kid<K>>(), kid.get(), QString());
    const QByteArray text = jsonText(kidJson);
    QVERIFY2(text.contains(QByteArray::number(kidId)), text.constData());
    QVERIFY2(text.contains(QByteArray::number(ownerId)), text.constData());
    id_kid<K> readKid;
    const kz::KzBool read = JsonHelper::load(QJsonDocument::fromJson(text).object(),
                                             descriptorOf<id_kid<K>>(), &readKid, QString());
    QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
    QCOMPARE(readKid.m_id, kidId);
    QVERIFY(readKid.m_owner);
    QCOMPARE(readKid.m_owner->m_id, ownerId);

    const QByteArray ownerText = jsonText(JsonHelper::save(descriptorOf<id_owner<K>>(), owner.get(), QString()));
    id_owner<K> readOwner;
    const kz::KzBool readAll = JsonHelper::load(QJsonDocument::fromJson(ownerText).object(),
                                                descriptorOf<id_owner<K>>(), &readOwner, QString());
    QVERIFY2(readAll.getValue(), qPrintable(readAll.getDescription()));
    QCOMPARE(readOwner.m_id, ownerId);
    QCOMPARE(int(readOwner.m_kids.size()), 1);
    QCOMPARE(readOwner.m_kids.front()->m_id, kidId);
}

// The id that a JSON text gives a kid.
template <class K>
K idReadFrom(const char *json)
{
    id_kid<K> kid;
    const kz::KzBool read = JsonHelper::load(QJsonDocument::fromJson(json).object(), descriptorOf<id_kid<K>>(), &kid,
                                             QString());
    return read.getValue() ? kid.m_id : K(7);
}

constexpr qint64 twoTo53 = qint64(1) << 53;
constexpr quint64 twoTo63 = quint64(1) << 63;

} // namespace

class JsonExactIdTest : public QObject
{
    Q_OBJECT

private slots:
    void signedIdsStayExact_data()
    {
        QTest::addColumn<qint64>("kid");
        QTest::addColumn<qint64>("owner");
        QTest::newRow("2^53+1") << twoTo53 + 1 << twoTo53 + 3;
        QTest::newRow("INT64_MAX") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() - 1;
        QTest::newRow("INT64_MIN") << std::numeric_limits<qint64>::min() << -twoTo53 - 1;
        QTest::newRow("2^62+3") << (qint64(1) << 62) + 3 << (qint64(1) << 62) + 1;
    }

    void signedIdsStayExact()
    {
        QFETCH(qint64, kid);
        QFETCH(qint64, owner);
        roundTrip<qint64>(kid, owner);
    }

    void unsignedIdsStayExact_data()
    {
        QTest::addColumn<quint64>("kid");
        QTest::addColumn<quint64>("owner");
        QTest::newRow("2^63+5") << twoTo63 + 5 << twoTo63 + 1;
        QTest::newRow("UINT64_MAX") << std::numeric_limits<quint64>::max() << quint64(twoTo53 + 1);
        QTest::newRow("2^63-1") << twoTo63 - 1 << twoTo63;
    }

    void unsignedIdsStayExact()
    {
        QFETCH(quint64, kid);
        QFETCH(quint64, owner);
        roundTrip<quint64>(kid, owner);
    }

    // Above the signed range the id is its decimal text; below it a JSON
    // integer.
    void unsignedIdAboveSignedRangeIsText()
    {
        id_kid<quint64> kid;
        kid.m_id = twoTo63 + 5;
        const QJsonObject json = JsonHelper::save(descriptorOf<id_kid<quint64>>(), &kid, QString()).toObject();
        QCOMPARE(json.value(QStringLiteral("id")).toString(), QStringLiteral("9223372036854775813"));
        kid.m_id = 5;
        const QJsonObject small = JsonHelper::save(descriptorOf<id_kid<quint64>>(), &kid, QString()).toObject();
        QVERIFY(small.value(QStringLiteral("id")).isDouble());
        QCOMPARE(small.value(QStringLiteral("id")).toInteger(), 5);
    }

    void jsonOfDoublesStillReads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("signedId");
        QTest::addColumn<quint64>("unsignedId");
        QTest::newRow("half rounds away from zero") << QByteArray(R"({"id": 4.5})") << qint64(5) << quint64(5);
        QTest::newRow("exponent") << QByteArray(R"({"id": 1e3})") << qint64(1000) << quint64(1000);
        QTest::newRow("2^63 as a double")
            << QByteArray(R"({"id": 9.2233720368547758e+18})") << std::numeric_limits<qint64>::max() << twoTo63;
        QTest::newRow("negative") << QByteArray(R"({"id": -2.5})") << qint64(-3) << quint64(0);
        QTest::newRow("decimal text") << QByteArray(R"({"id": "12345678901234567"})") << qint64(0)
                                      << quint64(12345678901234567);
    }

    void jsonOfDoublesStillReads()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, signedId);
        QFETCH(quint64, unsignedId);
        QCOMPARE(idReadFrom<qint64>(json.constData()), signedId);
        QCOMPARE(idReadFrom<quint64>(json.constData()), unsignedId);
    }
};

TVL_TEST_CLASS(JsonExactIdTest);

#include "json_exact_id_test.moc"
