// Saving and deleting a property with its type object and its relationship,
// and the inverse relationship that inserting a relationship creates on the
// target entity.

#include "core/model/project/property_fixtures.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/support/persistable.h"
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QSqlError>
#include <QtTest>

using namespace property_test;
using model::property_type;
using model::relationship;

namespace {

// Sets a process-wide switch of the model for the length of a scope.
class SwitchOn
{
public:
    // A null setter makes the object do nothing, so a test can declare it in every situation and
    // choose by a condition whether a switch is really set.
    explicit SwitchOn(void (*setter)(bool)) : m_setter(setter)
    {
        if (m_setter)
            m_setter(true);
    }
    // Writes false and not the value found at construction, so the inner of two nested scopes over
    // the same setter would already end the effect for the outer one.
    ~SwitchOn()
    {
        if (m_setter)
            m_setter(false);
    }

private:
    void (*m_setter)(bool);
};

} // namespace

// Each test builds its own ProjectFile, stores entities in it and compares rows as text. In that
// text type= holds decoration/collection/target: 5/0/Customer is decoration 5 (std::shared_ptr),
// no collection, target Customer. A dash stands for no target or no linked inverse.
class PropertyPersistenceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void savingARelationshipCreatesItsInverse_data();
    void savingARelationshipCreatesItsInverse();
    void theInverseComesAfterTheTargetsRelationshipProperties();
    void terminatingFreesTheInverseTheSaveMade();
    void theInverseKeyIsNamedByTheProjectParameters();
    void noInverseIsCreated_data();
    void noInverseIsCreated();
    void savingAStoredPropertyUpdatesItsRows();
    void aPropertyWithoutTypeIsNotSaved();
    void aFailedInverseUndoesTheWholeSave();
    void deletingRemovesTypeAndRelationship_data();
    void deletingRemovesTypeAndRelationship();
    void deletingBothSidesInTurnClearsNothingTwice();
    void fetchingReplacesTypeAndRelationship();
    void insertingCopiesTheEntityVersion();
    void savingRaisesTheEntityVersionOncePerProjectVersion();
};

TVL_TEST_CLASS(PropertyPersistenceTest);

// The first seven columns are the input of the save. The last two are the complete property rows
// expected on Order, which owns the carrier, and on Customer, its target.
void PropertyPersistenceTest::savingARelationshipCreatesItsInverse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("foreignKey");
    QTest::addColumn<QString>("foreignKeyOwner");
    QTest::addColumn<QString>("extraTable");
    QTest::addColumn<QStringList>("storedOnTarget");
    QTest::addColumn<QVariant>("decoration");
    QTest::addColumn<QVariant>("collection");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("customer");

    // Both entities start with these two plain properties, so whatever follows them in an expected
    // list was added by the test or by the save.
    const QStringList customerBase{"id order=0 type=0/0/-", "label order=0 type=0/0/-"};
    const QStringList orderOf = {"id order=0 type=0/0/-", "label order=0 type=0/0/-"};

    // The inverse of n-1 is 1-n: it is named list_of_ plus the owner's name, its foreign key is
    // the carrier's name, and its order is 1001 because Customer has no relationship property yet.
    QTest::newRow("many-to-one: a one-to-many list on the target, foreign key the carrier")
        << int(relationship::many_to_one) << "" << "" << "" << QStringList() << QVariant()
        << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/0/Customer relation n-1 fk= owner= "
                                  "table= inverse=list_of_Order"})
        << (customerBase + QStringList{"list_of_Order order=1001 type=5/1/Order relation 1-n "
                                       "fk=customer owner= table= inverse=customer"});
    // The name is taken by a plain long property. It forces the suffix but does not raise the
    // order, which stays 1001, so only relationship properties count there.
    QTest::newRow("many-to-one: a name the target already stores gets _1")
        << int(relationship::many_to_one) << "" << "" << "" << QStringList{"list_of_Order"}
        << QVariant() << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/0/Customer relation n-1 fk= owner= "
                                  "table= inverse=list_of_Order_1"})
        << (customerBase
            + QStringList{"list_of_Order order=0 type=0/0/-",
                          "list_of_Order_1 order=1001 type=5/1/Order relation 1-n fk=customer "
                          "owner= table= inverse=customer"});
    // The search for a free name goes on past the first suffix: list_of_Order, _1 and _2 are all
    // stored, so _3 is the first one left.
    QTest::newRow("many-to-one: names _1 and _2 taken give _3")
        << int(relationship::many_to_one) << "" << "" << ""
        << QStringList{"list_of_Order", "list_of_Order_1", "list_of_Order_2"} << QVariant()
        << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/0/Customer relation n-1 fk= owner= "
                                  "table= inverse=list_of_Order_3"})
        << (customerBase
            + QStringList{"list_of_Order order=0 type=0/0/-", "list_of_Order_1 order=0 type=0/0/-",
                          "list_of_Order_2 order=0 type=0/0/-",
                          "list_of_Order_3 order=1001 type=5/1/Order relation 1-n fk=customer "
                          "owner= table= inverse=customer"});
    // Here the carrier is the list side and the inverse holds the key, so the inverse gets no
    // foreign key of its own. Its type still reads 5/1: the default collection 1 is stored
    // although an n-1 side has a single value.
    QTest::newRow("one-to-many: a many-to-one key property named after the owner")
        << int(relationship::one_to_many) << "customer" << "" << "" << QStringList()
        << QVariant() << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/1/Customer relation 1-n fk=customer "
                                  "owner= table= inverse=Order_id"})
        << (customerBase + QStringList{"Order_id order=1001 type=5/1/Order relation n-1 fk= "
                                       "owner= table= inverse=customer"});
    // Neither side of a one-to-one names a foreign key, and the inverse is of the same kind as the
    // carrier.
    QTest::newRow("one-to-one: a one-to-one key property named after the owner")
        << int(relationship::one_to_one) << "" << "" << "" << QStringList() << QVariant()
        << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/0/Customer relation 1-1 fk= owner= "
                                  "table= inverse=Order_id"})
        << (customerBase + QStringList{"Order_id order=1001 type=5/1/Order relation 1-1 fk= "
                                       "owner= table= inverse=customer"});
    // Seen from Customer the two link columns change roles: fk=a_id owner=b_id on the carrier
    // becomes fk=b_id owner=a_id on the inverse. The table stays t_x, so both sides read the same
    // links.
    QTest::newRow("many-to-many: the link columns swapped, the same extra table")
        << int(relationship::many_to_many) << "a_id" << "b_id" << "t_x" << QStringList()
        << QVariant() << QVariant()
        << (orderOf + QStringList{"customer order=0 type=5/1/Customer relation n-n fk=a_id "
                                  "owner=b_id table=t_x inverse=list_of_Order"})
        << (customerBase + QStringList{"list_of_Order order=1001 type=5/1/Order relation n-n "
                                       "fk=b_id owner=a_id table=t_x inverse=customer"});
    // The requested 2 and 10 replace the defaults 5 and 1 on the inverse only; the carrier keeps
    // its own 5/0.
    QTest::newRow("decoration and collection asked for on the relationship object")
        << int(relationship::many_to_one) << "" << "" << "" << QStringList() << QVariant(2)
        << QVariant(10)
        << (orderOf + QStringList{"customer order=0 type=5/0/Customer relation n-1 fk= owner= "
                                  "table= inverse=list_of_Order"})
        << (customerBase + QStringList{"list_of_Order order=1001 type=2/10/Order relation 1-n "
                                       "fk=customer owner= table= inverse=customer"});
}

void PropertyPersistenceTest::savingARelationshipCreatesItsInverse()
{
    QFETCH(int, kind);
    QFETCH(QString, foreignKey);
    QFETCH(QString, foreignKeyOwner);
    QFETCH(QString, extraTable);
    QFETCH(QStringList, storedOnTarget);
    QFETCH(QVariant, decoration);
    QFETCH(QVariant, collection);
    QFETCH(QStringList, order);
    QFETCH(QStringList, customer);

    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    // These are saved before the carrier because a name has to be stored already for the save to
    // avoid it.
    for (const QString &name : storedOnTarget)
        QVERIFY(!plainProperty(customerEntity, name, QStringLiteral("long"))
                     ->kzSave(static_cast<QSqlDatabase *>(nullptr))
                     .isValid());
    // The column carries the kind as an int, so the enum needs no metatype declaration for the
    // test data.
    const auto type = static_cast<relationship::type_relation>(kind);
    // The carrier's collection follows its kind. A one-to-many property without a collection is
    // refused by validation, as aFailedInverseUndoesTheWholeSave shows, and the row would then
    // never reach its inverse.
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, type,
        property_type::decoration_std_shared_ptr,
        type == relationship::many_to_many || type == relationship::one_to_many
            ? property_type::collection_kz_collection
            : property_type::collection_none);
    const model::relationship_ptr relation = carrier->getRelation();
    // Rows that don't use these three fields pass empty strings, which show up as empty fk=,
    // owner= and table= in the expected text.
    relation->setForeignKey(foreignKey);
    relation->setForeignKeyOwner(foreignKeyOwner);
    relation->setExtraTable(extraTable);
    // The call is qualified because relationship has a setProperty of its own, taking a property,
    // which hides the one of QObject. Rows with an invalid QVariant set nothing, so the defaults
    // for the inverse apply.
    if (decoration.isValid())
        relation->QObject::setProperty("RELATIONSHIP_INVERSE_DECORATION", decoration);
    if (collection.isValid())
        relation->QObject::setProperty("RELATIONSHIP_INVERSE_COLLECTION", collection);

    const QSqlError error = carrier->kzSave(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(file.properties(QStringLiteral("Order")), order);
    QCOMPARE(file.properties(QStringLiteral("Customer")), customer);
    // Besides the rows, the objects in memory must be linked after the save, without fetching
    // anything again.
    const model::property_ptr inverse = relation->getInverse();
    QVERIFY(inverse);
    // Comparing shared pointers compares addresses, so the inverse must lead back to this very
    // carrier and not to an equal copy.
    QCOMPARE(inverse->getRelation()->getInverse(), carrier);
}

// The inverse that a save makes points back at its carrier, and no entity
// holds it: the carrier's terminate frees it.
void PropertyPersistenceTest::terminatingFreesTheInverseTheSaveMade()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    // A weak pointer watches the inverse without keeping it alive, so it expires exactly when the
    // last owner lets go.
    std::weak_ptr<model::property> inverse;
    {
        // The inner block ends the test's own hold on the carrier before the final check.
        const model::property_ptr carrier = relationProperty(
            orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
        QVERIFY(!carrier->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
        inverse = carrier->getRelation()->getInverse();
        // A weak pointer taken from a null inverse would be expired as well, and the last check
        // would then pass without proving anything.
        QVERIFY(!inverse.expired());
        // This has to happen while the carrier is still at hand, because the test can reach the
        // inverse only through it.
        carrier->terminate();
    }

    QVERIFY(inverse.expired());
}

void PropertyPersistenceTest::theInverseComesAfterTheTargetsRelationshipProperties()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    const model::entity_ptr regionEntity = file.storeEntity(QStringLiteral("Region"));
    // Both properties are stored on Customer with order 0, so they can raise the inverse's order
    // by their number but not by their own order values.
    for (const QString &name : {QStringLiteral("home"), QStringLiteral("billing")})
        QVERIFY(!relationProperty(customerEntity, name, regionEntity, relationship::many_to_one)
                     ->kzSave(static_cast<QSqlDatabase *>(nullptr))
                     .isValid());

    // The carrier is a temporary here because only the stored rows are checked afterwards.
    const QSqlError error =
        relationProperty(orderEntity, QStringLiteral("customer"), customerEntity,
                         relationship::many_to_one)
            ->kzSave(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    // Customer already has two relationship properties, home and billing, so the third comes at
    // 1000 + 2 + 1 = 1003. The plain id and label are not counted.
    QCOMPARE(file.properties(QStringLiteral("Customer")).last(),
             QStringLiteral("list_of_Order order=1003 type=5/1/Order relation 1-n fk=customer "
                            "owner= table= inverse=customer"));
    // The two saves in the loop each left an inverse on Region. The second found list_of_Customer
    // taken and one relationship property present, hence the suffix _1 and order 1002, and each
    // foreign key names its own carrier.
    QCOMPARE(file.properties(QStringLiteral("Region")),
             (QStringList{"id order=0 type=0/0/-", "label order=0 type=0/0/-",
                          "list_of_Customer order=1001 type=5/1/Customer relation 1-n fk=home "
                          "owner= table= inverse=home",
                          "list_of_Customer_1 order=1002 type=5/1/Customer relation 1-n "
                          "fk=billing owner= table= inverse=billing"}));
}

void PropertyPersistenceTest::theInverseKeyIsNamedByTheProjectParameters()
{
    ProjectFile file;
    // Params with no stored row: the values in memory are what the test uses.
    (void)file.project()->getParams()->setPrimaryKeyPrefix(QStringLiteral("fk_"));
    (void)file.project()->getParams()->setPrimaryKeySuffix(QStringLiteral("_ref"));
    // The parameters are set before any carrier is saved, since the name of the inverse is worked
    // out during that save.
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));

    // One-to-one is used because its inverse is named as a key after the owner. A many-to-one
    // carrier would give a list_of_ name, which shows nothing of the prefix and suffix.
    const QSqlError error =
        relationProperty(orderEntity, QStringLiteral("customer"), customerEntity,
                         relationship::one_to_one)
            ->kzSave(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    // The name is prefix, owner and suffix: fk_ + Order + _ref. The usual ending _id, as in
    // Order_id, is replaced and not added to.
    QCOMPARE(file.properties(QStringLiteral("Customer")).last(),
             QStringLiteral("fk_Order_ref order=1001 type=5/1/Order relation 1-1 fk= owner= "
                            "table= inverse=customer"));
}

void PropertyPersistenceTest::noInverseIsCreated_data()
{
    // The test compares this text with literals. A row whose text matches none of them would run
    // as an ordinary save, create the inverse and fail on the row count.
    QTest::addColumn<QString>("situation");

    QTest::newRow("the inverse creation is switched off") << "switched off";
    QTest::newRow("the persistence hooks are switched off") << "hooks off";
    QTest::newRow("a relationship from an entity to itself") << "self";
    QTest::newRow("the owner's primary key is marked TVL_NO_ID") << "no id";
    QTest::newRow("the owner's primary key is transient") << "transient";
    QTest::newRow("the target entity is not stored") << "unsaved target";
}

void PropertyPersistenceTest::noInverseIsCreated()
{
    QFETCH(QString, situation);

    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    // For "self" the target is the same object as the owner, not a second entity with the same
    // name.
    model::entity_ptr target = situation == QLatin1String("self")
                                   ? orderEntity
                                   : file.storeEntity(QStringLiteral("Customer"));
    // The new entity has never been saved, so there is no stored entity on which an inverse could
    // be placed.
    if (situation == QLatin1String("unsaved target"))
        target = std::make_shared<model::entity>();
    // Both key marks are set on the entity in memory and not saved. The carrier is built on the
    // same object, so its save sees them.
    if (situation == QLatin1String("no id"))
        orderEntity->getPropertyId(false)->setMetaData(QStringLiteral("TVL_NO_ID"), true);
    if (situation == QLatin1String("transient"))
        orderEntity->getPropertyId(false)->setIsTransient(true);
    // Counted after the entities are stored, so the later difference comes from the carrier's save
    // alone: one row without an inverse, two with one.
    const int propertiesBefore = file.rows(QStringLiteral("t_property"));
    const model::property_ptr carrier =
        relationProperty(orderEntity, QStringLiteral("customer"), target, relationship::many_to_one);
    QSqlError error;
    {
        // The block ends both switches before the first check, so a failing check cannot carry
        // them into the next row.
        const SwitchOn inverseOff(situation == QLatin1String("switched off")
                                      ? &model::persistable::setDisableCreateInverseRelation
                                      : nullptr);
        const SwitchOn hooksOff(situation == QLatin1String("hooks off")
                                    ? &model::persistable::setDisableTriggers
                                    : nullptr);
        // Validation is off only for the row with the unsaved target; the other rows save with it
        // on. This switch is reset by hand, so nothing between here and the reset may return.
        model::persistable::setDisableValidation(situation == QLatin1String("unsaved target"));
        // The result is only kept here. QVERIFY2 returns from the function when it fails, so
        // checking it now would skip the reset on the next line.
        error = carrier->kzSave(static_cast<QSqlDatabase *>(nullptr));
        model::persistable::setDisableValidation(false);
    }

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(file.rows(QStringLiteral("t_property")), propertiesBefore + 1);
    // The single relationship row belongs to the carrier, and its link to an inverse is empty.
    QCOMPARE(file.relationshipLinks(), QStringList{"customer->-"});
    QVERIFY(!carrier->getRelation()->getInverse());
}

void PropertyPersistenceTest::savingAStoredPropertyUpdatesItsRows()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
    QVERIFY(!carrier->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    // The sum covers the rows of the carrier and of its inverse, so a second save that inserted
    // into one of the three tables would raise it.
    const int rowsBefore = file.rows(QStringLiteral("t_property"))
                           + file.rows(QStringLiteral("t_property_type"))
                           + file.rows(QStringLiteral("t_relationship"));

    // One value is changed in each of the three objects, but only the property is saved: it has to
    // pass the save on to its type and its relationship.
    carrier->setOrder(4);
    carrier->getType()->setDecoration(property_type::decoration_qt_shared_pointer);
    carrier->getRelation()->setType(relationship::one_to_one);
    const QSqlError error = carrier->kzSave(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(file.rows(QStringLiteral("t_property")) + file.rows(QStringLiteral("t_property_type"))
                 + file.rows(QStringLiteral("t_relationship")),
             rowsBefore);
    // Order 4, decoration 2 and 1-1 are the three changes. The inverse keeps the name
    // list_of_Order: changing the kind to one-to-one neither renames it nor adds an Order_id
    // beside it.
    QCOMPARE(file.properties(QStringLiteral("Order")).last(),
             QStringLiteral("customer order=4 type=2/0/Customer relation 1-1 fk= owner= table= "
                            "inverse=list_of_Order"));
}

void PropertyPersistenceTest::aPropertyWithoutTypeIsNotSaved()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const int rowsBefore = file.rows(QStringLiteral("t_property"));
    // The default constructor leaves the type out. Name and entity are set, so the missing type is
    // what the save complains about.
    auto untyped = std::make_shared<model::property>();
    untyped->setName(QStringLiteral("untyped"));
    untyped->setEntity(orderEntity);

    const QSqlError error = untyped->kzSave(static_cast<QSqlDatabase *>(nullptr));

    // The error comes from the model and not from the database, which is why it has the model's
    // own driver text and the type UnknownError.
    QCOMPARE(error.driverText(), QStringLiteral("[Tavrelo]"));
    QCOMPARE(error.databaseText(), QStringLiteral("a property cannot be saved without type !"));
    QCOMPARE(error.type(), QSqlError::UnknownError);
    QCOMPARE(file.rows(QStringLiteral("t_property")), rowsBefore);
    // The id must stay 0, the value of a property that was never stored. The literal is a long
    // because QCOMPARE needs both sides to have the same type.
    QCOMPARE(untyped->getId(), 0L);
}

// The inverse property of a many-to-one relationship asked to carry no
// collection is refused by its validation, after the carrier, its type and
// its relationship were inserted in the same session.
void PropertyPersistenceTest::aFailedInverseUndoesTheWholeSave()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    // The rows of both entities are joined into one list, so a leftover on either side breaks the
    // later comparison.
    const QStringList before = file.properties(QStringLiteral("Order"))
                               + file.properties(QStringLiteral("Customer"));
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
    const model::relationship_ptr relation = carrier->getRelation();
    // A 0 is a valid QVariant and counts as a request for no collection, unlike an unset property,
    // which gives the default 1.
    relation->QObject::setProperty("RELATIONSHIP_INVERSE_COLLECTION", 0);

    const QSqlError error = carrier->kzSave(static_cast<QSqlDatabase *>(nullptr));

    // The message speaks of 1-n although the carrier is n-1, which shows that the refused property
    // is the inverse.
    QVERIFY(error.text().contains(QStringLiteral("(1-n) must define a collection type")));
    QCOMPARE(file.properties(QStringLiteral("Order")) + file.properties(QStringLiteral("Customer")),
             before);
    QCOMPARE(file.rows(QStringLiteral("t_relationship")), 0);
    // The ids handed out by the undone inserts must go back to 0 in memory too. The repeated save
    // below depends on it: with an old id it would look for rows that no longer exist.
    QCOMPARE(carrier->getId(), 0L);
    QCOMPARE(carrier->getType()->getId(), 0L);
    QCOMPARE(relation->getId(), 0L);
    QVERIFY(!relation->getInverse());

    // Setting an invalid QVariant removes a dynamic property, so the same objects now ask for
    // nothing and the inverse gets its default collection.
    relation->QObject::setProperty("RELATIONSHIP_INVERSE_COLLECTION", QVariant());
    const QSqlError repeated = carrier->kzSave(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!repeated.isValid(), qPrintable(repeated.text()));
    // The second save on the same objects creates both sides and links them in both directions,
    // just as a first save does.
    QCOMPARE(file.relationshipLinks(), (QStringList{"customer->list_of_Order", "list_of_Order->customer"}));
}

// Each row names the side to delete and whether the object is the one in memory or a copy read
// from the database, followed by the rows and links that must be left.
void PropertyPersistenceTest::deletingRemovesTypeAndRelationship_data()
{
    QTest::addColumn<bool>("deleteInverseSide");
    QTest::addColumn<bool>("freshCopy");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("customer");
    QTest::addColumn<QStringList>("links");

    const QStringList keyAndLabel{"id order=0 type=0/0/-", "label order=0 type=0/0/-"};
    // The side that stays keeps all its values except the link, which becomes a dash. Deleting a
    // property does not delete its inverse.
    const QStringList orderKept = keyAndLabel
                                  + QStringList{"customer order=0 type=5/0/Customer relation "
                                                "n-1 fk= owner= table= inverse=-"};
    const QStringList customerKept = keyAndLabel
                                     + QStringList{"list_of_Order order=1001 type=5/1/Order "
                                                   "relation 1-n fk=customer owner= table= "
                                                   "inverse=-"};
    QTest::newRow("the carrier in memory: the inverse keeps an empty link")
        << false << false << keyAndLabel << customerKept << QStringList{"list_of_Order->-"};
    QTest::newRow("a copy read back by id: the inverse keeps an empty link")
        << false << true << keyAndLabel << customerKept << QStringList{"list_of_Order->-"};
    // Deleting works the same from the side that the save created: the carrier survives with an
    // empty link.
    QTest::newRow("the inverse side: the carrier keeps an empty link")
        << true << true << orderKept << keyAndLabel << QStringList{"customer->-"};
}

void PropertyPersistenceTest::deletingRemovesTypeAndRelationship()
{
    QFETCH(bool, deleteInverseSide);
    QFETCH(bool, freshCopy);
    QFETCH(QStringList, order);
    QFETCH(QStringList, customer);
    QFETCH(QStringList, links);

    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
    QVERIFY(!carrier->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    // The inverse was created by the save, so the carrier's relationship is the way to reach it.
    model::property_ptr deleted =
        deleteInverseSide ? carrier->getRelation()->getInverse() : carrier;
    // The copy starts with nothing but the id, so the delete must work from what the fetch reads
    // and not from objects left over by the save.
    if (freshCopy) {
        const long id = deleted->getId();
        deleted = std::make_shared<model::property>();
        // Registered before the fetch, so the copy is covered even when the next check fails and
        // leaves the function.
        tvltest::terminateAtEndOfClass(deleted);
        deleted->setId(id);
        QVERIFY(!deleted->kzFetchById(static_cast<QSqlDatabase *>(nullptr)).isValid());
    }
    // Counted after the save, when the types of both sides are stored; the delete may take away
    // exactly one of them.
    const int typesBefore = file.rows(QStringLiteral("t_property_type"));

    const QSqlError error = deleted->kzDeleteById(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(file.rows(QStringLiteral("t_property_type")), typesBefore - 1);
    QCOMPARE(file.properties(QStringLiteral("Order")), order);
    QCOMPARE(file.properties(QStringLiteral("Customer")), customer);
    QCOMPARE(file.relationshipLinks(), links);
}

// Deleting two entities at once removes one side of a relationship before
// the other: the side deleted last still knows its inverse in memory, whose
// rows are gone, and must not fail on the link there is nothing left to clear.
void PropertyPersistenceTest::deletingBothSidesInTurnClearsNothingTwice()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
    QVERIFY(!carrier->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    // The inverse is read into a separate object, so deleting it tells the carrier in memory
    // nothing.
    const model::property_ptr inverse = std::make_shared<model::property>();
    tvltest::terminateAtEndOfClass(inverse);
    inverse->setId(carrier->getRelation()->getInverse()->getId());
    QVERIFY(!inverse->kzFetchById(static_cast<QSqlDatabase *>(nullptr)).isValid());

    QSqlError error = inverse->kzDeleteById(static_cast<QSqlDatabase *>(nullptr));
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    // The carrier's relationship still refers to the inverse deleted just before, so clearing that
    // link meets no row and must still count as success.
    error = carrier->kzDeleteById(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    const QStringList keyAndLabel{"id order=0 type=0/0/-", "label order=0 type=0/0/-"};
    QCOMPARE(file.properties(QStringLiteral("Order")), keyAndLabel);
    QCOMPARE(file.properties(QStringLiteral("Customer")), keyAndLabel);
    QCOMPARE(file.relationshipLinks(), QStringList());
}

void PropertyPersistenceTest::fetchingReplacesTypeAndRelationship()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::entity_ptr customerEntity = file.storeEntity(QStringLiteral("Customer"));
    const model::property_ptr carrier = relationProperty(
        orderEntity, QStringLiteral("customer"), customerEntity, relationship::many_to_one);
    QVERIFY(!carrier->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    // Holding the old objects keeps their addresses in use. Otherwise a new object could be placed
    // at the same address and the comparison below would wrongly see no replacement.
    const model::property_type_ptr typeBefore = carrier->getType();
    const model::relationship_ptr relationBefore = carrier->getRelation();

    const QSqlError error = carrier->kzFetchById(static_cast<QSqlDatabase *>(nullptr));

    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QVERIFY(carrier->getType() && carrier->getType() != typeBefore);
    QVERIFY(carrier->getRelation() && carrier->getRelation() != relationBefore);
    // The objects are new but describe the same rows, so their ids are unchanged.
    QCOMPARE(carrier->getType()->getId(), typeBefore->getId());
    QCOMPARE(carrier->getRelation()->getId(), relationBefore->getId());
    // The new relationship must point back at the existing property, and its target must be the
    // entity object already in memory and not a second copy.
    QCOMPARE(carrier->getRelation()->getProperty(), carrier);
    QCOMPARE(carrier->getRelation()->getEntityTarget(), customerEntity);
    QCOMPARE(carrier->getEntityId(), orderEntity->getId());
    QCOMPARE(carrier->getRelation()->getInverse()->getName(), QStringLiteral("list_of_Order"));

    // The type loses its target entity on purpose. The result of getRelation is not used: the call
    // is made for its side effect of filling the target in again.
    carrier->getType()->setEntity(model::entity_ptr());
    carrier->getRelation();
    QVERIFY2(carrier->getType()->getEntity(), "the type's target is read back from its row");
    QCOMPARE(carrier->getType()->getEntity()->getId(), customerEntity->getId());
}

void PropertyPersistenceTest::insertingCopiesTheEntityVersion()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const model::property_ptr versioned =
        plainProperty(orderEntity, QStringLiteral("amount"), QStringLiteral("double"));
    // The two versions differ from each other, so the result shows which one was stored: the
    // entity's 3 replaces the property's 7.
    versioned->setVersion(7);
    orderEntity->setVersion(3);
    QVERIFY(!versioned->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    QCOMPARE(versioned->getVersion(), 3L);
    QCOMPARE(versioned->getProjectVersion(), 1L);

    // An entity version of 0 counts as none and is not copied, so the second property keeps its
    // own 7.
    orderEntity->setVersion(0);
    const model::property_ptr unversioned =
        plainProperty(orderEntity, QStringLiteral("total"), QStringLiteral("double"));
    unversioned->setVersion(7);
    QVERIFY(!unversioned->kzSave(static_cast<QSqlDatabase *>(nullptr)).isValid());
    QCOMPARE(unversioned->getVersion(), 7L);
}

void PropertyPersistenceTest::savingRaisesTheEntityVersionOncePerProjectVersion()
{
    ProjectFile file;
    const model::entity_ptr orderEntity = file.storeEntity(QStringLiteral("Order"));
    const long versionBefore = orderEntity->getVersion();
    // The project moves ahead of the version recorded on the entity, which is what makes the next
    // save raise the entity's version.
    file.project()->setVersion(2);

    // The first save raises the entity version by one and records project version 2 on the entity.
    // The second finds 2 already there and leaves the version alone.
    QVERIFY(!plainProperty(orderEntity, QStringLiteral("amount"), QStringLiteral("double"))
                 ->kzSave(static_cast<QSqlDatabase *>(nullptr))
                 .isValid());
    QVERIFY(!plainProperty(orderEntity, QStringLiteral("total"), QStringLiteral("double"))
                 ->kzSave(static_cast<QSqlDatabase *>(nullptr))
                 .isValid());

    // Two saves that each raised the version would give versionBefore + 2.
    QCOMPARE(orderEntity->getVersion(), versionBefore + 1);
    QCOMPARE(orderEntity->getProjectVersion(), 2L);
}

#include "property_persistence_test.moc"
