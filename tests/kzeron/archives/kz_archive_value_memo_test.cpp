// Meta data read from its column text: a text read again gives the value a
// fresh parse of it gives, whatever was read in between or done to the
// value read before; texts that differ never give each other's value, and a
// text that does not read is refused every time.

#include "support/test_registry.h"

#include "meta_data_column.h"

#include <QDate>
#include <QTest>

namespace {

using meta_data_test::archiveText;
using meta_data_test::meta_data;
using meta_data_test::metaData;

meta_data freshParse(const QString &text)
{
    meta_data read;
    (void)kz::KzArchive_FromString<meta_data>::fromString(read, text, kz::cvt::detail::columnArchiveFlags);
    return read;
}

kz_bool columnRead(const QString &text, meta_data &member)
{
    return kz::cvt::detail::KzConvert_FromVariant<meta_data>::fromVariant(QVariant(text), member, QString(), -1,
                                                                          kz::cvt::context::e_ctx_database);
}

// Equal pair by pair: keys and values of the same type, the same value and,
// for texts, the same null-ness.
bool sameText(const QString &left, const QString &right)
{
    return left == right && left.isNull() == right.isNull();
}

bool sameMetaData(const meta_data &left, const meta_data &right)
{
    if (left.count() != right.count())
        return false;
    for (long position = 0; position < left.count(); ++position) {
        const QVariant a = left.getByPosition(position);
        const QVariant b = right.getByPosition(position);
        if (!sameText(left.getKeyByPosition(position), right.getKeyByPosition(position)) || a.metaType() != b.metaType()
            || a != b || (a.metaType().id() == QMetaType::QString && !sameText(a.toString(), b.toString())))
            return false;
    }
    return true;
}

// Values that compare alike, or nearly, and have texts of their own.
QList<meta_data> nearValues()
{
    return {metaData({{"k", QStringLiteral("1")}}),
            metaData({{"k", 1}}),
            metaData({{"k", QVariant::fromValue<qlonglong>(1)}}),
            metaData({{"k", true}}),
            metaData({{"k", QString()}}),
            metaData({{"k", QStringLiteral("")}}),
            metaData({{"k", 1.0}}),
            metaData({{"K", QStringLiteral("1")}}),
            metaData({{"k", QStringLiteral("2")}}),
            metaData({{"k", QStringLiteral("1")}, {"k", QStringLiteral("1")}}),
            metaData({{"k", QDate(2024, 2, 29)}}),
            metaData({{"k", QStringList{QStringLiteral("1")}}}),
            meta_data()};
}

} // namespace

class KzArchiveValueMemoTest : public QObject
{
    Q_OBJECT

private slots:
    void textReadAgainGivesTheFreshValue_data();
    void textReadAgainGivesTheFreshValue();
    void differentTextsGiveTheirOwnValues();
    void textThatDoesNotReadIsRefusedEveryTime();
};

TVL_TEST_CLASS(KzArchiveValueMemoTest);

void KzArchiveValueMemoTest::textReadAgainGivesTheFreshValue_data()
{
    QTest::addColumn<meta_data>("value");
    QTest::newRow("an import's mark") << metaData({{"TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN", QStringLiteral("1")}});
    QTest::newRow("null and empty text") << metaData({{"null", QString()}, {"empty", QStringLiteral("")}});
    QTest::newRow("numbers, flags and a date")
        << metaData({{"i", 7}, {"l", QVariant::fromValue<qlonglong>(-9)}, {"b", true}, {"d", QDate(2024, 2, 29)}});
    QTest::newRow("a list of variants")
        << metaData({{"v", QVariantList{QStringLiteral("a"), 2, QVariantList{true}}}});
    QTest::newRow("a key twice") << metaData({{"k", QStringLiteral("1")}, {"k", QStringLiteral("2")}});
    QTest::newRow("empty") << meta_data();
}

// Read twice into members that held other pairs, and once more after the
// first member was changed: each time the fresh parse's value.
void KzArchiveValueMemoTest::textReadAgainGivesTheFreshValue()
{
    QFETCH(meta_data, value);
    const QString text = archiveText(value);
    QVERIFY(!text.isEmpty());
    const meta_data fresh = freshParse(text);
    QVERIFY(sameMetaData(fresh, value));

    meta_data first = metaData({{"held", QStringLiteral("before")}});
    QVERIFY(columnRead(text, first).getValue());
    QVERIFY(sameMetaData(first, fresh));
    first.insert(QStringLiteral("added"), 1);
    first.clear();

    meta_data second = metaData({{"held", QStringLiteral("before")}});
    QVERIFY(columnRead(text, second).getValue());
    QVERIFY(sameMetaData(second, fresh));
    second.insert(QStringLiteral("added"), 2);

    meta_data third;
    QVERIFY(columnRead(text, third).getValue());
    QVERIFY(sameMetaData(third, fresh));
}

// More texts than are kept, read in rounds: every read gives its own text's
// value.
void KzArchiveValueMemoTest::differentTextsGiveTheirOwnValues()
{
    const QList<meta_data> values = nearValues();
    QStringList texts;
    for (const meta_data &value : values)
        texts << archiveText(value);
    for (int round = 0; round < 3; ++round) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qsizetype at = round == 1 ? texts.size() - 1 - i : i;
            meta_data read;
            QVERIFY(columnRead(texts.at(at), read).getValue());
            QVERIFY2(sameMetaData(read, values.at(at)), qPrintable(texts.at(at)));
        }
    }
}

// A text cut short, read right after the whole text: refused each time, the
// member kept as it was.
void KzArchiveValueMemoTest::textThatDoesNotReadIsRefusedEveryTime()
{
    const meta_data value = metaData({{"TVL_IMPORT", QStringLiteral("1")}});
    const QString text = archiveText(value);
    const QString cut = text.left(text.size() - 3);
    for (int round = 0; round < 2; ++round) {
        meta_data member;
        QVERIFY(columnRead(text, member).getValue());
        QVERIFY(!columnRead(cut, member).getValue());
        QVERIFY(sameMetaData(member, value));
    }
}

#include "kz_archive_value_memo_test.moc"
