// The round trip: the export plug-in's fixture project written as a tree,
// imported by option into a new project of the same name in another
// directory, gives back the same model; exporting the rebuilt project
// gives the same tree, but for the root's export date.

#include "sc_fixture.h"
#include "sci_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/plugin/export_interface.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtTest>

// Exports a saved shop project, imports that tree into a second project through the command line
// option, and compares both the database rows and the trees of the two projects. sciModelByKey
// turns a database into sorted text lines with names in place of ids, and sciTreeContent reads a
// tree with its export date blanked. The expected lines are taken only after the rows that the
// export does not write are deleted from the first database. The first project is gone before the
// second is made, so just the moved tree and the expected lines carry over.
class SciRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sameModelAndSameTree();

private:
    // Set once in initTestCase and not owned here: the object belongs to the loaded library, and
    // it outlives the QPluginLoader that fetched it, because destroying a loader does not unload
    // its library.
    plugin::export_interface *m_pExport = nullptr;
};

TVL_TEST_CLASS(SciRoundTripTest);

namespace {

// The tree's files with their bytes; the root's export date left out.
QMap<QString, QByteArray> sciTreeContent(const QString &dir)
{
    // A QMap keeps its keys sorted, so two trees compare equal whatever order their files were
    // listed in.
    QMap<QString, QByteArray> content;
    for (const QString &file : sci_test::treeFiles(dir)) {
        QString text = QString::fromUtf8(sci_test::readBytes(QDir(dir).filePath(file)));
        // Just a value of exactly fourteen digits is blanked. A date in any other form stays in
        // the text and is compared like the rest.
        text.replace(QRegularExpression(QStringLiteral("\"date_time\": \"\\d{14}\"")), QStringLiteral("\"date_time\": \"\""));
        content.insert(file, text.toUtf8());
    }
    return content;
}

// What the file holds, by key: every row of the project tables with its
// links named by key and without its ids.
QStringList sciModelByKey(const QString &file)
{
    // A subselect that turns an entity id into its key, with %1 standing for the id expression. An
    // entity Order in namespace sales gives sales::Order, and one with an empty namespace gives
    // plain Order. An id without an entity gives NULL. The inner alias x leaves the outer query's
    // aliases free for use in %1.
    const QString entityKey = QStringLiteral("(SELECT CASE WHEN x.namespace = '' THEN x.name ELSE x.namespace || '::' || x.name END "
                                             "FROM t_entity x WHERE x.id = %1)");
    QStringList rows;
    // The kind goes in front of each row, so lines of different tables cannot be taken for one
    // another once they are sorted together.
    const auto add = [&rows, &file](const QString &kind, const QString &sql) {
        for (const QString &row : sci_test::fileRows(file, sql))
            rows << kind + QLatin1Char(':') + row;
    };
    // The project row is the exception that keeps its id, so the import has to bring back the id
    // and the guid as well as the text.
    add(QStringLiteral("project"), QStringLiteral("SELECT id, name, description, version, guid, dt_creation, dt_modification FROM t_project"));
    // The parent is named by key, because the rebuilt project may number its entities differently.
    add(QStringLiteral("entity"),
        QStringLiteral("SELECT namespace, name, table_name, description, version, is_read_only, is_abstract, dt_creation, "
                       "dt_modification, list_meta_data, trigger_after_insert, ")
            + entityKey.arg(QStringLiteral("e.parent_id")) + QStringLiteral(" FROM t_entity e"));
    // The left join keeps a property that has no type row, with NULL in the type columns. An inner
    // join would drop it from the list and its loss would go unnoticed.
    add(QStringLiteral("property"),
        QStringLiteral("SELECT ") + entityKey.arg(QStringLiteral("p.entity_id"))
            + QStringLiteral(", p.name, p.column_name, p.is_primary_key, p.allow_null, p.accessibility, p.list_meta_data, "
                             "p.dt_modification, t.primitive_type, t.decoration, t.collection, ")
            + entityKey.arg(QStringLiteral("t.entity_id"))
            + QStringLiteral(", (SELECT name FROM t_enumeration WHERE id = t.enumeration_id) FROM t_property p "
                             "LEFT JOIN t_property_type t ON t.property_id = p.id"));
    // A relationship counts only while its property exists, hence the inner join on p. The left
    // join on i keeps relationships without an inverse, whose last two columns are then NULL.
    add(QStringLiteral("relationship"),
        QStringLiteral("SELECT ") + entityKey.arg(QStringLiteral("p.entity_id"))
            + QStringLiteral(", p.name, r.type_relation, r.foreign_key, r.foreign_key_owner, r.extra_table, ")
            + entityKey.arg(QStringLiteral("i.entity_id"))
            + QStringLiteral(", i.name FROM t_relationship r JOIN t_property p ON p.id = r.property_id "
                             "LEFT JOIN t_property i ON i.id = r.inverse_property_id"));
    add(QStringLiteral("enumeration"), QStringLiteral("SELECT namespace, name, list_of_key_value, dt_modification FROM t_enumeration"));
    add(QStringLiteral("comment"), QStringLiteral("SELECT comment_title, comment_text, list_meta_data, dt_creation FROM t_comment"));
    add(QStringLiteral("plugin"), QStringLiteral("SELECT plugin_guid, param_key, param_value FROM t_plugin_params"));
    add(QStringLiteral("params"),
        QStringLiteral("SELECT list_meta_data, table_name_prefix, primary_key_suffix, lst_plugin_script FROM t_project_params"));
    // Colour keys and box keys name their element by key instead of id.
    add(QStringLiteral("color"),
        QStringLiteral("SELECT c.color_level, CASE c.color_level "
                       "WHEN 'ENTITY' THEN substr(c.color_key, 1, instr(c.color_key, '|')) || ")
            + entityKey.arg(QStringLiteral("CAST(substr(c.color_key, instr(c.color_key, '|') + 1) AS INTEGER)"))
            + QStringLiteral(" WHEN 'ENUM' THEN substr(c.color_key, 1, instr(c.color_key, '|')) || (SELECT name FROM t_enumeration "
                             "WHERE id = CAST(substr(c.color_key, instr(c.color_key, '|') + 1) AS INTEGER)) "
                             "WHEN 'COMMENT' THEN substr(c.color_key, 1, instr(c.color_key, '|')) || (SELECT comment_title FROM "
                             "t_comment WHERE id = CAST(substr(c.color_key, instr(c.color_key, '|') + 1) AS INTEGER)) "
                             "ELSE c.color_key END, c.color_1, c.font FROM t_view_color_settings c"));
    // Box keys are ITEM_ followed by the id. The prefix has five characters, so the number starts
    // at the sixth: ITEM_42 gives 42, which is then looked up as an entity key.
    add(QStringLiteral("entity box"),
        QStringLiteral("SELECT ") + entityKey.arg(QStringLiteral("CAST(substr(b.key, 6) AS INTEGER)"))
            + QStringLiteral(", b.pos_x, b.pos_y, b.expand_all_properties, b.expand_all_relations FROM t_view_entity_item b"));
    add(QStringLiteral("enumeration box"),
        QStringLiteral("SELECT (SELECT name FROM t_enumeration WHERE id = CAST(substr(b.key, 6) AS INTEGER)), b.pos_x, b.pos_y, "
                       "b.expand_all_values FROM t_view_enumeration_item b"));
    add(QStringLiteral("comment box"),
        QStringLiteral("SELECT (SELECT comment_title FROM t_comment WHERE id = CAST(substr(b.key, 6) AS INTEGER)), b.pos_x, b.pos_y, "
                       "b.expand_comment_text FROM t_view_comment_item b"));
    // A font's text form does not keep which attributes were set; a script
    // list stores no empty after script.
    static const QRegularExpression unkept(QStringLiteral("\\s*(<resolve_mask>\\d+</resolve_mask>|<count>\\d+</count>|<item>=</item>)"));
    // The leading whitespace goes together with the element, so a row that had the element and a
    // row that lacked it end up as the same text, without a blank line left over.
    for (QString &row : rows)
        row.remove(unkept);
    // The queries have no ORDER BY and the import may insert in another order, so the order must
    // not count. Equal rows stay as separate lines, which means their number is still compared.
    rows.sort();
    return rows;
}

// The entity keys of the box files of the tree.
QStringList sciBoxKeys(const QString &tree)
{
    QStringList keys;
    const QString dir = QDir(tree).filePath(QStringLiteral("view/entity_items"));
    for (const QString &file : sci_test::treeFiles(dir)) {
        // The key is taken from inside the file and not from its name, since two entities can lead
        // to the same file name.
        const QJsonObject box = QJsonDocument::fromJson(sci_test::readBytes(QDir(dir).filePath(file))).object();
        keys << box.value(QStringLiteral("entity_key")).toString();
    }
    return keys;
}

} // namespace

void SciRoundTripTest::initTestCase()
{
    QPluginLoader loader(QStringLiteral(SC_EXPORT_PLUGIN_FILE));
    // instance() loads the library and gives null when that fails. The cast passes null on, and
    // also gives null for an object without this interface, so the one check below covers both
    // cases.
    m_pExport = qobject_cast<plugin::export_interface *>(loader.instance());
    QVERIFY2(m_pExport, qPrintable(loader.errorString()));
}

void SciRoundTripTest::cleanup()
{
    // Runs after a failed test too. The window is a local variable of the test and no longer
    // exists here, so its pointer must not stay registered.
    view::main_wnd_test_access::registerWindow(nullptr);
}

void SciRoundTripTest::sameModelAndSameTree()
{
    // Declared outside the block below, so the moved tree is still there when the first project
    // has been destroyed.
    QTemporaryDir kept;
    const QString firstTree = QDir(kept.path()).filePath(QStringLiteral("first"));
    QStringList expected;
    {
        sci_test::project_on_disk disk;
        sc_test::saveShop(disk);
        const QString exportDir = disk.exportDir();
        const kz_bool exported = m_pExport->exportProject(*disk.project());
        QVERIFY2(exported, qPrintable(exported.getDescription()));
        // Moves the whole tree out of the first project's directory. The target must not exist
        // yet, which is why it is a new name inside the temporary directory.
        QVERIFY(QDir().rename(exportDir, firstTree));
        QVERIFY(QDir().mkpath(exportDir));
        // The password row is never exported, so it is not expected back.
        QVERIFY(disk.exec(QStringLiteral("DELETE FROM t_plugin_params WHERE param_key = 'DB_Password'")));
        // Neither is the box of an entity that is gone.
        QVERIFY(disk.exec(QStringLiteral("DELETE FROM t_view_entity_item WHERE CAST(substr(key, 6) AS INTEGER) NOT IN "
                                         "(SELECT id FROM t_entity)")));
        // A colour key holds the entity id behind a bar. The number after the bar is compared with
        // the existing ids, and the colours of entities that are gone are dropped like their
        // boxes.
        QVERIFY(disk.exec(QStringLiteral("DELETE FROM t_view_color_settings WHERE color_level = 'ENTITY' AND "
                                         "CAST(substr(color_key, instr(color_key, '|') + 1) AS INTEGER) NOT IN (SELECT id FROM t_entity)")));
        // What the export does not write: properties it leaves out and the
        // second of two boxes whose file names meet. An accessibility out of
        // range comes back as it was.
        QVERIFY(disk.exec(QStringLiteral("DELETE FROM t_property WHERE name IN ('flagged', 'untyped')")));
        // Read from the moved tree, so this has to come after the rename.
        const QStringList boxes = sciBoxKeys(firstTree);
        for (const QString &row : sci_test::fileRows(disk.filePath(), QStringLiteral("SELECT b.key, e.namespace, e.name FROM "
                                                                                     "t_view_entity_item b JOIN t_entity e ON b.key = 'ITEM_' || e.id"))) {
            const QStringList parts = row.split(QLatin1Char('|'));
            // Builds the key the same way as the SQL in sciModelByKey: the row ITEM_3|sales|Order
            // gives sales::Order, and ITEM_4||Item gives Item.
            const QString key = parts.at(1).isEmpty() ? parts.at(2) : parts.at(1) + QStringLiteral("::") + parts.at(2);
            // A box whose key is in no box file was not exported, so its row leaves the expected
            // model.
            if (!boxes.contains(key))
                QVERIFY(disk.exec(QStringLiteral("DELETE FROM t_view_entity_item WHERE key = '") + parts.at(0) + QLatin1Char('\'')));
        }
        // Taken last, after all the deletes. These are plain strings and do not depend on the
        // database that goes away with this block.
        expected = sciModelByKey(disk.filePath());
    }

    sci_test::project_on_disk disk;
    QVERIFY(QDir().mkpath(disk.exportDir()));
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    // The option names the root file of the tree, not its directory.
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"),
                 QStringLiteral("--TvlSourceControlImport_path=") + QDir(firstTree).filePath(QStringLiteral("shop.tvl.export.json"))});
    plugin::source_control_import::resetCommandLineRead();
    plugin::source_control_import sci;
    QString failure;
    // Keeps the text of a result dialog, so that a failing import shows its reason in the test
    // output. The variable is captured by reference and is declared before the import for that
    // reason.
    disk.prompter.dialogActions = [&failure](QDialog *dialog) {
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("m_txtResult")))
            failure = text->toPlainText();
    };
    QVERIFY(sci.importProject(*disk.project()));
    // A true result is not enough: text in a result dialog fails the test as well.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(sciModelByKey(disk.filePath()), expected);
    // Ids are left out of the compared rows, so the numbering is checked on its own: entities and
    // properties have to start at 1.
    QCOMPARE(sci_test::fileValue(disk.filePath(), QStringLiteral("SELECT MIN(id) FROM t_entity")).toString(), QStringLiteral("1"));
    QCOMPARE(sci_test::fileValue(disk.filePath(), QStringLiteral("SELECT MIN(id) FROM t_property")).toString(), QStringLiteral("1"));

    // The second export works on the project as loaded again, so it depends on what the import
    // stored.
    const model::project_ptr rebuilt = disk.reload();
    const kz_bool exported = m_pExport->exportProject(*rebuilt);
    QVERIFY2(exported, qPrintable(exported.getDescription()));
    const QMap<QString, QByteArray> first = sciTreeContent(firstTree);
    const QMap<QString, QByteArray> second = sciTreeContent(disk.exportDir());
    // The file lists are compared first. After that the loop needs to go over one tree only, since
    // each key is known to be in both.
    QCOMPARE(second.keys(), first.keys());
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        QVERIFY2(second.value(file.key()) == file.value(), qPrintable(file.key()));
}

#include "sci_round_trip_test.moc"
