/*
 * Checks how keyed collections and lists of shared pointers are written to JSON and read back,
 * first through the converters, then through whole JSON texts and a class member. Small JSON
 * literals go through parse(), and pairsOf() turns a collection into short strings that can be
 * compared in one step. Reading tests start from a target that already holds something, which
 * separates a successful read, which replaces the content, from a failed one, which must leave it
 * alone. The tests with owners build objects that point at each other, so they break these links
 * again before they end.
 */
#include "archive_fixtures.h"

#include "core/mapping/archives/kz_convert_json_text.h"
#include "core/mapping/members/kz_data_member.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace archive_test;

namespace {

using Children = kz::KzCollection<long, std::shared_ptr<Child>>;
using ChildVector = QList<std::shared_ptr<Child>>;
using KeyedReader = kz::cvt::detail::KzConvert_FromJson<Children>;
using KeyedWriter = kz::cvt::detail::KzConvert_ToJson<Children>;
using ListReader = kz::cvt::detail::KzConvert_FromJson<ChildVector>;

QJsonValue parse(const char *json)
{
    // A JSON document may need an array or object at its top level, so the value is wrapped in an
    // array and taken out again. That lets rows use plain values: "3" becomes [3] and gives the
    // number 3. Text that does not parse gives an undefined value.
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

std::shared_ptr<Child> child(long id, const QString &label = QString())
{
    // The back-pointer to an owner stays empty, so these objects form no cycle and need no
    // cleanup.
    auto made = std::make_shared<Child>();
    made->id = id;
    made->label = label;
    return made;
}

// "key=id" per pair, "key=-" for an empty pointer.
QStringList pairsOf(const Children &children)
{
    QStringList pairs;
    // Goes by position and not by key, so the result shows the stored order and lists repeated
    // keys separately.
    for (long i = 0; i < children.count(); ++i) {
        const auto &element = children.getByPosition(i);
        pairs << QStringLiteral("%1=%2").arg(children.getKeyByPosition(i))
                     .arg(element ? QString::number(element->id) : QStringLiteral("-"));
    }
    return pairs;
}

Children heldChildren()
{
    // The key and id 99 occur in no row of the tests, so "99=99" in a comparison means that the
    // collection was left alone.
    Children held;
    held.insert(99, child(99, QStringLiteral("held")));
    return held;
}

} // namespace

class JsonCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Insertion order, keys as numbers, empty pointers as null.
    void keyedWriter()
    {
        QCOMPARE(KeyedWriter::toJson(Children(), QString()), QJsonValue(QJsonArray()));
        Children children;
        // Key and id differ, and the larger key goes in first, so an array sorted by key or keyed
        // by id would fail the checks below.
        children.insert(9, child(1, QStringLiteral("one")));
        children.insert(-3, nullptr);
        const QJsonArray array = KeyedWriter::toJson(children, QString()).toArray();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject().keys(), (QStringList{"key", "value"}));
        // JSON numbers are doubles in Qt, hence the comparison with 9.0 and not with an integer.
        QCOMPARE(array.at(0).toObject().value("key"), QJsonValue(9.0));
        QCOMPARE(array.at(0).toObject().value("value").toObject().value("label"), QJsonValue("one"));
        QCOMPARE(array.at(1).toObject().value("key"), QJsonValue(-3.0));
        QVERIFY(array.at(1).toObject().value("value").isNull());
    }

    void keyedReader_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("empty array") << "[]" << QStringList();
        QTest::newRow("order kept, not sorted")
            << R"([{"key": 5, "value": {"id": 1}}, {"key": 2, "value": {"id": 2}}])" << QStringList{"5=1", "2=2"};
        QTest::newRow("non-object item skipped") << R"([4, {"key": 2, "value": null}])" << QStringList{"2=-"};
        // Keys are whole numbers, so fractions are rounded to the nearest one: 2.4 gives 2, while
        // 2.5 gives 3 and -2.5 gives -3. Truncating would give 2 and -2 for the halves.
        QTest::newRow("halves away from zero")
            << R"([{"key": 2.5, "value": null}, {"key": -2.5, "value": null}, {"key": 2.4, "value": null}])"
            << QStringList{"3=-", "-3=-", "2=-"};
        // A text key is not converted, even when it holds digits: "7" gives 0 just like a missing
        // key. Both items are kept under the same key.
        QTest::newRow("absent or text key is 0")
            << R"([{"value": null}, {"key": "7", "value": null}])" << QStringList{"0=-", "0=-"};
        // 4503599627370496 is 2^52, which a double holds exactly, so the rounding of keys must not
        // shift it by one in either direction.
        QTest::newRow("two to the 52 exact")
            << R"([{"key": 4503599627370496, "value": null}, {"key": -4503599627370496, "value": null}])"
            << QStringList{"4503599627370496=-", "-4503599627370496=-"};
        QTest::newRow("key and id independent") << R"([{"key": 7, "value": {"id": 9}}])" << QStringList{"7=9"};
        // An absent value differs from a null one: null gives an empty pointer, shown as "-",
        // while a missing "value" gives a default object with id 0.
        QTest::newRow("absent value is a new object") << R"([{"key": 1}])" << QStringList{"1=0"};
        QTest::newRow("repeated keys both kept")
            << R"([{"key": 1, "value": {"id": 10}}, {"key": 1, "value": {"id": 11}}])" << QStringList{"1=10", "1=11"};
        // From here on the value is not an array. The reader treats this as an empty collection
        // and reports success, so the previous content is removed and no error is returned.
        QTest::newRow("object instead of array") << R"({"key": 1, "value": null})" << QStringList();
        QTest::newRow("text instead of array") << R"("[]")" << QStringList();
        QTest::newRow("number instead of array") << "3" << QStringList();
        QTest::newRow("boolean instead of array") << "true" << QStringList();
        QTest::newRow("null instead of array") << "null" << QStringList();
    }

    // Every readable value replaces what the collection held; true, code 0,
    // no message.
    void keyedReader()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, pairs);
        Children children = heldChildren();
        const kz::KzBool result = KeyedReader::fromJson(parse(json.toUtf8().constData()), children, QString());
        QVERIFY(result.getValue());
        QCOMPARE(result.getCode(), 0);
        QVERIFY(result.getDescription().isEmpty());
        QCOMPARE(pairsOf(children), pairs);
        // Selects only the row with repeated keys, whose pairs are 1=10 and 1=11. Access by key
        // must then give the entry inserted last, id 11, although both are still reachable by
        // position.
        if (pairs.size() == 2 && pairs.first().startsWith(QLatin1String("1=1")))
            QCOMPARE(children.getByKey(1)->id, 11L);
    }

    void refusedElements_data()
    {
        QTest::addColumn<QString>("json");
        // A readable element comes before the bad one. A reader that filled the target as it went
        // would leave 1=1 behind, which the comparison with 99=99 would show.
        QTest::newRow("value not an object") << R"([{"key": 1, "value": {"id": 1}}, {"key": 2, "value": 5}])";
        QTest::newRow("value an array") << R"([{"key": 2, "value": [1]}])";
    }

    // An element that its class cannot read fails the whole read and leaves
    // the collection as it was: nothing half read is kept.
    void refusedElements()
    {
        QFETCH(QString, json);
        Children children = heldChildren();
        const kz::KzBool result = KeyedReader::fromJson(parse(json.toUtf8().constData()), children, QString());
        QVERIFY(!result.getValue());
        // Only the start of the message is fixed here; passing the description to QVERIFY2 prints
        // the complete text if the check fails.
        QVERIFY2(result.getDescription().startsWith(QLatin1String("Unable to read item ")),
                 qPrintable(result.getDescription()));
        QCOMPARE(pairsOf(children), QStringList{"99=99"});
    }

    void listReader_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("null then object") << R"([null, {"id": 4, "label": "four"}])" << true << QStringList{"-", "4"};
        QTest::newRow("empty array") << "[]" << true << QStringList();
        QTest::newRow("object instead of array") << R"({"id": 4})" << true << QStringList();
        QTest::newRow("null instead of array") << "null" << true << QStringList();
        // The first item is readable, the second is not. The expected "8" is the id the list
        // starts with, so the object with id 1 must not appear in it.
        QTest::newRow("item neither null nor object") << R"([{"id": 1}, "text"])" << false << QStringList{"8"};
    }

    void listReader()
    {
        QFETCH(QString, json);
        QFETCH(bool, reads);
        QFETCH(QStringList, ids);
        // The starting element has an id that no row uses, so the ids compared below tell whether
        // the list was replaced or kept.
        ChildVector list{child(8)};
        const kz::KzBool result = ListReader::fromJson(parse(json.toUtf8().constData()), list, QString());
        QCOMPARE(result.getValue(), reads);
        QStringList read;
        for (const auto &element : list)
            read << (element ? QString::number(element->id) : QStringLiteral("-"));
        QCOMPARE(read, ids);
    }

    // The text form: a round trip of owners with their children, every member
    // of the class chain present, and back-pointers cut to the identifier.
    void textRoundTrip()
    {
        kz::KzCollection<long, std::shared_ptr<Owner>> owners;
        const auto owner = ownerWithChildren(7, QStringLiteral("root"), {1, 2});
        owners.insert(7, owner);
        const QString text = kz::cvt::toJsonText(owners);
        // Follows the form that the keyed writer produces: an array of pairs, whose "value" holds
        // the object. The children below are reached in the same way, as they are a keyed
        // collection too.
        const QJsonObject written =
            QJsonDocument::fromJson(text.toUtf8()).array().at(0).toObject().value("value").toObject();
        // QJsonObject::keys() returns the names sorted, so the expected list is alphabetical and
        // says nothing about the order of the members in the class.
        QCOMPARE(written.keys(), (QStringList{"children", "extra", "id", "meta", "name", "notes", "stamp"}));
        const QJsonObject firstChild =
            written.value("children").toArray().at(0).toObject().value("value").toObject();
        QCOMPARE(firstChild.value("owner").toObject(), (QJsonObject{{"id", 7}}));

        kz::KzCollection<long, std::shared_ptr<Owner>> read;
        QVERIFY(kz::cvt::fromJsonText(read, text).getValue());
        QCOMPARE(read.count(), 1L);
        const auto &back = read.getByPosition(0);
        QCOMPARE(back->name, owner->name);
        QCOMPARE(back->notes, owner->notes);
        QCOMPARE(back->extra, owner->extra);
        QCOMPARE(back->stamp.toString(), owner->stamp.toString());
        QCOMPARE(back->meta.count(), 2L);
        QCOMPARE(back->children->count(), 2L);
        QCOMPARE(back->children->getByPosition(1)->label, QStringLiteral("child 2"));
        // The JSON of a child holds only the identifier of its owner, so the id is the one thing
        // about the back-pointer that can be checked after reading.
        QCOMPARE(back->children->getByPosition(1)->owner->id, 7L);
        // Writing the objects just read must give the same text again, which also covers members
        // that are not compared one by one above.
        QCOMPARE(kz::cvt::toJsonText(read), text);
        // Owner and children hold each other through owning pointers, so their use counts would
        // not reach zero on their own. Clearing the back-pointers lets the whole graph be freed.
        for (long i = 0; i < owner->children->count(); ++i)
            owner->children->getByPosition(i)->owner.reset();
    }

    // A back-pointer without the only-id format: the owner met again inside
    // its own JSON is written by its identifier instead of recursing.
    void cycleWithoutOnlyIdFormatIsCutAtTheRepeatedObject()
    {
        // The member description belongs to a singleton, so changing its format affects each later
        // use of Child in the process, other tests included. The old format therefore has to be
        // put back.
        kz::JzDataMember *back = kz::KzSingleton<kz::KzClass<Child>>::getSingleton()
                                     ->getDataMemberX()
                                     ->get_WithDaoStrategy(QStringLiteral("owner"));
        QVERIFY(back);
        const QString savedFormat = back->getFormat();
        back->setFormat(QString());

        kz::KzCollection<long, std::shared_ptr<Owner>> owners;
        const auto owner = ownerWithChildren(7, QStringLiteral("root"), {1});
        owners.insert(7, owner);
        const QString text = kz::cvt::toJsonText(owners);
        // Restoring the format and breaking the cycle come before the checks, because a failing
        // QCOMPARE returns from the function at once and would skip them.
        back->setFormat(savedFormat);
        owner->children->getByPosition(0)->owner.reset();

        const QJsonObject written =
            QJsonDocument::fromJson(text.toUtf8()).array().at(0).toObject().value("value").toObject();
        const QJsonObject firstChild =
            written.value("children").toArray().at(0).toObject().value("value").toObject();
        // The result is the same as with the only-id format, though here it comes from recognising
        // the owner that is still being written. Without that, owner and child would write each
        // other endlessly.
        QCOMPARE(firstChild.value("owner").toObject(), (QJsonObject{{"id", 7}}));
    }

    void parseErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("unterminated array") << "[";
        QTest::newRow("missing value") << R"([{"key": }])";
        QTest::newRow("trailing comma") << "[1,]";
        QTest::newRow("garbage after the document") << "[] x";
        // The brackets balance, so the depth alone is the error: 2000 levels exceed the 1024 that
        // Qt's JSON parser accepts.
        QTest::newRow("deep nesting") << QString(2000, QLatin1Char('[')) + QString(2000, QLatin1Char(']'));
    }

    // The parser's error code is the result's code and its text is in the
    // message; the collection keeps what it held.
    void parseErrors()
    {
        QFETCH(QString, text);
        QJsonParseError expected;
        // Qt's own parser supplies the expected code, text and offset from the same UTF-8 bytes,
        // so none of them is fixed in the rows. The check after it ensures that a row really is a
        // parse error.
        QJsonDocument::fromJson(text.toUtf8(), &expected);
        QVERIFY(expected.error != QJsonParseError::NoError);
        Children children = heldChildren();
        const kz::KzBool result = kz::cvt::fromJsonText(children, text);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getCode(), qint64(expected.error));
        QVERIFY2(result.getDescription().contains(expected.errorString()), qPrintable(result.getDescription()));
        QVERIFY(result.getDescription().contains(QStringLiteral("at offset %1").arg(expected.offset)));
        QCOMPARE(pairsOf(children), QStringList{"99=99"});
    }

    // A shared collection member read from JSON: a failed read keeps the
    // collection the member held.
    void memberKeepsCollectionOnFailure()
    {
        Owner owner;
        owner.children = std::make_shared<Children>(heldChildren());
        // The second pointer keeps the address of the collection. The comparison after the failed
        // read is therefore about the same collection object, not one with equal content.
        const auto held = owner.children;
        kz::JzDataMember *member = kz::KzSingleton<kz::KzClass<Owner>>::getSingleton()
                                       ->getDataMemberX()
                                       ->get(QStringLiteral("children"));
        QVERIFY(!member->fromJson(&owner, parse(R"([{"key": 1, "value": 5}])"), QString()).getValue());
        QCOMPARE(owner.children, held);
        // JSON null is a successful read that empties the shared pointer itself. The converter
        // used directly differs here: for null it leaves an empty collection, as it has no pointer
        // to clear.
        QVERIFY(member->fromJson(&owner, parse("null"), QString()).getValue());
        QVERIFY(!owner.children);
    }
};

TVL_TEST_CLASS(JsonCollectionTest);

#include "json_collection_test.moc"
