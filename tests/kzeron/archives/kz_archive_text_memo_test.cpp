// The column text of meta data: the archive's own text, also when a kept
// text of an earlier row is reused or the text is written straight, and
// never the text of a collection that only compares equal (another value
// type, a null against an empty text).

#include "support/test_registry.h"

#include "meta_data_column.h"
#include "kzeron/archives/kz_archive_text_memo.h"
#include "kzeron/archives/kz_plain_meta_data_text.h"

#include <QDate>
#include <QTest>

#include <limits>

namespace {

using meta_data_test::archiveText;
using meta_data_test::meta_data;
using meta_data_test::metaData;

QString columnText(const meta_data &value)
{
    return kz::cvt::detail::KzConvert_ToVariant<meta_data>::toVariant(value, QString(), -1,
                                                                      kz::cvt::context::e_ctx_database)
        .toString();
}

} // namespace

class KzArchiveTextMemoTest : public QObject
{
    Q_OBJECT

private slots:
    void columnTextIsTheArchiveText_data();
    void columnTextIsTheArchiveText();
    void plainTextIsTheArchiveText_data() { columnTextIsTheArchiveText_data(); }
    void plainTextIsTheArchiveText();
    void equalLookingValuesKeepTheirOwnText();
};

TVL_TEST_CLASS(KzArchiveTextMemoTest);

void KzArchiveTextMemoTest::columnTextIsTheArchiveText_data()
{
    QTest::addColumn<meta_data>("value");
    QTest::newRow("empty") << meta_data();
    QTest::newRow("one text") << metaData({{"TVL_IMPORT", QStringLiteral("1")}});
    QTest::newRow("two texts") << metaData({{"b", QStringLiteral("x")}, {"a", QStringLiteral("y")}});
    QTest::newRow("markup and accents")
        << metaData({{"k<&>", QStringLiteral("\"quoted\" & <tag> 'é' \u4e2d")}});
    QTest::newRow("null and empty text") << metaData({{"null", QString()}, {"empty", QStringLiteral("")}});
    QTest::newRow("numbers and flags") << metaData({{"i", 7}, {"l", QVariant::fromValue<qlonglong>(-9)}, {"b", true}});
    QTest::newRow("a date") << metaData({{"d", QDate(2024, 2, 29)}});
    QTest::newRow("a key twice") << metaData({{"k", QStringLiteral("1")}, {"k", QStringLiteral("2")}});
    QTest::newRow("null and empty key") << metaData({{QString(), QStringLiteral("1")}, {"", QStringLiteral("2")}});
    QTest::newRow("tab, line ends and spaces")
        << metaData({{"k\tk", QStringLiteral(" a\tb\nc\r\nd ")}, {" ", QStringLiteral("  ")}});
    QTest::newRow("characters XML cannot carry")
        << metaData({{"c", QStringLiteral("a\x01b")}, {"s", QString(QChar(0xD800))}, {"f", QString(QChar(0xFFFE))},
                     {"k\x02", QStringLiteral("1")}});
    QTest::newRow("a pair of surrogates") << metaData({{"e", QString::fromUtf8("\xF0\x9F\x98\x80 x")}});
    QTest::newRow("integer limits")
        << metaData({{"imin", std::numeric_limits<int>::min()}, {"imax", std::numeric_limits<int>::max()},
                     {"lmin", QVariant::fromValue(std::numeric_limits<qlonglong>::min())},
                     {"lmax", QVariant::fromValue(std::numeric_limits<qlonglong>::max())}, {"zero", 0},
                     {"false", false}});
    QTest::newRow("a flag first") << metaData({{"b", false}, {"t", QStringLiteral("x")}});
    QTest::newRow("plain then a date")
        << metaData({{"t", QStringLiteral("x")}, {"d", QDate(2024, 2, 29)}, {"i", 3}});
    QTest::newRow("a foreign key's name") << metaData(
        {{"TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN", QStringLiteral("1")},
         {"FOREIGN_KEY_NAME", QStringLiteral("fk_t0001_previous")}});
}

// Written twice, the second time from the kept text: both are the archive's.
void KzArchiveTextMemoTest::columnTextIsTheArchiveText()
{
    QFETCH(meta_data, value);
    const QString expected = archiveText(value);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(columnText(value), expected);
    QCOMPARE(columnText(value), expected);
}

// The straight writer gives the archive's text for every collection of
// plain values, and nothing for any other.
void KzArchiveTextMemoTest::plainTextIsTheArchiveText()
{
    QFETCH(meta_data, value);
    const QString written = kz::cvt::detail::plainMetaDataText(value);
    if (!kz::KzPlainMetaDataText::isPlain(value)) {
        QVERIFY(written.isNull());
        return;
    }
    QCOMPARE(written, archiveText(value));
}

// Values that compare equal as variants but are written differently each
// get their own text, in any order of rows.
void KzArchiveTextMemoTest::equalLookingValuesKeepTheirOwnText()
{
    const QList<meta_data> values = {
        metaData({{"k", QStringLiteral("1")}}),    metaData({{"k", 1}}),
        metaData({{"k", QVariant::fromValue<qlonglong>(1)}}), metaData({{"k", true}}),
        metaData({{"k", QString()}}),              metaData({{"k", QStringLiteral("")}}),
        metaData({{"k", 1.0}}),                    metaData({{"K", QStringLiteral("1")}}),
    };
    for (int round = 0; round < 3; ++round) {
        for (const meta_data &value : values)
            QCOMPARE(columnText(value), archiveText(value));
    }
}

#include "kz_archive_text_memo_test.moc"
