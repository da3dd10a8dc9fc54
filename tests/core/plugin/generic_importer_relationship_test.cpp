// The relationship pass: foreign keys of imported tables become relationship
// properties, read back from the project file after a fresh load.

#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "support/test_registry.h"

#include <QtTest>

namespace importer_test {

namespace {

using column_pairs = QList<QPair<QString, QString>>;

// Pairs the referencing column with the column it refers to, in that order:
// oneColumn("customer_id") gives the single pair (customer_id, id).
column_pairs oneColumn(const QString &name, const QString &target = QStringLiteral("id"))
{
    return column_pairs{qMakePair(name, target)};
}

// The properties of the entity that carry a relationship, by name.
QStringList relationshipNames(const model::entity_ptr &owner)
{
    // Names keep the order of the entity's property list, so a test that compares the whole list
    // also checks which relationship comes first. The entity itself must not be null, as it is
    // dereferenced without a check.
    QStringList names;
    const model::list_of_property_ptr properties = owner->getListOfProperty(false, true, false);
    // The null test sits in the loop condition, so an entity without a property list gives an
    // empty result.
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr item = properties->getByPosition(i);
        if (item && item->hasRelationship())
            names.append(item->getName());
    }
    return names;
}

// Gives 0 when the property, its type or the type's entity is null, so a relationship without a
// target shows up as a failed comparison of ids and not as a crash.
long targetIdOf(const model::property_ptr &item)
{
    // The && binds tighter than the ?:, so the entity is asked for only when both the property and
    // its type are there.
    const model::entity_ptr target = item && item->getType() ? item->getType()->getEntity() : nullptr;
    return target ? target->getId() : 0;
}

} // namespace

// Each test opens a project of its own, describes tables in memory, runs the importer over them
// with runDriver() and compares the outcome, mostly on a project reloaded from the file. A
// signal_log has to be made after the importer it listens to and before the run it records.
// QVERIFY and QCOMPARE leave the test function when they fail, so a pointer checked by one may be
// used on the lines after it.
class GenericImporterRelationshipTest : public QObject
{
    Q_OBJECT

private slots:
    void selfReferenceGetsItsInverse();
    void twoKeysOnOneColumn();
    void aKeyDeclaredTwiceGivesOneRelationship();
    void compositeKeyFollowsTheTargetKey();
    void mutualOneToOneMadeOnce();
    void oneToOneDrawnOnTheReferencedTable();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it, and runs
    // that one once for each row; renaming one of them alone breaks the pair.
    void foreignKeyNullabilityAndNames_data();
    void foreignKeyNullabilityAndNames();
    void unresolvedTargets_data();
    void unresolvedTargets();
    void dummyColumnGoesAndKindsApply_data();
    void dummyColumnGoesAndKindsApply();
    void dummyColumnThatStaysFailsTheImport();
    void validationFailureStopsThePass();
    void aRefusedEntityIsCheckedWholeAfterwards();
    void earlierRelationshipsStayInTheList();
};

TVL_TEST_CLASS(GenericImporterRelationshipTest);

// A key from Employee to Employee puts both ends into one entity: the many-to-one manager_id and
// the one-to-many side made for it. Both must therefore have Employee's own id as their target.
void GenericImporterRelationshipTest::selfReferenceGetsItsInverse()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    // The process name comes back as a metadata key on the imported property, with the value 1,
    // which is read further down.
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    const model::app_table_ptr employee = makeTable("Employee", {"name"});
    addForeignKey(employee, oneColumn("manager_id"), "Employee")->setConstraintName("fk_manager");

    const kz_bool result = runDriver(importer, tableList({employee}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // Two properties were added to Employee, yet the entity is announced once.
    QCOMPARE(log.linesStartingWith("update "), QStringList{"update Employee"});
    QCOMPARE(log.linesStartingWith("message Relationships"),
             QStringList{"message Relationships of entity 'Employee' imported to current project"});

    const model::entity_ptr made = entityByKey(opened.reload(), "Employee");
    QVERIFY(made);
    QCOMPARE(relationshipNames(made), (QStringList{"manager_id", "list_of_manager_id_inverse"}));
    const model::property_ptr manager = propertyByName(made, "manager_id");
    QCOMPARE(manager->getRelation()->getType(), model::relationship::many_to_one);
    // An empty column name means that the column is called like the property. A name is stored
    // only where the two differ, as for customer_id_1 in twoKeysOnOneColumn().
    QCOMPARE(manager->getColumnName(-1), QString());
    QCOMPARE(manager->getOrder(), 1001);
    QCOMPARE(targetIdOf(manager), made->getId());
    QCOMPARE(manager->getMetaData("TVL_IMPORTED_CONSTRAINT_NAME").toString(), QStringLiteral("fk_manager"));
    QCOMPARE(manager->getMetaData("TVL_TEST_IMPORT").toString(), QStringLiteral("1"));
    const model::property_ptr inverse = propertyByName(made, "list_of_manager_id_inverse");
    QCOMPARE(inverse->getRelation()->getType(), model::relationship::one_to_many);
    QCOMPARE(inverse->getRelation()->getForeignKey(), QStringLiteral("manager_id"));
    // One above the 1001 of manager_id, so the inverse is ordered directly after the key it
    // belongs to.
    QCOMPARE(inverse->getOrder(), 1002);
    QCOMPARE(targetIdOf(inverse), made->getId());
    // No collection was chosen on this importer, and the to-many side still gets kind 1, the same
    // as when 0 is set explicitly in dummyColumnGoesAndKindsApply().
    QCOMPARE(static_cast<int>(inverse->getType()->getCollection()), 1);
    // The constraint name belongs to the side that holds the foreign key; an invalid QVariant here
    // shows that it was not copied to the inverse.
    QCOMPARE(inverse->getMetaData("TVL_IMPORTED_CONSTRAINT_NAME"), QVariant());
}

// The two keys share a column but not a target, so neither is a duplicate of the other and both
// are kept. Property names must differ within the entity, so the second key becomes customer_id_1
// and has to store customer_id as its column.
void GenericImporterRelationshipTest::twoKeysOnOneColumn()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"});
    addForeignKey(order, oneColumn("customer_id"), "Customer");
    addForeignKey(order, oneColumn("customer_id"), "Client");
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}),
                                                          makeTable("Client", {"name"}), order}));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const model::project_ptr loaded = opened.reload();
    const model::entity_ptr made = entityByKey(loaded, "Order");
    QCOMPARE(relationshipNames(made), (QStringList{"customer_id", "customer_id_1"}));
    QCOMPARE(propertyByName(made, "customer_id")->getColumnName(-1), QString());
    QCOMPARE(propertyByName(made, "customer_id_1")->getColumnName(-1), QStringLiteral("customer_id"));
    // The suffix goes to the key declared second: customer_id leads to Customer and customer_id_1
    // to Client. Both ids are read from the same loaded project as the entity.
    QCOMPARE(targetIdOf(propertyByName(made, "customer_id")), entityByKey(loaded, "Customer")->getId());
    QCOMPARE(targetIdOf(propertyByName(made, "customer_id_1")), entityByKey(loaded, "Client")->getId());
}

// The same key declared inline and again at table level (two constraints,
// same column, same target) is one relationship with one inverse.
void GenericImporterRelationshipTest::aKeyDeclaredTwiceGivesOneRelationship()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"});
    // The constraint names differ, so the repeated key can only be recognised by its column and
    // target, not by its name.
    addForeignKey(order, oneColumn("customer_id"), "Customer")->setConstraintName("fk_inline");
    addForeignKey(order, oneColumn("customer_id"), "Customer")->setConstraintName("fk_table");
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}), order}));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const model::project_ptr loaded = opened.reload();
    QCOMPARE(relationshipNames(entityByKey(loaded, "Order")), QStringList{"customer_id"});
    // The inverse is counted on its own, because a duplicate dropped on Order alone could still
    // leave a second one on Customer.
    QCOMPARE(relationshipNames(entityByKey(loaded, "Customer")).count(), 1);
}

void GenericImporterRelationshipTest::compositeKeyFollowsTheTargetKey()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr line = makeTable("Line", {"qty"});
    // The pairs stand in the reverse order of Target's key, which is (a, b). With both in the same
    // order the test could not tell which of them decides the stored columns.
    addForeignKey(line, column_pairs{qMakePair(QStringLiteral("fb"), QStringLiteral("b")),
                                     qMakePair(QStringLiteral("fa"), QStringLiteral("a"))},
                  "Target");
    const kz_bool result =
        runDriver(importer, tableList({makeTable("Target", {"name"}, {"a", "b"}), line}));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const model::property_ptr made = propertyByName(entityByKey(opened.reload(), "Line"), "fb_fa");
    QVERIFY(made);
    // The name keeps the imported order; the columns follow the target key.
    QCOMPARE(made->getColumnName(-1), QStringLiteral("fa|fb"));
}

// Person's key refers to Passport's and Passport's to Person's: one
// relationship, drawn on the table the first key refers to.
void GenericImporterRelationshipTest::mutualOneToOneMadeOnce()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr person = makeTable("Person", {"name"});
    const model::app_table_ptr passport = makeTable("Passport", {"number"});
    // This key must be added to the first table of the list: it is the one that decides the side,
    // and it refers to Passport, so Passport gets the relationship.
    addKeyForeignKey(person, "Passport");
    addKeyForeignKey(passport, "Person");
    const kz_bool result = runDriver(importer, tableList({person, passport}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // The mirror key is dropped without a message; its table is still announced
    // only when it changed.
    QCOMPARE(log.linesStartingWith("update "), QStringList{"update Passport"});

    const model::project_ptr loaded = opened.reload();
    // The name is made of the key column and the table at the other end: id and Person give
    // id_Person.
    const model::property_ptr made = propertyByName(entityByKey(loaded, "Passport"), "id_Person");
    QVERIFY(made);
    QCOMPARE(made->getRelation()->getType(), model::relationship::one_to_one);
    // The property is not called like its column, so the column is stored explicitly.
    QCOMPARE(made->getColumnName(-1), QStringLiteral("id"));
    QCOMPARE(relationshipNames(entityByKey(loaded, "Passport")), QStringList{"id_Person"});
    // The other side is the project model's one, not a second key.
    const QStringList personSide = relationshipNames(entityByKey(loaded, "Person"));
    QCOMPARE(personSide.count(), 1);
    QVERIFY(!personSide.contains("id_Passport"));
}

// Badge's key refers to Employee's: the badge's row takes the employee's id,
// so the relationship is drawn on Employee, to Badge, as the DDL export
// writes it back.
void GenericImporterRelationshipTest::oneToOneDrawnOnTheReferencedTable()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr employee = makeTable("Employee", {"name"});
    const model::app_table_ptr badge = makeTable("Badge", {"code"});
    addKeyForeignKey(badge, "Employee");
    const kz_bool result = runDriver(importer, tableList({employee, badge}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // The announcement names the entity that received the relationship, Employee, and not Badge,
    // whose table declared the key.
    QCOMPARE(log.linesStartingWith("update "), QStringList{"update Employee"});

    const model::project_ptr loaded = opened.reload();
    const model::property_ptr made = propertyByName(entityByKey(loaded, "Employee"), "id_Badge");
    // On failure the message lists the relationships Employee did get, which shows whether the
    // property is missing or only named differently.
    QVERIFY2(made, qPrintable(relationshipNames(entityByKey(loaded, "Employee")).join(", ")));
    QCOMPARE(made->getRelation()->getType(), model::relationship::one_to_one);
    QCOMPARE(targetIdOf(made), entityByKey(loaded, "Badge")->getId());
    QCOMPARE(made->getColumnName(-1), QStringLiteral("id"));
    // Only the name id_Employee is ruled out, as that would be the key drawn on the wrong side;
    // Badge may still hold an inverse under another name.
    QVERIFY(!relationshipNames(entityByKey(loaded, "Badge")).contains("id_Employee"));
}

void GenericImporterRelationshipTest::foreignKeyNullabilityAndNames_data()
{
    // The first two columns describe the foreign key that goes in, the last three the property
    // expected back. allowNull is the opposite of notNull in every row.
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("columnName");
    QTest::addColumn<bool>("allowNull");
    QTest::newRow("a mandatory parent allows no null") << "customer_id" << true << "customer_id" << "" << false;
    QTest::newRow("an optional parent allows null") << "customer_id" << false << "customer_id" << "" << true;
    // A dash cannot stand in a C++ identifier, so customer-id becomes the property customer_id.
    // The names now differ, and the original has to be kept for SQL.
    QTest::newRow("a dash: C++ name, SQL column kept") << "customer-id" << true << "customer_id"
                                                       << "customer-id" << false;
    // Order already has the plain column label, so the relationship becomes label_1 and stores
    // label as its column, with the same suffix as for two keys on one column.
    QTest::newRow("a clash with a plain column is numbered as relationships are") << "label" << false << "label_1" << "label" << true;
}

void GenericImporterRelationshipTest::foreignKeyNullabilityAndNames()
{
    QFETCH(QString, column);
    QFETCH(bool, notNull);
    QFETCH(QString, name);
    QFETCH(QString, columnName);
    QFETCH(bool, allowNull);
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"});
    const model::app_foreign_key_ptr key = addForeignKey(order, oneColumn(column), "Customer");
    // Nullability is set on the key's own column entry, before the run. Position 0 is the only
    // one, since oneColumn() makes a single pair.
    key->getListColumns()->getByPosition(0)->setNotNull(notNull);
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}), order}));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const model::entity_ptr made = entityByKey(opened.reload(), "Order");
    // In the row with the clash the plain property label exists too, but it carries no
    // relationship and so is not in this list.
    QCOMPARE(relationshipNames(made), QStringList{name});
    const model::property_ptr parent = propertyByName(made, name);
    QCOMPARE(parent->getColumnName(-1), columnName);
    QCOMPARE(parent->getAllowNull(), allowNull);
}

void GenericImporterRelationshipTest::unresolvedTargets_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("saved");
    // Despite its name, this column is compared with all that propertyNames() returns, so a saved
    // relationship such as customer_id stands in it as well.
    QTest::addColumn<QStringList>("plain");
    const QString missing =
        QStringLiteral("Relationship entity target not found : 'Missing' (shop), entity source 'shop::Order' : "
                       "foreign key (Missing_id) left out, its column kept as a plain property");
    QTest::newRow("one target missing, the other key saved")
        << QStringList{"Customer", "Missing"} << QStringList{missing} << QStringList{"customer_id"}
        << QStringList{"label", "Missing_id", "customer_id"};
    // Warnings follow the order in which the keys were declared. The properties do not: Gone_id
    // comes before customer_id although its key was declared after Customer's, as left-out columns
    // stand before the saved relationship.
    QTest::newRow("two missing: one warning each")
        << QStringList{"Missing", "Customer", "Gone"}
        << QStringList{missing,
                       QStringLiteral("Relationship entity target not found : 'Gone' (shop), entity source "
                                      "'shop::Order' : foreign key (Gone_id) left out, its column kept as a plain "
                                      "property")}
        << QStringList{"customer_id"} << QStringList{"label", "Missing_id", "Gone_id", "customer_id"};
    // The quotes, spaces and equals sign each become an underscore, which turns x' OR '1'='1 into
    // x__OR__1___1; the warning then adds the table's own name because it differs. A lookup that
    // read the name as SQL could match some entity, and the warning would not appear.
    QTest::newRow("a quoted name is looked up as a value")
        << QStringList{"x' OR '1'='1"}
        << QStringList{QStringLiteral("Relationship entity target not found : 'x__OR__1___1' (shop, table 'x' OR "
                                      "'1'='1'), entity source 'shop::Order' : foreign key (other_id) left out, its "
                                      "column kept as a plain property")}
        << QStringList() << QStringList{"label", "other_id"};
}

// A key left out on purpose is a warning: the import succeeds, keeps the
// column, and says which key it left out and why.
void GenericImporterRelationshipTest::unresolvedTargets()
{
    QFETCH(QStringList, targets);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, plain);
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"}, {"id"}, QString(), "shop");
    for (const QString &target : targets) {
        // Derives the column from the target: Customer gives customer_id and Missing gives
        // Missing_id. A target with a quote gets the fixed other_id, so that only the table name
        // is unusual in that row and not the column too.
        const QString column = target == QLatin1String("Customer") ? QStringLiteral("customer_id")
                               : target.contains(QLatin1Char('\'')) ? QStringLiteral("other_id")
                                                                    : target + QStringLiteral("_id");
        addForeignKey(order, oneColumn(column), target);
    }
    const kz_bool result = runDriver(
        importer, tableList({makeTable("Customer", {"name"}, {"id"}, QString(), "shop"), order}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // A successful result carries no text; the left-out keys are reported through the signal and
    // getWarnings() only.
    QCOMPARE(result.getDescription(), QString());
    QStringList warned;
    for (const QString &warning : std::as_const(warnings))
        warned << QStringLiteral("warning ") + warning;
    // The log puts "warning " before each text and getWarnings() returns it bare, so the same list
    // is checked in both forms, order and number included.
    QCOMPARE(log.linesStartingWith("warning "), warned);
    QCOMPARE(importer.getWarnings(), warnings);
    // Tables are counted, not keys: Customer and Order make 2, even when a key of Order was left
    // out.
    QCOMPARE(importer.getImportCount(), 2);
    const model::entity_ptr made = entityByKey(opened.reload(), "shop::Order");
    QCOMPARE(relationshipNames(made), saved);
    QCOMPARE(propertyNames(made), plain);
    // The update is expected in the last row too, where no relationship was saved.
    QCOMPARE(log.linesStartingWith("update "), QStringList{"update shop::Order"});
}

void GenericImporterRelationshipTest::dummyColumnGoesAndKindsApply_data()
{
    // The enums travel as plain ints and are cast back at the setters. The first two columns are
    // what the importer is given, the last two what the properties must hold: 0 and 0 turn into 5
    // and 1, while 2 and 10 stay as they are.
    QTest::addColumn<int>("decoration");
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("usedDecoration");
    QTest::addColumn<int>("usedCollection");
    QTest::newRow("none becomes std::shared_ptr and the keyed collection") << 0 << 0 << 5 << 1;
    QTest::newRow("chosen kinds reach both sides") << 2 << 10 << 2 << 10;
}

void GenericImporterRelationshipTest::dummyColumnGoesAndKindsApply()
{
    QFETCH(int, decoration);
    QFETCH(int, collection);
    QFETCH(int, usedDecoration);
    QFETCH(int, usedCollection);
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    importer.setDecoration(static_cast<model::property_type::enum_decoration>(decoration));
    importer.setCollection(static_cast<model::property_type::enum_collection>(collection));
    const model::app_table_ptr link = makeTable("Link", {});
    addForeignKey(link, oneColumn("customer_id"), "Customer");
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}), link}));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const model::project_ptr loaded = opened.reload();
    const model::entity_ptr made = entityByKey(loaded, "Link");
    QCOMPARE(propertyNames(made), QStringList{"customer_id"});
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name = 'tvl_dummy_column'").toInt(), 0);
    const model::property_ptr relation = propertyByName(made, "customer_id");
    QCOMPARE(static_cast<int>(relation->getType()->getDecoration()), usedDecoration);
    // The many-to-one side refers to one object, so its collection stays 0 even where 10 was
    // chosen; only the decoration is the same on both sides.
    QCOMPARE(static_cast<int>(relation->getType()->getCollection()), 0);
    const QStringList inverseNames = relationshipNames(entityByKey(loaded, "Customer"));
    // The count is checked before first() is called below, which must not be used on an empty
    // list.
    QCOMPARE(inverseNames.count(), 1);
    const model::property_ptr inverse = propertyByName(entityByKey(loaded, "Customer"), inverseNames.first());
    QCOMPARE(static_cast<int>(inverse->getType()->getDecoration()), usedDecoration);
    QCOMPARE(static_cast<int>(inverse->getType()->getCollection()), usedCollection);
}

// The stand-in column's row cannot be deleted: the import fails with the
// database's reason instead of reporting success over the row that stays.
void GenericImporterRelationshipTest::dummyColumnThatStaysFailsTheImport()
{
    const open_project opened;
    QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER keep_dummy BEFORE DELETE ON t_property "
                                        "WHEN old.name = 'tvl_dummy_column' "
                                        "BEGIN SELECT RAISE(ABORT, 'the stand-in stays'); END")}));
    plugin::generic_importer importer;
    const model::app_table_ptr link = makeTable("Link", {});
    addForeignKey(link, oneColumn("customer_id"), "Customer");
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}), link}));

    QVERIFY(!result);
    QVERIFY2(result.getDescription().contains(QStringLiteral("the stand-in stays")),
             qPrintable(result.getDescription()));
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name = 'tvl_dummy_column'").toInt(), 1);
}

void GenericImporterRelationshipTest::validationFailureStopsThePass()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {});
    // The four keys are tried in this order: the first and third can be saved, the second has no
    // target and is only left out, and the last is refused for the quote in its column name. The
    // refused key comes last so that there are saved relationships before it to look at.
    addForeignKey(order, oneColumn("customer_id"), "Customer");
    addForeignKey(order, oneColumn("missing_id"), "Missing");
    addForeignKey(order, oneColumn("client_id"), "Client");
    addForeignKey(order, oneColumn("bad\"name"), "Customer");
    const kz_bool result = runDriver(importer, tableList({makeTable("Customer", {"name"}),
                                                          makeTable("Client", {"name"}), order}));
    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith(
                 "Entity 'Order' is not valid (saving relationship) :\n- Property column name 'bad\"name' is not valid"),
             qPrintable(result.getDescription()));
    // Messages are separated by a blank line, so its absence means there is a single error: the
    // missing target is not among the errors.
    QVERIFY(!result.getDescription().contains("\n\n"));
    // Two relationships were saved, but an entity whose pass ends in a failure is not announced as
    // changed.
    QCOMPARE(log.linesStartingWith("update "), QStringList());

    const model::entity_ptr made = entityByKey(opened.reload(), "Order");
    // The relationships saved before the refusal stay in the file; the failure does not take them
    // back.
    QCOMPARE(relationshipNames(made), (QStringList{"customer_id", "client_id"}));
    QVERIFY(propertyByName(made, "tvl_dummy_column"));
}

// Two tables give one entity: the first saves it, the second is refused by
// the table pass and adds its relationships to the first one's entity. Once
// a relationship was refused on the entity, it holds that property, and the
// next one is refused with every failure the entity holds.
void GenericImporterRelationshipTest::aRefusedEntityIsCheckedWholeAfterwards()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"});
    addForeignKey(order, oneColumn("bad\"name"), "Customer");
    // The brackets are dropped from the entity's name, so this table also gives Order and meets
    // the entity the table before it has saved.
    const model::app_table_ptr bracketed = makeTable("[Order]", {"label"});
    addForeignKey(bracketed, oneColumn("other\"col"), "Customer");
    const kz_bool result =
        runDriver(importer, tableList({makeTable("Customer", {"name"}), order, bracketed}));
    QVERIFY(!result);
    const QStringList messages = result.getDescription().split(QStringLiteral("\n\n"));
    // The table pass is over before the first relationship is tried, so its refusal comes first,
    // followed by one message for each table's key. The count also guards the at() calls below,
    // which need three entries.
    QCOMPARE(messages.count(), 3);
    QVERIFY2(messages.at(0).contains("already exists"), qPrintable(messages.at(0)));
    QCOMPARE(messages.at(1), QStringLiteral("Entity 'Order' is not valid (saving relationship) :\n"
                                            "- Property column name 'bad\"name' is not valid"));
    QCOMPARE(messages.at(2), QStringLiteral("Entity 'Order' is not valid (saving relationship) :\n"
                                            "- Property column name 'bad\"name' is not valid\n"
                                            "- Property column name 'other\"col' is not valid"));
    // The refused properties were held by the entity in memory only; a fresh load finds neither of
    // them.
    QCOMPARE(relationshipNames(entityByKey(opened.reload(), "Order")), QStringList());
}

// A relationship saved into an entity leaves the relationships saved before
// in its list: each stays reachable, and the project frees them all.
void GenericImporterRelationshipTest::earlierRelationshipsStayInTheList()
{
    // Declared outside both blocks so that it outlives the project. Being weak, it does not keep
    // the entity alive itself.
    std::weak_ptr<model::entity> employee;
    {
        const open_project opened;
        {
            // The importer, the log, the tables and the result end with this inner block, so none
            // of them can be what still holds the entity at the final check.
            plugin::generic_importer importer;
            const signal_log log(importer);
            const model::app_table_ptr employees = makeTable("Employee", {"name"});
            addForeignKey(employees, oneColumn("manager_id"), "Employee");
            const model::app_table_ptr departments = makeTable("Dept", {"name"});
            addForeignKey(departments, oneColumn("boss_id"), "Employee");
            const kz_bool result = runDriver(importer, tableList({employees, departments}));
            QVERIFY2(result, qPrintable(result.getDescription()));
        }
        // Taken from the running project and not from reload(), because the objects the import
        // itself has built are the ones in question; a fresh load would make new ones.
        const model::entity_ptr made = entityByKey(opened.project(), "Employee");
        QVERIFY(made);
        // Dept's boss_id is saved after Employee's own pair and must not push either of the two
        // out. Its own other side is not expected in this list.
        QCOMPARE(relationshipNames(made), (QStringList{"manager_id", "list_of_manager_id_inverse"}));
        employee = made;
    }
    // manager_id and its inverse both point back at Employee. If either held its target by an
    // owning pointer, the entity would keep itself alive after the project is gone, and expired()
    // would be false.
    QVERIFY(employee.expired());
}

} // namespace importer_test

#include "generic_importer_relationship_test.moc"
