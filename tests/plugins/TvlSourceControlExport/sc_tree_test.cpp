// A whole build of the shop project: the tree equals the golden tree in
// tests/ byte for byte (but the root's export date, the GUID the build
// creates and that comment's new modification date), in the writers' order,
// without any password; a second export reuses the new GUID. Files that the
// export did not write stay and are named; an unchanged project's export
// changes no byte of the tree.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QMap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

class ScTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void goldenTree();
    void messagesInWriterOrder();
    void secondExportReusesTheNewGuid();
    void foreignFilesStayAndAreNamed();
};

TVL_TEST_CLASS(ScTreeTest);

namespace {

struct sc_tree_run
{
    plugin::source_control_export plugin;
    QStringList messages;

    kz_bool build(sc_test::project_on_disk &disk)
    {
        plugin.setExportPath(disk.exportDir());
        plugin::source_control_export_builder builder(&plugin);
        QObject::connect(&builder, &plugin::source_control_export_builder::onMessage,
                         [this](const QString &text, int, int) { messages << text; });
        return builder.build(*disk.project());
    }
};

// The GUID that the build gave the comment saved without one.
QString scGeneratedGuid(sc_test::project_on_disk &disk, long commentId)
{
    const model::comment_ptr comment = disk.project()->getCommentById(commentId);
    return comment ? comment->getMetaData(QStringLiteral("TVL_GUID")).toString() : QString();
}

// The written bytes with what changes from run to run replaced by markers.
QByteArray scStableBytes(const QByteArray &bytes, const QString &generatedGuid)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QRegularExpression(QStringLiteral("\"date_time\": \"\\d{14}\"")), QStringLiteral("\"date_time\": \"\""));
    if (text.contains(QStringLiteral("\"TVL_GUID\": \"") + generatedGuid))
        text.replace(QRegularExpression(QStringLiteral("\"dt_modification\": \"\\d{14}\"")),
                     QStringLiteral("\"dt_modification\": \"<now>\""));
    text.replace(generatedGuid, QLatin1String(sc_test::generatedGuidMarker));
    return text.toUtf8();
}

// The bytes without the root's list of files, whose order follows the
// generated GUID.
QByteArray scWithoutFileList(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes)
        .replace(QRegularExpression(QStringLiteral(",\\s*\"files\": \\[[^\\]]*\\]")), QString())
        .toUtf8();
}

} // namespace

void ScTreeTest::goldenTree()
{
    sc_test::project_on_disk disk;
    const sc_test::shop_ids ids = sc_test::saveShop(disk);
    sc_tree_run run;
    const tvltest::DebugCapture debug;
    const kz_bool result = run.build(disk);
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QString guid = scGeneratedGuid(disk, ids.commentWithoutGuid);
    QCOMPARE(guid.size(), 36);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$")).match(guid).hasMatch());
    QVERIFY(debug.lines().contains(QStringLiteral("[TvlSourceControlExport] Entity not found : ENTITY_DEFAULT|99")));

    const QString written = disk.exportDir();
    const QDir golden(QStringLiteral(SC_GOLDEN_DIR));
    QStringList files = sc_test::treeFiles(written);
    files.replaceInStrings(guid, QLatin1String(sc_test::generatedGuidMarker));
    files.sort();
    QCOMPARE(files, sc_test::treeFiles(golden.path()));
    for (const QString &file : sc_test::treeFiles(written)) {
        const QByteArray bytes = sc_test::readBytes(QDir(written).filePath(file));
        QVERIFY2(!bytes.contains("DB_Password") && !bytes.contains("secret"), qPrintable(file));
        const QString goldenFile = QString(file).replace(guid, QLatin1String(sc_test::generatedGuidMarker));
        QCOMPARE(scWithoutFileList(scStableBytes(bytes, guid)),
                 scWithoutFileList(sc_test::readBytes(golden.filePath(goldenFile))));
    }
    // The root lists every other file of the tree, sorted.
    QStringList listed;
    const QJsonObject root =
        QJsonDocument::fromJson(sc_test::readBytes(QDir(written).filePath(QStringLiteral("shop.tvl.export.json")))).object();
    for (const QJsonValue &file : root.value(QStringLiteral("export")).toObject().value(QStringLiteral("files")).toArray())
        listed << file.toString();
    QStringList others = sc_test::treeFiles(written);
    others.removeOne(QStringLiteral("shop.tvl.export.json"));
    QCOMPARE(listed, others);

    // The new GUID is in the project file too, read over a second connection.
    const context_test::file_probe probe(disk.filePath());
    QVERIFY(probe.value(QStringLiteral("SELECT list_meta_data_new FROM t_comment WHERE id = %1")
                            .arg(ids.commentWithoutGuid))
                .toString()
                .contains(guid));
}

void ScTreeTest::messagesInWriterOrder()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    sc_tree_run run;
    QVERIFY(run.build(disk));
    QStringList leads;
    for (const QString &message : run.messages)
        leads << message.section(QLatin1Char('\''), 0, 0);
    leads.removeDuplicates();
    QCOMPARE(leads, QStringList({QStringLiteral("Source Control repository : clear directory "),
                                 QStringLiteral("Source Control repository : export project "),
                                 QStringLiteral("Source Control repository : export comment "),
                                 QStringLiteral("Source Control repository : export entity "),
                                 QStringLiteral("Source Control repository : export enumeration "),
                                 QStringLiteral("Source Control repository : export plugin parameters "),
                                 QStringLiteral("Source Control repository : export project parameters "),
                                 QStringLiteral("Source Control repository : export view color settings "),
                                 QStringLiteral("Source Control repository : export view comment item "),
                                 QStringLiteral("Source Control repository : export view entity item "),
                                 QStringLiteral("Source Control repository : export view enumeration item "),
                                 QStringLiteral("Source Control repository : export to JSON files finished in "
                                                "directory ")}));
    // Both boxes that share a_b_C.json send their message.
    QCOMPARE(run.messages.filter(QStringLiteral("a_b_C.json")).size(), 2);
}

void ScTreeTest::secondExportReusesTheNewGuid()
{
    sc_test::project_on_disk disk;
    const sc_test::shop_ids ids = sc_test::saveShop(disk);
    sc_tree_run first;
    QVERIFY(first.build(disk));
    const QString guid = scGeneratedGuid(disk, ids.commentWithoutGuid);
    const QStringList firstFiles = sc_test::treeFiles(disk.exportDir());

    disk.reload();
    sc_tree_run second;
    QVERIFY(second.build(disk));
    QCOMPARE(scGeneratedGuid(disk, ids.commentWithoutGuid), guid);
    QCOMPARE(sc_test::treeFiles(disk.exportDir()), firstFiles);
    QVERIFY(firstFiles.contains(QStringLiteral("comment/") + guid + QStringLiteral(".json")));
}

namespace {

// Every file of the tree with its bytes.
QMap<QString, QByteArray> scTreeBytes(const QString &dir)
{
    QMap<QString, QByteArray> bytes;
    for (const QString &file : sc_test::treeFiles(dir))
        bytes.insert(file, sc_test::readBytes(QDir(dir).filePath(file)));
    return bytes;
}

} // namespace

void ScTreeTest::foreignFilesStayAndAreNamed()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    sc_tree_run first;
    QVERIFY(first.build(disk));
    const QDir tree(disk.exportDir());
    // One foreign file in each folder of the tree, a JSON one (as the
    // export's own are) and the root's too.
    QStringList folders{QString()};
    for (const QString &file : sc_test::treeFiles(tree.path())) {
        for (QString folder = QFileInfo(file).path(); folder != QLatin1String("."); folder = QFileInfo(folder).path())
            if (!folders.contains(folder))
                folders << folder;
    }
    QVERIFY(folders.size() > 10);
    QStringList foreign;
    for (const QString &folder : std::as_const(folders)) {
        const QString file = QDir(tree.filePath(folder)).filePath(QStringLiteral("mine.json"));
        QVERIFY(sc_test::writeScript(file, "{\"mine\": true}"));
        foreign << QDir::cleanPath(file);
    }
    // A file that the last run listed and the project no longer holds goes.
    QByteArray root = sc_test::readBytes(tree.filePath(QStringLiteral("shop.tvl.export.json")));
    root.replace("\"files\": [", "\"files\": [\n            \"entity/shop/Gone.json\",");
    QVERIFY(sc_test::writeScript(tree.filePath(QStringLiteral("shop.tvl.export.json")), root));
    QVERIFY(sc_test::writeScript(tree.filePath(QStringLiteral("entity/shop/Gone.json")), "{}"));

    disk.reload();
    sc_tree_run second;
    QVERIFY(second.build(disk));

    for (const QString &file : std::as_const(foreign)) {
        QCOMPARE(sc_test::readBytes(file), QByteArray("{\"mine\": true}"));
        const QString warning = QStringLiteral("Source Control repository : file '") + file
                                + QStringLiteral("' was not written by this export, it is kept");
        QVERIFY2(second.messages.count(warning) == 1, qPrintable(warning));
    }
    QCOMPARE(second.messages.filter(QStringLiteral("was not written by this export")).size(), foreign.size());
    QVERIFY(!QFileInfo::exists(tree.filePath(QStringLiteral("entity/shop/Gone.json"))));

    const QMap<QString, QByteArray> before = scTreeBytes(tree.path());
    disk.reload();
    sc_tree_run third;
    QVERIFY(third.build(disk));
    QCOMPARE(scTreeBytes(tree.path()), before);
}

#include "sc_tree_test.moc"
