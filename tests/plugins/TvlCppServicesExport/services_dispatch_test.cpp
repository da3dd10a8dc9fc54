// The placeholder dispatch of the services export: the text of every
// simple placeholder for an entity with and without namespace, the base
// entity rule with its fallbacks, and the end trimming of two placeholders.

#include "services_shop_fixture.h"

#include "cpp_services_builder_helper.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QtTest>

// Checks the text that the services builder writes for single placeholders. Each test function
// creates its own shop_fixture, so an entity or plug-in setting changed for one case or data row
// cannot reach the next.
class CppServicesDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void simplePlaceholders_data();
    void simplePlaceholders();
    void baseEntityRule_data();
    void baseEntityRule();
    void inheritedKey_data();
    void inheritedKey();
    void keyWithoutAccessors();
    void friendWithoutTriggersTrimsBlanksOnly();
    void emptyServicesNamespace();
    void builderWithoutPlugin();
    void idsWithoutRowWriteNothing();
    void cmakeBanner();
};

TVL_TEST_CLASS(CppServicesDispatchTest);

// Turns each table entry into two data rows, one with an empty namespace and one with "sales", so
// the same entity shows what the namespace alone changes. FULL_CLASS_NAME, for example, is
// expected as Order and then as sales::Order.
void CppServicesDispatchTest::simplePlaceholders_data()
{
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    // "<kz>" stands for the mapping-library folder.
    const QString triggerTrait =
        "\nnamespace kz {\nnamespace dao {\nnamespace detail {\n\ntemplate <>\nstruct KzDao_Trigger<%1>;\n"
        "\n} // namespace detail\n} // namespace dao\n} // namespace kz";
    // These declarations name no entity class, so one text serves both columns. The trait text
    // above does depend on the class and takes its full name through %1.
    const QString triggerMethods =
        "protected:\n\n   // The following triggers methods must be implemented in a custom code"
        "\n   virtual void onBeforeInsert(kz::dao::detail::JzDao_Helper * dao);"
        "\n   virtual void onAfterUpdate(kz::dao::detail::JzDao_Helper * dao);";
    // One placeholder with its expected text for Order outside any namespace and for Order in
    // sales. Equal texts in both columns state that the namespace must not show in that
    // placeholder.
    struct row
    {
        const char *placeholder;
        QString withoutNamespace;
        QString withNamespace;
    };
    // File names join namespace and name with an underscore: sales::Order gives
    // sales_Order.services.gen.h, and without a namespace it is Order.services.gen.h. In the
    // description row the blank inside "* /" keeps the text from closing the C++ comment early.
    // Near the end, CUSTOM_ANYTHING gives an empty text, while SOME PLAIN TEXT and
    // STATIC_TABLE_KEY come back unchanged.
    const QList<row> rows = {
        {"CLASS_NAME", "Order", "Order"},
        {"INCLUDE_MACRO_GUARD", "_SHOP_ORDER_SERVICES_H_", "_SHOP_SALES_ORDER_SERVICES_H_"},
        {"NAMESPACE_BEGIN", "namespace services {", "namespace sales {\nnamespace services {"},
        {"NAMESPACE_END", "} // namespace services", "} // namespace services\n} // namespace sales"},
        {"CLASS_MACRO_EXPORT", "SHOP_SERVICES_EXPORT", "SHOP_SERVICES_EXPORT"},
        {"LIST_INCLUDE_DEPENDENCIES", "#include \"../../entities/include/Order.gen.h\"\n",
         "#include \"../../entities/include/sales_Order.gen.h\"\n"},
        {"FULL_CLASS_NAME", "Order", "sales::Order"},
        {"COMPLEX_CLASS_NAME_HELPER", "Order", "sales_Order"},
        {"IMPLEMENT_DESTRUCTOR", "Order::~Order() { ; }", "Order::~Order() { ; }"},
        {"CLASS_VERSION", "3", "3"},
        {"CONSTRUCTOR_WITH_PRIMARY_KEY", "Order(const long & id);", "Order(const long & id);"},
        {"PRIMARY_KEY_TYPE", "long", "long"},
        {"REGISTER_ABSTRACT_CLASS", "", ""},
        {"MACRO_KZ_REGISTER_CLASS_HPP", "KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES",
         "KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES"},
        {"MACRO_KZ_REGISTER_CLASS_CPP", "KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES",
         "KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES"},
        {"LIST_INCLUDE_DEPENDENCIES_CPP", "#include \"../include/Order.services.gen.h\"\n",
         "#include \"../include/sales_Order.services.gen.h\"\n"},
        {"COMMENT_CLASS_DESCRIPTION", "/*!\n * \\brief Orders * / placed\nby customers\n */",
         "/*!\n * \\brief Orders * / placed\nby customers\n */"},
        {"PROJECT_NAME", "shop", "shop"},
        {"PROJECT_NAME_UPPER", "SHOP", "SHOP"},
        {"KZERON_LIBRARY_PRI_FILE_PATH", "<kz>/Kzeron.pri", "<kz>/Kzeron.pri"},
        {"KZERON_LIBRARY_INCLUDE_PATH", "<kz>/include", "<kz>/include"},
        {"KZERON_LIBRARY_LIB_PATH", "<kz>/lib", "<kz>/lib"},
        {"TYPEDEF_ENUM_ALL_VALUES", "", ""},
        {"MACRO_Q_OBJECT", "", ""},
        {"MACRO_Q_ENUMS", "", ""},
        {"MACRO_KZ_PERSISTABLE_HPP", "KZ_PERSISTABLE_HPP(Order)", "KZ_PERSISTABLE_HPP(sales::Order)"},
        {"MACRO_KZ_PERSISTABLE_CPP", "KZ_PERSISTABLE_CPP(Order)", "KZ_PERSISTABLE_CPP(Order)"},
        {"INCLUDE_ITEM_HEADER", "#include \"../../include/Order.services.gen.h\"\n",
         "#include \"../../include/sales_Order.services.gen.h\"\n"},
        {"INCLUDE_ITEM_HEADER_CUSTOM", "#include \"../custom/include/Order.services.h\"\n",
         "#include \"../custom/include/sales_Order.services.h\"\n"},
        {"KZ_VALIDATOR_METHOD",
         "private:\n\n   // The following validator method must be implemented in a custom code\n"
         "   void checkTotal(kz::KzInvalidValueX & invalidValues);",
         "private:\n\n   // The following validator method must be implemented in a custom code\n"
         "   void checkTotal(kz::KzInvalidValueX & invalidValues);"},
        {"FORWARD_DECLARATION_FOR_TRIGGERS", "class Order;\n" + triggerTrait.arg("Order"),
         "namespace sales {\nnamespace services {\nclass Order;\n} // namespace services\n} // namespace sales\n"
             + triggerTrait.arg("sales::Order")},
        {"LIST_TRIGGERS_METHODS", triggerMethods, triggerMethods},
        {"FRIEND_FOR_TRIGGERS", "friend struct kz::dao::detail::KzDao_Trigger<Order>;",
         "friend struct kz::dao::detail::KzDao_Trigger<sales::Order>;"},
        {"BUILD_SERVICES_MODE_CLIENT", "_SHOP_SERVICES_MODE_CLIENT", "_SHOP_SERVICES_MODE_CLIENT"},
        {"FULL_CLASS_NAME_SERVICES", "services::Order", "sales::services::Order"},
        {"COMPLEX_CLASS_NAME_SERVICES_HELPER", "services_Order", "sales_services_Order"},
        {"#_IF_NOT_IS_READ_ONLY_BEGIN_#", "", ""},
        {"#_IF_NOT_IS_READ_ONLY_END_#", "", ""},
        {"INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT", ", id(0)", ", id(0)"},
        {"GET_PROPERTY_ID_METHOD_NAME", "getid", "getid"},
        {"TVL_ENTITIES_PATH", "../entities/", "../entities/"},
        {"LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC", "#include \"../include/Order.services_async.gen.h\"\n",
         "#include \"../include/sales_Order.services_async.gen.h\"\n"},
        {"CUSTOM_ANYTHING", "", ""},
        {"PUT_PROPERTY_ID_FROM_INPUT_INSTANCE", "if (input->instance) { id = input->instance->getid(); }",
         "if (input->instance) { id = input->instance->getid(); }"},
        {"KZERON_LIBRARY_PATH", "<kz>/", "<kz>/"},
        {"CMAKE_TVL_ENTITIES_PATH", "../../entities/", "../../entities/"},
        {"SOME PLAIN TEXT", "SOME PLAIN TEXT", "SOME PLAIN TEXT"},
        {"STATIC_TABLE_KEY", "STATIC_TABLE_KEY", "STATIC_TABLE_KEY"},
    };
    // The placeholder is formatted into the row name, so a failure shows at once which placeholder
    // broke and with which namespace. The fields must be streamed in the order of the addColumn
    // calls.
    for (const row &item : rows) {
        QTest::addRow("%s of Order", item.placeholder) << QString() << item.placeholder << item.withoutNamespace;
        QTest::addRow("%s of sales::Order", item.placeholder) << "sales" << item.placeholder << item.withNamespace;
    }
}

void CppServicesDispatchTest::simplePlaceholders()
{
    // QFETCH finds a column by the variable's name and type, so these must match the addColumn
    // calls.
    QFETCH(QString, nameSpace);
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    // The lookup above uses the key sales::Order, so it has to come before the namespace is
    // replaced by the one of the data row.
    order->setNamespace(nameSpace);
    // Needed by the KZ_VALIDATOR_METHOD row, which expects a declaration of checkTotal. It is set
    // for every row, as the other expected texts do not mention it.
    order->setValidatorMethod(QStringLiteral("checkTotal"));

    // The mapping-library folder is known only once the fixture exists, so "<kz>" is filled in
    // here and not in the data table.
    QCOMPARE(services_test::placeholderText(shop, *order, placeholder),
             QString(expected).replace(QStringLiteral("<kz>"), shop.kzeronDir()));
}

// The column "before" holds the text already written when the placeholder is reached. The rule can
// append to that text or cut its end, so the expected column gives the whole text and not just the
// added part.
void CppServicesDispatchTest::baseEntityRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a resolved base is appended")
        << "VipCustomer" << "INHERIT_FROM" << "class A : public " << "class A : public Customer";
    QTest::newRow("no base: ' : public ' goes")
        << "sales::Order" << "INHERIT_FROM" << "class A : public " << "class A";
    // Only the last separator goes. The " : public " in front of B stays, because B is still a
    // base class and the class head must remain valid.
    QTest::newRow("no base: ', public ' goes") << "sales::Order" << "INHERIT_FROM" << "class A : public B, public "
                                               << "class A : public B";
    // The same cut when no blank stands before the colon; the result must not keep the colon,
    // since "class A:" with no base after it is not valid C++.
    QTest::newRow("no base: ': public ' goes") << "sales::Order" << "INHERIT_FROM" << "class A: public "
                                               << "class A";
    // The text ends in a blank but in none of the separators above, so nothing is cut, not even
    // that blank.
    QTest::newRow("no base: other text stays") << "sales::Order" << "INHERIT_FROM" << "class A " << "class A ";
    QTest::newRow("register base: the base key")
        << "VipCustomer" << "KZ_REGISTER_BASE_CLASS" << "Q_OBJECT\n" << "Q_OBJECT\nCustomer";
    // This row and the next differ only in the character after Q_OBJECT. With a line feed there
    // the fallback base is QObject; with a blank it is kz::trait::no_base_class_defined.
    QTest::newRow("register base: QObject after Q_OBJECT")
        << "sales::Order" << "KZ_REGISTER_BASE_CLASS" << "Q_OBJECT\n(" << "Q_OBJECT\n(QObject";
    QTest::newRow("register base: no base class without Q_OBJECT")
        << "sales::Order" << "KZ_REGISTER_BASE_CLASS" << "Q_OBJECT (" << "Q_OBJECT (kz::trait::no_base_class_defined";
    // Each of the three persistable placeholders has a fallback of its own for an entity without a
    // base. VipCustomer shows that a resolved base takes the place of the fallback and is not
    // added to it.
    QTest::newRow("persistable fallback") << "sales::Order" << "INHERIT_FROM_JZ_PERSISTABLE" << ""
                                          << "kz::JzPersistable";
    QTest::newRow("persistable with base") << "VipCustomer" << "INHERIT_FROM_JZ_PERSISTABLE" << "" << "Customer";
    QTest::newRow("typed persistable fallback") << "sales::Order" << "INHERIT_FROM_KZ_PERSISTABLE" << ""
                                                << "kz::KzPersistable";
    QTest::newRow("persistable and QObject fallback")
        << "sales::Order" << "INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT" << "" << "QObject, public kz::JzPersistable";
    QTest::newRow("abstract registration") << "Auditable" << "REGISTER_ABSTRACT_CLASS" << ""
                                           << "KZ_REGISTER_ABSTRACT_CLASS(Auditable)";
    // Counterpart of the registration row above: the abstract entity gets
    // KZ_REGISTER_ABSTRACT_CLASS and no persistable macro. For Order, simplePlaceholders expects
    // the reverse, an empty registration and a KZ_PERSISTABLE_HPP line.
    QTest::newRow("abstract: no persistable macro") << "Auditable" << "MACRO_KZ_PERSISTABLE_HPP" << "" << "";
}

void CppServicesDispatchTest::baseEntityRule()
{
    QFETCH(QString, key);
    QFETCH(QString, placeholder);
    QFETCH(QString, before);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    // The starting text goes in as the last argument and the complete result is compared, so a
    // missing cut and a wrong addition both fail.
    QCOMPARE(services_test::placeholderText(shop, *shop.entity(key), placeholder, before), expected);
}

// These rows are checked on VipCustomer, whose key comes from its base Customer. Type and getter
// must be those of the base's key, QString and getcode, while the constructor still bears the
// derived class's own name.
void CppServicesDispatchTest::inheritedKey_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key type of the base") << "PRIMARY_KEY_TYPE" << "QString";
    QTest::newRow("constructor from the base's key") << "CONSTRUCTOR_WITH_PRIMARY_KEY"
                                                     << "VipCustomer(const QString & id);";
    QTest::newRow("getter of the base's key") << "GET_PROPERTY_ID_METHOD_NAME" << "getcode";
    // Order's long key gets ", id(0)" because a plain number would otherwise start with an
    // indeterminate value. A QString constructs itself empty, so no initialiser is written.
    QTest::newRow("a text key gets no zero id") << "INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT" << "";
}

void CppServicesDispatchTest::inheritedKey()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    QCOMPARE(services_test::placeholderText(shop, *shop.entity(QStringLiteral("VipCustomer")), placeholder), expected);
}

// Switches off the accessors of Order's key. Both placeholders that would call getid must then
// become empty, as the generated code would otherwise call a method that the entity class does not
// have.
void CppServicesDispatchTest::keyWithoutAccessors()
{
    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    order->getPropertyId(false)->setWriteAccessors(false);

    QCOMPARE(services_test::placeholderText(shop, *order, QStringLiteral("GET_PROPERTY_ID_METHOD_NAME")), QString());
    QCOMPARE(services_test::placeholderText(shop, *order, QStringLiteral("PUT_PROPERTY_ID_FROM_INPUT_INSTANCE")),
             QString());
    // The initialiser names the member itself and calls no accessor, so it stays as it was.
    QCOMPARE(services_test::placeholderText(shop, *order, QStringLiteral("INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT")),
             QStringLiteral(", id(0)"));
}

// Customer stands for an entity without triggers, for which the three trigger placeholders write
// nothing. FRIEND_FOR_TRIGGERS also removes the indentation written in front of it.
void CppServicesDispatchTest::friendWithoutTriggersTrimsBlanksOnly()
{
    services_test::shop_fixture shop;
    const model::entity_ptr customer = shop.entity(QStringLiteral("Customer"));

    // Of the ending "{\n\t   " just the three blanks go; the tab and the line feed before them
    // stay.
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("FRIEND_FOR_TRIGGERS"),
                                            QStringLiteral("{\n\t   ")),
             QStringLiteral("{\n\t"));
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("FORWARD_DECLARATION_FOR_TRIGGERS")),
             QString());
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("LIST_TRIGGERS_METHODS")), QString());
}

// Customer has no namespace of its own, so with the services namespace cleared as well there is
// nothing to open or close, and both namespace placeholders must be empty.
void CppServicesDispatchTest::emptyServicesNamespace()
{
    services_test::shop_fixture shop;
    shop.plugin.setServicesNamespace(QString());
    const model::entity_ptr customer = shop.entity(QStringLiteral("Customer"));

    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("NAMESPACE_BEGIN")), QString());
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("NAMESPACE_END")), QString());
    // The separator is written even when the part before it is empty. The result "::Customer" is
    // still a valid C++ name, looked up from the global scope.
    QCOMPARE(services_test::placeholderText(shop, *customer, QStringLiteral("FULL_CLASS_NAME_SERVICES")),
             QStringLiteral("::Customer"));
}

// Calls the invoker directly with a default-constructed builder, which has not been given the
// fixture's plug-in. The three calls write into the same text, so their results are checked as one
// string.
void CppServicesDispatchTest::builderWithoutPlugin()
{
    services_test::shop_fixture shop;
    const plugin::cpp_services_builder lone;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    QString text;

    tools::cpp_services_builder_invoker<model::entity>::invoke(
        lone, text, *shop.project(), *order, QStringLiteral("NAMESPACE_BEGIN"),
        tools::cpp_services_template_parser::NAMESPACE_BEGIN);
    tools::cpp_services_builder_invoker<model::entity>::invoke(
        lone, text, *shop.project(), *order, QStringLiteral("INCLUDE_ITEM_HEADER_CUSTOM"),
        tools::cpp_services_template_parser::INCLUDE_ITEM_HEADER_CUSTOM);
    // This placeholder must add nothing here: the expected text below ends with the custom include
    // of the call before.
    tools::cpp_services_builder_invoker<model::entity>::invoke(
        lone, text, *shop.project(), *order, QStringLiteral("LIST_PROJECT_ALL_INCLUDE"),
        tools::cpp_services_template_parser::LIST_PROJECT_ALL_INCLUDE);

    // The namespace "services" appears although no plug-in supplied it, so the builder must have a
    // default for it.
    QCOMPARE(text, QStringLiteral("namespace sales {\nnamespace services {"
                                  "#include \"../custom/include/sales_Order.services.h\"\n"));
}

// The text starts as "kept", so the final comparison notices both an unwanted addition and a
// cleared text.
void CppServicesDispatchTest::idsWithoutRowWriteNothing()
{
    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    QString text = QStringLiteral("kept");

    // The cast turns plain numbers into enum_action values, so the invoker can be called with ids
    // for which it has nothing to write, a negative one included.
    for (int id : {74, 100, -1})
        tools::cpp_services_builder_invoker<model::entity>::invoke(
            shop.builder(), text, *shop.project(), *order, QStringLiteral("X"),
            tools::cpp_services_template_parser::enum_action(id));

    QCOMPARE(text, QStringLiteral("kept"));
}

// The banner carries the date of the run. maskedDates puts "<date>" in its place, which makes the
// comparison independent of the day the test runs.
void CppServicesDispatchTest::cmakeBanner()
{
    services_test::shop_fixture shop;
    const QString line(97, QLatin1Char('#'));
    const QString banner = services_test::placeholderText(shop, *shop.entity(QStringLiteral("Customer")),
                                                          QStringLiteral("COMMENT_CMAKE_FILE_CREATED_BY"));

    // The expected banner is a rule of 97 hash signs, the text line and the same rule again,
    // closed by a line feed.
    QCOMPARE(services_test::maskedDates(banner),
             line + "\n## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##\n" + line
                 + "\n");
    // The qmake project files must get the very same banner, so both placeholders are compared
    // after masking.
    QCOMPARE(services_test::maskedDates(banner),
             services_test::maskedDates(services_test::placeholderText(
                 shop, *shop.entity(QStringLiteral("Customer")), QStringLiteral("COMMENT_PRO_FILE_CREATED_BY"))));
}

#include "services_dispatch_test.moc"
