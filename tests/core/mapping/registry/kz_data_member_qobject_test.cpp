/*
 * Checks a data member that reaches a QObject property by its name, using the meta object of
 * gadget. One value is carried through variants, JSON, and XML and binary archives, each time into
 * a new gadget, and has to arrive unchanged. The remaining tests cover comparison, keys that name
 * no property, values of the wrong type and broken archive text, where the owner has to stay as it
 * was.
 */
#include "support/test_registry.h"

#include "core/mapping/registry/registry_fixtures.h"
#include "kzeron/archives/kz_data_member_qobject.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <QSize>
#include <QTest>

#include <sstream>

using namespace registry_test;

namespace {

template <class OArchive, class IArchive>
void roundTrip(const kz::KzDataMember_QObject &writer, const gadget &source,
               kz::KzDataMember_QObject &reader, gadget &target)
{
    std::stringstream stream;
    {
        OArchive out(stream);
        writer.toArchive(&source, out);
    }
    IArchive in(stream);
    reader.fromArchive(&target, in);
}

} // namespace

class KzDataMemberQObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsThroughTheProperty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("sqlType");

        // The text holds letters outside ASCII and the characters <, & and >, which XML has to
        // escape, so a lost encoding or a missing escape shows up as a different value.
        QTest::newRow("text") << "caption" << QVariant(QStringLiteral("ünïcode <&>")) << "QString"
                              << "TEXT";
        QTest::newRow("int") << "width" << QVariant(-42) << "int"
                             << "INTEGER";
        // The value is built as a long on purpose, to match the type of the property; int and long
        // both map to the SQL type INTEGER.
        QTest::newRow("long") << "uid" << QVariant::fromValue(7L) << "long"
                              << "INTEGER";
    }

    // source is filled once through fromVariant and then serves as the origin of all three
    // conversions. Each target is a separate gadget, so a value left by one format cannot hide a
    // failure in the next.
    void convertsThroughTheProperty()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, sqlType);

        kz::KzDataMember_QObject member(gadget::staticMetaObject, key);
        QCOMPARE(member.getType(), type);
        QCOMPARE(member.getSqlType(), sqlType);
        QVERIFY(member.getSerialize());
        QVERIFY(member.getDao());

        gadget source;
        QVERIFY(member.fromVariant(&source, value).getValue());
        QCOMPARE(member.toVariant(&source), value);

        gadget fromJson;
        QVERIFY(
            member.fromJson(&fromJson, member.toJson(&source, QString()), QString()).getValue());
        QVERIFY(member.isEqual(&source, &fromJson));

        gadget fromXml;
        roundTrip<boost::archive::xml_oarchive, boost::archive::xml_iarchive>(member, source,
                                                                              member, fromXml);
        QCOMPARE(member.toVariant(&fromXml), value);

        gadget fromBinary;
        roundTrip<boost::archive::binary_oarchive, boost::archive::binary_iarchive>(
            member, source, member, fromBinary);
        QCOMPARE(member.toVariant(&fromBinary), value);
    }

    // Equality depends on the property value and not on the identity of the objects: widths 3 and
    // 4 differ, and after the second is set to 3 the two are equal. A null owner equals nothing,
    // not even another null.
    void comparesOwners()
    {
        kz::KzDataMember_QObject member(gadget::staticMetaObject, QStringLiteral("width"));
        gadget first;
        gadget second;
        first.setWidth(3);
        second.setWidth(4);
        QVERIFY(!member.isEqual(&first, &second));
        QVERIFY(member.isEqual(&first, &first));
        QVERIFY(!member.isEqual(&first, nullptr));
        QVERIFY(!member.isEqual(nullptr, nullptr));
        second.setWidth(3);
        QVERIFY(member.isEqual(&first, &second));
    }

    // A key that names no property reads nothing and writes nothing: the
    // owner gets no dynamic property.
    void keyWithoutPropertyChangesNothing()
    {
        kz::KzDataMember_QObject member(gadget::staticMetaObject, QStringLiteral("missing"));
        gadget object;
        QCOMPARE(member.getType(), QString());
        QCOMPARE(member.getSqlType(), QString());
        // QObject::setProperty would add a dynamic property for an unknown name, so the member has
        // to notice the missing property before it writes. The list of dynamic names checked below
        // would reveal such a write.
        const kz::KzBool written = member.fromVariant(&object, QVariant(1));
        QVERIFY(!written.getValue());
        QVERIFY(!written.getDescription().isEmpty());
        QVERIFY(object.dynamicPropertyNames().isEmpty());
        QVERIFY(!member.toVariant(&object).isValid());
        QVERIFY(!member.fromVariant(nullptr, QVariant(1)).getValue());
        QVERIFY(!member.toVariant(nullptr).isValid());
        // Without a property there is no data to point to, so even a valid owner gives a null
        // pointer and an empty holder.
        QVERIFY(member.getDataVoidPtr(static_cast<void *>(&object)) == nullptr);
        QVERIFY(member.getDataPtr(static_cast<void *>(&object)).empty());
    }

    void valueThePropertyRefusesFails()
    {
        kz::KzDataMember_QObject member(gadget::staticMetaObject, QStringLiteral("width"));
        gadget object;
        object.setWidth(5);
        // A QSize has no conversion to int, so the write has to report failure and leave the width
        // at 5.
        QVERIFY(!member.fromVariant(&object, QVariant::fromValue(QSize(1, 2))).getValue());
        QCOMPARE(object.width(), 5);
    }

    void malformedArchiveTextThrows()
    {
        kz::KzDataMember_QObject member(gadget::staticMetaObject, QStringLiteral("caption"));
        gadget object;
        object.setCaption(QStringLiteral("kept"));
        std::stringstream stream("<?xml version=\"1.0\"?><not an archive");
        // Opening the archive stands inside the checked block as well, because an XML input
        // archive already reads the header in its constructor and may throw there. Exceptions
        // derived from archive_exception are accepted too.
        QVERIFY_THROWS_EXCEPTION(boost::archive::archive_exception, {
            boost::archive::xml_iarchive in(stream);
            member.fromArchive(&object, in);
        });
        QCOMPARE(object.caption(), QStringLiteral("kept"));
    }
};

TVL_TEST_CLASS(KzDataMemberQObjectTest);

#include "kz_data_member_qobject_test.moc"
