// The model/view nested-model generators: accessors, their bodies, the
// synchronisation functions and the comment of exposed properties, over
// entities with and without key, relationships and targets.

#include "cpp_model_view_builder.h"
#include "model_view_export_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// A property carrying a many-to-one relationship to the target (none: a
// relationship whose target cannot be found).
model::property_ptr modelViewRelate(const model::entity_ptr &owner, long id, const QString &name,
                                    const model::entity_ptr &target)
{
    auto carrier = std::make_shared<model::property>(id, false);
    carrier->setName(name);
    // Without a target the type still names a key, "Gone", while its entity stays null, so the
    // generators meet a relationship that leads nowhere.
    carrier->getType()->setPrimitiveType(target ? target->getKey() : QStringLiteral("Gone"));
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    carrier->setEntity(owner);
    auto relation = std::make_shared<model::relationship>(id * 10);
    relation->setProperty(carrier);
    carrier->setRelation(relation);
    // The property's id is its key in the owner's list, so two relationships of one owner need
    // different ids; the tests pass 10 and 11.
    owner->getListOfPropertyHelper(true)->insert(id, carrier);
    return carrier;
}

using model_view_test::dispatchText;

} // namespace

// Each test builds a small project in its own export_setup, passes one entity and one placeholder
// name to the builder through dispatchText and checks the text that comes back. QtTest runs a test
// once per row of the slot with the same name plus _data, so the rows of a table do not share a
// setup.
class ModelViewRelationsTest : public QObject
{
    Q_OBJECT

private slots:
    void whatEachCaseGets_data();
    void whatEachCaseGets();
    void exposedProperties();
    void accessorBody_data();
    void accessorBody();
    void syncBodies();
};

TVL_TEST_CLASS(ModelViewRelationsTest);

// The shape chooses how Order is built, the declarations are compared as whole text, and the two
// flags say only whether the bodies and the synchronisation functions come out non-empty.
void ModelViewRelationsTest::whatEachCaseGets_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<bool>("bodies");
    QTest::addColumn<bool>("sync");

    // This shape still gets a usable relationship to Customer, because it reaches the last branch
    // of the test; the missing key alone silences all four placeholders.
    QTest::newRow("no key") << "no key" << "" << false << false;
    QTest::newRow("no relationship") << "no relation" << "" << false << false;
    // Relationships that are passed over still leave the frame of the list, one line feed before
    // the declarations and one after them, hence two line feeds here. An entity without
    // relationships gets an empty text instead.
    QTest::newRow("none qualifying") << "none qualifying" << "\n\n" << false << false;
    // The declaration and the synchronisation functions come out even though the target is
    // unknown; only the accessor's body, which names the target's model class, is left out.
    QTest::newRow("a missing target")
        << "missing target"
        << "\n   Q_INVOKABLE QObject * lost(int row, bool bLoadFromDatabase = false, const QString & sAppendRelations "
           "= QString());\n\n"
        << false << true;
    QTest::newRow("a target") << "target"
                              << "\n   Q_INVOKABLE QObject * customer(int row, bool bLoadFromDatabase = false, const "
                                 "QString & sAppendRelations = QString());\n\n"
                              << true << true;
}

void ModelViewRelationsTest::whatEachCaseGets()
{
    QFETCH(QString, shape);
    QFETCH(QString, declarations);
    QFETCH(bool, bodies);
    QFETCH(bool, sync);

    model_view_test::export_setup setup;
    const model::entity_ptr order = setup.addEntity(1, QStringLiteral("Order"));
    const model::entity_ptr customer = setup.addEntity(2, QStringLiteral("Customer"));
    if (shape != QLatin1String("no key"))
        tvltest::addProperty(order, QStringLiteral("id"), QStringLiteral("long"), true);
    // Each relationship has its own reason to be passed over: the first has no write accessors,
    // the second is obsolete. Order has a key and the target exists, so nothing else explains the
    // empty list.
    if (shape == QLatin1String("none qualifying")) {
        modelViewRelate(order, 10, QStringLiteral("customer"), customer)->setWriteAccessors(false);
        modelViewRelate(order, 11, QStringLiteral("old"), customer)->setIsObsolete(true);
    } else if (shape == QLatin1String("missing target")) {
        modelViewRelate(order, 10, QStringLiteral("lost"), nullptr);
    } else if (shape != QLatin1String("no relation")) {
        modelViewRelate(order, 10, QStringLiteral("customer"), customer);
    }
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    model::project &project = *setup.project();

    QCOMPARE(dispatchText(builder, project, *order, QStringLiteral("LIST_RELATIONS_Q_INVOKABLE")), declarations);
    QCOMPARE(!dispatchText(builder, project, *order, QStringLiteral("IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE"))
                  .isEmpty(),
             bodies);
    // The declaration and the implementation must appear or vanish together, since a generated
    // class that declares a virtual function without defining it would not link.
    QCOMPARE(!dispatchText(builder, project, *order, QStringLiteral("SYNC_NESTED_MODEL")).isEmpty(), sync);
    QCOMPARE(!dispatchText(builder, project, *order, QStringLiteral("IMPLEMENT_SYNC_NESTED_MODEL")).isEmpty(),
             sync);
}

void ModelViewRelationsTest::exposedProperties()
{
    model_view_test::export_setup setup;
    const model::entity_ptr base = setup.addEntity(1, QStringLiteral("Base"));
    tvltest::addProperty(base, QStringLiteral("created"), QStringLiteral("QDateTime"), false);
    tvltest::addProperty(base, QStringLiteral("author"), QStringLiteral("QString"), false);
    const model::entity_ptr order = setup.addEntity(2, QStringLiteral("Order"));
    order->setParent(base);
    tvltest::addProperty(order, QStringLiteral("number"), QStringLiteral("long"), false);
    tvltest::addProperty(order, QStringLiteral("note"), QStringLiteral("QString"), false);
    tvltest::addProperty(order, QStringLiteral("legacy"), QStringLiteral("QString"), false);
    // Positions count from zero within Order's own list, so 2 is legacy; a property added before
    // it would move the mark to another one.
    order->getListOfPropertyHelper(true)->getByPosition(2)->setIsObsolete(true);
    modelViewRelate(order, 10, QStringLiteral("customer"), base);
    plugin::cpp_model_view_builder builder(&setup.plugin);

    const QString text = dispatchText(builder, *setup.project(), *order,
                                            QStringLiteral("COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL"));

    // Five counted, the obsolete one not listed, the relationship neither.
    QVERIFY2(text.startsWith(QStringLiteral("\n   /* List of properties exposed by the model (5) :\n")), qPrintable(text));
    // Each entry starts with this dash. Base gives created and author, Order gives number, note
    // and legacy, which makes the five of the heading; without legacy four entries remain.
    QCOMPARE(text.count(QStringLiteral("      - ")), 4);
    QVERIFY(!text.contains(QStringLiteral("legacy")));
    QVERIFY(!text.contains(QStringLiteral("customer")));
    QVERIFY(text.endsWith(QStringLiteral("   */\n")));
    // An entity with no properties gets no comment at all, not a heading that counts zero.
    model::entity bare;
    QCOMPARE(dispatchText(builder, *setup.project(), bare, QStringLiteral("COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL")),
             QString());
}

// The expected child type is the global prefix, the target's namespace, the model/view namespace
// and the class name with _model, an absent part taking its separator with it: crm::Customer gives
// ::crm::model_view::Customer_model, and with neither namespace only ::Customer_model is left.
void ModelViewRelationsTest::accessorBody_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QString>("modelViewNamespace");
    QTest::addColumn<QString>("childType");

    // Named from the global namespace: the accessor of sales::Order lies in
    // sales::model_view, where "model_view::" would name that namespace.
    QTest::newRow("kind 0, target in a namespace") << 0 << "crm::Customer" << "model_view"
                                                   << "::crm::model_view::Customer_model";
    QTest::newRow("kind 2, target without namespace") << 2 << "Customer" << "model_view"
                                                      << "::model_view::Customer_model";
    QTest::newRow("an empty model/view namespace") << 1 << "Customer" << "" << "::Customer_model";
}

void ModelViewRelationsTest::accessorBody()
{
    QFETCH(int, kind);
    QFETCH(QString, targetKey);
    QFETCH(QString, modelViewNamespace);
    QFETCH(QString, childType);

    model_view_test::export_setup setup;
    const model::entity_ptr order = setup.addEntity(1, QStringLiteral("sales::Order"));
    const model::entity_ptr customer = setup.addEntity(2, targetKey);
    tvltest::addProperty(order, QStringLiteral("id"), QStringLiteral("long"), true);
    modelViewRelate(order, 10, QStringLiteral("customer"), customer);
    setup.plugin.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    setup.plugin.setModelViewNamespace(modelViewNamespace);
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();

    const QString text = dispatchText(builder, *setup.project(), *order,
                                            QStringLiteral("IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE"));

    // The class is named without sales::, and the default values stand in comments because C++
    // takes them in the declaration and rejects a repeat in the definition.
    QVERIFY2(text.startsWith(QStringLiteral("\nQObject * Order_model::customer(int row, bool bLoadFromDatabase /* = "
                                            "false */, const QString & sAppendRelations /* = QString() */)\n{\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("   long id = ptr->getid();\n")));
    // The three spaces before the type and the star after it pin both ends of the name, so a
    // missing or an extra namespace prefix does not match.
    QVERIFY(text.contains(QStringLiteral("   ") + childType + QStringLiteral(" * pNewChild = NULL;\n")));
    // Kind 2 loads through the services class of the owner, sales::services::Order_services, with
    // an empty column list and the requested relation as the only entry of the relation list.
    const QString services = QStringLiteral("      sales::services::Order_services services;\n"
                                            "      QStringList lstColumns; QStringList lstRelations = (QStringList() << "
                                            "sRelation);\n"
                                            "      this->m_lastError = services.fetchById(tmp, lstColumns, lstRelations);\n");
    // The other kinds query directly: the key is copied into a temporary Order first, because the
    // fetch finds its row by that id.
    const QString direct = QStringLiteral("      sales::Order tmp;\n      tmp.setid(id);\n"
                                          "      this->m_lastError = kz::dao::fetch_by_id_with_relation(sRelation, tmp);\n");
    QCOMPARE(text.contains(services), kind == 2);
    QCOMPARE(text.contains(direct), kind != 2);
    // A child is attached under the relationship's name only when there is one; otherwise the
    // accessor returns the null pointer as it is.
    QVERIFY(text.endsWith(QStringLiteral("   if (pChild) { this->insertChild(row, \"customer\", pChild); }\n"
                                         "   return static_cast<QObject *>(pChild);\n}\n")));
}

// Two relationships to the same entity must be told apart by property name, first and second, and
// still share one function with one synchronising call for each.
void ModelViewRelationsTest::syncBodies()
{
    model_view_test::export_setup setup;
    const model::entity_ptr order = setup.addEntity(1, QStringLiteral("Order"));
    const model::entity_ptr customer = setup.addEntity(2, QStringLiteral("Customer"));
    tvltest::addProperty(order, QStringLiteral("id"), QStringLiteral("long"), true);
    modelViewRelate(order, 10, QStringLiteral("first"), customer);
    modelViewRelate(order, 11, QStringLiteral("second"), customer);
    plugin::cpp_model_view_builder builder(&setup.plugin);

    const QString text = dispatchText(builder, *setup.project(), *order, QStringLiteral("IMPLEMENT_SYNC_NESTED_MODEL"));

    QCOMPARE(text.count(QStringLiteral("\nvoid Order_model::syncNestedModel(int row, const QStringList & relation)\n")), 1);
    QCOMPARE(text.count(QStringLiteral("kz::model_view::sync_nested_model(pNestedModel, value);")), 2);
    QVERIFY(text.indexOf(QStringLiteral("\"first\"")) < text.indexOf(QStringLiteral("\"second\"")));
    // The function for all rows leaves at once when there are no child models, and otherwise calls
    // the single-row function for each row with the same relation list.
    QVERIFY(text.endsWith(QStringLiteral("\nvoid Order_model::syncAllNestedModel(const QStringList & relation)\n{\n"
                                         "   if (this->m_lstChild.count() <= 0) { return; }\n"
                                         "   for (long l = 0; l < this->rowCount(); l++)\n"
                                         "   { this->syncNestedModel(static_cast<int>(l), relation); }\n}\n")));
    QCOMPARE(dispatchText(builder, *setup.project(), *order, QStringLiteral("SYNC_NESTED_MODEL")),
             QStringLiteral("protected:\n\n   virtual void syncNestedModel(int row, const QStringList & relation);\n"
                            "   virtual void syncAllNestedModel(const QStringList & relation);\n"));
}

#include "model_view_relations_test.moc"
