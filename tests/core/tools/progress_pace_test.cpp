/*
 * Drives `progress_pace` with a clock set by the test instead of real time, and checks which steps
 * it reports as due for an interval of 100.
 */
#include "core/tools/progress_pace.h"
#include "support/test_registry.h"

#include <QTest>

class ProgressPaceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { tools::progress_pace::setClock(tools::progress_pace::clock()); }
    void dueSteps_data();
    void dueSteps();
    void restartMakesTheNextStepDue();
};

TVL_TEST_CLASS(ProgressPaceTest);

void ProgressPaceTest::dueSteps_data()
{
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the first step, then none while the clock stands") << QList<int>{5, 5, 5, 5} << "1000";
    // 0 is the first step; 99 is too early; 100 is due and becomes the new start, so 199 is one
    // short and 200 is due again.
    QTest::newRow("a step once the interval has passed since the last due one")
        << QList<int>{0, 99, 100, 150, 199, 200, 1000} << "1010011";
    QTest::newRow("a clock that starts late still makes the first step due") << QList<int>{5000, 5050} << "10";
}

void ProgressPaceTest::dueSteps()
{
    QFETCH(QList<int>, readings);
    QFETCH(QString, expected);
    int reading = 0;
    // The clock refers to locals of this function and is valid only while it runs.
    tools::progress_pace::setClock([&] { return qint64(readings.at(reading)); });
    tools::progress_pace pace(100);
    QString due;
    // The loop uses the outer `reading`, which is what moves the clock.
    for (reading = 0; reading < readings.count(); ++reading)
        due += pace.isDue() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(due, expected);
}

void ProgressPaceTest::restartMakesTheNextStepDue()
{
    // The clock stands still, so the second due step can come only from `restart()`.
    tools::progress_pace::setClock([] { return qint64(7); });
    tools::progress_pace pace(100);
    QVERIFY(pace.isDue());
    QVERIFY(!pace.isDue());
    pace.restart();
    QVERIFY(pace.isDue());
    QVERIFY(!pace.isDue());
}

#include "progress_pace_test.moc"
