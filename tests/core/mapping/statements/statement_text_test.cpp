/*
 * Checks the SQL text that each statement family builds for mapped classes with an integer id, a
 * text id and a soft delete column. Each slot ending in _data fills a table of family names, and
 * the slot of the same name without that ending runs once per row. The first pair of parentheses
 * after familyOf picks the family by name, the second calls what it returned, and buildSql then
 * gives the text. Only texts are compared, so nothing here runs against a database.
 */
#include "support/test_registry.h"
#include "core/mapping/statements/statement_fixtures.h"

#include <QTest>

using namespace statement_test;

// The text of every statement kind, for classes with a numeric, a text and no id.
class StatementTextTest : public QObject
{
    Q_OBJECT

private slots:
    void statementOfEachFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");

        // Both select texts are reused by the WithRelation rows: without a relation tree those
        // families must give exactly the text of the plain ones, with no join and no alias.
        const QString select = QStringLiteral("SELECT \"t_book\".\"id\", \"t_book\".\"title\", \"t_book\".\"pages\" FROM \"t_book\"");
        const QString byId = select + QStringLiteral(" WHERE \"t_book\".\"id\" = :id");
        QTest::newRow("fetch all") << "FetchAll" << select;
        QTest::newRow("fetch by id") << "FetchById" << byId;
        QTest::newRow("exist") << "Exist"
                               << "SELECT \"t_book\".\"id\" FROM \"t_book\" WHERE \"t_book\".\"id\" = :id";
        QTest::newRow("count") << "Count" << "SELECT COUNT(*) FROM \"t_book\"";
        // DISTINCT stays even though no tree is passed and so no join can repeat a book; the plain
        // Count uses COUNT(*) instead.
        QTest::newRow("count with relation, no tree")
            << "Count_WithRelation" << "SELECT COUNT(DISTINCT \"t_book\".\"id\") FROM \"t_book\"";
        QTest::newRow("fetch all with relation, no tree") << "FetchAll_WithRelation" << select;
        QTest::newRow("fetch by id with relation, no tree") << "FetchById_WithRelation" << byId;
        // The id is part of the insert text although the table numbers its rows itself.
        QTest::newRow("insert")
            << "Insert" << "INSERT INTO \"t_book\" (\"id\", \"title\", \"pages\") VALUES (:id, :title, :pages)";
        QTest::newRow("update")
            << "Update" << "UPDATE \"t_book\" SET \"title\" = :title, \"pages\" = :pages WHERE \"id\" = :id";
        QTest::newRow("delete all") << "DeleteAll" << "DELETE FROM \"t_book\"";
        // Without a soft delete description the family gives an empty text and does not fall back
        // to a physical DELETE. QString compares null and empty as equal, so either would pass.
        QTest::newRow("soft delete all, no description") << "SoftDeleteAll" << QString();
        QTest::newRow("delete by id") << "DeleteById" << "DELETE FROM \"t_book\" WHERE \"id\" = :id";
        QTest::newRow("soft delete by id, no description") << "SoftDeleteById" << QString();
        QTest::newRow("create table")
            << "CreateTable"
            << "CREATE TABLE \"t_book\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"title\" TEXT, \"pages\" INTEGER)";
    }

    void statementOfEachFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(familyOf<book>(family)()->buildSql({}, nullptr).getSqlQuery(), expected);
    }

    // Families without a column path or relation form ignore both arguments.
    void ignoredArgumentsChangeNothing_data()
    {
        QTest::addColumn<QString>("family");
        // The family name serves as row name and as value, so a failing row names its family.
        for (const char *family : {"Exist", "Count", "Insert", "DeleteAll", "DeleteById",
                                   "CreateTable"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }

    void ignoredArgumentsChangeNothing()
    {
        QFETCH(QString, family);
        const QString plain = familyOf<book>(family)()->buildSql({}, nullptr).getSqlQuery();
        bool ok = false;
        // The tree is a real one, built from another class's relation. A null tree would repeat
        // the plain call and prove nothing.
        auto tree = kz::KzSqlRelationLinked::getHierarchy(
            descriptorOf<shelf>()->getDataMemberX(), {QStringLiteral("author_id")}, ok);
        QVERIFY(ok);
        // The path "nothing" is no column of book, so a family that did read it would change its
        // text or fail.
        const QString withArguments = familyOf<book>(family)()
                                          ->buildSql({QStringLiteral("nothing")}, tree.get())
                                          .getSqlQuery();
        QCOMPARE(withArguments, plain);
    }

    // A text id gets NOT NULL and no AUTOINCREMENT: SQLite allows AUTOINCREMENT only on an INTEGER
    // PRIMARY KEY, and it accepts NULL in other primary keys unless told otherwise. The
    // placeholder follows the column name, here :code.
    void textIdClass_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("create table")
            << "CreateTable"
            << "CREATE TABLE \"t_label\" (\"code\" TEXT NOT NULL PRIMARY KEY, \"caption\" TEXT)";
        QTest::newRow("insert")
            << "Insert" << "INSERT INTO \"t_label\" (\"code\", \"caption\") VALUES (:code, :caption)";
        QTest::newRow("exist")
            << "Exist" << "SELECT \"t_label\".\"code\" FROM \"t_label\" WHERE \"t_label\".\"code\" = :code";
    }

    void textIdClass()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(familyOf<label>(family)()->buildSql({}, nullptr).getSqlQuery(), expected);
    }

    void softDeleteDescription_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        // A row is alive if its mark is NULL or an empty text, so both forms have to be tested.
        const QString alive = QStringLiteral("(\"t_archive\".\"deleted_at\" IS NULL OR \"t_archive\".\"deleted_at\" = '')");
        // SQLite's 'now' is UTC. The mark is a text of 14 digits, year first, so it is never empty
        // and a marked row fails both halves of the alive condition.
        const QString mark = QStringLiteral("\"deleted_at\" = strftime('%Y%m%d%H%M%S', 'now')");
        QTest::newRow("fetch all") << "FetchAll"
                                   << "SELECT \"t_archive\".\"id\", \"t_archive\".\"note\" FROM \"t_archive\" WHERE "
                                          + alive;
        // Count writes the condition with bare column names, while FetchAll puts the table name
        // before them.
        QTest::newRow("count")
            << "Count"
            << "SELECT COUNT(*) FROM \"t_archive\" WHERE (\"deleted_at\" IS NULL OR \"deleted_at\" = '')";
        QTest::newRow("soft delete all") << "SoftDeleteAll" << "UPDATE \"t_archive\" SET " + mark;
        QTest::newRow("soft delete by id")
            << "SoftDeleteById" << "UPDATE \"t_archive\" SET " + mark + " WHERE \"id\" = :id";
        QTest::newRow("delete all stays physical") << "DeleteAll" << "DELETE FROM \"t_archive\"";
        // Exist carries no alive condition, so the id of a softly deleted row still counts as
        // present.
        QTest::newRow("exist sees marked rows")
            << "Exist" << "SELECT \"t_archive\".\"id\" FROM \"t_archive\" WHERE \"t_archive\".\"id\" = :id";
        // The mark column comes last and may be NULL, so a row inserted without a mark is alive.
        QTest::newRow("create table")
            << "CreateTable"
            << "CREATE TABLE \"t_archive\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"note\" TEXT, "
               "\"deleted_at\" TEXT)";
    }

    void softDeleteDescription()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(familyOf<archive_entry>(family)()->buildSql({}, nullptr).getSqlQuery(), expected);
    }
};

TVL_TEST_CLASS(StatementTextTest);

#include "statement_text_test.moc"
