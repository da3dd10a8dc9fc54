// The model/view placeholder dispatch: what each simple placeholder and the
// kind-dependent generators append for one entity, per template kind.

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

using model_view_test::dispatchText;

} // namespace

class ModelViewDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void kindRows_data();
    void kindRows();
    void includesOfRelations();
    void allIncludeList();
};

TVL_TEST_CLASS(ModelViewDispatchTest);

void ModelViewDispatchTest::rows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("class name") << "sales::Order" << "CLASS_NAME" << "Order";
    QTest::newRow("include guard") << "sales::Order" << "INCLUDE_MACRO_GUARD" << "_SHOP_SALES_ORDER_MODEL_VIEW_H_";
    QTest::newRow("namespace begin")
        << "sales::Order" << "NAMESPACE_BEGIN" << "namespace sales {\nnamespace model_view {";
    QTest::newRow("namespace end")
        << "sales::Order" << "NAMESPACE_END" << "} // namespace model_view\n} // namespace sales";
    QTest::newRow("namespace begin without entity namespace") << "Order" << "NAMESPACE_BEGIN"
                                                              << "namespace model_view {";
    QTest::newRow("export macro") << "sales::Order" << "CLASS_MACRO_EXPORT" << "SHOP_MODEL_VIEW_EXPORT";
    QTest::newRow("full class name") << "sales::Order" << "FULL_CLASS_NAME" << "sales::Order";
    QTest::newRow("flat key") << "sales::Order" << "COMPLEX_CLASS_NAME_HELPER" << "sales_Order";
    QTest::newRow("full model/view class name")
        << "sales::Order" << "FULL_CLASS_NAME_MODEL_VIEW" << "sales::model_view::Order";
    QTest::newRow("full model/view class name without namespace")
        << "Order" << "FULL_CLASS_NAME_MODEL_VIEW" << "model_view::Order";
    QTest::newRow("flat model/view class name")
        << "sales::Order" << "COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER" << "sales_model_view_Order";
    QTest::newRow("model base class") << "sales::Order" << "MODEL_BASE_CLASS" << "Order_model_base_class";
    QTest::newRow("register macro of headers")
        << "sales::Order" << "MACRO_KZ_REGISTER_CLASS_HPP" << "KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_MODEL_VIEW";
    QTest::newRow("register macro of sources")
        << "sales::Order" << "MACRO_KZ_REGISTER_CLASS_CPP" << "KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_MODEL_VIEW";
    QTest::newRow("destructor") << "sales::Order" << "IMPLEMENT_DESTRUCTOR" << "Order::~Order() { ; }";
    QTest::newRow("item header") << "sales::Order" << "INCLUDE_ITEM_HEADER"
                                 << "#include \"../../include/sales_Order.model_view.gen.h\"\n";
    QTest::newRow("custom item header") << "sales::Order" << "INCLUDE_ITEM_HEADER_CUSTOM"
                                        << "#include \"../custom/include/sales_Order.model_view.h\"\n";
    QTest::newRow("entities path") << "sales::Order" << "TVL_ENTITIES_PATH" << "../entities/";
    QTest::newRow("a custom placeholder writes nothing") << "sales::Order" << "CUSTOM_MINE" << "";
    QTest::newRow("a read-only marker writes nothing") << "sales::Order" << "#_IF_NOT_IS_READ_ONLY_END_#" << "";
    QTest::newRow("an enumeration placeholder writes nothing") << "sales::Order" << "MACRO_Q_ENUMS" << "";
    QTest::newRow("a services name is plain text") << "sales::Order" << "FULL_CLASS_NAME_SERVICES"
                                                   << "FULL_CLASS_NAME_SERVICES";
    QTest::newRow("class description") << "sales::Order" << "COMMENT_CLASS_DESCRIPTION"
                                       << "/*!\n * \\brief An order * / of goods\n */";
}

void ModelViewDispatchTest::rows()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    model_view_test::export_setup setup;
    const model::entity_ptr entity = setup.addEntity(1, key);
    entity->setDescription(QStringLiteral("An order */ of goods"));
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    QCOMPARE(dispatchText(builder, *setup.project(), *entity, name), expected);
}

void ModelViewDispatchTest::kindRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind0");
    QTest::addColumn<QString>("kind1");
    QTest::addColumn<QString>("kind2");

    QTest::newRow("base class typedef")
        << "TYPEDEF_MODEL_BASE_CLASS" << "typedef kz::KzModel<sales::Order> Order_model_base_class;" << ""
        << "typedef kz::KzModelService<sales::Order, sales::services::Order_services> Order_model_base_class;";
    QTest::newRow("include dependencies")
        << "LIST_INCLUDE_DEPENDENCIES" << "#include \"../../entities/include/sales_Order.gen.h\"\n"
        << "#include \"../../entities/include/sales_Order.gen.h\"\n"
        << "#include \"../../entities/include/sales_Order.gen.h\"\n"
           "#include \"../../services/include/sales_Order.services.gen.h\"\n";
    QTest::newRow("services export header")
        << "INCLUDE_SERVICES_EXPORT" << "" << ""
        << "#include \"../../services/include/shop_export.services.gen.h\"";
    QTest::newRow("services libraries")
        << "APPEND_SERVICES_LIBS" << "" << ""
        << "LIBS += -L\"$$PWD/../services/bin\"\n\nCONFIG(debug, debug|release) {\nLIBS += "
           "-l\"shopServicesClientd\"\n} else {\nLIBS += -l\"shopServicesClient\"\n} # CONFIG(debug, "
           "debug|release)\n\nDEFINES += _SHOP_SERVICES_MODE_CLIENT\n\n";
    QTest::newRow("CMake sub-directory")
        << "CMAKE_APPEND_SERVICES_SUB_DIR" << "" << ""
        << "if(NOT TARGET shopServicesClient)\n   add_subdirectory(\"../services/\" ./shopServicesClient)\n"
           "endif() # NOT TARGET shopServicesClient";
    QTest::newRow("CMake definition") << "CMAKE_APPEND_SERVICES_DEF" << "" << "" << "-D_SHOP_SERVICES_MODE_CLIENT";
    QTest::newRow("CMake link") << "CMAKE_APPEND_SERVICES_LINK" << "" << "" << "shopServicesClient";
}

void ModelViewDispatchTest::kindRows()
{
    QFETCH(QString, name);
    QFETCH(QString, kind0);
    QFETCH(QString, kind1);
    QFETCH(QString, kind2);

    model_view_test::export_setup setup;
    const model::entity_ptr entity = setup.addEntity(1, QStringLiteral("sales::Order"));
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    const QStringList expected{kind0, kind1, kind2};
    for (int kind = 0; kind < 3; ++kind) {
        setup.plugin.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
        QCOMPARE(dispatchText(builder, *setup.project(), *entity, name), expected.at(kind));
    }
    // A builder without plug-in answers kind 0, with no services path.
    const plugin::cpp_model_view_builder alone;
    QCOMPARE(dispatchText(alone, *setup.project(), *entity, name),
             QString(kind0).replace(QStringLiteral("../entities/"), QString()));
}

void ModelViewDispatchTest::includesOfRelations()
{
    model_view_test::export_setup setup;
    const model::entity_ptr order = setup.addEntity(1, QStringLiteral("sales::Order"));
    const model::entity_ptr customer = setup.addEntity(2, QStringLiteral("Customer"));
    // A property carrying a relationship to the target.
    const auto relate = [&order](long id, const model::entity_ptr &target) {
        auto carrier = std::make_shared<model::property>(id, false);
        carrier->setName(QStringLiteral("link") + QString::number(id));
        carrier->getType()->setPrimitiveType(target->getKey());
        carrier->getType()->setEntity(target);
        carrier->setEntity(order);
        auto relation = std::make_shared<model::relationship>(id * 10);
        relation->setType(model::relationship::many_to_one);
        relation->setProperty(carrier);
        carrier->setRelation(relation);
        order->getListOfPropertyHelper(true)->insert(id, carrier);
    };
    relate(10, customer);
    relate(11, customer);
    relate(12, order);
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    QCOMPARE(dispatchText(builder, *setup.project(), *order, QStringLiteral("LIST_INCLUDE_DEPENDENCIES_CPP")),
             QStringLiteral("#include \"../include/sales_Order.model_view.gen.h\"\n"
                            "#include \"../include/Customer.model_view.gen.h\"\n"
                            "#include \"../include/Customer.model_view.gen.h\"\n"
                            "#include \"../include/sales_Order.model_view.gen.h\"\n"));
}

void ModelViewDispatchTest::allIncludeList()
{
    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("sales::Order"));
    setup.addEntity(0, QStringLiteral("Unsaved"));
    setup.addEntity(2, QStringLiteral("Country"))->setMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT"), QStringLiteral("0"));
    setup.addEntity(3, QStringLiteral("Customer"));
    plugin::cpp_model_view_builder builder(&setup.plugin);
    model::entity empty;
    QCOMPARE(dispatchText(builder, *setup.project(), empty, QStringLiteral("LIST_PROJECT_ALL_INCLUDE")),
             QStringLiteral("#include \"../include/sales_Order.model_view.gen.h\"\n"
                            "#include \"../include/Customer.model_view.gen.h\"\n"));
    const plugin::cpp_model_view_builder alone;
    QCOMPARE(dispatchText(alone, *setup.project(), empty, QStringLiteral("LIST_PROJECT_ALL_INCLUDE")), QString());
}

#include "model_view_dispatch_test.moc"
