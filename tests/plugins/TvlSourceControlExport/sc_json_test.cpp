// The bytes of a file of the source-control tree: escapes, UTF-8 without a
// byte-order mark, indentation, empty containers, integers and colours.

#include "source_control_export_builder.h"

#include "support/test_registry.h"

#include <QtTest>

// Checks the exact text that the builder's static JSON helpers produce for strings, colours and
// empty containers. Each row puts its value into a fresh rapidjson document, serialises the whole
// document and compares the UTF-8 bytes. The expected text therefore fixes the layout as well as
// the value: four spaces per level, a line feed between members and none at the end.
typedef plugin::source_control_export_builder sc_builder;

class ScJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void color_data();
    void color();
};

TVL_TEST_CLASS(ScJsonTest);

void ScJsonTest::text_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("quote, backslash, tab and line feed are escaped")
        << QStringLiteral("a\"b\\c\td\ne") << QByteArray("{\n    \"v\": \"a\\\"b\\\\c\\td\\ne\"\n}");
    QTest::newRow("U+0001 and U+001F become upper-case unicode escapes")
        << QStringLiteral("\x01-\x1f") << QByteArray("{\n    \"v\": \"\\u0001-\\u001F\"\n}");
    QTest::newRow("e acute stays as its two UTF-8 bytes")
        << QString(QChar(0xE9)) << QByteArray("{\n    \"v\": \"\xC3\xA9\"\n}");
    QTest::newRow("slash is not escaped") << QStringLiteral("a/b") << QByteArray("{\n    \"v\": \"a/b\"\n}");
    // A default-constructed QString is null, yet it must appear as "" and not as a JSON null.
    QTest::newRow("empty text is an empty string") << QString() << QByteArray("{\n    \"v\": \"\"\n}");
}

void ScJsonTest::text()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    sc_builder::type_json_doc doc;
    // AddMember works only on an object, so the document is made one before anything is added.
    doc.SetObject();
    doc.AddMember("v", sc_builder::cvtQStringToJsonVal(value, doc), doc.GetAllocator());
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc).toUtf8(), expected);
}

void ScJsonTest::color_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("alpha 128 is the fourth member") << QColor(10, 20, 30, 128)
                                                    << QByteArray("{\n    \"c\": {\n        \"red\": 10,\n"
                                                                  "        \"green\": 20,\n        \"blue\": 30,\n"
                                                                  "        \"alpha\": 128\n    },\n"
                                                                  "    \"o\": {},\n    \"a\": []\n}");
    // For an invalid QColor Qt reports 0 for red, green and blue and 255 for alpha, so it gives
    // the same bytes as opaque black.
    QTest::newRow("an invalid colour is opaque black") << QColor()
                                                       << QByteArray("{\n    \"c\": {\n        \"red\": 0,\n"
                                                                     "        \"green\": 0,\n        \"blue\": 0,\n"
                                                                     "        \"alpha\": 255\n    },\n"
                                                                     "    \"o\": {},\n    \"a\": []\n}");
    // Hue 0 with full saturation and value is pure red, so the members must read 255, 0, 0 and not
    // the HSV numbers 0, 255, 255.
    QTest::newRow("an HSV colour is written in RGB") << QColor::fromHsv(0, 255, 255)
                                                     << QByteArray("{\n    \"c\": {\n        \"red\": 255,\n"
                                                                   "        \"green\": 0,\n        \"blue\": 0,\n"
                                                                   "        \"alpha\": 255\n    },\n"
                                                                   "    \"o\": {},\n    \"a\": []\n}");
}

void ScJsonTest::color()
{
    QFETCH(QColor, color);
    QFETCH(QByteArray, expected);
    sc_builder::type_json_doc doc;
    doc.SetObject();
    doc.AddMember("c", sc_builder::cvtQColorToJsonVal(color, doc), doc.GetAllocator());
    // The two empty containers follow the colour to show that they stay on one line as {} and [],
    // while the filled object is broken over several lines.
    doc.AddMember("o", sc_builder::type_json_val(rapidjson::kObjectType), doc.GetAllocator());
    doc.AddMember("a", sc_builder::type_json_val(rapidjson::kArrayType), doc.GetAllocator());
    QCOMPARE(sc_builder::cvtJsonDocToQString(doc).toUtf8(), expected);
}

#include "sc_json_test.moc"
