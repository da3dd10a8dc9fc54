// Compressed bytes read from a file inflate only within their bound: the
// size they state is checked before anything is allocated, and data that
// holds more than it states is refused once the stated size is reached.

#include "core/model/support/bounded_inflate.h"
#include "support/test_registry.h"

#include <QtTest>

class BoundedInflateTest : public QObject
{
    Q_OBJECT

private slots:
    void inflates_data();
    void inflates();
    void theDefaultBoundGrowsWithTheData();
};

TVL_TEST_CLASS(BoundedInflateTest);

void BoundedInflateTest::inflates_data()
{
    QTest::addColumn<QByteArray>("compressed");
    QTest::addColumn<qsizetype>("bound");
    QTest::addColumn<QByteArray>("inflated");
    QTest::addColumn<QString>("failure");

    const QByteArray text = QByteArray("project state ").repeated(1000);
    const QByteArray zeros(1024 * 1024, '\0');
    QTest::newRow("within the bound") << qCompress(text) << qsizetype(text.size()) << text << QString();
    QTest::newRow("a stated size past the bound")
        << qCompress(zeros) << qsizetype(1000) << QByteArray()
        << "the compressed data states 1048576 bytes, more than the 1000 allowed";
    QTest::newRow("more bytes than stated")
        << QByteArray("\x00\x00\x00\x10", 4) + qCompress(zeros).mid(4) << qsizetype(1024 * 1024 * 2) << QByteArray()
        << "the compressed data holds more bytes than it states";
    QTest::newRow("fewer bytes than stated")
        << QByteArray("\x00\x10\x00\x00", 4) + qCompress(text).mid(4) << qsizetype(1024 * 1024 * 2) << QByteArray()
        << "the compressed data is damaged";
    QTest::newRow("no zlib stream") << QByteArray("\x00\x00\x00\x05hello", 9) << qsizetype(100) << QByteArray()
                                    << "the compressed data is damaged";
    QTest::newRow("too short") << QByteArray("\x00\x00", 2) << qsizetype(100) << QByteArray()
                               << "the compressed data is too short";
}

void BoundedInflateTest::inflates()
{
    QFETCH(QByteArray, compressed);
    QFETCH(qsizetype, bound);
    QString failure;

    const QByteArray inflated = model::boundedUncompress(compressed, bound, failure);

    QTEST(inflated, "inflated");
    QTEST(failure, "failure");
}

void BoundedInflateTest::theDefaultBoundGrowsWithTheData()
{
    QCOMPARE(model::inflateBound(QByteArray(1000, 'x')), qsizetype(64) * 1024 * 1024 + 64000);
    const QByteArray state = QByteArray("t_entity ").repeated(100000);
    QString failure;
    QCOMPARE(model::boundedUncompress(qCompress(state), failure), state);
    QCOMPARE(failure, QString());
}

#include "bounded_inflate_test.moc"
