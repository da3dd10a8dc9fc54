// The whole model/view tree of the "shop" project against golden files byte
// for byte (banner dates and the temporary root masked), for the built-in
// templates, the services-client kind and a custom class template that
// uses every placeholder name: exactly these files, these texts, and the
// run's messages in order; a user script that gives back every default
// value, trusted through the question, changes nothing. Kinds 0 and 2
// differ only in the lines that bring in the services client.

#include "model_view_shop_fixture.h"

#include "cpp_model_view_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/trust_service.h"
#include "plugin_project_fixture.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The run's messages in order: one per exported entity, one per project
// file, and the project.
QStringList modelViewRunMessages(const QString &dir)
{
    // The caller compares the whole list, so the order counts, and the folder must be spelled as
    // getCppExportPath(true) returns it.
    QStringList messages;
    for (const QString &key : model_view_test::shopModelKeys())
        messages << QStringLiteral("C++ model/view created for entity '%1' : '%2'").arg(key, dir);
    messages << QStringLiteral("C++ model/view project file *.pri created")
             << QStringLiteral("C++ model/view project file *.pro created")
             << QStringLiteral("C++ model/view project file CMakeLists.txt created")
             << QStringLiteral("C++ model/view unity build 'all.cpp' file created")
             << QStringLiteral("C++ model/view precompiled header file created")
             << QStringLiteral("C++ model/view 'export.h' file created")
             << QStringLiteral("C++ model/view 'main.cpp' file created")
             << QStringLiteral("C++ model/view all includes project header file created")
             << QStringLiteral("C++ model/view project created : '%1'").arg(dir);
    return messages;
}

// The lines of `second` missing from `first`, as a multiset difference.
QStringList modelViewLinesOnlyIn(const QByteArray &first, const QByteArray &second)
{
    // Each match is taken out of the remaining lines, so repeats count: with "a" twice in the
    // first text and three times in the second, one "a" is returned. Lines that only the first
    // text has are not reported, so a two-way comparison needs two calls with the arguments
    // swapped.
    QStringList remaining = QString::fromUtf8(first).split(QLatin1Char('\n'));
    QStringList extra;
    for (const QString &line : QString::fromUtf8(second).split(QLatin1Char('\n'))) {
        if (!remaining.removeOne(line))
            extra << line;
    }
    return extra;
}

} // namespace

// Each test exports into its own shop_setup. The trust service and the script log, an environment
// variable, belong to the whole process and outlive that setup, which is why cleanup() resets them
// after each data row, even a failed one.
class ModelViewGoldenTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void trees_data();
    void trees();
    void kindsZeroAndTwoDifferInTheServicesLines();
};

TVL_TEST_CLASS(ModelViewGoldenTreeTest);

void ModelViewGoldenTreeTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    qunsetenv("TVL_CPP_SCRIPT_LOG");
}

void ModelViewGoldenTreeTest::trees_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<QString>("golden");

    QTest::newRow("built-in templates on the mapping library's model") << 0 << false << "kind0";
    // This row shares the golden tree "kind0" with the row above, so any byte that the script's
    // answers altered would fail here.
    QTest::newRow("a script echoing every default value changes nothing") << 0 << true << "kind0";
    QTest::newRow("a custom class template using every name") << 1 << false << "kind1";
    QTest::newRow("built-in templates on the generated services client") << 2 << false << "kind2";
}

void ModelViewGoldenTreeTest::trees()
{
    QFETCH(int, kind);
    QFETCH(bool, echo);
    QFETCH(QString, golden);

    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    if (echo) {
        // The script is trusted by answering the question that names it.
        tvltest::recording_prompter prompter;
        // The answer has to be queued before initEngine, because the question comes up while the
        // script loads. The prompter lives until the end of this block, which covers the load but
        // not the build.
        prompter.answers.enqueue(QMessageBox::Yes);
        const QString script = QStringLiteral(TVL_CPP_SCRIPTS_DIR "/record.js");
        auto engine = std::make_shared<tools::custom_javascript>();
        const kz_bool loaded = engine->initEngine(script, &setup.modelView);
        QVERIFY2(loaded, qPrintable(loaded.getDescription()));
        // Exactly one question may appear, and it must show the canonical path of the script, so
        // that the user knows which file is being trusted.
        QCOMPARE(prompter.texts(QStringLiteral("question")).count(), 1);
        QVERIFY(prompter.texts(QStringLiteral("question")).first().contains(QFileInfo(script).canonicalFilePath()));
        setup.modelView.setCustomScript(engine);
        // The log is emptied after loading, so the count at the end of the test covers the build
        // alone.
        qputenv("TVL_CPP_SCRIPT_LOG", "");
    }
    setup.modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    // The custom templates are set for each row, though only the kind 1 row is meant to use them.
    // For kinds 0 and 2 the golden comparison thus also shows that setting them has no effect.
    setup.modelView.setCustomCppTemplate_HPP(model_view_test::everyNameHeader());
    setup.modelView.setCustomCppTemplate_CPP(model_view_test::everyNameSource());
    plugin::cpp_model_view_builder builder(&setup.modelView);
    // The spy must be attached before build() runs, or the messages sent by then would be lost.
    QSignalSpy messages(&builder, &plugin::cpp_model_view_builder::onMessage);

    const kz_bool result = builder.build(setup.project());

    QVERIFY2(result, qPrintable(result.getDescription()));
    const QMap<QString, QByteArray> written = model_view_test::maskedTree(setup.modelViewDir(), setup.root());
    const QMap<QString, QByteArray> expected = model_view_test::goldenTree(golden);
    // The file names are compared first, so a missing or surplus file fails here. The loop after
    // it then only has to look up the expected names.
    QCOMPARE(written.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));
    QStringList shown;
    for (const QList<QVariant> &message : std::as_const(messages))
        shown << message.at(0).toString();
    QCOMPARE(shown, modelViewRunMessages(setup.modelView.getCppExportPath(true)));
    // The script saw every file.
    if (echo)
        QCOMPARE(qgetenv("TVL_CPP_SCRIPT_LOG").count("AFTER_CLOSING_FILE|"), qsizetype(expected.size()));
}

void ModelViewGoldenTreeTest::kindsZeroAndTwoDifferInTheServicesLines()
{
    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    // The second folder sits directly under the root, like the first. Relative paths from either
    // tree to the services folder are therefore the same and do not show up as differences.
    const QString kindTwoDir = QDir(setup.root()).filePath(QStringLiteral("model_view_client"));
    QVERIFY(QDir().mkpath(kindTwoDir));
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));
    // Template and folder both change before the second build: with the folder left as it was, the
    // second tree would land on the first, which is still to be read.
    setup.modelView.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    setup.modelView.setCppExportPath(kindTwoDir);
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));

    // Per file, the lines that only one of the kinds has.
    const QMap<QString, QByteArray> kindZero = model_view_test::maskedTree(setup.modelViewDir(), setup.modelViewDir());
    // Each tree is masked with its own folder, since the two folder names would otherwise count as
    // differing lines.
    const QMap<QString, QByteArray> kindTwo = model_view_test::maskedTree(kindTwoDir, kindTwoDir);
    QCOMPARE(kindTwo.keys(), kindZero.keys());
    QMap<QString, QStringList> differences;
    for (auto it = kindZero.cbegin(); it != kindZero.cend(); ++it) {
        // Both directions are joined, so a line that was replaced appears in both its forms, and
        // the patterns below have to accept each of them.
        const QStringList lines = modelViewLinesOnlyIn(it.value(), kindTwo.value(it.key()))
                                  + modelViewLinesOnlyIn(kindTwo.value(it.key()), it.value());
        if (!lines.isEmpty())
            differences.insert(it.key(), lines);
    }
    // The files that differ, each with the lines that it may differ in.
    const QString typedefs = QStringLiteral("typedef kz::KzModel(Service)?<.*> \\w+_model_base_class;");
    const QString servicesHeader = QStringLiteral("#include \"\\.\\./\\.\\./services/include/\\w+\\.services\\.gen\\.h\"");
    const QString loading = QStringLiteral(" {6}(.* tmp;|tmp(\\.|->)set\\w+\\(id\\);|tmp\\.reset\\(new .*\\);|.* services;|"
                                           "QStringList lstColumns;.*|this->m_lastError = .*;|value = tmp(\\.|->)get\\w+\\(\\);)");
    const QString header = typedefs + QLatin1Char('|') + servicesHeader;
    // Each value is a set of alternatives that a differing line must match in full. A pattern that
    // starts with "|" has an empty first alternative, which lets a blank line differ as well. The
    // optional parts of the CMake patterns accept the line with and without the services client.
    const QMap<QString, QString> allowed = {
        {"include/sales_Order.model_view.gen.h", header},
        {"include/Customer.model_view.gen.h", header},
        {"include/VipCustomer.model_view.gen.h", header},
        {"include/ref_Country.model_view.gen.h", header},
        {"src/sales_Order.model_view.gen.cpp", loading},
        {"src/Customer.model_view.gen.cpp", loading},
        {"include/shop_export.model_view.gen.h", servicesHeader},
        {"shop.model_view.gen.pro",
         "|LIBS \\+= -L\"\\$\\$PWD/\\.\\./services/bin\"|CONFIG\\(debug, debug\\|release\\) \\{|LIBS \\+= -l\"shopServicesClientd?\"|"
         "\\} else \\{|\\} # CONFIG\\(debug, debug\\|release\\)|DEFINES \\+= _SHOP_SERVICES_MODE_CLIENT"},
        {"CMakeLists.txt",
         "|(endif\\(\\) # )?(if\\()?NOT TARGET shopServicesClient\\)?|   add_subdirectory\\(\"\\.\\./services/\" \\./shopServicesClient\\)|"
         "target_compile_definitions\\(shopModel PRIVATE -D_BUILDING_MODEL_VIEW_SHOP ?(-D_SHOP_SERVICES_MODE_CLIENT)?\\)|"
         "target_link_libraries\\(shopModel \\$\\{KZ_LIBRARIES\\} Kzeron shop ?(shopServicesClient)?\\)"}};
    // The match is exact in both directions: a listed file that no longer differs fails just like
    // an unlisted one that does. The sources of VipCustomer and ref_Country are not listed, so
    // they must be the same for both kinds.
    QCOMPARE(differences.keys(), allowed.keys());
    for (auto it = differences.cbegin(); it != differences.cend(); ++it) {
        // Anchoring makes the pattern cover the whole line, so extra text before or after an
        // allowed form fails.
        const QRegularExpression line(QRegularExpression::anchoredPattern(allowed.value(it.key())));
        for (const QString &text : it.value())
            QVERIFY2(line.match(text).hasMatch(), qPrintable(it.key() + QStringLiteral(": ") + text));
    }
}

#include "model_view_golden_tree_test.moc"
