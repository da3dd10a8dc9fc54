/*
 * Checks LineSort::sortUnique, which sorts a vector of doubles in place and drops repeats, against
 * std::sort followed by std::unique on the same values. The data slots supply the rows, from an
 * empty input to thousands of values over very different ranges, and the test slots draw or build
 * the lines for each row. Zeros get a test of their own, because the two signs compare equal and
 * so an equality check cannot tell which one was kept.
 */
#include "line_sort.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

using Avoid::LineSort;

class LineSortTest : public QObject {
    Q_OBJECT

private slots:
    void linesComeOutSortedWithoutRepeats_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("wholeNumbers");

        QTest::newRow("no lines") << 0 << 0.0 << 1.0 << true;
        QTest::newRow("a few lines") << 7 << -50.0 << 50.0 << true;
        QTest::newRow("a large area's whole-numbered lines") << 6000 << 0.0 << 90000.0 << true;
        QTest::newRow("many repeats") << 5000 << 0.0 << 40.0 << true;
        QTest::newRow("negative and positive fractions") << 3000 << -1.0e5 << 1.0e5 << false;
        QTest::newRow("tiny and huge magnitudes") << 2000 << -1.0e-3 << 1.0e12 << false;
    }

    // The lines come out ascending, each once, as a comparison sort gives them, and a second
    // call with the kept buffers gives the same.
    void linesComeOutSortedWithoutRepeats()
    {
        QFETCH(int, count);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, wholeNumbers);
        std::mt19937 random(17u);
        std::uniform_real_distribution<double> place(low, high);
        std::vector<double> lines;
        // Rounding makes repeats certain in a narrow range: 5000 draws from 0 to 40 leave at most
        // 41 different values.
        for (int at = 0; at < count; ++at)
            lines.push_back(wholeNumbers ? std::round(place(random)) : place(random));
        std::vector<double> expected = lines;
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        LineSort sort;
        // The sorter outlives the loop body while the input is copied afresh, so the second call
        // meets the buffers the first one left.
        for (int call = 0; call < 2; ++call) {
            std::vector<double> sorted = lines;
            sort.sortUnique(sorted);
            QCOMPARE(sorted, expected);
        }
    }

    void zeroOfEitherSignIsOneLine_data()
    {
        QTest::addColumn<int>("padding");

        QTest::newRow("few lines") << 0;
        QTest::newRow("many lines") << 3000;
    }

    void zeroOfEitherSignIsOneLine()
    {
        QFETCH(int, padding);
        std::vector<double> lines{-0.0, 0.0, -0.0};
        for (int at = 1; at <= padding; ++at)
            lines.push_back(double(at));
        LineSort().sortUnique(lines);
        // Three zeros shrink to one, so 3000 padding lines give 3001.
        QCOMPARE(lines.size(), std::size_t(padding + 1));
        QCOMPARE(lines.front(), 0.0);
        QVERIFY(!std::signbit(lines.front()));
    }
};

TVL_TEST_CLASS(LineSortTest);

#include "line_sort_test.moc"
