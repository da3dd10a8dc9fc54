// The readers of each kind: which files are read, how elements are keyed,
// and what the rows of the rebuilt file hold.

#include "sci_fixture.h"

#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

// Runs the importer on small JSON trees and checks the project file it rebuilds. Each slot makes
// its own project_on_disk and tree, writes the source files, calls imported() and then queries the
// file at the returned path with SQL. References in the JSON are texts such as shop::Order or a
// comment's g-1, while the expected rows hold numeric ids, so the checks follow how the one
// becomes the other. An empty path from imported() means the import failed, so it is checked
// before any query.
class SciKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void filesOfTheWalk();
    void enumerationKeyedByNamespaceAndName();
    void derivedEntityCompletedAfterItsBase();
    void relationshipsNamingEachOtherGetTheirIds();
    void colourKeysTakeTheNewIds();
    void boxWithOnlyItsKey();
    void twoProjectParametersFiles();

private:
    // Imports the tree into the fixture project; the rebuilt file.
    static QString imported(sci_test::project_on_disk &disk, const sci_test::tree &source);
};

TVL_TEST_CLASS(SciKindsTest);

// Callers see only whether the path is empty, so the reason for a failure is written to the test
// log here. On success the path is that of the fixture's own project file, which the import has
// rebuilt.
QString SciKindsTest::imported(sci_test::project_on_disk &disk, const sci_test::tree &source)
{
    const kz_bool result = sci_test::runProcess(source.rootFile(), *disk.project());
    if (!result)
        qWarning("import: %s", qPrintable(result.getDescription()));
    return result ? disk.filePath() : QString();
}

// Four comment files are written with distinct titles, so the titles found in t_comment tell
// exactly which files were read.
void SciKindsTest::filesOfTheWalk()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    // Three folders below comment/, so a walk that looked only at the first level would miss it.
    QVERIFY(source.write(QStringLiteral("comment/a/b/c/deep.json"), sci_test::commentJson(QStringLiteral("g-deep"), QStringLiteral("deep"))));
    // The suffix is matched without regard to case: this file has to be read.
    QVERIFY(source.write(QStringLiteral("comment/upper.JSON"), sci_test::commentJson(QStringLiteral("g-upper"), QStringLiteral("upper"))));
    // The name contains .json but does not end with it, so the file must be left out.
    QVERIFY(source.write(QStringLiteral("comment/backup.json.bak"), sci_test::commentJson(QStringLiteral("g-bak"), QStringLiteral("bak"))));
    // The suffix fits, but the leading dot makes the file a hidden one, and its title must not
    // appear.
    QVERIFY(source.write(QStringLiteral("comment/.hidden.json"), sci_test::commentJson(QStringLiteral("g-hidden"), QStringLiteral("hidden"))));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    QStringList titles = sci_test::fileRows(file, QStringLiteral("SELECT comment_title FROM t_comment"));
    // The query has no ORDER BY, so the titles are sorted before the comparison.
    titles.sort();
    QCOMPARE(titles, QStringList({QStringLiteral("deep"), QStringLiteral("upper")}));
}

// Follows one enumeration through the places that refer to it by the text shop::Status: a property
// and a diagram box. All of them must end up with the id 1 that the enumeration gets in the
// rebuilt file.
void SciKindsTest::enumerationKeyedByNamespaceAndName()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    // Neither the folder "anywhere" nor the file name e.json resembles the key, which is made of
    // the namespace and the name inside the JSON. One value is a number and the other a text,
    // since both forms are accepted.
    QVERIFY(source.write(QStringLiteral("enumeration/anywhere/e.json"),
                         sci_test::enumJson(QStringLiteral("shop"), QStringLiteral("Status"), "{\"open\": 3, \"closed\": \"9\"}")));
    QVERIFY(source.write(QStringLiteral("entity/o.json"),
                         sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"),
                                              "[" + sci_test::propertyJson(QStringLiteral("shop::Order::state"), QStringLiteral("state"),
                                                                           QStringLiteral("int"), QString(), QStringLiteral("shop::Status"))
                                                  + "]")));
    QVERIFY(source.write(QStringLiteral("view/enumeration_items/e.json"), "{\"enumeration_key\": \"shop::Status\", \"pos_x\": 5}"));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT id, name, namespace FROM t_enumeration")),
             QStringList{QStringLiteral("1|Status|shop")});
    // Properties without an enumeration are filtered out, whether they store NULL or 0, which
    // leaves the row of "state" alone.
    QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT enumeration_id FROM t_property_type WHERE enumeration_id IS NOT NULL "
                                                     "AND enumeration_id <> 0")),
             QStringList{QStringLiteral("1")});
    // The box key is built from the new id: shop::Status has id 1, so the key is ITEM_1.
    QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT key, pos_x FROM t_view_enumeration_item")),
             QStringList{QStringLiteral("ITEM_1|5")});
    const model::project_ptr project = disk.reload();
    // The JSON number 3 comes back as the text "3", because the enumeration keeps its values as
    // text.
    QCOMPARE(project->getListOfAllEnums()->getByPosition(0)->getAllKeyValue().getByKey(QStringLiteral("open")), QStringLiteral("3"));
}

// Rush names shop::Order as its base. The parent link must be set whether the file of the base
// sorts before or after that of the derived entity.
void SciKindsTest::derivedEntityCompletedAfterItsBase()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    // Both orders of the walk are met across the two names.
    for (const QString &derived : {QStringLiteral("a_first.json"), QStringLiteral("z_last.json")}) {
        // Both names are cleared at the start of each round. In the first round neither file
        // exists yet, so the result of remove() is not checked.
        source.remove(QStringLiteral("entity/a_first.json"));
        source.remove(QStringLiteral("entity/z_last.json"));
        // The base takes the name the derived entity does not use: a_first.json for Rush puts
        // Order in z_last.json, and the second round swaps them.
        const QString base = derived.startsWith(QLatin1Char('a')) ? QStringLiteral("z_last.json") : QStringLiteral("a_first.json");
        QVERIFY(source.write(QStringLiteral("entity/") + base,
                             sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"),
                                                  "[" + sci_test::propertyJson(QStringLiteral("shop::Order::label"), QStringLiteral("label")) + "]")));
        QVERIFY(source.write(QStringLiteral("entity/") + derived,
                             sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Rush"),
                                                  "[" + sci_test::propertyJson(QStringLiteral("shop::Rush::speed"), QStringLiteral("speed")) + "]",
                                                  "[]", QStringLiteral("shop::Order"))));
        const QString file = imported(disk, source);
        QVERIFY(!file.isEmpty());
        // The inner join drops an entity whose parent_id matches no row, so a lost link would give
        // an empty list instead of Rush|Order.
        QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT d.name, b.name FROM t_entity d JOIN t_entity b ON b.id = d.parent_id")),
                 QStringList{QStringLiteral("Rush|Order")});
        // Besides label and speed, each entity has an "id" property that the arrays above do not
        // list. Order's label must not appear a second time under Rush.
        QStringList properties = sci_test::fileRows(file, QStringLiteral("SELECT e.name, p.name FROM t_property p JOIN t_entity e ON e.id = p.entity_id"));
        properties.sort();
        QCOMPARE(properties, QStringList({QStringLiteral("Order|id"), QStringLiteral("Order|label"), QStringLiteral("Rush|id"),
                                          QStringLiteral("Rush|speed")}));
        // The first round has rebuilt the file, so it is loaded again before the next import.
        disk.reload();
    }
}

// Each relationship names the other's property as its inverse. Whichever entity is read first
// therefore refers to a property that does not exist yet, and the inverse ids can only be filled
// in once both are there.
void SciKindsTest::relationshipsNamingEachOtherGetTheirIds()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("entity/order.json"),
                         sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"), QByteArray(),
                                              "[" + sci_test::relationJson(QStringLiteral("shop::Order"), QStringLiteral("customer"),
                                                                           QStringLiteral("many-to-one"), QStringLiteral("shop::Customer"),
                                                                           QStringLiteral("orders"))
                                                  + "]")));
    QVERIFY(source.write(QStringLiteral("entity/customer.json"),
                         sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Customer"), QByteArray(),
                                              "[" + sci_test::relationJson(QStringLiteral("shop::Customer"), QStringLiteral("orders"),
                                                                           QStringLiteral("one-to-many"), QStringLiteral("shop::Order"),
                                                                           QStringLiteral("customer"))
                                                  + "]")));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    // Both joins are inner ones, so a relationship without a valid inverse_property_id would be
    // missing from the rows. Two rows prove that both directions were resolved.
    QStringList rows = sci_test::fileRows(
        file, QStringLiteral("SELECT p.name, i.name FROM t_relationship r JOIN t_property p ON p.id = r.property_id "
                             "JOIN t_property i ON i.id = r.inverse_property_id"));
    rows.sort();
    QCOMPARE(rows, QStringList({QStringLiteral("customer|orders"), QStringLiteral("orders|customer")}));
}

// A colour key is stored as its name, a bar and the id or namespace it applies to. The five files
// cover an entity, a namespace, a comment and two cases in which nothing is appended.
void SciKindsTest::colourKeysTakeTheNewIds()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("comment/c.json"), sci_test::commentJson(QStringLiteral("g-1"))));
    QVERIFY(source.write(QStringLiteral("entity/a.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("A"))));
    QVERIFY(source.write(QStringLiteral("entity/b.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("B"))));
    // The tail shared by the five files. It also closes the JSON object, which is why the texts
    // below open a brace without closing it.
    const QByteArray colors = ", \"color_1\": {\"red\": 1, \"green\": 2, \"blue\": 3, \"alpha\": 255}}";
    // The color_id 77 stands for an id from another project; the last check makes sure it is not
    // carried over.
    QVERIFY(source.write(QStringLiteral("view/color_settings/1.json"),
                         "{\"color_level\": \"ENTITY\", \"color_key\": \"ENTITY_DEFAULT\", \"entity_key\": \"shop::B\", \"color_id\": 77" + colors));
    // A namespace has no id to look up, so its text a::b is appended as it stands.
    QVERIFY(source.write(QStringLiteral("view/color_settings/2.json"),
                         "{\"color_level\": \"NAMESPACE\", \"color_key\": \"NAMESPACE_BACKGROUND\", \"namespace_key\": \"a::b\"" + colors));
    QVERIFY(source.write(QStringLiteral("view/color_settings/3.json"),
                         "{\"color_level\": \"COMMENT\", \"color_key\": \"COMMENT_DEFAULT\", \"comment_key\": \"g-1\"" + colors));
    // The level is compared with regard to case: "entity" is kept as written, and the key gets no
    // id although shop::B exists.
    QVERIFY(source.write(QStringLiteral("view/color_settings/4.json"),
                         "{\"color_level\": \"entity\", \"color_key\": \"ENTITY_DEFAULT\", \"entity_key\": \"shop::B\"" + colors));
    // An entity_key that is a number instead of a text names no entity, so the key stays
    // ENTITY_DEFAULT without an id. The import still succeeds.
    QVERIFY(source.write(QStringLiteral("view/color_settings/5.json"),
                         "{\"color_level\": \"ENTITY\", \"color_key\": \"ENTITY_DEFAULT\", \"entity_key\": 3" + colors));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    // The id of B is read from the file, so the test does not depend on whether A or B was
    // numbered first.
    const QString idOfB = sci_test::fileValue(file, QStringLiteral("SELECT id FROM t_entity WHERE name = 'B'")).toString();
    // The query selects a single column, so a bar in these rows belongs to the stored color_key
    // and is not a separator added by fileRows().
    QStringList keys = sci_test::fileRows(file, QStringLiteral("SELECT color_level || ':' || color_key FROM t_view_color_settings"));
    keys.sort();
    QCOMPARE(keys, QStringList({QStringLiteral("COMMENT:COMMENT_DEFAULT|1"), QStringLiteral("ENTITY:ENTITY_DEFAULT"),
                                QStringLiteral("ENTITY:ENTITY_DEFAULT|") + idOfB, QStringLiteral("NAMESPACE:NAMESPACE_BACKGROUND|a::b"),
                                QStringLiteral("entity:ENTITY_DEFAULT")}));
    QVERIFY(!sci_test::fileRows(file, QStringLiteral("SELECT color_id FROM t_view_color_settings")).contains(QStringLiteral("77")));
}

// Shows what a diagram box holds when its JSON gives little more than the key, and how values
// written as text are converted.
void SciKindsTest::boxWithOnlyItsKey()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("entity/a.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("A"))));
    QVERIFY(source.write(QStringLiteral("comment/c.json"), sci_test::commentJson(QStringLiteral("g-1"))));
    // The file name plays no part: the box finds its entity through entity_key alone.
    QVERIFY(source.write(QStringLiteral("view/entity_items/renamed.json"), "{\"entity_key\": \"shop::A\"}"));
    // Numbers and booleans may be given as text: "12.5" is stored as 12.5 and "false" as 0.
    QVERIFY(source.write(QStringLiteral("view/comment_items/c.json"),
                         "{\"comment_key\": \"g-1\", \"pos_x\": \"12.5\", \"pos_y\": -3, \"expand_comment_text\": \"false\"}"));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    // Members absent from the JSON keep their defaults: the position is 0, 0 and both expand flags
    // are 1.
    QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT key, pos_x, pos_y, expand_all_properties, expand_all_relations "
                                                     "FROM t_view_entity_item")),
             QStringList{QStringLiteral("ITEM_1|0|0|1|1")});
    QCOMPARE(sci_test::fileRows(file, QStringLiteral("SELECT key, pos_x, pos_y, expand_comment_text FROM t_view_comment_item")),
             QStringList{QStringLiteral("ITEM_1|12.5|-3|0")});
}

// Two files in project_params/ give two rows for the same project; the second neither replaces the
// first nor is merged into it.
void SciKindsTest::twoProjectParametersFiles()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    // Mixes well-formed and odd plug-in scripts: G1 has a number as its second script, G2 is a
    // text where an object is expected, and G3 has only script_after. None of them may stop the
    // import.
    QVERIFY(source.write(QStringLiteral("project_params/a.json"),
                         "{\"list_meta_data\": {\"TVL_GUID\": \"p-1\"}, \"table_name_prefix\": \"t_\", \"list_plugin_script\": "
                         "{\"G1\": {\"script_before\": \"b.sh\", \"script_after\": 4}, \"G2\": \"skipped\", \"G3\": {\"script_after\": \"a.sh\"}}}"));
    QVERIFY(source.write(QStringLiteral("project_params/b.json"), "{\"list_meta_data\": {\"TVL_GUID\": \"p-2\"}}"));
    const QString file = imported(disk, source);
    QVERIFY(!file.isEmpty());
    QCOMPARE(sci_test::fileValue(file, QStringLiteral("SELECT COUNT(*) FROM t_project_params WHERE project_id = 1")).toString(),
             QStringLiteral("2"));
    // Loads the rebuilt file once more; the project itself is not examined, since the scripts are
    // checked on the stored text.
    const model::project_ptr project = disk.reload();
    Q_UNUSED(project)
    const QString scripts = sci_test::fileRows(file, QStringLiteral("SELECT lst_plugin_script FROM t_project_params")).join(QLatin1Char('#'));
    // The rows are joined into one text, so the order of the two parameter rows does not matter.
    // G2 must leave no trace, while G3 after it is still read.
    QVERIFY2(scripts.contains(QStringLiteral("b.sh")) && scripts.contains(QStringLiteral("a.sh"))
                 && !scripts.contains(QStringLiteral("skipped")),
             qPrintable(scripts));
}

#include "sci_kinds_test.moc"
