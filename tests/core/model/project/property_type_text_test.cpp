// The C++ type text of a property, assembled from its type object, its
// relationship and the primary keys of the entities involved, and the
// classification of that text.

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QtTest>

using model::property_type;
using model::relationship;

namespace {

// A current project in memory: entities "order" (1, primary key "id" long),
// "shop::customer" (2, primary key "id" long), "tag" (3, primary key "code"
// QString) and "cycle_a" (4) and "cycle_b" (5) whose primary keys point at
// each other's entity; enumeration 9 "app::Color".
class TypedProject
{
public:
    // The order matters: the two lists must exist before anything is added, both cycle entities
    // before their keys are linked, and the project becomes the current one only when it is
    // complete.
    TypedProject() : m_project(std::make_shared<model::project>())
    {
        m_project->setListOfAllEntities(std::make_shared<model::list_of_entity>());
        m_project->setListOfAllEnums(std::make_shared<model::list_of_enumeration>());
        addEntity(1, QString(), QStringLiteral("order"), QStringLiteral("id"), QStringLiteral("long"));
        addEntity(2, QStringLiteral("shop"), QStringLiteral("customer"), QStringLiteral("id"),
                  QStringLiteral("long"));
        addEntity(3, QString(), QStringLiteral("tag"), QStringLiteral("code"),
                  QStringLiteral("QString"));
        // The keys of the two cycle entities have no primitive type, because their text is meant
        // to come from the relationship added below.
        const model::entity_ptr first = addEntity(4, QString(), QStringLiteral("cycle_a"),
                                                  QStringLiteral("a_id"), QString());
        const model::entity_ptr second = addEntity(5, QString(), QStringLiteral("cycle_b"),
                                                   QStringLiteral("b_id"), QString());
        linkKey(first, second);
        linkKey(second, first);
        auto color = std::make_shared<model::enumeration>(9);
        color->setNamespace(QStringLiteral("app"));
        color->setName(QStringLiteral("Color"));
        m_project->getListOfAllEnums()->insert(9, color);
        context::ctx_project::setProject(m_project);
    }

    // The current project is cleared first, so no lookup can reach this project while it is being
    // taken down.
    ~TypedProject()
    {
        context::ctx_project::setProject(model::project_ptr());
        m_project->terminate();
    }

    model::entity_ptr entity(long id) const { return m_project->getEntityById(id); }

private:
    // The key gets the id of its entity times 100, so entity 3 has key 300. It is entered both as
    // the primary key and in the property list, under the same id.
    model::entity_ptr addEntity(long id, const QString &nameSpace, const QString &name,
                                const QString &keyName, const QString &keyType)
    {
        auto added = std::make_shared<model::entity>(id);
        added->setNamespace(nameSpace);
        added->setName(name);
        auto key = std::make_shared<model::property>(id * 100, true);
        key->setName(keyName);
        key->setEntity(added);
        key->getType()->setPrimitiveType(keyType);
        added->setPropertyId(key);
        auto properties = std::make_shared<model::list_of_property>();
        properties->insert(key->getId(), key);
        added->setListOfProperty(properties);
        m_project->getListOfAllEntities()->insert(id, added);
        return added;
    }

    // The primary key of `from` becomes a many-to-one relationship towards `to`.
    static void linkKey(const model::entity_ptr &from, const model::entity_ptr &to)
    {
        const model::property_ptr key = from->getPropertyId(false);
        key->getType()->setEntity(to);
        key->getType()->setDecoration(property_type::decoration_std_shared_ptr);
        // The relationship id is the entity id times 1000, giving 4000 and 5000.
        auto relation = std::make_shared<relationship>(from->getId() * 1000);
        // Relationship and property are told about each other separately; both calls are needed
        // for the link to work in both directions.
        relation->setProperty(key);
        key->setRelation(relation);
    }

    model::project_ptr m_project;
};

// Describes a property as plain values, so a data row can be written before any project exists;
// typedProperty turns it into objects later.
struct TypeShape
{
    // An id of 0 stands for an entity that the project does not hold.
    long entityId = 1;
    QString primitiveType;
    int decoration = 0;
    int collection = 0;
    // A negative value means no relationship, which leaves 0 free to be a real kind.
    int relationKind = -1;
    long targetId = 0;
    bool primaryKey = false;
    long enumerationId = 0;
};

model::property_ptr typedProperty(const TypedProject &project, const TypeShape &shape)
{
    auto typed = std::make_shared<model::property>(77, shape.primaryKey);
    tvltest::terminateAtEndOfClass(typed);
    // The name shows up in the typedef and alias forms, as in type_id.
    typed->setName(QStringLiteral("id"));
    // The project holds entities 1 to 5, so a new entity with id 42 cannot be found in it.
    typed->setEntity(shape.entityId ? project.entity(shape.entityId)
                                   : std::make_shared<model::entity>(42));
    const model::property_type_ptr type = typed->getType();
    type->setPrimitiveType(shape.primitiveType);
    type->setDecoration(static_cast<property_type::enum_decoration>(shape.decoration));
    type->setCollection(static_cast<property_type::enum_collection>(shape.collection));
    // This enumeration has only an id. Its namespace and name must come from the current project's
    // enumeration with the same id.
    if (shape.enumerationId)
        type->setEnumeration(std::make_shared<model::enumeration>(shape.enumerationId));
    if (shape.relationKind >= 0) {
        // The target is set on the type object; the relationship gets only its kind and its
        // property.
        type->setEntity(project.entity(shape.targetId));
        auto relation = std::make_shared<relationship>(88);
        relation->setType(static_cast<relationship::type_relation>(shape.relationKind));
        relation->setProperty(typed);
        typed->setRelation(relation);
    }
    return typed;
}

TypeShape plain(const QString &primitiveType, int decoration = 0, int collection = 0)
{
    TypeShape shape;
    shape.primitiveType = primitiveType;
    shape.decoration = decoration;
    shape.collection = collection;
    return shape;
}

// The primitive type stays empty, because the text of a relationship is built from its target
// entity.
TypeShape related(int kind, long targetId, int decoration, int collection)
{
    TypeShape shape = plain(QString(), decoration, collection);
    shape.relationKind = kind;
    shape.targetId = targetId;
    return shape;
}

} // namespace

// QTest::addColumn and QFETCH need this for a type of our own, and the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(TypeShape)

class PropertyTypeTextTest : public QObject
{
    Q_OBJECT

private slots:
    void typeText_data();
    void typeText();
    void forms_data();
    void forms();
    void classification_data();
    void classification();
    void primitiveTypeFields_data();
    void primitiveTypeFields();
    void enumerationTargetIsResolvedThroughTheProject();
};

TVL_TEST_CLASS(PropertyTypeTextTest);

void PropertyTypeTextTest::typeText_data()
{
    QTest::addColumn<TypeShape>("shape");
    QTest::addColumn<QString>("text");

    // Collection 11 is QMap. The primitive type is QString, so a key text of long cannot have been
    // taken from the property's own type.
    TypeShape primaryKey = plain(QStringLiteral("QString"), 0, 11);
    primaryKey.primaryKey = true;
    TypeShape unknownEntity = plain(QStringLiteral("long"));
    unknownEntity.entityId = 0;
    TypeShape enumerated = plain(QString(), 0, 10);
    enumerated.enumerationId = 9;
    // Entity 3 has a QString key, so the QHash must be keyed by QString and not by the long that
    // the other rows show.
    TypeShape taggedMap = plain(QStringLiteral("int"), 0, 8);
    taggedMap.entityId = 3;
    TypeShape cycleMap = plain(QStringLiteral("QString"), 0, 11);
    cycleMap.entityId = 4;

    QTest::newRow("a plain type without decoration or container") << plain("long") << "long";
    QTest::newRow("each decoration wraps the text")
        << plain("bool", 3) << "boost::optional<bool>";
    // Built from the inside out: QString, then decoration 4 gives kz::dao::ptr<QString>, then
    // collection 13 puts QVector around it with a space before the last bracket.
    QTest::newRow("a container of a decorated type, closing brackets apart")
        << plain("QString", 4, 13) << "QVector<kz::dao::ptr<QString> >";
    QTest::newRow("a keyed container takes the entity's primary-key type")
        << plain("QString", 0, 11) << "QMap<long, QString>";
    QTest::newRow("the primary key itself: the key text is long")
        << primaryKey << "QMap<long, QString>";
    QTest::newRow("a text primary key names the key of a keyed container")
        << taggedMap << "QHash<QString, int>";
    // Collection 10 is QList, as the one-to-many row shows, but a relationship to a single entity
    // leaves it out of the text.
    QTest::newRow("many-to-one: the target's key, no container whatever the collection")
        << related(relationship::many_to_one, 2, 5, 10) << "std::shared_ptr<shop::customer>";
    QTest::newRow("one-to-one: no container either")
        << related(relationship::one_to_one, 1, 2, 1) << "QSharedPointer<order>";
    QTest::newRow("one-to-many in a list")
        << related(relationship::one_to_many, 1, 5, 10) << "QList<std::shared_ptr<order> >";
    QTest::newRow("one-to-many in a keyed collection keyed by the target's primary key")
        << related(relationship::one_to_many, 1, 5, 1)
        << "kz::KzCollection<long, std::shared_ptr<order> >";
    // Owner and target have keys of different types here: order has a long, tag a QString. The
    // QString in the result shows that the target's key is used.
    QTest::newRow("many-to-many towards a text primary key")
        << related(relationship::many_to_many, 3, 1, 16)
        << "std::unordered_map<QString, boost::shared_ptr<tag> >";
    QTest::newRow("an enumeration target gives its key and C++ name")
        << enumerated << "QList<app::Color::enum_Color>";
    QTest::newRow("an entity the project does not hold gives an empty text")
        << unknownEntity << "";
    // The key of cycle_a is a shared pointer to cycle_b, and that becomes the key of the map. The
    // key of cycle_b leads back to cycle_a, so the lookup must stop by itself.
    QTest::newRow("primary keys pointing at each other's entity end with long")
        << cycleMap << "QMap<std::shared_ptr<cycle_b>, QString>";
}

void PropertyTypeTextTest::typeText()
{
    QFETCH(TypeShape, shape);
    QFETCH(QString, text);

    // The project comes first because the property takes its entities from it and the type text
    // looks them up in the current project.
    const TypedProject project;
    const model::property_ptr typed = typedProperty(project, shape);

    QCOMPARE(typed->getTypeDesc(false, false, QString()), text);
}

void PropertyTypeTextTest::forms_data()
{
    QTest::addColumn<bool>("typedefForm");
    QTest::addColumn<bool>("aliasForm");
    QTest::addColumn<bool>("inProject");
    QTest::addColumn<QString>("text");

    QTest::newRow("typedef form") << true << false << true << "typedef long type_id;";
    // The typedef text does not contain the given my::, so the third argument matters for the
    // alias form only.
    QTest::newRow("typedef form wins over the alias form")
        << true << true << true << "typedef long type_id;";
    QTest::newRow("alias form after the given text") << false << true << true << "my::type_id";
    QTest::newRow("outside the project every form is empty") << true << true << false << "";
}

void PropertyTypeTextTest::forms()
{
    QFETCH(bool, typedefForm);
    QFETCH(bool, aliasForm);
    QFETCH(bool, inProject);
    QFETCH(QString, text);

    const TypedProject project;
    TypeShape shape = plain(QStringLiteral("long"));
    // 0 selects the entity outside the project, which empties the text before the form is
    // considered.
    shape.entityId = inProject ? 1 : 0;
    const model::property_ptr typed = typedProperty(project, shape);

    QCOMPARE(typed->getTypeDesc(typedefForm, aliasForm, QStringLiteral("my::")), text);
}

void PropertyTypeTextTest::classification_data()
{
    QTest::addColumn<TypeShape>("shape");
    QTest::addColumn<bool>("fullType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kinds");

    const TypeShape pair = plain(QStringLiteral("std::pair<long, QString>"));
    // With fullType false the index picks one field of the primitive type. With true the whole
    // type text is judged, and a pair as a whole is none of the four kinds.
    QTest::newRow("first field of a pair") << pair << false << 0 << "number";
    QTest::newRow("second field of a pair") << pair << false << 1 << "string";
    QTest::newRow("a pair as a whole is none") << pair << true << 0 << "";
    QTest::newRow("a field past the end is none") << pair << false << 2 << "";
    // In full the text is boost::optional<bool>, which is no boolean; without the decoration it is
    // bool, which is one.
    QTest::newRow("a decorated boolean in full is none") << plain("bool", 3) << true << 0 << "";
    QTest::newRow("a decorated boolean's primitive type") << plain("bool", 3) << false << 0
                                                          << "boolean";
    QTest::newRow("a decimal is a number too") << plain("double") << true << 0 << "number decimal";
    // Index -1 takes the primitive type as a whole, so a name of two words is still recognized.
    QTest::newRow("an unsigned number") << plain("unsigned long") << false << -1 << "number";
    QTest::newRow("a standard string in full") << plain("std::string") << true << 0 << "string";
    QTest::newRow("comparison is case-sensitive") << plain("Bool") << false << 0 << "";
    QTest::newRow("a container of numbers is none") << plain("long", 0, 10) << true << 0 << "";
}

void PropertyTypeTextTest::classification()
{
    QFETCH(TypeShape, shape);
    QFETCH(bool, fullType);
    QFETCH(int, index);
    QFETCH(QString, kinds);

    const TypedProject project;
    const model::property_ptr typed = typedProperty(project, shape);
    // The kinds are collected in a fixed order, boolean, number, decimal, string, and the expected
    // texts must follow it: a double reads "number decimal".
    QStringList found;
    if (typed->isBoolean(fullType, index))
        found.append(QStringLiteral("boolean"));
    if (typed->isNumber(fullType, index))
        found.append(QStringLiteral("number"));
    if (typed->isDecimal(fullType, index))
        found.append(QStringLiteral("decimal"));
    if (typed->isString(fullType, index))
        found.append(QStringLiteral("string"));

    QCOMPARE(found.join(QLatin1Char(' ')), kinds);
}

void PropertyTypeTextTest::primitiveTypeFields_data()
{
    QTest::addColumn<QString>("primitiveType");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("composite");
    QTest::addColumn<QString>("field");

    QTest::newRow("a pair, first field") << "std::pair<long, QString>" << 0 << true << "long";
    QTest::newRow("a pair, second field") << "std::pair<long, QString>" << 1 << true << "QString";
    QTest::newRow("a pair, past the end") << "std::pair<long, QString>" << 2 << true << "";
    // Index -1 is a special value for the whole text and not the last field.
    QTest::newRow("a pair, -1 is the whole text")
        << "std::pair<long, QString>" << -1 << true << "std::pair<long, QString>";
    // Counted from the end of two fields, -2 is the first one, long.
    QTest::newRow("a pair, -2 counts from the end") << "std::pair<long, QString>" << -2 << true
                                                    << "long";
    QTest::newRow("a tuple in any case") << "std::TUPLE<int, bool, double>" << 2 << true
                                         << "double";
    // Brackets are not matched when cutting: without the outer template the text splits into long,
    // QMap<QString and int>, so index 2 gives the last piece with its bracket.
    QTest::newRow("a nested template is cut at its own commas")
        << "QPair<long, QMap<QString, int>>" << 2 << true << "int>";
    QTest::newRow("a plain type, index 0") << "long" << 0 << false << "long";
    QTest::newRow("a plain type, index 1") << "long" << 1 << false << "";
    // A template with a single argument is not split, so index 0 returns the whole text.
    QTest::newRow("a list is not composite") << "QList<long>" << 0 << false << "QList<long>";
}

void PropertyTypeTextTest::primitiveTypeFields()
{
    QFETCH(QString, primitiveType);
    QFETCH(int, index);
    QFETCH(bool, composite);
    QFETCH(QString, field);

    property_type type;
    type.setPrimitiveType(primitiveType);

    QCOMPARE(type.isPrimitiveTypeComposite(), composite);
    QCOMPARE(type.getPrimitiveType(index), field);
}

void PropertyTypeTextTest::enumerationTargetIsResolvedThroughTheProject()
{
    auto type = std::make_shared<property_type>();
    const auto stub = std::make_shared<model::enumeration>(9);
    type->setEnumeration(stub);
    // No project is current here, so the enumeration with only an id is used. The text is
    // namespace and name, then ::enum_ and the name again, and with both empty only ::enum_
    // remains.
    QCOMPARE(type->getPrimitiveType(), QStringLiteral("::enum_"));
    QCOMPARE(type->getEnumeration(), stub);

    // From here on id 9 can be looked up, so the same type object gives app::Color::enum_Color
    // without being set again.
    const TypedProject project;
    QCOMPARE(type->getPrimitiveType(), QStringLiteral("app::Color::enum_Color"));
    // The lookup replaces the enumeration that was set by hand with the one the project holds.
    QVERIFY(type->getEnumeration() != stub);
    QCOMPARE(type->getEnumeration()->getName(), QStringLiteral("Color"));
}

#include "property_type_text_test.moc"
