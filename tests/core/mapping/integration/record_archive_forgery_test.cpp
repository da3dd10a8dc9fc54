// Forged archive texts of a keyed collection of records, as they may come
// from a project file: each must fail with a message, leave the collection as
// it was and free what the failed read created.
#include "support/test_registry.h"
#include "core/mapping/integration/record_fixtures.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QtTest>

// GCC marks a build with the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TVL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TVL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(TVL_ADDRESS_SANITIZER)
#include <cstddef>
// The address sanitizer's runtime (GCC's and clang's) counts live heap bytes.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace integration_test;

namespace {

using Records = kz::KzCollection<long, std::shared_ptr<record>>;

QString validText()
{
    Records records;
    const auto written = filledRecord();
    records.insert(1, written);
    records.insert(2, written);
    return kz::KzArchive_ToString<Records>::toString(records, 1);
}

const QString pointerTag = QStringLiteral("<px class_id=\"3\" ");

// The text up to the end of the first record's start tag.
QString cutAfterObjectStart(const QString &text)
{
    return text.left(text.indexOf(QLatin1Char('>'), text.indexOf(pointerTag)) + 1);
}

// A well-formed text whose first record holds a value its member refuses.
QString refusedValueInObject(const QString &text)
{
    return QString(text).replace(QLatin1String("<small>-7</small>"), QLatin1String("<small>x</small>"));
}

kz::KzBool readRecords(Records &records, const QString &text)
{
    return kz::KzArchive_FromString<Records>::fromString(records, text, 1);
}

// Bytes the heap holds for live allocations (the sanitizer's count when built
// with one, whose quarantine keeps freed memory resident).
qint64 liveHeapBytes()
{
#if defined(TVL_ADDRESS_SANITIZER)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

} // namespace

class RecordArchiveForgeryTest : public QObject
{
    Q_OBJECT

private slots:
    void forgedTextFails_data()
    {
        const QString text = validText();
        QTest::addColumn<QString>("forged");
        QTest::newRow("pointer element without a class id, cut short")
            << QStringLiteral("<kz.KzCollection-long_std.shared_ptr-integration_test.record--><count>1</count>"
                              "<item><first>1</first><second><px>i");
        QTest::newRow("pointer element without a class id")
            << QString(text).replace(pointerTag, QStringLiteral("<px "));
        QTest::newRow("negative class id")
            << QString(text).replace(pointerTag, QStringLiteral("<px class_id=\"-5\" "));
        QTest::newRow("class id beyond the classes read")
            << QString(text).replace(pointerTag, QStringLiteral("<px class_id=\"9\" "));
        QTest::newRow("class id too large for the archive")
            << QString(text).replace(pointerTag, QStringLiteral("<px class_id=\"70000\" "));
        QTest::newRow("reference to a class not given before")
            << QString(text).replace(pointerTag, QStringLiteral("<px class_id_reference=\"3\" "));
        QTest::newRow("class already read named for a new class id")
            << QString(text).replace(pointerTag,
                                     QStringLiteral("<px class_id=\"4\" class_name=\"integration_test::record\" "));
        const QString secondPointer = QStringLiteral("<px class_id_reference=\"3\" object_id_reference=\"_0\">");
        QTest::newRow("pointer to an object of another class")
            << QString(text).replace(secondPointer,
                                     QStringLiteral("<px class_id_reference=\"3\" object_id_reference=\"_2\">"));
        QTest::newRow("pointer to an object read by value")
            << QString(text).replace(secondPointer,
                                     QStringLiteral("<px class_id_reference=\"3\" object_id_reference=\"_1\">"));
        QTest::newRow("tracked object without its object id")
            << QString(text).replace(QLatin1String("<item class_id=\"1\" tracking_level=\"0\""),
                                     QLatin1String("<item class_id=\"1\" tracking_level=\"1\""));
        QTest::newRow("new object id out of order")
            << QString(text).replace(QLatin1String("object_id=\"_2\""), QLatin1String("object_id=\"_5\""));
        QTest::newRow("end tag longer than its start tag")
            << QString(text).replace(QLatin1String("<count>2</count>"), QLatin1String("<count>2</couQVar>"));
        QTest::newRow("element renamed longer in both its tags")
            << QString(text).replace(QLatin1String("<c1>"), QLatin1String("<c1c1c1c1>"))
                   .replace(QLatin1String("</c1>"), QLatin1String("</c1c1c1c1>"));
        QTest::newRow("pair part renamed in both its tags")
            << QString(text).replace(QLatin1String("<first>1</first>"), QLatin1String("<key>1</key>"));
        QTest::newRow("pointer element renamed in both its tags")
            << QString(text).replace(secondPointer + QLatin1String("</px>"),
                                     QStringLiteral("<pointer class_id_reference=\"3\" object_id_reference=\"_0\"></pointer>"));
        QTest::newRow("attribute boost does not write")
            << QString(text).replace(pointerTag, pointerTag + QStringLiteral("extra=\"1\" "));
        QTest::newRow("comment") << QString(text).replace(QLatin1String("<count>"), QLatin1String("<!-- x --><count>"));
        QTest::newRow("cut after the start tag of an object") << cutAfterObjectStart(text);
        QTest::newRow("refused value inside an object") << refusedValueInObject(text);
    }

    void forgedTextFails()
    {
        QFETCH(QString, forged);
        QVERIFY(!forged.isEmpty());
        Records records;
        const auto kept = std::make_shared<record>();
        records.insert(7, kept);
        const kz::KzBool result = readRecords(records, forged);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getCode(), 0);
        QVERIFY2(result.getDescription().startsWith(QLatin1String("Deserialization error : '")),
                 qPrintable(result.getDescription()));
        QCOMPARE(records.count(), 1L);
        QCOMPARE(records.getByPosition(0), kept);
    }

    void failedReadsKeepHeapFlat_data()
    {
        QTest::addColumn<QString>("forged");
        QTest::newRow("cut after the start tag of an object") << cutAfterObjectStart(validText());
        QTest::newRow("refused value inside an object") << refusedValueInObject(validText());
    }

    // Every failed read frees the objects it created: 20,000 of them leave
    // the heap within a small bound of what it held after a warm-up.
    void failedReadsKeepHeapFlat()
    {
        QFETCH(QString, forged);
        // Each failure writes a debug line; 20,000 of them are not wanted here.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        Records records;
        for (int i = 0; i < 500; ++i)
            QVERIFY(!readRecords(records, forged).getValue());
        const qint64 before = liveHeapBytes();
        QVERIFY(before > 0);
        for (int i = 0; i < 20000; ++i)
            QVERIFY(!readRecords(records, forged).getValue());
        const qint64 growth = liveHeapBytes() - before;
        QVERIFY2(growth < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
    }

    // A valid text still reads after all the forged ones.
    void validTextReads()
    {
        Records records;
        const kz::KzBool result = readRecords(records, validText());
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        QCOMPARE(records.count(), 2L);
        QCOMPARE(records.getByPosition(0), records.getByPosition(1));
    }
};

TVL_TEST_CLASS(RecordArchiveForgeryTest);

#include "record_archive_forgery_test.moc"
