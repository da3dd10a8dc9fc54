/*
 * Checks two properties of generateDiagram that other tests can build on: most connectors join
 * boxes of one namespace, and equal arguments give equal diagrams. The first check runs once for
 * each row of its data function, the second on one fixed size and seed.
 */
#include "generated_diagram.h"
#include "support/test_registry.h"

#include <QtTest>

using layouttest::GeneratedDiagram;

class GeneratedDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void mostConnectorsStayInsideANamespace_data()
    {
        QTest::addColumn<unsigned>("boxCount");
        QTest::addColumn<unsigned>("seed");
        for (unsigned boxCount : {50u, 600u, 1000u, 2000u})
            for (unsigned seed : {7u, 29u})
                QTest::addRow("%u boxes, seed %u", boxCount, seed) << boxCount << seed;
    }

    // Connectors from or to a comment count as outside any namespace.
    void mostConnectorsStayInsideANamespace()
    {
        QFETCH(unsigned, boxCount);
        QFETCH(unsigned, seed);
        const GeneratedDiagram diagram = layouttest::generateDiagram(boxCount, seed);
        std::size_t inside = 0;
        for (const auto &[from, to] : diagram.edges)
            if (diagram.namespaceOf[from] >= 0 && diagram.namespaceOf[from] == diagram.namespaceOf[to])
                ++inside;
        const double share = double(inside) / double(diagram.edges.size());
        // About 0.9 of the boxes are in a namespace and three in four of their connectors stay
        // there, so roughly 0.9 * 0.75 = 0.675 is expected; 0.6 leaves room for chance.
        QVERIFY2(share >= 0.6, qPrintable(QStringLiteral("%1 of %2 connectors inside a namespace")
                                              .arg(inside).arg(diagram.edges.size())));
    }

    void sameSeedGivesSameDiagram()
    {
        const GeneratedDiagram first = layouttest::generateDiagram(300, 13);
        const GeneratedDiagram second = layouttest::generateDiagram(300, 13);
        QCOMPARE(second.namespaceCount, first.namespaceCount);
        QCOMPARE(second.namespaceOf, first.namespaceOf);
        QCOMPARE(second.edges, first.edges);
        QCOMPARE(second.sizes.size(), first.sizes.size());
        // BoxSize has no equality operator, so the fields are compared singly. The size check
        // before returns on failure, which keeps the index in range.
        for (std::size_t box = 0; box < first.sizes.size(); ++box) {
            QCOMPARE(second.sizes[box].width, first.sizes[box].width);
            QCOMPARE(second.sizes[box].height, first.sizes[box].height);
        }
    }
};

TVL_TEST_CLASS(GeneratedDiagramTest);

#include "generated_diagram_test.moc"
