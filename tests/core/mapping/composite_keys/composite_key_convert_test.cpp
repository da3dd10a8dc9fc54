// Identifiers of several columns through their member: one column value per
// index, the whole key as its columns' texts joined by "|", JSON and both
// archive forms, each read back into an equal key.

#include "composite_fixtures.h"

#include "support/test_registry.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <QtTest>

#include <sstream>

using namespace composite_test;
using kz::cvt::context::e_ctx_database;

namespace {

// The descriptor belongs to the class, not to one object. Tests therefore pass it the address of a
// whole line, and it finds the key inside.
kz::JzDataMember *lineId()
{
    return kz::KzClass<line>::getSingleton()->getDataMemberX()->getId();
}

kz::JzDataMember *cellId()
{
    return kz::KzClass<cell>::getSingleton()->getDataMemberX()->getId();
}

// Writer and reader must use the same flags: an archive written without a header cannot be read by
// one that expects it.
constexpr unsigned int archiveFlags = boost::archive::no_header;

} // namespace

// Keeps to conversions in memory: no test here opens a database, even where the database context
// is passed. As the class is defined in a source file, the moc output has to be included at the
// end.
class CompositeKeyConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void columnValues_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("first column: the number") << 0 << QVariant(qlonglong(7));
        // The code holds the separator on purpose. As a single column it comes out as it is, with
        // no quoting.
        QTest::newRow("second column: the text") << 1 << QVariant(QStringLiteral("a|b"));
        // Index -1 asks for the whole key. Its text alone does not show which "|" separates the
        // columns and which belongs to the code.
        QTest::newRow("whole key: the texts joined") << -1 << QVariant(QStringLiteral("7|a|b"));
        // A pair has indexes 0 and 1, so 2 gives an invalid QVariant, not an error.
        QTest::newRow("beyond the last column: nothing") << 2 << QVariant();
    }

    void columnValues()
    {
        QFETCH(int, index);
        QFETCH(QVariant, expected);

        line source;
        source.m_id = {7, QStringLiteral("a|b")};
        const QVariant value = lineId()->toVariant(&source, QString(), index, e_ctx_database);
        QCOMPARE(value, expected);
    }

    // Each column read at its index sets that element only.
    void readsEachColumnIntoItsElement()
    {
        line target;
        target.m_id = {1, QStringLiteral("old")};
        // Index 0 replaces 1 with 9, while the text must remain "old" until index 1 is read.
        QVERIFY(lineId()->fromVariant(&target, QVariant(qlonglong(9)), QString(), 0, e_ctx_database).getValue());
        QCOMPARE(target.m_id, line_key(9, QStringLiteral("old")));
        QVERIFY(lineId()->fromVariant(&target, QVariant(QStringLiteral("x")), QString(), 1, e_ctx_database).getValue());
        QCOMPARE(target.m_id, line_key(9, QStringLiteral("x")));

        cell grid;
        QVERIFY(cellId()->fromVariant(&grid, QVariant(3), QString(), 2, e_ctx_database).getValue());
        // Only the third element was read, so the first two still have the defaults of a new cell.
        QCOMPARE(grid.m_id, cell_key(0, QString(), 3));
    }

    // The joined text splits into as many fields as the key has; the last
    // one keeps any further "|".
    void wholeKeyReadsBack_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("read");
        QTest::addColumn<long>("first");
        QTest::addColumn<QString>("second");

        QTest::newRow("joined text") << QVariant(QStringLiteral("7|a")) << true << 7L << "a";
        // A key of two elements splits into two fields at most: 7 is cut off at the first "|", and
        // the rest, "a|b", is the code.
        QTest::newRow("text holding the separator") << QVariant(QStringLiteral("7|a|b")) << true << 7L << "a|b";
        // The values arrive already separated, so nothing has to be split.
        QTest::newRow("list of the column values")
            << QVariant(QVariantList{qlonglong(8), QStringLiteral("z")}) << true << 8L << "z";
        // One field cannot fill two elements. The read is refused and the key keeps its defaults,
        // 0 and an empty text.
        QTest::newRow("too few fields") << QVariant(QStringLiteral("7")) << false << 0L << "";
        // The read reports failure because "x" is no number, yet the second element is still set
        // to "a". A failed read can therefore leave the key partly changed.
        QTest::newRow("a number that does not convert") << QVariant(QStringLiteral("x|a")) << false << 0L << "a";
    }

    void wholeKeyReadsBack()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, read);
        QFETCH(long, first);
        QFETCH(QString, second);

        line target;
        // The target is new for each row, so the 0 expected in the failing rows is the member's
        // default.
        QCOMPARE(lineId()->fromVariant(&target, value, QString(), -1, e_ctx_database).getValue(), read);
        QCOMPARE(target.m_id.first, first);
        QCOMPARE(target.m_id.second, second);
    }

    void tupleRoundTrips()
    {
        cell source;
        source.m_id = {-4, QStringLiteral("B"), 12};
        const QVariant whole = cellId()->toVariant(&source, QString(), -1, e_ctx_database);
        // Three elements need two separators, and the minus sign has to survive the way through
        // text.
        QCOMPARE(whole, QVariant(QStringLiteral("-4|B|12")));
        cell target;
        QVERIFY(cellId()->fromVariant(&target, whole, QString(), -1, e_ctx_database).getValue());
        QCOMPARE(target.m_id, source.m_id);
    }

    void jsonRoundTrips()
    {
        cell source;
        source.m_id = {5, QStringLiteral("C"), 6};
        const QJsonValue json = cellId()->toJson(&source, QString());
        // JSON keeps the key as an array in element order, with numbers as numbers, so unlike the
        // joined text it needs no separator.
        QCOMPARE(json, QJsonValue(QJsonArray{5, QStringLiteral("C"), 6}));
        cell target;
        QVERIFY(cellId()->fromJson(&target, json, QString()).getValue());
        QCOMPARE(target.m_id, source.m_id);

        line pair;
        // An array with one value for a key of two elements is refused as a whole: the 1 does not
        // reach the first element.
        QVERIFY(!lineId()->fromJson(&pair, QJsonValue(QJsonArray{1}), QString()).getValue());
        QCOMPARE(pair.m_id, line_key(0, QString()));
    }

    // Containers keyed by the key read their JSON back under each
    // element's own key, a code holding "|" included.
    void keyedContainersJsonRoundTrip()
    {
        auto first = std::make_shared<line>();
        first->m_id = {1, QStringLiteral("a|b")};
        first->m_quantity = 3;
        auto second = std::make_shared<line>();
        second->m_id = {2, QStringLiteral("c")};

        // The collection is checked by position as well as by key, since it keeps the order of
        // insertion; the hash below can only be asked by key.
        LineCollection collection;
        collection.insert(first->m_id, first);
        collection.insert(second->m_id, second);
        LineCollection collectionRead;
        const QJsonValue collectionJson =
            kz::cvt::detail::KzConvert_ToJson<LineCollection>::toJson(collection, QString());
        QVERIFY(kz::cvt::detail::KzConvert_FromJson<LineCollection>::fromJson(collectionJson, collectionRead, QString())
                    .getValue());
        QCOMPARE(collectionRead.count(), 2L);
        QCOMPARE(collectionRead.getKeyByPosition(0), first->m_id);
        QCOMPARE(collectionRead.getByKey(first->m_id)->m_quantity, 3);
        QCOMPARE(collectionRead.getKeyByPosition(1), second->m_id);

        const LineHash hash{{first->m_id, first}, {second->m_id, second}};
        LineHash hashRead;
        const QJsonValue hashJson = kz::cvt::detail::KzConvert_ToJson<LineHash>::toJson(hash, QString());
        QVERIFY(kz::cvt::detail::KzConvert_FromJson<LineHash>::fromJson(hashJson, hashRead, QString()).getValue());
        QCOMPARE(hashRead.keys().size(), 2);
        // value gives a null pointer for an unknown key, so this check has to precede the
        // dereference.
        QVERIFY(hashRead.value(first->m_id));
        QCOMPARE(hashRead.value(first->m_id)->m_quantity, 3);
        QVERIFY(hashRead.value(second->m_id));
    }

    void archivesRoundTrip()
    {
        cell source;
        source.m_id = {5, QStringLiteral("C"), 6};
        line pairSource;
        pairSource.m_id = {3, QStringLiteral("p")};

        std::ostringstream xml;
        {
            // The archive is destroyed before the text is taken from the stream, because an
            // archive may still write when it is closed.
            boost::archive::xml_oarchive archive(xml, archiveFlags);
            cellId()->toArchive(&source, archive);
            lineId()->toArchive(&pairSource, archive);
        }
        std::ostringstream binary;
        {
            boost::archive::binary_oarchive archive(binary, archiveFlags);
            cellId()->toArchive(&source, archive);
            lineId()->toArchive(&pairSource, archive);
        }

        cell fromXml;
        line pairFromXml;
        {
            std::istringstream stream(xml.str());
            boost::archive::xml_iarchive archive(stream, archiveFlags);
            // Archives are read in sequence, so the cell must come before the line here, just as
            // it was written.
            cellId()->fromArchive(&fromXml, archive);
            lineId()->fromArchive(&pairFromXml, archive);
        }
        QCOMPARE(fromXml.m_id, source.m_id);
        QCOMPARE(pairFromXml.m_id, pairSource.m_id);

        cell fromBinary;
        line pairFromBinary;
        {
            std::istringstream stream(binary.str());
            boost::archive::binary_iarchive archive(stream, archiveFlags);
            cellId()->fromArchive(&fromBinary, archive);
            lineId()->fromArchive(&pairFromBinary, archive);
        }
        // The binary form carries no element names, so only the equal order of writing and reading
        // puts each value in its place.
        QCOMPARE(fromBinary.m_id, source.m_id);
        QCOMPARE(pairFromBinary.m_id, pairSource.m_id);
    }

    void namesTheKeyType()
    {
        // The expected text is the type as spelled in C++, with the element types in key order.
        QCOMPARE(lineId()->getType(), QStringLiteral("std::pair<long, QString>"));
        QCOMPARE(cellId()->getType(), QStringLiteral("std::tuple<long, QString, int>"));
    }
};

TVL_TEST_CLASS(CompositeKeyConvertTest);

#include "composite_key_convert_test.moc"
