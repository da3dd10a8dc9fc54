// The real program without a window, with the built plug-in, on a copy of a
// project file made by the test with its printer rows: both pictures, the
// failure when both switches are off, and the plug-in's part of "--help".

#include "batch_program.h"
#include "printer_fixture.h"

#include "core/plugin/accepted_guids.h"
#include "support/test_registry.h"

#include <QImage>
#include <QtTest>

// initTestCase installs the program and makes one project file. Each row of batchRun then works on
// its own copy, so the settings and pictures of one row cannot reach the next.
class PrinterBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();
    void help();

private:
    tvltest::batch_program m_program;
    // The project without printer settings; batchRun copies it and writes only to the copy.
    QString m_project;
    // Measured in the test's own window and later compared with the size of the PNG that the
    // program makes.
    QSize m_sceneSize;
    // Numbers the folders run1, run2 and so on, one for each row.
    int m_runs = 0;
};

TVL_TEST_CLASS(PrinterBatchTest);

void PrinterBatchTest::initTestCase()
{
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(PRINTER_PLUGIN_FILE)}));
    // The window lives only in this function, so its project file is copied and its scene measured
    // here.
    printer_test::shop_window shop;
    m_sceneSize = shop.sceneSize();
    m_project = QDir(m_program.folder(QStringLiteral("made"))).filePath(QStringLiteral("Shop.tvl"));
    QVERIFY(QFile::copy(shop.diagram.path(), m_project));
}

void PrinterBatchTest::batchRun_data()
{
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("shown");

    // The names are in the order in which entryList sorts them, the PDF before the PNG.
    QTest::newRow("both switches on: both pictures")
        << true << 0 << QStringList({QStringLiteral("Shop.pdf"), QStringLiteral("Shop.png")}) << QString();
    QTest::newRow("both switches off: a failure, no dialog, no file")
        << false << 1 << QStringList()
        << QStringLiteral("Cannot print the entities diagram : PNG and PDF are both switched off");
}

void PrinterBatchTest::batchRun()
{
    QFETCH(bool, switchedOn);
    QFETCH(int, status);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    // The project is named after its file: the copy keeps the name "Shop".
    const QString projectFile = QDir(m_program.folder(QStringLiteral("run") + QString::number(++m_runs)))
                                    .filePath(QStringLiteral("Shop.tvl"));
    QVERIFY(QFile::copy(m_project, projectFile));
    // QFile::copy takes over the permissions of its source, and the probe has to write to the
    // copy.
    QVERIFY(QFile::setPermissions(projectFile, QFile::ReadOwner | QFile::WriteOwner));
    const QString projects = QFileInfo(projectFile).absolutePath();
    const QString on = switchedOn ? QStringLiteral("1") : QStringLiteral("0");
    {
        const context_test::file_probe probe(projectFile);
        // Each text closes the quotes of the key and opens those of the value. Put into '%2', the
        // first one gives 'PRINTER_PNG','1', which fills two columns.
        for (const QString &row : {QStringLiteral("PRINTER_PNG','") + on, QStringLiteral("PRINTER_PDF','") + on,
                                   QStringLiteral("PRINTER_PNG_FILE_PATH','out"),
                                   QStringLiteral("PRINTER_PDF_FILE_PATH','out")})
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                              "VALUES ('%1', '%2')")
                                   .arg(QString::fromLatin1(plugin::guid::printer), row)));
    }
    // The settings only say "out". The folder is expected beside the project file, although the
    // program is run with another folder, "work".
    const QDir out(QDir(projects).filePath(QStringLiteral("out")));
    QVERIFY(QDir().mkpath(out.path()));

    const tvltest::program_run done = m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
                                                     QStringLiteral("--plugin=TvlPrinter")},
                                                    m_program.folder(QStringLiteral("work")));
    // The exit status means something only once the program has ended.
    QVERIFY(done.finished);
    QVERIFY2(done.status == status, qPrintable(done.errors));
    if (!shown.isEmpty())
        QVERIFY2(done.errors.contains(shown), qPrintable(done.errors));
    // The whole list is compared, so a file too many fails as well as a missing one.
    QCOMPARE(out.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
    if (!files.isEmpty()) {
        // An unreadable picture gives a null image of size 0 x 0, which fails here too.
        QCOMPARE(QImage(out.filePath(QStringLiteral("Shop.png"))).size(), m_sceneSize);
        // pdfInfo returns an empty text when `pdfinfo` cannot run, so this check needs that tool
        // on the machine.
        QVERIFY(printer_test::pdfInfo(out.filePath(QStringLiteral("Shop.pdf"))).contains(QStringLiteral("Pages:")));
    }
}

void PrinterBatchTest::help()
{
    const tvltest::program_run done = m_program.run({QStringLiteral("--help")}, m_program.folder(QStringLiteral("work")));
    QVERIFY(done.finished);
    // The blank lines around the heading are part of the expected text. Only this piece is looked
    // for, because the help can hold more than the plug-in's part.
    QVERIFY2(done.output.contains(QStringLiteral("\n\n*** Export plugin TvlPrinter ***\n\n  !!! Note : this plugin loads "
                                                 "automatically previous parameters values before starting the export "
                                                 "process !!!")),
             qPrintable(done.report()));
}

#include "printer_batch_test.moc"
