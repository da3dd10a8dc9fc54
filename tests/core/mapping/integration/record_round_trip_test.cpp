// One mapped class with a member of every stored kind, carried through the
// database, JSON text and archive text: each way must give back every value.
#include "support/test_registry.h"
#include "core/mapping/integration/record_fixtures.h"
#include "kzeron/database/sqlite_fixture.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_convert_json_text.h"
#include "core/mapping/data_access/kz_dao.h"

#include <QSqlQuery>
#include <QTest>

using namespace integration_test;

namespace {

using Records = kz::KzCollection<long, std::shared_ptr<record>>;

// Gives -1 when the query yields no row, so a failed query cannot pass for an empty table, which
// gives 0.
long storedRows()
{
    QSqlQuery count(kz::KzSqlDatabase::getDatabase());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM t_record"));
    return count.next() ? count.value(0).toLongLong() : -1;
}

} // namespace

// Qt Test runs init before each slot, so every test starts with an empty t_record and none relies
// on rows left by another.
class RecordRoundTripTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        database_test::useFreshSqliteFile(m_dir, QStringLiteral("records.db"));
        // The directory and the file name are the same for all slots, so a table from an earlier
        // slot is dropped before create_table; IF EXISTS covers the case where there is none.
        QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("DROP TABLE IF EXISTS t_record"));
        const QSqlError created = kz::dao::create_table<record>();
        // A failure here makes Qt Test skip the slot that would follow.
        QVERIFY2(!created.isValid(), qPrintable(created.text()));
    }

    void databaseKeepsEveryMember()
    {
        const auto written = filledRecord();
        const QSqlError inserted = kz::dao::insert(*written);
        QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));
        // The insert writes the generated id back into the record; the fetch below needs it to
        // find the row.
        QVERIFY(written->m_id > 0);

        record read;
        read.m_id = written->m_id;
        const QSqlError fetched = kz::dao::fetch_by_id(read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(differingMembers(*written, read), QStringList());
        // differingMembers only compares the records with each other. This pins the date to the
        // text set in filledRecord: 20240305070809 is 5 March 2024, 07:08:09.
        QCOMPARE(read.m_created.toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    }

    // Tests the helper itself: if differingMembers returned an empty list for everything, the
    // round trips would pass without proving anything. The changes are made as meta, flags, font,
    // but the expected list follows the registration: font, flags, meta.
    void differencesAreSeen()
    {
        const auto first = filledRecord();
        const auto second = filledRecord();
        second->m_meta->insert(QStringLiteral("extra"), QVariant(1));
        second->m_flags.insert(QStringLiteral("open"), false);
        second->m_font.setItalic(true);
        QCOMPARE(differingMembers(*first, *second),
                 QStringList({QStringLiteral("font"), QStringLiteral("flags"), QStringLiteral("meta")}));
    }

    void variantMapIsStoredAsJsonColumn()
    {
        const auto written = filledRecord();
        QVERIFY(!kz::dao::insert(*written).isValid());
        QSqlQuery column(kz::KzSqlDatabase::getDatabase());
        // No WHERE is needed, since init emptied the table and the insert above added its only
        // row.
        QVERIFY(column.exec(QStringLiteral("SELECT variant FROM t_record")));
        QVERIFY(column.next());
        QVERIFY(column.value(0).toString().startsWith(QStringLiteral("$$JSON$$000008$$")));
    }

    void updateOfListedColumnsLeavesTheOthers()
    {
        const auto written = filledRecord();
        QVERIFY(!kz::dao::insert(*written).isValid());
        written->m_text = QStringLiteral("changed");
        // Changed in memory but not in the column list below, so the row must keep the -7 from
        // filledRecord.
        written->m_small = 99;
        const QSqlError updated = kz::dao::update(*written, nullptr, {QStringLiteral("text")});
        QVERIFY2(!updated.isValid(), qPrintable(updated.text()));

        // A new record starts with m_small at 0, so reading -7 shows that the value came from the
        // row, not from memory.
        record read;
        read.m_id = written->m_id;
        QVERIFY(!kz::dao::fetch_by_id(read).isValid());
        QCOMPARE(read.m_text, QStringLiteral("changed"));
        QCOMPARE(read.m_small, -7);
    }

    void invalidRecordIsNotWritten()
    {
        const auto written = filledRecord();
        // An empty text is what kzIsValid refuses; its message must reach the caller through the
        // returned error.
        written->m_text.clear();
        const QSqlError inserted = kz::dao::insert(*written);
        QVERIFY(inserted.isValid());
        QVERIFY(inserted.text().contains(QStringLiteral("the text is empty")));
        QCOMPARE(storedRows(), 0L);
    }

    void jsonTextKeepsEveryMember()
    {
        Records records;
        const auto written = filledRecord();
        // Nothing is inserted into the database here, so the id is set by hand, to the same value
        // as the collection key.
        written->m_id = 5;
        records.insert(5, written);
        const QString text = kz::cvt::toJsonText(records);

        Records read;
        const kz::KzBool parsed = kz::cvt::fromJsonText(read, text);
        QVERIFY2(parsed.getValue(), qPrintable(parsed.getDescription()));
        // Must come before getByPosition(0): a failed QCOMPARE leaves the slot, so an empty
        // collection is never indexed.
        QCOMPARE(read.count(), 1L);
        QCOMPARE(differingMembers(*written, *read.getByPosition(0)), QStringList());
    }

    void archiveTextKeepsEveryMember()
    {
        Records records;
        const auto written = filledRecord();
        written->m_id = 6;
        records.insert(6, written);
        const QString text = kz::KzArchive_ToString<Records>::toString(records, 1);
        // An empty text fails here, at the writing step, rather than as a parse error below.
        QVERIFY(!text.isEmpty());

        Records read;
        const kz::KzBool parsed = kz::KzArchive_FromString<Records>::fromString(read, text, 1);
        QVERIFY2(parsed.getValue(), qPrintable(parsed.getDescription()));
        QCOMPARE(read.count(), 1L);
        QCOMPARE(differingMembers(*written, *read.getByPosition(0)), QStringList());
    }
};

TVL_TEST_CLASS(RecordRoundTripTest);

#include "record_round_trip_test.moc"
