// The validation of imported projects: objects built in memory, the exact
// list of messages in order, and what passing objects leave in the
// accepted collections.

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/project_import_validation.h"
#include "kzeron/registry/kz_invalid_value_x.h"
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

namespace validation_test {

// The objects of one case, in the order the import collected them.
struct objects
{
    QList<model::entity_ptr> entities;
    QList<model::enumeration_ptr> enumerations;
    QList<model::comment_ptr> comments;
};

typedef std::function<objects()> builder;

model::entity_ptr makeEntity(long id, const QString &name, const QString &ns = QString())
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setNamespace(ns);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    return made;
}

// A plain property with a type of its own (type id = property id + 100,
// 0 for a property without id).
model::property_ptr addProperty(const model::entity_ptr &owner, long id, const QString &name,
                             const QString &column = QString())
{
    auto made = std::make_shared<model::property>();
    tvltest::terminateAtEndOfClass(made);
    made->setId(id);
    made->setName(name);
    made->setColumnName(column);
    made->setEntity(owner);
    made->setType(std::make_shared<model::property_type>(id ? id + 100 : 0));
    const long key = owner->getListOfProperty(false, true, false)->count() + 1;
    owner->getListOfProperty(false, true, false)->insert(-key, made);
    return made;
}

// A relationship of `kind` carried by a new property of `owner`, to `target`.
model::relationship_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                 model::relationship::type_relation kind, const model::entity_ptr &target,
                                 model::property_type::enum_decoration decoration =
                                     model::property_type::decoration_std_shared_ptr,
                                 model::property_type::enum_collection collection =
                                     model::property_type::collection_std_vector)
{
    const model::property_ptr carrier = addProperty(owner, id, name);
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(decoration);
    carrier->getType()->setCollection(collection);
    auto made = std::make_shared<model::relationship>(id);
    made->setType(kind);
    made->setProperty(carrier);
    carrier->setRelation(made);
    return made;
}

model::enumeration_ptr makeEnum(long id, const QString &name, const QString &ns,
                                   const QList<QPair<QString, QString>> &items)
{
    auto made = std::make_shared<model::enumeration>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setNamespace(ns);
    for (const auto &item : items)
        made->addOrModifyKeyValue(item.first, item.second);
    return made;
}

model::comment_ptr makeComment(long id, const QString &title)
{
    auto made = std::make_shared<model::comment>(id);
    made->setTitle(title);
    return made;
}

QStringList messages(const kz::KzInvalidValueX &list)
{
    QStringList texts;
    for (long i = 0; i < list.count(); ++i)
        texts.append(list.at(i).getMessage());
    return texts;
}

} // namespace validation_test

Q_DECLARE_METATYPE(validation_test::builder)

class ProjectImportValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void entityRules_data();
    void entityRules();
    void propertyRules_data();
    void propertyRules();
    void relationRules_data();
    void relationRules();
    void relationWithoutPropertyStopsAtR3();
    void enumerationAndCommentRules_data();
    void enumerationAndCommentRules();
    void jsonImportChecksIdsOfEveryKind_data();
    void jsonImportChecksIdsOfEveryKind();
    void repairsReachTheObjects();
    void acceptedCollectionsHoldWhatPassed();
    void clearForgetsTheRun();
};

TVL_TEST_CLASS(ProjectImportValidationTest);

namespace {

void addColumns()
{
    QTest::addColumn<validation_test::builder>("build");
    QTest::addColumn<QStringList>("expected");
}

void runCase(const plugin::project_import_policy &policy)
{
    QFETCH(validation_test::builder, build);
    QFETCH(QStringList, expected);
    const validation_test::objects made = build();
    plugin::project_import_validation validation(policy);
    const QStringList got =
        validation_test::messages(validation.isValidProject(made.entities, made.enumerations, made.comments));
    QCOMPARE(got, expected);
}

} // namespace

void ProjectImportValidationTest::entityRules_data()
{
    using namespace validation_test;
    addColumns();
    QTest::newRow("an empty project gives no message") << builder([] { return objects(); }) << QStringList();
    QTest::newRow("E1 id 0 and E3 empty name; the properties are not checked")
        << builder([] {
               const model::entity_ptr e = makeEntity(0, QString());
               addProperty(e, 0, QStringLiteral("bad name"));
               return objects{{e}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity '' must have an id"), QStringLiteral("Entity name cannot be empty")};
    QTest::newRow("E3 a name with '::' fails, Item<T> passes")
        << builder([] { return objects{{makeEntity(1, QStringLiteral("a::b")), makeEntity(2, QStringLiteral("Item<T>"))}, {}, {}}; })
        << QStringList{QStringLiteral("Entity name 'a::b' is not valid")};
    QTest::newRow("E4 a table name with '.' or '-' passes, with ';' fails")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               a->setTableName(QStringLiteral("s.t-a"));
               const model::entity_ptr b = makeEntity(2, QStringLiteral("B"));
               b->setTableName(QStringLiteral("t;b"));
               return objects{{a, b}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'B' : entity table name 't;b' is not valid")};
    QTest::newRow("E5 a:b, a:::b and a blank fail once each; a::b, a::::b, ::a pass")
        << builder([] {
               return objects{{makeEntity(1, QStringLiteral("A"), QStringLiteral("a:b")),
                               makeEntity(2, QStringLiteral("B"), QStringLiteral("a:::b")),
                               makeEntity(3, QStringLiteral("C"), QStringLiteral("a b")),
                               makeEntity(4, QStringLiteral("D"), QStringLiteral("a::b")),
                               makeEntity(5, QStringLiteral("E"), QStringLiteral("a::::b")),
                               makeEntity(6, QStringLiteral("F"), QStringLiteral("::a"))},
                              {},
                              {}};
           })
        << QStringList{
               QStringLiteral("Entity 'a:b::A' : entity namespace 'a:b' is not valid (example : 'my_app::my_namespace')"),
               QStringLiteral("Entity 'a:::b::B' : entity namespace 'a:::b' is not valid (example : 'my_app::my_namespace')"),
               QStringLiteral("Entity 'a b::C' : entity namespace 'a b' is not valid (example : 'my_app::my_namespace')")};
    QTest::newRow("E3 and E5 of hostile names")
        << builder([] {
               return objects{{makeEntity(1, QStringLiteral("../x")), makeEntity(2, QStringLiteral("O"), QStringLiteral("a/b"))},
                              {},
                              {}};
           })
        << QStringList{QStringLiteral("Entity name '../x' is not valid"),
                       QStringLiteral("Entity 'a/b::O' : entity namespace 'a/b' is not valid (example : 'my_app::my_namespace')")};
    QTest::newRow("E6 the second of two equal names, then the enumeration of that name")
        << builder([] {
               return objects{{makeEntity(1, QStringLiteral("Order"), QStringLiteral("shop")),
                               makeEntity(2, QStringLiteral("Order"), QStringLiteral("shop"))},
                              {makeEnum(1, QStringLiteral("Order"), QStringLiteral("shop"), {{QStringLiteral("a"), QStringLiteral("1")}})},
                              {}};
           })
        << QStringList{QStringLiteral("Entity name 'shop::Order' already exists in the project"),
                       QStringLiteral("Enumeration name 'shop::Order' already exists in the project")};
    QTest::newRow("E7 A based on B and B based on A: no hang, E8 skipped")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               const model::entity_ptr b = makeEntity(2, QStringLiteral("B"));
               a->setParent(b);
               b->setParent(a);
               addProperty(a, 10, QStringLiteral("x"));
               addProperty(a, 11, QStringLiteral("x"));
               return objects{{a, b}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : invalid inheritance base entity"),
                       QStringLiteral("Entity 'B' : invalid inheritance base entity")};
    QTest::newRow("E7 an entity based on itself")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               a->setParent(a);
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : invalid inheritance base entity")};
    QTest::newRow("E8 a name repeated three times gives two messages; empty names are skipped")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addProperty(a, 10, QStringLiteral("x"));
               addProperty(a, 11, QStringLiteral("x"));
               addProperty(a, 12, QStringLiteral("x"));
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : property name 'x' must be unique"),
                       QStringLiteral("Entity 'A' : property name 'x' must be unique")};
    QTest::newRow("E8 a plain property of the base is met, a relationship of the base is not")
        << builder([] {
               const model::entity_ptr base = makeEntity(1, QStringLiteral("Base"));
               const model::entity_ptr other = makeEntity(3, QStringLiteral("Other"));
               addProperty(base, 10, QStringLiteral("code"));
               addRelation(base, 11, QStringLiteral("link"), model::relationship::many_to_one, other);
               const model::entity_ptr derived = makeEntity(2, QStringLiteral("Derived"));
               derived->setParent(base);
               addProperty(derived, 20, QStringLiteral("code"));
               addProperty(derived, 21, QStringLiteral("link"));
               return objects{{derived}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'Derived' : property name 'code' must be unique")};
}

void ProjectImportValidationTest::entityRules()
{
    runCase(plugin::project_import_policy::sourceControlImport());
}

void ProjectImportValidationTest::propertyRules_data()
{
    using namespace validation_test;
    addColumns();
    QTest::newRow("P1 id 0, its type id 0 too")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addProperty(a, 0, QStringLiteral("x"));
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : property 'x' must have an id"),
                       QStringLiteral("Entity 'A', property 'x' : property type must have an id")};
    QTest::newRow("P2 and P6 the second of two equal ids, across entities")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               const model::entity_ptr b = makeEntity(2, QStringLiteral("B"));
               addProperty(a, 10, QStringLiteral("x"));
               addProperty(b, 10, QStringLiteral("y"));
               return objects{{a, b}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'B' : property 'y' must have an unique id"),
                       QStringLiteral("Entity 'B', property 'y' : property type must have an unique id")};
    QTest::newRow("P3 empty and bad names; E8 ignores the empty ones")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addProperty(a, 10, QString());
               addProperty(a, 11, QString());
               addProperty(a, 12, QStringLiteral("a-b"));
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : property name cannot be empty"),
                       QStringLiteral("Entity 'A' : property name cannot be empty"),
                       QStringLiteral("Entity 'A' : property name 'a-b' is not valid")};
    QTest::newRow("P4 a column with '|' passes, one with '.' fails, an empty one passes")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addProperty(a, 10, QStringLiteral("x"), QStringLiteral("c1|c2"));
               addProperty(a, 11, QStringLiteral("y"), QStringLiteral("s.c"));
               addProperty(a, 12, QStringLiteral("z"));
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : property column name 's.c' is not valid")};
    QTest::newRow("P5 a property without type")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addProperty(a, 10, QStringLiteral("x"))->setType(nullptr);
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A', property 'x' : property type is empty")};
}

void ProjectImportValidationTest::propertyRules()
{
    runCase(plugin::project_import_policy::sourceControlImport());
}

void ProjectImportValidationTest::relationRules_data()
{
    using namespace validation_test;
    using model::relationship;
    addColumns();
    const QString p = QStringLiteral("Entity 'A' : relationship 'r");
    const QString c = QStringLiteral("Entity 'A', relationship 'r");
    QTest::newRow("R1 id 0; the carrying property's own rules come first")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               const model::relationship_ptr r = addRelation(a, 10, QStringLiteral("r"), relationship::many_to_one, a);
               r->setId(0);
               return objects{{a}, {}, {}};
           })
        << QStringList{p + QStringLiteral("' must have an id")};
    QTest::newRow("R2 the second of two equal ids")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::many_to_one, a);
               addRelation(a, 11, QStringLiteral("s"), relationship::many_to_one, a)->setId(10);
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A' : relationship 's' must have an unique id")};
    QTest::newRow("R4 no type: no decoration nor kind rule")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               const model::relationship_ptr r =
                   addRelation(a, 10, QStringLiteral("r"), relationship::one_to_many, a,
                            model::property_type::decoration_none, model::property_type::collection_none);
               r->getProperty()->setType(nullptr);
               return objects{{a}, {}, {}};
           })
        << QStringList{QStringLiteral("Entity 'A', property 'r' : property type is empty"),
                       p + QStringLiteral("' doesn't have a property type")};
    QTest::newRow("R5 a target with id 0")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::many_to_one, makeEntity(0, QStringLiteral("T")));
               return objects{{a}, {}, {}};
           })
        << QStringList{p + QStringLiteral("' doesn't have a target entity")};
    QTest::newRow("R6 no decoration; boost::optional")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::many_to_one, a, model::property_type::decoration_none);
               addRelation(a, 11, QStringLiteral("s"), relationship::many_to_one, a,
                        model::property_type::decoration_boost_optional);
               return objects{{a}, {}, {}};
           })
        << QStringList{p + QStringLiteral("' must have a decoration"),
                       QStringLiteral("Entity 'A', relationship 's' : decoration 'boost::optional' is not valid for a relationship")};
    QTest::newRow("R7 1-n without collection nor foreign key")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::one_to_many, a,
                        model::property_type::decoration_std_shared_ptr, model::property_type::collection_none);
               return objects{{a}, {}, {}};
           })
        << QStringList{p + QStringLiteral("' (1-n) must define a collection type"),
                       p + QStringLiteral("' (1-n) must define a foreign key")};
    QTest::newRow("R7 1-n with a bad foreign key")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::one_to_many, a)->setForeignKey(QStringLiteral("f k"));
               return objects{{a}, {}, {}};
           })
        << QStringList{c + QStringLiteral("' : foreign key 'f k' is not valid")};
    QTest::newRow("R7 n-n all empty: no equality message")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               addRelation(a, 10, QStringLiteral("r"), relationship::many_to_many, a,
                        model::property_type::decoration_std_shared_ptr, model::property_type::collection_none);
               return objects{{a}, {}, {}};
           })
        << QStringList{p + QStringLiteral("' (n-n) must define a collection type"),
                       p + QStringLiteral("' (n-n) must define a foreign key"),
                       p + QStringLiteral("' (n-n) must define a foreign key owner"),
                       p + QStringLiteral("' (n-n) must define an extra-table name")};
    QTest::newRow("R7 n-n foreign key equal to its owner")
        << builder([] {
               const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
               const model::relationship_ptr r = addRelation(a, 10, QStringLiteral("r"), relationship::many_to_many, a);
               r->setForeignKey(QStringLiteral("k"));
               r->setForeignKeyOwner(QStringLiteral("k"));
               r->setExtraTable(QStringLiteral("t.x"));
               return objects{{a}, {}, {}};
           })
        << QStringList{c + QStringLiteral("' : extra-table name 't.x' is not valid"),
                       p + QStringLiteral("' (n-n) : foreign key must not be equal to foreign key owner (k)")};
}

void ProjectImportValidationTest::relationRules()
{
    runCase(plugin::project_import_policy::sourceControlImport());
}

void ProjectImportValidationTest::relationWithoutPropertyStopsAtR3()
{
    using namespace validation_test;
    const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
    model::relationship relation(10);
    relation.setType(model::relationship::one_to_many);
    plugin::project_import_validation validation;
    kz::KzInvalidValueX list;
    QVERIFY(!validation.isValidRelation(*a, relation, list));
    QCOMPARE(messages(list), QStringList{QStringLiteral("Entity 'A' : relationship '' must be associated to a property")});
}

void ProjectImportValidationTest::enumerationAndCommentRules_data()
{
    using namespace validation_test;
    addColumns();
    const QString lead = QStringLiteral("Enumeration 'a::E' : enum key '");
    QTest::newRow("N1 id 0, N3 bad name, N4 a:b")
        << builder([] {
               return objects{{}, {makeEnum(0, QStringLiteral("E-1"), QStringLiteral("a:b"), {{QStringLiteral("k"), QStringLiteral("1")}})}, {}};
           })
        << QStringList{QStringLiteral("Enumeration 'a:b::E-1' must have an id"),
                       QStringLiteral("Enumeration name 'E-1' is not valid"),
                       QStringLiteral("Enumeration 'a:b::E-1' : enumeration namespace 'a:b' is not valid (example : 'my_app::my_namespace')")};
    QTest::newRow("N3 empty name")
        << builder([] { return objects{{}, {makeEnum(1, QString(), QString(), {{QStringLiteral("k"), QStringLiteral("1")}})}, {}}; })
        << QStringList{QStringLiteral("Enumeration name cannot be empty")};
    QTest::newRow("N5 the second of two equal names")
        << builder([] {
               return objects{{},
                              {makeEnum(1, QStringLiteral("E"), QStringLiteral("a"), {{QStringLiteral("k"), QStringLiteral("1")}}),
                               makeEnum(2, QStringLiteral("E"), QStringLiteral("a"), {{QStringLiteral("k"), QStringLiteral("1")}})},
                              {}};
           })
        << QStringList{QStringLiteral("Enumeration name 'a::E' already exists in the project")};
    QTest::newRow("N6 no value, no item message")
        << builder([] { return objects{{}, {makeEnum(1, QStringLiteral("E"), QStringLiteral("a"), {})}, {}}; })
        << QStringList{QStringLiteral("Enumeration 'a::E' : an enumeration must have at least one value")};
    QTest::newRow("N6 12, -3, ff pass; 1.5 and x fail; 1 and 01 differ")
        << builder([] {
               return objects{{},
                              {makeEnum(1, QStringLiteral("E"), QStringLiteral("a"),
                                           {{QStringLiteral("a"), QStringLiteral("12")},
                                            {QStringLiteral("b"), QStringLiteral("-3")},
                                            {QStringLiteral("c"), QStringLiteral("ff")},
                                            {QStringLiteral("d"), QStringLiteral("1.5")},
                                            {QStringLiteral("e"), QStringLiteral("x")},
                                            {QStringLiteral("f"), QStringLiteral("1")},
                                            {QStringLiteral("g"), QStringLiteral("01")}})},
                              {}};
           })
        << QStringList{lead + QStringLiteral("d', enum value '1.5' is not valid (value can be a number base 10 or hexa base 16)"),
                       lead + QStringLiteral("e', enum value 'x' is not valid (value can be a number base 10 or hexa base 16)")};
    QTest::newRow("N6 equal values, and two empty ones")
        << builder([] {
               return objects{{},
                              {makeEnum(1, QStringLiteral("E"), QStringLiteral("a"),
                                           {{QStringLiteral("a"), QStringLiteral("7")},
                                            {QStringLiteral("b"), QStringLiteral("7")},
                                            {QStringLiteral("c"), QString()},
                                            {QStringLiteral("d"), QString()}})},
                              {}};
           })
        << QStringList{QStringLiteral("Enumeration 'a::E' : enum value '7' must be unique in the list"),
                       lead + QStringLiteral("c', enum value cannot be empty"),
                       QStringLiteral("Enumeration 'a::E' : enum value '' must be unique in the list"),
                       lead + QStringLiteral("d', enum value cannot be empty")};
    QTest::newRow("C1 and C3 keep the blanks of the title")
        << builder([] { return objects{{}, {}, {makeComment(0, QStringLiteral("  "))}}; })
        << QStringList{QStringLiteral("Comment '  ' must have an id"), QStringLiteral("Comment title cannot be empty")};
    QTest::newRow("the order: entities, enumerations, comments")
        << builder([] {
               return objects{{makeEntity(0, QStringLiteral("A"))},
                              {makeEnum(0, QStringLiteral("E"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}})},
                              {makeComment(0, QStringLiteral("C"))}};
           })
        << QStringList{QStringLiteral("Entity 'A' must have an id"), QStringLiteral("Enumeration 'E' must have an id"),
                       QStringLiteral("Comment 'C' must have an id")};
    QTest::newRow("source-control import: equal ids of entities, enumerations and comments pass")
        << builder([] {
               return objects{{makeEntity(7, QStringLiteral("A")), makeEntity(7, QStringLiteral("B"))},
                              {makeEnum(3, QStringLiteral("E"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}}),
                               makeEnum(3, QStringLiteral("F"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}})},
                              {makeComment(5, QStringLiteral("x")), makeComment(5, QStringLiteral("y"))}};
           })
        << QStringList();
}

void ProjectImportValidationTest::enumerationAndCommentRules()
{
    runCase(plugin::project_import_policy::sourceControlImport());
}

void ProjectImportValidationTest::jsonImportChecksIdsOfEveryKind_data()
{
    using namespace validation_test;
    addColumns();
    QTest::newRow("E2, N2 and C2 name the first object of the id")
        << builder([] {
               return objects{{makeEntity(7, QStringLiteral("A")), makeEntity(7, QStringLiteral("B"))},
                              {makeEnum(3, QStringLiteral("E"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}}),
                               makeEnum(3, QStringLiteral("F"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}})},
                              {makeComment(5, QStringLiteral("x")), makeComment(5, QStringLiteral("y"))}};
           })
        << QStringList{QStringLiteral("Entity 'B' : another entity has the same id (A)"),
                       QStringLiteral("Enumeration 'F' : another enum has the same id (E)"),
                       QStringLiteral("Comment 'y' : another comment has the same id (x)")};
    QTest::newRow("E2 not for an id whose first entity failed")
        << builder([] { return objects{{makeEntity(7, QString()), makeEntity(7, QStringLiteral("B"))}, {}, {}}; })
        << QStringList{QStringLiteral("Entity name cannot be empty")};
}

void ProjectImportValidationTest::jsonImportChecksIdsOfEveryKind()
{
    runCase(plugin::project_import_policy::jsonImport());
}

void ProjectImportValidationTest::repairsReachTheObjects()
{
    using namespace validation_test;
    const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
    const model::entity_ptr stranger = makeEntity(9, QStringLiteral("Stranger"));
    const model::property_ptr moved = addProperty(a, 10, QStringLiteral("x"));
    moved->setEntity(stranger);
    const model::relationship_ptr manyToOne = addRelation(a, 11, QStringLiteral("r"), model::relationship::many_to_one, a);
    manyToOne->setForeignKey(QStringLiteral("fk"));
    manyToOne->setForeignKeyOwner(QStringLiteral("fko"));
    manyToOne->setExtraTable(QStringLiteral("t"));
    const model::relationship_ptr oneToMany = addRelation(a, 12, QStringLiteral("s"), model::relationship::one_to_many, a);
    oneToMany->setForeignKey(QStringLiteral("fk"));
    oneToMany->setForeignKeyOwner(QStringLiteral("fko"));
    oneToMany->setExtraTable(QStringLiteral("t"));

    plugin::project_import_validation validation;
    QVERIFY(validation.isValidProject({a}, {}, {}).isEmpty());
    QCOMPARE(moved->getEntityId(), 1L);
    QCOMPARE(moved->getType()->getProperty()->getId(), 10L);
    QCOMPARE(manyToOne->getForeignKey(), QString());
    QCOMPARE(manyToOne->getForeignKeyOwner(), QString());
    QCOMPARE(manyToOne->getExtraTable(), QString());
    QCOMPARE(oneToMany->getForeignKey(), QStringLiteral("fk"));
    QCOMPARE(oneToMany->getForeignKeyOwner(), QString());
    QCOMPARE(oneToMany->getExtraTable(), QString());
}

void ProjectImportValidationTest::acceptedCollectionsHoldWhatPassed()
{
    using namespace validation_test;
    const model::entity_ptr a = makeEntity(1, QStringLiteral("A"));
    addProperty(a, 10, QStringLiteral("good"));
    addProperty(a, 11, QStringLiteral("bad name"));
    addRelation(a, 12, QStringLiteral("r"), model::relationship::many_to_one, a);
    const model::entity_ptr failing = makeEntity(2, QString());
    addProperty(failing, 20, QStringLiteral("hidden"));
    const model::enumeration_ptr e = makeEnum(3, QStringLiteral("E"), QString(), {{QStringLiteral("k"), QStringLiteral("1")}});
    const model::comment_ptr c = makeComment(4, QStringLiteral("C"));

    plugin::project_import_validation sourceControl(plugin::project_import_policy::sourceControlImport());
    (void)sourceControl.isValidProject({a, failing}, {e}, {c}); // the state it leaves is read
    QCOMPARE(sourceControl.acceptedProperties().count(), 2L);
    QVERIFY(sourceControl.acceptedProperties().contains(10));
    QVERIFY(sourceControl.acceptedProperties().contains(12));
    QCOMPARE(sourceControl.acceptedPropertyTypes().count(), 2L);
    QCOMPARE(sourceControl.acceptedRelationships().count(), 1L);
    QCOMPARE(sourceControl.acceptedEntities().count(), 0L);
    QCOMPARE(sourceControl.acceptedEnumerations().count(), 0L);
    QCOMPARE(sourceControl.acceptedComments().count(), 0L);

    plugin::project_import_validation json(plugin::project_import_policy::jsonImport());
    (void)json.isValidProject({a, failing}, {e}, {c}); // the state it leaves is read
    QCOMPARE(json.acceptedEntities().count(), 1L);
    QCOMPARE(json.acceptedEntities().getByKey(1), a);
    QCOMPARE(json.acceptedEnumerations().getByKey(3), e);
    QCOMPARE(json.acceptedComments().getByKey(4), c);
}

void ProjectImportValidationTest::clearForgetsTheRun()
{
    using namespace validation_test;
    plugin::project_import_validation validation;
    (void)validation.isValidProject({makeEntity(1, QStringLiteral("A"))}, {}, {}); // the state it leaves is read
    QCOMPARE(messages(validation.isValidProject({makeEntity(2, QStringLiteral("A"))}, {}, {})),
             QStringList{QStringLiteral("Entity name 'A' already exists in the project")});
    validation.clear();
    QVERIFY(validation.isValidProject({makeEntity(2, QStringLiteral("A"))}, {}, {}).isEmpty());
}

#include "project_import_validation_test.moc"
