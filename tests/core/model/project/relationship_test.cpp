// The relationship's kind texts, target entity and validation, the property's
// validation, and the JSON texts of the enumeration-typed members of the
// property, its type object and the relationship.

#include "core/context/ctx_project.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/persistable.h"
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using model::property_type;
using model::relationship;

namespace {

// Kind, decoration and collection of a relationship carried by a property
// named "ref" whose type targets a stored entity (or none).
struct RelationShape
{
    // The two decoration rows of the validation data change one field of these defaults and expect
    // exactly one message, so the other defaults must not raise a message of their own. The
    // enumerations are held as int and cast back in carriedRelation.
    int kind = relationship::many_to_one;
    int decoration = property_type::decoration_std_shared_ptr;
    int collection = property_type::collection_none;
    bool withTarget = true;
    QString foreignKey;
    QString foreignKeyOwner;
    QString extraTable;
};

// Builds the smallest graph in which a relationship can be checked: property 5 carries a type
// object and relationship 8, and the type targets entity 3 unless the shape says otherwise. Other
// tests compare these ids, so changing one here breaks them.
model::relationship_ptr carriedRelation(const RelationShape &shape)
{
    auto carrier = std::make_shared<model::property>(5, false);
    // The property and the relationship refer to each other, and reference counts alone can't
    // release a cycle of owning pointers. The property is therefore handed over for termination
    // before the links are made.
    tvltest::terminateAtEndOfClass(carrier);
    carrier->setName(QStringLiteral("ref"));
    carrier->getType()->setDecoration(static_cast<property_type::enum_decoration>(shape.decoration));
    carrier->getType()->setCollection(static_cast<property_type::enum_collection>(shape.collection));
    // Without this call the type object exists but has no entity, which is a different case from a
    // property without a type object.
    if (shape.withTarget)
        carrier->getType()->setEntity(std::make_shared<model::entity>(3));
    auto relation = std::make_shared<relationship>(8);
    relation->setType(static_cast<relationship::type_relation>(shape.kind));
    relation->setForeignKey(shape.foreignKey);
    relation->setForeignKeyOwner(shape.foreignKeyOwner);
    relation->setExtraTable(shape.extraTable);
    // Both directions are needed. Through its property the relationship finds the name 'ref' and
    // the target entity, and through its relation the property writes and validates the
    // relationship.
    relation->setProperty(carrier);
    carrier->setRelation(relation);
    return relation;
}

// The value of one member after reading a JSON object holding only it.
template <class T>
QJsonValue writtenMember(T &object, const QString &member)
{
    // The object is written whole and one member is picked out. A member that was not written
    // comes back as undefined, which equals neither a text nor a number nor null, so a missing
    // member can't pass a comparison.
    return object.toJson_(QString()).toObject().value(member);
}

} // namespace

// Lets a RelationShape travel through QTest's data table as a column type. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RelationShape)

class RelationshipTest : public QObject
{
    Q_OBJECT

private slots:
    void newRelationship();
    void validation_data();
    void validation();
    void validationSwitchedOff();
    void targetPrefersTheProjectsEntity();
    void propertyValidation_data();
    void propertyValidation();
    void jsonTextsWritten_data();
    void jsonTextsWritten();
    void jsonTextsRead_data();
    void jsonTextsRead();
    void aPropertysJsonNamesItsOwnersByIdOnly();
};

TVL_TEST_CLASS(RelationshipTest);

// Checks a relationship that is tied to no property. The same kind has two texts: the short "n-1"
// for display and the longer "many-to-one" in JSON.
void RelationshipTest::newRelationship()
{
    relationship fresh;
    QCOMPARE(int(fresh.getType()), int(relationship::many_to_one));
    QCOMPARE(fresh.getTypeDesc(), QStringLiteral("n-1"));
    QCOMPARE(writtenMember(fresh, QStringLiteral("type_relation")), QJsonValue("many-to-one"));
    QVERIFY(!fresh.getProperty());
    QVERIFY(!fresh.getInverse());
    // The target is reached through the property and its type, so with no property the getter has
    // to give null, and the column count below has to be 0, rather than fail.
    QVERIFY(!fresh.getEntityTarget());
    QCOMPARE(fresh.getColumnNameCount(), 0);
    // No listed kind has the number 9, so the description falls back to the number itself as text.
    fresh.setType(static_cast<relationship::type_relation>(9));
    QCOMPARE(fresh.getTypeDesc(), QStringLiteral("9"));
}

// Each row gives a shape, the messages expected in order, and the foreign key, foreign key owner
// and extra table as they stand after validation. The last column exists because validation also
// changes the object: it empties texts that the kind does not use.
void RelationshipTest::validation_data()
{
    QTest::addColumn<RelationShape>("shape");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("textsAfter");

    RelationShape oneToOne;
    oneToOne.kind = relationship::one_to_one;
    // All three texts start filled, so the empty texts expected afterwards prove that validation
    // cleared them.
    oneToOne.foreignKey = oneToOne.foreignKeyOwner = oneToOne.extraTable = QStringLiteral("x");
    QTest::newRow("one-to-one passes and loses its three texts")
        << oneToOne << QStringList() << QStringList{"", "", ""};

    // The collection stays at none, which gives the first message, and the blank in "a b" gives
    // the second. Both arrive together, so one failed check does not end the validation.
    RelationShape blankForeignKey;
    blankForeignKey.kind = relationship::one_to_many;
    blankForeignKey.foreignKey = QStringLiteral("a b");
    // These two are cleared for one-to-many, while the foreign key is kept even though it is
    // reported as invalid.
    blankForeignKey.foreignKeyOwner = blankForeignKey.extraTable = QStringLiteral("x");
    QTest::newRow("one-to-many without collection and with a blank in its foreign key")
        << blankForeignKey
        << QStringList{"Relationship 'ref' (1-n) must define a collection type",
                       "Foreign key 'a b' is not valid"}
        << QStringList{"a b", "", ""};

    // An empty foreign key is reported as not defined, not as invalid, so each missing item yields
    // one message: collection, foreign key, owner and extra table make four.
    RelationShape emptyManyToMany;
    emptyManyToMany.kind = relationship::many_to_many;
    QTest::newRow("many-to-many with every text empty")
        << emptyManyToMany
        << QStringList{"Relationship 'ref' (n-n) must define a collection type",
                       "Relationship 'ref' (n-n) must define a foreign key",
                       "Relationship 'ref' (n-n) must define a foreign key owner",
                       "Relationship 'ref' (n-n) must define an extra-table name"}
        << QStringList{"", "", ""};

    RelationShape equalKeys;
    equalKeys.kind = relationship::many_to_many;
    // With a collection and an extra table set, the equality of the two columns is the only thing
    // left to report. The texts survive the failure unchanged.
    equalKeys.collection = property_type::collection_qt_list;
    equalKeys.foreignKey = equalKeys.foreignKeyOwner = QStringLiteral("ref_id");
    equalKeys.extraTable = QStringLiteral("t_link");
    QTest::newRow("many-to-many with equal link columns")
        << equalKeys
        << QStringList{"Relationship 'ref' (n-n) : foreign key must differ from the link-table column of "
                       "the target entity (ref_id)"}
        << QStringList{"ref_id", "ref_id", "t_link"};

    // The copied shape alone yields four messages. Taking away the target leaves one, which shows
    // that the target is checked first and that its absence ends the validation.
    RelationShape noTarget = emptyManyToMany;
    noTarget.withTarget = false;
    QTest::newRow("a type without target entity stops the checks")
        << noTarget << QStringList{"Relationship 'ref' doesn't have a target entity"}
        << QStringList{"", "", ""};

    // The kind is the default many-to-one, so neither the missing collection nor the empty foreign
    // key is reported, only the decoration.
    RelationShape undecorated;
    undecorated.decoration = property_type::decoration_none;
    QTest::newRow("a relationship needs a decoration")
        << undecorated << QStringList{"Relationship 'ref' must have a decoration"}
        << QStringList{"", "", ""};

    // A decoration is present here, so the message differs from the one for a missing decoration
    // and names the refused text.
    RelationShape optional;
    optional.decoration = property_type::decoration_boost_optional;
    QTest::newRow("boost::optional is no decoration for a relationship")
        << optional
        << QStringList{"Relationship 'ref' : decoration 'boost::optional' is not valid for a "
                       "relationship"}
        << QStringList{"", "", ""};
}

// The texts are read after kzIsValid because that call may empty them. The messages are compared
// as a whole list, so an extra message or a changed order fails the row too.
void RelationshipTest::validation()
{
    QFETCH(RelationShape, shape);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, textsAfter);

    const model::relationship_ptr relation = carriedRelation(shape);
    kz::KzInvalidValueX invalid;
    relation->kzIsValid(invalid);

    QCOMPARE(model_test::failureMessages(invalid), messages);
    // The outer parentheses keep the commas of the braced list from being taken as separators of
    // the macro's arguments.
    QCOMPARE((QStringList{relation->getForeignKey(), relation->getForeignKeyOwner(),
                          relation->getExtraTable()}),
             textsAfter);
}

// The same object without a property is validated twice, first with the switch set and then
// without it. Only the second pass may report something, which proves that the silence of the
// first came from the switch.
void RelationshipTest::validationSwitchedOff()
{
    relationship alone;
    // The switch is static and so shared by the whole process. It is reset before the first
    // QCOMPARE because a failing comparison returns at once and would leave validation off for the
    // tests that follow.
    model::persistable::setDisableValidation(true);
    kz::KzInvalidValueX invalid;
    alone.kzIsValid(invalid);
    model::persistable::setDisableValidation(false);
    QCOMPARE(invalid.count(), 0L);

    // The collector can be reused because the first pass left it empty. The name in the message is
    // empty since it would come from the property.
    alone.kzIsValid(invalid);
    QCOMPARE(model_test::failureMessages(invalid), QStringList{"Relationship '' must be associated to a property"});
}

// With no current project the target is the entity held by the property's type. With one, it is
// the entity of the same id in the project's list.
void RelationshipTest::targetPrefersTheProjectsEntity()
{
    const model::relationship_ptr relation = carriedRelation(RelationShape());
    const model::entity_ptr held = relation->getProperty()->getType()->getEntity();
    QCOMPARE(relation->getEntityTarget(), held);
    QCOMPARE(relation->getEntityTargetId(), 3L);

    auto current = std::make_shared<model::project>();
    current->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    // A second object with the same id 3 as the held one. The comparison below is by pointer, so
    // it tells the two apart where an id could not.
    const auto live = std::make_shared<model::entity>(3);
    current->getListOfAllEntities()->insert(3, live);
    context::ctx_project::setProject(current);
    // The result is kept in a local variable so that the current project can be reset and
    // terminated before anything is compared. A failure then leaves no project behind for other
    // tests.
    const model::entity_ptr target = relation->getEntityTarget();
    context::ctx_project::setProject(model::project_ptr());
    current->terminate();

    QCOMPARE(target, live);
    // Neither a column name nor a foreign key was set, so the first column takes the property's
    // name.
    QCOMPARE(relation->getColumnName(0), QStringLiteral("ref"));
}

// "typed" decides whether the property has a type object, and "related" whether it also carries a
// relationship. An empty column name is accepted, as several rows show by expecting no message
// about it.
void RelationshipTest::propertyValidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("columnName");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("related");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a valid name and two columns joined by a bar")
        << "amount" << "amount|amount_cur" << true << false << QStringList();
    QTest::newRow("a hyphen in the name")
        << "my-name" << "" << true << false << QStringList{"Property name 'my-name' is not valid"};
    QTest::newRow("an empty name") << "" << "" << true << false
                                   << QStringList{"Property name cannot be empty"};
    // Column names are checked less strictly than property names: a blank passes here, whereas a
    // hyphen is refused in a property name and a semicolon in a column name.
    QTest::newRow("a blank in the column name, as real schemas hold, passes")
        << "amount" << "a b" << true << false << QStringList();
    QTest::newRow("a semicolon in the column name")
        << "amount" << "a;b" << true << false
        << QStringList{"Property column name 'a;b' is not valid"};
    QTest::newRow("no type object") << "amount" << "" << false << false
                                    << QStringList{"Property type is empty"};
    // The type object exists but has no entity, so the property itself passes and the one message
    // comes from the relationship that it validates in turn.
    QTest::newRow("the relationship's messages follow")
        << "ref" << "" << true << true
        << QStringList{"Relationship 'ref' doesn't have a target entity"};
}

void RelationshipTest::propertyValidation()
{
    QFETCH(QString, name);
    QFETCH(QString, columnName);
    QFETCH(bool, typed);
    QFETCH(bool, related);
    QFETCH(QStringList, messages);

    // The constructor with arguments creates the type object as well, while the default one leaves
    // it out. The "no type object" row depends on this difference.
    auto checked = typed ? std::make_shared<model::property>(0, false)
                         : std::make_shared<model::property>();
    tvltest::terminateAtEndOfClass(checked);
    checked->setName(name);
    checked->setColumnName(columnName);
    if (related) {
        auto relation = std::make_shared<relationship>();
        relation->setProperty(checked);
        checked->setRelation(relation);
    }
    kz::KzInvalidValueX invalid;
    checked->kzIsValid(invalid);

    QCOMPARE(model_test::failureMessages(invalid), messages);
}

// The member name also selects the class that is tested. Values are plain int so that rows can go
// beyond the listed enumerators, as with 7 or -1 for the kind.
void RelationshipTest::jsonTextsWritten_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("value");
    QTest::addColumn<QJsonValue>("text");

    // A number outside the listed values is written as the number, which the
    // JSON reader takes back as it is.
    QTest::newRow("kind one-to-many") << "type_relation" << 1 << QJsonValue("one-to-many");
    QTest::newRow("kind many-to-many") << "type_relation" << 3 << QJsonValue("many-to-many");
    QTest::newRow("a kind out of range is its number") << "type_relation" << 7 << QJsonValue(7);
    QTest::newRow("a negative kind is its number") << "type_relation" << -1 << QJsonValue(-1);
    QTest::newRow("accessibility private") << "accessibility" << 2 << QJsonValue("private");
    QTest::newRow("an accessibility out of range is its number") << "accessibility" << 5
                                                                 << QJsonValue(5);
    // The value 0 is a listed decoration whose text is empty, so it is written as "" and not as
    // the number 0.
    QTest::newRow("no decoration is the empty text") << "decoration" << 0 << QJsonValue("");
    QTest::newRow("decoration kz::dao::ptr") << "decoration" << 4 << QJsonValue("kz::dao::ptr");
    QTest::newRow("a decoration out of range is its number") << "decoration" << 6
                                                             << QJsonValue(6);
    QTest::newRow("collection QLinkedList") << "collection" << 9 << QJsonValue("QLinkedList");
    QTest::newRow("collection std::unordered_set") << "collection" << 17
                                                   << QJsonValue("std::unordered_set");
    // Together with the row before, this marks the upper end of the list: 17 still has a text and
    // 18 is written as a number.
    QTest::newRow("a collection out of range is its number") << "collection" << 18
                                                             << QJsonValue(18);
}

void RelationshipTest::jsonTextsWritten()
{
    QFETCH(QString, member);
    QFETCH(int, value);
    QFETCH(QJsonValue, text);

    QJsonValue written;
    if (member == QLatin1String("type_relation")) {
        relationship object;
        object.setType(static_cast<relationship::type_relation>(value));
        written = writtenMember(object, member);
    } else if (member == QLatin1String("accessibility")) {
        model::property object;
        object.setAccessibility(static_cast<model::property::enum_accessibility>(value));
        written = writtenMember(object, member);
    } else {
        property_type object;
        // Both members get the same value, but only the one named by the row is looked at. For 17
        // the collection has a text while the decoration is out of range, which does not matter
        // here.
        object.setDecoration(static_cast<property_type::enum_decoration>(value));
        object.setCollection(static_cast<property_type::enum_collection>(value));
        written = writtenMember(object, member);
    }

    // QJsonValue compares the type too, so the number 7 does not equal the text "7".
    QCOMPARE(written, text);
    // Read back, the number is kept.
    if (text.isDouble()) {
        // The object holding one member is read into all three classes. Reading must therefore
        // succeed when a class finds none of its members, and only the class that owns the member
        // is then asked for its value.
        const QJsonObject object{{member, written}};
        relationship kind;
        model::property access;
        property_type type;
        QVERIFY(kind.fromJson_(object, QString()).getValue());
        QVERIFY(access.fromJson_(object, QString()).getValue());
        QVERIFY(type.fromJson_(object, QString()).getValue());
        const int read = member == QLatin1String("type_relation")   ? int(kind.getType())
                         : member == QLatin1String("accessibility") ? int(access.getAccessibility())
                         : member == QLatin1String("decoration")    ? int(type.getDecoration())
                                                                    : int(type.getCollection());
        QCOMPARE(read, value);
    }
}

// Texts are matched without regard to case or surrounding blanks, and an unknown text gives a
// default instead of an error. Numbers are rounded and taken as they are.
void RelationshipTest::jsonTextsRead_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("json");
    QTest::addColumn<int>("value");

    QTest::newRow("kind: a short text in capitals with blanks") << "type_relation"
                                                                << QJsonValue(" N-N ") << 3;
    QTest::newRow("kind: a JSON text in mixed case") << "type_relation"
                                                     << QJsonValue("One-To-Many") << 1;
    // The fallback for a kind is many-to-one, 2, which is not the enumeration's zero value.
    QTest::newRow("kind: an unknown text is many-to-one") << "type_relation" << QJsonValue("1:n")
                                                          << 2;
    QTest::newRow("kind: 2.5 rounds away from zero") << "type_relation" << QJsonValue(2.5) << 3;
    // Read with the row before, this fixes the rounding of halves: truncating would give -1 here,
    // and rounding to even would give 2 for 2.5.
    QTest::newRow("kind: -1.5 rounds away from zero") << "type_relation" << QJsonValue(-1.5)
                                                      << -2;
    // A boolean is not converted to a number; true would otherwise be read as 1, one-to-many.
    QTest::newRow("kind: a boolean is many-to-one") << "type_relation" << QJsonValue(true) << 2;
    QTest::newRow("accessibility: private in capitals") << "accessibility"
                                                        << QJsonValue(" PRIVATE") << 2;
    QTest::newRow("accessibility: an unknown text is public") << "accessibility"
                                                              << QJsonValue("friend") << 0;
    QTest::newRow("accessibility: a number") << "accessibility" << QJsonValue(1.4) << 1;
    QTest::newRow("accessibility: null is public") << "accessibility" << QJsonValue() << 0;
    QTest::newRow("decoration: std::shared_ptr in capitals with blanks")
        << "decoration" << QJsonValue("  STD::SHARED_PTR ") << 5;
    QTest::newRow("decoration: another pointer text is none") << "decoration"
                                                              << QJsonValue("std::unique_ptr") << 0;
    QTest::newRow("decoration: 4.5 rounds to 5") << "decoration" << QJsonValue(4.5) << 5;
    // No listed decoration has the number 40, yet it is stored. This is what lets out-of-range
    // numbers survive being written and read again.
    QTest::newRow("decoration: a number is taken without range check")
        << "decoration" << QJsonValue(40) << 40;
    QTest::newRow("collection: qmultimap") << "collection" << QJsonValue("qmultimap") << 15;
    QTest::newRow("collection: an array is none") << "collection" << QJsonValue(QJsonArray()) << 0;
}

void RelationshipTest::jsonTextsRead()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, json);
    QFETCH(int, value);

    const QJsonObject object{{member, json}};
    // No row expects this value, so it can't be mistaken for a result.
    int read = -100;
    if (member == QLatin1String("type_relation")) {
        relationship target;
        // The reader must report success even for unknown texts, null or a wrong JSON type,
        // because those fall back to a default.
        QVERIFY(target.fromJson_(object, QString()).getValue());
        read = target.getType();
    } else if (member == QLatin1String("accessibility")) {
        model::property target;
        QVERIFY(target.fromJson_(object, QString()).getValue());
        read = target.getAccessibility();
    } else {
        property_type target;
        QVERIFY(target.fromJson_(object, QString()).getValue());
        read = member == QLatin1String("decoration") ? int(target.getDecoration())
                                                     : int(target.getCollection());
    }

    QCOMPARE(read, value);
}

// The property, its type and its relationship point back at each other. Writing the way back as an
// id alone keeps the output finite, whereas the type and the relationship are written in full
// inside the property.
void RelationshipTest::aPropertysJsonNamesItsOwnersByIdOnly()
{
    const model::relationship_ptr relation = carriedRelation(RelationShape());
    const model::property_ptr carrier = relation->getProperty();
    carrier->setEntity(std::make_shared<model::entity>(4));
    // carriedRelation leaves this link unset, so it is made here to give the type an owner to
    // name. The ids 3, 4, 5, 6 and 9 all differ, so a mixed-up reference would show.
    carrier->getType()->setProperty(carrier);
    carrier->getType()->setEnumeration(std::make_shared<model::enumeration>(6));
    relation->setInverse(std::make_shared<model::property>(9, false));
    const QJsonObject onlyId5{{"id", 5}};

    const QJsonObject json = carrier->toJson_(QString()).toObject();

    // The whole nested object is compared, so any member besides the id would fail the check.
    QCOMPARE(json.value("entity_id"), QJsonValue(QJsonObject{{"id", 4}}));
    const QJsonObject type = json.value("property_type_id").toObject();
    QCOMPARE(type.value("decoration"), QJsonValue("std::shared_ptr"));
    QCOMPARE(type.value("property_id"), QJsonValue(onlyId5));
    QCOMPARE(type.value("entity_id"), QJsonValue(QJsonObject{{"id", 3}}));
    QCOMPARE(type.value("enumeration_id"), QJsonValue(QJsonObject{{"id", 6}}));
    const QJsonObject written = json.value("relation_id").toObject();
    QCOMPARE(written.value("type_relation"), QJsonValue("many-to-one"));
    QCOMPARE(written.value("property_id"), QJsonValue(onlyId5));
    QCOMPARE(written.value("inverse_property_id"), QJsonValue(QJsonObject{{"id", 9}}));
}

#include "relationship_test.moc"
