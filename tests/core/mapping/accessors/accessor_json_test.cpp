/*
 * Checks the JSON that member accessors write and what they make of JSON they did not write.
 * roundTrip sends each value through toJson and fromJson, and forms pins the exact text. The
 * remaining tests read handmade JSON through parse into an owner that already holds other values,
 * so a member that was skipped instead of overwritten is noticed. JSON of the wrong type is not an
 * error here: the read succeeds and leaves an empty or zero value.
 */
#include "accessor_fixtures.h"

#include "support/test_registry.h"

#include <QtTest>

using namespace accessor_test;

class AccessorJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : plainMemberKeys()) {
            // The long has its own rows in forms and readPlain instead.
            if (key != QLatin1String("number"))
                QTest::newRow(qPrintable(key)) << key;
        }
    }

    // Every member kind reads back from JSON what it wrote (a long is written
    // as a double, so only its values below 2^53 come back exactly).
    void roundTrip()
    {
        QFETCH(QString, key);
        kz::JzDataMember *member = plainMember(key);
        const PlainOwner source = filledPlainOwner();
        PlainOwner target;
        const QJsonValue json = member->toJson(&source, QString());
        QVERIFY(member->fromJson(&target, json, QString()).getValue());
        QVERIFY(sameValue(member, &source, &target));
    }

    void forms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("long") << "number" << "-9000000000";
        QTest::newRow("int") << "small" << "42";
        QTest::newRow("bool") << "flag" << "true";
        // The four bytes 00 01 fe ff encode to AAH+/w==.
        QTest::newRow("bytes in Base64") << "bytes" << "\"AAH+/w==\"";
        QTest::newRow("variant") << "variant" << "{\"a\":1,\"b\":\"x\"}";
        // The date and time run together without separators: 31 January 2024, 23:59:59 becomes
        // 20240131235959.
        QTest::newRow("date-time text") << "stamp" << "\"20240131235959\"";
        QTest::newRow("enumeration number") << "shade" << "2";
        // QJsonObject keeps its names sorted, so closed comes before open whatever order the hash
        // iterates in.
        QTest::newRow("flag map object") << "flags" << "{\"closed\":false,\"open\":true}";
        QTest::newRow("text map pairs in order with repeats")
            << "text_map"
            << "[{\"key\":\"x\",\"value\":\"one\"},{\"key\":\"y\",\"value\":\"two\"},"
               "{\"key\":\"x\",\"value\":\"three\"}]";
        QTest::newRow("meta hash object") << "meta_hash" << "{\"j\":\"v\",\"k\":5.5}";
        // An object could not keep this order: second was inserted before first, and the pair form
        // preserves that.
        QTest::newRow("meta list pairs")
            << "meta_list"
            << "[{\"key\":\"second\",\"value\":2.5},{\"key\":\"first\",\"value\":\"1\"}]";
    }

    void forms()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const PlainOwner owner = filledPlainOwner();
        const QJsonValue json = plainMember(key)->toJson(&owner, QString());
        // QJsonDocument cannot hold a bare scalar, so the value is written inside an array and the
        // brackets are cut off again: "[42]" has four bytes, and the two from position 1 are 42.
        const QByteArray written = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        QCOMPARE(QString::fromUtf8(written.mid(1, written.size() - 2)), expected);
    }

    void readPlain_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QVariant>("expected");
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
        QTest::newRow("long half up") << "number" << "2.5" << QVariant(qlonglong(3));
        QTest::newRow("long half down") << "number" << "-2.5" << QVariant(qlonglong(-3));
        // Text is not parsed as a number: "12" gives 0, not 12.
        QTest::newRow("long from text") << "number" << "\"12\"" << QVariant(qlonglong(0));
        // Numbers too large for the type stop at its limit instead of wrapping round. The int row
        // below does the same at the lower end.
        QTest::newRow("long beyond range") << "number" << "1e300"
                                           << QVariant(qlonglong(std::numeric_limits<long>::max()));
        QTest::newRow("int 2.49") << "small" << "2.49" << QVariant(2);
        QTest::newRow("int beyond range") << "small" << "-1e12"
                                          << QVariant(std::numeric_limits<int>::min());
        // Only JSON true and false count as a bool. The filled owner holds true, so false here
        // shows that the member was written.
        QTest::newRow("bool from 1") << "flag" << "1" << QVariant(false);
        QTest::newRow("text from number") << "text" << "42" << QVariant(QString());
        QTest::newRow("bytes from number") << "bytes" << "7" << QVariant(QByteArray());
        QTest::newRow("date-time from null") << "stamp" << "null" << QVariant(QString());
    }

    void readPlain()
    {
        QFETCH(QString, key);
        QFETCH(QString, json);
        QFETCH(QVariant, expected);
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(key);
        const kz::KzBool result = member->fromJson(&owner, parse(json.toUtf8().constData()), QString());
        QVERIFY(result.getValue());
        // The code stays 0 as well, so a caller cannot tell from the result that a value was
        // replaced by the default.
        QCOMPARE(result.getCode(), 0);
        QCOMPARE(member->toVariant(&owner), expected);
    }

    void flagMapRead()
    {
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(QStringLiteral("flags"));
        QVERIFY(member->fromJson(&owner, parse("{\"a\": true, \"b\": 1, \"c\": \"true\"}"), QString()));
        // Entries that are not bools keep their key and become false.
        const QHash<QString, bool> expected{{"a", true}, {"b", false}, {"c", false}};
        QCOMPARE(owner.flags, expected);
        // An array is no flag map: the read still succeeds, and the three entries from before are
        // gone.
        QVERIFY(member->fromJson(&owner, parse("[1, 2]"), QString()));
        QVERIFY(owner.flags.isEmpty());
    }

    void textMapRead_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("pairs keep order and repeats")
            << "[{\"key\":\"y\",\"value\":\"2\"},{\"key\":\"x\",\"value\":\"1\"},{\"key\":\"y\",\"value\":\"3\"}]"
            << QStringList{"y=2", "x=1", "y=3"};
        QTest::newRow("pairs skip non-objects")
            << "[5, {\"key\":\"a\",\"value\":\"b\"}]" << QStringList{"a=b"};
        // The names come out sorted, x before y, and the number 7 is not text, so x gets an empty
        // value.
        QTest::newRow("object form in name order")
            << "{\"y\": \"2\", \"x\": 7}" << QStringList{"x=", "y=2"};
        QTest::newRow("neither") << "\"text\"" << QStringList{};
    }

    void textMapRead()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, pairs);
        PlainOwner owner = filledPlainOwner();
        QVERIFY(plainMember(QStringLiteral("text_map"))
                    ->fromJson(&owner, parse(json.toUtf8().constData()), QString()));
        QStringList read;
        // The pairs are read by position because a lookup by key could not tell the two y entries
        // apart.
        for (long i = 0; i < owner.textMap.count(); ++i)
            read << owner.textMap.getKeyByPosition(i) + QLatin1Char('=') + owner.textMap.getByPosition(i);
        QCOMPARE(read, pairs);
    }

    // A shared container read from JSON is always a new one: other holders
    // keep the old content. JSON null resets it.
    void sharedContainerRead()
    {
        PlainOwner owner = filledPlainOwner();
        // Holding the old container keeps its address in use, so the new one cannot get the same
        // address by chance and the comparison below is meaningful.
        const auto previous = owner.metaList;
        kz::JzDataMember *member = plainMember(QStringLiteral("meta_list"));
        QVERIFY(member->fromJson(&owner, parse("{\"b\": 2, \"a\": 1}"), QString()));
        QVERIFY(owner.metaList != previous);
        QCOMPARE(previous->count(), 2L);
        // The JSON text has b first, but the object form is read in name order, so a is at
        // position 0.
        QCOMPARE(owner.metaList->getKeyByPosition(0), QStringLiteral("a"));
        // A default QJsonValue is JSON null. The empty pointer it leaves is written as null again.
        QVERIFY(member->fromJson(&owner, QJsonValue(), QString()));
        QVERIFY(!owner.metaList);
        QVERIFY(member->toJson(&owner, QString()).isNull());
    }
};

TVL_TEST_CLASS(AccessorJsonTest);

#include "accessor_json_test.moc"
