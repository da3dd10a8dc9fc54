/*
 * Runs statements through a helper and through call_query, and checks that bound values stay data,
 * that result rows are kept, that unusable queries and writes to a read-only database are refused,
 * and that the trace shows statement text only. A helper is initialised, its statement built, the
 * user query added, and only then is it run and read. Read-only and trace are settings of the one
 * database singleton, so each test has to leave them off. Trace checks read the lines that a
 * DebugCapture collected while the statements ran.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"
#include "kzeron/dao/kz_dao_call_query.h"

#include <QSqlQuery>
#include <QTest>

using namespace dao_test;
using Helper = kz::dao::detail::KzDao_Helper<note>;

namespace {

// Quotes, comment marks, whole statements and placeholder look-alikes. The last value contains
// ":text", the very name that insertText binds, so a value scanned again for placeholders would
// come back changed.
const char *const hostileValues[] = {
    "O'Brien",
    "'; DROP TABLE t_note; --",
    "\" OR 1=1 --",
    "Robert'); DELETE FROM t_note WHERE ('1'='1",
    "SELECT * FROM t_note WHERE text = 'x' UNION SELECT 1, 2",
    ":text ? $1 %s",
};

// Lines of the library's SQL trace.
QStringList traceLines(const DebugCapture &capture)
{
    QStringList lines;
    for (const QString &line : capture.lines()) {
        // Other debug output can be captured as well, so only lines with the library's prefix
        // count; their order is kept, and the tests rely on it.
        if (line.startsWith(QLatin1String("[Kzeron]")))
            lines.append(line);
    }
    return lines;
}

// Keeps the trace setting for one scope, also when a failed check returns early from the test. The
// destructor switches tracing off and does not restore an earlier value, so an inner object ends
// tracing for an outer one too.
class TraceSetting
{
public:
    explicit TraceSetting(bool trace) { kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(trace); }
    ~TraceSetting() { kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false); }
};

} // namespace

class KzDaoHelperQueryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }
    // A failed check leaves the read-only test before its own reset, and later tests could then
    // not write.
    void cleanup() { kz::KzSqlDatabase::getSingleton()->setReadOnly(false); }

    void hostileUserQueryValueRoundTripsAsData_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *value : hostileValues)
            QTest::newRow(value) << QString::fromUtf8(value);
    }

    // Written through a user query run alone, read back through a user query
    // that the helper appends to a built statement and binds itself.
    void hostileUserQueryValueRoundTripsAsData()
    {
        QFETCH(QString, value);
        // The second row gives the condition something to leave out; with one row, a condition
        // that matches everything would pass as well.
        QVERIFY(!insertText(QStringLiteral("plain")).isValid());
        QVERIFY(!insertText(value).isValid());

        kz::KzSqlQuery condition;
        condition.where(QStringLiteral("t_note.text")).isEqualTo(value);
        QVERIFY(condition.isValid());
        Helper helper(new FixedBuilder<note>(QStringLiteral("SELECT id, text FROM t_note")), &condition);
        helper.init(nullptr, QStringLiteral("fetch all"));
        QVERIFY(helper.isValid());
        // The statement has to be built first, because addQuery appends the condition to the built
        // text.
        helper.builder().buildSql(QList<QString>(), nullptr);
        helper.addQuery(true);
        QVERIFY(helper.builder().getSqlQuery().endsWith(condition.query()));
        // No prepare call is needed before exec(false); insertNote, which prepares its statement
        // itself, passes true.
        QVERIFY2(helper.exec(false), qPrintable(helper.query().lastError().text()));
        QVERIFY(helper.nextRecord());
        QCOMPARE(helper.query().value(1).toString(), value);
        // Exactly one of the two rows may match; a value that became part of the SQL, such as one
        // with OR 1=1, could let both through.
        QVERIFY(!helper.nextRecord());
        QCOMPARE(noteCount(), 2);
    }

    void callQueryKeepsTheResultRows()
    {
        QVERIFY(!insertText(QStringLiteral("one")).isValid());
        QVERIFY(!insertText(QStringLiteral("two")).isValid());
        kz::KzSqlQuery select(QStringLiteral(
            "SELECT t_note.id AS note_id, t_note.text AS note_text FROM t_note WHERE text <> :skip ORDER BY id"));
        select.bind(QStringLiteral(":skip"), QStringLiteral("none"));
        QVERIFY(!kz::dao::call_query(select).isValid());
        // The rows are stored in the query object, so they can be read after the call has ended.
        // Columns go by their aliases, without the table name.
        QCOMPARE(select.getSqlResultColumns(), (QList<QString>{"note_id", "note_text"}));
        QCOMPARE(select.getSqlResultRowCount(), 2L);
        // Rows count from 0, so index 1 is the second row by id, "two".
        QCOMPARE(select.getSqlResultAt(1, QStringLiteral("note_text")).toString(), QStringLiteral("two"));
    }

    void callQueryRefusesWhatCannotRun_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("expected");
        // A text of spaces only counts as empty.
        QTest::newRow("empty text") << "  " << QStringList() << "Empty statement (call query)";
        QTest::newRow("unknown column first")
            << "DELETE FROM t_note" << QStringList{"no_such_column", "t_note.id"}
            << "Invalid user query (call query)";
        // The unknown column comes after two good ones, so checking just the first column would
        // not be enough to refuse this query.
        QTest::newRow("unknown column last")
            << "DELETE FROM t_note" << QStringList{"t_note.id", "t_note.text", "t_other.id"}
            << "Invalid user query (call query)";
        QTest::newRow("statement fails") << "DELETE FROM missing_table" << QStringList()
                                         << "Unable to prepare the statement (call query)";
    }

    void callQueryRefusesWhatCannotRun()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, columns);
        QFETCH(QString, expected);
        QVERIFY(!insertText(QStringLiteral("kept")).isValid());
        kz::KzSqlQuery query(sql);
        for (const QString &column : columns) {
            // The first column opens the condition and the others extend it. The comparison is by
            // value, so a row that repeats its first column would call where twice.
            if (column == columns.first())
                query.where(column).isEqualTo(1);
            else
                query.and_(column).isEqualTo(1);
        }
        QCOMPARE(kz::dao::call_query(query).driverText(), expected);
        // The DELETE texts name no row of their own, so one that ran without its refused condition
        // would leave the table empty.
        QCOMPARE(noteCount(), 1);
    }

    // Read-only comes from the setting or from a connection opened read-only.
    void readOnlyRefusesEveryWriteBeforeItRuns_data()
    {
        QTest::addColumn<bool>("readOnlySetting");
        QTest::newRow("read-only setting") << true;
        QTest::newRow("connection opened read-only") << false;
    }

    void readOnlyRefusesEveryWriteBeforeItRuns()
    {
        QFETCH(bool, readOnlySetting);
        QVERIFY(!insertText(QStringLiteral("kept")).isValid());
        const QString path = kz::KzSqlDatabase::getSingleton()->getDatabaseName();
        QSqlDatabase readOnly = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dao_test_ro"));
        readOnly.setDatabaseName(path);
        // Qt applies connect options when the connection is opened, so they are set while it is
        // still closed.
        readOnly.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (readOnlySetting)
            kz::KzSqlDatabase::getSingleton()->setReadOnly(true);
        // A null database makes the global setting decide; otherwise the setting stays off and
        // only the connection's own open mode can refuse the write.
        QSqlDatabase *database = readOnlySetting ? nullptr : &readOnly;
        {
            // Tracing is on before the first write, so a refused statement that still ran would
            // show up as an extra line. Just the SELECT may appear.
            TraceSetting trace(true);
            DebugCapture capture;
            note object;
            object.m_text = QStringLiteral("refused");
            QCOMPARE(insertNote(object, database).driverText(), QStringLiteral("Read-only database (insert)"));

            kz::KzSqlQuery remove(QStringLiteral("DELETE FROM t_note"));
            QCOMPARE(kz::dao::call_query(remove, database).driverText(),
                     QStringLiteral("Read-only database (call query)"));
            kz::KzSqlQuery select(QStringLiteral("SELECT text FROM t_note"));
            QVERIFY(!kz::dao::call_query(select, database).isValid());
            QCOMPARE(select.getSqlResultRowCount(), 1L);
            QCOMPARE(traceLines(capture).count(), 1);
            QVERIFY(traceLines(capture).first().endsWith(QLatin1String(": SELECT text FROM t_note")));
        }
        readOnly.close();
        // The handle is replaced by an empty one because Qt expects no copy in use when the
        // connection is removed.
        readOnly = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dao_test_ro"));
        kz::KzSqlDatabase::getSingleton()->setReadOnly(false);
        // Counted over a separate connection, so it shows what is stored in the file: only "kept".
        QCOMPARE(committedNoteCount(), 1);
    }

    void traceShowsStatementsWithoutBoundValues_data()
    {
        QTest::addColumn<bool>("trace");
        QTest::newRow("trace on") << true;
        QTest::newRow("trace off") << false;
    }

    void traceShowsStatementsWithoutBoundValues()
    {
        QFETCH(bool, trace);
        TraceSetting setting(trace);
        DebugCapture capture;
        note object;
        // Both bound values contain "secret", one from a mapped object and one from a user query,
        // so a single search at the end covers both ways of binding.
        object.m_text = QStringLiteral("secret-note-4711");
        QVERIFY(!insertNote(object, nullptr).isValid());
        kz::KzSqlQuery select(QStringLiteral("SELECT id FROM t_note WHERE text = :text"));
        select.bind(QStringLiteral(":text"), QStringLiteral("secret-filter-0815"));
        QVERIFY(!kz::dao::call_query(select).isValid());
        {
            Helper quietHelper(new FixedBuilder<note>(QStringLiteral("SELECT id FROM t_note")), nullptr);
            quietHelper.init(nullptr, QStringLiteral("save"));
            // This helper runs a valid statement but must leave no line, which is why two lines
            // are expected below although three statements run.
            quietHelper.quiet();
            quietHelper.builder().buildSql(QList<QString>(), nullptr);
            QVERIFY(quietHelper.exec(false));
        }

        const QStringList lines = traceLines(capture);
        if (!trace) {
            QVERIFY(lines.isEmpty());
            return;
        }
        QCOMPARE(lines.count(), 2);
        // The line starts with the operation name given to init, and the statement keeps its
        // placeholder where the value was bound.
        QVERIFY(lines.at(0).startsWith(QLatin1String("[Kzeron] insert (")));
        QVERIFY(lines.at(0).endsWith(QLatin1String(": INSERT INTO t_note (text) VALUES (:text)")));
        QVERIFY(lines.at(1).endsWith(QLatin1String(": SELECT id FROM t_note WHERE text = :text")));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
    }
};

TVL_TEST_CLASS(KzDaoHelperQueryTest);

#include "kz_dao_helper_query_test.moc"
