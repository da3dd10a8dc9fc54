// The registration and property placeholders of the model/view export write,
// for every entity of the shop project and in every template kind, the same
// bytes as the services export's placeholders of the same names.

#include "model_view_export_fixture.h"
#include "model_view_shop_fixture.h"

#include "cpp_model_view_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

class ModelViewServicesTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void sameAsServices_data();
    void sameAsServices();
};

TVL_TEST_CLASS(ModelViewServicesTextsTest);

void ModelViewServicesTextsTest::sameAsServices_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("kind");

    const QStringList placeholders = {"IMPLEMENT_KZ_REGISTER_CLASS", "LIST_STATIC_RELATIONS_KEYS",
                                      "LIST_TRIGGERS_SPECIALIZATIONS", "LIST_PROPERTIES_DEFINITION",
                                      "LIST_PROPERTIES_GETTER", "LIST_PROPERTIES_SETTER",
                                      "IMPLEMENT_LIST_PROPERTIES_GETTER", "IMPLEMENT_LIST_PROPERTIES_SETTER"};
    for (const QString &placeholder : placeholders) {
        for (int kind : {0, 1, 2})
            QTest::addRow("%s, kind %d", qPrintable(placeholder), kind) << placeholder << kind;
    }
}

void ModelViewServicesTextsTest::sameAsServices()
{
    QFETCH(QString, placeholder);
    QFETCH(int, kind);

    model_view_test::shop_setup setup;
    setup.modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    plugin::cpp_model_view_builder builder(&setup.modelView);
    builder.init();

    // Every entity of the project, also those that get no model.
    for (const auto &pair : *setup.project().getListOfAllEntities()) {
        model::entity &entity = *pair.second;
        const QString services = services_test::placeholderText(setup.shop, entity, placeholder);
        QVERIFY2(!services.isEmpty() || placeholder == QLatin1String("LIST_TRIGGERS_SPECIALIZATIONS")
                     || placeholder == QLatin1String("LIST_STATIC_RELATIONS_KEYS"),
                 qPrintable(entity.getKey()));
        QCOMPARE(model_view_test::dispatchText(builder, setup.project(), entity, placeholder), services);
    }
}

#include "model_view_services_texts_test.moc"
