// The whole services tree and sample server of the "shop" project against
// golden files byte for byte (banner dates and the temporary root masked),
// with the built-in templates and with a test template that uses every
// placeholder: exactly the files of the run, these texts, and the run's
// messages in order, ending with the created project.

#include "services_export_fixture.h"
#include "services_golden.h"

#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// The messages of a whole run of the shop: its four exported entities in
// the project's order, then every project-file step and the server.
QStringList servicesGoldenMessages(const QString &dir)
{
    QStringList messages;
    for (const char *key : {"sales::Order", "Customer", "VipCustomer", "ref::Country"})
        messages << QStringLiteral("C++ services created for entity '%1' : '%2'").arg(QLatin1String(key), dir);
    messages << QStringLiteral("C++ services project file *.pri created")
             << QStringLiteral("C++ services project client/server common file *.pri created")
             << QStringLiteral("C++ client services project file *.pro created")
             << QStringLiteral("C++ server services project file *.pro created")
             << QStringLiteral("C++ services project file *.pro created")
             << QStringLiteral("C++ client services project file CMakeLists.txt created")
             << QStringLiteral("C++ server services project file CMakeLists.txt created")
             << QStringLiteral("C++ services project file CMakeLists.txt created")
             << QStringLiteral("C++ services unity build 'all.cpp' file created")
             << QStringLiteral("C++ services precompiled header file created")
             << QStringLiteral("C++ services 'export.h' file created")
             << QStringLiteral("C++ services 'main.cpp' file created")
             << QStringLiteral("C++ services all includes project header file created")
             << QStringLiteral("C++ services plugin JSON file created")
             << QStringLiteral("C++ services plugin header file created")
             << QStringLiteral("C++ services plugin source file created")
             << QStringLiteral("C++ generic server application project created")
             << QStringLiteral("C++ services project created : '%1'").arg(dir);
    return messages;
}

QStringList servicesGoldenFileList()
{
    QStringList files = services_test::projectFiles();
    for (const char *flatKey : {"sales_Order", "Customer", "VipCustomer", "ref_Country"})
        files << services_test::entityFiles(QLatin1String(flatKey), true);
    files.sort();
    return files;
}

} // namespace

class ServicesGoldenTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeTree_data();
    void wholeTree();
};

TVL_TEST_CLASS(ServicesGoldenTreeTest);

void ServicesGoldenTreeTest::wholeTree_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("built-in templates") << int(plugin::cpp_services_template::built_in);
    QTest::newRow("a test template using every placeholder") << int(plugin::cpp_services_template::custom);
}

void ServicesGoldenTreeTest::wholeTree()
{
    QFETCH(int, kind);
    const auto templateKind = static_cast<plugin::cpp_services_template::enum_template>(kind);

    services_test::shop_fixture shop;
    QStringList messages;
    const kz_bool result = services_test::exportShop(shop, templateKind, QString(), &messages);

    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(tvltest::tree(shop.servicesDir()).keys(), servicesGoldenFileList());
    const QMap<QString, QByteArray> written = services_test::writtenTrees(shop);
    const QMap<QString, QByteArray> golden = services_test::goldenTrees(templateKind);
    QCOMPARE(written.keys(), golden.keys());
    for (auto it = golden.cbegin(); it != golden.cend(); ++it)
        QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(messages, servicesGoldenMessages(shop.plugin.getCppExportPath(true)));
}

#include "services_golden_tree_test.moc"
