// The real program without a window on a copy of the sample project: a
// hostile JSON file fails the plug-in step (its text on standard error, a
// failed status) and the copy keeps its bytes.

#include "batch_program.h"
#include "ji_fixture.h"

#include "support/test_registry.h"

#include <QJsonDocument>
#include <QtTest>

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
    QTest::newRow("a file cut short fails the step and keeps the file")
        << QByteArray("{\"name\": ") << 1 << QStringLiteral("<parser>");
    QTest::newRow("an invalid entity name fails the step and keeps the file")
        << QByteArray("{\"list_all_entities\": [{\"id\": 3, \"name\": \"../x\"}]}\n") << 1
        << QStringLiteral("is not valid :\n- Entity name '../x' is not valid");
}

void JiBatchTest::batchRun()
{
    QFETCH(QByteArray, json);
    QFETCH(int, status);
    QFETCH(QString, shown);
    if (shown == QLatin1String("<parser>")) {
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        shown = error.errorString();
    }

    const QString projectFile = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!projectFile.isEmpty());
    const QString projects = QFileInfo(projectFile).absolutePath();
    const QString file = QDir(projects).filePath(QStringLiteral("hostile.json"));
    QVERIFY(ji_test::writeFile(file, json));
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
