// The import process on the shop project: a JSON export read back into a
// new project and into its own file, and hostile files, each refused with
// its text while the project file keeps its bytes and the process-wide
// switches come back.

#include "ji_fixture.h"
#include "sc_fixture.h"

#include "context_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// '%1' stays in the text until hostileFile puts the path of the JSON file there. Each fault then
// follows as its own line that begins with "- ".
const QString jiHeadline = QStringLiteral("Project loaded from JSON file '%1' is not valid :");

// Inserts stay validated and stamped after a run: a blank title is refused
// and a saved comment gets its creation date.
void jiCheckSwitchesBack()
{
    // A true isValid() on what kzInsert returns means the insert was refused, so the blank title
    // expects true and the other title expects false. QVERIFY leaves only this helper when it
    // fails, not its caller, so callers run it as their last step. They also compare the project
    // before it, because the second insert adds a comment.
    model::comment blank;
    // Two spaces instead of an empty text: a check for emptiness alone would let this title pass.
    blank.setTitle(QStringLiteral("  "));
    QVERIFY(blank.kzInsert(QList<QString>(), nullptr, false).isValid());
    model::comment titled;
    titled.setTitle(QStringLiteral("after"));
    QVERIFY(!titled.kzInsert(QList<QString>(), nullptr, false).isValid());
    // The test sets neither the date nor the id, so valid ones can come only from the insert.
    QVERIFY(titled.getDateCreation().isValid());
    QVERIFY(titled.getId() > 0);
}

} // namespace

// Each test makes its own shop project on disk, exports it with projectJson, writes the JSON to
// m_files, possibly changed, and imports it. The tests share nothing but that folder, so each JSON
// file in it needs a name of its own.
class JiProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void intoNewProject();
    void backIntoSameFile();
    void boxesOfRemovedElementsGo();
    // Qt Test calls this first and then runs hostileFile once for each row, with a new project
    // every time.
    void hostileFile_data();
    void hostileFile();

private:
    // Holds the JSON files of all tests and is deleted with them when the test object goes, the
    // 100 MiB file included.
    QTemporaryDir m_files;
};

TVL_TEST_CLASS(JiProcessTest);

void JiProcessTest::intoNewProject()
{
    // Declared outside the block so that the bytes outlive the shop project, which is gone before
    // the new project is made.
    QByteArray exported;
    {
        sc_test::project_on_disk shop;
        sc_test::saveShop(shop);
        exported = ji_test::projectJson(*shop.reload());
    }
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("elsewhere.json"));
    // Name and id are made to differ from those of the target project. If the import took them
    // from the file, the checks for "shop" and 1 below would see "elsewhere" and 42.
    QVERIFY(ji_test::writeFile(file, ji_test::edited(exported, [](QJsonObject &root) {
        root.insert(QStringLiteral("name"), QStringLiteral("elsewhere"));
        root.insert(QStringLiteral("id"), 42);
    })));

    // importFile gets only the path of the JSON file, so the project to fill has to exist before
    // the call.
    sc_test::project_on_disk fresh;
    const kz_bool result = ji_test::importFile(file);
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    // Read back from disk, so the checks see what the import stored and not objects left in
    // memory.
    const model::project_ptr imported = fresh.reload();
    QCOMPARE(imported->getName(), QStringLiteral("shop"));
    QCOMPARE(imported->getLocation(), fresh.location());
    QCOMPARE(imported->getId(), 1L);
    // Everything else, ids included, is what the file held.
    QJsonObject expected = ji_test::rootOf(exported);
    // The expected object starts from the export before its edit, so it still has the right name
    // and id. Only the location has to change, as the new project lies in another place. Objects
    // are compared instead of bytes, so the layout of the text does not matter.
    expected.insert(QStringLiteral("location"), fresh.location());
    QCOMPARE(ji_test::rootOf(ji_test::projectJson(*imported)), expected);
}

void JiProcessTest::backIntoSameFile()
{
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    // Exported from a reloaded project, as the result is below, so both sides have gone through
    // the same load.
    const QByteArray first = ji_test::projectJson(*shop.reload());
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("same.json"));
    QVERIFY(ji_test::writeFile(file, first));

    // Every id in the file is already present in the project. The import has to replace the
    // elements: adding them to the old ones would give longer lists and a different export.
    const kz_bool result = ji_test::importFile(file);
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    // Bytes are compared here, so the order of the elements has to survive as well as their
    // values.
    QCOMPARE(ji_test::projectJson(*shop.reload()), first);
    jiCheckSwitchesBack();
}

void JiProcessTest::boxesOfRemovedElementsGo()
{
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    const model::project_ptr saved = shop.reload();
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("boxes.json"));
    QVERIFY(ji_test::writeFile(file, ji_test::projectJson(*saved)));
    // Taken before the import and still good after it, because elements keep the ids that the file
    // gives them.
    const long kept = saved->getListOfAllEntities()->getByPosition(0)->getId();
    // Boxes of an entity, an enumeration and a comment that the JSON file
    // does not hold, beside the box of an entity that it holds.
    for (const QString &table : {QStringLiteral("t_view_entity_item"), QStringLiteral("t_view_enumeration_item"),
                                 QStringLiteral("t_view_comment_item")})
        QVERIFY(shop.exec(QStringLiteral("INSERT INTO %1 (key, pos_x, pos_y) VALUES ('ITEM_9999', 1, 2)").arg(table)));
    // A box is tied to its element only by its key, 'ITEM_' and the id: the entity with id 7 has
    // the box 'ITEM_7'.
    QVERIFY(shop.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y) VALUES ('ITEM_%1', 3, 4)")
                          .arg(kept)));

    // Lists the boxes whose entity exists, which is what should be left after the import. With
    // entities 1 and 2 and the boxes ITEM_1, ITEM_2 and ITEM_9999 it gives "ITEM_1,ITEM_2". The
    // inner SELECT sorts the keys so that two such lists can be compared as texts.
    const QString entityBoxes = QStringLiteral("SELECT group_concat(key) FROM (SELECT key FROM t_view_entity_item "
                                               "WHERE key IN (SELECT 'ITEM_' || id FROM t_entity) ORDER BY key)");
    QString boxesKept;
    {
        // The block ends the probe's life before the import works on the same file.
        const context_test::file_probe before(shop.filePath());
        boxesKept = before.value(entityBoxes).toString();
    }
    // Without this check, two empty lists would compare equal further down. The list is split so
    // that whole keys are compared: ITEM_1 must not be found inside ITEM_12.
    QVERIFY(boxesKept.split(QLatin1Char(',')).contains(QStringLiteral("ITEM_%1").arg(kept)));

    const kz_bool result = ji_test::importFile(file);
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    const context_test::file_probe probe(shop.filePath());
    // This query has no WHERE, so a leftover ITEM_9999 would show as an extra key and a lost box
    // as a missing one.
    QCOMPARE(probe.value(QStringLiteral("SELECT group_concat(key) FROM (SELECT key FROM t_view_entity_item ORDER BY key)"))
                 .toString(),
             boxesKept);
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_view_enumeration_item WHERE key NOT IN "
                                        "(SELECT 'ITEM_' || id FROM t_enumeration)")).toInt(), 0);
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_view_comment_item WHERE key NOT IN "
                                        "(SELECT 'ITEM_' || id FROM t_comment)")).toInt(), 0);
    // An import that emptied the whole table would also pass the count of 0 above, so some boxes
    // of enumerations have to remain.
    QVERIFY(probe.value(QStringLiteral("SELECT count(*) FROM t_view_enumeration_item")).toInt() > 0);
}

void JiProcessTest::hostileFile_data()
{
    // "kind" selects how hostileFile spoils the export and names the JSON file. "text" is the
    // whole message expected, where '%1' stands for the path and '<end>' for the size of the file
    // in bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    // The size of the export is not known here, so the offset is left as '<end>' and filled in by
    // hostileFile.
    QTest::newRow("a file cut short names the file, the offset and the fault")
        << QStringLiteral("cut") << QStringLiteral("JSON error parsing file '%1' at offset '<end>' : Missing a closing "
                                                   "quotation mark in string.");
    QTest::newRow("an array as root is not a project")
        << QStringLiteral("array")
        << QStringLiteral("Unable to read an object of class 'model::project' from JSON: the value is not a JSON object");
    QTest::newRow("an entity name with a path is refused")
        << QStringLiteral("entityName") << jiHeadline + QStringLiteral("\n- Entity name '../x' is not valid");
    QTest::newRow("a namespace with a slash is refused")
        << QStringLiteral("namespace")
        << jiHeadline
               + QStringLiteral("\n- Entity 'a/b::Archive' : entity namespace 'a/b' is not valid (example : "
                                "'my_app::my_namespace')");
    // The second entity gets the id of the first, so the message names the second and gives the
    // first in brackets.
    QTest::newRow("two entities with one id")
        << QStringLiteral("entityIds")
        << jiHeadline + QStringLiteral("\n- Entity 'a_b::C' : another entity has the same id (shop::Archive)");
    QTest::newRow("two comments with one id")
        << QStringLiteral("commentIds")
        << jiHeadline + QStringLiteral("\n- Comment 'No GUID yet' : another comment has the same id (Read me)");
    // Two faults in one file give one headline and one line each. The enumeration comes first
    // although hostileFile spoils the comment first, so the order is that of the check.
    QTest::newRow("an empty title and an enumeration without values, one list")
        << QStringLiteral("emptyTitleAndValues")
        << jiHeadline
               + QStringLiteral("\n- Enumeration 'shop::Status' : an enumeration must have at least one value"
                                "\n- Comment title cannot be empty");
    QTest::newRow("a file over 64 MiB is refused before it is read")
        << QStringLiteral("large") << QStringLiteral("JSON import file '%1' is too large");
    // Qt's parser accepts 1024 levels. The 1025th bracket is refused, and the offset counts the
    // bytes up to and including it.
    QTest::newRow("5000 nested arrays name the file, the offset and Qt's nesting error")
        << QStringLiteral("nested") << QStringLiteral("JSON error parsing file '%1' at offset '1025' : too deeply nested "
                                                      "document");
    QTest::newRow("meta data nested past what the archive stores is refused")
        << QStringLiteral("deepMetaData") << QStringLiteral("JSON file '%1' is nested deeper than 64 levels");
}

void JiProcessTest::hostileFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    // Each case below starts from this valid export and spoils only what it is about, so no other
    // fault gets into the message.
    const QByteArray valid = ji_test::projectJson(*shop.reload());
    const QString file = QDir(m_files.path()).filePath(kind + QStringLiteral(".json"));

    QByteArray bytes;
    if (kind == QLatin1String("cut")) {
        // The expected text needs the middle of the export to fall inside a string. A change to
        // the shop's data can move the cut elsewhere and bring up another message.
        bytes = valid.left(valid.size() / 2);
    } else if (kind == QLatin1String("array")) {
        bytes = "[\n]\n";
    } else if (kind == QLatin1String("nested")) {
        bytes = QByteArray(5000, '[') + QByteArray(5000, ']');
    } else if (kind == QLatin1String("deepMetaData")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            // [1] is one level and the loop wraps it 64 times, which makes 65 arrays. The root,
            // the comment list, the comment, its meta data list and the entry add 5, so the file
            // is 70 levels deep: too deep for the import's 64, yet far below the 1024 of Qt's
            // parser.
            QJsonValue deep = QJsonArray{1};
            for (int i = 0; i < 64; ++i)
                deep = QJsonArray{deep};
            ji_test::editElement(root, QStringLiteral("list_comments"), 0, [&deep](QJsonObject &c) {
                c.insert(QStringLiteral("list_meta_data_new"),
                         QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("deep")},
                                                {QStringLiteral("value"), deep}}});
            });
        });
    } else if (kind == QLatin1String("entityName")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            ji_test::editElement(root, QStringLiteral("list_all_entities"), 0,
                                 [](QJsonObject &e) { e.insert(QStringLiteral("name"), QStringLiteral("../x")); });
        });
    } else if (kind == QLatin1String("namespace")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            ji_test::editElement(root, QStringLiteral("list_all_entities"), 0,
                                 [](QJsonObject &e) { e.insert(QStringLiteral("namespace"), QStringLiteral("a/b")); });
        });
    } else if (kind == QLatin1String("entityIds")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            // The id is copied from the export instead of written as a number, so the clash stays
            // whatever ids the shop gets.
            const QJsonValue firstId = root.value(QStringLiteral("list_all_entities")).toArray().at(0).toObject().value(
                QStringLiteral("id"));
            ji_test::editElement(root, QStringLiteral("list_all_entities"), 1,
                                 [&firstId](QJsonObject &e) { e.insert(QStringLiteral("id"), firstId); });
        });
    } else if (kind == QLatin1String("commentIds")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            const QJsonValue firstId =
                root.value(QStringLiteral("list_comments")).toArray().at(0).toObject().value(QStringLiteral("id"));
            ji_test::editElement(root, QStringLiteral("list_comments"), 1,
                                 [&firstId](QJsonObject &c) { c.insert(QStringLiteral("id"), firstId); });
        });
    } else if (kind == QLatin1String("emptyTitleAndValues")) {
        bytes = ji_test::edited(valid, [](QJsonObject &root) {
            ji_test::editElement(root, QStringLiteral("list_comments"), 0,
                                 [](QJsonObject &c) { c.insert(QStringLiteral("comment_title"), QString()); });
            ji_test::editElement(root, QStringLiteral("list_enumerations"), 0,
                                 [](QJsonObject &e) { e.insert(QStringLiteral("list_of_key_value"), QJsonArray()); });
        });
    }
    // No branch above fills bytes for this kind. The file gets its length from resize(), so the
    // test never holds 100 MiB in memory.
    if (kind == QLatin1String("large")) {
        QFile large(file);
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(large.resize(qint64(100) * 1024 * 1024));
    } else {
        QVERIFY(ji_test::writeFile(file, bytes));
    }
    // Only the "cut" row contains '<end>'. Its string is still open when the text ends, so the
    // fault lies at the size of the file.
    text.replace(QStringLiteral("<end>"), QString::number(bytes.size()));

    // Taken after all the preparation, so a different hash can come only from the import.
    const QByteArray before = ji_test::fileHash(shop.filePath());
    const kz_bool result = ji_test::importFile(file);
    QVERIFY(!result.getValue());
    // replace() works on a copy and does nothing when '%1' is absent, as in the "array" row, where
    // arg() would print a warning.
    QCOMPARE(result.getDescription(), QString(text).replace(QStringLiteral("%1"), file));
    QCOMPARE(ji_test::fileHash(shop.filePath()), before);
    // The hash covers the project file alone and would not notice a file left beside it.
    QVERIFY(!QFile::exists(shop.filePath() + QStringLiteral(".old")));
    // Comes after the hash comparison because it inserts a comment itself.
    jiCheckSwitchesBack();
}

#include "ji_process_test.moc"
