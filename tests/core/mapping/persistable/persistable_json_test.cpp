// JSON reading and writing of the persistable list and collection: round
// trips in both forms, generated keys, and failed reads that change nothing.

#include "core/mapping/persistable/persistable_fixtures.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtTest>

using namespace persistable_test;

namespace {

// Each entry stands for one element as id and label, and "-" for an empty pointer. The gap in the
// middle matters: a read or write that dropped null elements would move "3:c" from position 2 to 1
// and fail the comparisons with this list.
const QStringList held{QStringLiteral("1:a"), QStringLiteral("-"), QStringLiteral("3:c")};

} // namespace

// Each case fills a container, reads or writes JSON through it and compares a plain text
// description of its elements. Four public calls are covered: toJson and fromJson work on text,
// toJson_ and fromJson_ on a QJsonValue, and both pairs must agree. The data-driven cases run for
// the list and for the keyed collection.
class PersistableJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void keyValueFormKeepsKeys();
    void elementArrayFormGeneratesKeys();
    void parseErrors_data();
    void parseErrors();
    void refusedValues_data();
    void refusedValues();
};

TVL_TEST_CLASS(PersistableJsonTest);

void PersistableJsonTest::roundTrip_data()
{
    QTest::addColumn<bool>("asList");
    addBothKinds(QStringLiteral("text read back gives new elements in place, empty pointers kept"));
}

void PersistableJsonTest::roundTrip()
{
    QFETCH(bool, asList);
    const auto written = newShelves(asList);
    fillShelves(*written, held);

    const QString text = written->toJson(QString());
    const QJsonValue value = written->toJson_(QString());
    QVERIFY(value.isArray());
    // The text is parsed before it is compared, so this line checks content alone; the next one
    // then fixes the exact layout, which is Qt's indented output.
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).array(), value.toArray());
    QCOMPARE(text, QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented)));
    // An empty container writes an empty array. A null value here would be refused when read back,
    // since null is not an array.
    QCOMPARE(newShelves(asList)->toJson_(QString()), QJsonValue(QJsonArray()));

    const auto read = newShelves(asList);
    // The old element must be gone after the read, which shows that reading replaces the content
    // and does not append to it.
    fillShelves(*read, {QStringLiteral("9:old")});
    const kz::KzBool result = read->fromJson(text, QString());
    QVERIFY(result.getValue());
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), QString());
    QCOMPARE(shelvesOf(*read), held);
    // Compares pointers, not labels: reading must build its own elements and never share those of
    // the container that wrote the text.
    QVERIFY(shelfAt(*read, 0) != shelfAt(*written, 0));
    QCOMPARE(read->toJson(QString()), text);

    // An empty array is a valid value, not a failure. It succeeds and removes the three elements
    // read just before.
    QVERIFY(read->fromJson_(QJsonArray(), QString()).getValue());
    QCOMPARE(read->__count(), 0L);
}

// Shelves use the key/value form: the keys travel with the elements.
void PersistableJsonTest::keyValueFormKeepsKeys()
{
    const auto shelves = newShelves(false);
    fillShelves(*shelves, held);
    const QJsonArray pairs = shelves->toJson_(QString()).toArray();
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs.at(0).toObject().value("key"), QJsonValue(1));
    // A default QJsonValue is null, while a missing member would be undefined and compare unequal.
    // The pair of an empty pointer must therefore carry "value" explicitly as null.
    QCOMPARE(pairs.at(1).toObject().value("value"), QJsonValue());
    QCOMPARE(pairs.at(2).toObject().value("key"), QJsonValue(3));
    QCOMPARE(pairs.at(2).toObject().value("value").toObject().value("label"), QJsonValue("c"));
}

// Parts use the element-array form: each element is keyed by its id, a
// repeated id by a generated key counting down from -1000000 anew in every
// read; null items are dropped.
void PersistableJsonTest::elementArrayFormGeneratesKeys()
{
    const auto parts = newParts(false);
    // Covers a repeated id 0, a null item, a repeated id 7 and an id used once, so that both the
    // taken and the free key occur.
    const QJsonArray items{QJsonObject{{"id", 0}, {"name", "a"}},
                           QJsonObject{{"id", 0}, {"name", "b"}},
                           QJsonValue(),
                           QJsonObject{{"id", 7}, {"name", "c"}},
                           QJsonObject{{"id", 7}, {"name", "d"}},
                           QJsonObject{{"id", 9}, {"name", "e"}}};
    QVERIFY(parts->fromJson_(items, QString()).getValue());
    // Traced: 0 is free and kept, the second 0 becomes -1000000, the null adds nothing, 7 is kept,
    // the second 7 becomes -1000001, and 9 is kept. The counter moves only when an id is already
    // taken.
    QCOMPARE(keysOf(*parts), (QList<long>{0, -1000000, 7, -1000001, 9}));
    // Generated keys stay outside the elements: the second part is found under -1000000 but its
    // own id is still 0.
    QCOMPARE(partsOf(*parts), (QStringList{"0:a:0", "0:b:0", "7:c:0", "7:d:0", "9:e:0"}));
    QVERIFY(!parts->toJson_(QString()).toArray().at(0).toObject().contains("key"));

    // The written text holds no keys, so a second container has to derive them again. It reaches
    // the same ones because the order is unchanged and the counter starts afresh.
    const auto again = newParts(false);
    QVERIFY(again->fromJson(parts->toJson(QString()), QString()).getValue());
    QCOMPARE(keysOf(*again), (QList<long>{0, -1000000, 7, -1000001, 9}));

    // A list has no keys to clash, so repeated ids need no treatment, and the null item stays as
    // an empty pointer at position 2.
    const auto list = newParts(true);
    QVERIFY(list->fromJson_(items, QString()).getValue());
    QCOMPARE(partsOf(*list), (QStringList{"0:a:0", "0:b:0", "-", "7:c:0", "7:d:0", "9:e:0"}));
}

void PersistableJsonTest::parseErrors_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("text");
    for (const bool asList : {true, false}) {
        const QString kind = asList ? QStringLiteral("list: ") : QStringLiteral("keyed collection: ");
        QTest::newRow(qPrintable(kind + QStringLiteral("empty text"))) << asList << QString();
        QTest::newRow(qPrintable(kind + QStringLiteral("unterminated array")))
            << asList << QStringLiteral("[{\"label\": \"x\"}");
        // The item 1 would also be refused as no object, but the text never gets that far: the
        // syntax error has to be reported first.
        QTest::newRow(qPrintable(kind + QStringLiteral("trailing comma"))) << asList << QStringLiteral("[1,]");
        QTest::newRow(qPrintable(kind + QStringLiteral("garbage after the array")))
            << asList << QStringLiteral("[] x");
    }
}

// The parser's error code is the result's code and its text is in the
// message; the elements stay.
void PersistableJsonTest::parseErrors()
{
    QFETCH(bool, asList);
    QFETCH(QString, text);
    QJsonParseError expected;
    // The expected code and message are taken from Qt's parser at run time, so the case does not
    // depend on the numbers or wording of one Qt release.
    QJsonDocument::fromJson(text.toUtf8(), &expected);
    // Guards the data: a text that parsed after all would make the later comparisons meaningless.
    QVERIFY(expected.error != QJsonParseError::NoError);
    const auto shelves = newShelves(asList);
    fillShelves(*shelves, held);

    const kz::KzBool result = shelves->fromJson(text, QString());

    QVERIFY(!result.getValue());
    QCOMPARE(result.getCode(), qint64(expected.error));
    QVERIFY2(result.getDescription().contains(expected.errorString()),
             qPrintable(result.getDescription()));
    QCOMPARE(shelvesOf(*shelves), held);
}

void PersistableJsonTest::refusedValues_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString notArray =
        QStringLiteral("Unable to read a collection from JSON: the value is not an array");
    for (const bool asList : {true, false}) {
        const QString kind = asList ? QStringLiteral("list: ") : QStringLiteral("keyed collection: ");
        QTest::newRow(qPrintable(kind + QStringLiteral("a document holding an object")))
            << asList << QStringLiteral("{\"label\": \"x\"}") << notArray;
        QTest::newRow(qPrintable(kind + QStringLiteral("a null value"))) << asList << "null"
                                                                          << notArray;
        QTest::newRow(qPrintable(kind + QStringLiteral("a number"))) << asList << "5" << notArray;
        // Items are counted from 0, so item 1 is the second. The first one is valid on purpose: a
        // read that stored items as it went would already have changed the container when the
        // second failed.
        QTest::newRow(qPrintable(kind + QStringLiteral("an item that is no object")))
            << asList
            << (asList ? QStringLiteral("[{\"label\": \"x\"}, 5]")
                       : QStringLiteral("[{\"key\": 1, \"value\": {\"label\": \"x\"}}, "
                                        "{\"key\": 2, \"value\": 5}]"))
            << QStringLiteral("Unable to read item 1 from JSON");
    }
}

// JSON that is not an array, or an item that fails to read, is refused with
// a message, as text and as a value, and leaves the elements as they were.
void PersistableJsonTest::refusedValues()
{
    QFETCH(bool, asList);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto shelves = newShelves(asList);
    fillShelves(*shelves, held);
    // Wrapping the text in brackets turns a bare null or 5 into an array item, so it can be had as
    // a QJsonValue even where the parser takes no such value as a whole document.
    const QJsonValue value = QJsonDocument::fromJson("[" + text.toUtf8() + "]").array().at(0);

    QJsonParseError parsed;
    QJsonDocument::fromJson(text.toUtf8(), &parsed);
    QList<kz::KzBool> results{shelves->fromJson_(value, QString())};
    // Where the parser refuses the bare text, fromJson would report a syntax error instead of the
    // expected message, so only the value form is checked.
    if (parsed.error == QJsonParseError::NoError)
        results.append(shelves->fromJson(text, QString()));
    for (const kz::KzBool &result : results) {
        QVERIFY(!result.getValue());
        QVERIFY2(result.getDescription().startsWith(message), qPrintable(result.getDescription()));
    }
    // One comparison covers both calls, since they ran one after the other on the same container.
    QCOMPARE(shelvesOf(*shelves), held);
}

#include "persistable_json_test.moc"
