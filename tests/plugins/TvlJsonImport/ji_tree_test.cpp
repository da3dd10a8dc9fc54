// The one-pass read of the import's JSON text: what it reads is the value
// QJsonDocument reads from the same text, numbers and texts exact; what it
// refuses it names with its offset.

#include "json_import_tree.h"

#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// One test takes Qt's own parser as its reference, so its rows need no expected value. The other
// has fixed messages and offsets, as some texts refused here, such as a key given twice, are
// accepted by Qt.
class JiTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatQtReads_data();
    void readsWhatQtReads();
    void refusesWithTheOffset_data();
    void refusesWithTheOffset();
};

TVL_TEST_CLASS(JiTreeTest);

void JiTreeTest::readsWhatQtReads_data()
{
    QTest::addColumn<QByteArray>("text");
    // Counts the arrays and objects open at the deepest point, the root included, so an empty root
    // has depth 1.
    QTest::addColumn<int>("depth");

    QTest::newRow("an empty object") << QByteArray("{}") << 1;
    QTest::newRow("an empty array") << QByteArray(" [ ] ") << 1;
    // The depth of 4 comes from the root object, the object under "a", the array under "x" and the
    // array inside it.
    QTest::newRow("keys out of order and nested values")
        << QByteArray(R"({"b": [1, {"z": null, "a": true}], "a": {"x": [[]]}, "c": false})") << 4;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: read as a double it would turn
    // into 9007199254740992. 9223372036854775808 is the first value too large for a signed 64-bit
    // integer.
    QTest::newRow("64-bit integer limits and their neighbours")
        << QByteArray("[9223372036854775807, -9223372036854775808, 9223372036854775808, 18446744073709551615, "
                      "18446744073709551616, 4294967295, 4294967296, -2147483649, 9007199254740993]")
        << 1;
    QTest::newRow("doubles read to the last digit")
        << QByteArray("[0.1, -0.0, 1e300, 2.2250738585072014e-308, 0.30000000000000004, 1.7976931348623157e308, "
                      "5e-324, 123456789012345678901234567890]")
        << 1;
    QTest::newRow("escapes, a NUL, a pair of surrogates and UTF-8")
        << QByteArray("{\"t\": \"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\\u0000\\ud83d\\ude00 \xc3\xa9\xe4\xb8\xad\", "
                      "\"\\u006b\": \"\"}")
        << 1;
    // A key may come back in another object, beside or inside the first. Only a repeat within one
    // object is refused.
    QTest::newRow("the same key in two objects") << QByteArray(R"([{"k": 1}, {"k": 2, "o": {"k": 3}}])") << 3;
    // The deepest text accepted; one more level is refused in the other test.
    QTest::newRow("1024 nested arrays") << QByteArray(1024, '[') + QByteArray(1024, ']') << 1024;
}

void JiTreeTest::readsWhatQtReads()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A row that Qt itself refuses has no reference value to compare with.
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonValue expected = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());

    const plugin::json_import_tree::read_tree tree = plugin::json_import_tree::read(text);
    QCOMPARE(tree.fault, QString());
    QCOMPARE(tree.value, expected);
    QCOMPARE(tree.depth, depth);
}

void JiTreeTest::refusesWithTheOffset_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("offset");

    // The offset is just past the closing quotation mark of the second "a", which fills bytes 17
    // to 19.
    QTest::newRow("a key given twice")
        << QByteArray(R"({"a": 1, "b": 2, "a": 3})") << QStringLiteral("key 'a' is given twice in one object") << 20;
    // Keys are compared after decoding, but the offset counts the bytes as written: the second key
    // fills bytes 13 to 23.
    QTest::newRow("a key given twice, once with an escape")
        << QByteArray(R"([{"name": 1, "n\u0061me": 2}])") << QStringLiteral("key 'name' is given twice in one object")
        << 24;
    QTest::newRow("1025 nested arrays")
        << QByteArray(1025, '[') + QByteArray(1025, ']') << QStringLiteral("too deeply nested document") << 1025;
    // Here the offset is that of the bad byte itself, after the bracket, the quotation mark and
    // the letter.
    QTest::newRow("text that is not UTF-8")
        << QByteArray("[\"a\xff\"]") << QStringLiteral("invalid UTF8 string") << 3;
    QTest::newRow("a text cut short")
        << QByteArray(R"({"a": "b)") << QStringLiteral("Missing a closing quotation mark in string.") << 8;
    QTest::newRow("an empty text") << QByteArray() << QStringLiteral("The document is empty.") << 0;
    // Points at the first byte of the second value, past the blank.
    QTest::newRow("a value after the root")
        << QByteArray("{} []") << QStringLiteral("The document root must not be followed by other values.") << 3;
}

void JiTreeTest::refusesWithTheOffset()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    QFETCH(int, offset);
    const plugin::json_import_tree::read_tree tree = plugin::json_import_tree::read(text);
    QCOMPARE(tree.fault, fault);
    QCOMPARE(int(tree.offset), offset);
}

#include "ji_tree_test.moc"
