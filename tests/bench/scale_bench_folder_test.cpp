// scale_bench run on tiny projects with a temporary folder of the test's
// own: however the run ends (to its end, killed, interrupted while its
// parent or a child works), nothing it made stays in the temporary folder.
#include "support/test_registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// Far beyond a run at these sizes and a removal on a busy machine.
constexpr int hangGuardMs = 180000;

class scale_bench_folder_test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void leavesNothing_data()
    {
        // What the run prints before it is stopped by the signal; empty: not stopped.
        QTest::addColumn<QString>("stopAfter");
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("a run to its end") << QString() << 0;
        QTest::newRow("killed once its projects are made")
            << QStringLiteral("made the projects of 3 entities") << int(SIGKILL);
        QTest::newRow("killed while its children measure the larger size")
            << QStringLiteral("measured 2 entities") << int(SIGKILL);
        QTest::newRow("interrupted once its projects are made")
            << QStringLiteral("made the projects of 3 entities") << int(SIGINT);
    }

    void leavesNothing()
    {
        QFETCH(QString, stopAfter);
        QFETCH(int, stopSignal);
        QTemporaryDir temporary;
        QTemporaryDir runtime;
        QVERIFY(temporary.isValid() && runtime.isValid());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess bench;
        bench.setProcessEnvironment(environment);
        bench.setProcessChannelMode(QProcess::MergedChannels);
        bench.start(QStringLiteral(TVL_SCALE_BENCH), {QStringLiteral("--sizes"), QStringLiteral("2,3")});
        QVERIFY2(bench.waitForStarted(), qPrintable(bench.errorString()));

        QByteArray output;
        const QDeadlineTimer guard(hangGuardMs);
        while (bench.state() != QProcess::NotRunning && !guard.hasExpired()) {
            bench.waitForReadyRead(200);
            output += bench.readAll();
            if (!stopAfter.isEmpty() && output.contains(stopAfter.toUtf8())) {
                ::kill(pid_t(bench.processId()), stopSignal);
                break;
            }
        }
        QVERIFY2(bench.state() == QProcess::NotRunning || bench.waitForFinished(hangGuardMs), output.constData());
        output += bench.readAll();
        if (stopAfter.isEmpty())
            QVERIFY2(output.contains("undo of the Save, 3 entities"), output.constData());

        // What the run made may go a moment after its end.
        QStringList left;
        const QDeadlineTimer removal(hangGuardMs);
        do {
            left = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (!left.isEmpty())
                QThread::msleep(100);
        } while (!left.isEmpty() && !removal.hasExpired());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' ')) + QLatin1Char('\n') + QString::fromUtf8(output)));
    }

private:
    QTemporaryDir m_home;
};

} // namespace

TVL_TEST_CLASS(scale_bench_folder_test);

#include "scale_bench_folder_test.moc"
