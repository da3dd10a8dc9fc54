// Validation of an enumeration: the exact messages of its name, namespace,
// uniqueness in the project and value rules.

#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/enumeration.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace model_test;

namespace {

// It ends inside the quotes, so a row goes on with the key and the closing quote: kColor + "A',
// enum value cannot be empty".
const QString kColor = QStringLiteral("Enumeration 'Color' : enum key '");

} // namespace

// Each test that stores names opens its own database as a local, so rows don't see each other's
// names. There is no cleanup slot here: a test that changes a global switch has to set it back
// itself.
class EnumerationValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void theStoredEnumerationDoesNotConflictWithItself_data();
    void theStoredEnumerationDoesNotConflictWithItself();
    void validationSwitchedOff();
};

TVL_TEST_CLASS(EnumerationValidationTest);

void EnumerationValidationTest::messages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameSpace");
    // A pair is written "KEY=value"; "A=" gives the key A an empty value.
    QTest::addColumn<QStringList>("pairs");
    // Stored names are written "namespace|name", and "|Color" is a name without namespace. The
    // entities column uses the same form.
    QTest::addColumn<QStringList>("enumerations");
    QTest::addColumn<QStringList>("entities");
    QTest::addColumn<QStringList>("messages");

    const QStringList valid{"RED=0", "GREEN=0x1F"};
    const QStringList none;
    // The stored names are near misses: "app|Color" and "gfx|Color" differ in namespace and
    // "|Colour" in spelling, so none equals a Color without namespace.
    QTest::newRow("a valid enumeration adds nothing")
        << "Color" << "" << valid << QStringList{"app|Color", "|Colour"} << QStringList{"gfx|Color"}
        << none;
    QTest::newRow("an empty name")
        << "" << "" << valid << none << none << QStringList{"Enumeration name cannot be empty"};
    QTest::newRow("a name with a blank")
        << "my enum" << "" << valid << none << none
        << QStringList{"Enumeration name 'my enum' is not valid"};
    QTest::newRow("a template-like name passes") << "Color<T>" << "" << valid << none << none << none;
    QTest::newRow("a namespace with :: passes") << "Color" << "app::gfx" << valid << none << none
                                                << none;
    // Taking "::" off leaves ":gfx", which still holds a colon; the fault gives a single message
    // that quotes the whole namespace.
    QTest::newRow("a part holding ':' fails once")
        << "Color" << "app:::gfx" << valid << none << none
        << QStringList{"Enumeration namespace 'app:::gfx' is not valid (example : 'my_app::my_namespace')"};
    QTest::newRow("a namespace with a dot fails once")
        << "Color" << "app.gfx" << valid << none << none
        << QStringList{"Enumeration namespace 'app.gfx' is not valid (example : 'my_app::my_namespace')"};
    QTest::newRow("a new enumeration named like a stored one of its namespace")
        << "Color" << "app" << valid << QStringList{"app|Color"} << none
        << QStringList{"Enumeration name 'app::Color' already exists in the project"};
    // An entity blocks the name just as an enumeration does, and the message doesn't tell which
    // kind was found.
    QTest::newRow("an entity of the same namespace and name conflicts")
        << "Color" << "app" << valid << none << QStringList{"app|Color"}
        << QStringList{"Enumeration name 'app::Color' already exists in the project"};
    // The absent namespace has to match an absent one in the database, which a plain SQL
    // comparison with NULL would not do.
    QTest::newRow("a stored enumeration without namespace is found")
        << "Color" << "" << valid << QStringList{"|Color"} << none
        << QStringList{"Enumeration name 'Color' already exists in the project"};
    QTest::newRow("a stored entity without namespace is found")
        << "Color" << "" << valid << none << QStringList{"|Color"}
        << QStringList{"Enumeration name 'Color' already exists in the project"};
    // Case counts in the name, tried against an enumeration, and in the namespace, tried against
    // an entity.
    QTest::newRow("names differing in case do not conflict")
        << "Color" << "app" << valid << QStringList{"app|color"} << QStringList{"APP|Color"} << none;
    QTest::newRow("an empty list")
        << "Color" << "" << QStringList() << none << none
        << QStringList{"An enumeration must have at least one value"};
    // It is the value that has to be unique: the keys A and B differ, and the message names the
    // value.
    QTest::newRow("a repeated value")
        << "Color" << "" << QStringList{"A=1", "B=1"} << none << none
        << QStringList{"Enum value '1' must be unique in the list"};
    // B and C each repeat the value of A, so there is one message for each of them.
    QTest::newRow("a value met three times is reported twice")
        << "Color" << "" << QStringList{"A=1", "B=1", "C=1"} << none << none
        << QStringList{"Enum value '1' must be unique in the list",
                       "Enum value '1' must be unique in the list"};
    // FF passes without the 0x prefix, so letters from A to F alone don't make a value invalid.
    QTest::newRow("decimal, negative and hexadecimal values pass")
        << "Color" << "" << QStringList{"A=10", "B=-3", "C=0x1f", "D=FF"} << none << none << none;
    // Checking goes on after the first bad value, and every message names the key it belongs to.
    QTest::newRow("a decimal fraction and a bad hexadecimal value fail")
        << "Color" << "" << QStringList{"A=1.5", "B=0xZ"} << none << none
        << QStringList{kColor + "A', enum value '1.5' is not valid (value can be a number base 10 or hexa base 16)",
                       kColor + "B', enum value '0xZ' is not valid (value can be a number base 10 or hexa base 16)"};
    // An empty value gets its own message and not the "not valid" one as well.
    QTest::newRow("an empty value")
        << "Color" << "" << QStringList{"A="} << none << none
        << QStringList{kColor + "A', enum value cannot be empty"};
    // One broken rule doesn't stop the next: name, namespace and values are all reported, in that
    // order.
    QTest::newRow("the messages come in rule order")
        << "" << "a.b" << QStringList() << none << none
        << QStringList{"Enumeration name cannot be empty",
                       "Enumeration namespace 'a.b' is not valid (example : 'my_app::my_namespace')",
                       "An enumeration must have at least one value"};
}

void EnumerationValidationTest::messages()
{
    QFETCH(QString, name);
    QFETCH(QString, nameSpace);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, enumerations);
    QFETCH(QStringList, entities);
    const model_database database;
    // The competing names are put there before the check, which looks them up in the database.
    QVERIFY(storeQualifiedNames(database, QStringLiteral("t_enumeration"), enumerations));
    QVERIFY(storeQualifiedNames(database, QStringLiteral("t_entity"), entities));

    model::enumeration enumeration;
    enumeration.setName(name);
    // An absent namespace is a null text, as a new enumeration holds it.
    enumeration.setNamespace(nameSpace.isEmpty() ? QString() : nameSpace);
    addKeyValuePairs(enumeration, pairs);
    kz::KzInvalidValueX invalid;
    enumeration.kzIsValid(invalid);
    // QTEST compares with the "messages" column of the current row, texts and order both.
    QTEST(failureMessages(invalid), "messages");
}

void EnumerationValidationTest::theStoredEnumerationDoesNotConflictWithItself_data()
{
    QTest::addColumn<QStringList>("entities");
    QTest::addColumn<bool>("conflict");

    QTest::newRow("alone") << QStringList() << false;
    // The same entity name is a conflict for a new enumeration in messages_data(), but not for one
    // that is already saved.
    QTest::newRow("even beside an entity of the same name") << QStringList{"app|Color"} << false;
}

void EnumerationValidationTest::theStoredEnumerationDoesNotConflictWithItself()
{
    QFETCH(QStringList, entities);
    QFETCH(bool, conflict);
    const model_database database;
    const auto stored = std::make_shared<model::enumeration>();
    stored->setName(QStringLiteral("Color"));
    stored->setNamespace(QStringLiteral("app"));
    stored->addOrModifyKeyValue(QStringLiteral("RED"), QStringLiteral("0"));
    // Comparing the text, not just a flag, puts the database's own words in the test log if the
    // save fails.
    QCOMPARE(stored->kzSave(nullptr).text(), QString());
    // The entity's name is added after the save, so the enumeration was alone when it was stored.
    QVERIFY(storeQualifiedNames(database, QStringLiteral("t_entity"), entities));

    kz::KzInvalidValueX invalid;
    stored->kzIsValid(invalid);
    // Any message at all counts as a conflict, so the enumeration also has to pass the other
    // rules; hence its name and its one value.
    QCOMPARE(!invalid.isEmpty(), conflict);
}

void EnumerationValidationTest::validationSwitchedOff()
{
    model::persistable::setDisableValidation(true);
    // A default enumeration has neither name nor value, so it would give messages if the switch
    // were ignored.
    model::enumeration enumeration;
    kz::KzInvalidValueX invalid;
    enumeration.kzIsValid(invalid);
    // Set back before the comparison, because a failing QCOMPARE leaves the function at once and
    // would keep validation off for the tests that follow.
    model::persistable::setDisableValidation(false);
    // count() is compared with a long, since QCOMPARE wants the same type on both sides.
    QCOMPARE(invalid.count(), 0L);
}

#include "enumeration_validation_test.moc"
