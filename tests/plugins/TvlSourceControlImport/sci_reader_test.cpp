// The generic member reader: what one JSON object gives the registered
// members of a comment or a colour record.

#include "sci_fixture.h"
#include "source_control_import_process.h"

#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/view/diagram/color_settings.h"
#include "kzeron/registry/kz_class_x.h"
#include "support/test_registry.h"

#include <QtTest>

// Calls the importer's member reader directly on parsed JSON, without a source tree or a project
// file. Each data row holds a JSON text that sciParse() turns into a document, which is read into
// a fresh comment, colour record or project. The target type is described by a class descriptor
// looked up by name, so initTestCase() has to register the classes first. The rows fix how loosely
// typed JSON is converted, and which input is an error rather than a default.
class SciReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comment_data();
    void comment();
    void colors_data();
    void colors();
    void shapeErrors_data();
    void shapeErrors();
};

TVL_TEST_CLASS(SciReaderTest);

namespace {

// Parses the JSON text with RapidJSON's defaults.
plugin::source_control_import_process::type_json_doc sciParse(const QByteArray &text)
{
    // Parse errors are not reported here; a caller that cares asks HasParseError(). Parse() copies
    // the strings into the document, so the document may outlive the text.
    plugin::source_control_import_process::type_json_doc document;
    document.Parse(text.constData(), static_cast<size_t>(text.size()));
    return document;
}

} // namespace

void SciReaderTest::initTestCase()
{
    // getClass() finds a descriptor by name only after registration. A null descriptor would make
    // the reader fail, as the first row of shapeErrors_data() shows.
    kz::KzClassX::registerAllClasses(true, true);
}

// Every row expects the id 0, the default of a new comment, whatever the JSON says. The last
// column is the text expected for the TVL_GUID meta data.
void SciReaderTest::comment_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("title");
    QTest::addColumn<long>("id");
    QTest::addColumn<QString>("meta");

    QTest::newRow("the integer 3 in a text member gives \"3\"") << QByteArray("{\"comment_title\": 3}") << "3" << 0L << QString();
    // The number is rounded when it becomes text: 0.123456789 gives 0.123457.
    QTest::newRow("0.123456789 keeps six significant digits")
        << QByteArray("{\"comment_title\": 0.123456789}") << "0.123457" << 0L << QString();
    QTest::newRow("a boolean gives its text") << QByteArray("{\"comment_title\": true}") << "true" << 0L << QString();
    // An array in a text member is not an error; the title is just left empty.
    QTest::newRow("an array outside read-as-JSON gives empty text")
        << QByteArray("{\"comment_title\": [1, 2]}") << QString() << 0L << QString();
    // The values 42, 5 and 9 must not reach the comment, while the title beside them is still
    // read.
    QTest::newRow("\"id\", the user ids and \"app_version\" are not read")
        << QByteArray("{\"id\": 42, \"user_id_creation\": 5, \"app_version\": 9, \"comment_title\": \"t\"}") << "t" << 0L
        << QString();
    QTest::newRow("meta data 7 gives the text \"7\"")
        << QByteArray("{\"list_meta_data\": {\"TVL_GUID\": 7}, \"comment_title\": \"t\"}") << "t" << 0L << "7";
    // The JSON holds the six characters of the escape, and the parser turns them into a real NUL.
    // The conversion to text stops there, so "cd" is lost.
    QTest::newRow("an escaped NUL cuts the string")
        << QByteArray("{\"comment_title\": \"ab\\u0000cd\"}") << "ab" << 0L << QString();
    QTest::newRow("unknown members are skipped")
        << QByteArray("{\"unknown\": {\"deep\": 1}, \"comment_title\": \"t\", \"other\": 3}") << "t" << 0L << QString();
    QTest::newRow("UTF-8 text comes back") << QByteArray("{\"comment_title\": \"\xc3\xa9t\xc3\xa9\"}")
                                           << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << 0L << QString();
}

// The object is read in two passes into the same comment: first the part common to persistable
// objects, then the members registered for model::comment. Both must succeed for every row.
void SciReaderTest::comment()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, title);
    QFETCH(long, id);
    QFETCH(QString, meta);
    const auto document = sciParse(json);
    QVERIFY(!document.HasParseError());
    plugin::source_control_import_process process;
    model::comment read;
    kz_bool result = process.importPersistableFromJson(document, read);
    QVERIFY2(result, qPrintable(result.getDescription()));
    result = process.importKzRegisteredClassFromJson(kz::KzClassX::getClass(QStringLiteral("model::comment")), &read,
                                                     document, QStringList(), false, QStringList());
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(read.getTitle(), title);
    QCOMPARE(read.getId(), id);
    // Checked for all rows, although only one of them has an app_version and a user id in its
    // JSON.
    QCOMPARE(read.getAppVersion(), 0L);
    QCOMPARE(read.getUserIdCreation(), 0L);
    QCOMPARE(read.getMetaData(QStringLiteral("TVL_GUID")).toString(), meta);
}

void SciReaderTest::colors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QColor>("color");

    QTest::newRow("all four components") << QByteArray("{\"color_1\": {\"red\": 1, \"green\": 2, \"blue\": 3, \"alpha\": 4}}")
                                         << QColor(1, 2, 3, 4);
    // A missing component counts as 0, and an alpha of 0 means fully transparent, not opaque.
    QTest::newRow("without \"alpha\" the colour is transparent")
        << QByteArray("{\"color_1\": {\"red\": 10, \"green\": 20, \"blue\": 30}}") << QColor(10, 20, 30, 0);
    // 255.0 is a floating-point number to the parser and not an integer, so the component falls
    // back to 0 instead of 255.
    QTest::newRow("a component written as 255.0 reads as 0")
        << QByteArray("{\"color_1\": {\"red\": 255.0, \"green\": 2, \"blue\": 3, \"alpha\": 255}}") << QColor(0, 2, 3, 255);
    QTest::newRow("a colour given as text is invalid") << QByteArray("{\"color_1\": \"#ff0000\"}") << QColor();
}

// A malformed colour is not a failure: the read succeeds in every row, and only the validity of
// the colour tells the difference.
void SciReaderTest::colors()
{
    QFETCH(QByteArray, json);
    QFETCH(QColor, color);
    const auto document = sciParse(json);
    plugin::source_control_import_process process;
    view::color_settings read;
    const kz_bool result = process.importKzRegisteredClassFromJson(
        kz::KzClassX::getClass(QStringLiteral("view::color_settings")), &read, document, QStringList(), false, QStringList());
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(read.getColor1().isValid(), color.isValid());
    // An invalid colour has no meaningful components, so they are compared only for valid ones.
    if (color.isValid())
        QCOMPARE(read.getColor1().rgba(), color.rgba());
}

// Input the reader must reject. With withClass false a null descriptor is passed, and that is
// reported before the JSON is looked at.
void SciReaderTest::shapeErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("withClass");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no class descriptor") << QByteArray("{}") << false
                                         << "Cannot convert from JSON to kz::registered class : parameter 'pClass' is required";
    QTest::newRow("a root that is no object") << QByteArray("[1]") << true
                                              << "Cannot convert from JSON to kz::registered class : JSON instance is not an object";
    // This failure carries no description, so an empty text does not mean success; the result
    // itself has to be tested.
    QTest::newRow("a number member holding text fails with an empty text")
        << QByteArray("{\"version\": \"x\"}") << true << QString();
}

void SciReaderTest::shapeErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, withClass);
    QFETCH(QString, expected);
    const auto document = sciParse(json);
    plugin::source_control_import_process process;
    // The target passed in every row, including the one without a descriptor; its content is not
    // examined.
    model::project unused;
    kz::JzClass *descriptor = withClass ? kz::KzClassX::getClass(QStringLiteral("model::project")) : nullptr;
    const kz_bool result =
        process.importKzRegisteredClassFromJson(descriptor, &unused, document, QStringList(), false, QStringList());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
}

#include "sci_reader_test.moc"
