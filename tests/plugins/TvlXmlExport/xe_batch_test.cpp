// The real program without a window on a copy of the sample project: the
// export options of the command line, the stored settings they override for
// one run, and a missing folder, which fails without asking or creating.

#include "batch_program.h"
#include "context_fixtures.h"
#include "plugin_project_fixture.h"
#include "sc_fixture.h"

#include "core/plugin/accepted_guids.h"
#include "support/test_registry.h"
#include "support/write_protection.h"

#include <QtTest>

#include <memory>

// Runs the installed program once per data row on a copy of the sample project and checks its exit
// status, its error text and the files it leaves. The program is installed once in initTestCase
// and shared by the rows, while each row gets its own project copy and output folder. Rows are
// written with the placeholders <out> and <project>, which batchRun replaces as soon as the real
// paths are known. The plug-in rows stored in the project are read before and after the run and
// must be the same.
class XeBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();

private:
    tvltest::batch_program m_program;
};

TVL_TEST_CLASS(XeBatchTest);

void XeBatchTest::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(TVL_SAMPLE_FILE)));
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(XE_PLUGIN_FILE)}));
}

void XeBatchTest::batchRun_data()
{
    // Each row gives its values in the order of these columns. An empty storedJson stores no flag,
    // an empty file means that the output folder must stay empty, and an empty shown skips the
    // check of the error text.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("storedJson");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("protectOut");

    const QString path = QStringLiteral("--TvlXmlExport_path=<out>");
    QTest::newRow("the README command's options write shop.xml")
        << QStringList({path}) << QString() << 0 << QStringLiteral("shop.xml") << QString() << false;
    QTest::newRow("as_json=1 writes shop.json")
        << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=1")}) << QString() << 0
        << QStringLiteral("shop.json") << QString() << false;
    // The stored flag is 0, so JSON can come only from the option. addRow formats the value into
    // the name, which gives each spelling a row of its own.
    for (const char *yes : {"true", "yes", "on"})
        QTest::addRow("as_json=%s writes shop.json over a stored XML flag", yes)
            << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=") + QLatin1String(yes)}) << QStringLiteral("0")
            << 0 << QStringLiteral("shop.json") << QString() << false;
    // The reverse case: the stored flag is 1, so XML shows that the option won.
    for (const char *no : {"0", "false", "no", "off"})
        QTest::addRow("as_json=%s writes XML over a stored JSON flag", no)
            << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=") + QLatin1String(no)}) << QStringLiteral("1")
            << 0 << QStringLiteral("shop.xml") << QString() << false;
    QTest::newRow("no as_json keeps the stored JSON flag")
        << QStringList({path}) << QStringLiteral("1") << 0 << QStringLiteral("shop.json") << QString() << false;
    // An empty value counts as not given and is no error, unlike the unknown word in the next row.
    QTest::newRow("an empty as_json keeps the stored JSON flag")
        << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=")}) << QStringLiteral("1") << 0
        << QStringLiteral("shop.json") << QString() << false;
    QTest::newRow("as_json=maybe fails naming the option and creates nothing")
        << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=maybe")}) << QString() << 1 << QString()
        << QStringLiteral("Invalid value 'maybe' for option --TvlXmlExport_as_json : use 1/0, true/false, yes/no or on/off") << false;
    QTest::newRow("a missing folder fails with its text and creates nothing")
        << QStringList({QStringLiteral("--TvlXmlExport_path=<out>/missing")}) << QString() << 1 << QString()
        << QStringLiteral("Export path to create XML or JSON project file doesn't exist : '<out>/missing'") << false;
    // The project file itself serves as the path, since it is sure to exist and is not a folder.
    QTest::newRow("a file given as the folder is named as a file, not a folder")
        << QStringList({QStringLiteral("--TvlXmlExport_path=<project>")}) << QString() << 1 << QString()
        << QStringLiteral("Export path '<project>' is a file, not a folder") << false;
    // The expected text ends in a colon and a space, which makes batchRun also look for a reason
    // behind it.
    QTest::newRow("a write-protected folder fails with the file and the system's reason")
        << QStringList({path, QStringLiteral("--TvlXmlExport_as_json=1")}) << QString() << 1 << QString()
        << QStringLiteral("cannot open file : <out>/shop.json : ") << true;
}

void XeBatchTest::batchRun()
{
    QFETCH(QStringList, options);
    QFETCH(QString, storedJson);
    QFETCH(int, status);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(bool, protectOut);

    const QString projectFile = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!projectFile.isEmpty());
    const QString projects = QFileInfo(projectFile).absolutePath();
    const QString guid = QString::fromLatin1(plugin::guid::xml_export);
    if (!storedJson.isEmpty()) {
        // The probe lives only in this block, so it is gone before the program opens the same
        // file.
        const context_test::file_probe probe(projectFile);
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('%1', 'JSON_EXPORT', '%2')")
                               .arg(guid, storedJson)));
    }
    // Read after the flag is inserted, so the comparison at the end covers that row too.
    const QStringList storedBefore = tvltest::storedPluginRows(projectFile, guid);
    const QString outDir = QDir(projects).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outDir));

    QStringList arguments = {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
                             QStringLiteral("--plugin=TvlXmlExport")};
    // Takes the text by value, because replace changes the string in place. Options and expected
    // messages go through the same function and so name the same paths.
    const auto substitute = [&](QString text) {
        return text.replace(QStringLiteral("<out>"), outDir).replace(QStringLiteral("<project>"), projectFile);
    };
    for (const QString &option : options)
        arguments << substitute(option);
    std::unique_ptr<tvltest::write_protection> protection;
    if (protectOut) {
        protection = std::make_unique<tvltest::write_protection>(outDir);
        // Without this check, a protection that did not take hold would show up later as a
        // confusing success of the program.
        QVERIFY(protection->made());
    }
    const tvltest::program_run done = m_program.run(arguments, projects);
    // Lifted right after the run, before the first check that can leave the function, so the
    // folder is writable again for what follows.
    protection.reset();
    // Checked before the status, which means nothing for a run that did not end.
    QVERIFY(done.finished);
    QVERIFY2(done.status == status, qPrintable(done.errors));
    if (!shown.isEmpty()) {
        // The message goes on with the system's reason when it ends in " : ".
        const QString expected = substitute(shown);
        // Searched for anywhere in the output, because the program may print other lines around
        // the message.
        const qsizetype at = done.errors.indexOf(expected);
        QVERIFY2(at >= 0, qPrintable(done.errors));
        // Takes the rest of the line behind the message. For "shop.json : Permission denied" that
        // is "Permission denied", 17 characters, while two characters or fewer do not count as a
        // reason.
        if (expected.endsWith(QStringLiteral(" : ")))
            QVERIFY2(done.errors.mid(at + expected.size()).section(QLatin1Char('\n'), 0, 0).trimmed().size() > 2,
                     qPrintable(done.errors));
    }
    // Compares the complete listing, so an extra file fails the row just like a missing one.
    QCOMPARE(sc_test::treeFiles(outDir), file.isEmpty() ? QStringList() : QStringList({file}));
    if (!file.isEmpty()) {
        const QByteArray bytes = sc_test::readBytes(QDir(outDir).filePath(file));
        QVERIFY(bytes.startsWith(file.endsWith(QLatin1String(".xml")) ? "<model.project" : "{\n"));
        // A name stands in quotes in JSON and behind an equals sign between tags in XML. Finding a
        // customer entity shows that the model was written and not just an empty frame.
        QVERIFY(bytes.contains("\"Customer\"") || bytes.contains(">=Customer<"));
    }
    // Options override for the run only: nothing of them is stored.
    QCOMPARE(tvltest::storedPluginRows(projectFile, guid), storedBefore);
}

#include "xe_batch_test.moc"
