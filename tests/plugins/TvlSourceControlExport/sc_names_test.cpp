// Whole builds whose names cannot become paths or whose paths are blocked:
// each stops with its text and nothing lands outside the export directory;
// and a build into the project's own folder leaves everything but the
// tree's files alone.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

// Runs complete builds on a small saved project and looks at both the returned result and the
// disk. The tests share one path: scSmallProject() fills and reloads the project file, the test
// then spoils a name or places files in the way, and scBuild() exports. Refused builds must return
// the exact text and leave the surroundings untouched. The last test builds with the project's
// folder as the target and checks that the files already there survive next to the new tree.
class ScNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedNames_data();
    void refusedNames();
    void blockedPaths_data();
    void blockedPaths();
    void exportIntoTheProjectFolder();
};

TVL_TEST_CLASS(ScNamesTest);

namespace {

// A project file with the entity shop::Order and one comment.
void scSmallProject(sc_test::project_on_disk &disk)
{
    // The entity and its property exist only in memory until disk.save() writes them, so the
    // property has to be added first.
    const model::entity_ptr order = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Order"));
    sc_test::property(order, QStringLiteral("label"), QStringLiteral("QString"));
    QVERIFY(disk.save(order));
    model::comment note;
    note.setTitle(QStringLiteral("note"));
    note.setMetaData(QStringLiteral("TVL_GUID"), QStringLiteral("5b0e2c1a-7d3f-4e8a-9c21-0f6a8b9d4e17"));
    // The call returns an error object, and a valid one means that the insert failed, hence the
    // negation.
    QVERIFY(!note.kzInsert(QList<QString>(), nullptr, false).isValid());
    // Project parameters that have their TVL_GUID already: the build
    // changes nothing in the project file.
    if (const model::project_params_ptr params = disk.project()->getParams()) {
        params->setMetaData(QStringLiteral("TVL_GUID"), QStringLiteral("c3d2e1f0-1234-4abc-8def-0123456789ab"));
        QVERIFY(!params->kzUpdate(kz::KzSqlQuery(), QList<QString>({QStringLiteral("list_meta_data_new")}),
                                  QList<QString>(), nullptr, false)
                     .isValid());
    }
    // Drops the objects built above and reads the project again, so the build sees what the file
    // holds, including the comment inserted directly.
    disk.reload();
}

kz_bool scBuild(sc_test::project_on_disk &disk, const QString &exportDir)
{
    // The builder is given a pointer to the plug-in, so the plug-in is declared first and thereby
    // outlives it.
    plugin::source_control_export plugin;
    plugin.setExportPath(exportDir);
    plugin::source_control_export_builder builder(&plugin);
    return builder.build(*disk.project());
}

model::entity_ptr scOrder(sc_test::project_on_disk &disk)
{
    // Finds the entity by its current name and returns null if there is none. Once a test has
    // renamed it, a further call no longer finds it.
    for (const auto &pair : *disk.project()->getListOfAllEntities())
        if (pair.second->getName() == QLatin1String("Order"))
            return pair.second;
    return model::entity_ptr();
}

} // namespace

void ScNamesTest::refusedNames_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("entity named dot-dot") << "entity" << ".." << "'..' cannot be used as a file name";
    QTest::newRow("namespace with a slash") << "namespace" << "a/b" << "'a/b' cannot be used as a file name";
    // The file name is made of the plug-in GUID in lower case without dashes, an underscore and
    // the key. The whole composed name is checked, so the message quotes all of it and not just
    // ../k.
    QTest::newRow("plug-in key climbing up")
        << "key" << "../k" << "'98d4b7313d4b4672aadd7b0c2e1480e0_../k' cannot be used as a file name";
    QTest::newRow("TVL_GUID climbing up") << "guid" << "../../x" << "'../../x' cannot be used as a file name";
    // The literal is split because a hex escape takes in every hex digit that follows: "a\x01b"
    // would be the single character 0x1B after the a, not U+0001 and a b.
    QTest::newRow("U+0001 in an entity name")
        << "entity" << "a\x01" "b" << "'a\x01" "b' cannot be used as a file name";
}

void ScNamesTest::refusedNames()
{
    QFETCH(QString, what);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    sc_test::project_on_disk disk;
    scSmallProject(disk);
    // A QVERIFY that fails inside scSmallProject() returns only from that helper, so the entity is
    // checked here before its pointer is used below.
    QVERIFY(scOrder(disk));
    // The entity, namespace and TVL_GUID are changed on the loaded objects only, while the plug-in
    // key goes into the project file as a row of t_plugin_params.
    if (what == QLatin1String("entity"))
        scOrder(disk)->setName(value);
    else if (what == QLatin1String("namespace"))
        scOrder(disk)->setNamespace(value);
    else if (what == QLatin1String("key"))
        QVERIFY(disk.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) VALUES "
                                         "('98D4B731-3D4B-4672-AADD-7B0C2E1480E0', '%1', 'v')")
                              .arg(value)));
    else
        disk.project()->getListOfAllComments()->getByPosition(0)->setMetaData(QStringLiteral("TVL_GUID"), value);

    // The export directory lies two levels below outer so that a climbing name would still land
    // where the test looks. From in/tree/comment, for example, ../../x leads to in/x.
    const QString outer = QDir(disk.location()).filePath(QStringLiteral("outer"));
    const QString exportDir = QDir(outer).filePath(QStringLiteral("in/tree"));
    QVERIFY(QDir().mkpath(exportDir));
    const kz_bool result = scBuild(disk, exportDir);
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    // The negative lookahead keeps the paths that do not start with in/tree/: in/x.json would stay
    // and fail the test, while in/tree/a.json is dropped. What a stopped build leaves inside the
    // tree is not judged here.
    const QStringList outside = sc_test::treeFiles(outer).filter(QRegularExpression(QStringLiteral("^(?!in/tree/)")));
    QCOMPARE(outside, QStringList());
    // Catches anything that climbed even above outer: the location may hold only that folder and
    // the project file.
    QCOMPARE(QDir(disk.location()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("outer"), QStringLiteral("shop.tvl")}));
}

void ScNamesTest::blockedPaths_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("asDirectory");
    QTest::addColumn<QString>("expected");

    // A plain file occupies the path where the build needs its comment folder, so the folder
    // cannot be made.
    QTest::newRow("a file named comment")
        << "comment" << false << "Unable to create/access to export path : '<dir>/comment'";
    // Here Order.json is itself a folder, and keep.txt inside it keeps it from being empty. The
    // entity file cannot be opened for writing at that path.
    QTest::newRow("a directory named like the entity file")
        << "entity/shop/Order.json/keep.txt" << true << "An error occurred opening file : <dir>/entity/shop/Order.json";
}

void ScNamesTest::blockedPaths()
{
    QFETCH(QString, blocker);
    QFETCH(bool, asDirectory);
    QFETCH(QString, expected);
    sc_test::project_on_disk disk;
    scSmallProject(disk);
    const QString exportDir = disk.exportDir();
    const QString path = QDir(exportDir).filePath(blocker);
    // The blocker is a file in both rows. Only the second row needs its parent folders made first,
    // and one of those is the Order.json folder that blocks the build.
    if (asDirectory)
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(sc_test::writeScript(path, "kept"));

    const kz_bool result = scBuild(disk, exportDir);
    QVERIFY(!result);
    // The rows are set up before the temporary folder is known, so <dir> stands for it until this
    // point.
    QCOMPARE(result.getDescription(), QString(expected).replace(QStringLiteral("<dir>"), exportDir));
    QCOMPARE(sc_test::readBytes(path), QByteArray("kept"));
}

void ScNamesTest::exportIntoTheProjectFolder()
{
    sc_test::project_on_disk disk;
    scSmallProject(disk);
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("target.json"));
    QVERIFY(sc_test::writeScript(target, "outside"));
    const QDir folder(disk.location());
    // These lie at the top level, in a hidden folder and inside the tree's own entity folder, so
    // neither place nor overlap with the tree may cost a file.
    const QStringList kept = {QStringLiteral("README"), QStringLiteral(".git/HEAD"), QStringLiteral("entity/notes.txt")};
    for (const QString &file : kept) {
        QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(file)).absolutePath()));
        QVERIFY(sc_test::writeScript(folder.filePath(file), "kept"));
    }
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("entity/old"))));
    // It looks like an exported entity, but no root file lists it, so the build has no ground to
    // remove it.
    QVERIFY(sc_test::writeScript(folder.filePath(QStringLiteral("entity/old/Gone.json")), "{}"));
    QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("entity/l.json"))));
    // Read before the build for the comparison afterwards. The bytes can stay equal because the
    // comment and the parameters already carry a TVL_GUID.
    const QByteArray projectFile = sc_test::readBytes(disk.filePath());

    const kz_bool result = scBuild(disk, disk.location());
    QVERIFY2(result, qPrintable(result.getDescription()));
    for (const QString &file : kept)
        QCOMPARE(sc_test::readBytes(folder.filePath(file)), QByteArray("kept"));
    QCOMPARE(sc_test::readBytes(disk.filePath()), projectFile);
    // Files that no export wrote stay, links too.
    QCOMPARE(sc_test::readBytes(folder.filePath(QStringLiteral("entity/old/Gone.json"))), QByteArray("{}"));
    // Both the link and its target are checked: replacing the link or writing through it would
    // each be a failure.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("entity/l.json"))).isSymLink());
    QCOMPARE(sc_test::readBytes(target), QByteArray("outside"));
    // The root file takes the name of the project file plus .export.json, so it can lie beside
    // shop.tvl without replacing it.
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("shop.tvl.export.json"))));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("entity/shop/Order.json"))));
}

#include "sc_names_test.moc"
