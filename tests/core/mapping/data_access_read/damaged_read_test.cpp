#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "kzeron/dao/kz_dao_call_query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace read_test;

namespace {

const int storedNotes = 300;

// Notes long enough to fill several pages, so that a scan reads whole pages
// of rows before it reaches the damaged last one.
QList<QPair<QString, int>> manyNotes()
{
    QList<QPair<QString, int>> rows;
    for (int i = 1; i <= storedNotes; ++i)
        rows.append({QString(200, QLatin1Char('a' + i % 26)), i});
    return rows;
}

// Runs one kind of read over every note: the rows it gave and its error.
QSqlError readAll(const QString &reader, int &rows)
{
    rows = 0;
    QSqlError error;
    if (reader == QLatin1String("fetch all into a list")) {
        note_list notes;
        error = kz::dao::fetch_all(notes);
        rows = int(notes.count());
    } else if (reader == QLatin1String("fetch all into a collection")) {
        note_collection notes;
        error = kz::dao::fetch_all(notes);
        rows = int(notes.count());
    } else if (reader == QLatin1String("fetch by query")) {
        note_list notes;
        error = kz::dao::fetch_by_query(kz::KzSqlQuery(QStringLiteral("WHERE rank > 0")), notes);
        rows = int(notes.count());
    } else if (reader == QLatin1String("custom statement into a list")) {
        note_list notes;
        kz::KzSqlQuery query(QStringLiteral("SELECT id, title, rank FROM t_note"));
        error = kz::dao::execute_query(query, notes);
        rows = int(notes.count());
    } else if (reader == QLatin1String("user query run alone")) {
        kz::KzSqlQuery query(QStringLiteral("SELECT id, title FROM t_note"));
        error = kz::dao::call_query(query);
        rows = int(query.getSqlResultRowCount());
    }
    return error;
}

} // namespace

// A read error part-way through a result fails the read, naming the file:
// it never reads as the end of the rows.
class DamagedReadTest : public QObject
{
    Q_OBJECT

private slots:
    void aReadErrorFailsTheRead_data()
    {
        QTest::addColumn<QString>("reader");
        for (const char *reader : {"fetch all into a list", "fetch all into a collection", "fetch by query",
                                   "custom statement into a list", "user query run alone"})
            QTest::newRow(reader) << QString::fromLatin1(reader);
    }

    void aReadErrorFailsTheRead()
    {
        QFETCH(QString, reader);
        SqliteFile file;
        QVERIFY(file.seedNotes(manyNotes()));
        int rows = 0;
        QCOMPARE(readAll(reader, rows).text(), QString());
        QCOMPARE(rows, storedNotes);

        QVERIFY(file.damageLastPage());
        // The damage lies past the first rows: a plain scan gives some, then fails.
        {
            QSqlQuery scan(file.database());
            scan.setForwardOnly(true);
            QVERIFY(scan.exec(QStringLiteral("SELECT id FROM t_note")));
            int scanned = 0;
            while (scan.next())
                ++scanned;
            QVERIFY(scanned > 0 && scanned < storedNotes);
            QVERIFY(scan.lastError().isValid());
        }
        const QSqlError error = readAll(reader, rows);
        QVERIFY2(error.isValid(), qPrintable(QString::number(rows) + QStringLiteral(" rows and no error")));
        QVERIFY2(error.text().contains(file.path()), qPrintable(error.text()));
        QVERIFY2(error.text().contains(QLatin1String("malformed")), qPrintable(error.text()));
    }
};

TVL_TEST_CLASS(DamagedReadTest);

#include "damaged_read_test.moc"
