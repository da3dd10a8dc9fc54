// The property generators of the services export: members under their
// access labels, getter and setter declarations and definitions, with the
// full C++ type of every property.

#include "services_shop_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// The order matters: accessorFlags() pairs these entries by index with its expected flags. They
// run members, getter declarations, setter declarations, getter bodies, setter bodies.
const char *const servicesPropertyPlaceholders[] = {"LIST_PROPERTIES_DEFINITION", "LIST_PROPERTIES_GETTER",
                                                    "LIST_PROPERTIES_SETTER", "IMPLEMENT_LIST_PROPERTIES_GETTER",
                                                    "IMPLEMENT_LIST_PROPERTIES_SETTER"};

} // namespace

// Each test builds its own shop and compares the text of one placeholder for one entity. Tests
// that need a special entity add it with id 8 and number its properties from 81, so these ids must
// stay unused in the fixture's shop.
class CppServicesPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void orderTexts_data();
    void orderTexts();
    void toManyRelation();
    void accessLabels();
    void accessorFlags_data();
    void accessorFlags();
    void customBodies();
    void optionalFallbacks_data();
    void optionalFallbacks();
    void noProperty();
};

TVL_TEST_CLASS(CppServicesPropertiesTest);

void CppServicesPropertiesTest::orderTexts_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("members: key first, relation last, one-line description")
        << "LIST_PROPERTIES_DEFINITION"
        << "protected:\n\n   long m_id;\n   QString m_note;\n"
           "   boost::optional<int> m_quantity; //!< How many */ ordered in units\n"
           "   std::shared_ptr<Customer> m_customer;\n";
    // An optional property gets two getters: getquantity() returns a plain int, and getquantity_()
    // returns the optional itself, so a caller can tell an empty value from a zero.
    QTest::newRow("getters") << "LIST_PROPERTIES_GETTER"
                             << "   long getid() const;\n   QString getnote() const;\n   int getquantity() const;\n"
                                "   boost::optional<int> getquantity_() const;\n"
                                "   std::shared_ptr<Customer> getcustomer() const;\n";
    // There is one setter per property. For the optional it takes the whole boost::optional, so a
    // caller can also empty the value.
    QTest::newRow("setters") << "LIST_PROPERTIES_SETTER"
                             << "   void setid(const long & val);\n   void setnote(const QString & val);\n"
                                "   void setquantity(const boost::optional<int> & val);\n"
                                "   void setcustomer(const std::shared_ptr<Customer> & val);\n";
    // The plain getter unwraps the optional: a quantity of 5 gives 5, and an empty one gives the
    // fallback static_cast<int>(0). The definitions are qualified with Order alone, without the
    // sales namespace of the entity's key.
    QTest::newRow("getter bodies")
        << "IMPLEMENT_LIST_PROPERTIES_GETTER"
        << "long Order::getid() const { return m_id; }\n\nQString Order::getnote() const { return m_note; }\n\n"
           "int Order::getquantity() const { return (m_quantity ? (* m_quantity) : static_cast<int>(0)); }\n\n"
           "boost::optional<int> Order::getquantity_() const { return m_quantity; }\n\n"
           "std::shared_ptr<Customer> Order::getcustomer() const { return m_customer; }\n\n";
    QTest::newRow("setter bodies")
        << "IMPLEMENT_LIST_PROPERTIES_SETTER"
        << "void Order::setid(const long & val) { m_id = val; }\n\n"
           "void Order::setnote(const QString & val) { m_note = val; }\n\n"
           "void Order::setquantity(const boost::optional<int> & val) { m_quantity = val; }\n\n"
           "void Order::setcustomer(const std::shared_ptr<Customer> & val) { m_customer = val; }\n\n";
}

void CppServicesPropertiesTest::orderTexts()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));

    QCOMPARE(services_test::placeholderText(shop, *order, placeholder), expected);
}

// A to-many relation gets three getters: one returning a copy, one a mutable reference and one a
// const reference. A single-valued property such as code gets only the first.
void CppServicesPropertiesTest::toManyRelation()
{
    services_test::shop_fixture shop;
    const model::entity_ptr customer = shop.entity(QStringLiteral("Customer"));
    // The vector's full type is taken from the model instead of being written out. Position 1 is
    // the orders relation, as code comes first at position 0.
    const QString type = shop.entity(QStringLiteral("Customer"))
                             ->getListOfPropertyHelper(true)
                             ->getByPosition(1)
                             ->getTypeDesc(false, false, QString());
    // The expected texts below are built from this type, so they would follow a wrong one without
    // complaint; this check makes sure it really is a vector.
    QVERIFY(type.startsWith(QLatin1String("std::vector<")));

    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("LIST_PROPERTIES_GETTER")),
             "   QString getcode() const;\n   " + type + " getorders() const;\n   " + type + " & orders();\n   const "
                 + type + " & orders() const;\n");
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("IMPLEMENT_LIST_PROPERTIES_GETTER")),
             "QString Customer::getcode() const { return m_code; }\n\n" + type
                 + " Customer::getorders() const { return m_orders; }\n\n" + type
                 + " & Customer::orders() { return m_orders; }\n\nconst " + type
                 + " & Customer::orders() const { return m_orders; }\n\n");
}

void CppServicesPropertiesTest::accessLabels()
{
    services_test::shop_fixture shop;
    const model::entity_ptr labels = shop.addEntity(8, QStringLiteral("Labels"));
    // Traced through the expected text: the list opens under protected, a (0) switches to public
    // and b (0) stays there. c (2) switches to private, d (7, a value the others do not use) stays
    // under private with no new label, and e (1) returns to protected.
    const QList<int> accessibility = {0, 0, 2, 7, 1};
    // Gives properties a to e the ids 81 to 85, in the order of the list above.
    for (int i = 0; i < accessibility.size(); ++i)
        shop.addProperty(labels, 81 + i, QString(QChar('a' + i)), QStringLiteral("int"))
            ->setAccessibility(model::property::enum_accessibility(accessibility.at(i)));

    QCOMPARE(services_test::placeholderText(shop, *labels, QStringLiteral("LIST_PROPERTIES_DEFINITION")),
             QStringLiteral("protected:\n\n\npublic:\n\n   int m_a;\n   int m_b;\n\nprivate:\n\n   int m_c;\n   int m_d;\n"
                            "\nprotected:\n\n   int m_e;\n"));
}

// The getter and setter columns each stand for a declaration and its body, since both must appear
// or vanish together.
void CppServicesPropertiesTest::accessorFlags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("getter");
    QTest::addColumn<bool>("setter");

    QTest::newRow("plain property: everything") << "none" << true << true << true;
    QTest::newRow("obsolete: member only") << "obsolete" << true << false << false;
    QTest::newRow("no write accessors: member only") << "noAccessors" << true << false << false;
    QTest::newRow("read-only: no setter") << "readOnly" << true << true << false;
}

void CppServicesPropertiesTest::accessorFlags()
{
    QFETCH(QString, flag);
    QFETCH(bool, declared);
    QFETCH(bool, getter);
    QFETCH(bool, setter);

    services_test::shop_fixture shop;
    const model::entity_ptr flags = shop.addEntity(8, QStringLiteral("Flags"));
    const model::property_ptr member = shop.addProperty(flags, 81, QStringLiteral("v"), QStringLiteral("int"));
    // All three flags are set in every row, and each row changes at most one of them. The name
    // "none" matches no comparison, which leaves a property that is not obsolete, has accessors
    // and can be written.
    member->setIsObsolete(flag == QLatin1String("obsolete"));
    member->setWriteAccessors(flag != QLatin1String("noAccessors"));
    member->setIsReadOnly(flag == QLatin1String("readOnly"));

    // Follows the order of servicesPropertyPlaceholders. For the read-only row it is true, true,
    // false, true, false. Only whether a text is empty is compared, which works because the entity
    // has this one property.
    const QList<bool> expected = {declared, getter, setter, getter, setter};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(!services_test::placeholderText(shop, *flags, servicesPropertyPlaceholders[i]).isEmpty(),
                 expected.at(i));
}

void CppServicesPropertiesTest::customBodies()
{
    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    const model::entity_ptr customer = shop.entity(QStringLiteral("Customer"));
    for (const model::entity_ptr &owner : {order, customer}) {
        // Covers the key and the relations as well as the plain properties, so every property of
        // both entities gets a custom getter and setter body.
        for (const auto &pair : *owner->getListOfPropertyHelper(true)) {
            pair.second->setGetMethod(QStringLiteral("return {};"));
            pair.second->setSetMethod(QStringLiteral("Q_UNUSED(val);"));
        }
    }

    const QString orderGetters =
        services_test::placeholderText(shop, *order, QStringLiteral("IMPLEMENT_LIST_PROPERTIES_GETTER"));
    // The custom body replaces that of the plain getter, while the getter with the trailing
    // underscore keeps returning the member, whose optional type differs.
    QVERIFY(orderGetters.contains(QLatin1String("int Order::getquantity() const { return {}; }\n\n")));
    QVERIFY(orderGetters.contains(QLatin1String("Order::getquantity_() const { return m_quantity; }\n\n")));
    QVERIFY(orderGetters.contains(QLatin1String("Order::getcustomer() const { return {}; }\n\n")));
    const QString customerGetters =
        services_test::placeholderText(shop, *customer, QStringLiteral("IMPLEMENT_LIST_PROPERTIES_GETTER"));
    // Both reference getters must go on returning the member itself: a body such as "return {};"
    // cannot bind to a mutable reference, and would leave the const one dangling.
    QVERIFY(customerGetters.contains(QLatin1String(" & Customer::orders() { return m_orders; }\n\n")));
    QVERIFY(customerGetters.contains(QLatin1String(" & Customer::orders() const { return m_orders; }\n\n")));
    // One setter for each of the order's four properties: id, note, quantity and customer.
    QCOMPARE(services_test::placeholderText(shop, *order, QStringLiteral("IMPLEMENT_LIST_PROPERTIES_SETTER"))
                 .count(QLatin1String("{ Q_UNUSED(val); }\n\n")),
             4);
}

// The fallback is what the plain getter returns while the optional is empty, and its form depends
// on the kind of type.
void CppServicesPropertiesTest::optionalFallbacks_data()
{
    QTest::addColumn<QString>("primitive");
    QTest::addColumn<QString>("fallback");

    QTest::newRow("boolean") << "bool" << "static_cast<bool>(false)";
    QTest::newRow("decimal") << "double" << "static_cast<double>(0.0)";
    QTest::newRow("number") << "long" << "static_cast<long>(0)";
    // The cast form matters here, because "unsigned short(0)" is not a valid C++ expression.
    QTest::newRow("number of a two-word type") << "unsigned short" << "static_cast<unsigned short>(0)";
    // A type that is neither boolean nor numeric falls back to a default-constructed value.
    QTest::newRow("anything else") << "QString" << "QString()";
}

void CppServicesPropertiesTest::optionalFallbacks()
{
    QFETCH(QString, primitive);
    QFETCH(QString, fallback);

    services_test::shop_fixture shop;
    const model::entity_ptr sample = shop.addEntity(8, QStringLiteral("Sample"));
    shop.addProperty(sample, 81, QStringLiteral("p"), primitive)
        ->getType()
        ->setDecoration(model::property_type::decoration_boost_optional);

    // For double the first getter reads "double Sample::getp() const { return (m_p ? (* m_p) :
    // static_cast<double>(0.0)); }", and getp_() returns the optional unchanged.
    QCOMPARE(services_test::placeholderText(shop, *sample, QStringLiteral("IMPLEMENT_LIST_PROPERTIES_GETTER")),
             primitive + " Sample::getp() const { return (m_p ? (* m_p) : " + fallback + "); }\n\nboost::optional<"
                 + primitive + "> Sample::getp_() const { return m_p; }\n\n");
}

// Without properties every text must be empty, and that includes the member list, which must then
// leave out even its opening protected label.
void CppServicesPropertiesTest::noProperty()
{
    services_test::shop_fixture shop;
    const model::entity_ptr empty = shop.addEntity(8, QStringLiteral("Empty"));

    for (const char *placeholder : servicesPropertyPlaceholders)
        QCOMPARE(services_test::placeholderText(shop, *empty, placeholder), QString());
}

#include "services_properties_test.moc"
