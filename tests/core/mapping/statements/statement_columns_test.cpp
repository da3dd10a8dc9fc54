/*
 * Compares generated SQL for explicit column lists and for memo, a class registered without an id.
 * Lists are tested both for refusal, where no new statement may result, and for the exact text
 * they produce. For memo, families that need an id must give an empty statement and one debug line
 * per call, while the others work silently. Only text is compared, so no database is opened.
 */
#include "support/debug_capture.h"
#include "support/test_registry.h"
#include "core/mapping/statements/statement_fixtures.h"

#include <QTest>

using namespace statement_test;

// Lets the data tables carry column lists through Qt's meta-type system. It must come before the
// first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(QList<QString>)

// Explicit column lists and classes without an id.
class StatementColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    void unknownColumnInAnyPositionIsRefused_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<QString>>("columns");
        // The bad name appears first, in the middle and last, so checking only one position would
        // not pass. A star counts only as the exact first entry, hence the refusal of title
        // followed by a star, and names are matched by case, hence TITLE.
        const QList<QList<QString>> refused{
            {"nope"},           {"title", "nope"}, {"title", "pages", "nope"},
            {"pages", "nope", "title"}, {"title", "*"},  {""},
            {" *"},             {"**"},            {"TITLE"}};
        for (const char *family : {"FetchAll", "FetchById", "Update"})
            for (const QList<QString> &columns : refused)
                QTest::newRow(qPrintable(QString::fromLatin1(family) + QLatin1Char(' ')
                                         + columns.join(QLatin1Char(','))))
                    << QString::fromLatin1(family) << columns;
    }

    void unknownColumnInAnyPositionIsRefused()
    {
        QFETCH(QString, family);
        QFETCH(QList<QString>, columns);
        auto builder = familyOf<book>(family)();
        QVERIFY(!builder->verifyColumns(columns));
        QCOMPARE(builder->buildSql(columns, nullptr).getSqlQuery(), QString());

        // The statement a builder holds stays as it was.
        const QString all = builder->buildSql({}, nullptr).getSqlQuery();
        QVERIFY(!all.isEmpty());
        // On a builder that already holds a statement, a refused list returns the old text and not
        // an empty one. Code that reuses a builder therefore has to ask verifyColumns and cannot
        // rely on an empty result.
        QCOMPARE(builder->buildSql(columns, nullptr).getSqlQuery(), all);
    }

    // The id is put first whether or not it is listed: {"pages", "title"} gives id, pages, title,
    // and {"title", "id", "title"} gives id, title. A leading star selects all columns and the
    // entries after it are not checked, so "nope" passes there. In an update the id belongs to the
    // WHERE part alone, so a list of just the id leaves nothing to set and gives no statement.
    void listedColumns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<QString>>("columns");
        QTest::addColumn<QString>("expected");
        const QString all = QStringLiteral("SELECT \"t_book\".\"id\", \"t_book\".\"title\", \"t_book\".\"pages\" FROM \"t_book\"");
        QTest::newRow("star first asks for all")
            << "FetchAll" << QList<QString>{"*", "nope"} << all;
        QTest::newRow("in list order, id first")
            << "FetchAll" << QList<QString>{"pages", "title"}
            << "SELECT \"t_book\".\"id\", \"t_book\".\"pages\", \"t_book\".\"title\" FROM \"t_book\"";
        QTest::newRow("repeated and id entries once")
            << "FetchAll" << QList<QString>{"title", "id", "title"}
            << "SELECT \"t_book\".\"id\", \"t_book\".\"title\" FROM \"t_book\"";
        QTest::newRow("by id") << "FetchById" << QList<QString>{"title"}
                               << "SELECT \"t_book\".\"id\", \"t_book\".\"title\" FROM \"t_book\" WHERE \"t_book\".\"id\" = :id";
        QTest::newRow("update") << "Update" << QList<QString>{"pages"}
                                << "UPDATE \"t_book\" SET \"pages\" = :pages WHERE \"id\" = :id";
        QTest::newRow("update of the id alone sets nothing")
            << "Update" << QList<QString>{"id"} << QString();
    }

    void listedColumns()
    {
        QFETCH(QString, family);
        QFETCH(QList<QString>, columns);
        QFETCH(QString, expected);
        QCOMPARE(familyOf<book>(family)()->buildSql(columns, nullptr).getSqlQuery(), expected);
    }

    // Each of these families finds its row by id. The rows with columns make sure that an explicit
    // list does not slip past the check for the id.
    void noIdWritesOneLinePerCall_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<QString>>("columns");
        for (const char *family : {"FetchById", "Exist", "Update", "DeleteById", "SoftDeleteById",
                                   "FetchById_WithRelation"})
            QTest::newRow(family) << QString::fromLatin1(family) << QList<QString>();
        QTest::newRow("update with columns") << "Update" << QList<QString>{"text"};
        QTest::newRow("fetch by id with columns") << "FetchById" << QList<QString>{"text"};
    }

    void noIdWritesOneLinePerCall()
    {
        QFETCH(QString, family);
        QFETCH(QList<QString>, columns);
        const tvltest::DebugCapture capture;
        // Two calls, each with a new builder, show that the empty result is not cached: a cache
        // hit would return it without the second debug line.
        for (int call = 0; call < 2; ++call)
            QCOMPARE(familyOf<memo>(family)()->buildSql(columns, nullptr).getSqlQuery(), QString());
        const QString line = QStringLiteral("[Kzeron] 'KzSqlQueryBuilder<T>' error : no id registered");
        QCOMPARE(capture.lines(), (QStringList{line, line}));
    }

    // None of these statements names a row by id. With no relation tree passed, the count with
    // relations comes out as the plain count.
    void classWithoutIdStillHasItsOtherStatements_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fetch all") << "FetchAll" << "SELECT \"t_memo\".\"text\" FROM \"t_memo\"";
        QTest::newRow("insert") << "Insert" << "INSERT INTO \"t_memo\" (\"text\") VALUES (:text)";
        QTest::newRow("create table") << "CreateTable" << "CREATE TABLE \"t_memo\" (\"text\" TEXT)";
        QTest::newRow("count") << "Count" << "SELECT COUNT(*) FROM \"t_memo\"";
        QTest::newRow("count with relation") << "Count_WithRelation"
                                             << "SELECT COUNT(*) FROM \"t_memo\"";
        QTest::newRow("delete all") << "DeleteAll" << "DELETE FROM \"t_memo\"";
    }

    void classWithoutIdStillHasItsOtherStatements()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        const tvltest::DebugCapture capture;
        QCOMPARE(familyOf<memo>(family)()->buildSql({}, nullptr).getSqlQuery(), expected);
        // The missing id must not be reported for a statement that does not need it.
        QVERIFY(capture.lines().isEmpty());
    }
};

TVL_TEST_CLASS(StatementColumnsTest);

#include "statement_columns_test.moc"
