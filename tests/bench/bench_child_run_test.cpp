// What a benchmark reads of its child is the child's own: its exit status,
// its output, and a peak resident memory that does not count the benchmark.
#include "support/test_registry.h"

#include "bench_child_run.h"

#include <QTest>

#include <vector>

namespace {

class bench_child_run_test : public QObject
{
    Q_OBJECT

private slots:
    // A benchmark holds hundreds of megabytes by the time it measures its
    // larger projects; a child that needs a few must not show them.
    void peakIsTheChildsOwn()
    {
        constexpr std::size_t heldBytes = std::size_t(400) << 20;
        const std::vector<char> held(heldBytes, 1);
        const bench_child_usage run =
            benchRunChild(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.peakMb > 0.0 && run.peakMb < 100.0,
                 qPrintable(QString::number(run.peakMb) + QStringLiteral(" MB")));
        QCOMPARE(held[heldBytes / 2], char(1));
    }

    void statusAndOutputAreTheChilds_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("exit status and both channels")
            << QStringLiteral("/bin/sh")
            << QStringList{QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; exit 3")} << 3
            << QByteArray("out\nerr\n");
        QTest::newRow("killed by a signal") << QStringLiteral("/bin/sh")
                                            << QStringList{QStringLiteral("-c"), QStringLiteral("kill -9 $$")} << -1
                                            << QByteArray();
        QTest::newRow("no such program") << QStringLiteral("/nonexistent/program") << QStringList() << 127
                                         << QByteArray();
    }

    void statusAndOutputAreTheChilds()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        const bench_child_usage run = benchRunChild(program, arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.output, output);
        QVERIFY(run.cpuSeconds >= 0.0);
    }

    // Entries given for the child are set on top of the benchmark's environment.
    void environmentIsSetForTheChild()
    {
        const bench_child_usage run = benchRunChild(
            QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$BENCH_CHILD_RUN_TEST\"")},
            {QStringLiteral("BENCH_CHILD_RUN_TEST=given")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.output, QByteArray("given"));
    }
};

} // namespace

TVL_TEST_CLASS(bench_child_run_test);

#include "bench_child_run_test.moc"
