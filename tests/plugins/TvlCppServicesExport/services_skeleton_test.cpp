// The class-skeleton generators of the services export: related classes,
// constructors with their initialisers, and the key type registration.

#include "services_shop_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "support/test_registry.h"

#include <QtTest>

// Covers texts that must fit together in the generated class: base and member initialisers,
// declarations and includes of related classes, and the key's registration. Each case starts from
// a fresh shop_fixture.
class CppServicesSkeletonTest : public QObject
{
    Q_OBJECT

private slots:
    void shopTexts_data();
    void shopTexts();
    void initialiserRules_data();
    void initialiserRules();
    void relatedClassesOnceEach();
    void baseOutsideTheProjectIsNoBase();
    void entityWithoutKey();
    void compositeKeyGetsATypedef();
};

TVL_TEST_CLASS(CppServicesSkeletonTest);

void CppServicesSkeletonTest::shopTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    // m_quantity, an optional, and m_customer, a relation, are missing from the list: their types
    // construct themselves empty. The key is a plain long without a default and gets 0.
    QTest::newRow("constructor: key and string default")
        << "sales::Order" << "IMPLEMENT_CONSTRUCTOR" << "Order::Order() : m_id(0), m_note(\"a \\\"b\\\" \\\\c\") { ; }";
    QTest::newRow("constructor from the key: the key member takes the id")
        << "sales::Order" << "IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY"
        << "Order::Order(const long & id) : m_id(id), m_note(\"a \\\"b\\\" \\\\c\") { ; }";
    // C++ constructs the base before the members whatever the list says, so the base comes first
    // in the text too.
    QTest::newRow("constructor of a derived entity starts with its base")
        << "VipCustomer" << "IMPLEMENT_CONSTRUCTOR" << "VipCustomer::VipCustomer() : Customer(), m_level(0) { ; }";
    // The key member m_code belongs to Customer, and a derived class cannot initialise a member of
    // its base, so the id is passed to the base's constructor. Its type, QString, also comes from
    // the base's key.
    QTest::newRow("a key held by the base only reaches the base")
        << "VipCustomer" << "IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY"
        << "VipCustomer::VipCustomer(const QString & id) : Customer(id), m_level(0) { ; }";
    // The text key has no default and the other property is a collection, so nothing is left to
    // initialise and the colon must go as well.
    QTest::newRow("no initialiser at all") << "Customer" << "IMPLEMENT_CONSTRUCTOR" << "Customer::Customer() { ; }";
    QTest::newRow("a text key") << "Customer" << "IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY"
                                << "Customer::Customer(const QString & id) : m_code(id) { ; }";
    QTest::newRow("forward declaration of a target without namespace")
        << "sales::Order" << "LIST_FORWARD_DECLARATION" << "class Customer;\n";
    // The class lives in services inside the entity's own namespace, so both are opened, and they
    // are closed in reverse order.
    QTest::newRow("forward declaration inside the target's services namespace")
        << "Customer" << "LIST_FORWARD_DECLARATION"
        << "namespace sales {\nnamespace services {\nclass Order;\n} // namespace services\n} // namespace sales\n";
    // Customer has a relation to sales::Order, but VipCustomer adds none itself, so its text stays
    // empty.
    QTest::newRow("relations of the base are not visited") << "VipCustomer" << "LIST_FORWARD_DECLARATION" << "";
    QTest::newRow("include of the target's services header")
        << "sales::Order" << "INCLUDE_FORWARD_DECLARATION" << "#include \"../include/Customer.services.gen.h\"\n";
    // The :: of the key cannot stay in the file name and becomes an underscore: sales::Order gives
    // sales_Order.
    QTest::newRow("include of a namespaced target")
        << "Customer" << "INCLUDE_FORWARD_DECLARATION" << "#include \"../include/sales_Order.services.gen.h\"\n";
    QTest::newRow("no relation, no include") << "ref::Country" << "INCLUDE_FORWARD_DECLARATION" << "";
    QTest::newRow("a long key registers nothing") << "sales::Order" << "KZ_REGISTER_PRIMARY_KEY_TYPE" << "";
    QTest::newRow("a text key is registered") << "Customer" << "KZ_REGISTER_PRIMARY_KEY_TYPE"
                                              << "KZ_REGISTER_PRIMARY_KEY(Customer, QString)";
    QTest::newRow("an inherited key is registered for the derived entity")
        << "VipCustomer" << "KZ_REGISTER_PRIMARY_KEY_TYPE" << "KZ_REGISTER_PRIMARY_KEY(VipCustomer, QString)";
    QTest::newRow("read-only entities are not special") << "ref::Country" << "IMPLEMENT_CONSTRUCTOR"
                                                        << "Country::Country() : m_id(0) { ; }";
}

void CppServicesSkeletonTest::shopTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    QCOMPARE(services_test::placeholderText(shop, *shop.entity(key), placeholder), expected);
}

// The letters in the row names group the rules. Built-in types need a value, as C++ would leave
// such members uninitialised, whereas QString or QDateTime constructs itself and gets an
// initialiser only with a default.
void CppServicesSkeletonTest::initialiserRules_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("initialiser");

    // The default holds a quote, a backslash, a line feed and a tab. Each must become an escape
    // sequence, or the generated literal would end early or break across lines.
    QTest::newRow("a: string default escaped in full") << "QString" << "x\"y\\z\n\tw" << "m_p(\"x\\\"y\\\\z\\n\\tw\")";
    QTest::newRow("a: std::string default") << "std::string" << "abc" << "m_p(\"abc\")";
    QTest::newRow("string without default: nothing") << "QString" << "" << "";
    QTest::newRow("b: boolean without default") << "bool" << "" << "m_p(false)";
    QTest::newRow("c: decimal without default") << "double" << "" << "m_p(0.0)";
    QTest::newRow("c: float without default") << "float" << "" << "m_p(0.0)";
    QTest::newRow("d: number without default") << "int" << "" << "m_p(0)";
    QTest::newRow("d: unsigned number without default") << "unsigned long" << "" << "m_p(0)";
    // From here a default is written as stored, without quotes, so a call such as
    // QDateTime::currentDateTime() works as well as a plain 5.
    QTest::newRow("e: boolean default as stored") << "bool" << "true" << "m_p(true)";
    QTest::newRow("e: number default as stored") << "int" << "5" << "m_p(5)";
    QTest::newRow("e: other type with default") << "QDateTime" << "QDateTime::currentDateTime()"
                                                << "m_p(QDateTime::currentDateTime())";
    QTest::newRow("other type without default: nothing") << "QDateTime" << "" << "";
    QTest::newRow("optional number without default: nothing") << "boost::optional<int>" << "" << "";
}

void CppServicesSkeletonTest::initialiserRules()
{
    QFETCH(QString, type);
    QFETCH(QString, defaultValue);
    QFETCH(QString, initialiser);

    services_test::shop_fixture shop;
    const model::entity_ptr sample = shop.addEntity(8, QStringLiteral("Sample"));
    const model::property_ptr member = shop.addProperty(sample, 81, QStringLiteral("p"), QString());
    // The optional spelling is a notation of the table only. The model keeps the plain type and
    // the wrapper apart, so it is set as int plus a decoration, as the fixture does for quantity.
    if (type.startsWith(QLatin1String("boost::optional<"))) {
        member->getType()->setPrimitiveType(QStringLiteral("int"));
        member->getType()->setDecoration(model::property_type::decoration_boost_optional);
    } else {
        member->getType()->setPrimitiveType(type);
    }
    member->getType()->setDefaultValue(defaultValue);

    // An empty initialiser also removes the colon, which would be a syntax error in front of the
    // body.
    QCOMPARE(services_test::placeholderText(shop, *sample, QStringLiteral("IMPLEMENT_CONSTRUCTOR")),
             "Sample::Sample()" + (initialiser.isEmpty() ? QString() : " : " + initialiser) + " { ; }");
}

// Customer ends up with two relations to sales::Order, the fixture's orders and bigOrders, and one
// to itself. One entry per class is expected, in the order of first use, and the class itself is
// not left out.
void CppServicesSkeletonTest::relatedClassesOnceEach()
{
    services_test::shop_fixture shop;
    const model::entity_ptr customer = shop.entity(QStringLiteral("Customer"));
    shop.addRelation(customer, 23, QStringLiteral("bigOrders"), shop.entity(QStringLiteral("sales::Order")),
                     model::relationship::one_to_many);
    shop.addRelation(customer, 24, QStringLiteral("referrer"), customer, model::relationship::many_to_one);

    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("INCLUDE_FORWARD_DECLARATION")),
             QStringLiteral("#include \"../include/sales_Order.services.gen.h\"\n"
                            "#include \"../include/Customer.services.gen.h\"\n"));
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("LIST_FORWARD_DECLARATION")),
             QStringLiteral("namespace sales {\nnamespace services {\nclass Order;\n} // namespace services\n"
                            "} // namespace sales\nclass Customer;\n"));
}

void CppServicesSkeletonTest::baseOutsideTheProjectIsNoBase()
{
    services_test::shop_fixture shop;
    const model::entity_ptr vip = shop.entity(QStringLiteral("VipCustomer"));
    // The parent exists as an object, but no entity in the project's list has id 99. Both the
    // constructor and the inheritance text must then treat the entity as having no base, or they
    // would name a class that is not generated.
    vip->setParent(std::make_shared<model::entity>(99));

    QCOMPARE(services_test::placeholderText(shop, *vip, QStringLiteral("IMPLEMENT_CONSTRUCTOR")),
             QStringLiteral("VipCustomer::VipCustomer() : m_level(0) { ; }"));
    QCOMPARE(services_test::placeholderText(shop, *vip, QStringLiteral("INHERIT_FROM_KZ_PERSISTABLE")),
             QStringLiteral("kz::KzPersistable"));
}

// Without a key of its own or from a base, the constructor text falls back to a long parameter
// that initialises nothing. The three other key placeholders leave their place empty.
void CppServicesSkeletonTest::entityWithoutKey()
{
    services_test::shop_fixture shop;
    const model::entity_ptr note = shop.addEntity(9, QStringLiteral("Note"));

    QCOMPARE(services_test::placeholderText(shop, *note, QStringLiteral("IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY")),
             QStringLiteral("Note::Note(const long & id) { ; }"));
    QCOMPARE(services_test::placeholderText(shop, *note, QStringLiteral("KZ_REGISTER_PRIMARY_KEY_TYPE")), QString());
    QCOMPARE(services_test::placeholderText(shop, *note, QStringLiteral("PRIMARY_KEY_TYPE")), QString());
    QCOMPARE(services_test::placeholderText(shop, *note, QStringLiteral("CONSTRUCTOR_WITH_PRIMARY_KEY")), QString());
}

// The preprocessor splits macro arguments at commas and ignores angle brackets, so std::pair<long,
// QString> would reach KZ_REGISTER_PRIMARY_KEY as two arguments. The typedef gives the type a name
// without a comma, built from the entity's key: ref::Pair gives type_ref_Pair_primary_key.
void CppServicesSkeletonTest::compositeKeyGetsATypedef()
{
    services_test::shop_fixture shop;
    const model::entity_ptr pair = shop.addEntity(9, QStringLiteral("ref::Pair"));
    shop.addProperty(pair, 91, QStringLiteral("id"), QStringLiteral("std::pair<long, QString>"), true);

    QCOMPARE(services_test::placeholderText(shop, *pair, QStringLiteral("KZ_REGISTER_PRIMARY_KEY_TYPE")),
             QStringLiteral("typedef std::pair<long, QString> type_ref_Pair_primary_key;\n"
                            "KZ_REGISTER_PRIMARY_KEY(ref::Pair, type_ref_Pair_primary_key)"));
}

#include "services_skeleton_test.moc"
