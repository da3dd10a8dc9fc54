/*
 * Inserts two notes into a fresh SQLite file and reads them back by existence, count, id and whole
 * table. The inserts come first because they put the database's ids into the two objects, and the
 * later lookups use those ids as keys.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access/kz_dao.h"

#include <QSqlError>
#include <QTest>

using namespace read_test;

// The reading entry functions over rows that the writing ones made.
class ReadAfterWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatWasInserted()
    {
        SqliteFile file;
        QVERIFY(!kz::dao::create_table<note>().isValid());
        note first{0, QStringLiteral("first"), 1};
        note second{0, QStringLiteral("second"), 2};
        QVERIFY(!kz::dao::insert(first).isValid());
        QVERIFY(!kz::dao::insert(second).isValid());
        QVERIFY(first.m_id > 0);
        QVERIFY(second.m_id > first.m_id);
        resetHookJournal();

        QVERIFY(kz::dao::exist(second));
        QCOMPARE(kz::dao::count<note>(), 2L);
        // Only the id is filled in, so the title "second" can come from nowhere but the fetched
        // row.
        note read{second.m_id, QString(), 0};
        QVERIFY(!kz::dao::fetch_by_id(read).isValid());
        QCOMPARE(read.m_title, QStringLiteral("second"));
        note_collection all;
        QVERIFY(!kz::dao::fetch_all(all).isValid());
        QCOMPARE(all.getByKey(first.m_id)->m_rank, 1);
        QCOMPARE(all.getByKey(second.m_id)->m_rank, 2);
    }
};

TVL_TEST_CLASS(ReadAfterWriteTest);

#include "read_after_write_test.moc"
