// The real program without a window, running the JSON import or the
// source-control import on a copy of the sample project with input that
// cannot be imported: each kind of failure ends the run with status 1 and
// its message, and the project file keeps every byte (the SQLite header's
// change counters among them).
#include "batch_program.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray importFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeImportFile(const QString &path, const QByteArray &bytes)
{
    // Opening for writing creates the file but not its folders, so these are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The SQLite header's file change counter and its version-valid-for number.
QByteArray changeCounters(const QByteArray &file)
{
    // Takes bytes 24 to 27 and 92 to 95, eight in all; content shorter than that gives fewer
    // bytes, not an error.
    return file.mid(24, 4) + file.mid(92, 4);
}

// A root file that parses, so that the rows using it get as far as the entity file.
const QByteArray treeRoot = "{\"project\": {\"name\": \"shop\", \"description\": \"\", \"version\": \"0\", "
                            "\"dt_creation\": \"20240102030405\", \"dt_modification\": \"20240203040506\"}, "
                            "\"export\": {\"date_time\": \"\"}}\n";

QByteArray treeEntity(const QString &name)
{
    // The name goes into the JSON unescaped, so it must hold no quote or backslash. "Or-der" gives
    // the key "shop::Or-der" and the primary key "shop::Or-der::id".
    const QByteArray key = "shop::" + name.toUtf8();
    return "{\"key\": \"" + key + "\", \"name\": \"" + name.toUtf8()
           + "\", \"namespace\": \"shop\", \"entity_parent_key\": \"\", \"property_primary_key\": {\"key\": \"" + key
           + "::id\", \"name\": \"id\", \"property_type\": {\"primitive_type\": \"long\", \"entity_type_key\": \"\", "
             "\"enumeration_type_key\": \"\"}}, \"list_properties\": [], \"list_relationships\": []}\n";
}

} // namespace

class BatchImportFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedImport_data();
    void failedImport();

private:
    tvltest::batch_program m_program;
};

void BatchImportFailureTest::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(TVL_SAMPLE_FILE)));
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(TVL_JSON_IMPORT_FILE), QStringLiteral(TVL_SC_IMPORT_FILE)}));
}

void BatchImportFailureTest::failedImport_data()
{
    QTest::addColumn<QString>("plugin");
    // The input: "missing", "empty", "folder" (a folder where the file is
    // read) or the bytes of the file to read.
    QTest::addColumn<QString>("input");
    // Content for tree/entity/shop/Order.json; when empty, no entity file is written.
    QTest::addColumn<QString>("entityFile");
    // Text the error output must contain, where "<f>" stands for the path of the input file.
    QTest::addColumn<QString>("shown");

    const QString json = QStringLiteral("TvlJsonImport");
    const QString tree = QStringLiteral("TvlSourceControlImport");
    QTest::newRow("JSON, missing file") << json << "missing" << QString() << "<f>";
    QTest::newRow("JSON, empty path") << json << "empty" << QString() << "JSON import file must be defined";
    QTest::newRow("JSON, unreadable file (a folder)") << json << "folder" << QString() << "<f>";
    QTest::newRow("JSON, malformed file") << json << "{\"name\": " << QString() << "<f>";
    // This input is well-formed JSON, so the failure comes from checking the entity's name and not
    // from the parser.
    QTest::newRow("JSON, a validation error")
        << json << "{\"list_all_entities\": [{\"id\": 3, \"name\": \"../x\"}]}\n" << QString()
        << "is not valid :\n- Entity name '../x' is not valid";

    QTest::newRow("source control, missing path")
        << tree << "missing" << QString() << "Source Control import path '<f>' doesn't exist";
    QTest::newRow("source control, empty path")
        << tree << "empty" << QString() << "Source Control import path must be defined";
    QTest::newRow("source control, unreadable tree (a folder for its root file)")
        << tree << "folder" << QString() << "'<f>' is not a regular file";
    // The four brackets are read without fault and the text then ends, hence offset 4.
    QTest::newRow("source control, malformed root file")
        << tree << "[[[[" << QString() << "JSON error parsing file '<f>' at offset '4'";
    // The root file is good here; the entity file breaks off after its first key.
    QTest::newRow("source control, malformed entity file")
        << tree << QString::fromUtf8(treeRoot) << "{\"key\": " << "JSON error parsing file";
    // Both files parse; the hyphen in the entity's name is what gets refused.
    QTest::newRow("source control, a validation error")
        << tree << QString::fromUtf8(treeRoot) << QString::fromUtf8(treeEntity(QStringLiteral("Or-der")))
        << "- Entity name 'Or-der' is not valid";
}

void BatchImportFailureTest::failedImport()
{
    QFETCH(QString, plugin);
    QFETCH(QString, input);
    QFETCH(QString, entityFile);
    QFETCH(QString, shown);
    const bool sourceControl = plugin == QLatin1String("TvlSourceControlImport");

    const QString projectFile = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!projectFile.isEmpty());
    const QString projects = QFileInfo(projectFile).absolutePath();
    // The source-control import is given the root file inside the tree folder, not the folder
    // itself.
    const QString file = QDir(projects).filePath(sourceControl ? QStringLiteral("tree/shop.tvl.export.json")
                                                               : QStringLiteral("import/shop.json"));
    // "folder" puts a folder at the very path where the file is expected; "missing" and "empty"
    // create nothing there.
    if (input == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else if (input != QLatin1String("missing") && input != QLatin1String("empty"))
        QVERIFY(writeImportFile(file, input.toUtf8()));
    if (!entityFile.isEmpty())
        QVERIFY(writeImportFile(QDir(projects).filePath(QStringLiteral("tree/entity/shop/Order.json")), entityFile.toUtf8()));
    // The two plug-ins name their option differently: --TvlJsonImport_file= and
    // --TvlSourceControlImport_path=.
    const QString option = QStringLiteral("--") + plugin + (sourceControl ? QStringLiteral("_path=") : QStringLiteral("_file="));
    // A first run stores the copy's own name and location; the import's run
    // starts from there.
    const tvltest::program_run opened =
        m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile}, projects);
    QVERIFY2(opened.finished && opened.status == 0, qPrintable(opened.report()));
    // Read only after the first run, as that run may write to the project; taken earlier, its
    // changes would be blamed on the import.
    const QByteArray before = importFileBytes(projectFile);

    // For "empty" the option is still passed, with nothing after its equals sign.
    const tvltest::program_run run = m_program.run(
        {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile, QStringLiteral("--plugin=") + plugin,
         option + (input == QLatin1String("empty") ? QString() : file)},
        projects);

    QVERIFY2(run.finished && run.status == 1, qPrintable(run.report()));
    // The replace changes the fetched copy of the text in place; texts without "<f>" stay as they
    // are.
    QVERIFY2(run.errors.contains(shown.replace(QStringLiteral("<f>"), file)), qPrintable(run.report()));
    const QByteArray after = importFileBytes(projectFile);
    // Compared before the whole file, so that a write touching the counters fails with both values
    // in hex instead of a bare "changed".
    QCOMPARE(changeCounters(after).toHex(), changeCounters(before).toHex());
    QVERIFY2(after == before, "the project file changed");
    // A failed import must not leave a ".old" file beside the project either.
    QVERIFY(!QFileInfo::exists(projectFile + QStringLiteral(".old")));
}

TVL_TEST_CLASS(BatchImportFailureTest);

#include "batch_import_failure_test.moc"
