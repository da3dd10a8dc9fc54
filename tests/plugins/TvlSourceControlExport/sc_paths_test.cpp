// Names that become paths of the tree, and the removal of the last run's
// tree that leaves everything but the files its root lists alone.

#include "source_control_export_paths.h"
#include "source_control_export_tree.h"

#include "support/test_registry.h"

#include <QtTest>

namespace sc = plugin::source_control_paths;

// Tests the path helpers on their own, without a project. The name checks compare the result with
// the exact refusal text, and the namespace check also looks at which folders appear on disk. The
// removal test lays out a folder with a root file, listed and unlisted files and links, then reads
// the previous tree, removes it through an output stage and prunes empty folders. Afterwards it
// checks what is gone, what stayed and what is reported as foreign.
class ScPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void namespaceDirectory_data();
    void namespaceDirectory();
    void removePreviousTree();
};

TVL_TEST_CLASS(ScPathsTest);

void ScPathsTest::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("a plain name is valid") << QStringLiteral("Order.json") << true;
    // Dots are refused only when they make up the whole name, as in the next two rows. Root file
    // names such as this one contain several.
    QTest::newRow("spaces and dots are valid") << QStringLiteral("my shop.v2.tvl.export.json") << true;
    QTest::newRow("dot-dot is refused") << QStringLiteral("..") << false;
    QTest::newRow("dot is refused") << QStringLiteral(".") << false;
    QTest::newRow("a slash is refused") << QStringLiteral("a/b") << false;
    QTest::newRow("a backslash is refused") << QStringLiteral("a\\b") << false;
    QTest::newRow("a climbing key is refused") << QStringLiteral("../k") << false;
    QTest::newRow("U+0001 is refused") << QStringLiteral("a\x01") << false;
    // This string has one character, the NUL, and so differs from the empty name in the next row.
    QTest::newRow("NUL is refused") << QString(QChar(0)) << false;
    QTest::newRow("an empty name is refused") << QString() << false;
}

void ScPathsTest::fileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    const kz_bool result = sc::checkFileName(name);
    QCOMPARE(bool(result), valid);
    // A success carries an empty description, and a refusal quotes the name as it was given.
    QCOMPARE(result.getDescription(),
             valid ? QString() : QStringLiteral("'%1' cannot be used as a file name").arg(name));
}

void ScPathsTest::namespaceDirectory_data()
{
    QTest::addColumn<QString>("nameSpace");
    // Holds the expected path relative to the folder when the call succeeds, and the refusal text
    // when it fails.
    QTest::addColumn<QString>("expected");

    QTest::newRow("each part is one level") << QStringLiteral("shop::sales") << QStringLiteral("entity/shop/sales");
    QTest::newRow("a leading separator is skipped") << QStringLiteral("::a") << QStringLiteral("entity/a");
    // Splitting a::::b at each :: gives a, an empty part and b; the empty one adds no level.
    QTest::newRow("empty parts are skipped") << QStringLiteral("a::::b") << QStringLiteral("entity/a/b");
    QTest::newRow("no namespace is the kind directory") << QString() << QStringLiteral("entity");
    QTest::newRow("a part with a slash is refused")
        << QStringLiteral("a/b") << QStringLiteral("'a/b' cannot be used as a file name");
    QTest::newRow("a dot-dot part is refused") << QStringLiteral("a::..") << QStringLiteral("'..' cannot be used as a file name");
}

void ScPathsTest::namespaceDirectory()
{
    QFETCH(QString, nameSpace);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QString outDir;
    const kz_bool result = sc::namespaceDirectory(dir.filePath(QStringLiteral("entity")), nameSpace, &outDir);
    if (!result) {
        QCOMPARE(result.getDescription(), expected);
        // Nothing may be created on a refusal. For a::.. the first part is valid, yet neither
        // entity nor entity/a may exist, so the parts have to be checked before any folder is
        // made.
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    QCOMPARE(outDir, dir.filePath(expected));
    // The test makes no folder itself, so this shows that the call creates the directory and does
    // not just work out its path.
    QVERIFY(QFileInfo(outDir).isDir());
}

namespace {

void scWriteFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The file is closed when it goes out of scope, so the bytes are on disk by the time the
    // helper returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void ScPathsTest::removePreviousTree()
{
    QTemporaryDir outside;
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString target = QDir(outside.path()).filePath(QStringLiteral("target.json"));
    scWriteFile(target, "outside");
    // Unlisted.json and b.json share folders with listed files that will be removed. They show
    // that the list decides and not the folder or the extension, and they keep those folders from
    // becoming empty.
    const QStringList kept = {QStringLiteral("shop.tvl"), QStringLiteral("README"), QStringLiteral(".git/HEAD"),
                              QStringLiteral("entity/notes.txt"), QStringLiteral("other/x.json"),
                              QStringLiteral("entity/old/Unlisted.json"), QStringLiteral("view/entity_items/b.json")};
    for (const QString &path : kept)
        scWriteFile(dir.filePath(path), "kept");
    // Of the eight listed paths only the first two may be taken. The others are a link, a path
    // through a linked folder, two paths with a .. part, a README that is not part of the tree and
    // a file that does not exist.
    scWriteFile(dir.filePath(QStringLiteral("shop.tvl.export.json")),
                "{\"project\": {}, \"export\": {\"date_time\": \"20240102030405\", \"files\": [\"entity/old/Gone.json\", "
                "\"view/entity_items/a.json\", \"entity/l.json\", \"comment/x.json\", \"../outside.json\", "
                "\"entity/../other/x.json\", \"README\", \"entity/missing.json\"]}}");
    // The name ends like that of a root file, but the content is not JSON, so it must be neither
    // used as a root nor removed.
    scWriteFile(dir.filePath(QStringLiteral("other.tvl.export.json")), "not the export's");
    scWriteFile(dir.filePath(QStringLiteral("entity/old/Gone.json")), "{}");
    scWriteFile(dir.filePath(QStringLiteral("view/entity_items/a.json")), "{\"a\": 1}");
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("entity/l.json"))));
    // With the comment folder linked to the outside folder, the listed comment/x.json leads to the
    // x.json written next. Following it would delete a file outside the export folder.
    QVERIFY(QFile::link(outside.path(), dir.filePath(QStringLiteral("comment"))));
    scWriteFile(QDir(outside.path()).filePath(QStringLiteral("x.json")), "outside");

    const plugin::source_control_tree::previous_tree tree = plugin::source_control_tree::readPreviousTree(folder.path());
    QCOMPARE(tree.roots, QStringList{"shop.tvl.export.json"});
    // The bytes are kept along with the paths, as the next check shows for a.json.
    QCOMPARE(tree.files.keys(), (QStringList{"entity/old/Gone.json", "view/entity_items/a.json"}));
    QCOMPARE(tree.files.value(QStringLiteral("view/entity_items/a.json")), QByteArray("{\"a\": 1}"));
    QCOMPARE(tree.dateTime, QStringLiteral("20240102030405"));

    plugin::output_stage stage({folder.path()});
    // The removals go through the stage, so commit() has to run before the pruning: a folder that
    // still holds its listed files is not empty.
    plugin::source_control_tree::removeOnCommit(stage, folder.path(), tree);
    QVERIFY(stage.commit());
    plugin::source_control_tree::pruneEmptyFolders(folder.path());

    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(dir.filePath(path)), qPrintable(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("shop.tvl.export.json"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("other.tvl.export.json"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("entity/old/Gone.json"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("view/entity_items/a.json"))));
    // isSymLink() looks at the link itself, so this holds only if the link was neither removed nor
    // replaced by a regular file.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("entity/l.json"))).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("comment"))).isSymLink());
    for (const QString &path : {target, QDir(outside.path()).filePath(QStringLiteral("x.json"))}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("outside"));
    }
    // Pruning must stop below the export folder and not remove the folder itself.
    QVERIFY(QFileInfo::exists(folder.path()));

    // The names in the second argument are not reported, here shop.tvl. The .git/HEAD and
    // other/x.json files are still there but are not reported either, and the linked comment
    // folder counts as one entry without the files behind it.
    QCOMPARE(plugin::source_control_tree::foreignFiles(folder.path(), {QStringLiteral("shop.tvl")}),
             (QStringList{dir.filePath("README"), dir.filePath("comment"), dir.filePath("entity/l.json"), dir.filePath("entity/notes.txt"),
                          dir.filePath("entity/old/Unlisted.json"), dir.filePath("other.tvl.export.json"),
                          dir.filePath("view/entity_items/b.json")}));
}

#include "sc_paths_test.moc"
