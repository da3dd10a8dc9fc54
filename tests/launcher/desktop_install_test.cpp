// `cmake --install` into a temporary prefix lays out the program with its
// plug-ins, a command on the PATH, the desktop entry, the program icon in
// the hicolor theme and the project file type that the entry opens.
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Five minutes for one program, from its start to its end; cmake --install has the same limit as
// the small helper tools.
constexpr int runTimeOutMs = 300000;

// Look at finished before status: an exit code is not valid until the process has ended, so a run
// that timed out or did not start is told by finished being false.
struct run_result
{
    bool finished = false;
    int status = -1;
    QString output;
};

// Runs a program; `home`, when given, is its home and data folder, so that
// the installed program makes its global database there.
run_result runProgram(const QString &program, const QStringList &arguments, const QString &home = QString())
{
    // A program still running at the time-out is killed when this object is destroyed on return.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // XDG folders set in the tester's own environment would win over HOME, so the four are
    // replaced together.
    if (!home.isEmpty())
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name), home);
    process.setProcessEnvironment(environment);
    // With both channels in one, a check for empty output covers standard error too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    run_result result;
    // A program that reads standard input now meets its end instead of waiting until the time-out.
    process.closeWriteChannel();
    result.finished = process.waitForFinished(runTimeOutMs);
    result.status = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace

// Installs once in initTestCase and lets the other tests look at that one prefix; when the install
// fails, Qt Test does not run them. projectFilesHaveTheirType also writes into the prefix, as it
// builds the type database there.
class DesktopInstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programRunsFromTheCommand();
    void desktopEntryOpensProjects();
    void iconInEveryThemeSize_data();
    void iconInEveryThemeSize();
    void projectFilesHaveTheirType();

private:
    QTemporaryDir m_prefix;
};

void DesktopInstallTest::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const run_result installed = runProgram(QStringLiteral(TVL_CMAKE_COMMAND),
                                            {QStringLiteral("--install"), QStringLiteral(TVL_BUILD_DIR),
                                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(installed.finished && installed.status == 0, qPrintable(installed.output));
}

void DesktopInstallTest::programRunsFromTheCommand()
{
    const QFileInfo command(m_prefix.filePath(QStringLiteral("bin/tavrelo")));
    // isSymLink looks at the link itself and isExecutable at its target, so a link that points
    // nowhere fails the second check.
    QVERIFY(command.isSymLink());
    QVERIFY(command.isExecutable());
    QVERIFY(QFileInfo::exists(m_prefix.filePath(QStringLiteral("lib/tavrelo/plugins/libTvlXmlExport.so"))));
    // The installed program finds its libraries and its plug-ins.
    const QTemporaryDir home;
    const run_result help = runProgram(command.absoluteFilePath(), {QStringLiteral("--help")}, home.path());
    QVERIFY2(help.finished && help.status == 0, qPrintable(help.output));
    QVERIFY2(help.output.contains(QLatin1String("*** Export plugin TvlXmlExport ***")), qPrintable(help.output));
}

void DesktopInstallTest::desktopEntryOpensProjects()
{
    const QString path = m_prefix.filePath(QStringLiteral("share/applications/tavrelo.desktop"));
    QVERIFY(QFileInfo::exists(path));
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    // The desktop puts one file path in place of %f: opening shop.tvl runs tavrelo with the path
    // of shop.tvl as its argument.
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("tavrelo %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("tavrelo"));
    QVERIFY(entry.value(QStringLiteral("MimeType")).toString().contains(
        QLatin1String("application/x-tavrelo-project")));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    const run_result validated = runProgram(validator, {path});
    // A remark printed with status 0 fails the test as well.
    QVERIFY2(validated.finished && validated.status == 0 && validated.output.isEmpty(),
             qPrintable(validated.output));
}

void DesktopInstallTest::iconInEveryThemeSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void DesktopInstallTest::iconInEveryThemeSize()
{
    QFETCH(int, size);
    // One arg call fills both places of %1, so 48 gives hicolor/48x48/apps/tavrelo.png.
    const QImage icon(m_prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/tavrelo.png").arg(size)));
    // A missing or unreadable file loads as a null image of size 0x0 and stops here, before a
    // pixel is read.
    QCOMPARE(icon.size(), QSize(size, size));
    // A fully transparent picture would pass the size check; the middle pixel, (8, 8) for size 16,
    // must show something.
    QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 0);
}

void DesktopInstallTest::projectFilesHaveTheirType()
{
    const QString mime = m_prefix.filePath(QStringLiteral("share/mime"));
    QVERIFY(QFileInfo::exists(mime + QStringLiteral("/packages/tavrelo.xml")));
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        QSKIP("update-mime-database is not installed");
    const run_result updated = runProgram(updater, {mime});
    QVERIFY2(updated.finished && updated.status == 0, qPrintable(updated.output));
    QFile globs(mime + QStringLiteral("/globs2"));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    // A line of globs2 reads weight:type:pattern. Weight 60 is above the default of 50, so this
    // type wins over one that claims *.tvl with the default weight.
    QVERIFY(globs.readAll().contains("60:application/x-tavrelo-project:*.tvl"));
}

TVL_TEST_CLASS(DesktopInstallTest);

#include "desktop_install_test.moc"
