// The registration generators of the services export: the body of an
// entity's class registration, its static relation names and its trigger
// traits, with every quoted text escaped as a C++ string literal.

#include "services_shop_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// Opening of every registration body that is compared here as a whole. Its last line ends with a
// line feed, so the \n that starts the next expected piece leaves a blank line.
const QString servicesDeclarations = QStringLiteral(
    "   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);\n"
    "   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);\n"
    "   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);\n"
    "   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);\n");

// Expected line that fetches the validator. Two leading line feeds put a blank line above it, and
// it has none at its end: a rule that follows brings its own \n, so an entity without rules ends
// exactly here.
QString servicesValidatorHead(const QString &key)
{
    return "\n\n   kz::KzValidatorX<" + key + "> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);";
}

} // namespace

// Every test, and every row of a data-driven one, builds its own shop_fixture, so entities can be
// changed without touching the next case. QtTest runs a slot once per row of the slot of the same
// name plus _data.
class CppServicesRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void orderRegistration();
    void classSettings();
    void keyMarkedNoId();
    void relationKinds_data();
    void relationKinds();
    void limits_data();
    void limits();
    void staticRelationKeys();
    void triggers_data();
    void triggers();
};

TVL_TEST_CLASS(CppServicesRegistrationTest);

// Compares the complete body of an entity with a key, plain properties and a relation. Class
// settings, key, data members, relations and validator follow in that order, with a blank line
// between the groups.
void CppServicesRegistrationTest::orderRegistration()
{
    services_test::shop_fixture shop;
    const model::entity_ptr order = shop.entity(QStringLiteral("sales::Order"));
    // The expected text says sales::Order without this namespace, which pins that registration
    // refers to the entity class whatever the services namespace is.
    shop.plugin.setServicesNamespace(QStringLiteral("ignored"));
    // Positions count from zero in the order the fixture added the properties: 0 is id, 1 is note,
    // 2 is quantity. This call yields the add_NotNull at the end.
    order->getListOfPropertyHelper(true)->getByPosition(1)->setAllowNull(false);
    // The fixture gave the properties the entity's version, 3. Changing one shows that t.data
    // writes the property's own: 2 for quantity, still 3 for note.
    order->getListOfPropertyHelper(true)->getByPosition(2)->setVersion(2);

    QCOMPARE(services_test::placeholderText(shop, *order, QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS")),
             servicesDeclarations
                 + "\n   t.setName(\"t_order\");\n"
                   "   t.setDescription(\"Orders */ placed\\nby customers\");\n"
                   "\n   pData = t.id(& sales::Order::m_id, \"id\", 3);"
                   "\n"
                   "\n   pData = t.data(& sales::Order::m_note, \"note\", 3, true, true);"
                   "\n   pData = t.data(& sales::Order::m_quantity, \"quantity\", 2, true, true);"
                   "\n   pData->setDescription(\"How many */ ordered\\nin units\\\\\");"
                   "\n"
                   "\n   pRelation = t.relationManyToOne(& sales::Order::m_customer, \"customer\", 3);"
                   "\n   pRelation->getDataMember()->setName(\"customer_code\");"
                 + servicesValidatorHead(QStringLiteral("sales::Order"))
                 + "\n   pAllValidator->add_NotNull(\"note\");");
}

// Shows which optional settings become a line of their own and which change an argument. The
// fixture gives ref::Country no table name and no version, so setName gets the bare class name and
// the version arguments are 0.
void CppServicesRegistrationTest::classSettings()
{
    services_test::shop_fixture shop;
    const model::entity_ptr country = shop.entity(QStringLiteral("ref::Country"));
    country->setSoftDeleteColumn(QStringLiteral("deleted_at"));
    country->setValidatorMethod(QStringLiteral("checkName"));
    country->setMetaData(QStringLiteral("tag \"a\""), QStringLiteral("x\\y"));
    const model::property_ptr name = country->getListOfPropertyHelper(true)->getByPosition(1);
    name->setColumnName(QStringLiteral("name_\"1\"|name_2"));
    name->setMetaData(QStringLiteral("k"), QStringLiteral("v\n"));
    name->setForceSqlType(QStringLiteral("VARCHAR(\"8\")"));
    name->setForceSqlAlias(QStringLiteral("n"));
    name->setFormat(QStringLiteral("%s"));
    name->setIsIndex(true);
    // These two flags get no line of their own: they turn the last two arguments of t.data into
    // false, false, where the properties of sales::Order show true, true.
    name->setIsSerializable(false);
    name->setIsTransient(true);
    // The pattern holds one backslash, in \w. The generated literal needs two, and the expected
    // text below, itself a C++ literal, spells them as four.
    name->setRegExp(QStringLiteral("^[A-Z]\\w*$"));

    QCOMPARE(services_test::placeholderText(shop, *country, QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS")),
             servicesDeclarations
                 + "\n   t.setName(\"Country\");\n"
                   "   t.setSoftDelete(kz::KzSoftDelete(\"deleted_at\"));\n"
                   "   t.setDaoReadOnly(true);\n"
                   "   t.setPropertyBag(\"tag \\\"a\\\"\", \"x\\\\y\");\n"
                   "\n   pData = t.id(& ref::Country::m_id, \"id\", 0);"
                   "\n"
                   "\n   pData = t.data(& ref::Country::m_name, \"name\", 0, false, false);"
                   "\n   pData->setName(\"name_\\\"1\\\"|name_2\");"
                   "\n   pData->setPropertyBag(\"k\", \"v\\n\");"
                   "\n   pData->setSqlType(\"VARCHAR(\\\"8\\\")\");"
                   "\n   pData->setSqlAlias(\"n\");"
                   "\n   pData->setFormat(\"%s\");"
                   "\n   pData->setIsIndex(true);"
                 + servicesValidatorHead(QStringLiteral("ref::Country"))
                 + "\n   pAllValidator->add_CustomValidator(std::mem_fn(& ref::Country::checkName));"
                   "\n   pAllValidator->add_RegExp(\"name\", \"^[A-Z]\\\\w*$\");");
}

// A key marked with TVL_NO_ID loses its registration line but keeps its validation rules. Two
// entities tell a mark that applies, true on ref::Country, from one that does not, 0 on Auditable.
void CppServicesRegistrationTest::keyMarkedNoId()
{
    services_test::shop_fixture shop;
    const model::entity_ptr country = shop.entity(QStringLiteral("ref::Country"));
    const model::property_ptr id = country->getPropertyId(false);
    id->setMetaData(QStringLiteral("TVL_NO_ID"), QStringLiteral("true"));
    id->setAllowNull(false);
    id->setMinValue(1);
    shop.entity(QStringLiteral("Auditable"))->getPropertyId(false)->setMetaData(QStringLiteral("TVL_NO_ID"),
                                                                                QStringLiteral("0"));

    const QString text = services_test::placeholderText(shop, *country, QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS"));
    QVERIFY(!text.contains(QLatin1String("t.id(")));
    // Looks for the member with its name, so that the key cannot have moved to a t.data line
    // instead.
    QVERIFY(!text.contains(QLatin1String("m_id, \"id\"")));
    QVERIFY(text.contains(QLatin1String("\n\n   pData = t.data(& ref::Country::m_name, \"name\", 0, true, true);")));
    QVERIFY(text.endsWith(QLatin1String("\n   pAllValidator->add_MinDecimal(\"id\", 1);")));
    QVERIFY(services_test::placeholderText(shop, *shop.entity(QStringLiteral("Auditable")),
                                           QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS"))
                .contains(QLatin1String("pData = t.id(& Auditable::m_id, \"id\", 0);")));
}

// The kind is given as a number that the test casts to the enumeration, so the rows also pin its
// numeric values. Foreign key and extra table are set for all rows, yet fk is expected in 1 and 3
// and the table in 3 alone.
void CppServicesRegistrationTest::relationKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");

    QTest::newRow("0 one-to-one") << 0 << "pRelation = t.relationOneToOne(& Link::m_target, \"target\", 4);";
    QTest::newRow("1 one-to-many writes its foreign key")
        << 1 << "pRelation = t.relationOneToMany(& Link::m_target, \"target\", \"fk\", 4);";
    QTest::newRow("2 many-to-one") << 2 << "pRelation = t.relationManyToOne(& Link::m_target, \"target\", 4);";
    QTest::newRow("3 many-to-many writes table, keys and owner")
        << 3 << "pRelation = t.relationManyToMany(& Link::m_target, \"target\", \"t_\\\"x\\\"\", \"fk\", \"\", 4);";
}

void CppServicesRegistrationTest::relationKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, line);

    services_test::shop_fixture shop;
    // The id is also the key in the project's list, and the fixture uses 1 to 6, so a new entity
    // takes a free one.
    const model::entity_ptr link = shop.addEntity(8, QStringLiteral("Link"));
    const model::property_ptr target = shop.addRelation(link, 81, QStringLiteral("target"),
                                                        shop.entity(QStringLiteral("Customer")),
                                                        model::relationship::type_relation(kind));
    target->setVersion(4);
    target->setDescription(QStringLiteral("the \"target\""));
    target->setIsSerializable(false);
    target->setIsIndex(true);
    // Expected to leave no trace: the text ends at the validator head, whereas the plain property
    // note in orderRegistration gets an add_NotNull.
    target->setAllowNull(false);
    target->getRelation()->setForeignKey(QStringLiteral("fk"));
    target->getRelation()->setExtraTable(QStringLiteral("t_\"x\""));

    QCOMPARE(services_test::placeholderText(shop, *link, QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS")),
             servicesDeclarations + "\n   t.setName(\"Link\");\n\n\n   " + line
                 + "\n   pRelation->getDataMember()->setDescription(\"the \\\"target\\\"\");"
                   "\n   pRelation->getDataMember()->setSerialize(false);"
                   "\n   pRelation->getDataMember()->setIsIndex(true);"
                 + servicesValidatorHead(QStringLiteral("Link")));
}

void CppServicesRegistrationTest::limits_data()
{
    // QVariant columns let a row tell no limit from a limit of zero: a default-constructed
    // QVariant is invalid, while QVariant(0) is valid. A generator that tested for non-zero would
    // fail the first row.
    QTest::addColumn<QVariant>("minValue");
    QTest::addColumn<QVariant>("maxLength");
    QTest::addColumn<QString>("lines");

    QTest::newRow("a limit of 0 is written") << QVariant(0) << QVariant() << "\n   pAllValidator->add_MinDecimal(\"v\", 0);";
    QTest::newRow("unset limits are not") << QVariant() << QVariant() << "";
    QTest::newRow("value and length limits")
        << QVariant(1.5) << QVariant(20)
        << "\n   pAllValidator->add_MinDecimal(\"v\", 1.5);\n   pAllValidator->add_MaxLength(\"v\", 20);";
}

void CppServicesRegistrationTest::limits()
{
    QFETCH(QVariant, minValue);
    QFETCH(QVariant, maxLength);
    QFETCH(QString, lines);

    services_test::shop_fixture shop;
    const model::entity_ptr sample = shop.addEntity(8, QStringLiteral("Sample"));
    const model::property_ptr value = shop.addProperty(sample, 81, QStringLiteral("v"), QStringLiteral("double"));
    value->setMinValue(minValue);
    value->setMaxLength(maxLength);

    // Matching from the validator head onwards proves that no other rule stands between it and the
    // expected lines. With an empty lines column the text must stop right at the head.
    QVERIFY(services_test::placeholderText(shop, *sample, QStringLiteral("IMPLEMENT_KZ_REGISTER_CLASS"))
                .endsWith(servicesValidatorHead(QStringLiteral("Sample")) + lines));
}

// The function name and its result use the property name customer, not the column customer_code.
// Without relations even the public: label is left out; QCOMPARE takes a null and an empty QString
// as equal.
void CppServicesRegistrationTest::staticRelationKeys()
{
    services_test::shop_fixture shop;

    QCOMPARE(services_test::placeholderText(shop, *shop.entity(QStringLiteral("sales::Order")),
                                            QStringLiteral("LIST_STATIC_RELATIONS_KEYS")),
             QStringLiteral("public:\n\n   static QString relation_customer() { return \"customer\"; }"));
    QCOMPARE(services_test::placeholderText(shop, *shop.entity(QStringLiteral("ref::Country")),
                                            QStringLiteral("LIST_STATIC_RELATIONS_KEYS")),
             QString());
}

void CppServicesRegistrationTest::triggers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ownTriggers");
    QTest::addColumn<QString>("expected");

    const QString head = "\nnamespace kz {\nnamespace dao {\nnamespace detail {\n\ntemplate <>\nstruct KzDao_Trigger<%1>\n{\n";
    const QString tail = "\n\n};\n\n} // namespace detail\n} // namespace dao\n} // namespace kz";
    const QStringList events = {"BeforeFetch", "AfterFetch", "BeforeInsert", "AfterInsert",
                                "BeforeUpdate", "AfterUpdate", "BeforeDelete", "AfterDelete"};
    // Writes one function per event. The two named events call the entity's own method after a
    // null check; the others do nothing without a base, or pass t, cast to the base class, to the
    // base's trait. For VipCustomer, onAfterFetch thus calls
    // KzDao_Trigger<Customer>::onAfterFetch.
    const auto body = [&events](const QString &key, const QString &base) {
        QString text;
        for (const QString &event : events) {
            text += "\n   static inline void on" + event + "(" + key + " * t, kz::dao::detail::JzDao_Helper * dao)  ";
            if (event == QLatin1String("BeforeInsert") || event == QLatin1String("AfterUpdate"))
                text += "{ if (t) { t->on" + event + "(dao); } }";
            else if (base.isEmpty())
                text += "{ Q_UNUSED(t); Q_UNUSED(dao); }";
            else
                text += "{ kz::dao::detail::KzDao_Trigger<" + base + ">::on" + event + "(static_cast<" + base
                        + " *>(t), dao); }";
        }
        return text;
    };
    // The flag does not matter in this row, since the test applies it to VipCustomer; the triggers
    // of sales::Order come from the fixture.
    QTest::newRow("without base: clear events do nothing")
        << "sales::Order" << true << head.arg("sales::Order") + body("sales::Order", QString()) + tail;
    QTest::newRow("with base: clear events forward to the base")
        << "VipCustomer" << true << head.arg("VipCustomer") + body("VipCustomer", "Customer") + tail;
    QTest::newRow("no trigger of its own, though the base has one: nothing") << "VipCustomer" << false << "";
}

void CppServicesRegistrationTest::triggers()
{
    QFETCH(QString, key);
    QFETCH(bool, ownTriggers);
    QFETCH(QString, expected);

    services_test::shop_fixture shop;
    const model::entity_ptr vip = shop.entity(QStringLiteral("VipCustomer"));
    vip->setTriggerBeforeInsert(ownTriggers);
    vip->setTriggerAfterUpdate(ownTriggers);
    // Set for every row to show that a base's trigger is not the derived entity's own:
    // onAfterDelete still forwards in the second row, and the third stays empty.
    shop.entity(QStringLiteral("Customer"))->setTriggerAfterDelete(true);

    QCOMPARE(services_test::placeholderText(shop, *shop.entity(key), QStringLiteral("LIST_TRIGGERS_SPECIALIZATIONS")),
             expected);
}

#include "services_registration_test.moc"
