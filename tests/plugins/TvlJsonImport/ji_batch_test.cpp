// The real program without a window on a copy of the sample project: a
// hostile JSON file fails the plug-in step (its text on standard error, a
// failed status) and the copy keeps its bytes.

#include "batch_program.h"
#include "ji_fixture.h"

#include "support/test_registry.h"

#include <QtTest>

#include <sys/stat.h>

class JiBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();

private:
    tvltest::batch_program m_program;
};

TVL_TEST_CLASS(JiBatchTest);

void JiBatchTest::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(TVL_SAMPLE_FILE)));
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(JI_PLUGIN_FILE)}));
}

void JiBatchTest::batchRun_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a root array fails the step and keeps the file")
        << QByteArray("[]\n") << 1
        << QStringLiteral("Unable to read an object of class 'model::project' from JSON: the value is not a JSON object");
    QTest::newRow("a file cut short fails naming the file and the offset")
        << QByteArray("{\"name\": ") << 1
        << QStringLiteral("JSON error parsing file '<file>' at offset '9' : Invalid value.");
    QTest::newRow("the entity list given twice fails naming the key")
        << QByteArray("{\"list_all_entities\": [{\"id\": 3, \"name\": \"Extra\"}], \"list_all_entities\": []}\n") << 1
        << QStringLiteral("JSON error parsing file '<file>' at offset '71' : key 'list_all_entities' is given "
                          "twice in one object");
    QTest::newRow("a key given twice in an inner object fails, also when written with escapes")
        << QByteArray("{\"list_all_entities\": [{\"id\": 3, \"name\": \"A\", \"n\\u0061me\": \"B\"}]}\n") << 1
        << QStringLiteral("key 'name' is given twice in one object");
    QTest::newRow("the same key in two objects is no repeat")
        << QByteArray("{\"list_all_entities\": [{\"id\": 3, \"name\": \"../x\"}, {\"name\": \"y\"}]}\n") << 1
        << QStringLiteral("is not valid :\n- Entity name '../x' is not valid");
    QTest::newRow("a FIFO is refused before any read, without waiting for a writer")
        << QByteArray("<fifo>") << 1 << QStringLiteral("'<file>' is not a regular file");
    QTest::newRow("an invalid entity name fails the step and keeps the file")
        << QByteArray("{\"list_all_entities\": [{\"id\": 3, \"name\": \"../x\"}]}\n") << 1
        << QStringLiteral("is not valid :\n- Entity name '../x' is not valid");
}

void JiBatchTest::batchRun()
{
    QFETCH(QByteArray, json);
    QFETCH(int, status);
    QFETCH(QString, shown);

    const QString projectFile = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!projectFile.isEmpty());
    const QString projects = QFileInfo(projectFile).absolutePath();
    const QString file = QDir(projects).filePath(QStringLiteral("hostile.json"));
    if (json == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(ji_test::writeFile(file, json));
    shown.replace(QStringLiteral("<file>"), file);
    // A first load stores the copy's own name and location and the default
    // parameters; the import's run starts from there.
    const tvltest::program_run opened =
        m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile}, projects);
    QVERIFY2(opened.finished && opened.status == 0, qPrintable(opened.errors));
    const QByteArray before = ji_test::fileHash(projectFile);

    const tvltest::program_run done = m_program.run(
        {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
         QStringLiteral("--plugin=TvlJsonImport"), QStringLiteral("--TvlJsonImport_file=") + file},
        projects);
    QVERIFY(done.finished);
    QVERIFY2(done.status == status, qPrintable(done.errors));
    QVERIFY2(done.errors.contains(shown), qPrintable(done.errors));
    QCOMPARE(ji_test::fileHash(projectFile), before);
    QVERIFY(!QFile::exists(projectFile + QStringLiteral(".old")));
}

#include "ji_batch_test.moc"
