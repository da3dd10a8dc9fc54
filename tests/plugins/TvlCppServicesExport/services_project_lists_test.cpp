// The project-file lists of the services export: which entities get their
// generated and custom files listed in the qmake and CMake projects, the
// unity-build source and the all-include header.

#include "services_shop_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// Each value names one edit that lists() makes to a fresh shop before it asks for the text.
// noEntity empties the entity collection, while noCollection replaces the collection with a null
// pointer; both expect the same text.
enum class ShopChange { none, noEntity, noCollection, allExcluded, customOff, unsavedEntity };

// The text of each list for the given listed entities, custom entities and
// whether a blank line separates the two passes.
QString servicesExpectedList(const QString &placeholder, const QStringList &keys, const QStringList &custom,
                             bool blank)
{
    QString text;
    // Only the two qmake lists and the unity-build source use the separator. With no keys and
    // blank set, the qmake header list is therefore a single newline, and without blank it is
    // empty.
    const QString between = blank ? QStringLiteral("\n") : QString();
    if (placeholder == QLatin1String("LIST_PRI_HEADERS_FILE")) {
        // Both generated files of an entity stay together, and the custom files follow in a second
        // pass over the entities. For keys A and B the order is A, A async, B, B async, then
        // custom A, custom B.
        for (const QString &key : keys)
            text += "HEADERS += $$PWD/include/" + key + ".services.gen.h\nHEADERS += $$PWD/include/" + key
                    + ".services_async.gen.h\n";
        text += between;
        for (const QString &key : custom)
            text += "HEADERS += $$PWD/custom/include/" + key + ".services.h\n";
    } else if (placeholder == QLatin1String("LIST_PRI_SOURCES_FILE")) {
        // The qmake scope is written even when no entity is listed. A unity build compiles the
        // single shop_all source, and the else branch lists the entity files one by one, so no
        // source is compiled twice.
        text = "contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/shop_all.services.gen.cpp\n\n} else {\n\n";
        for (const QString &key : keys)
            text += "SOURCES += $$PWD/src/" + key + ".services.gen.cpp\nSOURCES += $$PWD/src/" + key
                    + ".services_async.gen.cpp\n";
        text += between;
        for (const QString &key : custom)
            text += "SOURCES += $$PWD/custom/src/" + key + ".services.cpp\n";
        text += "\n} # contains(DEFINES, _KZ_UNITY_BUILD)";
    } else if (placeholder == QLatin1String("LIST_CMAKE_HEADERS_FILE")) {
        // Four project headers come before the entity headers whatever the entities are. The
        // custom headers follow the generated ones with no blank line, so blank has no effect
        // here.
        text = "set(SHOP_SERVICES_HEADERS\n    ../include/shop_precompiled_header.services.gen.h\n"
               "    ../include/shop_export.services.gen.h\n    ../include/shop_plugin.services.gen.h\n"
               "    ../include/plugin_interface.h\n";
        for (const QString &key : keys)
            text += "    ../include/" + key + ".services.gen.h\n    ../include/" + key + ".services_async.gen.h\n";
        for (const QString &key : custom)
            text += "    ../custom/include/" + key + ".services.h\n";
        text += "   )";
    } else if (placeholder == QLatin1String("LIST_CMAKE_SOURCES_FILE")) {
        // The unity branch names shop_all alone, because that source includes the entity files as
        // well as the main and plugin sources. The else branch has to list those two itself, after
        // the entity files.
        text = "if(_KZ_UNITY_BUILD)\n\n   set(SHOP_SERVICES_SRCS ../src/shop_all.services.gen.cpp)\n\n"
               "else() # _KZ_UNITY_BUILD\n\n   set(SHOP_SERVICES_SRCS\n";
        for (const QString &key : keys)
            text += "       ../src/" + key + ".services.gen.cpp\n       ../src/" + key + ".services_async.gen.cpp\n";
        for (const QString &key : custom)
            text += "       ../custom/src/" + key + ".services.cpp\n";
        text += "       ../src/shop_main.services.gen.cpp\n       ../src/shop_plugin.services.gen.cpp\n"
                "      )\n\nendif() # _KZ_UNITY_BUILD";
    } else if (placeholder == QLatin1String("INCLUDE_ALL_CPP")) {
        for (const QString &key : keys)
            text += "#include \"../src/" + key + ".services.gen.cpp\"\n#include \"../src/" + key
                    + ".services_async.gen.cpp\"\n";
        // The separator stands between the passes, and the closing text brings its own leading
        // newline. With no keys and blank set, the text therefore starts with two newlines before
        // the main source.
        text += between;
        for (const QString &key : custom)
            text += "#include \"../custom/src/" + key + ".services.cpp\"\n";
        text += "\n#include \"../src/shop_main.services.gen.cpp\"\n#include \"../src/shop_plugin.services.gen.cpp\"\n";
    } else {
        // Any other name lands here; among the rows that is LIST_PROJECT_ALL_INCLUDE. It takes
        // generated headers only and ignores both custom and blank, so switching custom files off
        // leaves its text as it was.
        for (const QString &key : keys)
            text += "#include \"../include/" + key + ".services.gen.h\"\n#include \"../include/" + key
                    + ".services_async.gen.h\"\n";
    }
    return text;
}

} // namespace

// QTest columns carry values through QVariant, which needs the enum registered as a metatype. The
// macro specializes a template, so it stands at global scope and ahead of the first use in
// lists_data().
Q_DECLARE_METATYPE(ShopChange)

class CppServicesProjectListsTest : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void cmakeListsOfTheShop();
};

TVL_TEST_CLASS(CppServicesProjectListsTest);

// Crosses six placeholders with six shop changes, which makes 36 rows. Each expected text comes
// from servicesExpectedList, and only the key lists and the blank flag differ between the changes.
void CppServicesProjectListsTest::lists_data()
{
    QTest::addColumn<ShopChange>("change");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    // These are flat keys in project order, with "::" turned into an underscore, so sales::Order
    // appears as sales_Order in file names.
    const QStringList shop = {"sales_Order", "Customer", "VipCustomer", "ref_Country"};
    const QStringList placeholders = {"LIST_PRI_HEADERS_FILE", "LIST_PRI_SOURCES_FILE", "LIST_CMAKE_HEADERS_FILE",
                                      "LIST_CMAKE_SOURCES_FILE", "INCLUDE_ALL_CPP", "LIST_PROJECT_ALL_INCLUDE"};
    for (const QString &placeholder : placeholders) {
        // Holds the Latin-1 bytes for as long as the addRow calls read them through constData().
        const QByteArray name = placeholder.toLatin1();
        QTest::addRow("%s: abstract and excluded entities are left out", name.constData())
            << ShopChange::none << placeholder << servicesExpectedList(placeholder, shop, shop, true);
        QTest::addRow("%s: no entity, no blank line", name.constData())
            << ShopChange::noEntity << placeholder << servicesExpectedList(placeholder, {}, {}, false);
        QTest::addRow("%s: no entity list, no blank line", name.constData())
            << ShopChange::noCollection << placeholder << servicesExpectedList(placeholder, {}, {}, false);
        // The entities are still in the collection here, so the separator is expected although
        // neither pass lists a file. This is what sets the row apart from the two before it, where
        // nothing is there to walk through.
        QTest::addRow("%s: all excluded, the blank line stays", name.constData())
            << ShopChange::allExcluded << placeholder << servicesExpectedList(placeholder, {}, {}, true);
        // Turning custom files off empties the second pass only; the separator between the passes
        // remains.
        QTest::addRow("%s: custom files off", name.constData())
            << ShopChange::customOff << placeholder << servicesExpectedList(placeholder, shop, {}, true);
        QTest::addRow("%s: an unsaved entity is not listed", name.constData())
            << ShopChange::unsavedEntity << placeholder << servicesExpectedList(placeholder, shop, shop, true);
    }
}

void CppServicesProjectListsTest::lists()
{
    QFETCH(ShopChange, change);
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    // Each row gets its own shop, so an edit made for one row cannot reach the next.
    services_test::shop_fixture shop;
    const model::project_ptr project = shop.project();
    switch (change) {
    case ShopChange::none:
        break;
    case ShopChange::noEntity:
        project->getListOfAllEntities()->clear();
        break;
    case ShopChange::noCollection:
        project->setListOfAllEntities(nullptr);
        break;
    case ShopChange::allExcluded:
        // The flag is set on every entity of the project, including those that were not exported
        // anyway.
        for (const auto &pair : *project->getListOfAllEntities())
            pair.second->setMetaData(QStringLiteral("CPP_SERVICES_EXPORT"), QStringLiteral("0"));
        break;
    case ShopChange::customOff:
        shop.plugin.setGenerateCustomFiles(false);
        break;
    case ShopChange::unsavedEntity:
        // The added entity is built with 0 and filed under key 100. The expected text is that of
        // the unchanged shop, so the entity must leave no trace in any list.
        project->getListOfAllEntities()->insert(100, std::make_shared<model::entity>(0));
        break;
    }
    // The lists are drawn from the project, so an empty entity is enough for the argument that
    // placeholderText takes.
    model::entity none;

    QCOMPARE(services_test::placeholderText(shop, none, placeholder), expected);
}

// The text is spelled out in full instead of coming from servicesExpectedList, so a mistake in
// that helper cannot hide a wrong list here.
void CppServicesProjectListsTest::cmakeListsOfTheShop()
{
    services_test::shop_fixture shop;
    model::entity none;

    QCOMPARE(services_test::placeholderText(shop, none, QStringLiteral("LIST_CMAKE_HEADERS_FILE")),
             QStringLiteral("set(SHOP_SERVICES_HEADERS\n"
                            "    ../include/shop_precompiled_header.services.gen.h\n"
                            "    ../include/shop_export.services.gen.h\n"
                            "    ../include/shop_plugin.services.gen.h\n"
                            "    ../include/plugin_interface.h\n"
                            "    ../include/sales_Order.services.gen.h\n"
                            "    ../include/sales_Order.services_async.gen.h\n"
                            "    ../include/Customer.services.gen.h\n"
                            "    ../include/Customer.services_async.gen.h\n"
                            "    ../include/VipCustomer.services.gen.h\n"
                            "    ../include/VipCustomer.services_async.gen.h\n"
                            "    ../include/ref_Country.services.gen.h\n"
                            "    ../include/ref_Country.services_async.gen.h\n"
                            "    ../custom/include/sales_Order.services.h\n"
                            "    ../custom/include/Customer.services.h\n"
                            "    ../custom/include/VipCustomer.services.h\n"
                            "    ../custom/include/ref_Country.services.h\n"
                            "   )"));
}

#include "services_project_lists_test.moc"
