// Validation of an entity over a temporary project file: the name rules, the
// uniqueness of its key among the stored entities and enumerations (with and
// without namespace), its base, its property names, its primary key and
// properties.

#include "core/mapping/support/kz_validation.h"
#include "core/model/entity_fixtures.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

using namespace entity_test;

namespace {

// Stores an entity ("entity") or an enumeration ("enumeration") with that
// namespace and name through its own save; no namespace is a null text, as an
// editor leaves it.
void store(const QString &kind, const QString &givenNamespace, const QString &name)
{
    const QString nameSpace = givenNamespace.isEmpty() ? QString() : givenNamespace;
    if (kind == QLatin1String("entity")) {
        savedEntity(nameSpace, name, {QStringLiteral("total")})->terminate();
        return;
    }
    auto stored = std::make_shared<model::enumeration>();
    stored->setNamespace(nameSpace);
    stored->setName(name);
    // An enumeration without values breaks the validation rules, so the stored one gets a single
    // pair.
    stored->addOrModifyKeyValue(QStringLiteral("A"), QStringLiteral("1"));
    const QSqlError error = stored->kzSave(nullptr);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
}

// The entity that every row changes: a new shop::Order with its key and one
// property.
model::entity_ptr sampleOrder()
{
    // Id 0 marks the entity as not saved yet, so a stored entity of the same name is a different
    // one and has to conflict.
    model::entity_ptr order = makeEntity(0, QStringLiteral("shop"), QStringLiteral("Order"));
    addProperty(order, keyProperty(QStringLiteral("Order_id")));
    addProperty(order, plainProperty(QStringLiteral("total"), 0, 1));
    return order;
}

// The argument is the qualified name, 'shop::Order', or the bare 'Order' when the entity has no
// namespace.
const QString alreadyExists = QStringLiteral("Entity name '%1' already exists in the project");
const QString namespaceInvalid =
    QStringLiteral("Entity namespace '%1' is not valid (example : 'my_app::my_namespace')");
const QString noOtherProperty = QStringLiteral(
    "An entity must contain at least 1 property (without taking into account the primary key)");

} // namespace

// Rows hold functions that alter an entity built anew by sampleOrder(), so no row sees the changes
// of another. The whole entity is checked through kz::validate, and a single new property through
// validateAddedProperty, which has to agree with it.
class EntityValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void messages_data();
    void messages();
    void theStoredEntityItselfPasses();
    void anAddedPropertyFindsWhatTheWholeCheckFinds_data();
    void anAddedPropertyFindsWhatTheWholeCheckFinds();
};

TVL_TEST_CLASS(EntityValidationTest);

// Qt runs this slot after each row, also after a failed comparison has left the test function
// early. Rows that open a project or switch validation off therefore don't undo it themselves;
// without this slot the next row would inherit that state.
void EntityValidationTest::cleanup()
{
    closeProject();
    model_test::resetSwitches();
}

void EntityValidationTest::messages_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<entity_change>("change");
    QTest::addColumn<QStringList>("messages");

    const entity_change none = [](model::entity &) {};
    // The value is captured by copy because the change runs in messages(), long after this
    // function has returned.
    const auto name = [](const QString &value) {
        return entity_change([value](model::entity &e) { e.setName(value); });
    };
    const auto nameSpace = [](const QString &value) {
        return entity_change([value](model::entity &e) { e.setNamespace(value); });
    };
    const auto tableName = [](const QString &value) {
        return entity_change([value](model::entity &e) { e.setTableName(value); });
    };

    QTest::newRow("a valid entity adds nothing") << QStringList() << none << QStringList();
    QTest::newRow("a template name passes") << QStringList() << name("Order<T>") << QStringList();
    QTest::newRow("a name with a hyphen is quoted")
        << QStringList() << name("Order-1") << QStringList{"Entity name 'Order-1' is not valid"};
    // An empty name stops at the first name rule; the "not valid" message must not follow it.
    QTest::newRow("an empty name gives the empty message only")
        << QStringList() << name("") << QStringList{"Entity name cannot be empty"};
    QTest::newRow("a table name with a schema passes")
        << QStringList() << tableName("sales.orders") << QStringList();
    QTest::newRow("a table name with a blank, as real schemas hold, passes")
        << QStringList() << tableName("t order") << QStringList();
    // The double quote is refused although the blank in the row above is accepted.
    QTest::newRow("a table name with a quote")
        << QStringList() << tableName("t\"order")
        << QStringList{"Entity table name 't\"order' is not valid"};
    QTest::newRow("an empty table name and namespace pass")
        << QStringList()
        << entity_change([](model::entity &e) {
               e.setTableName("");
               e.setNamespace("");
           })
        << QStringList();
    QTest::newRow("nested namespaces pass") << QStringList() << nameSpace("my_app::my_namespace")
                                            << QStringList();
    // Four colons read as two separators with nothing between them, so the parts are "a", "" and
    // "b", and the empty one is tolerated.
    QTest::newRow("an empty part between separators passes")
        << QStringList() << nameSpace("a::::b") << QStringList();
    QTest::newRow("a single colon, reported once")
        << QStringList() << nameSpace("my_app:my_namespace")
        << QStringList{namespaceInvalid.arg("my_app:my_namespace")};
    // After the first "::" a lone colon is left at the start of ":b", which is no valid part. One
    // message covers the whole namespace, however the fault is found.
    QTest::newRow("three colons, reported once")
        << QStringList() << nameSpace("a:::b") << QStringList{namespaceInvalid.arg("a:::b")};
    QTest::newRow("a dot fails the character rule once")
        << QStringList() << nameSpace("my.app") << QStringList{namespaceInvalid.arg("my.app")};
    QTest::newRow("a stored entity with the same namespace and name")
        << QStringList{"entity", "shop", "Order"} << none
        << QStringList{alreadyExists.arg("shop::Order")};
    // SQL never finds NULL equal to NULL, so a plain comparison of namespaces would miss this
    // stored entity; the lookup has to treat an absent namespace as a case of its own.
    QTest::newRow("a stored entity without namespace, with the same name")
        << QStringList{"entity", "", "Order"} << nameSpace(QString())
        << QStringList{alreadyExists.arg("Order")};
    // Uniqueness holds for namespace and name together, so sales::Order and shop::Order can live
    // side by side.
    QTest::newRow("the same name in another namespace")
        << QStringList{"entity", "sales", "Order"} << none << QStringList();
    // Entities and enumerations share one set of qualified names, and the message is the same
    // whichever kind is already stored.
    QTest::newRow("a stored enumeration with the same namespace and name")
        << QStringList{"enumeration", "shop", "Order"} << none
        << QStringList{alreadyExists.arg("shop::Order")};
    // The namespace is an empty text here and a null one in the entity row above; both have to
    // match a name stored without namespace.
    QTest::newRow("a stored enumeration without namespace, with the same name")
        << QStringList{"enumeration", "", "Order"} << nameSpace("")
        << QStringList{alreadyExists.arg("Order")};
    // The same removals on a concrete entity give two messages, as a later row shows.
    QTest::newRow("an abstract entity needs neither key nor property")
        << QStringList()
        << entity_change([](model::entity &e) {
               e.setIsAbstract(true);
               e.setPropertyId(model::property_ptr());
               e.setListOfProperty(model::list_of_property_ptr());
           })
        << QStringList();
    QTest::newRow("a concrete entity with its key only")
        << QStringList()
        << entity_change([](model::entity &e) {
               // Index 0 is the key and index 1 is "total", so the key stays and just the rule on
               // other properties fails.
               e.getListOfPropertyHelper(true)->removeByIndex(1);
           })
        << QStringList{noOtherProperty};
    // The messages are compared in order: the missing key comes before the missing property.
    QTest::newRow("a concrete entity without key nor property")
        << QStringList()
        << entity_change([](model::entity &e) {
               e.setPropertyId(model::property_ptr());
               e.setListOfProperty(model::list_of_property_ptr());
           })
        << QStringList{"Primary key property is empty", noOtherProperty};
    QTest::newRow("a repeated property name, once")
        << QStringList()
        << entity_change([](model::entity &e) {
               // addProperty wants a shared pointer while the change receives a reference, hence
               // getThis().
               addProperty(e.getThis(), plainProperty("total", 0, 2));
           })
        << QStringList{"Property name 'total' must be unique in the list"};
    // Each occurrence after the first is reported, so n equal names give n - 1 messages: three
    // times "total" gives two.
    QTest::newRow("a name three times, twice")
        << QStringList()
        << entity_change([](model::entity &e) {
               addProperty(e.getThis(), plainProperty("total", 0, 2));
               addProperty(e.getThis(), plainProperty("total", 0, 3));
           })
        << QStringList{"Property name 'total' must be unique in the list",
                       "Property name 'total' must be unique in the list"};
    // The parent set on the entity carries the id 7 alone. Its property "total" can be found only
    // through the open project, so the project has to hold the base.
    QTest::newRow("a property name repeated in the base entity")
        << QStringList()
        << entity_change([](model::entity &e) {
               model::entity_ptr base = makeEntity(7, "shop", "Document");
               addProperty(base, plainProperty("total", 71, 1));
               openProject({base});
               e.setParent(std::make_shared<model::entity>(7));
           })
        << QStringList{"Property name 'total' must be unique in the list"};
    // Validating the entity also validates its properties, and their messages arrive among its
    // own.
    QTest::newRow("an invalid property is reported with the entity")
        << QStringList()
        << entity_change([](model::entity &e) {
               addProperty(e.getThis(), plainProperty("bad-name", 0, 2));
           })
        << QStringList{"Property name 'bad-name' is not valid"};
    // Order (1) derives from RushOrder (2), which derives from Order. The key is taken away as
    // well, but "Primary key property is empty" isn't expected: an invalid base ends the checks
    // before that rule.
    QTest::newRow("a base that is its own descendant ends the checks")
        << QStringList()
        << entity_change([](model::entity &e) {
               // The id comes before openProject, since the child refers to this entity by id 1
               // and the cycle closes only if the project knows it under that id.
               e.setId(1);
               e.setPropertyId(model::property_ptr());
               model::entity_ptr child = makeEntity(2, "shop", "RushOrder");
               child->setParent(std::make_shared<model::entity>(1));
               openProject({e.getThis(), child});
               e.setParent(std::make_shared<model::entity>(2));
           })
        << QStringList{"Invalid inheritance base entity"};
    // The entity itself is outside the ring: 1 leads to 2, 2 to 3 and 3 back to 2. A walk that
    // looked only for its starting entity would never end here, so every base already met has to
    // count.
    QTest::newRow("bases stored in a cycle end the checks")
        << QStringList()
        << entity_change([](model::entity &e) {
               e.setId(1);
               model::entity_ptr first = makeEntity(2, "shop", "First");
               model::entity_ptr second = makeEntity(3, "shop", "Second");
               first->setParent(std::make_shared<model::entity>(3));
               second->setParent(std::make_shared<model::entity>(2));
               openProject({e.getThis(), first, second});
               e.setParent(std::make_shared<model::entity>(2));
           })
        << QStringList{"Invalid inheritance base entity"};
    // The change breaks several rules at once, and none may be reported. The switch is thrown
    // after store() has saved the other entity, and cleanup() sets it back.
    QTest::newRow("with validation switched off, nothing")
        << QStringList{"entity", "shop", "Order"}
        << entity_change([](model::entity &e) {
               model::persistable::setDisableValidation(true);
               e.setName("");
               e.setPropertyId(model::property_ptr());
           })
        << QStringList();
}

void EntityValidationTest::messages()
{
    QFETCH(QStringList, stored);
    QFETCH(entity_change, change);
    QFETCH(QStringList, messages);

    // The database comes first because both store() and the uniqueness rule work on it. Rows
    // without stored names leave it without a competing entity or enumeration.
    model_test::model_database database;
    if (!stored.isEmpty())
        store(stored.at(0), stored.at(1), stored.at(2));
    model::entity_ptr order = sampleOrder();
    // The change runs after the other name has been stored, so that save isn't affected by a
    // project opened or a switch thrown in the change.
    change(*order);
    QCOMPARE(model_test::failureMessages(kz::validate<model::entity_ptr>(order)), messages);
}

// The uniqueness rule has to leave out the row with the entity's own id, or no saved entity could
// be validated again. Both namespace forms are tried, since an absent namespace is looked up
// differently. The two saved entities don't conflict, being "Order" and "shop::Order".
void EntityValidationTest::theStoredEntityItselfPasses()
{
    model_test::model_database database;
    for (const QString &nameSpace : {QString(), QStringLiteral("shop")}) {
        const model::entity_ptr stored = savedEntity(nameSpace, QStringLiteral("Order"),
                                                     {QStringLiteral("total")});
        QVERIFY(stored->getId() != 0);
        // A second object with the same id is filled from the database, so the check can't rely on
        // the two being one object in memory.
        auto reread = std::make_shared<model::entity>(stored->getId());
        // QSqlError::isValid() is true when there is an error, so the negation means that the
        // fetch worked.
        QVERIFY(!reread->kzFetchById(false, nullptr).isValid());
        QCOMPARE(model_test::failureMessages(kz::validate<model::entity_ptr>(reread)), QStringList());
    }
}

// A property made for an entity in memory, changed before it is added.
typedef std::function<model::property_ptr()> property_maker;
// Needed for the "added" column, as a std::function is no type that Qt knows by itself.
Q_DECLARE_METATYPE(property_maker)

void EntityValidationTest::anAddedPropertyFindsWhatTheWholeCheckFinds_data()
{
    QTest::addColumn<entity_change>("before");
    QTest::addColumn<property_maker>("added");
    QTest::addColumn<QStringList>("messages");

    const entity_change none = [](model::entity &) {};
    // The target exists in memory alone and is never stored; a relationship needs an entity to
    // point to, not a saved one, to pass.
    const auto target = [] { return makeEntity(5, QStringLiteral("shop"), QStringLiteral("Customer")); };
    const property_maker relation = [target] { return relationProperty(QStringLiteral("customer"), target(), 0, 1001); };
    const property_maker repeated = [] { return plainProperty(QStringLiteral("total"), 0, 2); };
    const property_maker badColumn = [target] {
        model::property_ptr made = relationProperty(QStringLiteral("customer"), target(), 0, 1001);
        made->setColumnName(QStringLiteral("bad\"name"));
        return made;
    };
    // A null entity pointer gives a relationship that has a name but leads nowhere.
    const property_maker noTarget = [] {
        return relationProperty(QStringLiteral("customer"), model::entity_ptr(), 0, 1001);
    };
    const QString repeatedMessage = QStringLiteral("Property name 'total' must be unique in the list");
    const QString badColumnMessage = QStringLiteral("Property column name 'bad\"name' is not valid");

    QTest::newRow("a valid relationship property adds nothing") << none << relation << QStringList();
    QTest::newRow("a name the list holds already") << none << repeated << QStringList{repeatedMessage};
    // The base holds "amount" and not "total", because the entity has to pass before the property
    // is added. With "total" in the base, the order's own "total" would already be a repeat and
    // the first comparison in the test would fail.
    QTest::newRow("a name a base property holds")
        << entity_change([](model::entity &e) {
               model::entity_ptr base = makeEntity(7, "shop", "Document");
               addProperty(base, plainProperty("amount", 71, 1));
               openProject({base});
               e.setParent(std::make_shared<model::entity>(7));
           })
        << property_maker([] { return plainProperty(QStringLiteral("amount"), 0, 2); })
        << QStringList{"Property name 'amount' must be unique in the list"};
    QTest::newRow("an invalid column name") << none << badColumn << QStringList{badColumnMessage};
    QTest::newRow("a relationship without target")
        << none << noTarget << QStringList{"Relationship 'customer' doesn't have a target entity"};
    QTest::newRow("an invalid name")
        << none << property_maker([] { return plainProperty(QStringLiteral("bad-name"), 0, 2); })
        << QStringList{"Property name 'bad-name' is not valid"};
    // One property breaks two rules, which fixes the order: uniqueness in the list first, then the
    // property's own rules.
    QTest::newRow("a repeated name with an invalid column: the name first")
        << none
        << property_maker([] {
               model::property_ptr made = plainProperty(QStringLiteral("total"), 0, 2);
               made->setColumnName(QStringLiteral("bad\"name"));
               return made;
           })
        << QStringList{repeatedMessage, badColumnMessage};
    // Being abstract lifts the rule on the column name but not the one on repeated names, so one
    // of the two messages of the row above is left.
    QTest::newRow("an abstract entity reports the repeated name only")
        << entity_change([](model::entity &e) { e.setIsAbstract(true); })
        << property_maker([] {
               model::property_ptr made = plainProperty(QStringLiteral("total"), 0, 2);
               made->setColumnName(QStringLiteral("bad\"name"));
               return made;
           })
        << QStringList{repeatedMessage};
    // The switch is thrown in the "before" step, so it covers all three checks of the test.
    QTest::newRow("with validation switched off, nothing")
        << entity_change([](model::entity &) { model::persistable::setDisableValidation(true); })
        << badColumn << QStringList();
}

void EntityValidationTest::anAddedPropertyFindsWhatTheWholeCheckFinds()
{
    QFETCH(entity_change, before);
    QFETCH(property_maker, added);
    QFETCH(QStringList, messages);

    model_test::model_database database;
    model::entity_ptr order = sampleOrder();
    before(*order);
    // The entity has to pass before the addition. Otherwise the last comparison would mix older
    // messages with those caused by the new property.
    QCOMPARE(model_test::failureMessages(kz::validate<model::entity_ptr>(order)), QStringList());
    const model::property_ptr item = addProperty(order, added());

    kz::KzInvalidValueX found;
    // The property is already in the list when it is checked, so it must not be taken for a repeat
    // of itself.
    order->validateAddedProperty(item, found);
    QCOMPARE(model_test::failureMessages(found), messages);
    // Both ways of checking are held to the same texts in the same order. A rule changed in just
    // one of them breaks one of these two comparisons.
    QCOMPARE(model_test::failureMessages(kz::validate<model::entity_ptr>(order)), messages);
}

#include "entity_validation_test.moc"
