/*
 * Runs the generated statements on a temporary SQLite file and checks that stored rows come back
 * as the objects they were made from. A test opens a SqliteScope and lets createAndInsert make the
 * table and the first row. A statement then goes through a fixed order: build the text, prepare
 * it, bind an object's values, execute, read the row. Those steps must share one builder and one
 * column list, which is why Prepared holds the builder beside its query.
 */
#include "support/test_registry.h"
#include "core/mapping/statements/statement_fixtures.h"

#include <QSqlQuery>
#include <QTest>

using namespace statement_test;

namespace {

// Prepares the statement of a fresh builder of the family over T.
template <template <class> class Family, class T>
struct Prepared
{
    // Created before the constructor body runs and kept as long as the query, because the binders
    // and row readers are handed this same builder.
    std::unique_ptr<kz::JzSqlQueryBuilder> builder = newBuilder<Family, T>();
    QSqlQuery query;

    explicit Prepared(const QSqlDatabase &database, const QList<QString> &columns = {})
        : query(database)
    {
        prepared = query.prepare(builder->buildSql(columns, nullptr).getSqlQuery());
    }

    // The constructor cannot return a failure, so the result of prepare is kept here for the
    // caller to check.
    bool prepared = false;
};

// Returns -1 when the query fails, so a missing table is told apart from an empty one. The table
// name goes into the SQL text as it is.
long countRows(const QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// The same column list goes to the build, the binder and the row reader. When the statement fails
// or finds no row, the result is a default book (id 0, empty title, 0 pages), so a test notices a
// miss by comparing fields.
book fetchBook(const QSqlDatabase &database, long id, const QList<QString> &columns = {})
{
    Prepared<kz::KzSqlQueryBuilder_FetchById, book> fetch(database, columns);
    book key;
    key.m_id = id;
    book result;
    kz::dao::detail::KzSqlQueryHelper_FetchById<book>::resolveInput(key, fetch.query,
                                                                    *fetch.builder, columns);
    if (fetch.prepared && fetch.query.exec() && fetch.query.next())
        kz::dao::detail::KzSqlQueryHelper_FetchAll<book>::resolveOutput(result, fetch.query,
                                                                       *fetch.builder, columns);
    return result;
}

} // namespace

// The generated statements run on SQLite and agree with the row reader and binders.
class StatementSqliteTest : public QObject
{
    Q_OBJECT

private slots:
    void insertFetchUpdateDeleteRoundTrip()
    {
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        book written{0, QStringLiteral("Dune"), 412};
        QVERIFY(createAndInsert(database, written));
        QSqlQuery lastId(database);
        QVERIFY(lastId.exec(QStringLiteral("SELECT MAX(id) FROM t_book")) && lastId.next());
        // The insert does not hand the new id back to the object. The table holds one row, so
        // MAX(id) is its id, and the fetch, update and delete below need it as their key.
        written.m_id = lastId.value(0).toLongLong();
        QVERIFY(written.m_id > 0);

        const book read = fetchBook(database, written.m_id);
        QCOMPARE(read.m_id, written.m_id);
        QCOMPARE(read.m_title, written.m_title);
        QCOMPARE(read.m_pages, written.m_pages);

        written.m_title = QStringLiteral("Dune Messiah");
        Prepared<kz::KzSqlQueryBuilder_Update, book> update(database);
        QVERIFY(update.prepared);
        kz::JzSqlQueryBuilder::resolveInput_Update(&written, update.query, *update.builder);
        QVERIFY(update.query.exec());
        QCOMPARE(fetchBook(database, written.m_id).m_title, written.m_title);

        QSqlQuery count(database);
        QVERIFY(count.exec(statementOf<kz::KzSqlQueryBuilder_Count, book>()) && count.next());
        QCOMPARE(count.value(0).toLongLong(), 1);

        Prepared<kz::KzSqlQueryBuilder_DeleteById, book> remove(database);
        QVERIFY(remove.prepared);
        kz::JzSqlQueryBuilder::resolveInput_DeleteById(&written, remove.query, *remove.builder);
        QVERIFY(remove.query.exec());
        QCOMPARE(countRows(database, QStringLiteral("t_book")), 0);
    }

    void existReturnsARowExactlyWhenTheRowExists_data()
    {
        QTest::addColumn<long>("probe");
        QTest::addColumn<bool>("exists");
        QTest::newRow("stored row") << 1L << true;
        QTest::newRow("second stored row") << 3L << true;
        QTest::newRow("deleted row") << 2L << false;
        QTest::newRow("never stored") << 9L << false;
        QTest::newRow("id 0") << 0L << false;
    }

    void existReturnsARowExactlyWhenTheRowExists()
    {
        QFETCH(long, probe);
        QFETCH(bool, exists);
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        // The first pass creates the table and stores book 1; for 2 and 3 createAndInsert would
        // fail on the existing table, so they go in as plain SQL.
        for (long id : {1L, 2L, 3L}) {
            book stored{id, QStringLiteral("title"), 1};
            QVERIFY(id == 1 ? createAndInsert(database, stored)
                            : sqlite.exec(QStringLiteral("INSERT INTO t_book (id, title, pages) "
                                                         "VALUES (%1, 'title', 1)")
                                              .arg(id)));
        }
        QVERIFY(sqlite.exec(QStringLiteral("DELETE FROM t_book WHERE id = 2")));

        // One prepared statement serves several objects, as the lists use it.
        Prepared<kz::KzSqlQueryBuilder_Exist, book> exist(database);
        QVERIFY(exist.prepared);
        // Binding the probe again after a stored id shows that no earlier value or result lingers.
        // For probe 2 the expected answers are false, true, false.
        for (long id : {probe, 3L, probe}) {
            book object;
            object.m_id = id;
            kz::dao::detail::KzSqlQueryHelper_Exist<book>::resolveInput(object, exist.query,
                                                                        *exist.builder);
            QVERIFY(exist.query.exec());
            QCOMPARE(exist.query.next(), id == 3 || exists);
        }
    }

    void insertingAGivenIdTwiceFailsInsteadOfDuplicating_data()
    {
        QTest::addColumn<bool>("textId");
        QTest::newRow("auto-increment id") << false;
        QTest::newRow("text id") << true;
    }

    void insertingAGivenIdTwiceFailsInsteadOfDuplicating()
    {
        QFETCH(bool, textId);
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        if (textId) {
            // The text "0" is a given id, unlike the number 0 of an auto-increment key, which asks
            // for a new one.
            label first{QStringLiteral("0"), QStringLiteral("zero")};
            QVERIFY(createAndInsert(database, first));
            // This call already fails at CREATE TABLE, so it does not reach the insert. The
            // separate insert below is the one that meets the duplicate key.
            QVERIFY(!createAndInsert(database, first));
            Prepared<kz::KzSqlQueryBuilder_Insert, label> insert(database);
            kz::JzSqlQueryBuilder::resolveInput_Insert(&first, insert.query, *insert.builder);
            QVERIFY(!insert.query.exec());
            QCOMPARE(countRows(database, QStringLiteral("t_label")), 1);
            return;
        }
        book first{7, QStringLiteral("given"), 1};
        QVERIFY(createAndInsert(database, first));
        Prepared<kz::KzSqlQueryBuilder_Insert, book> insert(database);
        kz::JzSqlQueryBuilder::resolveInput_Insert(&first, insert.query, *insert.builder);
        QVERIFY(!insert.query.exec());
        // The statement that just failed is bound again. With id 0 the database picks the number:
        // the highest id so far is 7, so the new row gets 8.
        book numbered{0, QStringLiteral("numbered"), 2};
        kz::JzSqlQueryBuilder::resolveInput_Insert(&numbered, insert.query, *insert.builder);
        QVERIFY(insert.query.exec());
        QCOMPARE(insert.query.lastInsertId().toLongLong(), 8);
        QCOMPARE(countRows(database, QStringLiteral("t_book")), 2);
    }

    void explicitColumnsReadAndWriteOnlyTheirColumns()
    {
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        book stored{1, QStringLiteral("kept"), 10};
        QVERIFY(createAndInsert(database, stored));

        // The changed title must not reach the row, as the list names pages alone.
        book changed{1, QStringLiteral("not written"), 20};
        const QList<QString> pagesOnly{QStringLiteral("pages")};
        Prepared<kz::KzSqlQueryBuilder_Update, book> update(database, pagesOnly);
        QVERIFY(update.prepared);
        kz::JzSqlQueryBuilder::resolveInput_Update(&changed, update.query, *update.builder,
                                                   pagesOnly);
        QVERIFY(update.query.exec());

        const book titleOnly = fetchBook(database, 1, {QStringLiteral("title")});
        // The id is filled in although the list does not name it. Pages keeps its default 0, not
        // the stored 20, because that column was not read.
        QCOMPARE(titleOnly.m_id, 1L);
        QCOMPARE(titleOnly.m_title, QStringLiteral("kept"));
        QCOMPARE(titleOnly.m_pages, 0);
        QCOMPARE(fetchBook(database, 1).m_pages, 20);
    }

    // A builder keeps the plan of its columns for all its rows; asked for
    // another column list, it reads and binds by that list.
    void oneBuilderFollowsEachColumnListItIsGiven_data()
    {
        QTest::addColumn<QList<QString>>("first");
        QTest::addColumn<QList<QString>>("second");
        // An empty list is not an explicit one and stands for all columns.
        const QList<QString> all;
        const QList<QString> title{QStringLiteral("title")};
        const QList<QString> pages{QStringLiteral("pages")};
        QTest::newRow("all, then listed") << all << pages;
        QTest::newRow("listed, then all") << pages << all;
        QTest::newRow("listed, then another list") << title << pages;
        QTest::newRow("the same members in another order")
            << QList<QString>{QStringLiteral("title"), QStringLiteral("pages")}
            << QList<QString>{QStringLiteral("pages"), QStringLiteral("title")};
    }

    void oneBuilderFollowsEachColumnListItIsGiven()
    {
        QFETCH(QList<QString>, first);
        QFETCH(QList<QString>, second);
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        book stored{1, QStringLiteral("kept"), 10};
        QVERIFY(createAndInsert(database, stored));

        // Tells whether a member takes part: without an explicit list each one does, otherwise
        // just the named ones.
        const auto listed = [](const QList<QString> &columns, const char *member) {
            return !kz::JzSqlQueryBuilder::isExplicitColumnList(columns)
                   || columns.contains(QString::fromLatin1(member));
        };
        // Both builders live across the two passes; a new one per pass would have no earlier plan
        // to replace, and the test would show nothing.
        const std::unique_ptr<kz::JzSqlQueryBuilder> updates =
            newBuilder<kz::KzSqlQueryBuilder_Update, book>();
        const std::unique_ptr<kz::JzSqlQueryBuilder> reads =
            newBuilder<kz::KzSqlQueryBuilder_FetchAll, book>();
        int step = 0;
        for (const QList<QString> &columns : {first, second}) {
            ++step;
            // Each pass writes new values, 11 pages in the first and 12 in the second, so a value
            // left over from the other pass is visible.
            book changed{1, QStringLiteral("step %1").arg(step), 10 + step};
            QSqlQuery update(database);
            QVERIFY(update.prepare(updates->buildSql(columns, nullptr).getSqlQuery()));
            if (kz::JzSqlQueryBuilder::isExplicitColumnList(columns))
                kz::JzSqlQueryBuilder::resolveInput_Update(&changed, update, *updates, columns);
            else
                kz::JzSqlQueryBuilder::resolveInput_Update(&changed, update, *updates);
            QVERIFY(update.exec());
            // stored follows what the row should hold. For pages, then all: pass 1 gives "kept"
            // with 11 pages, pass 2 gives "step 2" with 12.
            if (listed(columns, "title"))
                stored.m_title = changed.m_title;
            if (listed(columns, "pages"))
                stored.m_pages = changed.m_pages;

            QSqlQuery read(database);
            QVERIFY(read.exec(reads->buildSql(columns, nullptr).getSqlQuery()) && read.next());
            book result;
            kz::dao::detail::KzSqlQueryHelper_FetchAll<book>::resolveOutput(result, read, *reads,
                                                                           columns);
            QCOMPARE(result.m_id, 1L);
            // A column outside the list leaves the member at its default, even though the row has
            // a value for it.
            QCOMPARE(result.m_title, listed(columns, "title") ? stored.m_title : QString());
            QCOMPARE(result.m_pages, listed(columns, "pages") ? stored.m_pages : 0);
        }
    }

    void valuesWithQuotesAndKeywordsStayData()
    {
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        // The title holds a closing quote, a second statement, a comment mark and the text of a
        // placeholder. It is bound as a value, so it has to come back unchanged.
        book hostile{1, QStringLiteral("x'); DROP TABLE t_book; -- \"SELECT\" :id"), 3};
        QVERIFY(createAndInsert(database, hostile));
        QCOMPARE(fetchBook(database, 1).m_title, hostile.m_title);
        QCOMPARE(countRows(database, QStringLiteral("t_book")), 1);
    }

    void softDeletedRowsAreHiddenButStillExist()
    {
        SqliteScope sqlite;
        const QSqlDatabase database = sqlite.database();
        archive_entry entry{1, QStringLiteral("old")};
        QVERIFY(createAndInsert(database, entry));

        Prepared<kz::KzSqlQueryBuilder_SoftDeleteById, archive_entry> mark(database);
        QVERIFY(mark.prepared);
        // The soft delete shares its binder with the real delete, since both find the row by id.
        kz::JzSqlQueryBuilder::resolveInput_DeleteById(&entry, mark.query, *mark.builder);
        QVERIFY(mark.query.exec());

        QSqlQuery count(database);
        QVERIFY(count.exec(statementOf<kz::KzSqlQueryBuilder_Count, archive_entry>()));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toLongLong(), 0);
        QSqlQuery fetch(database);
        QVERIFY(fetch.exec(statementOf<kz::KzSqlQueryBuilder_FetchAll, archive_entry>()));
        QVERIFY(!fetch.next());
        Prepared<kz::KzSqlQueryBuilder_Exist, archive_entry> exist(database);
        kz::dao::detail::KzSqlQueryHelper_Exist<archive_entry>::resolveInput(entry, exist.query,
                                                                             *exist.builder);
        // Exist does not look at the soft-delete mark: the row that Count and FetchAll leave out
        // is still found here.
        QVERIFY(exist.query.exec() && exist.query.next());
    }
};

TVL_TEST_CLASS(StatementSqliteTest);

#include "statement_sqlite_test.moc"
