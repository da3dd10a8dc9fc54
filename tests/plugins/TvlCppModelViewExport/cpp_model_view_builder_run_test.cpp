// One model/view export run: the refusals that come before anything is
// created (exact texts, the folders unchanged), the files and messages of
// a run, kind 2's services checks, and what a re-export leaves alone.

#include "cpp_model_view_builder.h"
#include "model_view_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The files below the temporary root (the project's own file aside).
QStringList modelViewRootListing(const model_view_test::export_setup &setup)
{
    QStringList files = tvltest::tree(setup.root()).keys();
    // The prefix also drops names that only begin with the project file's name, such as
    // shop.tvl-journal, so a change beside the project file does not count as one made by the
    // export.
    files.removeIf([](const QString &file) { return file.startsWith(QStringLiteral("shop.tvl")); });
    // Folders are listed apart from the files, with a final slash, so that a run creating nothing
    // but an empty folder still changes the listing.
    QDirIterator folders(setup.root(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        files << QDir(setup.root()).relativeFilePath(folders.next()) + QLatin1Char('/');
    // QDirIterator promises no order, so two listings can be compared only once they are sorted.
    files.sort();
    return files;
}

// The files that every run writes into the model/view folder, and those of
// one entity.
QStringList modelViewProjectFiles()
{
    // Ten names, two of them below custom/. They are expected even when the custom files are
    // switched off, because that switch drops only the entities' own custom files.
    return {"CMakeLists.txt",
            "custom/include/shop_precompiled_header.model_view.h",
            "custom/shop.model_view.pri",
            "include/shop_all_include.model_view.gen.h",
            "include/shop_export.model_view.gen.h",
            "include/shop_precompiled_header.model_view.gen.h",
            "shop.model_view.gen.pri",
            "shop.model_view.gen.pro",
            "src/shop_all.model_view.gen.cpp",
            "src/shop_main.model_view.gen.cpp"};
}

// The flat name is the entity key with "::" turned into "_": sales::Order gives sales_Order. With
// custom files an entity has four files, without them two.
QStringList modelViewEntityFiles(const QString &flat, bool custom)
{
    QStringList files{"include/" + flat + ".model_view.gen.h", "src/" + flat + ".model_view.gen.cpp"};
    if (custom)
        files << "custom/include/" + flat + ".model_view.h" << "custom/src/" + flat + ".model_view.cpp";
    return files;
}

} // namespace

// The tests share no fixture: every test function builds its own export_setup, so a path, kind or
// name changed in one row cannot reach the next. Most of them call the builder directly;
// exportRefusals() goes through the plug-in's exportProject() instead.
class CppModelViewBuilderRunTest : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void exportRefusals_data();
    void exportRefusals();
    void filesAndMessages_data();
    void filesAndMessages();
    void reExportRewritesNothing();
    void customFilesAreKept();
};

TVL_TEST_CLASS(CppModelViewBuilderRunTest);

// The "change" column is a key that refusals() compares literally to choose what to spoil. A new
// row needs a branch there too: without one the setup stays valid and the run is not refused.
// "<r>" in an expected text stands for the setup's temporary root, known only when the row runs.
void CppModelViewBuilderRunTest::refusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a kind other than 0, 1 and 2")
        << "kind 7" << "C++ model/view template type '7' is not valid (0=default, 1=custom, 2=kz_model_service)";
    QTest::newRow("a negative kind")
        << "kind -1" << "C++ model/view template type '-1' is not valid (0=default, 1=custom, 2=kz_model_service)";
    QTest::newRow("a model/view namespace outside the allowed letters")
        << "namespace" << "Namespace for model/view is not valid : 'a;b'";
    // The row needs kind 2 to be refused, so its key must also be in the servicesKind condition of
    // refusals().
    QTest::newRow("kind 2 with a services namespace outside the allowed letters")
        << "services namespace" << "Namespace for services is not valid : 'x y'";
    QTest::newRow("a project name that is no file name")
        << "project name" << "Cannot export project to C++ model/view files : project name 'a/b' cannot be used as a "
                             "file name";
    // ".." has no character that a file name forbids, yet it names the parent folder, so it has to
    // be refused as a whole.
    QTest::newRow("an entity key that is no file name")
        << "entity key" << "Cannot export entity '..' to C++ model/view files : its key cannot be used as a file name";
    QTest::newRow("no list of entities") << "no entities" << "This project doesn't have a valid list of entities";
    QTest::newRow("a missing model/view folder")
        << "missing folder" << "Directory to generate C++ model/view doesn't exist : <r>/none";
    QTest::newRow("the entity folder")
        << "entity folder" << "C++ model/view project location cannot be equal to C++ entities project location : "
                              "'<r>/entities'";
    // The comparison has to see through the final slash, while the message quotes the path as it
    // was given, slash included.
    QTest::newRow("the entity folder with a final slash")
        << "entity folder slash" << "C++ model/view project location cannot be equal to C++ entities project "
                                    "location : '<r>/entities/'";
    // The two paths differ as text and meet only once the link is resolved. The message still
    // names the link, not its target.
    QTest::newRow("the entity folder through a link")
        << "entity folder link" << "C++ model/view project location cannot be equal to C++ entities project "
                                   "location : '<r>/link'";
    QTest::newRow("no entity export folder")
        << "no entity folder" << "You must define a valid C++ entities project location before exporting to C++ "
                                 "model/view project";
    QTest::newRow("kind 2 into the services folder")
        << "services folder" << "C++ model/view project location cannot be equal to C++ services project location : "
                                "'<r>/services'";
    QTest::newRow("kind 2 without services settings")
        << "no services row" << "Your models will depend on generated services client module. So you must define a "
                                "valid C++ services project location before exporting to C++ model/view project";
    QTest::newRow("no mapping-library path")
        << "no kzeron" << "You must define a Kzeron library path in Tavrelo global settings (menu 'Tools >> Global "
                          "settings') before exporting to C++ model/view project";
    QTest::newRow("a missing mapping-library folder")
        << "missing kzeron" << "Kzeron library path is not valid : <r>/nokz";
}

// Spoils one thing in a setup that could otherwise be exported, runs the builder and expects the
// exact text, an unchanged folder listing and no message. For the rows about services it then goes
// back to kind 0 to show that the same fault does not matter there.
void CppModelViewBuilderRunTest::refusals()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    plugin::cpp_model_view_export &modelView = setup.plugin;
    // Gives a path below the temporary root, so nothing that a row names lies outside the folder
    // being listed.
    const auto at = [&setup](const QString &name) { return QDir(setup.root()).filePath(name); };
    const QString services = setup.servicesDir();
    const QString entities = setup.entitiesDir();
    if (change == QLatin1String("kind 7"))
        modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(7));
    else if (change == QLatin1String("kind -1"))
        modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(-1));
    else if (change == QLatin1String("namespace"))
        modelView.setModelViewNamespace(QStringLiteral("a;b"));
    else if (change == QLatin1String("services namespace"))
        setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_NAMESPACE"), QStringLiteral("x y"));
    else if (change == QLatin1String("project name"))
        setup.project()->setName(QStringLiteral("a/b"));
    else if (change == QLatin1String("entity key"))
        setup.addEntity(2, QStringLiteral(".."));
    else if (change == QLatin1String("no entities"))
        setup.project()->setListOfAllEntities(nullptr);
    else if (change == QLatin1String("missing folder"))
        modelView.setCppExportPath(at(QStringLiteral("none")));
    else if (change == QLatin1String("entity folder"))
        modelView.setCppExportPath(entities);
    else if (change == QLatin1String("entity folder slash"))
        modelView.setCppExportPath(entities + QLatin1Char('/'));
    else if (change == QLatin1String("entity folder link")) {
        // The link is made before the first listing is taken, so it belongs to both listings and
        // does not look like something the run created.
        QVERIFY(QFile::link(entities, at(QStringLiteral("link"))));
        modelView.setCppExportPath(at(QStringLiteral("link")));
    } else if (change == QLatin1String("no entity folder"))
        setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), QString());
    else if (change == QLatin1String("services folder"))
        modelView.setCppExportPath(services);
    else if (change == QLatin1String("no services row"))
        setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), QString());
    else if (change == QLatin1String("no kzeron"))
        QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(QString()).isValid());
    else if (change == QLatin1String("missing kzeron"))
        QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(at(QStringLiteral("nokz"))).isValid());
    // The services checks and the services namespace are kind 2's only.
    const bool servicesKind = change == QLatin1String("services folder") || change == QLatin1String("no services row")
                              || change == QLatin1String("services namespace");
    // Set after the change and before the run: under the setup's own kind these three rows would
    // not reach the check they are about.
    if (servicesKind)
        modelView.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    // Taken after the row's change, so that the later comparison shows only what build() did.
    const QStringList before = modelViewRootListing(setup);
    plugin::cpp_model_view_builder builder(&modelView);
    // Connected before build(), as a spy records only what is emitted after its creation.
    QSignalSpy messages(&builder, SIGNAL(onMessage(QString, int, int)));

    const kz_bool result = builder.build(*setup.project());

    QVERIFY(!result);
    // The whole text is compared, so a refusal for some other reason fails the row as well.
    QCOMPARE(result.getDescription(), QString(expected).replace(QStringLiteral("<r>"), setup.root()));
    QCOMPARE(modelViewRootListing(setup), before);
    // A run reports its first message once an entity is written, so a count of zero shows that the
    // refusal came before that.
    QCOMPARE(messages.count(), 0);

    // Kinds 0 and 1 do not look at the services export.
    if (servicesKind) {
        // The builder was given a pointer to the plug-in, so the changed kind reaches it without
        // making a new one. Of the three services rows two are built again; "services folder" is
        // left out because its export path is still the services folder.
        modelView.setCppTemplate(plugin::cpp_model_view_template::built_in);
        if (change != QLatin1String("services folder")) {
            const kz_bool builtIn = builder.build(*setup.project());
            QVERIFY2(builtIn, qPrintable(builtIn.getDescription()));
        }
    }
}

// These refusals are checked through the plug-in's exportProject(), not through the builder's
// build().
void CppModelViewBuilderRunTest::exportRefusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a project without a name")
        << "unnamed" << "Cannot export project to C++ model/view files : project name is empty";
    QTest::newRow("a missing folder in batch mode")
        << "batch missing" << "Export path to create C++ model/view files doesn't exist : 'missing'";
}

void CppModelViewBuilderRunTest::exportRefusals()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    // The setters return an error object whose isValid() is true when there is an error, so the
    // negation means that saving worked.
    QVERIFY(!setup.plugin.saveSettings().isValid());
    // Declared outside the branch because "exported" may point at it until exportProject() has
    // returned.
    model::project unnamed;
    model::project *exported = setup.project().get();
    // Batch mode is wanted for one row only. The pointer keeps the host alive until the end of the
    // test, past the export, and stays null for the unnamed project.
    std::unique_ptr<tvltest::batch_host> batch;
    if (change == QLatin1String("unnamed")) {
        // The unnamed project borrows the valid entity list, so the missing name is what gets it
        // refused and not a missing list.
        unnamed.setListOfAllEntities(setup.project()->getListOfAllEntities());
        exported = &unnamed;
    } else {
        batch = std::make_unique<tvltest::batch_host>();
        // A relative path that no folder answers to; the expected message quotes it unchanged.
        setup.plugin.setCppExportPath(QStringLiteral("missing"));
        QVERIFY(!setup.plugin.saveSettings().isValid());
    }
    const QStringList before = modelViewRootListing(setup);

    const kz_bool result = setup.plugin.exportProject(*exported);

    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    QCOMPARE(modelViewRootListing(setup), before);
    // The refusal has to come back as the result alone, without a question to the user, which
    // nobody could answer in batch mode.
    QVERIFY(setup.prompter.calls.isEmpty());
}

void CppModelViewBuilderRunTest::filesAndMessages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("customFiles");

    QTest::newRow("kind 0") << 0 << true;
    QTest::newRow("kind 2") << 2 << true;
    QTest::newRow("kind 0 without custom files") << 0 << false;
}

// Four entities go in and two come out: the one with id 0 and the one whose metadata switches the
// export off get neither files nor a message. The test then checks the file list, the messages in
// their order and the texts that depend on the kind.
void CppModelViewBuilderRunTest::filesAndMessages()
{
    QFETCH(int, kind);
    QFETCH(bool, customFiles);

    model_view_test::export_setup setup;
    // The key has a namespace, so this entity shows both the flat file name sales_Order and the
    // nested namespaces inside the header.
    setup.addEntity(1, QStringLiteral("sales::Order"));
    setup.addEntity(2, QStringLiteral("Customer"));
    setup.addEntity(0, QStringLiteral("Unsaved"));
    setup.addEntity(3, QStringLiteral("Country"))
        ->setMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT"), QStringLiteral("false"));
    setup.plugin.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    setup.plugin.setGenerateCustomFiles(customFiles);
    plugin::cpp_model_view_builder builder(&setup.plugin);
    QSignalSpy messages(&builder, SIGNAL(onMessage(QString, int, int)));

    const kz_bool result = builder.build(*setup.project());

    QVERIFY2(result, qPrintable(result.getDescription()));
    // Ten project files and four for each of the two exported entities make 18; without custom
    // files it is 10 + 2 + 2 = 14.
    QStringList expected = modelViewProjectFiles() + modelViewEntityFiles(QStringLiteral("sales_Order"), customFiles)
                           + modelViewEntityFiles(QStringLiteral("Customer"), customFiles);
    // The keys of a QMap come in ascending order, so the expected names have to be sorted the same
    // way.
    expected.sort();
    QCOMPARE(tvltest::tree(setup.modelViewDir()).keys(), expected);
    // The tree holds files only, so these two folders have to be looked for by themselves.
    for (const char *folder : {"bin", "build"})
        QVERIFY(QDir(setup.modelViewDir()).exists(QLatin1String(folder)));
    QStringList texts;
    for (const QList<QVariant> &message : std::as_const(messages)) {
        texts << message.at(0).toString();
        QCOMPARE(message.at(1).toInt(), 1);
        QCOMPARE(message.at(2).toInt(), 10000);
    }
    const QString dir = setup.modelViewDir();
    // Entities are reported in the order they were added, Order before Customer, then the project
    // files, and the summary comes last: eleven messages in all. The list is the same in every
    // row, as neither the kind nor the custom files change it.
    QCOMPARE(texts, (QStringList{"C++ model/view created for entity 'sales::Order' : '" + dir + "'",
                                 "C++ model/view created for entity 'Customer' : '" + dir + "'",
                                 "C++ model/view project file *.pri created", "C++ model/view project file *.pro created",
                                 "C++ model/view project file CMakeLists.txt created",
                                 "C++ model/view unity build 'all.cpp' file created",
                                 "C++ model/view precompiled header file created",
                                 "C++ model/view 'export.h' file created", "C++ model/view 'main.cpp' file created",
                                 "C++ model/view all includes project header file created",
                                 "C++ model/view project created : '" + dir + "'"}));

    // What the kind changes in the texts.
    const QMap<QString, QByteArray> files = tvltest::tree(setup.modelViewDir());
    const QByteArray header = files.value(QStringLiteral("include/sales_Order.model_view.gen.h"));
    // Comparing contains() with a condition on the kind tests both ways: the text must be there
    // for its own kind and must be absent for the other.
    QCOMPARE(header.contains("typedef kz::KzModel<sales::Order> Order_model_base_class;"), kind == 0);
    QCOMPARE(header.contains("typedef kz::KzModelService<sales::Order, sales::services::Order_services> "
                             "Order_model_base_class;"),
             kind == 2);
    // The path climbs from model_view/include to the common root, so it holds only while the
    // services folder lies beside the model/view folder.
    QCOMPARE(header.contains("#include \"../../services/include/sales_Order.services.gen.h\"\n"), kind == 2);
    QVERIFY(header.contains("class SHOP_MODEL_VIEW_EXPORT Order_model : public Order_model_base_class\n"));
    QVERIFY(header.contains("namespace sales {\nnamespace model_view {\n"));
    QCOMPARE(files.value(QStringLiteral("include/shop_export.model_view.gen.h"))
                 .contains("#include \"../../services/include/shop_export.services.gen.h\""),
             kind == 2);
    QCOMPARE(files.value(QStringLiteral("shop.model_view.gen.pro")).contains("LIBS += -l\"shopServicesClient\"\n"),
             kind == 2);
    const QByteArray cmake = files.value(QStringLiteral("CMakeLists.txt"));
    QCOMPARE(cmake.contains("add_subdirectory(\"../services/\" ./shopServicesClient)"), kind == 2);
    QCOMPARE(cmake.contains("-D_BUILDING_MODEL_VIEW_SHOP -D_SHOP_SERVICES_MODE_CLIENT)"), kind == 2);
    QCOMPARE(cmake.contains("Kzeron shop shopServicesClient)"), kind == 2);
    // The file must have plain line feeds on every platform.
    QVERIFY(!cmake.contains("\r"));
}

// Exports twice with nothing changed in between but the dates in the banners, and expects the
// second run to leave both the bytes and the modification times alone.
void CppModelViewBuilderRunTest::reExportRewritesNothing()
{
    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("sales::Order"));
    plugin::cpp_model_view_builder builder(&setup.plugin);
    QVERIFY(builder.build(*setup.project()));
    // Every banner date on disk set back: only the banner differs.
    const QMap<QString, QByteArray> first = tvltest::tree(setup.modelViewDir());
    // Matches a date in brackets down to the minute, such as (2024/05/06 07:08). Two runs within
    // one minute would write the same banner, so without the older date the test could pass
    // without testing anything.
    const QRegularExpression date(QStringLiteral("\\(\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d\\)"));
    // The loop goes over a snapshot in memory, so writing the files meanwhile does not disturb it.
    for (auto file = first.cbegin(); file != first.cend(); ++file) {
        QString text = QString::fromUtf8(file.value());
        text.replace(date, QStringLiteral("(1999/01/01 00:00)"));
        QVERIFY(tvltest::writeFile(QDir(setup.modelViewDir()).filePath(file.key()), text.toUtf8()));
    }
    // Read again after the dates were changed: this state, and not the first export, is what the
    // second run must leave.
    const QMap<QString, QByteArray> backdated = tvltest::tree(setup.modelViewDir());
    const QMap<QString, QDateTime> times = tvltest::modificationTimes(setup.modelViewDir());
    // Gives a file that is rewritten a later modification time than the one just noted.
    QTest::qWait(20);

    QVERIFY(builder.build(*setup.project()));

    // The 1999 dates must survive, which shows that a difference in the banner alone is no reason
    // to write a file.
    QCOMPARE(tvltest::tree(setup.modelViewDir()), backdated);
    // Catches a file written again with the same bytes, which the comparison of contents cannot
    // see.
    QCOMPARE(tvltest::modificationTimes(setup.modelViewDir()), times);
}

// Three runs on one folder: the first creates the custom files, the second has them switched off,
// the third has them on again. In between the header is edited and the source deleted, so the test
// covers both a file to keep and a file to create again.
void CppModelViewBuilderRunTest::customFilesAreKept()
{
    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    plugin::cpp_model_view_builder builder(&setup.plugin);
    QVERIFY(builder.build(*setup.project()));
    const QString header = QDir(setup.modelViewDir()).filePath(QStringLiteral("custom/include/Customer.model_view.h"));
    const QString source = QDir(setup.modelViewDir()).filePath(QStringLiteral("custom/src/Customer.model_view.cpp"));
    QVERIFY(tvltest::writeFile(header, "// mine\n"));
    // Read before the file is removed, as it is what the recreated source is compared with.
    const QByteArray sourceBytes = tvltest::tree(setup.modelViewDir()).value(QStringLiteral("custom/src/Customer.model_view.cpp"));
    QVERIFY(QFile::remove(source));

    setup.plugin.setGenerateCustomFiles(false);
    QVERIFY(builder.build(*setup.project()));
    // With custom files switched off, a missing one stays missing.
    QVERIFY(!QFile::exists(source));
    setup.plugin.setGenerateCustomFiles(true);
    QVERIFY(builder.build(*setup.project()));

    const QMap<QString, QByteArray> files = tvltest::tree(setup.modelViewDir());
    // The edited header has been through two more runs, one of them with custom files on, and must
    // still hold the edit.
    QCOMPARE(files.value(QStringLiteral("custom/include/Customer.model_view.h")), QByteArray("// mine\n"));
    QCOMPARE(files.value(QStringLiteral("custom/src/Customer.model_view.cpp")), sourceBytes);
}

#include "cpp_model_view_builder_run_test.moc"
