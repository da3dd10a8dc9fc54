// Trees that must be refused: each gives its exact text, and the project
// file keeps its bytes, no ".old" appears, no temporary copy stays and the
// persistence switches are back.

#include "sci_fixture.h"

#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

#include <functional>

namespace sci_test {
typedef std::function<void(const tree &)> tree_change;
}
// Lets QTest keep the functions in its data table, which stores values by meta-type. It must stand
// outside the namespace and before the first addColumn() or QFETCH of the type.
Q_DECLARE_METATYPE(sci_test::tree_change)

class SciHostileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every row of refused(), so each row runs with the
    // redirected folder and TMPDIR is put back afterwards.
    void init();
    void cleanup();
    void refused_data();
    void refused();

private:
    // Made with the test object, before TMPDIR changes, and shared by all rows. A copy left by one
    // row would make the later rows fail too.
    QTemporaryDir m_temp;
    QByteArray m_previousTemp;
};

TVL_TEST_CLASS(SciHostileTest);

void SciHostileTest::init()
{
    // Every temporary copy lands here, where the test can see it is gone.
    m_previousTemp = qgetenv("TMPDIR");
    // QDir::tempPath() reads TMPDIR on Unix, so the trees that refused() creates land in this
    // folder as well.
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
}

void SciHostileTest::cleanup()
{
    // If TMPDIR was not set before, it comes back as an empty value, which Qt treats like a
    // missing one.
    qputenv("TMPDIR", m_previousTemp);
}

// Each row is a function that spoils a fresh tree, whose sound root file already exists, and the
// full text the import must give. The marks in the text are filled in by refused(): <root> and
// <dir> are the tree's root file and folder, <second> is the file the import blamed, <first> its
// counterpart, and <database> any further text.
void SciHostileTest::refused_data()
{
    using sci_test::tree;
    using sci_test::tree_change;
    QTest::addColumn<tree_change>("change");
    QTest::addColumn<QString>("expected");

    // Ends with a blank that belongs to the text, which matters for the row that expects this
    // prefix alone.
    const QString inRoot = QStringLiteral("[Error in file '<root>'] ");
    const QByteArray order = sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"));

    // The text is 13 bytes long, offsets 0 to 12, so the parser misses the member name right at
    // the end of the file.
    QTest::newRow("a root file cut short")
        << tree_change([](const tree &t) { t.write(QStringLiteral("shop.tvl.export.json"), "{\"project\": {"); })
        << inRoot + QStringLiteral("JSON error parsing file '<root>' at offset '13' : Missing a name for object member.");
    // The comma is at offset 14; the brace at 15 stands where another name had to follow.
    QTest::newRow("a trailing comma")
        << tree_change([](const tree &t) { t.write(QStringLiteral("shop.tvl.export.json"), "{\"project\": {},}"); })
        << inRoot + QStringLiteral("JSON error parsing file '<root>' at offset '15' : Missing a name for object member.");
    // Found by the tree's fuzz target: a root value with more after it.
    QTest::newRow("a number followed by other bytes")
        << tree_change([](const tree &t) { t.write(QStringLiteral("shop.tvl.export.json"), "0J0"); })
        << inRoot + QStringLiteral("JSON error parsing file '<root>' at offset '1' : The document root must not be followed by other values.");
    // This and the next row are well-formed JSON, so they pass the parser and fail on the shape of
    // the document.
    QTest::newRow("a root that is an array")
        << tree_change([](const tree &t) { t.write(QStringLiteral("shop.tvl.export.json"), "[{\"project\": {}}]"); })
        << inRoot + QStringLiteral("File '<root>' is not valid : must contain a 'project' JSON object");
    QTest::newRow("\"project\" a string")
        << tree_change([](const tree &t) { t.write(QStringLiteral("shop.tvl.export.json"), "{\"project\": \"shop\"}"); })
        << inRoot + QStringLiteral("File '<root>' is not valid : must contain a 'project' JSON object");
    // A file with no bytes has its own message and is not reported as a JSON error.
    QTest::newRow("an empty entity file")
        << tree_change([](const tree &t) { t.write(QStringLiteral("entity/x.json"), QByteArray()); })
        << QStringLiteral("[Error in file '<dir>/entity/x.json'] File '<dir>/entity/x.json' is empty (should contain JSON stream)");
    // The version is not a number. The failure brings no description of its own, so nothing
    // follows the prefix.
    QTest::newRow("\"version\": \"x\" gives the prefix alone")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("shop.tvl.export.json"), "{\"project\": {\"name\": \"shop\", \"version\": \"x\"}}");
           })
        << inRoot;
    // The save of the entity with its properties runs the model's own
    // checks: these trees stop there, before the final validation.
    QTest::newRow("an entity name \"../x\"")
        << tree_change([](const tree &t) { t.write(QStringLiteral("entity/a.json"), sci_test::entityJson(QString(), QStringLiteral("../x"))); })
        << QStringLiteral("[Error in file '<dir>/entity/a.json'] Error saving 't_entity' table :\n- Entity name '../x' is not valid "
                          "(t_entity) Invalid object (update)");
    QTest::newRow("a namespace \"a/b\"")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("entity/b.json"), sci_test::entityJson(QStringLiteral("a/b"), QStringLiteral("O")));
           })
        << QStringLiteral("[Error in file '<dir>/entity/b.json'] Error saving 't_entity' table :\n- Entity namespace 'a/b' is not "
                          "valid (example : 'my_app::my_namespace') (t_entity) Invalid object (update)");
    // From here to the namespace key, the rows give values that are refused as file names: with a
    // slash or a backslash, with a control character, or made of dots alone.
    QTest::newRow("a comment TVL_GUID \"../../x\"")
        << tree_change([](const tree &t) { t.write(QStringLiteral("comment/c.json"), sci_test::commentJson(QStringLiteral("../../x"))); })
        << QStringLiteral("[Error in file '<dir>/comment/c.json'] '../../x' cannot be used as a file name");
    QTest::newRow("a plug-in key \"a/b\"")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("plugin_params/p.json"), "{\"plugin_guid\": \"G\", \"param_key\": \"a/b\", \"param_value\": \"v\"}");
           })
        << QStringLiteral("[Error in file '<dir>/plugin_params/p.json'] 'a/b' cannot be used as a file name");
    QTest::newRow("a plug-in GUID \"..\"")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("plugin_params/p.json"), "{\"plugin_guid\": \"..\", \"param_key\": \"k\", \"param_value\": \"v\"}");
           })
        << QStringLiteral("[Error in file '<dir>/plugin_params/p.json'] '..' cannot be used as a file name");
    QTest::newRow("a project-parameters TVL_GUID with a control character")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("project_params/p.json"), "{\"list_meta_data\": {\"TVL_GUID\": \"a\\u0001b\"}}");
           })
        << QStringLiteral("[Error in file '<dir>/project_params/p.json'] 'a\x01" "b' cannot be used as a file name");
    // Two layers of escaping: the four backslashes in the source are two in the JSON file and one
    // in the key that is refused.
    QTest::newRow("a colour key with a backslash")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("view/color_settings/c.json"), "{\"color_level\": \"PROJECT\", \"color_key\": \"a\\\\b\"}");
           })
        << QStringLiteral("[Error in file '<dir>/view/color_settings/c.json'] 'a\\b' cannot be used as a file name");
    QTest::newRow("a colour level \".\"")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("view/color_settings/c.json"), "{\"color_level\": \".\", \"color_key\": \"k\"}");
           })
        << QStringLiteral("[Error in file '<dir>/view/color_settings/c.json'] '.' cannot be used as a file name");
    QTest::newRow("a namespace key \"../n\"")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("view/color_settings/c.json"),
                       "{\"color_level\": \"NAMESPACE\", \"color_key\": \"NAMESPACE_BACKGROUND\", \"namespace_key\": \"../n\"}");
           })
        << QStringLiteral("[Error in file '<dir>/view/color_settings/c.json'] '../n' cannot be used as a file name");
    // The files lie in different folders, so the GUID has to be unique over the whole comment tree
    // and not just within one folder.
    QTest::newRow("two comments with one GUID")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("comment/a.json"), sci_test::commentJson(QStringLiteral("g-1")));
               t.write(QStringLiteral("comment/sub/b.json"), sci_test::commentJson(QStringLiteral("g-1")));
           })
        << QStringLiteral("[Error in file '<second>'] Invalid comment : must have a unique GUID in its meta-data");
    // The lambda captures the JSON by value, since it runs in refused(), after this method and its
    // local variables are gone.
    QTest::newRow("two files for shop::Order")
        << tree_change([order](const tree &t) {
               t.write(QStringLiteral("entity/a.json"), order);
               t.write(QStringLiteral("entity/sub/b.json"), order);
           })
        << QStringLiteral("[Error in file '<second>'] Entity 'shop::Order' already exists (defined in another JSON file '<first>')");
    // Each file is fine by itself, and the clash shows only when the whole project is validated.
    // That is why the text names the root and has no "Error in file" prefix.
    QTest::newRow("an entity named as an enumeration")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("enumeration/s.json"), sci_test::enumJson(QStringLiteral("shop"), QStringLiteral("Status")));
               t.write(QStringLiteral("entity/s.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Status")));
           })
        << QStringLiteral("Project imported from Source Control path '<root>' is not valid :\n- Enumeration name 'shop::Status' "
                          "already exists in the project");
    // The entity names its base by key, and no file of the tree defines that key.
    QTest::newRow("a base not in the tree")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("entity/a.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Rush"), QByteArray(),
                                                                             "[]", QStringLiteral("shop::Order")));
           })
        << QStringLiteral("[Error in file '<dir>/entity/a.json'] Invalid parent entity : entity 'shop::Order' doesn't exist");
    // The property's own type is a plain int; only its enumeration key leads nowhere. The message
    // names the property as well as the missing enumeration.
    QTest::newRow("an enumeration not in the tree")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("entity/a.json"),
                       sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"),
                                            "[" + sci_test::propertyJson(QStringLiteral("shop::Order::state"), QStringLiteral("state"),
                                                                         QStringLiteral("int"), QString(), QStringLiteral("shop::Status"))
                                                + "]"));
           })
        << QStringLiteral("[Error in file '<dir>/entity/a.json'] Invalid enumeration to use as property for 'shop::Order::state' : "
                          "enumeration 'shop::Status' doesn't exist");
    QTest::newRow("a colour of an entity not in the tree")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("view/color_settings/c.json"),
                       "{\"color_level\": \"ENTITY\", \"color_key\": \"ENTITY_DEFAULT\", \"entity_key\": \"shop::Gone\"}");
           })
        << QStringLiteral("[Error in file '<dir>/view/color_settings/c.json'] Invalid color settings : entity key 'shop::Gone' doesn't exist");
    // The file is 20971520 blanks. Had it been read and parsed, the text would be a JSON error
    // instead of the one about its size.
    QTest::newRow("a file of 20 MiB is refused unread")
        << tree_change([](const tree &t) { t.write(QStringLiteral("entity/big.json"), QByteArray(20 * 1024 * 1024, ' ')); })
        << QStringLiteral("[Error in file '<dir>/entity/big.json'] File '<dir>/entity/big.json' is too large");
    // Nesting is allowed down to 64 levels: the brackets at offsets 0 to 63 open them, and the one
    // at offset 64 is refused. A parser recursing without a limit could exhaust the stack on such
    // input.
    QTest::newRow("100000 nested arrays")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("entity/deep.json"), QByteArray(100000, '[') + QByteArray(100000, ']'));
           })
        << QStringLiteral("[Error in file '<dir>/entity/deep.json'] JSON error parsing file '<dir>/entity/deep.json' at offset '64' : "
                          "nesting too deep");
    // One level more than allowed, to test the exact limit with objects. Each opening is 5 bytes,
    // so the 65th brace stands at 64 * 5 = 320.
    QTest::newRow("65 nested objects")
        << tree_change([](const tree &t) {
               QByteArray deep;
               for (int i = 0; i < 65; ++i)
                   deep += "{\"a\":";
               t.write(QStringLiteral("comment/deep.json"), deep + "1" + QByteArray(65, '}'));
           })
        << QStringLiteral("[Error in file '<dir>/comment/deep.json'] JSON error parsing file '<dir>/comment/deep.json' at offset '320' : "
                          "nesting too deep");
    // Neither base is missing, so the cycle is found only when the second of the two files is
    // saved, whichever that is.
    QTest::newRow("A based on B, B based on A")
        << tree_change([](const tree &t) {
               t.write(QStringLiteral("entity/a.json"),
                       sci_test::entityJson(QString(), QStringLiteral("A"), QByteArray(), "[]", QStringLiteral("B")));
               t.write(QStringLiteral("entity/b.json"),
                       sci_test::entityJson(QString(), QStringLiteral("B"), QByteArray(), "[]", QStringLiteral("A")));
           })
        << QStringLiteral("[Error in file '<second>'] Error saving 't_entity' table :\n- Invalid inheritance base entity (t_entity) "
                          "Invalid object (update)");
    // The duplicate is refused by the table itself. The rest of the message comes from the
    // database, so the row fixes only the part before it.
    QTest::newRow("a second box file for one element")
        << tree_change([order](const tree &t) {
               t.write(QStringLiteral("entity/a.json"), order);
               t.write(QStringLiteral("view/entity_items/a.json"), "{\"entity_key\": \"shop::Order\"}");
               t.write(QStringLiteral("view/entity_items/sub/b.json"), "{\"entity_key\": \"shop::Order\"}");
           })
        << QStringLiteral("[Error in file '<second>'] Error saving 't_view_entity_item' table :\n<database>");
}

void SciHostileTest::refused()
{
    QFETCH(sci_test::tree_change, change);
    QFETCH(QString, expected);

    sci_test::project_on_disk disk;
    sci_test::tree source;
    // Runs after the tree's constructor has written its root file, so a row can overwrite that
    // file or add others beside it.
    change(source);
    // Taken once the fixture is set up and right before the import, so that only the import can
    // change the hash.
    const QByteArray before = sci_test::fileHash(disk.filePath());

    const kz_bool result = sci_test::runProcess(source.rootFile(), *disk.project());
    QVERIFY(!result);
    QString text = result.getDescription();
    // Two files of one kind: the walk decides which comes first.
    const QRegularExpression second(QStringLiteral("^\\[Error in file '([^']*)'\\]"));
    // The path is taken from the actual message, so rows with <second> accept either file. A text
    // without the prefix gives an empty path, which does no harm to rows that lack the mark.
    const QString failing = second.match(text).captured(1);
    QString wanted = QString(expected)
                         .replace(QStringLiteral("<root>"), source.rootFile())
                         .replace(QStringLiteral("<second>"), failing)
                         .replace(QStringLiteral("<dir>"), source.dir());
    // With one file blamed, the other must be the one that defined the entity first. If the text
    // blames entity/sub/b.json, <first> becomes entity/a.json, and the other way round. A new row
    // using <first> has to keep these two file names.
    if (wanted.contains(QStringLiteral("<first>"))) {
        const QString other = failing.endsWith(QStringLiteral("/sub/b.json"))
                                  ? QDir(source.dir()).filePath(QStringLiteral("entity/a.json"))
                                  : QDir(source.dir()).filePath(QStringLiteral("entity/sub/b.json"));
        wanted.replace(QStringLiteral("<first>"), other);
    }
    if (wanted.endsWith(QStringLiteral("<database>"))) {
        // The mark is 10 characters long. What remains must start the text, and at least one
        // character has to follow it, so a message without the database's reason fails.
        wanted.chop(10);
        QVERIFY2(text.startsWith(wanted) && text.length() > wanted.length(), qPrintable(text));
    } else {
        // The whole text is compared, trailing blanks included.
        QCOMPARE(text, wanted);
    }
    // Bytes can be compared here, unlike in the batch test, because no closing program stores view
    // state in the file.
    QCOMPARE(sci_test::fileHash(disk.filePath()), before);
    QVERIFY(!QFileInfo::exists(disk.filePath() + QStringLiteral(".old")));
    // The filter is by name because the folder also holds the tree of this run, which still exists
    // at this point.
    QCOMPARE(QDir(m_temp.path()).entryList({QStringLiteral("tvl_import_*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    // The switches are static and all rows share one process, so one left on would also change how
    // the following rows run.
    QVERIFY(sci_test::switchesAreBack());
}

#include "sci_hostile_test.moc"
