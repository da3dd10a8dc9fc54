// The project-file lists of the model/view export over the shop project:
// which entities get their generated and custom files listed in the qmake
// and CMake projects and the unity-build source, with no entity, with every
// entity left out and with the custom files off.

#include "model_view_export_fixture.h"
#include "model_view_shop_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// What a row does to the shop project before the placeholder is expanded. noEntity empties the
// entity list, while allExcluded keeps the entities and marks each as not exported; the expected
// texts differ between the two.
enum class ModelViewShopChange { none, noEntity, allExcluded, customOff };

// The text of each list for the listed entities, the listed custom
// entities, and whether a blank line separates the two passes.
QString modelViewExpectedList(const QString &placeholder, const QStringList &keys, const QStringList &custom,
                              bool blank)
{
    QString text;
    // The blank line is used by the two qmake lists and by INCLUDE_ALL_CPP. The CMake lists and
    // the list of all includes ignore it.
    const QString between = blank ? QStringLiteral("\n") : QString();
    if (placeholder == QLatin1String("LIST_PRI_HEADERS_FILE")) {
        for (const QString &key : keys)
            text += "HEADERS += $$PWD/include/" + key + ".model_view.gen.h\n";
        text += between;
        for (const QString &key : custom)
            text += "HEADERS += $$PWD/custom/include/" + key + ".model_view.h\n";
    } else if (placeholder == QLatin1String("LIST_PRI_SOURCES_FILE")) {
        // The unity branch names one fixed source, whatever the entities are. The per-entity
        // sources, generated first and custom second, belong to the else branch.
        text = "contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/shop_all.model_view.gen.cpp\n\n"
               "} else {\n\n";
        for (const QString &key : keys)
            text += "SOURCES += $$PWD/src/" + key + ".model_view.gen.cpp\n";
        text += between;
        for (const QString &key : custom)
            text += "SOURCES += $$PWD/custom/src/" + key + ".model_view.cpp\n";
        text += "\n} # contains(DEFINES, _KZ_UNITY_BUILD)";
    } else if (placeholder == QLatin1String("LIST_CMAKE_HEADERS_FILE")) {
        // The precompiled header and the export header do not depend on entities, so they are
        // expected even when both key lists are empty.
        text = "set(SHOP_MODEL_HEADERS\n    ./include/shop_precompiled_header.model_view.gen.h\n"
               "    ./include/shop_export.model_view.gen.h\n";
        for (const QString &key : keys)
            text += "    ./include/" + key + ".model_view.gen.h\n";
        for (const QString &key : custom)
            text += "    ./custom/include/" + key + ".model_view.h\n";
        text += "   )";
    } else if (placeholder == QLatin1String("LIST_CMAKE_SOURCES_FILE")) {
        text = "if(_KZ_UNITY_BUILD)\n\n   set(SHOP_MODEL_SRCS ./src/shop_all.model_view.gen.cpp)\n\n"
               "else() # _KZ_UNITY_BUILD\n\n   set(SHOP_MODEL_SRCS\n";
        for (const QString &key : keys)
            text += "       ./src/" + key + ".model_view.gen.cpp\n";
        for (const QString &key : custom)
            text += "       ./custom/src/" + key + ".model_view.cpp\n";
        // The main source closes the list in each case, so the set() call is never empty.
        text += "       ./src/shop_main.model_view.gen.cpp\n      )\n\nendif() # _KZ_UNITY_BUILD";
    } else if (placeholder == QLatin1String("INCLUDE_ALL_CPP")) {
        for (const QString &key : keys)
            text += "#include \"../src/" + key + ".model_view.gen.cpp\"\n";
        text += between;
        for (const QString &key : custom)
            text += "#include \"../custom/src/" + key + ".model_view.cpp\"\n";
        text += "\n#include \"../src/shop_main.model_view.gen.cpp\"\n";
    } else {
        // This branch serves LIST_PROJECT_ALL_INCLUDE. It names generated headers alone, so the
        // custom keys make no difference and its result is empty without entities.
        for (const QString &key : keys)
            text += "#include \"../include/" + key + ".model_view.gen.h\"\n";
    }
    return text;
}

} // namespace

// The enum is used as a test data column, which needs a metatype. The macro specializes a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ModelViewShopChange)

class ModelViewProjectListsTest : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
};

TVL_TEST_CLASS(ModelViewProjectListsTest);

void ModelViewProjectListsTest::lists_data()
{
    QTest::addColumn<ModelViewShopChange>("change");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected");

    // The expected texts follow this order, and they are compared as whole strings, so a change in
    // the order of export fails too.
    const QStringList shop = {"sales_Order", "Customer", "VipCustomer", "ref_Country"};
    const QStringList placeholders = {"LIST_PRI_HEADERS_FILE", "LIST_PRI_SOURCES_FILE", "LIST_CMAKE_HEADERS_FILE",
                                      "LIST_CMAKE_SOURCES_FILE", "INCLUDE_ALL_CPP", "LIST_PROJECT_ALL_INCLUDE"};
    // Each placeholder gets four rows. For LIST_PRI_HEADERS_FILE the row without entities expects
    // an empty text, and the row with all entities excluded expects a single line break, because
    // the separator depends on the list having entities and not on any being exported. With custom
    // files off, the four generated headers are followed by that same blank line.
    for (const QString &placeholder : placeholders) {
        const QByteArray name = placeholder.toLatin1();
        QTest::addRow("%s: abstract and excluded entities are left out", name.constData())
            << ModelViewShopChange::none << placeholder << modelViewExpectedList(placeholder, shop, shop, true);
        QTest::addRow("%s: no entity, no blank line", name.constData())
            << ModelViewShopChange::noEntity << placeholder << modelViewExpectedList(placeholder, {}, {}, false);
        QTest::addRow("%s: all excluded, the blank line stays", name.constData())
            << ModelViewShopChange::allExcluded << placeholder << modelViewExpectedList(placeholder, {}, {}, true);
        QTest::addRow("%s: custom files off", name.constData())
            << ModelViewShopChange::customOff << placeholder << modelViewExpectedList(placeholder, shop, {}, true);
    }
}

void ModelViewProjectListsTest::lists()
{
    QFETCH(ModelViewShopChange, change);
    QFETCH(QString, placeholder);
    QFETCH(QString, expected);

    // The setup is made anew for each row, so clearing the list or marking entities does not reach
    // the next row. No build runs here; the text of the placeholder is produced in memory.
    model_view_test::shop_setup setup;
    model::project &project = setup.project();
    switch (change) {
    case ModelViewShopChange::none:
        break;
    case ModelViewShopChange::noEntity:
        project.getListOfAllEntities()->clear();
        break;
    // Entities with an odd id get "0" and those with an even id get "False", so both spellings are
    // tried within one run. The entities stay in the list, unlike in the case above.
    case ModelViewShopChange::allExcluded:
        // Each way of leaving an entity out, in other letter cases too.
        for (const auto &pair : *project.getListOfAllEntities())
            pair.second->setMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT"),
                                     pair.first % 2 ? QStringLiteral("0") : QStringLiteral("False"));
        break;
    case ModelViewShopChange::customOff:
        setup.modelView.setGenerateCustomFiles(false);
        break;
    }
    const plugin::cpp_model_view_builder builder(&setup.modelView);
    // The dispatch takes an entity, but these placeholders describe the whole project, so an empty
    // one fills the parameter.
    model::entity none;

    QCOMPARE(model_view_test::dispatchText(builder, project, none, placeholder), expected);
}

#include "model_view_project_lists_test.moc"
