/*
 * Checks the JSON converters for string lists, colours and fonts by calling the overloaded helpers
 * directly. The round-trip tests write a value, read it back into a variable that starts out
 * different, and compare. Some rows also fix the exact JSON, so the stored form cannot change
 * unnoticed. The failure table feeds malformed JSON to the readers and expects an exact message
 * together with an unchanged target.
 */
#include "support/test_registry.h"

#include "kzeron/json/kz_qt_json.h"
#include "kzeron/qt_value_fixtures.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using kz::cvt::detail::KzConvert_FromJson_Helper;
using kz::cvt::detail::KzConvert_ToJson_Helper;

using qt_value_test::decoratedFont;
using qt_value_test::pixelFont;

class KzQtJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void stringListRoundTrip_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QJsonValue>("json");
        // An empty list is written as an empty array and not as null, which the reader refuses for
        // lists.
        QTest::newRow("empty") << QStringList() << QJsonValue(QJsonArray());
        QTest::newRow("texts") << QStringList{"a", "", "Grüße"} << QJsonValue(QJsonArray{"a", "", "Grüße"});
        QTest::newRow("repeats kept") << QStringList{"x", "x"} << QJsonValue(QJsonArray{"x", "x"});
    }

    void stringListRoundTrip()
    {
        QFETCH(QStringList, list);
        QFETCH(QJsonValue, json);
        QCOMPARE(KzConvert_ToJson_Helper(list, QString()), json);
        // The old entry shows that reading replaces the list; if it appended, "old" would still be
        // in front.
        QStringList read{"old"};
        QVERIFY(KzConvert_FromJson_Helper(json, read, QString()));
        QCOMPARE(read, list);
    }

    // Three written forms appear here: null for an invalid colour, a text for 8-bit RGB, and an
    // object for a colour that such a text cannot hold.
    void colourForms_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QJsonValue>("json");
        QTest::newRow("invalid") << QColor() << QJsonValue(QJsonValue::Null);
        // Alpha comes first in the text: 128 is 0x80, followed by ff, 00 and 00.
        QTest::newRow("8-bit rgb with alpha") << QColor(255, 0, 0, 128) << QJsonValue("#80ff0000");
        QTest::newRow("opaque rgb") << QColor(1, 2, 3) << QJsonValue("#ff010203");
        // QColor widens an 8-bit component by 257, so 16-bit values such as 1, 2 and 3 have no
        // 8-bit equal and need the object. RGB uses three components, and the fourth is filled
        // with 0.
        QTest::newRow("16-bit rgb")
            << QColor::fromRgba64(1, 2, 3, 65535)
            << QJsonValue(QJsonObject{{"spec", "rgb"}, {"alpha", 65535}, {"components", QJsonArray{1, 2, 3, 0}}});
        // Written as RGB text this colour would come back with another spec, so the spec has to be
        // stored with the components.
        const QColor hsv = QColor::fromHsv(200, 100, 50);
        QTest::newRow("hsv") << hsv << QJsonValue(QJsonValue::Undefined);
        // Components below 0 or above 1 make Qt choose the extended RGB spec.
        QTest::newRow("extended rgb") << QColor::fromRgbF(1.5f, -0.25f, 0.5f) << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("cmyk") << QColor::fromCmyk(10, 20, 30, 40) << QJsonValue(QJsonValue::Undefined);
        // Hue -1 marks a colour without hue, which must not come back as hue 0, that is red.
        QTest::newRow("hsl achromatic") << QColor::fromHsl(-1, 0, 128) << QJsonValue(QJsonValue::Undefined);
    }

    // Undefined in the table: only the round trip is checked.
    void colourForms()
    {
        QFETCH(QColor, colour);
        QFETCH(QJsonValue, json);
        const QJsonValue written = KzConvert_ToJson_Helper(colour, QString());
        if (!json.isUndefined())
            QCOMPARE(written, json);
        // Green is in no row, so a reader that reports success without writing is caught.
        QColor read(Qt::green);
        const kz::KzBool result = KzConvert_FromJson_Helper(written, read, QString());
        QVERIFY2(result, qPrintable(result.getDescription()));
        // The spec is compared by itself because QColor can call an extended RGB colour equal to a
        // plain RGB one.
        QCOMPARE(read.spec(), colour.spec());
        QCOMPARE(read, colour);
    }

    void colourNamesAreRead()
    {
        QColor read;
        QVERIFY(KzConvert_FromJson_Helper(QJsonValue("navy"), read, QString()));
        // Both are 0, 0, 128 in RGB.
        QCOMPARE(read, QColor(Qt::darkBlue));
    }

    void fontRoundTrip_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("default") << QFont();
        QTest::newRow("decorated") << decoratedFont();
        // A QFont is sized in points or in pixels, and setting one makes the other -1. This row
        // checks that the reader restores the pixel kind.
        QTest::newRow("pixel sized") << pixelFont();
    }

    void fontRoundTrip()
    {
        QFETCH(QFont, font);
        const QJsonValue json = KzConvert_ToJson_Helper(font, QString());
        QVERIFY(json.isObject());
        // Starts with a foreign family and size, so an attribute that the reader skips shows up as
        // a difference.
        QFont read(QStringLiteral("Other"), 30);
        const kz::KzBool result = KzConvert_FromJson_Helper(json, read, QString());
        QVERIFY2(result, qPrintable(result.getDescription()));
        QCOMPARE(read, font);
        // The mask records which attributes were set explicitly. Comparing two fonts with == does
        // not cover it, so a lost mask would pass the line above.
        QCOMPARE(read.resolveMask(), font.resolveMask());
        QCOMPARE(read.families(), font.families());
        QCOMPARE(read.pixelSize(), font.pixelSize());
    }

    // Pins the key names and value kinds, which a round trip alone cannot do: a key renamed in
    // both directions would still pass there.
    void fontAttributesAreNamed()
    {
        const QJsonObject json = KzConvert_ToJson_Helper(decoratedFont(), QString()).toObject();
        // The comma belongs to the second family name. An array keeps it whole, where a
        // comma-separated text would read back as three families.
        QCOMPARE(json.value("families"), QJsonValue(QJsonArray{"DejaVu Sans", "Noto, Sans"}));
        QCOMPARE(json.value("point_size"), QJsonValue(10.5));
        QCOMPARE(json.value("weight"), QJsonValue(int(QFont::DemiBold)));
        QCOMPARE(json.value("style"), QJsonValue(int(QFont::StyleOblique)));
        QCOMPARE(json.value("underline"), QJsonValue(true));
        QCOMPARE(json.value("style_name"), QJsonValue("Condensed"));
        // QJsonValue has no constructor for an unsigned integer, hence the double.
        QCOMPARE(json.value("resolve_mask"), QJsonValue(double(decoratedFont().resolveMask())));
    }

    // An object with a few of the keys is accepted. In Qt 6 the weight 700 is QFont::Bold.
    void fontKeysMayBeLeftOut()
    {
        QFont read;
        QVERIFY(KzConvert_FromJson_Helper(QJsonObject{{"families", QJsonArray{"Serif"}}, {"weight", 700}},
                                          read, QString()));
        QCOMPARE(read.families(), QStringList{"Serif"});
        QCOMPARE(read.weight(), QFont::Bold);
    }

    // The type column selects the branch of the test that reads the value, and the message must
    // match to the letter.
    void failuresLeaveTheValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("list from object") << "list" << QJsonValue(QJsonObject())
            << "Unable to read a string list from JSON: the value is not an array";
        QTest::newRow("list from null") << "list" << QJsonValue(QJsonValue::Null)
            << "Unable to read a string list from JSON: the value is not an array";
        // Items are counted from 0, so the number 2 in second place is item 1.
        QTest::newRow("list with a number") << "list" << QJsonValue(QJsonArray{"a", 2})
            << "Unable to read a string list from JSON: item 1 is not a string";
        QTest::newRow("colour from number") << "colour" << QJsonValue(3)
            << "Unable to read a colour from JSON: expected null, a colour name or a colour object";
        // Qt reads colour texts of 3, 6, 8, 9 or 12 hex digits; this one has 5.
        QTest::newRow("colour bad name") << "colour" << QJsonValue("#12345")
            << "Unable to read a colour from JSON: '#12345' is not a colour name";
        QTest::newRow("colour unknown spec") << "colour"
            << QJsonValue(QJsonObject{{"spec", "lab"}, {"alpha", 1}, {"components", QJsonArray{1, 2, 3, 4}}})
            << "Unable to read a colour from JSON: unknown spec 'lab'";
        // The spec is a known one here, so the refusal comes from 70000, which is above the 16-bit
        // limit of 65535.
        QTest::newRow("colour component out of range") << "colour"
            << QJsonValue(QJsonObject{{"spec", "hsv"}, {"alpha", 1}, {"components", QJsonArray{1, 2, 70000, 4}}})
            << "Unable to read a colour from JSON: expected an alpha and four components from 0 to 65535";
        // Even RGB must bring a fourth component, just as the writer adds a 0 for it.
        QTest::newRow("colour three components") << "colour"
            << QJsonValue(QJsonObject{{"spec", "rgb"}, {"alpha", 1}, {"components", QJsonArray{1, 2, 3}}})
            << "Unable to read a colour from JSON: expected an alpha and four components from 0 to 65535";
        QTest::newRow("font from array") << "font" << QJsonValue(QJsonArray())
            << "Unable to read a font from JSON: the value is not an object";
        // Qt's font weights run from 1 to 1000.
        QTest::newRow("font weight out of range") << "font" << QJsonValue(QJsonObject{{"weight", 5000}})
            << "Unable to read a font from JSON: invalid value of 'weight'";
        QTest::newRow("font style as text") << "font" << QJsonValue(QJsonObject{{"style", "italic"}})
            << "Unable to read a font from JSON: invalid value of 'style'";
        // Pixel sizes are whole numbers in Qt, while a fractional point size such as 10.5 is
        // valid.
        QTest::newRow("font fractional pixel size") << "font" << QJsonValue(QJsonObject{{"pixel_size", 2.5}})
            << "Unable to read a font from JSON: invalid value of 'pixel_size'";
        QTest::newRow("font negative point size") << "font" << QJsonValue(QJsonObject{{"point_size", -4}})
            << "Unable to read a font from JSON: invalid value of 'point_size'";
        // One wrong item makes the whole font fail; the valid "A" is not taken over.
        QTest::newRow("font families with a number") << "font"
            << QJsonValue(QJsonObject{{"families", QJsonArray{"A", 1}}})
            << "Unable to read a font from JSON: invalid value of 'families'";
        QTest::newRow("font mask out of range") << "font" << QJsonValue(QJsonObject{{"resolve_mask", 0x40000}})
            << "Unable to read a font from JSON: invalid value of 'resolve_mask'";
    }

    // The target starts with a known value in each branch and must still hold it after the failed
    // read. A type other than "list" or "colour" goes to the font branch.
    void failuresLeaveTheValue()
    {
        QFETCH(QString, type);
        QFETCH(QJsonValue, json);
        QFETCH(QString, message);
        kz::KzBool result;
        if (type == "list") {
            QStringList list{"kept"};
            result = KzConvert_FromJson_Helper(json, list, QString());
            QCOMPARE(list, QStringList{"kept"});
        } else if (type == "colour") {
            QColor colour(Qt::blue);
            result = KzConvert_FromJson_Helper(json, colour, QString());
            QCOMPARE(colour, QColor(Qt::blue));
        } else {
            QFont font = decoratedFont();
            result = KzConvert_FromJson_Helper(json, font, QString());
            QCOMPARE(font, decoratedFont());
        }
        QVERIFY(!result);
        QCOMPARE(result.getCode(), 0);
        QCOMPARE(result.getDescription(), message);
    }
};

TVL_TEST_CLASS(KzQtJsonTest);

#include "kz_qt_json_test.moc"
